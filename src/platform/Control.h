#pragma once

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Component.h"
#include "platform/ControlOptions.h"
#include "platform/Menu.h"

class QGestureEvent;
class TForm;

/// What a dock site uses to place the controls that are docked in it.
class TDockManager {
 public:
  virtual ~TDockManager() = default;
  /// Makes the control a child of the site.
  virtual void InsertControl(TControl& client) = 0;
  virtual void RemoveControl(TControl& client) = 0;
};

PUBLISHED_ENUM(TMouseButton, mbLeft, mbRight, mbMiddle);
PUBLISHED_ENUM(TShiftKey, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble);
PUBLISHED_SET(TShiftState, TShiftKey);
PUBLISHED_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom);
PUBLISHED_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
PUBLISHED_SET(TAnchors, TAnchorKind);
PUBLISHED_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
PUBLISHED_ENUM(TTextLayout, tlTop, tlCenter, tlBottom);
PUBLISHED_ENUM(TCursor, crDefault, crArrow, crCross, crIBeam, crHandPoint, crSizeAll, crSizeNS, crSizeWE, crSizeNESW,
               crSizeNWSE, crHSplit, crVSplit, crHourGlass, crNo, crDrag, crNone);

TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons);

/// A cursor number beyond the standard ones shows what RegisterScreenCursor put under it, or else the arrow.
Qt::CursorShape CursorShapeOf(TCursor cursor);
/// Adds a cursor under a number of the program's own, for controls whose Cursor is set to that number.
bool RegisterScreenCursor(int index, Qt::CursorShape shape);

/// Gives a member of `owner` a value for the rest of the scope and then its old one back, unless a handler has deleted
/// the owner meanwhile.
template <class T>
class [[nodiscard]] TGuardedRollback {
 public:
  TGuardedRollback(QObject& owner, T& member, T value)
      : owner(&owner), member(member), old(std::exchange(member, std::move(value))) {}
  ~TGuardedRollback() {
    if (owner) member = std::move(old);
  }
  TGuardedRollback(const TGuardedRollback&) = delete;
  TGuardedRollback& operator=(const TGuardedRollback&) = delete;

 private:
  QPointer<QObject> owner;
  T& member;
  T old;
};

/// Destroys every component and control that `owner` owns, as an owner that lets go of its parts. Its other children,
/// which are its own machinery, stay.
void DestroyComponents(QObject& owner);

