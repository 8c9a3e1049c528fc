// The data and log files of plots and channels. A parser throws EException for a malformed file.
#pragma once

#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "widgets/plot/data/PlotDataCustomList.h"

using TPlotSeries = std::vector<TPlotDataPoint>;
/// One point of each channel; nothing for a channel that has none there.
using TPlotRow = std::vector<std::optional<TPlotDataPoint>>;

/// Columns of text, one line for each row.
namespace plot_text {

/// The file of one channel, which has no header.
QByteArray ChannelLine(const TPlotDataPoint& point, QChar separator);
TPlotSeries ParseChannel(const QStringList& lines);

/// A data file gives each channel an X and a Y column.
QByteArray PairHeader(const QStringList& titles, QChar separator);
QByteArray PairLine(const TPlotRow& row, QChar separator);
/// A log has one X column for all.
QByteArray LogHeader(const QStringList& titles, QChar separator);
QByteArray LogLine(double x, const TPlotRow& row, QChar separator);
/// Reads the first `channelCount` channels of either layout.
std::vector<TPlotSeries> Parse(const QStringList& lines, int channelCount);

}  // namespace plot_text

/// Two lines of text, then little-endian floats. Only the first two rows hold X, which goes on by their interval.
namespace plot_compact {

/// How far a file has come.
struct TProgress {
  int Channels = 0;
  int RowsWithX = 0;
};

bool Matches(const QByteArray& fileStart);
QByteArray Header(int channelCount);
/// The next row, cut or filled up to the file's channels. Those without a point get `x`, if there is one.
QByteArray Row(TProgress& progress, const TPlotRow& row, std::optional<double> x = {});
/// Ends a data file; a log has none.
QByteArray EndMark();
/// From the first bytes and the size of a file that Matches.
TProgress ProgressOf(const QByteArray& fileStart, qint64 fileSize);
/// Reads the first `channelCount` channels, pair by pair up to the end mark or the end of the file.
std::vector<TPlotSeries> Parse(const QByteArray& file, int channelCount);

/// As a Y: the channel has no point in this row.
inline constexpr float kNoValue = 1e38f;

}  // namespace plot_compact
