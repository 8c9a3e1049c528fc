// The data file and the log of a plot.
#include <QFile>

#include "platform/Files.h"
#include "platform/Properties.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotClasses.h"

namespace {

QStringList TitlesOf(const TPlotComponent& plot) {
  QStringList titles;
  for (const TPlotChannelCustom* channel : plot.Channels()) titles << channel->TitleText();
  return titles;
}

/// Calls `write` with the points of each index, up to the end of the longest channel.
void ForEachRow(const TPlotComponent& plot, const std::function<void(TPlotRow&)>& write) {
  const std::vector<TPlotChannelCustom*> channels = plot.Channels();
  int rows = 0;
  for (const TPlotChannelCustom* channel : channels) rows = std::max(rows, channel->Count());
  for (int i = 0; i < rows; ++i) {
    TPlotRow row;
    for (const TPlotChannelCustom* channel : channels)
      row.push_back(i < channel->Count() ? std::optional(channel->GetPoint(i)) : std::nullopt);
    write(row);
  }
}

QByteArray TextData(const TPlotComponent& plot) {
  QByteArray bytes = plot_text::PairHeader(TitlesOf(plot), plot.ColumnSeparator());
  ForEachRow(plot, [&](const TPlotRow& row) { bytes += plot_text::PairLine(row, plot.ColumnSeparator()); });
  return bytes;
}

QByteArray CompactData(const TPlotComponent& plot) {
  QByteArray bytes = plot_compact::Header(plot.ChannelCount());
  plot_compact::TProgress progress{plot.ChannelCount()};
  ForEachRow(plot, [&](TPlotRow& row) {
    // The format has no flags, and the 0 of such a point is no value.
    for (auto& point : row)
      if (point && !point->IsValid()) point->Y = plot_compact::kNoValue;
    bytes += plot_compact::Row(progress, row);
  });
  return bytes + plot_compact::EndMark();
}

/// How far the compact log in a file has come; nothing for another file.
std::optional<plot_compact::TProgress> CompactProgressOf(const QString& fileName) {
  constexpr int kLongestHead = 64;
  std::unique_ptr<QFile> file;
  try {
    file = OpenFileForReading(fileName);
  } catch (const EFileError&) {
    return std::nullopt;  // the reading that follows says why
  }
  const QByteArray start = file->read(kLongestHead);
  if (!plot_compact::Matches(start)) return std::nullopt;
  return plot_compact::ProgressOf(start, file->size());
}

/// Two tiny ranges of values stand for the flags.
TPlotDataPoint PointOf(double x, double value) {
  if (value > 1e-301 && value < 1e-300) return {.X = x, .Null = true};
  if (value > 1e-302 && value < 1e-301) return {.X = x, .Empty = true};
  return {x, value};
}

/// The first `count` channels; throws EException when there are fewer.
std::vector<TPlotChannelCustom*> FirstChannels(const TPlotComponent& plot, std::size_t count) {
  std::vector<TPlotChannelCustom*> channels = plot.Channels();
  if (count > 0) iCheckIndex(static_cast<int>(count) - 1, plot.ChannelCount());
  channels.resize(count);
  return channels;
}

/// Throws EException if the channel would refuse the points even when it is empty.
void CheckXOrderAlone(TPlotChannelCustom& channel, const TPlotSeries& series) {
  const std::unique_ptr<TPlotObject> empty = channel.Plot().Master().ChannelManager.CreateObject();
  AssignProperties(*empty, channel);
  static_cast<TPlotChannelCustom&>(*empty).CheckXOrder(series);
}

}  // namespace

void TPlotComponent::SaveDataToFile(const QString& fileName) {
  PrefixingErrors("Error Saving Data - ",
                  [&] { SaveFile(fileName, FDataFileFormat == ipdffText ? TextData(*this) : CompactData(*this)); });
  lastDataFileName = fileName;
  RaiseOwn(&TPlotEvents::OnAfterSaveData);
}

void TPlotComponent::LoadDataFromFile(const QString& fileName, bool clearPreviousData) {
  // A handler of the tracking may delete a channel, or the plot with them all: the points of a channel that has gone
  // are skipped, and once the plot has gone nothing more is done.
  const TPlotMasterManager::Delivery delivery(master);
  PrefixingErrors("Error Loading Data - ", [&] {
    // The file may be a log itself. And the logs must be written out before the clearing, which otherwise ends them
    // with their points gone and the file not loaded.
    if (clearPreviousData) FlushLogsOrEnd();
    const std::vector<TPlotSeries> data = CompactProgressOf(fileName)
                                              ? plot_compact::Parse(ReadFile(fileName), ChannelCount())
                                              : plot_text::Parse(ReadLines(fileName), ChannelCount());
    const std::vector<TPlotChannelCustom*> channels = Channels();
    for (std::size_t i = 0; i < data.size(); ++i)
      clearPreviousData ? CheckXOrderAlone(*channels[i], data[i]) : channels[i]->CheckXOrder(data[i]);

    BeginUpdate();
    const auto endUpdate = qScopeGuard([&] {
      if (delivery.MayGoOn()) EndUpdate();
    });
    if (clearPreviousData) ClearAllData();
    // A channel's log that fails stops no other point of the file.
    TFirstFailure failure;
    for (std::size_t i = 0; i < data.size() && delivery.MayGoOn(); ++i)
      for (auto point = data[i].begin(); point != data[i].end() && delivery.MayGoOn(*channels[i]); ++point)
        failure.Run(
            [&] { point->IsValid() ? channels[i]->AddXY(point->X, point->Y) : channels[i]->AddDataPoint(*point); });
    failure.Throw();
  });
  if (!delivery.MayGoOn()) return;
  lastDataFileName = fileName;
  RaiseOwn(&TPlotEvents::OnAfterLoadData);
}

