/*
 * Turns mouse and key input over the plot's drawing area into zooming and axis dragging, paints
 * the area's background, grid and frame, and converts between its pixels and percents. A press
 * records the button and the point, later moves stretch a zoom box or go on to the axes, and the
 * release finishes whichever was running. GetMouseMode decides which it is and asks the first
 * toolbar anew each time. Moves and releases without a recorded button are ignored. A finished box
 * goes to the axes only after the plot's event had its chance to cancel.
 */
#include "widgets/plot/objects/PlotDataView.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

constexpr int kZoomBoxThreshold = 5;
constexpr int kDirectionLockThreshold = 3;

/// No pen draws no lines of that kind.
struct TGridPens {
  std::optional<TPen> Major;
  std::optional<TPen> Minor;
};

TPen GridPen(TColor color, TPlotGridLineStyle style, int width = 0) {
  return {color, style == ipglsDash ? psDash : style == ipglsDot ? psDot : psSolid, width};
}

/// Shift turns a style for one direction into the other.
TPlotAxesControlStyle WithShift(TPlotAxesControlStyle style, const TPlotMouseData& mouse) {
  // A style that covers both directions, or none, has no opposite and stays as it is.
  if (!mouse.Shift.Contains(ssShift)) return style;
  return style == ipacsXAxis ? ipacsYAxis : style == ipacsYAxis ? ipacsXAxis : style;
}

}  // namespace

double TPlotDataView::PixelsXToPositionPercent(int x) const {
  // An x outside the view gives less than 0 or more than 100, and callers that need a bound must
  // clamp. With Left 50 and a width of 400, x = 150 gives 25. A view without width gives 0.
  return DrawRect.Width() == 0 ? 0 : 100.0 * (x - DrawRect.Left) / DrawRect.Width();
}

double TPlotDataView::PixelsYToPositionPercent(int y) const {
  // Pixels grow downwards but percents grow upwards, so the distance is taken from the bottom. In
  // a view from 0 to 200, y = 50 gives 75.
  return DrawRect.Height() == 0 ? 0 : 100.0 * (DrawRect.Bottom - y) / DrawRect.Height();
}

int TPlotDataView::PositionPercentToPixelsX(double percent) const {
  return Round(DrawRect.Width() * percent / 100 + DrawRect.Left);
}

int TPlotDataView::PositionPercentToPixelsY(double percent) const {
  // The inverse of the conversion above: 75 percent of a view from 0 to 200 leads back to 50.
  return Round(DrawRect.Height() * (100 - percent) / 100 + DrawRect.Top);
}

TPlotAxis* TPlotDataView::GetGridXAxis() const { return gridXAxis.Get(); }

TPlotAxis* TPlotDataView::GetGridYAxis() const { return gridYAxis.Get(); }

void TPlotDataView::ApplyKindDefaults() {
  const TPlotDataViewManager& manager = Plot().Master().DataViewManager;
  // Either manager may be missing, and the grid then keeps the axis name it has.
  if (manager.XAxisManager) SetGridXAxisName(manager.XAxisManager->FirstName());
  if (manager.YAxisManager) SetGridYAxisName(manager.YAxisManager->FirstName());
}

void TPlotDataView::FillBackground(TCanvas& canvas) const {
  if (!FBackgroundTransparent) canvas.FillRect(DrawRect, FBackgroundColor);
}

void TPlotDataView::Draw(TCanvas& canvas, TColor backGroundColor) {
  if (FGridShow) {
    DrawGrid(canvas, backGroundColor);
    DrawFrame(canvas, FGridLineColor, false);
  }
  if (!UserSelected()) return;
  // Paints over all four edges in the background colour first, so that the focus rectangle does
  // not mix with the frame's lines.
  DrawFrame(canvas, backGroundColor, true);
  // Reaches one pixel further right and down, because DrawFrame puts its lines on Right and Bottom
  // themselves.
  canvas.DrawFocusRect({DrawRect.Left, DrawRect.Top, DrawRect.Right + 1, DrawRect.Bottom + 1});
}

