/*
 * Replaces each field of the format in one pass from left to right, drawing values from a list of
 * doubles. Whole-number kinds round their value first, while the others keep its fraction. Padding
 * to the width comes last and is shared by both.
 */
#include "widgets/faders/FormatNumbers.h"

#include <QRegularExpression>

#include "platform/Geometry.h"

namespace {

enum Group { kIndex = 1, kLeftAligned, kWidth, kDigits, kKind };

QString WholeNumber(int value, char kind, int digits) {
  const qint64 number = kind == 'd' ? qint64{value} : qint64{static_cast<unsigned>(value)};
  const QString text = QString::number(std::abs(number), kind == 'x' ? 16 : 10).toUpper();
  // The digits count excludes the sign, so -7 with three digits becomes "-007".
  return (number < 0 ? "-" : "") + text.rightJustified(digits, '0');
}

QString FormatField(const QRegularExpressionMatch& field, double value) {
  const char kind = field.captured(kKind).front().toLower().toLatin1();
  const int digits = field.captured(kDigits).toInt(), width = field.captured(kWidth).toInt();
  // Used when the field names no precision: 3.14159 gives "3.14" for "%f" and "3.14159" for "%g".
  const int usualDigits = kind == 'f' ? 2 : 15;
  // An absent precision also converts to 0, so the capture itself is tested; "%.0f" really means
  // no decimals.
  const QString text = kind == 'f' || kind == 'e' || kind == 'g'
                           ? QString::number(value, kind, field.hasCaptured(kDigits) ? digits : usualDigits)
                           : WholeNumber(Round(value), kind, digits);
  return field.hasCaptured(kLeftAligned) ? text.leftJustified(width) : text.rightJustified(width);
}

}  // namespace

QString FormatNumbers(const QString& format, std::initializer_list<double> values) {
  static const QRegularExpression pattern(R"(%%|%(?:(\d{1,2}):)?(-)?(\d{0,3})(?:\.(\d{1,2}))?([duxfeg]))",
                                          QRegularExpression::CaseInsensitiveOption);
  QString text;
  qsizetype copied = 0;
  std::size_t next = 0;
  for (const QRegularExpressionMatch& field : pattern.globalMatch(format)) {
    text += format.mid(copied, field.capturedStart() - copied);
    copied = field.capturedEnd();
    // An index also moves the position for the fields after it: "%0:d" starts over at the first
    // value.
    if (field.hasCaptured(kIndex)) next = field.captured(kIndex).toUInt();
    if (!field.hasCaptured(kKind))
      text += '%';
    else
      text += next < values.size() ? FormatField(field, values.begin()[next++]) : field.captured();
  }
  return text + format.mid(copied);
}
