/*
 * Converts between calendar date-times and day numbers, and writes a day number as text by a
 * format string. FormatDateTime splits the format into tokens, decodes the value once and hands
 * each run of a format letter to FieldText. Two things depend on neighbouring tokens: a 12-hour
 * marker anywhere changes the hours, and an m run after an hour means minutes.
 */
#include "platform/DateTime.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

QDate DayZero() { return {1899, 12, 30}; }

// Pads but never cuts: 7 in two digits gives 07, 15 in one digit stays 15.
QString Padded(int value, qsizetype digits) { return QString::number(value).rightJustified(digits, '0'); }

/// The text for one run of a format letter, in lower case.
QString FieldText(const QString& run, const QDateTime& moment, bool twelveHours) {
  // The C locale keeps day and month names in English whatever the user's language.
  const auto named = [&](const QString& pattern) { return QLocale::c().toString(moment, pattern); };
  const qsizetype length = run.size(), digits = std::min<qsizetype>(length, 2);
  const QTime time = moment.time();
  switch (run.front().toLatin1()) {
    case 'y':
      return named(length <= 2 ? "yy" : "yyyy");
    case 'm':
      // Qt reads a lower-case m as minutes, so the run is raised to mean months.
      return named(run.left(4).toUpper());
    case 'd':
      return named(length <= 4 ? run : length == 5 ? "yyyy-MM-dd" : "dddd, d MMMM yyyy");
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return Padded(twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour(), digits);
    case 'n':
      return Padded(time.minute(), digits);
    case 's':
      return Padded(time.second(), digits);
    case 'z':
      return Padded(time.msec(), length == 1 ? 1 : 3);
    case 't':
      return named(length == 1 ? "HH:mm" : "HH:mm:ss");
    default:
      return named(time == QTime(0, 0) ? "yyyy-MM-dd" : "yyyy-MM-dd HH:mm:ss");
  }
}

}  // namespace

TDateTime Now() {
  // One reading of the clock, so date and time cannot fall on either side of midnight.
  const QDateTime now = QDateTime::currentDateTime();
  return EncodeDateTime(now.date(), now.time());
}

TDateTime EncodeDateTime(QDate date, QTime time) {
  const auto days = static_cast<double>(DayZero().daysTo(date));
  // The fraction takes the sign of the day: day -1 at 06:00 is -1 - 0.25 = -1.25.
  return days + std::copysign(time.msecsSinceStartOfDay() / kMillisecondsPerDay, days);
}

QDateTime DecodeDateTime(TDateTime value) {
  constexpr double kFirstDay = -693593, kLastDay = 2958465.99999999;
  const double held = std::isnan(value) ? 0 : std::clamp(value, kFirstDay, kLastDay);
  // Rounding to milliseconds before the split lets a time that rounds up to midnight carry into
  // the next day. The division truncates towards zero, so -1.25 gives day -1 and a rest whose
  // absolute value is 06:00.
  const auto [days, rest] = std::lldiv(std::llround(held * kMillisecondsPerDay), std::llround(kMillisecondsPerDay));
  return {DayZero().addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::abs(rest))), Qt::UTC};
}

QString FormatDateTime(const QString& format, TDateTime value) {
  // The 12-hour markers come first, or the m in them would be taken for a month. An unclosed quote
  // runs to the end of the format.
  static const QRegularExpression tokens(
      R"re((?<half>am/pm|a/p|ampm)|(?<run>([ymdhnsztc])\3*)|(["'])(?<quoted>.*?)(\4|$)|.)re",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  std::vector<QRegularExpressionMatch> matches;
  for (const auto& match : tokens.globalMatch(format.isEmpty() ? "c" : format)) matches.push_back(match);
  // Looked for in advance, since the marker usually follows the hour it affects.
  const bool twelveHours = std::ranges::any_of(matches, [](const auto& match) { return match.hasCaptured(u"half"); });
  const QDateTime moment = DecodeDateTime(value);

  QString text;
  bool afterHour = false;
  for (const QRegularExpressionMatch& match : matches) {
    if (match.hasCaptured(u"run")) {
      QString run = match.captured().toLower();
      // Separators leave afterHour set, so in hh:mm the mm becomes nn; mmm stays a month name.
      if (afterHour && run.size() <= 2) run.replace('m', 'n');
      afterHour = run.front() == 'h';
      text += FieldText(run, moment, twelveHours);
    } else if (match.hasCaptured(u"half")) {
      const QString words = match.captured().contains('/') ? match.captured() : "AM/PM";
      text += words.split('/').at(moment.time().hour() / 12);
    } else {
      text += match.hasCaptured(u"quoted") ? match.captured(u"quoted") : match.captured();
    }
  }
  return text;
}