void TPlotDataView::DrawGrid(TCanvas& canvas, TColor backGroundColor) const {
  const TPen major = GridPen(FGridLineColor, FGridLineMajorStyle), minor = GridPen(FGridLineColor, FGridLineMinorStyle);
  // Both start without pens. Each switch that is on fills one in, with the custom pen if there is
  // one and otherwise the shared one, and a kind that is off stays empty and is not drawn.
  TGridPens x, y;
  if (FGridLineShowXMajors)
    x.Major = FGridLineXMajorCustom ? GridPen(FGridLineXMajorColor, FGridLineXMajorStyle, FGridLineXMajorWidth) : major;
  if (FGridLineShowXMinors)
    x.Minor = FGridLineXMinorCustom ? GridPen(FGridLineXMinorColor, FGridLineXMinorStyle, FGridLineXMinorWidth) : minor;
  if (FGridLineShowYMajors)
    y.Major = FGridLineYMajorCustom ? GridPen(FGridLineYMajorColor, FGridLineYMajorStyle, FGridLineYMajorWidth) : major;
  if (FGridLineShowYMinors)
    y.Minor = FGridLineYMinorCustom ? GridPen(FGridLineYMinorColor, FGridLineYMinorStyle, FGridLineYMinorWidth) : minor;

  for (const TPlotAxis* axis : Plot().Axes()) {
    // The name is chosen by the axis's own kind, so all X axes can draw a grid while only one Y
    // axis does.
    const QString& name = axis->IsXAxis() ? FGridXAxisName : FGridYAxisName;
    if (name.compare("<ALL>", Qt::CaseInsensitive) == 0 || axis == GetGridXAxis() || axis == GetGridYAxis())
      axis->DrawGridLines(canvas, DrawRect, (axis->IsXAxis() ? x : y).Minor, (axis->IsXAxis() ? x : y).Major,
                          backGroundColor);
  }
}

void TPlotDataView::DrawFrame(TCanvas& canvas, TColor color, bool allEdges) const {
  const auto [left, top, right, bottom] = DrawRect;
  canvas.Pen = {color, psSolid, 0};
  if (allEdges || FGridLineShowLeft) canvas.Line(left, top, left, bottom);
  if (allEdges || FGridLineShowRight) canvas.Line(right, top, right, bottom);
  if (allEdges || FGridLineShowTop) canvas.Line(left, top, right, top);
  // Goes one pixel further than the top line, to take in the corner where the right and bottom
  // edges meet.
  if (allEdges || FGridLineShowBottom) canvas.Line(left, bottom, right + 1, bottom);
}

void TPlotDataView::DrawZoomBox(TCanvas& canvas) const {
  // The drag may go up or to the left of the press, so the corners are put in order for drawing.
  if (zoomBoxActive) canvas.DrawFocusRect(TRect{pressPoint.X, pressPoint.Y, movePoint.X, movePoint.Y}.Normalized());
}

TPlotDataView::TMouseMode TPlotDataView::GetMouseMode() const {
  const TPlotToolBar* toolBar = Plot().Master().ToolBarManager.First();
  if (!toolBar) return TMouseMode::None;
  // Select mode comes first, unless the axes may be controlled in it. In that case the tests below
  // decide, as they do for the other modes.
  if (toolBar->SelectActive() && !FAxesControlAllowInSelectMode) return TMouseMode::Select;
  if (toolBar->ZoomBoxActive()) return TMouseMode::ZoomBox;
  return FAxesControlEnabled ? TMouseMode::AxesControl : TMouseMode::None;
}

std::vector<TPlotAxis*> TPlotDataView::AxesOf(TPlotAxesControlStyle style) const {
  std::vector<TPlotAxis*> axes = Plot().Axes();
  // Both keeps every axis, and a style that names neither direction leaves an empty list.
  std::erase_if(axes, [style](const TPlotAxis* axis) {
    return style != ipacsBoth && style != (axis->IsXAxis() ? ipacsXAxis : ipacsYAxis);
  });
  return axes;
}

void TPlotDataView::ZoomToRect(TRect rect) {
  // A handler may delete this view or any axis; those that have left are not zoomed.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  bool cancel = false;
  // Raised before any axis changes, so a cancelled zoom leaves all ranges as they were.
  emit Plot().OnBeforeZoomBox(&Plot(), rect, cancel);
  if (cancel || !delivery.MayGoOn()) return;
  // The handler of one axis's range may delete the plot as well.
  for (TPlotAxis* axis : Plot().Axes())
    if (delivery.MayGoOn(*axis)) axis->ZoomToPixelRect(rect);
}

void TPlotDataView::StartZoomBox(TPoint corner) {
  // The opposite corner is pressPoint, which the press must have set before. A box opened by a
  // right drag therefore starts at the press and not where the drag passed the threshold.
  movePoint = corner;
  zoomBoxActive = true;
  Plot().DisableAllTracking();
  DoInvalidateNow();
}

