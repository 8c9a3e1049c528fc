#include "widgets/plot/channels/PlotChannelCustom.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/data/PlotDataLists.h"

namespace {

std::unique_ptr<TPlotDataCustomList> MakePointList(TPlotDataStyle style) {
  switch (style) {
    case ipdsCompact:
      return std::make_unique<TPlotDataCompactList>();
    case ipdsCompactInterval:
      return std::make_unique<TPlotDataCompactIntervalList>();
    case ipdsFullFeature:
      return std::make_unique<TPlotDataFullList>();
    default:
      return std::make_unique<TPlotDataNullList>();
  }
}

}  // namespace

void TPlotStatistics::Add(double value) {
  if (std::isnan(value)) return;
  Min = std::min(Min, value);
  Max = std::max(Max, value);
  Total += value;
  ++Count;
}

TPlotChannelCustom::TPlotChannelCustom(TPlotComponent& plot)
    : TPlotManagerObject(plot, TPlotObjectKind::Channel), points(MakePointList(ipdsStandard)) {
  TPlotPointStyle& style = points->Stored;
  style.TraceLineColor = style.MarkerPenColor = style.MarkerBrushColor = clRed;
  style.TraceLineWidth = 1;
  style.MarkerSize = 3;
}

void TPlotChannelCustom::ApplyKindDefaults() {
  SetTitleText(FName);
  const TPlotChannelManager& manager = Plot().Master().ChannelManager;
  SetColor(manager.GetNextChannelColor());
  if (manager.XAxisManager) SetXAxisName(manager.XAxisManager->FirstName());
  if (manager.YAxisManager) SetYAxisName(manager.YAxisManager->FirstName());
}

void TPlotChannelCustom::NotificationSetFocus(TPlotObject& sender) {
  const auto* cursor = qobject_cast<TPlotDataCursor*>(&sender);
  if (sender.Kind() != TPlotObjectKind::Legend && !(cursor && cursor->Channel() == this)) SetUserSelected(false);
}

void TPlotChannelCustom::SetLogFileName(QString value) {
  if (value != FLogFileName && LoggingActive())
    throw EException(TranslateString("Log File Name can not be changed while logging is active."));
  Store(FLogFileName, value);
}

void TPlotChannelCustom::SetDataStyle(TPlotDataStyle value) {
  if (value == FDataStyle) return;
  std::unique_ptr<TPlotDataCustomList> list = MakePointList(value);
  list->Stored = points->Stored;
  list->SetRingBufferSize(points->RingBufferSize());
  points = std::move(list);
  FDataStyle = value;
  // The points go, but the running statistics stay: they describe all that was added.
  press.reset();
  startIndex = stopIndex = selectDataIndex = -1;
  DoChange();
}

void TPlotChannelCustom::SetRingBufferSize(int value) {
  points->SetRingBufferSize(value);
  DoChange();
}

void TPlotChannelCustom::SetCount(int value) {
  if (value < Count()) press.reset();
  points->SetCapacity(value);
  DoChange();
}

void TPlotChannelCustom::AddXYArrays(std::span<const double> x, std::span<const double> y) {
  if (x.size() != y.size()) throw EException("X-Data and Y-Data hogh bound dimension must match");
  // A point that fails once it is stored, as when the log cannot be written, stops none after it.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  TFirstFailure failure;
  for (std::size_t i = 0; i < x.size() && delivery.MayGoOn(*this); ++i)
    failure.Run([&] { AddDataPoint({x[i], y[i]}); });
  failure.Throw();
}

void TPlotChannelCustom::AddXYArray(std::span<const TDoublePoint> data) {
  // A handler of the tracking may delete this channel, or the plot with it: the loop then ends.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  TFirstFailure failure;
  for (std::size_t i = 0; i < data.size() && delivery.MayGoOn(*this); ++i)
    failure.Run([&] { AddDataPoint({data[i].X, data[i].Y}); });
  failure.Throw();
}

int TPlotChannelCustom::StorePoint(const TPlotDataPoint& point) {
  const int index = points->Add(point.X, point.Y, point.Null, point.Empty);
  ++storedPoints;
  return index;
}

int TPlotChannelCustom::AddBarePoint(const TPlotDataPoint& point) {
  const int index = StorePoint(point);
  DoChange();
  return index;
}

int TPlotChannelCustom::AddUntrackedPoint(const TPlotDataPoint& point) {
  const int index = AddBarePoint(point);
  LogPoint(point);
  return index;
}

int TPlotChannelCustom::AddDataPoint(const TPlotDataPoint& point) {
  if (point.IsValid()) {
    runningX.Add(point.X);
    runningY.Add(point.Y);
  }
  const int index = AddBarePoint(point);
  // The row goes into the log's buffer before the tracking, whose handler may add points of its own: the log then holds
  // them after this one, as the channel does.
  BufferLogRow(point);
  // A handler of an axis's change may delete this channel or its axes: the delivery keeps them in memory until the
  // point is tracked and logged. A channel that has left the plot tracks no further, but its log still gets the point
  // that it took; one that went with the whole plot wrote its buffer as it went.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  TrackPoint(point, delivery);
  if (delivery.MayGoOn()) log.FlushAt(FLogBufferSize);
  return index;
}

