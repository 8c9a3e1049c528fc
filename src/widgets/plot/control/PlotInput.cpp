/*
 * Passes the mouse and key input of a plot on to its objects. A press finds the object under the
 * mouse, selects it and remembers it in mouseDownObject; moves then go to Drag while a button is
 * held, otherwise to Hover, which also drives the cursor and the hints. A release ends the drags
 * of the pressed and the selected objects. Most of these steps can run handlers, so the entry
 * points hold a Delivery on the plot's master meanwhile.
 */
#include "widgets/plot/control/PlotInput.h"

#include <QScopedValueRollback>

#include "widgets/plot/control/PlotComponent.h"

namespace {

using Delivery = TPlotMasterManager::Delivery;
using Kind = TPlotObjectKind;

bool IsAnyOf(const TPlotObject& object, std::initializer_list<Kind> kinds) {
  return std::ranges::count(kinds, object.Kind()) > 0;
}

}  // namespace

TPlotMouseData TPlotInput::MouseDataAt(TPoint point, TShiftState shift, TMouseButton button) {
  // Select reads this field, so MouseDataAt must run before it on each press.
  shiftState = shift;
  plot.Master().SetShiftState(shift);
  const QPoint screen = plot.mapToGlobal(point.ToQt());
  TPlotMouseData mouse{point.X, point.Y, screen.x(), screen.y(), 0, 0, shift, button, plot.DblClickActive};
  plot.SetMouseDataAxisPixels(mouse);
  return mouse;
}

TPlotObject* TPlotInput::FindMouseObject(const TPlotMouseData& mouse) const {
  // Selected objects are tried first, then the others, and data views and legends last even when
  // selected. The sort is stable, so the master's order decides within a rank, and the first hit
  // wins.
  const auto rank = [](const TPlotObject* object) {
    return IsAnyOf(*object, {Kind::DataView, Kind::Legend}) ? 2 : object->UserSelected() ? 0 : 1;
  };
  std::vector<TPlotObject*> objects = plot.Master().Objects();
  std::ranges::stable_sort(objects, {}, rank);
  for (TPlotObject* object : objects)
    if (object->Enabled() && object->Visible() && object->iMouseHitTest(mouse))
      return object->GetMouseObject(mouse.X, mouse.Y);
  return nullptr;
}

void TPlotInput::Select(TPlotObject& object) {
  if (shiftState.Contains(ssShift) || shiftState.Contains(ssCtrl)) {
    selectingActive = object.IsAxis();
    // Ctrl alone turns a selected axis off again; with Shift, or for other objects, the object
    // ends up selected. For an axis, selectingActive also makes MouseMove ignore the mouse until
    // the release.
    const bool togglesOff = object.IsAxis() && object.UserSelected() && !shiftState.Contains(ssShift);
    object.SetUserSelected(!togglesOff);
  } else if (object.Kind() != Kind::ToolBar && object.CanFocus()) {
    object.SetUserSelected(true);
  }
}

void TPlotInput::MouseDown(TMouseButton button, TShiftState shift, TPoint point) {
  const Delivery delivery(plot.Master());
  plot.SetFocus();
  hints.Hide();
  const TPlotMouseData mouse = MouseDataAt(point, shift, button);
  // Must come before Select, so that a right click leaves just the object under the mouse
  // selected.
  if (button == mbRight) plot.Master().DeSelectAll();
  TPlotObject* object = mouseDownObject = FindMouseObject(mouse);
  if (!object) return plot.Master().DeSelectAll();
  Select(*object);
  // These objects take the press alone; for the others the object manager passes it on, so that
  // several objects can react to one press.
  if (button == mbRight || !object->CanFocus() ||
      IsAnyOf(*object, {Kind::Annotation, Kind::Limit, Kind::Button, Kind::ToolBarButton, Kind::ToolBar}))
    object->iMouseDown(mouse);
  else
    plot.Master().ObjectManager.MouseDownFocusObjects(mouse);
}

void TPlotInput::MouseMove(TShiftState shift, TPoint point) {
  if (selectingActive || plot.GetDesigning()) return;
  const Delivery delivery(plot.Master());
  const TPlotMouseData mouse = MouseDataAt(point, shift);
  const bool buttonHeld = shift.Contains(ssLeft) || shift.Contains(ssRight);
  // A held button without a pressed object, as after a press on an empty spot, counts as hovering
  // too.
  IgnoringErrors([&] { buttonHeld&& mouseDownObject ? Drag(mouse) : Hover(mouse); });
}

