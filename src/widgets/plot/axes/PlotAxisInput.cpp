// An axis under the mouse and the keys. Whatever the user does to the scale stops its tracking.
#include "widgets/plot/axes/PlotAxis.h"
#include "widgets/plot/control/PlotComponent.h"

namespace {

// The wheel scroll is a fraction of the scale's length for each event; the zoom figures are powers
// of ten. Dragging along the whole scale changes a linear span by 10^0.25, about 1.8 times, and a
// logarithmic one by 100.
constexpr double kWheelScroll = 0.05;
constexpr double kWheelZoomLinear = 0.025, kWheelZoomLog = 0.05;
constexpr double kDragZoomLinear = 0.25, kDragZoomLog = 2;
constexpr int kHintRise = 20;

double StepOfKey(int key) {
  switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_End:
      return 1;
    case Qt::Key_PageDown:
    case Qt::Key_Home:
      return -1;
    case Qt::Key_Up:
    case Qt::Key_Right:
      return 0.01;
    case Qt::Key_Left:
    case Qt::Key_Down:
      return -0.01;
    default:
      return 0;
  }
}

}  // namespace

TPlotAxisMode TPlotAxis::GetEffectiveMode(TShiftState shift) const {
  return (mode == ipamZoom) != shift.Contains(ssCtrl) ? ipamZoom : ipamScroll;
}

void TPlotAxis::Mirror(const std::function<void(TPlotAxis&)>& input) {
  if (FMasterUIInput) Plot().Input().MirrorAxisInput(*this, input);
}

void TPlotAxis::ReportFinished(TRange before) {
  if (Range() == before) return;
  Plot().DoAxisMinSpanChangeFinished(*this, before.Min, before.Span, FMin, FSpan);
}

void TPlotAxis::DoMouseLeft(const TPlotMouseData& mouse) {
  Mirror([&](TPlotAxis& other) { other.DoMouseLeft(mouse); });
  drag = {mouse.Point(), Range()};
}

void TPlotAxis::DoMouseMove(const TPlotMouseData& mouse) {
  if (!drag) return;
  // The last point moves on even when the rest is skipped, so that the next move measures just its
  // own travel.
  const TPoint last = std::exchange(drag->LastPoint, mouse.Point());
  Mirror([&](TPlotAxis& other) { other.DoMouseMove(mouse); });
  if (mouse.DblClickActive || ScaleLength() <= 0) return;
  DoInvalidateNow();
  SetTrackingEnabled(false);
  // Pixels grow downward but values upward, hence the swapped order for a vertical axis. Moving 40
  // pixels to the right on a scale of 400 gives 0.1, and scrolling by -0.1 lets the scale follow
  // the pointer.
  const double travel = IsHorz() ? mouse.X - last.X : last.Y - mouse.Y;
  const double fraction = (FReverseScale ? -travel : travel) / ScaleLength();
  if (fraction == 0) return;
  if (GetEffectiveMode(mouse.Shift) == ipamScroll)
    ScrollBy(-fraction);
  else
    ZoomSteps(fraction * (IsLog() ? kDragZoomLog : kDragZoomLinear));
}

void TPlotAxis::DoMouseUp(const TPlotMouseData& mouse) {
  // Taking the drag out first makes a second release do nothing. Mirrored axes hold drags of their
  // own and run this method too, so each one tests the hit and reports its range for itself.
  const std::optional<TDrag> ended = std::exchange(drag, std::nullopt);
  if (!ended) return;
  Mirror([&](TPlotAxis& other) { other.DoMouseUp(mouse); });
  if (iMouseHitTest(mouse)) Plot().DoClickEvent(*this);
  ReportFinished(ended->RangeAtPress);
}

bool TPlotAxis::DoMouseWheel(int wheelDelta, const TPlotMouseData& mouse) {
  if (wheelDelta == 0) return true;
  SetTrackingEnabled(false);
  Mirror([&](TPlotAxis& other) { other.DoMouseWheel(wheelDelta, mouse); });
  // The direction of the wheel counts, not the size of the delta.
  const int sign = wheelDelta > 0 ? 1 : -1;
  if (GetEffectiveMode(mouse.Shift) == ipamScroll)
    ScrollBy(sign * kWheelScroll);
  else
    ZoomSteps(sign * (IsLog() ? kWheelZoomLog : kWheelZoomLinear));
  return true;
}

void TPlotAxis::iKeyDown(int key, TShiftState shift) {
  TPlotLayoutObject::iKeyDown(key, shift);
  Mirror([&](TPlotAxis& other) { other.iKeyDown(key, shift); });
  SetTrackingEnabled(false);
  const double step = StepOfKey(key);
  if (step == 0) return;
  const TRange before = Range();
  DoInvalidateNow();
  // Keys go by the stored mode; Ctrl does not exchange it here as it does for the mouse.
  mode == ipamScroll ? ScrollBy(step) : ZoomSteps(step);
  ReportFinished(before);
}

TCursor TPlotAxis::PreferredCursor(TPoint) { return mode == ipamScroll ? crHandPoint : IsHorz() ? crSizeWE : crSizeNS; }

void TPlotAxis::DoMouseHint(const TPlotMouseData& mouse, TPlotHintData& hint) {
  const QString title = FTitleShow ? QString() : FTitle;
  const QString text =
      IsXAxis() ? Plot().DoXAxisCustomizeHint(*this, title) : Plot().DoYAxisCustomizeHint(*this, title);
  hint = MakeHint(text, {mouse.X, mouse.Y - kHintRise});
}

void TPlotAxis::NotificationSetFocus(TPlotObject& sender) {
  const TShiftState shift = Plot().Input().ShiftState();
  // When another axis is picked with Shift or Ctrl, this one stays selected beside it.
  const bool extendsSelection = sender.IsAxis() && (shift.Contains(ssShift) || shift.Contains(ssCtrl));
  if (!extendsSelection) SetUserSelected(false);
}

void TPlotAxis::AddMenuItems(TPopupMenu& menu) {
  AddMenuItem(menu, "Tracking Enabled", [this] { SetTrackingEnabled(!FTrackingEnabled); }).SetChecked(FTrackingEnabled);
  // Recording is offered while tracking is paused and the scale differs from the range a resume
  // would restore.
  const bool moved = Range() != TRange{resume.Min, resume.Span};
  AddMenuItem(menu, "Update Resume Values", [this] { UpdateResumeValues(); }).SetEnabled(!FTrackingEnabled && moved);
  AddMenuItem(menu, "Zoom to Fit", [this] { ZoomToFit(); });
  TPlotLayoutObject::AddMenuItems(menu);
}
