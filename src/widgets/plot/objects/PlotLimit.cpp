/*
 * Draws a limit line or band and lets the user drag its lines with the mouse. PointAt turns values
 * into pixels for drawing and hit testing alike, so both agree when the axes are exchanged. A left
 * press keeps the line that LineAt found in heldLine, moves pass new values to that line's setter,
 * and the release forgets it. The geometry dereferences both linked axes, so IsDrawable must hold
 * before it is used.
 */
#include "widgets/plot/objects/PlotLimit.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

void TPlotLimit::SetLine1Position(double value) {
  const double old = FLine1Position;
  Store(FLine1Position, value);
  // The general change notice has gone out by now, and the plot's own event follows with both
  // values. Setting 50 over 50 raises neither.
  if (old != value) Plot().DoLimitLine1PositionChange(*this, old, value);
}

void TPlotLimit::SetLine2Position(double value) {
  const double old = FLine2Position;
  Store(FLine2Position, value);
  if (old != value) Plot().DoLimitLine2PositionChange(*this, old, value);
}

void TPlotLimit::AddBandElement(double position, double upperLimit, double lowerLimit) {
  // Checked before the list is touched, so a refused station leaves the band as it was. Equal
  // limits pass.
  if (lowerLimit > upperLimit) throw EException("the Upper Limit must be greater than or equal to the Lower Limit");
  elements.Add(position, upperLimit, lowerLimit);
  DoChange();
}

void TPlotLimit::ClearAllElements() {
  elements.Clear();
  DoChange();
}

bool TPlotLimit::IsBackground() const { return IsBand() ? FFillStyle != bsClear : IsPolyBand(); }

void TPlotLimit::ApplyKindDefaults() {
  SetXAxisName(Plot().Master().XAxisManager.FirstName());
  SetYAxisName(Plot().Master().YAxisManager.FirstName());
}

TPoint TPlotLimit::PointAt(double value, int crossPixels) const {
  return iPointXY(IsXStyle() == XYAxesReversed(), ValueAxis().PositionToPixels(value), crossPixels);
}

TRect TPlotLimit::Stretch(double from, double to) const {
  const TPoint start = PointAt(from, CrossAxis().MinPixels()), stop = PointAt(to, CrossAxis().MaxPixels());
  // Pixels may run against the values, so the corners are put in order. Equal values give a
  // rectangle without thickness, which LineAt widens.
  return iNormalizedRect(start.X, start.Y, stop.X, stop.Y);
}

// The second line exists only for bands. A single line must lie within the value axis, ends
// included, while a band's lines are not checked against it.
bool TPlotLimit::Shows(TLine line) const {
  if (!IsDrawable() || IsPolyBand()) return false;
  return IsBand() ||
         (line == TLine::First && FLine1Position >= ValueAxis().Min() && FLine1Position <= ValueAxis().Max());
}

void TPlotLimit::Draw(TCanvas& canvas, TColor) {
  if (!IsDrawable()) return;
  std::optional<TCanvas::Clip> clip;
  if (FClipToAxes) clip.emplace(canvas, AxesPixelRect(*XAxis(), *YAxis()));
  canvas.Pen = {FColor, FLineStyle, FLineWidth};
  canvas.Brush = {FColor, FFillStyle};
  if (IsPolyBand())
    DrawPolyBand(canvas);
  else if (IsBand())
    DrawBand(canvas);
  else if (Shows(TLine::First))
    DrawLine(canvas, FLine1Position);
}

void TPlotLimit::DrawLine(TCanvas& canvas, double value) const {
  canvas.Polyline({PointAt(value, CrossAxis().MinPixels()), PointAt(value, CrossAxis().MaxPixels())});
}