void TPlotComponent::LogActivate(bool append) {
  const bool compact = FDataFileFormat == ipdffCompactInterval;
  log.Activate(
      FLogFileName, append,
      compact ? plot_compact::Header(ChannelCount()) : plot_text::LogHeader(TitlesOf(*this), ColumnSeparator()));
  // Only now, because the rows that the last log could not write may just have gone into this file. A file whose head
  // cannot be read is no log to go on with.
  std::optional<plot_compact::TProgress> earlier;
  try {
    if (compact && append) earlier = CompactProgressOf(FLogFileName);
  } catch (...) {
    log.Deactivate();
    throw;
  }
  compactLog = earlier.value_or(plot_compact::TProgress{ChannelCount()});
}

void TPlotComponent::FlushLogsOrEnd() {
  TFirstFailure failure;
  if (LoggingActive()) failure.Run([this] { log.FlushOrEnd(); });
  for (TPlotChannelCustom* channel : Channels())
    if (channel->LoggingActive()) failure.Run([channel] { channel->FlushLogOrEnd(); });
  failure.Throw();
}

void TPlotComponent::AddDataRow(double x, const std::vector<TPlotChannelCustom*>& channels, const TPlotRow& row,
                                TFirstFailure& failure) {
  // A handler of the tracking may delete a channel, or the plot with them all: a point whose channel has gone is
  // skipped, and once the plot has gone the row is added no further.
  const TPlotMasterManager::Delivery delivery(master);
  const auto takes = [&](std::size_t i) { return row[i] && delivery.MayGoOn(*channels[i]); };
  for (std::size_t i = 0; i < row.size(); ++i)
    if (takes(i)) channels[i]->CheckXOrder({&*row[i], 1});
  // The row goes into the log's buffer before its points are tracked, whose handler may add rows of its own: the log
  // then holds them after this one, as the channels do. A column stays in its place when the channel before it has
  // gone. The caller writes the buffer out.
  if (LoggingActive()) {
    TPlotRow logged = row;
    logged.resize(std::max<std::size_t>(row.size(), ChannelCount()));
    log.AddRow(FDataFileFormat == ipdffText ? plot_text::LogLine(x, logged, ColumnSeparator())
                                            : plot_compact::Row(compactLog, logged, x));
  }
  for (std::size_t i = 0; i < row.size() && delivery.MayGoOn(); ++i)
    if (takes(i))
      failure.Run([&] { row[i]->IsValid() ? channels[i]->AddXY(row[i]->X, row[i]->Y) : channels[i]->AddGap(*row[i]); });
}

void TPlotComponent::AddDataArray(double xValue, std::span<const double> data) {
  TPlotRow row;
  for (const double value : data) row.push_back(PointOf(xValue, value));
  const TPlotMasterManager::Delivery delivery(master);
  TFirstFailure failure;
  AddDataRow(xValue, FirstChannels(*this, row.size()), row, failure);
  if (delivery.MayGoOn()) log.FlushAt(FLogBufferSize);
  failure.Throw();
}

void TPlotComponent::AddDataArray(double xInterval, std::span<const std::vector<double>> data) {
  const std::size_t rows = data.empty() ? 0 : data.front().size();
  if (std::ranges::any_of(data, [rows](const auto& values) { return values.size() != rows; }))
    throw EException("Data Array must be 1 or 2 Dimensions");
  // A handler of the tracking may delete channels, or the plot with them all. The channels are those at the start, so
  // that no column lands in another channel; one that has gone takes no more rows, and the others go on.
  const TPlotMasterManager::Delivery delivery(master);
  const std::vector<TPlotChannelCustom*> channels =
      rows == 0 ? std::vector<TPlotChannelCustom*>{} : FirstChannels(*this, data.size());
  TFirstFailure failure;
  for (std::size_t i = 0; i < rows && delivery.MayGoOn(); ++i) {
    TPlotRow row;
    std::optional<double> x;
    for (const TPlotChannelCustom* channel : channels) {
      if (!delivery.MayGoOn(*channel)) {
        row.emplace_back();
        continue;
      }
      const double at = channel->Count() == 0 ? 0 : channel->XLast() + xInterval;
      row.push_back(TPlotDataPoint{at, data[row.size()][i]});
      if (!x) x = at;
    }
    if (!x) break;  // every channel has gone
    AddDataRow(*x, channels, row, failure);
  }
  if (delivery.MayGoOn()) log.FlushAt(FLogBufferSize);
  failure.Throw();
}
