// Hints for a channel's points, and clicking and dragging them.
#include "widgets/plot/channels/PlotChannelCustom.h"
#include "widgets/plot/control/PlotComponent.h"

namespace {

/// Above the mouse where the view has room, otherwise below or beside it.
void PlaceHint(TPlotHintData& hint, TPoint mouse, int markerReach, const TRect& view) {
  constexpr int kGap = 4;
  // From the mouse to the top of the hint. A hint 20 high with a reach of 3 needs 27: at mouse Y
  // 100 it covers 73 to 93, or starts at 127 when it has to go below.
  const int distance = hint.Height + markerReach + kGap;
  hint.Top = mouse.Y - distance > view.Top ? mouse.Y - distance : mouse.Y + distance;
  hint.Left = mouse.X - hint.Width / 2;
  // A hint that would cross the left or right edge goes to the opposite side of the mouse, and is
  // then centred on it vertically.
  if (const bool atLeft = hint.Left <= view.Left; atLeft || hint.Left + hint.Width >= view.Right) {
    hint.Left = atLeft ? mouse.X + markerReach + 2 * kGap : mouse.X - markerReach - hint.Width - kGap;
    hint.Top = mouse.Y - hint.Height / 2;
  }
  // The upper bound is applied last, so in a view too low for the hint its top edge stays visible.
  hint.Top = std::max(std::min(hint.Top, view.Bottom - hint.Height - 1), view.Top + 1);
}

}  // namespace

// The selection may be older than the last change to the points, so its index is checked against
// the present count.
bool TPlotChannelCustom::IsOverSelectedPoint(const TPlotMouseData& mouse) const {
  return selectDataIndex >= 0 && selectDataIndex < Count() && selectHitTestRect.Contains(mouse.Point()) && XAxis() &&
         YAxis();
}

// The press remembers a running number, not an index, because the index shifts when old points are
// dropped. With 100 stored and 10 held, index 4 has the number 94; once 103 are stored and 10
// held, it is at index 1. A point that has gone gives -1.
int TPlotChannelCustom::PressedIndex() const {
  return press ? static_cast<int>(std::max<qint64>(Count() - (storedPoints - press->Serial), -1)) : -1;
}

void TPlotChannelCustom::DoMouseHint(const TPlotMouseData& mouse, TPlotHintData& hint) {
  // Sent even when no point is selected. The conditions for a hint are checked afterwards, since a
  // handler may change points or axes.
  Plot().DoMouseMoveDataPointEvent(*this, selectDataIndex, mouse);
  if (!FShowDataPointHints || !IsOverSelectedPoint(mouse) || Plot().DataViewCount() == 0) return;
  const TRect view = Plot().GetDataView(0).DrawRect;
  const TPlotDataPoint point = GetPoint(selectDataIndex);
  TPlotAxis &alongX = *XAxis(), &alongY = *YAxis();
  const QString text = alongX.GetLabelText(point.X) + ", " + alongY.GetLabelText(point.Y);
  hint = MakeHint(Plot().DoDataPointCustomizeHint(*this, selectDataIndex, text), {});
  PlaceHint(hint, mouse.Point(), MarkersSize() / 2, view);
}

void TPlotChannelCustom::DoMouseLeft(const TPlotMouseData& mouse) {
  // A press beside the points must not leave an earlier one in force.
  press.reset();
  if (IsOverSelectedPoint(mouse))
    press = {storedPoints - Count() + selectDataIndex,
             GetPoint(selectDataIndex),
             selectHitTestRect,
             {mouse.XAxisPixels, mouse.YAxisPixels}};
  Plot().DoMouseDownDataPointEvent(*this, selectDataIndex, mouse);
}

void TPlotChannelCustom::DoMouseMove(const TPlotMouseData& mouse) {
  if (PressedIndex() < 0) return;
  Plot().DoMouseMoveDataPointEvent(*this, PressedIndex(), mouse);
  const int index = PressedIndex();  // the handler may have taken the point away
  if (index < 0 || !FUserCanMoveDataPoints || !XAxis() || !YAxis()) return;
  // Measured from the place of the press, not from the last move, and added to the point's
  // original value, so rounding doesn't build up during a drag.
  const auto travel = [](const TPlotAxis* axis, int from, int to) {
    return axis->PixelsToPosition(to) - axis->PixelsToPosition(from);
  };
  // In the compact interval style only the first point can be given an X.
  const bool holdsOwnX = FDataStyle != ipdsCompactInterval || index == 0;
  if (FUserCanMoveDataPointsStyle != ipcdpmsYOnly && holdsOwnX)
    SetPointX(index, press->Point.X + travel(XAxis(), press->AxisPixels.X, mouse.XAxisPixels));
  if (FUserCanMoveDataPointsStyle != ipcdpmsXOnly)
    SetPointY(index, press->Point.Y + travel(YAxis(), press->AxisPixels.Y, mouse.YAxisPixels));
}

void TPlotChannelCustom::DoMouseUp(const TPlotMouseData& mouse) {
  if (!MouseDown()) return;
  // Clears the press on every way out, but only after the handlers, as PressedIndex depends on it.
  const auto release = qScopeGuard([this] { press.reset(); });
  Plot().DoMouseUpDataPointEvent(*this, PressedIndex(), mouse);
  if (!press && LegendRect.Contains(mouse.Point())) Plot().DoClickEvent(*this);
  // Each handler may take the point away.
  if (PressedIndex() >= 0 && press->Rect.Contains(mouse.Point())) Plot().DoClickDataPointEvent(*this, PressedIndex());
  if (PressedIndex() < 0) return;
  const TPlotDataPoint before = press->Point, after = GetPoint(PressedIndex());
  // Compared with the values at the press, so a point dragged away and back raises no event.
  if (after.X != before.X || after.Y != before.Y)
    Plot().DoDataPointMovedEvent(*this, PressedIndex(), before.X, before.Y, after.X, after.Y);
}
