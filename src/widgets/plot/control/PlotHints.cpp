/*
 * Decides when a plot shows its hint, and draws it. MouseMoved stores the offered hint and starts
 * the plot's timer; DoHintTimer then shows the hint and starts the same timer again, so that the
 * next tick hides it. Hide keeps hintObject, which stops the same object from starting over, while
 * Forget clears it.
 */
#include "widgets/plot/control/PlotHints.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

TPlotHints::TPlotHints(TPlotComponent& plot) : plot(plot) {
  // The lambda holds this for as long as the plot exists, so this object must last as long as the
  // plot.
  QObject::connect(&plot, &TPlotComponent::OnInternalTimer, &plot, [this] { DoHintTimer(); });
}

void TPlotHints::MouseMoved(TPlotObject& object, const TPlotHintData& offered, TPoint point) {
  if (offered.Text.isEmpty()) return Forget();
  const bool visible = std::exchange(hint, offered).Visible;
  hint.Visible = visible;
  // A visible hint follows the mouse from button to button, and from point to point.
  const bool follows = object.Kind() == TPlotObjectKind::ToolBarButton || object.Kind() == TPlotObjectKind::Channel;
  if (hintObject && hintObject != &object && hintObject->Kind() != TPlotObjectKind::ToolBarButton) Forget();

  if (hint.Visible) {
    follows ? RestartTimer(plot.HintsHidePause()) : Hide();
    plot.InvalidateNow();
  } else if (plot.TimerRunning() || (hintObject != &object && !shownRect.Contains(point))) {
    // Each move while the timer waits starts the pause anew, so the hint comes only once the mouse
    // rests.
    restPoint = point;
    hintObject = &object;
    RestartTimer(plot.HintsPause());
  }
}

void TPlotHints::Hide() {
  plot.TimerStop();
  if (std::exchange(hint.Visible, false)) plot.InvalidateNow();
}

void TPlotHints::Forget() {
  Hide();
  hintObject.clear();
  shownRect = {};
}

void TPlotHints::DoHintTimer() {
  constexpr int kRestRadius = 3;
  if (hint.Visible) return Hide();
  hint.Visible = true;
  // A rest at (100, 50) gives the rectangle from (97, 47) to (103, 53).
  shownRect = TRect::Bounds(restPoint.X, restPoint.Y, 0, 0).Inflated(kRestRadius, kRestRadius);
  RestartTimer(plot.HintsHidePause());
  plot.InvalidateNow();
}

void TPlotHints::RestartTimer(int milliseconds) {
  plot.TimerStop();
  plot.TimerStart(0, std::max(milliseconds, 1));
}

void TPlotHints::Draw(TCanvas& canvas) const {
  if (!hint.Visible) return;
  const TRect box = TRect::Bounds(hint.Left, hint.Top, hint.Width, hint.Height);
  canvas.FillRect(box, clInfoBk);
  canvas.Font = plot.HintsFont();
  canvas.Font.Color = clInfoText;
  iDrawText(canvas, hint.Text, box.Inflated(-2, -2), clInfoBk, true, {itfCenter, itfNoClip});
}
