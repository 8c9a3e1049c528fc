#pragma once

#include "widgets/plot/objects/PlotObject.h"

/// The hint that a plot draws inside itself: it comes when the mouse rests on an object and goes after a while.
class TPlotHints {
 public:
  explicit TPlotHints(TPlotComponent& plot);

  const TPlotHintData& Data() const { return hint; }
  /// The mouse has moved over `object`, which offers `offered`.
  void MouseMoved(TPlotObject& object, const TPlotHintData& offered, TPoint point);
  void Hide();
  /// Hides the hint, and lets the same object show it again.
  void Forget();
  void Draw(TCanvas& canvas) const;
  /// Shows the pending hint, or hides the shown one.
  void DoHintTimer();

 private:
  void RestartTimer(int milliseconds);

  TPlotComponent& plot;
  TPlotHintData hint;
  QPointer<TPlotObject> hintObject;
  TPoint restPoint;
  TRect shownRect;  // a move inside it starts no new hint
};
