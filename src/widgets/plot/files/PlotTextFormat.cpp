/*
 * Turns rows of points into lines of separated text and back. The writers build a list of cells
 * and end in Line, which adds the line break and encodes as UTF-8. The readers take the separator
 * from the first line, and Parse also learns from it whether the channels share one X column or
 * have their own.
 */
#include <QRegularExpression>

#include "platform/Errors.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/files/PlotDataFormats.h"

namespace plot_text {

namespace {

constexpr QLatin1StringView kXMark("(X)"), kYMark("(Y)"), kNull("Null"), kEmpty("Empty");

QByteArray Line(const QStringList& cells, QChar separator) { return cells.join(separator).toUtf8() + "\r\n"; }

/// A line break would end the header, and a tab would pass for the file's separator.
QString TitleCell(QString title, QLatin1StringView mark) {
  // A whole run becomes one space: "Flow\r\nRate" with the X mark gives "Flow Rate(X)".
  static const QRegularExpression breaks("[\t\r\n]+");
  return title.replace(breaks, " ") + mark;
}

QString YCell(const std::optional<TPlotDataPoint>& point) {
  // A missing point leaves its cell empty, and Parse then adds no point. Null and Empty are points
  // of their own and are written as words; Null wins if both are set.
  if (!point) return {};
  return point->Null ? kNull : point->Empty ? kEmpty : iFloatToText(point->Y);
}

// An empty list counts as an empty first line and gives the comma.
QChar SeparatorOf(const QStringList& lines) { return lines.value(0).contains('\t') ? u'\t' : u','; }

bool Is(const QString& cell, QLatin1StringView word) { return cell.compare(word, Qt::CaseInsensitive) == 0; }

/// A data file whose first title is empty begins like a log, but has more X columns.
bool IsLogHeader(const QStringList& header) {
  // Splitting an empty line still gives one cell, so first() has something to return. A data file
  // with a single untitled channel, "(X),(Y)", passes for a log, but its columns are the same in
  // both layouts.
  const auto isXColumn = [](const QString& cell) { return cell.endsWith(kXMark, Qt::CaseInsensitive); };
  return header.first().startsWith(kXMark, Qt::CaseInsensitive) &&
         std::none_of(header.begin() + 1, header.end(), isXColumn);
}

}  // namespace

QByteArray ChannelLine(const TPlotDataPoint& point, QChar separator) {
  return Line({iFloatToText(point.X), YCell(point)}, separator);
}

TPlotSeries ParseChannel(const QStringList& lines) {
  const QChar separator = SeparatorOf(lines);
  TPlotSeries series;
  for (const QString& line : lines) {
    QString x, y;
    iSplitNameValue(line, separator, x, y);
    // Lines without an X, blank ones among them, add no point.
    if (x.isEmpty()) continue;
    // Where the comma parts the columns, it cannot be a decimal point too.
    if (y.contains(separator)) throw EConvertError(QString("'%1' is not a valid floating point value").arg(y));
    // The word is no number, so a null point gets 0 as its Y without a conversion.
    const bool null = Is(y, kNull);
    series.push_back({iTextToFloat(x), null ? 0 : iTextToFloat(y), null});
  }
  return series;
}

QByteArray PairHeader(const QStringList& titles, QChar separator) {
  QStringList cells;
  for (const QString& title : titles) cells << TitleCell(title, kXMark) << TitleCell(title, kYMark);
  return Line(cells, separator);
}

QByteArray PairLine(const TPlotRow& row, QChar separator) {
  QStringList cells;
  // A missing point still takes up two cells, or the channels after it would slip into the wrong
  // columns.
  for (const auto& point : row) cells << (point ? iFloatToText(point->X) : QString()) << YCell(point);
  return Line(cells, separator);
}

QByteArray LogHeader(const QStringList& titles, QChar separator) {
  QStringList cells{kXMark};
  for (const QString& title : titles) cells << TitleCell(title, kYMark);
  return Line(cells, separator);
}

QByteArray LogLine(double x, const TPlotRow& row, QChar separator) {
  QStringList cells{iFloatToText(x)};
  for (const auto& point : row) cells << YCell(point);
  return Line(cells, separator);
}

std::vector<TPlotSeries> Parse(const QStringList& lines, int channelCount) {
  const QChar separator = SeparatorOf(lines);
  const bool isLog = IsLogHeader(lines.value(0).split(separator));
  // The result has `channelCount` series even if the file has fewer columns or no rows; those
  // without data stay empty.
  std::vector<TPlotSeries> channels(channelCount);
  for (const QString& line : lines.mid(1)) {
    const QStringList cells = line.split(separator);
    for (int i = 0; i < channelCount; ++i) {
      // Channel 2 is read from columns 0 and 3 of a log, but from columns 4 and 5 of a data file.
      // A column beyond the end of a short line reads as empty, which skips the point.
      const QString x = cells.value(isLog ? 0 : 2 * i).trimmed(), y = cells.value(isLog ? i + 1 : 2 * i + 1).trimmed();
      if (x.isEmpty()) continue;
      TPlotDataPoint point{iTextToFloat(x), 0, Is(y, kNull), Is(y, kEmpty)};
      if (y.isEmpty()) continue;
      // Y keeps its 0 where the cell holds one of the two words.
      if (point.IsValid()) point.Y = iTextToFloat(y);
      channels[i].push_back(point);
    }
  }
  return channels;
}

}  // namespace plot_text