void TPlotLimit::DrawBand(TCanvas& canvas) const {
  const TRect band = Stretch(FLine1Position, FLine2Position);
  if (FFillStyle != bsClear) canvas.Pen.Width = 1;
  // A solid band gets its outline from the rectangle itself. Other styles, and a band whose two
  // positions coincide, get just the two limit lines.
  if (FFillStyle == bsSolid && !band.IsEmpty()) return canvas.Rectangle(band);
  canvas.FillRect(band);
  DrawLine(canvas, FLine1Position);
  DrawLine(canvas, FLine2Position);
}

void TPlotLimit::DrawPolyBand(TCanvas& canvas) const {
  const TPlotAxis& along = CrossAxis();
  for (int i = 1; i < elements.Count(); ++i) {
    const auto& [start, startUpper, startLower] = elements.Item(i - 1);
    const auto& [stop, stopUpper, stopLower] = elements.Item(i);
    if (start < along.Min() && stop < along.Min()) continue;
    // Stopping here relies on ascending stations. With an axis from 0 to 10 and stations -5, -2,
    // 4, 12 and 15, the first pair is skipped, the next two are drawn and the last ends the loop.
    if (start > along.Max()) break;
    const int from = along.PositionToPixels(start), to = along.PositionToPixels(stop);
    const std::array corners{PointAt(startUpper, from), PointAt(stopUpper, to), PointAt(stopLower, to),
                             PointAt(startLower, from)};
    // Set anew for each segment, because the edge lines below switch the pen to solid. Only the
    // upper and lower edges are drawn then, so no line marks the joints.
    canvas.Pen = {FColor, FFillStyle == bsSolid ? psSolid : psClear};
    canvas.Polygon(corners);
    if (FFillStyle == bsSolid) continue;
    canvas.Pen.Style = psSolid;
    canvas.Polyline({corners[0], corners[1]});
    canvas.Polyline({corners[3], corners[2]});
  }
}

std::optional<TPlotLimit::TLine> TPlotLimit::LineAt(TPoint point) const {
  // The reach applies across the line only: one at pixel 200 is found from about 195 to 205. Where
  // both lines are in reach, the first wins.
  const TPoint reach = iPointXY(IsXStyle() == XYAxesReversed(), kPlotGrabDistance, 0);
  for (const auto& [line, value] : {std::pair(TLine::First, FLine1Position), std::pair(TLine::Second, FLine2Position)})
    if (Shows(line) && Stretch(value, value).Inflated(reach.X, reach.Y).Contains(point)) return line;
  return std::nullopt;
}

bool TPlotLimit::iMouseHitTest(const TPlotMouseData& mouse) {
  return (!FSelectModeOnlyInteraction || Plot().GetSelectActive()) && LineAt(mouse.Point());
}

TCursor TPlotLimit::GetMouseCursor(TPoint point) {
  return FUserCanMove ? TPlotObject::GetMouseCursor(point) : crDefault;
}

TCursor TPlotLimit::PreferredCursor(TPoint) {
  if (!IsBand()) return crHandPoint;
  return IsXStyle() != XYAxesReversed() ? crSizeWE : crSizeNS;
}

void TPlotLimit::DoMouseLeft(const TPlotMouseData& mouse) {
  heldLine = FUserCanMove ? LineAt(mouse.Point()) : std::nullopt;
  if (heldLine) DoInvalidateNow();
}

void TPlotLimit::DoMouseMove(const TPlotMouseData& mouse) {
  // The axes are looked up again during the drag, since one may have gone since the press.
  if (!heldLine || !IsDrawable()) return;
  const double value = ValueAxis().PixelsToPosition(IsXStyle() ? mouse.XAxisPixels : mouse.YAxisPixels);
  heldLine == TLine::First ? SetLine1Position(value) : SetLine2Position(value);
}

void TPlotLimit::DoMouseUp(const TPlotMouseData& mouse) {
  heldLine.reset();
  // MouseDown() still holds here because iMouseUp clears it after this hook, so a click needs both
  // press and release on the limit.
  if (MouseDown() && iMouseHitTest(mouse)) Plot().DoClickEvent(*this);
}