/// The base of every control: a widget with published properties whose input arrives through the virtual functions
/// below. It paints nothing itself, so its parent shows through wherever Paint() leaves it alone.
///
/// Keys are Qt::Key values, with both Enter keys as Qt::Key_Return. Setting a key to 0 consumes it; an Enter or Esc
/// that nobody consumes goes to the form's default or cancel control.
///
/// A handler deletes a control, its panel or form, or a sibling with deleteLater(), never with a plain delete: Qt goes
/// on using a widget after its events. A deleteLater() runs in the event loop in which it was called, which may be a
/// modal window's opened by a handler; so code that holds a control across a handler asks a QPointer afterwards
/// whether it still lives, and a window or loop that holds a control across an event loop of its own watches it and
/// ends when it goes. Events come as Qt gives them: nothing is held back, repeated or reordered for a plain delete.
class TControl : public QWidget, public TStreamable {
  Q_OBJECT
  PUBLISHED_THEN(int, Tag, , 0)
  PUBLISHED_ACCESSORS(int, Left)
  PUBLISHED_ACCESSORS(int, Top)
  PUBLISHED_ACCESSORS(int, Width)
  PUBLISHED_ACCESSORS(int, Height)
  PUBLISHED_WITH_SETTER(TAlign, Align, alNone)
  PUBLISHED_THEN(TAnchors, Anchors, , {akLeft, akTop})
  PUBLISHED_WITH_SETTER(bool, Visible, true)
  PUBLISHED_WITH_SETTER(bool, Enabled, true)  // the control's own flag, whatever its parent's
  PUBLISHED_THEN(QString, Caption, TextChanged(), {})
  PUBLISHED_WITH_SETTER(TColor, Color, clBtnFace)  // setting it clears ParentColor
  PUBLISHED_WITH_SETTER(bool, ParentColor, false)
  PUBLISHED_WITH_SETTER(TFont, Font, {})  // setting it clears ParentFont
  PUBLISHED_WITH_SETTER(bool, ParentFont, true)
  PUBLISHED_WITH_SETTER(TCursor, Cursor, crDefault)
  PUBLISHED_THEN(QString, Hint, , {})           // always shown as plain text
  PUBLISHED_WITH_SETTER(bool, ShowHint, false)  // setting it clears ParentShowHint
  PUBLISHED_WITH_SETTER(bool, ParentShowHint, true)
  // What follows the parent is inherited at creation, so an own value is always stored.
  DECLARED_DEFAULT(ShowHint, none)
  PUBLISHED_WITH_SETTER(bool, TabStop, false)
  PUBLISHED_THEN(int, TabOrder, , -1)  // among siblings; -1 is the order of creation
  PUBLISHED_REFERENCE(TPopupMenu, PopupMenu)
  PUBLISHED_OBJECT(TSizeConstraints, Constraints)  // honoured by every change of size
  PUBLISHED_THEN(TCursor, DragCursor, , crDrag)    // over a target that accepts the drop
  PUBLISHED_THEN(TDragKind, DragKind, , dkDrag)
  PUBLISHED_THEN(TDragMode, DragMode, , dmManual)           // automatic: a left press begins a drag, and is no click
  PUBLISHED_THEN(bool, DockSite, DockSiteChanged(), false)  // other controls can be docked in it
  PUBLISHED_THEN(bool, UseDockManager, DockSiteChanged(), true)
  PUBLISHED_WITH_SETTER(TBiDiMode, BiDiMode, bdLeftToRight)  // setting it clears ParentBiDiMode
  PUBLISHED_WITH_SETTER(bool, ParentBiDiMode, true)
  DECLARED_DEFAULT(BiDiMode, none)
  PUBLISHED_WITH_SETTER(TImeMode, ImeMode, imDontCare)  // whether an input method may compose text here
  PUBLISHED_THEN(QString, ImeName, , {})                // kept: the input method is the desktop's choice
  PUBLISHED_THEN(bool, OEMConvert, , false)             // typed text keeps only what the system code page holds
  PUBLISHED_OBJECT(TTouchManager, Touch)
  PUBLISHED_WITH_SETTER(int, HelpContext, 0)  // kept, from -2147483647 to 2147483647
  PUBLISHED_WITH_SETTER(bool, Ctl3D, true)    // sunken frames; setting it clears ParentCtl3D
  PUBLISHED_WITH_SETTER(bool, ParentCtl3D, true)
  DECLARED_DEFAULT(Ctl3D, none)
  // Kept: Qt paints every widget through a back buffer. Setting it clears ParentDoubleBuffered.
  PUBLISHED_WITH_SETTER(bool, DoubleBuffered, false)
  PUBLISHED_WITH_SETTER(bool, ParentDoubleBuffered, true)
  DECLARED_DEFAULT(DoubleBuffered, none)

  explicit TControl(QWidget* parent = nullptr);
  /// The control that a widget is, or is a part of; null for a widget outside any control.
  static TControl* Of(const QWidget* widget);

