/*
 * Adds points to the channel, finds the ones its X axis shows and prepares their painting. The
 * first two points fix the direction of X, and the searches bisect on that order; with
 * DrawOutOfOrderXValues the visible range is found by walking the points instead. The range lives
 * in startIndex and stopIndex, which painting and the Y extremes share. DrawSetup must run before
 * DrawLayers, because it sizes the pixel list that SetPixelY fills while curves are drawn.
 */
#include "widgets/plot/channels/PlotChannel.h"

#include <ranges>

#include "widgets/plot/channels/PlotChannelPainter.h"
#include "widgets/plot/control/PlotComponent.h"

TPlotChannel::TPlotChannel(TPlotComponent& plot) : TOPCPlotChannel(plot) {
  TPlotPointStyle& style = points->Stored;
  style.BarWidth = 5;
  style.BarPenColor = style.BarBrushColor = clRed;
  // With the item pair as X source this handler adds nothing; the group's update adds the point
  // instead.
  connect(&opcItems, &TOPCItemManager::OnNewData, this, [this](TOPCItem* item) { OPCItemNewData(*item); });
}

// Must run before the point is stored, while Count() still tells that it is the first, and before
// an elapsed time is computed from the start.
void TPlotChannel::BeginAdd() {
  if (FResetStartTimeOnFirstDataPoint && Count() == 0) ResetElapsedStartTime();
}

void TPlotChannel::CheckXOrder(std::span<const TPlotDataPoint> newPoints) const {
  if (FAllowOutOfOrderXValues) return;
  const auto xAt = [&](qsizetype i) { return i < Count() ? GetPointX(static_cast<int>(i)) : newPoints[i - Count()].X; };
  // Stored and new points are read as one sequence, starting at the third, since the first two set
  // the direction. After 1 and 2, another 2 passes and a 1 throws; equal neighbours are in order
  // either way.
  for (qsizetype i = std::max(Count(), 2); i < Count() + std::ssize(newPoints); ++i) {
    const bool increasing = xAt(1) >= xAt(0);
    if (increasing && xAt(i) < xAt(i - 1)) throw EException("New Data-Point X-Value is out of order");
    if (!increasing && xAt(i) > xAt(i - 1)) throw EException("New Data-Point X-Value is out of order.");
  }
}

int TPlotChannel::AddInOrder(const TPlotDataPoint& point) {
  BeginAdd();
  CheckXOrder({&point, 1});
  return AddDataPoint(point);
}

int TPlotChannel::AddHighLow(double x, double high, double low, double open, double close) {
  const TPlotDataPoint point{x};
  BeginAdd();
  CheckXOrder({&point, 1});
  const int index = StorePoint(point);
  // The four values go in before DoChange, so that whoever it notifies finds the point complete.
  points->SetHighLow(index, {high, low, open, close});
  DoChange();
  // A handler of the tracking may delete this channel, or the plot with it, which then tracks no further.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  if (FXAxisTrackingEnabled && XAxis()) XAxis()->NewTrackingData(x);
  for (const double y : {high, low, open, close})
    if (delivery.MayGoOn(*this) && FYAxisTrackingEnabled && YAxis()) YAxis()->NewTrackingData(y);
  return index;
}

int TPlotChannel::AddYNow(double y) {
  BeginAdd();
  return AddDataPoint({Now(), y});
}

// Now() counts days, so 30 seconds is 30 / 86400 of a day, and 86400 units per day turn it back
// into 30.
int TPlotChannel::AddYElapsed(double y, double unitsPerDay) {
  BeginAdd();
  return AddDataPoint({(Now() - ElapsedStartTime) * unitsPerDay, y});
}

void TPlotChannel::AddYArray(double xInterval, std::span<const double> yData) {
  BeginAdd();
  // Read once, as XLast() moves with each add. After a last X of 10, an interval of 2 gives 12,
  // 14, 16; multiplying by the index keeps rounding errors from adding up.
  const double firstX = Count() == 0 ? 0 : XLast() + xInterval;
  // A handler of the tracking may delete this channel: the delivery keeps it for the loop, which then ends. A point
  // that fails once it is stored, as when the log cannot be written, stops none after it.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  TFirstFailure failure;
  for (std::size_t i = 0; i < yData.size() && delivery.MayGoOn(*this); ++i)
    failure.Run([&] { AddDataPoint({firstX + static_cast<double>(i) * xInterval, yData[i]}); });
  // Touches locals alone, so it also works when a handler has deleted the channel.
  failure.Throw();
}

