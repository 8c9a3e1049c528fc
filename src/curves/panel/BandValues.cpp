/*
 * Converts between the whole-step positions a band panel works in and the numbers and texts it
 * shows. Frequencies set by code go through SnapBandFrequency, typed texts through the Parse
 * functions, which refuse malformed text with nullopt and pull a number beyond the range to its
 * nearest end.
 */
#include "curves/panel/BandValues.h"

#include <QRegularExpression>

#include "model/ValueCodes.h"
#include "platform/Geometry.h"

namespace {

constexpr int kIndexOf1kHz = 170;
constexpr int kStepsPerOctave = 30;
constexpr double kMinQ = 0.4, kMaxQ = 128;
constexpr double kMaxGain = 12;

/// Drops as many characters from the end as a spelling has, for each of them that the text holds anywhere.
bool DropUnit(QString& text, std::initializer_list<QLatin1String> spellings) {
  const qsizetype before = text.size();
  for (QLatin1String unit : spellings)
    if (text.contains(unit)) text.chop(unit.size());
  return text.size() != before;
}

std::optional<double> ParseUnsigned(const QString& text) {
  if (!IsDecimalText(text) || text.isEmpty() || text == "." || text == "0" || text.count('.') > 1) return std::nullopt;
  return text.toDouble();
}

}  // namespace

using namespace Qt::StringLiterals;

double BandFrequencyAt(int position) { return IndexToFreq(position + kIndexOf1kHz); }

int SnapBandFrequency(double hertz) {
  if (!std::isfinite(hertz) || hertz <= 0) return -kIndexOf1kHz;
  // Three significant digits of the distance count, and it is rounded up only from six tenths of a step.
  const double steps = QString::number(kStepsPerOctave * std::log2(hertz / 1000), 'g', 3).toDouble();
  // 1060 Hz lies 2.52 steps above 1 kHz: 252 + 40 = 292, which gives 2. 1063 Hz lies 2.64 steps
  // above: 264 + 40 = 304, which gives 3.
  const int distance = (Round(std::abs(steps) * 100) + 40) / 100;
  return steps < 0 ? -distance : distance;
}

double BandQAt(int position) {
  const double q = kMaxQ * std::exp2((std::clamp(position, 0, kMaxQIndex) - kMaxQIndex) / 12.0);
  // Thirteen positions below the top, q is 60.4 and becomes 60; between 1.3 and 14 one decimal is
  // kept, below that two.
  const double scale = q < 1.3 ? 100 : q < 14 ? 10 : 1;
  return std::round(q * scale) / scale;
}

QString BandQText(int position) { return QString::number(BandQAt(position), 'f', 2); }

// Negative zero also equals 0, so it loses its sign here.
QString BandGainText(double decibels) { return QString::number(decibels == 0 ? 0 : decibels, 'g', 15) + "dB"; }

std::optional<int> ParseBandFrequency(QString text) {
  DropUnit(text, {"HZ"_L1, "Hz"_L1, "hZ"_L1, "hz"_L1});
  // "1kHz" has become "1k" by now; this leaves "1" and a factor of 1000.
  const double unit = DropUnit(text, {"k"_L1, "K"_L1}) ? 1000 : 1;
  const auto value = ParseUnsigned(text);
  if (!value) return std::nullopt;
  return FreqToIndex(std::clamp(*value * unit, IndexToFreq(0), IndexToFreq(kMaxFrequencyIndex))) - kIndexOf1kHz;
}

std::optional<int> ParseBandQ(const QString& text) {
  const auto value = ParseUnsigned(text);
  if (!value) return std::nullopt;
  return std::clamp(QToIndex(std::clamp(*value, kMinQ, kMaxQ)), 0, kMaxQIndex);
}

std::optional<int> ParseBandGain(QString text) {
  DropUnit(text, {"DB"_L1, "Db"_L1, "dB"_L1, "db"_L1});
  // Whatever follows the first decimal is dropped without rounding.
  static const QRegularExpression kGain(R"(^(-?(?:[0-9]*\.[0-9]|[0-9]+$))[0-9-]*$)");
  // "-3.57" captures "-3.5" and gives -35. "3." is refused, as a point needs a digit after it.
  const QRegularExpressionMatch match = kGain.match(text);
  if (!match.hasMatch() || text.count('-') > 1) return std::nullopt;
  return Trunc(std::clamp(match.captured(1).toDouble(), -kMaxGain, kMaxGain) * 10);
}
