/*
 * Turns mouse, Space and accelerator input into presses, clicks and latching. MouseDown or KeyDown
 * starts a press, SetPress records which of the two holds it, and the matching release goes
 * through FinishPress to ReleaseClick, which toggles Down and then clicks. Losing the capture or
 * the focus drops the press without a click. Latching spreads sideways: NotifyGroup calls
 * GroupButtonPressed on the siblings, which adjust their own fields without answering, so one
 * round settles the group.
 */
#include "widgets/panels/UiLatchingButton.h"

#include <QKeyEvent>

TUiLatchingButton::TUiLatchingButton(QWidget* parent, const QMetaObject& kind) : TControl(parent), kind(kind) {
  ClickEvents = false;
  SetTabStop(true);
}

TButtonState TUiLatchingButton::State() const {
  using enum TButtonState;
  // The order ranks the states: a latched button that is disabled shows bsDisabled, and one
  // pressed while latched stays bsExclusive.
  return !isEnabled() ? bsDisabled : Latched() ? bsExclusive : pressed ? bsDown : bsUp;
}

void TUiLatchingButton::SetDown(bool value) {
  value = value && FGroupIndex != 0;
  // Without AllowAllUp a latched button ignores its own release, so clicking it again leaves it
  // down. A sibling releases it through GroupButtonPressed, which writes FDown directly.
  if (FDown == value || (Latched() && !FAllowAllUp)) return;
  FDown = value;
  StateChanged();
  if (value) NotifyGroup();
}

void Broadcast(QWidget& parent, const std::function<void(TControl& child)>& message) {
  // This walks the parent's live child list, so `message` must not add, remove or delete children
  // of `parent`.
  for (QObject* child : parent.children())
    if (auto* control = qobject_cast<TControl*>(child)) message(*control);
}

void TUiLatchingButton::NotifyGroup() {
  update();
  if (FGroupIndex == 0 || !parentWidget()) return;
  Broadcast(*parentWidget(), [this](TControl& child) {
    // The cast gives null for a control that is no `kind`. The static_cast relies on `kind`
    // describing a class derived from TUiLatchingButton.
    auto* sibling = static_cast<TUiLatchingButton*>(kind.cast(&child));
    if (sibling && sibling != this) sibling->GroupButtonPressed(*this);
  });
}

void TUiLatchingButton::GroupButtonPressed(const TUiLatchingButton& sender) {
  if (sender.FGroupIndex != FGroupIndex) return;
  FAllowAllUp = sender.FAllowAllUp;
  if (sender.FDown && std::exchange(FDown, false)) StateChanged();
}

void TUiLatchingButton::Click() {
  // The result is set before the handlers run, so an OnClick handler can still replace it.
  if (TForm* form = ParentForm()) form->SetModalResult(FModalResult);
  TControl::Click();
}

void TUiLatchingButton::ReleaseClick() {
  SetDown(!FDown);
  Click();
}

bool TUiLatchingButton::DialogChar(QChar character) {
  if (!IsAccelerator(character, FCaption) || !CanFocus()) return false;
  Click();
  return true;
}

void TUiLatchingButton::SetPress(Press by) {
  press = by;
  pressed = by != Press::None;
  StateChanged();
}

// The handlers of the button's events, and of OnEnter and OnExit on the way of the focus, may delete the button.
void TUiLatchingButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseDown(button, shift, x, y);
  if (!alive || !isEnabled()) return;
  SetFocus();
  // Leaving the previous control may have opened a window or sent the focus back.
  if (alive && button == mbLeft && MouseCapture() && window()->focusWidget() == this) SetPress(Press::Mouse);
}

void TUiLatchingButton::MouseMove(TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseMove(shift, x, y);
  // Dragging off the button changes only `pressed`; `press` stays Mouse, so coming back shows it
  // down again.
  if (alive && press == Press::Mouse && std::exchange(pressed, HoldsPressAt(x, y)) != HoldsPressAt(x, y))
    StateChanged();
}

void TUiLatchingButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseUp(button, shift, x, y);
  if (!alive || press != Press::Mouse || button != mbLeft) return;
  // The press is cleared before the click, and no member is touched after FinishPress, as a
  // handler may have deleted the button.
  SetPress(Press::None);
  NotifyGroup();
  FinishPress(ClicksAt(x, y));
}

void TUiLatchingButton::MouseEnter() {
  mouseOver = true;
  MouseOverChanged();
  TControl::MouseEnter();
}

void TUiLatchingButton::MouseLeave() {
  mouseOver = false;
  MouseOverChanged();
  TControl::MouseLeave();
}

void TUiLatchingButton::CaptureLost() {
  if (press == Press::Mouse) SetPress(Press::None);
  TControl::CaptureLost();
}

void TUiLatchingButton::KeyDown(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TControl::KeyDown(key, shift);
  // The handlers get `key` by reference and may have changed it, so it is tested after them.
  if (alive && key == Qt::Key_Space && !shift.Contains(ssAlt) && press == Press::None) SetPress(Press::Space);
}

void TUiLatchingButton::KeyUp(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TControl::KeyUp(key, shift);
  if (!alive || press != Press::Space || !EndsKeyPress(key)) return;
  SetPress(Press::None);
  FinishPress(true);
}

void TUiLatchingButton::FocusChanged(bool focused) {
  // The release of Space will go to the newly focused control, so this press could not end by
  // KeyUp.
  if (!focused && press == Press::Space) SetPress(Press::None);
  update();
}

bool TUiLatchingButton::event(QEvent* event) {
  // A key that is still held from before must not press the button that has just got the focus.
  if (event->type() == QEvent::KeyPress) {
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.isAutoRepeat() && (key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter))
      return true;
  }
  return TControl::event(event);
}
