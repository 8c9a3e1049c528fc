/*
 * Checks the conversions between stored codes and the values that people read or type, and the
 * packing of names into a fixed number of bytes. The tables pair an input with its expected
 * result. Together they pin down step sizes, rounding and what happens beyond the range.
 */
#include "model/ValueCodes.h"

#include "model/Names.h"
#include "support/ui/Input.h"

namespace {

template <class In, class Out>
using Cases = std::initializer_list<std::pair<In, Out>>;

TEST(ValueCodes, EveryCodeSurvivesItsRoundTrip) {
  for (int i = 0; i <= kMaxFrequencyIndex; ++i) EXPECT_EQ(FreqToIndex(IndexToFreq(i)), i);
  for (int i = 0; i <= kMaxQIndex; ++i) EXPECT_EQ(QToIndex(IndexToQ(i)), i);
  for (int i = 0; i <= kMaxGainIndex; ++i) {
    EXPECT_EQ(GainToIndex(IndexToGain(i)), i);
    EXPECT_EQ(GainToIndex(QString::number(IndexToGain(i), 'f', 1).toDouble()), i) << "as typed";
  }
}

TEST(ValueCodes, TypedValuesRoundEachInItsOwnWay) {
  // The nearest of 30 steps to an octave wins: 1011 Hz lies at 170.47 and gives 170, 1012 Hz at
  // 170.52 and gives 171. Nothing is clamped, so 10 Hz gives -29.
  for (auto [hertz, index] :
       Cases<double, int>{{10, -29}, {19.7, 0}, {20, 1}, {1011, 170}, {1012, 171}, {20160, 300}, {25000, 309}})
    EXPECT_EQ(FreqToIndex(hertz), index) << hertz;
  // Index 120 is 0 dB and a step is 0.1 dB. A half goes towards 0 dB: 0.15 lies at 121.5 and gives
  // 121.
  for (auto [decibels, index] : Cases<double, int>{{-0.15, 119}, {-0.05, 120}, {0.05, 120}, {0.15, 121}})
    EXPECT_EQ(GainToIndex(decibels), index) << decibels;
  for (auto [q, index] : Cases<double, int>{{0.5, 4}, {1, 16}, {1.41, 22}, {10, 56}, {130, 100}, {200, 106}})
    EXPECT_EQ(QToIndex(q), index) << q;
  // Samples are cut, not rounded: 1 foot is 42.59 samples and gives 42. An unknown unit gives 0.
  const std::tuple<double, int, int> delays[] = {
      {20.8, duMilliseconds, 998}, {10, duMetres, 1397}, {1, duFeet, 42}, {100, duFeet, 4259}, {1, 3, 0}};
  for (auto [value, unit, samples] : delays) EXPECT_EQ(DelayToSamples(value, unit), samples) << value;

  // Absurd values stay on their side of the range.
  EXPECT_LT(FreqToIndex(0), 0);
  EXPECT_LT(QToIndex(0), 0);
  EXPECT_GT(GainToIndex(1e300), kMaxGainIndex);
}

TEST(ValueCodes, CodesReadInEngineeringUnits) {
  EXPECT_NEAR(IndexToFreq(0), 19.686, 0.001);
  EXPECT_NEAR(IndexToFreq(300), 20158.737, 0.001);
  for (auto [index, q] : Cases<int, double>{{0, 0.40}, {25, 1.69}, {99, 120.82}}) EXPECT_EQ(IndexToQ(index), q);
  // Steps are 0.5 dB up to code 80 and 0.1 dB above it: -60 + 80 * 0.5 = -20, and -20 + 320 * 0.1
  // = 12.
  for (auto [code, decibels] : Cases<int, double>{{400, 12}, {279, -0.1}, {80, -20}, {79, -20.5}, {0, -60}})
    EXPECT_DOUBLE_EQ(GainCodeToDb(code), decibels);
  EXPECT_DOUBLE_EQ(SamplesToDelay(48000, duFeet), 343.5 * 3.2808);
  for (auto [text, decimal] :
       Cases<QString, bool>{{"", true}, {"1.2.3", true}, {"-3", false}, {" 1", false}, {"１", false}})
    EXPECT_EQ(IsDecimalText(text), decimal) << qPrintable(text);
}

TEST(Names, AreCutBetweenCharactersAndShownWithoutControlBytes) {
  EXPECT_EQ(ChannelNameText({'A', '\r', 'B', 0, 'C'}), "A B");
  EXPECT_EQ(PresetNameText({'A', '\n', 0x7F, 0, 'B'}), "A   B         ");

  const QLocale before;
  QLocale::setDefault(QLocale::Chinese);
  const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
  // The name holds 8 bytes. After 'A' and three characters of two bytes one byte is left, too few
  // for the fourth character, so it becomes zero.
  EXPECT_EQ(EncodeChannelName(u"A中中中中"), (ChannelNameBytes{'A', 0xD6, 0xD0, 0xD6, 0xD0, 0xD6, 0xD0, 0}));
  EXPECT_EQ(PresetNameText(EncodePresetName(u"A一二三四五六七")), "A一二三四五六 ");
}

}  // namespace
