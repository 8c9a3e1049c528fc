/*
 * Rounds a value's magnitude to significant digits first and lays those out as text afterwards;
 * FormatLabel() puts the sign in front. The exponent and general layouts are built from the digits
 * and the exponent, the others by Qt from the rounded number.
 */
#include "curves/graph/LabelFormat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxDigits = 18;
constexpr int kMaxExponentDigits = 4;
constexpr int kSmallestPlainExponent = -4;

/// A magnitude as d.ddd × 10^Exponent.
struct Decimal {
  QString Digits;
  int Exponent;
};

Decimal ToDecimal(double magnitude, int precision) {
  // 1234.6 at precision 4 is written 1.235e+03 and becomes the digits 1235 with exponent 3.
  const QStringList parts = QString::number(magnitude, 'e', precision - 1).split('e');
  return {QString(parts[0]).remove('.'), parts[1].toInt()};
}

QString WithPointAfter(int count, const QString& digits) {
  return digits.size() > count ? QString(digits).insert(count, '.') : digits.leftJustified(count, '0');
}

QString Scientific(const Decimal& number, int exponentDigits, const char* plus) {
  // More than four exponent digits count as none: 4 gives E+0003, but 5 gives E+3.
  const int width = exponentDigits > kMaxExponentDigits ? 0 : std::max(exponentDigits, 0);
  return WithPointAfter(1, number.Digits) + 'E' + (number.Exponent < 0 ? "-" : plus) +
         QString::number(std::abs(number.Exponent)).rightJustified(width, '0');
}

QString General(Decimal number, int precision, int exponentDigits) {
  while (number.Digits.size() > 1 && number.Digits.endsWith('0')) number.Digits.chop(1);
  // At precision 4, 12346 becomes 1.235E4 with one exponent digit, while 1200 has lost its zeros
  // above and gets them back from WithPointAfter().
  if (number.Exponent >= precision || number.Exponent < kSmallestPlainExponent)
    return Scientific(number, exponentDigits, "");
  if (number.Exponent >= 0) return WithPointAfter(number.Exponent + 1, number.Digits);
  return "0." + QString(-number.Exponent - 1, '0') + number.Digits;
}

QString FormatMagnitude(TStringFloatFormat format, int precision, int digits, double magnitude) {
  const Decimal number = ToDecimal(magnitude, precision);
  if (format == sffExponent) return Scientific(number, digits, "+");
  if (format == sffGeneral || number.Exponent >= precision) return General(number, precision, digits);
  // Rounding to the precision comes before the decimals: 123.456 at precision 4 with two decimals
  // gives 123.50, not 123.46.
  const double rounded = QString::number(magnitude, 'e', precision - 1).toDouble();
  const int decimals = std::clamp(digits, 0, kMaxDigits);
  if (format == sffFixed) return QString::number(rounded, 'f', decimals);
  const QString grouped = QLocale(QLocale::English).toString(rounded, 'f', decimals);
  return format == sffCurrency ? QLocale::system().currencySymbol() + grouped : grouped;
}

}  // namespace

QString FormatLabel(TStringFloatFormat format, int precision, int digits, double value) {
  // NaN and infinity are kept out of ToDecimal(), which needs an exponent in the text that it
  // splits.
  if (std::isnan(value)) return "NAN";
  const QString magnitude =
      std::isinf(value) ? "INF"
                        : FormatMagnitude(format, std::clamp(precision, 2, kMaxDigits), digits, std::abs(value));
  return value < 0 ? '-' + magnitude : magnitude;
}