  QString Name() const { return objectName(); }
  int Left() const { return x(); }
  int Top() const { return y(); }
  int Width() const { return width(); }
  int Height() const { return height(); }
  void SetLeft(int left) { SetBounds(left, y(), width(), height()); }
  void SetTop(int top) { SetBounds(x(), top, width(), height()); }
  void SetWidth(int value) { SetBounds(x(), y(), value, height()); }
  void SetHeight(int value) { SetBounds(x(), y(), width(), value); }
  void SetSize(int newWidth, int newHeight) { SetBounds(x(), y(), newWidth, newHeight); }
  /// Calls Resized() at once when the size changes, also while the control is hidden.
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return TRect::From(geometry()); }
  virtual TRect ClientRect() const { return {0, 0, width(), height()}; }
  void SetFontColor(TColor color);

  /// The nearest control above this one, and the form at the top; either may be null.
  TControl* Parent() const;
  TForm* ParentForm() const;
  /// The direct child controls, from back to front.
  std::vector<TControl*> Controls() const;
  /// The widget to construct child controls in: the control itself, or a form's client area.
  virtual QWidget* ChildHost() { return this; }
  /// Places the children by their Align.
  void Realign();
  void BringToFront() { raise(); }

  /// A component at any depth below this one, by name in any case; null when there is none.
  QObject* FindComponent(const QString& name) const;
  /// The same, for a component that must exist with that class: throws EException otherwise.
  template <class T>
  T& Find(const QString& name) const {
    return static_cast<T&>(Require(name, T::staticMetaObject));
  }

  void Invalidate() { update(); }
  void Invalidate(const TRect& rect) { update(rect.ToQt()); }
  /// Draws the control, without its children, on any canvas.
  void PaintTo(TCanvas& canvas);

  bool Focused() const;
  /// True when the control and all above it are visible and enabled.
  bool CanFocus() const;
  /// Any control takes the focus from code; a click gives it only to those that call this.
  void SetFocus();
  /// True from a press on the control until the last release or the loss of the capture.
  bool MouseCapture() const { return captured; }

  /// Raises OnClick; a control linked to an action whose own OnClick nobody handles runs the action instead.
  virtual void Click();
  /// The menu command that the control stands for: the control takes its caption and its enabled and visible states
  /// from it, now and at each of its changes, and a click runs it. Forgotten when the command goes; null unlinks.
  /// The classes that publish it declare the property.
  TMenuItem* Action() const { return FAction; }
  void SetAction(TMenuItem* action);
  virtual void DblClick();
  /// The wheel over the control's window while it has the focus; false passes it on to the parent. The base raises
  /// OnMouseWheel and then calls DoMouseWheelUp or DoMouseWheelDown once for each notch (120 units).
  virtual bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition);
  /// Alt and a character were pressed in the form; true when this control took them as its accelerator.
  virtual bool DialogChar(QChar) { return false; }
  /// True when `caption` marks `character` with an ampersand.
  static bool IsAccelerator(QChar character, const QString& caption);

  bool IsStored(const char* propertyName) const override;

  // Dragging and docking. A drag follows the pointer until the left button is released, or Esc, the right button or a
  // lost capture cancels it.
  /// `immediately` false waits until the pointer has moved by `threshold` pixels.
  void BeginDrag(bool immediately, int threshold = -1);
  /// Drops on the target below the pointer, or cancels.
  void EndDrag(bool drop);
  bool Dragging() const;
  /// Docks the control in `site`, or floats it in a window of its own when `site` is null.
  void ManualDock(TControl* site);
  void ManualFloat(const TRect& screenRect);
  /// The dock site that holds the control, or its floating window; null while it is neither docked nor floating.
  TControl* HostDockSite() const { return hostDockSite; }
  bool Floating() const;
  /// The client size of a floating window; 0 takes the control's size.
  int UndockWidth = 0;
  int UndockHeight = 0;
  virtual TDockManager* DockManager() { return nullptr; }
  /// Whether text runs from right to left, and whether alignments are mirrored.
  bool UseRightToLeftReading() const { return FBiDiMode != bdLeftToRight; }
  bool UseRightToLeftAlignment() const { return FBiDiMode == bdRightToLeft; }

  // What the drag machinery calls on the source and on the targets. The bases raise the events.
  virtual void DoStartDrag(TDragObject*& dragObject);
  virtual void DragOver(QObject* source, int x, int y, TDragState state, bool& accept);
  virtual void DragDrop(QObject* source, int x, int y);
  virtual void DoEndDrag(QObject* target, int x, int y);
  virtual void DoStartDock(TDragObject*& dragObject);
  virtual void DockOver(TDragObject& source, int x, int y, TDragState state, bool& accept);
  virtual void DockDrop(TDragObject& source, int x, int y);
  virtual void DoEndDock(QObject* target, int x, int y);
  /// The site is asked before `client` leaves it for `newTarget` (null to float).
  virtual bool DoUnDock(TControl* newTarget, TControl& client);

 signals:
  void OnClick(QObject* sender);
  void OnDblClick(QObject* sender);
  void OnMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void OnMouseMove(QObject* sender, TShiftState shift, int x, int y);
  void OnMouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void OnMouseEnter(QObject* sender);
  void OnMouseLeave(QObject* sender);
  void OnMouseWheel(QObject* sender, TShiftState shift, int wheelDelta, TPoint screenPosition, bool& handled);
  /// One notch of the wheel that OnMouseWheel left unhandled; `handled` keeps it from the parent.
  void OnMouseWheelUp(QObject* sender, TShiftState shift, TPoint screenPosition, bool& handled);
  void OnMouseWheelDown(QObject* sender, TShiftState shift, TPoint screenPosition, bool& handled);
  /// A step of one of the touch gestures that Touch asks for; unhandled, the gesture goes on to the parent.
  void OnGesture(QObject* sender, const TGestureEventInfo& eventInfo, bool& handled);
  /// A press ended without its release: a window opened, or the control was hidden or disabled.
  void OnCaptureLost(QObject* sender);
  void OnKeyDown(QObject* sender, int& key, TShiftState shift);
  void OnKeyUp(QObject* sender, int& key, TShiftState shift);
  void OnKeyPress(QObject* sender, QChar& character);
  void OnEnter(QObject* sender);
  void OnExit(QObject* sender);
  void OnResize(QObject* sender);
  /// Before a change of size; `resize` false keeps the old bounds.
  void OnCanResize(QObject* sender, int& newWidth, int& newHeight, bool& resize);
  /// Before the constraints are applied to a new size; the handler may change the limits for this one change.
  void OnConstrainedResize(QObject* sender, int& minWidth, int& minHeight, int& maxWidth, int& maxHeight);
  /// Raised by the parent for each child whose Align is alCustom; `alignRect` is the space the others left.
  void OnAlignPosition(QObject* sender, TControl* control, int& newLeft, int& newTop, int& newWidth, int& newHeight,
                       TRect& alignRect);
  /// Before the popup menu opens; `mousePosition` is (-1, -1) for the keyboard. `handled` keeps the menu shut.
  void OnContextPopup(QObject* sender, TPoint mousePosition, bool& handled);
  /// A press in a window that is not active; the answer says whether it activates the window and reaches the control.
  void OnMouseActivate(QObject* sender, TMouseButton button, TShiftState shift, int x, int y, int hitTest,
                       TMouseActivate& mouseActivate);
  void OnStartDrag(QObject* sender, TDragObject*& dragObject);
  /// `accept` begins true when a handler is connected.
  void OnDragOver(QObject* sender, QObject* source, int x, int y, TDragState state, bool& accept);
  void OnDragDrop(QObject* sender, QObject* source, int x, int y);
  /// `target` is null when the drag was cancelled or nobody took it.
  void OnEndDrag(QObject* sender, QObject* target, int x, int y);
  void OnStartDock(QObject* sender, TDragObject*& dragObject);
  void OnDockOver(QObject* sender, TDragObject* source, int x, int y, TDragState state, bool& accept);
  void OnDockDrop(QObject* sender, TDragObject* source, int x, int y);
  /// `target` is the new site, or null when the control floats or the dock was cancelled.
  void OnEndDock(QObject* sender, QObject* target, int x, int y);
  void OnUnDock(QObject* sender, TControl* client, TControl* newTarget, bool& allow);

 protected:
  /// For a control that is a window of its own.
  TControl(QWidget* parent, Qt::WindowType type);

  /// The canvas comes with the control's font, and its colour in the brush.
  virtual void Paint(TCanvas&) {}
  virtual void PropertyChanged() { update(); }

  // The base of each raises the event of the same name.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void CaptureLost();
  virtual void KeyDown(int& key, TShiftState shift);
  virtual void KeyUp(int& key, TShiftState shift);
  virtual void KeyPress(QChar& character);
  /// The focus came from, or went to, another control of the window. Switching windows calls neither.
  virtual void DoEnter();
  virtual void DoExit();
  virtual void Resized();

  /// The bases raise OnMouseWheelUp and OnMouseWheelDown and return what the handler answered.
  virtual bool DoMouseWheelUp(TShiftState shift);
  virtual bool DoMouseWheelDown(TShiftState shift);
  /// The base raises OnGesture.
  virtual void DoGesture(const TGestureEventInfo& eventInfo, bool& handled);
  /// Keyboard input began or stopped coming here, for whatever reason.
  virtual void FocusChanged(bool /*focused*/) { update(); }
  virtual void EnabledChanged() { update(); }
  virtual void TextChanged() { update(); }
  virtual void FontChanged() { update(); }
  virtual void ColorChanged() { update(); }
  virtual void BiDiModeChanged() { update(); }
  virtual void Ctl3DChanged() { update(); }
  virtual void DockSiteChanged() {}
  /// Narrows the rectangle in which children are aligned.
  virtual void AdjustClientRect(TRect&) const {}

  /// Makes a Qt widget the control's body: it fills the control, holds its focus, follows its font and colour, and
  /// its keys and mouse input pass through the functions above first.
  void Embed(QWidget* widget);

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void connectNotify(const QMetaMethod& signal) override;
  bool focusNextPrevChild(bool next) override;

  QPointer<TMenuItem> FAction;

  /// Whether a left release inside the control calls Click() before MouseUp(). Buttons click themselves.
  bool ClickEvents = true;
  /// Whether the second press of a double click calls DblClick() and carries ssDouble, or is an ordinary press.
  bool DoubleClicks = true;

 private:
  void ActionChanged();

  QMetaObject::Connection actionLink;
  friend class TApplication;
  friend class TForm;
  friend class TDragControl;

  QObject& Require(const QString& name, const QMetaObject& type) const;
  bool HandleInput(QEvent& event, QWidget& source);
  void HandleMouse(QMouseEvent& event, QPoint position);
  bool HandleKey(QKeyEvent& event);
  bool HandleGesture(QGestureEvent& event, const QWidget& source);
  void ApplyTouch();
  void LoseCapture();
  /// Ends the captures of `window` and of the controls in it.
  static void LoseCapturesWithin(const QWidget& window);
  void NoteSize();
  void HandleDialogKey(const QKeyEvent& event);
  void InheritLook();
  void ApplyLook(const TFont& font, TColor color);
  void ApplyLookToBody();
  void InheritFlags();
  void ApplyBiDiMode(TBiDiMode mode);
  void ApplyImeMode();
  bool CheckNewSize(int& newWidth, int& newHeight);
  void PlaceCustomAligned(const TRect& alignRect);
  bool MouseActivates(const QMouseEvent& event, QPoint at);
  bool ContextPopup(const QContextMenuEvent& event);
  void BeginDragAt(TPoint screenPosition, bool immediately, int threshold);
  bool DockIn(TControl& site);
  /// The site that the control would leave when it is docked elsewhere.
  TControl* CurrentDockSite() const;

  mutable QHash<QString, QPointer<QObject>> components;
  QPointer<TControl> activeControl;  // of a window: the control that was entered last
  QPointer<QWidget> body;
  QPointer<TControl> hostDockSite;
  std::optional<bool> bodyTakesInput;
  bool floating = false;
  TPoint pressedAt;  // on the screen  // the body's own input-method setting, which imDontCare keeps
  QSize notedSize;
  int creationIndex;
  int wheelRemainder = 0;
  TPoint wheelPosition;  // on the screen, of the wheel event being handed out in notches
  bool wheelTaken = false;
  bool captured = false;
  bool touchApplied = false;  // the gestures that Touch asks for are grabbed
  bool clickPending = false;
  bool aligning = false;
};
