// The properties file and the data file of one channel.
#include "platform/Files.h"
#include "platform/Properties.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/files/PlotDataFormats.h"
#include "widgets/plot/files/PlotPropertyFile.h"

namespace {

constexpr QLatin1StringView kFileType("Plot Channel Config"), kPrefix("Channel");

}  // namespace

void TPlotChannelCustom::SavePropertiesToFile(const QString& fileName) {
  PrefixingErrors("Error Saving Properties - ", [&] {
    QStringList lines{QString("File Type = ") + kFileType};
    iSavePropertiesToStrings(*this, kPrefix, lines, Plot().DifferentialPropertySave(), {kPrefix + QString(".Name")});
    SaveLines(fileName, lines);
  });
}

void TPlotChannelCustom::LoadPropertiesFromFile(const QString& fileName) {
  PrefixingErrors("Error Loading Properties - ", [&] {
    const QStringList lines =
        ReadPropertyLines(fileName, kFileType, "Incompatible Plot Channel Configuration File Type");
    const auto applyTo = [&lines](TPlotObject& channel) {
      QStringList unread = lines;
      // The channel's values before must not stand in for those that the file left out at their defaults.
      iLoadPropertiesInFull(channel, kPrefix, unread);
    };
    // A copy meets any bad line first.
    const std::unique_ptr<TPlotObject> trial = Plot().Master().ChannelManager.CreateObject();
    AssignProperties(*trial, *this);
    applyTo(*trial);
    if (LoggingActive()) ApplyOnly(*this, kPrefix, {"LogFileName"}, lines);
    applyTo(*this);
  });
}

void TPlotChannelCustom::SaveDataToFile(const QString& fileName) const {
  QByteArray bytes;
  for (int i = 0; i < Count(); ++i)
    if (!GetPointEmpty(i)) bytes += plot_text::ChannelLine(GetPoint(i), Plot().ColumnSeparator());
  SaveFile(fileName, bytes);
}

void TPlotChannelCustom::LoadDataFromFile(const QString& fileName, bool clearPreviousData) {
  if (LoggingActive()) FlushLogOrEnd();  // the file may be the log itself
  const TPlotSeries series = plot_text::ParseChannel(ReadLines(fileName));
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  if (LoggingActive()) LogDeactivate();
  if (clearPreviousData) Clear();
  // A point that fails once it is stored, as when a handler of the axis throws, stops no other point of the file.
  TFirstFailure failure;
  // A handler of the tracking may delete this channel, or the plot with it: the loop then ends.
  for (auto point = series.begin(); point != series.end() && delivery.MayGoOn(*this); ++point)
    failure.Run([&] { AddDataPoint(*point); });
  failure.Throw();
}