void TPlotDataView::DoMouseLeft(const TPlotMouseData& mouse) {
  heldButton = mbLeft;
  // A new press forgets the direction that Shift fixed in the last drag.
  directionLock = ipacsBoth;
  pressPoint = mouse.Point();
  const TMouseMode mode = GetMouseMode();
  if (mode == TMouseMode::ZoomBox) StartZoomBox(mouse.Point());
  if (mode == TMouseMode::AxesControl)
    for (TPlotAxis* axis : Plot().Axes()) axis->DoMouseLeft(mouse);
}

void TPlotDataView::DoMouseRight(const TPlotMouseData& mouse) {
  // In the other modes a right press is not recorded, so it cannot open a zoom box.
  if (GetMouseMode() != TMouseMode::AxesControl) return;
  heldButton = mbRight;
  pressPoint = mouse.Point();
}

void TPlotDataView::DoMouseMove(const TPlotMouseData& mouse) {
  if (!heldButton) return;
  if (zoomBoxActive) {
    if (mouse.DblClickActive) return;
    movePoint = mouse.Point();
    return DoInvalidateNow();
  }
  // Asked again on each move, since the mode may change while the button is held.
  if (GetMouseMode() != TMouseMode::AxesControl) return;
  if (heldButton == mbLeft) return DragAxes(mouse);
  // The larger of the two distances counts. Up to 5 pixels either way is still a plain right
  // click, and the sixth opens the box.
  if (std::max(std::abs(mouse.X - pressPoint.X), std::abs(mouse.Y - pressPoint.Y)) <= kZoomBoxThreshold) return;
  ResetMouseDownPopup();
  StartZoomBox(mouse.Point());
}

void TPlotDataView::DragAxes(const TPlotMouseData& mouse) {
  if (FAxesControlMouseStyle != ipacsBoth) {
    // Worked out anew on each move, so with a fixed style Shift can be pressed or let go during
    // the drag.
    directionLock = WithShift(FAxesControlMouseStyle, mouse);
  } else if (directionLock == ipacsBoth && mouse.Shift.Contains(ssShift)) {
    if (std::abs(mouse.X - pressPoint.X) > kDirectionLockThreshold) directionLock = ipacsXAxis;
    // Runs after the test for X and overrides it: a first move of 5 across and 4 down locks to Y.
    // The lock then lasts until the next press, even if Shift is let go.
    if (std::abs(mouse.Y - pressPoint.Y) > kDirectionLockThreshold) directionLock = ipacsYAxis;
  }
  for (TPlotAxis* axis : AxesOf(directionLock)) axis->DoMouseMove(mouse);
}

void TPlotDataView::DoMouseUp(const TPlotMouseData& mouse) {
  // Forgets the button and tests it in one step, so a release without a recorded press does
  // nothing.
  if (!std::exchange(heldButton, std::nullopt)) return;
  const TRect box{pressPoint.X, pressPoint.Y, movePoint.X, movePoint.Y};
  // The flag is cleared before the zoom, so that a repaint caused by the new ranges no longer
  // draws the box.
  if (std::exchange(zoomBoxActive, false)) {
    if (!mouse.DblClickActive && !box.IsEmpty()) ZoomToRect(box);
  } else if (GetMouseMode() == TMouseMode::AxesControl) {
    // Every axis gets the release, including those that a locked direction kept from moving,
    // because the press went to all of them.
    for (TPlotAxis* axis : Plot().Axes()) axis->DoMouseUp(mouse);
  }
  if (DrawRect.Contains(mouse.Point())) Plot().DoClickEvent(*this);
  DoInvalidateNow();
}

bool TPlotDataView::DoMouseWheel(int wheelDelta, const TPlotMouseData& mouse) {
  if (GetMouseMode() != TMouseMode::AxesControl || FAxesControlWheelStyle == ipacsNone) return false;
  for (TPlotAxis* axis : AxesOf(WithShift(FAxesControlWheelStyle, mouse))) axis->DoMouseWheel(wheelDelta, mouse);
  // The wheel counts as used even if no axis of the chosen direction exists.
  return true;
}

void TPlotDataView::iKeyDown(int key, TShiftState shift) {
  TPlotLayoutObject::iKeyDown(key, shift);
  // The flag is cleared only for Escape, as the second test is skipped for other keys. The box
  // goes without a zoom, and the release later finds no box to apply.
  if (key != Qt::Key_Escape || !std::exchange(zoomBoxActive, false)) return;
  // Otherwise the next move of a right drag would open the box again.
  if (heldButton == mbRight) heldButton.reset();
  DoInvalidateNow();
}

TCursor TPlotDataView::PreferredCursor(TPoint) {
  const TMouseMode mode = GetMouseMode();
  return mode == TMouseMode::ZoomBox ? crDrag : mode == TMouseMode::AxesControl ? crHandPoint : crDefault;
}
