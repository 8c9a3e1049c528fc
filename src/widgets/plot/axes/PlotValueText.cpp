/*
 * Turns an axis value into text in the format's style. FormatPlotValue turns non-finite values
 * away first, since the helpers take logarithms and cut to integers, then picks the path. Number
 * texts are built with "." and "," and localised last, so that sign handling and padding see one
 * notation. Dates go through FormatDateTime instead, and 32nds add their own dot afterwards.
 */
#include "widgets/plot/axes/PlotValueText.h"

#include <QLocale>

#include "widgets/plot/core/PlotMath.h"
#include "widgets/plot/core/PlotUtilities.h"

namespace {

constexpr int kMostDigits = 18;
const QString kUnknown = QStringLiteral("Unknown");

/// A tick that misses 0 by a rounding error must not read "-0".
QString WithoutNegativeZero(const QString& text) {
  const bool isZero = std::ranges::none_of(text, [](QChar c) { return c.isLetter() || (c.isDigit() && c != '0'); });
  return isZero && text.startsWith('-') ? text.mid(1) : text;
}

/// A number written with "." and "," in the user's decimal point and thousands separator.
QString Localised(const QString& text) {
  const QLocale locale;
  QString result;
  // One pass, since two replacements in a row would undo each other: where the separators trade
  // places, "1,234.5" must become "1.234,5".
  for (const QChar c : text) result += c == '.' ? locale.decimalPoint() : c == ',' ? locale.groupSeparator() : c;
  return result;
}

QString Fixed(double value, int decimals) {
  // From 1e18 on, fixed notation would show more digits than a double holds; 1e18 reads "1E18".
  if (std::abs(value) >= 1e18) return Localised(QString::number(value, 'G', 15).remove('+'));
  return Localised(WithoutNegativeZero(QString::number(value, 'f', std::clamp(decimals, 0, kMostDigits))));
}

int Decimals(const TPlotValueFormat& format, double magnitude) {
  return std::clamp(iDecimalPlaces(format.Precision, format.PrecisionStyle, 0, magnitude), 0, kMostDigits);
}

QString Logarithmic(double value, const TPlotValueFormat& format) {
  if (value <= 0) return kUnknown;
  const bool fixed = format.PrecisionStyle == ipsFixedDecimalPoints;
  // Digits before the point use up the significant ones: with Precision 3, 2.5 gets 3 - 1 = 2
  // decimals and 250 gets none. Larger values go negative, which Fixed raises to 0.
  return Fixed(value, std::clamp(format.Precision, 0, kMostDigits) - (fixed ? 0 : Trunc(Log10(value)) + 1));
}

QString Exponent(double value, const TPlotValueFormat& format) {
  const int precision = std::clamp(format.Precision, 0, kMostDigits);
  const int decimals = format.PrecisionStyle == ipsFixedDecimalPoints ? precision : std::max(precision - 1, 0);
  const QString text = QString::number(value, 'E', decimals);
  // Skips "E" and the sign, so that just the exponent's digits are padded: "1.23E+04" becomes
  // "1.23E+004".
  const qsizetype digits = text.indexOf('E') + 2;
  return Localised(text.left(digits) + text.mid(digits).rightJustified(3, '0'));
}

QString Prefixed(double value, const TPlotValueFormat& format, double span) {
  constexpr QStringView kPrefixes = u"yzafpnµm KMGTPEZY";
  constexpr int kUnit = 8;
  const int group = value == 0 ? 0 : Trunc(Log10(std::abs(value)) / 3);
  const double scaled = value / Power(10, 3 * group);
  const int decimals = Decimals(format, scaled);
  // Stands before the prefix limit, so that a rounding error of 1e-30 reads as zero and not
  // "Unknown".
  if (span > 1e-10 && std::abs(value) < 1e-12) return Localised("0." + QString(decimals, '0'));
  if (std::abs(group) > kUnit) return kUnknown;
  return (Fixed(scaled, decimals) + kPrefixes[kUnit + group]).trimmed();
}

/// Whole units, two digits of 32nds and one of 256ths, parted by "." in every language.
QString Price32nds(double value) {
  const double rounded = std::abs(value) + 1.0 / 512;
  // With half a 256th added, cutting to 256ths rounds: 110.515625 gives 530 parts, 530 / 32 = 16
  // and 18 / 4 = 4, so "110.164". A full 1024 parts carries into the whole units.
  const int parts = Round((rounded - std::trunc(rounded)) * 1024);
  const double whole = std::trunc(rounded) + parts / 1024;
  const QString text =
      QString("%1.%2%3").arg(Fixed(whole, 0)).arg(parts % 1024 / 32, 2, 10, QChar('0')).arg(parts % 32 / 4);
  return value < 0 ? WithoutNegativeZero('-' + text) : text;
}

QString DateTime(double value, const QString& pattern) {
  // The round trip drops the time of day, which accounts for less than one day of the difference.
  if (std::abs(EncodeDateTime(DecodeDateTime(value).date()) - value) > 2) return "Error";  // outside the calendar
  if (!pattern.startsWith('j', Qt::CaseInsensitive)) return FormatDateTime(pattern, value);
  return QString::number(Trunc(value)) + ' ' + FormatDateTime(pattern.mid(1), value);
}

}  // namespace

QString FormatPlotValue(double value, const TPlotValueFormat& format, double span, bool logarithmic) {
  if (!std::isfinite(value)) return kUnknown;
  switch (format.Style) {
    case iptfValue:
      return logarithmic ? Logarithmic(value, format) : Fixed(value, Decimals(format, span));
    case iptfExponent:
      return Exponent(value, format);
    case iptfPrefix:
      return Prefixed(value, format, span);
    case iptfDateTime:
      return DateTime(value, format.DateTimeFormat);
    case iptfPrice32nds:
      return Price32nds(value);
    case iptfThousands:
      return Localised(WithoutNegativeZero(QLocale(QLocale::English).toString(value, 'f', Decimals(format, span))));
  }
  return kUnknown;
}