// Without the pair, the first item alone is activated. A pair with a server name gets a group of
// its own; otherwise the second item joins the group that the first one names.
void TPlotChannel::OPCSubscribe() {
  if (FOPCXValueSource != iopcxvsOPCItem) return opcItems.Item(0).Activate();
  if (!OPCServerName().trimmed().isEmpty()) return OPCSubscribePair();
  opcItems.Item(1).SetGroupName(OPCGroupName());
  for (int i = 0; i < opcItems.Count(); ++i) opcItems.Item(i).Activate();
}

void TPlotChannel::OPCItemNewData(const TOPCItem& item) {
  const double y = item.Data().toDouble();
  if (FOPCXValueSource == iopcxvsOPCServerTimeStamp) AddDataPoint({item.TimeStamp(), y});
  if (FOPCXValueSource == iopcxvsSystemTimeStamp) AddDataPoint({Now(), y});
  if (FOPCXValueSource == iopcxvsElapsedTime) AddYElapsedTime(y);
  if (FOPCXValueSource == iopcxvsElapsedSeconds) AddYElapsedSeconds(y);
}

bool TPlotChannel::IsStepped() const {
  return FInterpolationStyle == ipistDifferential || FInterpolationStyle == ipistDifferentialTerminated;
}

bool TPlotChannel::DataSpans(double x) const {
  return Count() > 0 && (XIncreasing() ? x >= XFirst() && x <= XLast() : x >= XLast() && x <= XFirst());
}

// Bisects, so X must be in order. For 3 in the rising 1, 3, 3, 5 the answer is 1, or 3 with
// includeEqual; the falling 5, 3, 3, 1 gives the same counts.
int TPlotChannel::CountBefore(double x, bool includeEqual) const {
  const bool increasing = XIncreasing();
  const auto indexes = std::views::iota(0, Count());
  const auto isBefore = [&](int index) {
    const double own = GetPointX(index);
    return own == x ? includeEqual : (own < x) == increasing;
  };
  return static_cast<int>(std::ranges::partition_point(indexes, isBefore) - indexes.begin());
}

int TPlotChannel::CalcIndex(double targetValue) const {
  if (!XAxis() || !DataSpans(targetValue)) return -1;
  // For 2 in the rising 1, 3, 5 one point comes before, so index 1. In the falling 5, 3, 1 two
  // come before, and the last of them, again index 1, holds the 3.
  return std::clamp(XIncreasing() ? CountBefore(targetValue) : CountBefore(targetValue, true) - 1, 0, IndexLast());
}

void TPlotChannel::CalcStartIndex() {
  startIndex = -1;
  if (!XAxis() || Count() == 0) return;
  if (FDrawOutOfOrderXValues) {
    startIndex = std::max(FirstOnScale() - 1, 0);
    return;
  }
  const double entry = XIncreasing() ? XAxis()->Min() : XAxis()->Max();
  // Unless a point lies on an end of the axis, the next one outside belongs to the range, for the segment across it.
  startIndex = std::min(CountBefore(entry), IndexLast());
  // Equal counts mean that no point lies on the entry end. With X 0, 10, 20, 30 and an axis from
  // 15, both counts are 2 and the start steps back to 1; from 10 they are 1 and 2, and it stays at
  // 1.
  if (startIndex > 0 && CountBefore(entry, true) == startIndex) --startIndex;
}

void TPlotChannel::CalcStopIndex() {
  stopIndex = -1;
  if (!XAxis() || Count() == 0) return;
  if (FDrawOutOfOrderXValues) {
    // From the end down to the last point on the scale; with none, no range.
    int last = IndexLast();
    while (last >= 0 && !XAxis()->PointOnScale(GetPointX(last))) --last;
    stopIndex = last < 0 ? -1 : std::min(last + 1, IndexLast());
    return;
  }
  const double exit = XIncreasing() ? XAxis()->Max() : XAxis()->Min();
  stopIndex = std::max(CountBefore(exit, true) - 1, 0);
  // The mirror case: with the same points and an axis up to 25, index 2 is the last inside and the
  // stop moves on to 3; up to 20 it stays at 2.
  if (stopIndex < IndexLast() && CountBefore(exit) == stopIndex + 1) ++stopIndex;
}

int TPlotChannel::FirstOnScale() const {
  int first = 0;
  while (first < IndexLast() && !XAxis()->PointOnScale(GetPointX(first))) ++first;
  return first;
}

std::optional<int> TPlotChannel::OutermostValidIndex(bool largestX) const {
  if (!XAxis() || !YAxis() || !FVisible) return std::nullopt;
  // The largest X is at the end of rising data and at the start of falling data; the smallest is
  // the reverse.
  const bool fromLast = largestX == XIncreasing();
  for (int i = 0; i < Count(); ++i)
    if (const int index = fromLast ? IndexLast() - i : i; PointIsValid(index)) return index;
  return std::nullopt;
}

