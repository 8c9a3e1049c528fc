/*
 * Checks the conversions between stored integer positions and the text a user sees or types. The
 * first test goes from position to text. The later ones go back through ExpectReadings, where a
 * reader yields a position for text it accepts and an empty optional for text it refuses. Numbers
 * beyond a range are accepted and held at its end; malformed text is refused.
 */
#include "editing/values/TypedEntry.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"
#include "support/ui/Input.h"

namespace {

TEST(ValueTexts, ShowEachKindInItsUnit) {
  // Gain runs in tenths of a decibel down to -200 and in half decibels below it, so -201 is -20.5
  // dB and -280 is -20 - 80 * 0.5 = -60 dB. Delay has 48 steps to a millisecond: 32640 / 48 = 680.
  const std::pair<QString, const char*> cases[] = {{FormatGainText(120), "+12.0dB"},
                                                   {FormatGainText(0), "+0.0dB"},
                                                   {FormatGainText(-1), "-0.1dB"},
                                                   {FormatGainText(-200), "-20.0dB"},
                                                   {FormatGainText(-201), "-20.5dB"},
                                                   {FormatGainText(-280), "-60.0dB"},
                                                   {FormatThresholdText(-1), "-0.5dB"},
                                                   {FormatBusThresholdText(0), "  +0.0dB"},
                                                   {FormatBusThresholdText(-180), " -90.0dB"},
                                                   {FormatBusTimeText(0), "  1ms"},
                                                   {FormatBusTimeText(4999), "5000ms"},
                                                   {FormatRatioText(14), "1:20.0"},
                                                   {FormatRatioText(15), "Limit"},
                                                   {FormatDelayText(32640, duMilliseconds), "680.000 ms"},
                                                   {FormatDelayText(32640, duMetres), "233.580 m"},
                                                   {FormatDelayText(32640, duFeet), "766.329 ft"},
                                                   {FormatReverbTimeText(2), "0.9ms"},
                                                   {FormatReverbTimeText(3), "1ms"},
                                                   {FormatReverbTimeText(98), "980ms"},
                                                   {FormatReverbTimeText(99), "1.00s"},
                                                   {FormatReverbTimeText(199), "4.00s"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

void ExpectReadings(const std::function<std::optional<int>(const QString&)>& read,
                    const std::vector<std::pair<const char*, int>>& good, const QStringList& bad) {
  // The text is streamed into the failure message because the loop would otherwise not tell which
  // entry failed.
  for (const auto& [text, position] : good) EXPECT_EQ(read(text), position) << text;
  for (const QString& text : bad) EXPECT_EQ(read(text), std::nullopt) << qPrintable(text);
}

TEST(TypedValues, AThresholdIsCutToHalfDecibels) {
  // Cutting goes towards zero on both sides: 10.7 is 21.4 half decibels and gives 21, -10.8 is
  // -21.6 and gives -21. The last two readings stop at the ends, -180 and 40.
  ExpectReadings(ReadThresholdText,
                 {{"-30dB", -60},
                  {"12DB", 24},
                  {"+12db", 24},
                  {"10.3", 20},
                  {"10.57", 21},
                  {"10.7", 21},
                  {"-10.8", -21},
                  {"-.2", 0},
                  {"-100", -180},
                  {"99999999999999", 40}},
                 {"", "-", "+", ".", "5.", "1-2", "1.2.3", "5dB1", "12 dB", "1e1", "nan", "1,5", "５"});
}

TEST(TypedValues, ARatioRoundsUp) {
  // A ratio between two steps takes the higher one: 20.05 is just past 1:20.0 at position 14 and
  // gives 15. A prefix is accepted only as "1:".
  ExpectReadings(ReadRatioText, {{"4", 9}, {"1:4", 9}, {"1.4", 3}, {"1:1.1", 1}, {"0.5", 0}, {"20.05", 15}, {"25", 16}},
                 {"", ":", "1:", "2:4", "10:4", "1:4.", "1:2:3", "-4", "Limit"});
}

TEST(TypedValues, ATimeIsWholeMilliseconds) {
  // Position 0 stands for 1 ms, so 100 ms is position 99.
  ExpectReadings(ReadTimeText, {{"100ms", 99}, {"7MS", 6}, {"0", 0}, {"5000", 998}, {"99999999999999999999", 998}},
                 {"", "ms", "5.5ms", "-5", "5 ms"});
}

TEST(TypedValues, ADelayIsReadInTheCurrentUnit) {
  const auto in = [](int unit) { return [unit](const QString& text) { return ReadDelayText(text, unit); }; };
  ExpectReadings(in(duMilliseconds), {{"10", 480}, {"10.ms", 480}, {"1000", 32640}, {"99999999999999", 32640}},
                 {"", ".", "1.2.3", "-1", "1m", "10.000 ms"});
  // A metre is 48000 / 343.5 = 139.7 steps and is cut to 139. The suffix has to match the unit
  // passed in, in either case of letters.
  ExpectReadings(in(duMetres), {{"1", 139}, {"1M", 139}}, {"1ms"});
  ExpectReadings(in(duFeet), {{"2.5ft", 106}}, {"2.5m"});
}

}  // namespace
