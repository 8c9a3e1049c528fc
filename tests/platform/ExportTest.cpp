// Date-time numbers and their texts, and the metafile writer.
#include <QtEndian>

#include "platform/DateTime.h"
#include "platform/Metafile.h"
#include "support/ui/Input.h"

namespace {

TEST(DateTime, CountsDaysWithTheTimeAlwaysForwards) {
  EXPECT_EQ(EncodeDateTime({1970, 1, 1}, {12, 0}), 25569.5);
  // Whole days count from 1899-12-30 and the fraction is the time of day whatever the sign, so
  // 06:00 on the day before is -1 and 0.25, written -1.25 and not -0.75.
  EXPECT_EQ(EncodeDateTime({1899, 12, 29}, {6, 0}), -1.25);
  EXPECT_EQ(DecodeDateTime(-1.25).toString("yyyy-MM-dd HH:mm"), "1899-12-29 06:00");
  // A number far past the calendar still decodes to a date, held at the year 9999.
  EXPECT_EQ(DecodeDateTime(1e300).date().year(), 9999);
}

TEST(DateTime, FormatsByPattern) {
  const TDateTime moment = EncodeDateTime({2024, 3, 9}, {15, 4, 5, 60});
  // M after an hour means minutes and elsewhere the month, so one pattern gives 3/9/24 and then
  // 15:04. An empty pattern falls back to the full date and time.
  const std::pair<const char*, const char*> cases[] = {{"hh:nn:ss.zzz", "15:04:05.060"},
                                                       {"m/d/yy HH:MM", "3/9/24 15:04"},
                                                       {"h:nn AM/PM", "3:04 PM"},
                                                       {"ddd mmm yyyy 'at' h a/p", "Sat Mar 2024 at 3 p"},
                                                       {"", "2024-03-09 15:04:05"}};
  for (const auto& [format, text] : cases) EXPECT_EQ(FormatDateTime(format, moment), text);
}

TEST(Metafile, IsAWholeChainOfRecordsThatHoldsTheDrawing) {
  const QByteArray file = RecordMetafile(96, 48, "Test", [](TCanvas& canvas) {
    canvas.FillRect({2, 3, 10, 20}, clRed);
    canvas.Draw(0, 0, TBitmap::FromResource("icon.svg"));
    const TCanvas::Clip clip(canvas, {0, 0, 50, 40});
    canvas.Line(0, 0, 90, 40);
    canvas.TextOut(5, 5, "Text");
  });
  const auto word = [&](qsizetype offset) { return qFromLittleEndian<qint32>(file.constData() + offset); };
  std::vector<int> types;
  std::map<int, qsizetype> firstOfType;
  qsizetype offset = 0;
  for (; offset < file.size(); offset += word(offset + 4)) {
    // A record's size counts its own 8 bytes of type and size. A size of 0 would leave the walk on
    // the same record for ever, so the test stops here.
    ASSERT_TRUE(word(offset + 4) >= 8 && word(offset + 4) % 4 == 0);
    types.push_back(word(offset));
    // emplace keeps the first offset of a type, so the brush looked up below is the rectangle's
    // and not the letters'.
    firstOfType.emplace(word(offset), offset);
  }
  enum { kHeader = 1, kLines = 7, kPolygons = 8, kEnd = 14, kBrush = 39, kClip = 67, kPicture = 114 };
  EXPECT_EQ(offset, file.size());
  EXPECT_EQ(types.front(), kHeader);
  EXPECT_EQ(types.back(), kEnd);
  EXPECT_EQ(word(32), 2540);  // one inch wide
  EXPECT_EQ(word(48), file.size());
  EXPECT_EQ(word(52), std::ssize(types));
  EXPECT_THAT(types, testing::IsSupersetOf<int>({kLines, kClip, kPicture}));
  EXPECT_GE(std::ranges::count(types, kBrush), 2);  // the rectangle and the letters
  EXPECT_EQ(word(firstOfType.at(kBrush) + 16), clRed);
  // The polygon's first point is kept in sixteenths of a pixel: the corner at 2, 3 is stored as
  // 32, 48.
  EXPECT_EQ(word(firstOfType.at(kPolygons) + 36), 2 * 16);
  EXPECT_EQ(word(firstOfType.at(kPolygons) + 40), 3 * 16);
}

}  // namespace