double TPlotChannel::GetDrawMaxX() {
  const std::optional<int> index = OutermostValidIndex(true);
  // Without a valid point the answer is the lowest limit, so that it cannot win a search for the
  // maximum.
  return index ? GetTrackingXHigh(*index) : -kPlotValueLimit;
}

double TPlotChannel::GetDrawMinX() {
  const std::optional<int> index = OutermostValidIndex(false);
  return index ? GetTrackingXLow(*index) : kPlotValueLimit;
}

TPlotStatistics TPlotChannel::VisibleYExtremes() {
  TPlotStatistics extremes;
  if (!XAxis() || !YAxis() || !FVisible) return extremes;
  // Renews the shared range first, since points or the axis may have changed since the last paint.
  // An empty range has stopIndex -1 and skips the loop.
  CalcDrawRange();
  for (int i = std::max(startIndex, 0); i <= stopIndex; ++i) {
    if (!PointIsValid(i)) continue;
    extremes.Add(GetTrackingYHigh(i));
    extremes.Add(GetTrackingYLow(i));
  }
  return extremes;
}

void TPlotChannel::DrawSetup(TCanvas&) {
  canDraw = false;
  // Cleared before the early returns, so that no Y of an earlier paint remains for the cursor.
  pixelList.clear();
  if (!XAxis() || !YAxis() || !FVisible || Count() == 0) return;
  const TPlotAxis& axis = *XAxis();
  const auto [lowX, highX] = XIncreasing() ? std::pair(XFirst(), XLast()) : std::pair(XLast(), XFirst());
  // The first and last X bound the data only when it is in order, so out-of-order drawing skips
  // this test.
  if (!FDrawOutOfOrderXValues && (highX < axis.Min() || lowX > axis.Max())) return;
  CalcDrawRange();
  canDraw = stopIndex != -1 || IsStepped();
  pixelListStart = std::min(axis.MinPixels(), axis.MaxPixels());
  // Both end columns count: pixels 100 to 300 need 201 entries, all Null until SetPixelY fills
  // them.
  pixelList.resize(std::abs(axis.MaxPixels() - axis.MinPixels()) + 1);
}

void TPlotChannel::DrawLayers(TCanvas& canvas) {
  // A curve that does not exist, as through two points with one X, must not end the paint of the whole plot.
  IgnoringErrors([&] { TPlotChannelPainter(*this, canvas).Draw(); });
}

void TPlotChannel::SetPixelY(int pixel, double y) {
  const int entry = pixel - pixelListStart;
  if (entry < 0 || entry >= std::ssize(pixelList)) throw EException("Pixel List XPixel out of Range");
  pixelList[entry] = {false, pixel, y};
}

void TPlotChannel::FillQuad(TCanvas& canvas, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, TDoublePoint p4,
                            bool innerInPercent) const {
  canvas.Polygon(
      {PointToPixels(p1), PointToPixels(p2, innerInPercent), PointToPixels(p3, innerInPercent), PointToPixels(p4)});
}

TRect TPlotChannel::ValueRectToPixels(double x1, double y1, double x2, double y2) const {
  const TPoint a = PointToPixels({x1, y1}), b = PointToPixels({x2, y2});
  return TRect{a.X, a.Y, b.X, b.Y}.Normalized();
}

TRect TPlotChannel::BarRect(int index) const {
  const TPlotDataPoint point = GetPoint(index);
  const TPlotPointStyle style = GetPointStyle(index);
  TRect rect =
      ValueRectToPixels(point.X - style.BarWidth / 2, style.BarReference, point.X + style.BarWidth / 2, point.Y);
  // A bar thinner than a pixel still gets one. With the axes exchanged, its width runs down the
  // screen, so the height is widened.
  if (XYAxesReversed() && rect.Height() == 0) ++rect.Bottom;
  if (!XYAxesReversed() && rect.Width() == 0) ++rect.Right;
  return rect;
}

std::optional<TRect> TPlotChannel::PointHitRect(int index) const {
  return FBarEnabled ? BarRect(index) : TOPCPlotChannel::PointHitRect(index);
}

bool TPlotChannel::iMouseHitTest(const TPlotMouseData& mouse) {
  constexpr int kTraceReach = 10;  // pixels
  if (TOPCPlotChannel::iMouseHitTest(mouse)) return true;
  double y = 0;
  // Compared in pixels, so the reach stays the same at every zoom. GetYInterpolated must come
  // first, as it fills y.
  return mouse.Button == mbRight && XAxis() && YAxis() &&
         GetYInterpolated(XAxis()->PixelsToPosition(mouse.XAxisPixels), y) &&
         std::abs(YAxis()->PositionToPixels(y) - mouse.YAxisPixels) <= kTraceReach;
}