void TPlotChannelCustom::BufferLogRow(const TPlotDataPoint& point) {
  // The log holds numbers only, whatever the flags.
  if (LoggingActive()) log.AddRow(plot_text::ChannelLine({point.X, point.Y}, Plot().ColumnSeparator()));
}

void TPlotChannelCustom::LogPoint(const TPlotDataPoint& point) {
  BufferLogRow(point);
  log.FlushAt(FLogBufferSize);
}

void TPlotChannelCustom::TrackPoint(const TPlotDataPoint& point, const TPlotDelivery& delivery) {
  // The axes' handlers may delete this channel, or the plot with it, which then tracks no further.
  const auto track = [this, &delivery](TPlotAxis* axis, double value) {
    if (!axis || !axis->TrackingEnabled()) return;
    if (!MarkersVisible()) return axis->NewTrackingData(value);
    axis->NewTrackingData(value + MarkerMargin(axis, ""));
    if (delivery.MayGoOn(*this)) axis->NewTrackingData(value - MarkerMargin(axis, ""));
  };
  if (FXAxisTrackingEnabled && !(point.Null && MarkersVisible())) track(XAxis(), point.X);
  if (!delivery.MayGoOn(*this)) return;
  // A marker is drawn for an empty point too, so with markers only a null point keeps its Y from the axis.
  if (FYAxisTrackingEnabled && (MarkersVisible() ? !point.Null : point.IsValid())) track(YAxis(), point.Y);
}

TPlotDataPoint TPlotChannelCustom::TrackedPoint(int index) const {
  if (GetPointNull(index)) throw EException("Data Point Null");
  return GetPoint(index);
}

double TPlotChannelCustom::MarkerMargin(const TPlotAxis* axis, const char* missingText) const {
  if (!MarkersVisible()) return 0;
  if (!axis) throw EException(missingText);
  return std::abs(axis->PixelsToPosition(axis->MinPixels() + MarkersSize()) - axis->Min());
}

void TPlotChannelCustom::DeletePoints(int size) {
  if (size == Count()) return Clear();
  points->DeletePoints(size);
  DoChange();
}

void TPlotChannelCustom::Clear() {
  // A log that cannot be written out keeps no points: it ends, keeping its rows for one more try on its file, and
  // its failure is thrown once the channel is clear.
  TFirstFailure failure;
  if (LoggingActive()) failure.Run([this] { LogDeactivate(); });
  points->Clear();
  ForgetPoints();
  failure.Throw();
}

void TPlotChannelCustom::ForgetPoints() {
  runningX = runningY = {};
  startIndex = stopIndex = selectDataIndex = -1;
  DoChange();
}

void TPlotChannelCustom::SetPointX(int index, double value) {
  points->SetX(index, value);
  DoChange();
}

void TPlotChannelCustom::SetPointY(int index, double value) {
  points->SetY(index, value);
  DoChange();
}

void TPlotChannelCustom::SetPointNull(int index, bool value) {
  points->SetNull(index, value);
  DoChange();
}

void TPlotChannelCustom::SetPointEmpty(int index, bool value) {
  points->SetEmpty(index, value);
  DoChange();
}

void TPlotChannelCustom::SetPointStyle(int index, const TPlotPointStyle& style) {
  points->SetStyle(index, style);
  DoChange();
}

TPlotStatistics TPlotChannelCustom::Scan(TCoordinate coordinate) const {
  TPlotStatistics statistics;
  for (int i = 0; i < Count(); ++i)
    if (const TPlotDataPoint point = GetPoint(i); point.IsValid()) statistics.Add(point.*coordinate);
  return statistics;
}

double TPlotChannelCustom::RescanMean(TPlotStatistics& running, TCoordinate coordinate) const {
  const TPlotStatistics scanned = Scan(coordinate);
  running.Total = scanned.Total;
  running.Count = scanned.Count;
  return running.Mean();
}

void TPlotChannelCustom::ReCalcRunningMinMaxMean() {
  runningX = Scan(&TPlotDataPoint::X);
  runningY = Scan(&TPlotDataPoint::Y);
}

TPlotStatistics TPlotChannelCustom::DrawExtremes(TCoordinate coordinate) const {
  if (!XAxis() || !YAxis() || !FVisible) return {};
  TPlotStatistics extremes = Scan(coordinate);
  if (extremes.Count == 0) return extremes;
  const double margin = coordinate == &TPlotDataPoint::X ? MarkerMarginX() : MarkerMarginY();
  extremes.Min -= margin;
  extremes.Max += margin;
  return extremes;
}
