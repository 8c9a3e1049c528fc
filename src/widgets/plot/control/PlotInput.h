#pragma once

#include "widgets/plot/control/PlotHints.h"

class TPlotAxis;

/// Hands a plot's mouse and key input to the object under the mouse, or to the objects that the user has selected.
class TPlotInput {
 public:
  explicit TPlotInput(TPlotComponent& plot) : plot(plot), hints(plot) {}

  void MouseDown(TMouseButton button, TShiftState shift, TPoint point);
  void MouseMove(TShiftState shift, TPoint point);
  void MouseUp(TMouseButton button, TShiftState shift, TPoint point);
  void MouseWheel(int wheelDelta, TShiftState shift, TPoint point);
  void MouseLeave();
  void KeyDown(int key, TShiftState shift);

  /// Selected objects come first, data views and legends last. The answer may be a part, such as a button.
  TPlotObject* FindMouseObject(const TPlotMouseData& mouse) const;
  /// Of the last mouse input.
  TShiftState ShiftState() const { return shiftState; }
  /// Runs `input` on every other axis of the same direction; what they mirror in turn is dropped.
  void MirrorAxisInput(const TPlotAxis& source, const std::function<void(TPlotAxis&)>& input);
  const TPlotHints& Hints() const { return hints; }
  void HideHint() { hints.Hide(); }
  void DoHintTimer() { hints.DoHintTimer(); }
  void NotificationRemove(const TPlotObject& object);

 private:
  TPlotMouseData MouseDataAt(TPoint point, TShiftState shift, TMouseButton button = mbLeft);
  void Select(TPlotObject& object);
  void Drag(const TPlotMouseData& mouse);
  void Hover(const TPlotMouseData& mouse);
  void Release(const TPlotMouseData& mouse);

  TPlotComponent& plot;
  TPlotHints hints;
  QPointer<TPlotObject> mouseDownObject;
  QPointer<TPlotObject> mouseOverObject;
  TShiftState shiftState;
  bool selectingActive = false;  // the press changed the set of selected axes, and drags nothing
  bool releasing = false;
  bool mirroring = false;
};
