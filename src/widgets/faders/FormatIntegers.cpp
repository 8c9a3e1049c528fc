/*
 * Scans the format once from left to right, copying the text between fields and replacing each
 * field with its value. A running position picks the next value, and an explicit index moves it.
 */
#include "widgets/faders/FormatIntegers.h"

#include <QRegularExpression>

namespace {

enum Group { kIndex = 1, kLeftAligned, kWidth, kDigits, kKind };

QString FormatField(const QRegularExpressionMatch& field, int value) {
  const QChar kind = field.captured(kKind).front().toLower();
  // For u and x, -1 becomes 4294967295 or FFFFFFFF. The 64-bit type also holds the magnitude of
  // the lowest int.
  const qint64 number = kind == 'd' ? qint64{value} : qint64{static_cast<unsigned>(value)};
  QString text = QString::number(std::abs(number), kind == 'x' ? 16 : 10).toUpper();
  // The sign is added after the zeros and is not counted in the digits: "%.3d" turns -5 into
  // "-005".
  text = (number < 0 ? "-" : "") + text.rightJustified(field.captured(kDigits).toInt(), '0');
  const int width = field.captured(kWidth).toInt();
  return field.hasCaptured(kLeftAligned) ? text.leftJustified(width) : text.rightJustified(width);
}

}  // namespace

QString FormatIntegers(const QString& format, std::initializer_list<int> values) {
  static const QRegularExpression pattern(R"(%%|%(?:(\d{1,2}):)?(-)?(\d{0,3})(?:\.(\d{1,2}))?([duxDUX]))");
  QString text;
  qsizetype copied = 0;
  std::size_t next = 0;
  for (const QRegularExpressionMatch& field : pattern.globalMatch(format)) {
    text += format.mid(copied, field.capturedStart() - copied);
    copied = field.capturedEnd();
    // Later fields continue from here: "%1:d %d" takes values 1 and 2.
    if (field.hasCaptured(kIndex)) next = field.captured(kIndex).toUInt();
    if (!field.hasCaptured(kKind))
      text += '%';
    else
      text += next < values.size() ? FormatField(field, values.begin()[next++]) : field.captured();
  }
  return text + format.mid(copied);
}
