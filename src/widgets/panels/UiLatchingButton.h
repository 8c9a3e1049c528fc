#pragma once

#include "platform/Form.h"

enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

/// Hands `message` to each direct child control of `parent` in turn, as a message sent to all of a window's controls.
/// The controls of a form lie in its client area, which is no control, so `parent` is any widget.
void Broadcast(QWidget& parent, const std::function<void(TControl& child)>& message);

/// What the bitmap button and the push button share: pressing by mouse and Space, and latching. With a GroupIndex
/// other than 0 a click toggles Down, and latching releases the siblings of the same kind and group. Setting Down from
/// code raises nothing.
class TUiLatchingButton : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(int, GroupIndex, NotifyGroup(), 0)
  PUBLISHED_THEN(bool, AllowAllUp, NotifyGroup(), false)  // the whole group takes it
  PUBLISHED_WITH_SETTER(bool, Down, false)  // needs a GroupIndex; only AllowAllUp lets it be released directly
  PUBLISHED_THEN(TModalResult, ModalResult, , mrNone)
  PUBLISHED(bool, ShowDownPattern, true)
  DECLARED_DEFAULT(TabStop, true)

  /// bsDown is pressed, bsExclusive is latched.
  TButtonState State() const;
  /// Gives the form the button's ModalResult and raises OnClick, without toggling.
  void Click() override;
  bool DialogChar(QChar character) override;

 protected:
  /// A group reaches the siblings that are a `kind`.
  TUiLatchingButton(QWidget* parent, const QMetaObject& kind);

  bool Pressed() const { return pressed; }
  bool Latched() const { return FDown && FGroupIndex != 0; }
  bool MouseOver() const { return mouseOver; }
  /// The bottom edge row still counts as over the button.
  bool HoldsPressAt(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y <= Height(); }
  virtual bool ClicksAt(int x, int y) const { return HoldsPressAt(x, y); }
  /// The mouse has come or gone.
  virtual void MouseOverChanged() { update(); }
  /// Down, the press or the group has changed what the button shows.
  virtual void StateChanged() { update(); }
  /// A press has ended as a click.
  virtual void ReleaseClick();
  /// A press by the mouse or Space has ended, inside the button or not. The look follows the state by itself.
  void FinishPress(bool clicked) {
    if (clicked) ReleaseClick();
  }
  /// Whether releasing `key` ends a press by Space, as a click.
  virtual bool EndsKeyPress(int key) const { return key == Qt::Key_Space; }
  /// Tells the siblings of the group that this button has been pressed or has changed its group settings.
  void NotifyGroup();
  /// A sibling of the same kind has told its group: one of the group that is down releases this one, and the whole
  /// group takes the AllowAllUp of the last to tell.
  void GroupButtonPressed(const TUiLatchingButton& sender);

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void CaptureLost() override;
  void KeyDown(int& key, TShiftState shift) override;
  void KeyUp(int& key, TShiftState shift) override;
  void FocusChanged(bool focused) override;
  bool event(QEvent* event) override;

 private:
  enum class Press { None, Mouse, Space };

  void SetPress(Press by);

  const QMetaObject& kind;
  Press press = Press::None;
  bool pressed = false;
  bool mouseOver = false;
};
