/*
 * Converts by formula, with no state kept between calls. Frequency and Q run on logarithmic
 * scales, gain and delay on linear ones. The functions that produce an integer code go through
 * Truncate, and each adds its own rounding before or after it, so a change to one direction of a
 * pair can break the round trip.
 */
#include "model/ValueCodes.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr long double kFrequencyStep = 1.023373891996775L;  // 2^(1/30)
constexpr int kKilohertzIndex = 170;

constexpr long double kMaxQ = 128;
// The two bases differ on purpose: together with the roundings below they bring every index back unchanged.
constexpr long double kQStepFromIndex = 1.0594L;
constexpr long double kQStepToIndex = 1.0596L;

constexpr int kSamplesPerMillisecond = 48;
constexpr long double kSpeedOfSound = 343.5L;  // m/s
// The reciprocal of kFeetPerMetre; the two have to change together.
constexpr long double kMetresPerFoot = 0.30480370641307L;
constexpr double kFeetPerMetre = 3.2808;

// Clamps before the cast, because converting a floating value that no int can hold is undefined.
// The limit leaves room for callers to add their index offsets: a frequency of 0 has a logarithm
// of minus infinity and ends at -1e9, and a NaN gives 0.
int Truncate(long double value) {
  constexpr long double kLimit = 1e9;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

/// Of the value written with 15 significant digits.
int FirstDecimalDigit(double value) {
  // Removes the noise of the last binary digits, so that 2.4999999999999996 counts as 2.5 and
  // yields 5.
  const double rounded = QString::number(value, 'g', 15).toDouble();
  // Fixed notation has no exponent to confuse the split, and a whole number has no point, which
  // leaves the decimals empty.
  const QString decimals = QString::number(rounded, 'f', QLocale::FloatingPointShortest).section('.', 1);
  return decimals.isEmpty() ? 0 : decimals.front().digitValue();
}

}  // namespace

double IndexToFreq(int index) { return 1000 * std::pow(kFrequencyStep, index - kKilohertzIndex); }

int FreqToIndex(double hertz) {
  const long double exact = std::log(hertz * 0.001L) / std::log(kFrequencyStep) + kKilohertzIndex;
  const int whole = Truncate(exact);
  // 1020 Hz lies at about 170.86 and gives 171.
  return exact - whole > 0.5L ? whole + 1 : whole;
}

// Index 0 is -12 dB and index 240 is +12 dB.
double IndexToGain(int index) { return (index - kFlatGainIndex) * 0.1; }

// The product must be a double: with more or less precision many steps fall just short of their integer.
int GainToIndex(double decibels) { return Truncate(decibels * 10) + kFlatGainIndex; }

double IndexToQ(int index) {
  const double q = kMaxQ / std::pow(kQStepFromIndex, kMaxQIndex - index);
  return QString::number(q, 'f', 2).toDouble();
}

// Counts the steps down from the highest Q and rounds by the first decimal digit. IndexToQ(99) is
// 120.82, which lies about 0.997 steps below 128: the digit 9 adds one, the cut leaves 1, and the
// index is 99 again.
int QToIndex(double q) {
  const double steps = std::log(kMaxQ / q) / std::log(kQStepToIndex);
  return kMaxQIndex - Truncate(FirstDecimalDigit(steps) >= 5 ? steps + 1 : steps);
}

// The two scales meet at code 80, which is -20 dB. Code 79 is then -20.5 dB and code 0 is -60 dB.
double GainCodeToDb(int code) {
  constexpr int kFineSteps = 200;
  const int steps = code - kZeroDbGainCode;
  return steps >= -kFineSteps ? steps / 10.0 : -kFineSteps / 10.0 + (steps + kFineSteps) / 2.0;
}

int DelayToSamples(double value, int unit) {
  const long double scaled = static_cast<long double>(value) * kSamplesPerMillisecond;
  switch (unit) {
    case duMilliseconds:
      return Truncate(scaled);
    case duMetres:
      return Truncate(scaled * 1000 / kSpeedOfSound);
    case duFeet:
      return Truncate(scaled * 1000 / kSpeedOfSound * kMetresPerFoot);
    default:
      return 0;
  }
}

double SamplesToDelay(int samples, int unit) {
  const double metres = samples * kSpeedOfSound / (kSamplesPerMillisecond * 1000);
  switch (unit) {
    case duMetres:
      return metres;
    case duFeet:
      return metres * kFeetPerMetre;
    default:
      return static_cast<double>(samples) / kSamplesPerMillisecond;
  }
}

// Looks at single characters only: an empty text and "1.2.3" pass, a sign or a comma does not. A
// text that passes need not convert to a number.
bool IsDecimalText(QStringView text) {
  return std::ranges::all_of(text, [](QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); });
}
