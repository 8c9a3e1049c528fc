/*
 * Paints level bars and compares their segments with strings of letters, read from the top down.
 * Segments() samples the middle of each segment and looks the colour up among the bar's current
 * ones, so a changed zone colour keeps its letter. One test builds bars from XML and moves the
 * position; the other changes colours, counts and height afterwards.
 */
#include "curves/LevelBar.h"
#include "support/ui/Input.h"

namespace {

/// One letter for each segment as it is painted, from the top: R, Y or G when lit and r, y or g when not.
QString Segments(LProgressBar& bar) {
  // Where two entries share a colour, the first one listed keeps its letter; a colour outside the
  // map makes at() throw.
  const std::map<TColor, char> letters = {{bar.FirstColor(), 'r'},   {bar.SecondColor(), 'y'},
                                          {bar.ThirdColor(), 'g'},   {bar.LFirstColor(), 'R'},
                                          {bar.LSecondColor(), 'Y'}, {bar.LThirdColor(), 'G'}};
  const TBitmap picture = Render(bar);
  QString shown;
  for (int i = 0; i < bar.SegmentCount(); ++i) {
    const TPoint centre = bar.SegmentRect(i).Center();
    shown += letters.at(picture.Pixel(centre.X, centre.Y));
  }
  return shown;
}

TEST(LevelBar, LightsSegmentsFromTheBottom) {
  const std::tuple<const char*, int, const char*> cases[] = {{R"(style="OutputMeter")", 3, "ryyygGGG"},
                                                             {R"(style="OutputMeter")", 12, "RYYYGGGG"},
                                                             {R"(style="InputMeter")", 7, "ryYGGGGGG"},
                                                             {R"(style="LimitMeter")", 0, "y"},
                                                             {R"(style="LimitMeter")", 1, "Y"},
                                                             {"", 19, "ryggg"},
                                                             {"", 20, "ryggG"},
                                                             {"", 99, "rYGGG"},
                                                             {R"(ThirdNum="1" Max="10")", 9, "rYG"},
                                                             {R"(Min="-50")", -40, "ryggg"},
                                                             {R"(Max="0")", 5, "ryggg"},
                                                             {R"(FirstNum="0" SecondNum="0" ThirdNum="-2")", 50, ""}};
  for (const auto& [attributes, position, expected] : cases) {
    TestForm form;
    form.LoadXml(QByteArray(R"(<LProgressBar Name="bar" )") + attributes + "/>");
    auto& bar = form.Find<LProgressBar>("bar");
    // Going above the maximum first means that the tested position is reached by falling, so
    // segments have to go out as well as light. With Max 10 and three segments, 9 gives 9 * 3 / 10
    // = 2.7 and lights two.
    bar.SetPosition(bar.Max() + 1);
    bar.SetPosition(position);
    EXPECT_EQ(Segments(bar), QString(expected)) << attributes << " at " << position;
    EXPECT_EQ(bar.Position(), std::min(position, bar.Max()));
  }
}

TEST(LevelBar, ZoneChangesUnlightAndResizingSpreadsTheSegments) {
  TestForm form;
  auto& bar = form.Add<LProgressBar>();
  bar.SetPosition(100);
  bar.SetLThirdColor(clAqua);
  EXPECT_EQ(Segments(bar), "RYGGG");
  bar.SetThirdColor(clNavy);
  EXPECT_EQ(Segments(bar), "RYggg");
  bar.SetSecondNum(4);
  // The bar was given 100 before, so this call relights nothing and the eight segments stay dark.
  bar.SetPosition(100);
  EXPECT_EQ(Segments(bar), "ryyyyggg");

  // Eight segments share 196 pixels, 24.5 each: the second starts at 24.5 - 1 = 23.5, cut to 23.
  // Being 26 high they overlap, and the last ends at 170 + 26 = 196.
  bar.SetHeight(196);
  for (int i = 0; const int top : {-1, 23, 48, 72, 97, 121, 146, 170})
    EXPECT_EQ(bar.SegmentRect(i++), TRect::Bounds(0, top, 14, 26));
}

}  // namespace