void TPlotInput::Drag(const TPlotMouseData& mouse) {
  const auto move = [&](TPlotObject& object) {
    TPlotHintData unused;
    object.iMouseMove(unused, mouse);
  };
  if (!mouseDownObject->CanFocus() ||
      IsAnyOf(*mouseDownObject, {Kind::Annotation, Kind::Button, Kind::ToolBarButton, Kind::ToolBar}))
    move(*mouseDownObject);
  else
    plot.Master().ObjectManager.MouseMoveFocusObjects(mouse);
  plot.SetCursor(crDefault);
}

void TPlotInput::Hover(const TPlotMouseData& mouse) {
  // Ends a drag whose release never reached the plot, before the mouse is treated as free.
  Release(mouse);
  TPlotObject* object = FindMouseObject(mouse);
  if (object != mouseOverObject && mouseOverObject) mouseOverObject->DoMouseNotOver();
  mouseOverObject = object;
  plot.SetCursor(object ? object->GetMouseCursor(mouse.Point()) : crDefault);
  if (!object) return hints.Forget();
  TPlotHintData hint;
  object->iMouseMove(hint, mouse);
  const bool buttonHeld = mouse.Shift.Contains(ssLeft) || mouse.Shift.Contains(ssRight);
  plot.HintsShow() && !buttonHeld ? hints.MouseMoved(*object, hint, mouse.Point()) : hints.Hide();
}

void TPlotInput::MouseUp(TMouseButton button, TShiftState shift, TPoint point) {
  // A menu or a window that the release opens takes the focus, and the loss of the focus is a release too.
  if (releasing || plot.GetDesigning()) return;
  const Delivery delivery(plot.Master());
  const QScopedValueRollback once(releasing, true);
  hints.Hide();
  selectingActive = false;
  // The double click flag is cleared only after this, since the mouse data copies it and the
  // objects may still ask for it in iMouseUp.
  Release(MouseDataAt(point, shift, button));
  plot.DblClickActive = false;
}

void TPlotInput::Release(const TPlotMouseData& mouse) {
  // The selected objects took the press too, and must end their drags also when the pressed object has gone.
  TPlotObject* pressed = std::exchange(mouseDownObject, nullptr);
  // The pressed object may be gone after this call; below, only its address is compared, which
  // keeps it from getting a second release.
  if (pressed) pressed->iMouseUp(mouse);
  plot.Master().ObjectManager.ForSelected([&](TPlotObject& selected) {
    if (&selected != pressed) selected.iMouseUp(mouse);
  });
}

void TPlotInput::MouseWheel(int wheelDelta, TShiftState shift, TPoint point) {
  const Delivery delivery(plot.Master());
  const TPlotMouseData mouse = MouseDataAt(point, shift);
  plot.Master().ObjectManager.MouseWheelFocusObjects(wheelDelta, mouse);
}

void TPlotInput::MouseLeave() {
  hints.Forget();
  if (TPlotObject* left = std::exchange(mouseOverObject, nullptr)) left->DoMouseNotOver();
}

void TPlotInput::KeyDown(int key, TShiftState shift) {
  const Delivery delivery(plot.Master());
  plot.Master().ObjectManager.KeyDownFocusObjects(key, shift);
}

void TPlotInput::MirrorAxisInput(const TPlotAxis& source, const std::function<void(TPlotAxis&)>& input) {
  // If the input to another axis leads back here, the call returns at once, so that axes of one
  // kind do not echo each other without end.
  if (mirroring) return;
  const QScopedValueRollback block(mirroring, true);
  for (TPlotAxis* axis : plot.Axes())
    if (axis != &source && axis->Kind() == source.Kind()) input(*axis);
}

void TPlotInput::NotificationRemove(const TPlotObject& object) {
  if (mouseDownObject == &object) mouseDownObject.clear();
  // MouseLeave still calls DoMouseNotOver on the object, so this notice must come before the
  // object is destroyed.
  if (mouseOverObject == &object) MouseLeave();
}
