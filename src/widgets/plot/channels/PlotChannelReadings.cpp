// The values of a time channel between its points, and what a data cursor shows of them.
#include "widgets/plot/channels/PlotChannel.h"
#include "widgets/plot/control/PlotComponent.h"

// The nearest points on both sides that aren't empty. Null points are returned, so callers have to
// check for them. With three points before `x`, the search goes down from index 2 and up from
// index 3.
TPlotChannel::TNeighbours TPlotChannel::NeighboursOf(double x) const {
  const auto firstFilled = [this](int index, int step) -> std::optional<TPlotDataPoint> {
    for (; index >= 0 && index < Count(); index += step)
      if (!GetPointEmpty(index)) return GetPoint(index);
    return std::nullopt;
  };
  const int later = CountBefore(x);
  return {firstFilled(later - 1, -1), firstFilled(later, 1)};
}

// Only an exact hit on the first or last point counts. It needs no axis, so these two values can
// be read without one.
std::optional<double> TPlotChannel::EndPointY(double x) const {
  if (Count() == 0) return std::nullopt;
  for (const int index : {0, IndexLast()})
    if (PointIsValid(index) && GetPointX(index) == x) return GetPointY(index);
  return std::nullopt;
}

bool TPlotChannel::GetYInterpolated(double xValue, double& yValue) const {
  // yValue is written in every case, with 0 when there is no value.
  const auto answer = [&yValue](std::optional<double> y) {
    yValue = y.value_or(0);
    return y.has_value();
  };
  if (const auto y = EndPointY(xValue)) return answer(y);
  if (!XAxis() || !DataSpans(xValue)) return answer({});
  const auto [earlier, later] = NeighboursOf(xValue);
  const bool hasEarlier = earlier && !earlier->Null, hasLater = later && !later->Null;
  // A digital channel keeps its value until the next point, so nothing is interpolated.
  if (FDigitalEnabled && hasEarlier) return answer(earlier->Y);
  // Comes before the check of both neighbours, so a point that directly follows a null one can
  // still be read at its own X.
  if (hasLater && later->X == xValue) return answer(later->Y);
  if (!hasEarlier || !hasLater) return answer({});
  // In pixels, so that the value lies on the drawn line on a logarithmic axis too.
  const double from = XAxis()->PositionToPixels(earlier->X), to = XAxis()->PositionToPixels(later->X);
  // With both neighbours on one pixel the division below is impossible; the one with the larger X
  // answers.
  if (from == to) return answer(XIncreasing() ? later->Y : earlier->Y);
  // With neighbours at pixels 100 and 200 and values 10 and 20, an `x` at pixel 125 gives 12.5.
  return answer(std::lerp(earlier->Y, later->Y, (XAxis()->PositionToPixels(xValue) - from) / (to - from)));
}

TPlotCursorReading TPlotChannel::ReadCurve(double x) const {
  // The list has one entry per pixel, counted from pixelListStart: with a start of 50, pixel 58 is
  // entry 8. Positions outside the list read as empty.
  const int entry = XAxis()->PositionToPixels(x) - pixelListStart;
  if (entry < 0 || entry >= std::ssize(pixelList) || !DataSpans(x)) return {x, 0, ipdpsEmpty};
  const TPlotPixelPoint& drawn = pixelList[entry];
  return {x, drawn.Null ? 0 : drawn.YValue, drawn.Null ? ipdpsNull : ipdpsValid};
}

TPlotCursorReading TPlotChannel::ReadStep(double x) const {
  const auto [earlier, later] = NeighboursOf(x);
  // After the last point its value holds on, as the drawn line does, unless the style is the
  // terminated one or that point is null.
  if (!earlier || (!later && (FInterpolationStyle == ipistDifferentialTerminated || earlier->Null)))
    return {x, 0, ipdpsEmpty};
  return earlier->Null ? TPlotCursorReading{x, 0, ipdpsNull} : TPlotCursorReading{x, earlier->Y};
}

TPlotCursorReading TPlotChannel::GetCursorYValue(double x) const {
  if (const auto y = EndPointY(x)) return {x, *y};
  if (!XAxis()) return {x, 0, ipdpsEmpty};
  // Curves are read from the values kept per pixel, steps from the points, and straight or digital
  // traces through GetYInterpolated.
  if (!FDigitalEnabled && FInterpolationStyle != ipistStraightLine) return IsStepped() ? ReadStep(x) : ReadCurve(x);
  double y = 0;
  const bool found = GetYInterpolated(x, y);
  return {x, y, found ? ipdpsValid : ipdpsEmpty};
}

TPlotCursorReading TPlotChannel::ReadAtCursor(const TPlotDataCursor& cursor) const {
  const TPlotDataView* view = Plot().Master().DataViewManager.First();
  if (!view) return {0, 0, ipdpsEmpty};
  // Cursor pointers are stored as percentages of the view, so they are turned into pixels first
  // and then into values of the axis.
  const auto valueAt = [view](const TPlotAxis& axis, double percent) {
    return axis.PixelsToPosition(axis.IsHorz() ? view->PositionPercentToPixelsX(percent)
                                               : view->PositionPercentToPixelsY(percent));
  };
  const auto distance = [&](const TPlotAxis& axis) {
    return axis.CursorScaler() *
           std::abs(valueAt(axis, cursor.Pointer1Position()) - valueAt(axis, cursor.Pointer2Position()));
  };
  switch (cursor.Style()) {
    case ipcsDeltaX:
      return {distance(*XAxis()), 0};
    case ipcsDeltaY:
      return {0, distance(*YAxis())};
    case ipcsInverseDeltaX: {
      const double period = distance(*XAxis());
      // A distance of 4 gives 0.25; two pointers at the same place give infinity instead of a
      // division by zero.
      return {period == 0 ? std::numeric_limits<double>::infinity() : 1 / period, 0};
    }
    default:
      return GetCursorYValue(valueAt(*XAxis(), cursor.Pointer1Position()));
  }
}

QString TPlotChannel::CursorPointText(double y) const {
  return FDigitalEnabled ? TranslateString(y != 0 ? "High" : "Low") : GetYValueText(y);
}

QString TPlotChannel::CursorFrequencyText(double frequency) const { return XAxis()->GetCursorValueText(frequency); }
