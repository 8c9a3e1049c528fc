// Date-times as plain numbers, so that they can be values on an axis.
#pragma once

#include <QDateTime>

/// Local days since 1899-12-30, with the time of day as the fraction. Before that day the fraction still counts
/// forwards: -1.25 is 1899-12-29 06:00.
using TDateTime = double;

inline constexpr double kMillisecondsPerDay = 86'400'000;

TDateTime Now();
TDateTime EncodeDateTime(QDate date, QTime time = QTime(0, 0));
/// The calendar date and clock time, to the millisecond and held within the years 1 to 9999. Its zone means nothing.
QDateTime DecodeDateTime(TDateTime value);

/// In `format`, of any case: d, dd, ddd, dddd day; m, mm, mmm, mmmm month (minutes after an hour); yy, yyyy year; h, n,
/// s and their doubles; z, zzz milliseconds; am/pm or a/p for a 12-hour clock; ddddd, dddddd short and long date; t, tt
/// short and long time; c both, which is also what an empty format gives. Quoted text is copied.
QString FormatDateTime(const QString& format, TDateTime value);
