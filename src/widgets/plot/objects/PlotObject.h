// The base of everything that lives inside a plot, and the links by which such objects name each other.
#pragma once

#include <functional>
#include <vector>

#include "platform/Control.h"
#include "platform/Errors.h"
#include "platform/Menu.h"
#include "widgets/plot/core/PlotTypes.h"

class TPlotComponent;
class TPlotObject;

/// Takes a property's declared default away, so that streams hold it whatever its value.
#define NO_DECLARED_DEFAULT(Name) DECLARED_DEFAULT(Name, none)
/// As PUBLISHED, without a declared default.
#define PUBLISHED_ALWAYS(Type, Name, ...) \
  PUBLISHED(Type, Name, __VA_ARGS__)      \
  NO_DECLARED_DEFAULT(Name)

/// The kinds up to Label each have a manager.
enum class TPlotObjectKind {
  Channel,
  XAxis,
  YAxis,
  DataCursor,
  DataView,
  Legend,
  Limit,
  Annotation,
  Table,
  ToolBar,
  Label,
  DataViewMarker,
  Button,
  ToolBarButton,
};

/// How many pixels beside a line the mouse still finds it.
constexpr int kPlotGrabDistance = 5;

struct TPlotMouseData {
  int X = 0;
  int Y = 0;
  int ScreenX = 0;
  int ScreenY = 0;
  int XAxisPixels = 0;  // the coordinate along the X axis: Y when the axes are exchanged
  int YAxisPixels = 0;
  TShiftState Shift = {};
  TMouseButton Button = mbLeft;
  bool DblClickActive = false;

  TPoint Point() const { return {X, Y}; }
};

struct TPlotHintData {
  QString Text = {};
  int Top = 0;
  int Left = 0;
  int Width = 0;
  int Height = 0;
  bool Visible = false;
};

/// A menu item that carries a text of its caller's, such as the name of the channel that it chooses.
class TPlotMenuItem : public TMenuItem {
  Q_OBJECT

 public:
  using TMenuItem::TMenuItem;
  QString AString;
};

/// A rectangle kept in a list, such as the room that a label of an axis has taken.
struct TPlotRectObject {
  TRect ARect;
};

/// Finds the object that a name property refers to. It follows that object's renames and forgets it when it goes.
class TPlotLinkBase {
 public:
  /// Refers only to objects of the class `meta`.
  TPlotLinkBase(TPlotObject& owner, TPlotObjectKind kind, QString& name, const QMetaObject& meta);
  TPlotLinkBase(const TPlotLinkBase&) = delete;

  /// For the setter of the name property.
  void Reset() { target.clear(); }
  void FollowRename(const TPlotObject& renamed);

 protected:
  /// An object of the class, or null. The class is checked once for each object found, since the channels ask for
  /// their axes at every point.
  TPlotObject* Resolve() const;

 private:
  TPlotObject& owner;
  TPlotObjectKind kind;
  QString& name;
  const QMetaObject& meta;
  mutable QPointer<TPlotObject> target;
  /// Whether `target` is of the class.
  mutable bool fits = false;
};

template <class T>
class TPlotLink : public TPlotLinkBase {
 public:
  TPlotLink(TPlotObject& owner, TPlotObjectKind kind, QString& name)
      : TPlotLinkBase(owner, kind, name, T::staticMetaObject) {}
  /// Null when no object of the class has the name.
  T* Get() const { return static_cast<T*>(Resolve()); }
};

/// An object inside a plot. It is no window: the plot draws it and hands it input in the plot's own coordinates.
/// Its notices reach the plot from the moment its manager has inserted it.
class TPlotObject : public TPersistent {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(QString, Name, {})
  PUBLISHED_THEN(bool, Visible, VisibleChanged(), true)
  PUBLISHED_THEN(bool, Enabled, EnabledChanged(), true)
  PUBLISHED(int, Layer, 100)
  PUBLISHED(bool, PopupEnabled, true)
  PUBLISHED(bool, CanFocus, true)

  TPlotObject(TPlotComponent& plot, TPlotObjectKind kind) : plot(plot), kind(kind) {}

  TPlotComponent& Plot() const { return plot; }
  TPlotObjectKind Kind() const { return kind; }
  bool IsAxis() const { return kind == TPlotObjectKind::XAxis || kind == TPlotObjectKind::YAxis; }
  /// True while a manager holds the object.
  bool IsInserted() const { return inserted; }
  /// Its place in its manager, or -1.
  int Index() const;
  /// The name before the last rename.
  const QString& NameOld() const { return nameOld; }
  /// Keys that sort objects by their paint layer: the number with leading zeros, six digits wide.
  QString GetLayerSortKey() const { return QString("%1").arg(FLayer, 6, 10, QChar('0')); }
  /// The keys held down at the plot's last mouse input.
  TShiftState ShiftState() const { return shiftState; }
  void SetShiftState(TShiftState shift) { shiftState = shift; }
  bool UserSelected() const { return userSelected; }
  void SetUserSelected(bool value);
  /// Whether the plot has exchanged its X and Y axes, as the master manager last told the object.
  bool XYAxesReversed() const { return xyAxesReversed; }
  virtual void SetXYAxesReversed(bool value) { xyAxesReversed = value; }
  bool UserCanEdit = true;

  QString TranslateString(const QString& text) const;
  void DoChange() { emit OnChange(this); }
  void DoInvalidateNow() { emit OnInvalidateNow(this); }
  /// A change that may move the object or others: the layout hears of it first, then the plot.
  virtual void DoLayoutChange() {
    emit OnLayoutChange(this);
    DoChange();
  }
  /// What the "Edit..." item of the pop-up menu does: asks the plot for the property editor at this object.
  void DoEditMenuItemClick() { emit OnEdit(this); }

  /// Gives an object that came without a name the defaults of its kind; it has just been named.
  virtual void ApplyKindDefaults() {}
  /// Called once, when the object has joined its manager and the plot has announced it.
  virtual void DoInsert() {}
  /// Another object has left the plot.
  virtual void NotificationRemove(TPlotObject& /*sender*/) {}
  void NotificationRename(const TPlotObject& sender);
  /// Another object was selected. The base gives its own selection up.
  virtual void NotificationSetFocus(TPlotObject& /*sender*/) { SetUserSelected(false); }

  virtual void DrawSetup(TCanvas&) {}
  virtual void Draw(TCanvas&, TColor /*backGroundColor*/) {}

  // Input as the plot delivers it. Each mouse entry takes the pixels along the axes as this object lays them out
  // (GetXYPixels), calls the Do... hook and raises the plot's event for this kind.
  void iMouseDown(const TPlotMouseData& mouse);
  virtual void iMouseMove(TPlotHintData& hint, const TPlotMouseData& mouse);
  void iMouseUp(const TPlotMouseData& mouse);
  bool iMouseWheel(int wheelDelta, const TPlotMouseData& mouse);
  virtual void iKeyDown(int key, TShiftState shift);
  virtual bool iMouseHitTest(const TPlotMouseData&) { return false; }
  bool HitTest(int x, int y) { return iMouseHitTest({.X = x, .Y = y}); }

  virtual void DoMouseHint(const TPlotMouseData&, TPlotHintData&) {}
  virtual void DoMouseLeft(const TPlotMouseData&) {}
  virtual void DoMouseRight(const TPlotMouseData&) {}
  virtual void DoMouseMove(const TPlotMouseData&) {}
  /// Also called on selected objects that were not pressed; MouseDown() tells them apart.
  virtual void DoMouseUp(const TPlotMouseData&) {}
  virtual bool DoMouseWheel(int /*wheelDelta*/, const TPlotMouseData&) { return false; }
  virtual void DoMouseNotOver() {}
  /// Nothing calls it; a subclass may use it as it likes.
  virtual void ReservedHook() {}
  /// The part that takes input at this point, such as a button.
  virtual TPlotObject* GetMouseObject(int /*x*/, int /*y*/) { return this; }
  /// The shape that the object asks for, after the plot's event had its say.
  virtual TCursor GetMouseCursor(TPoint point);
  /// Fills the emptied pop-up menu. The base offers "Edit...".
  virtual void AddMenuItems(TPopupMenu& menu);
  /// Appends "Edit..." unless the user may not edit the object.
  void AddEditMenuItem(TPopupMenu& menu);

 signals:
  void OnLayoutChange(QObject* sender);
  void OnRename(QObject* sender);
  void OnSetFocus(QObject* sender);
  void OnEdit(QObject* sender);
  void OnInvalidateNow(QObject* sender);

 protected:
  virtual void VisibleChanged() { DoChange(); }
  virtual void EnabledChanged();
  virtual void DoGotFocus();
  virtual void DoLostFocus();
  virtual TCursor PreferredCursor(TPoint) { return crDefault; }
  /// Where the menu key opens the pop-up menu; nothing keeps it closed.
  virtual std::optional<TPoint> KeyboardMenuPoint() const { return std::nullopt; }

  // The shared setters: each stores a value that differs from the field and then runs `notice`, when one is given,
  // such as &TPlotObject::DoChange. An equal value does nothing. Answers whether the value changed.
  bool SetBooleanProperty(bool value, bool& field, void (TPlotObject::*notice)() = nullptr) {
    return SetProperty(value, field, notice);
  }
  bool SetIntegerProperty(int value, int& field, void (TPlotObject::*notice)() = nullptr) {
    return SetProperty(value, field, notice);
  }
  bool SetDoubleProperty(double value, double& field, void (TPlotObject::*notice)() = nullptr) {
    return SetProperty(value, field, notice);
  }
  bool SetStringProperty(const QString& value, QString& field, void (TPlotObject::*notice)() = nullptr) {
    return SetProperty(value, field, notice);
  }
  /// Fills the mouse's coordinates along the X and the Y axis, which exchanged axes exchange.
  void GetXYPixels(TPlotMouseData& mouse) const {
    mouse.XAxisPixels = xyAxesReversed ? mouse.Y : mouse.X;
    mouse.YAxisPixels = xyAxesReversed ? mouse.X : mouse.Y;
  }

  /// For setters that adjust their value first: stores it and reports a change.
  template <class T>
  void Store(T& field, const T& value) {
    if (std::exchange(field, value) != value) DoChange();
  }
  /// True from a left or right press until its release.
  bool MouseDown() const { return mouseDown; }
  /// The pending right click became a drag, and opens no menu.
  void ResetMouseDownPopup() { mouseDownPopup = false; }
  /// Appends an item with a translated caption to a menu or to another item.
  TMenuItem& AddMenuItem(QObject& menu, const QString& caption, std::function<void()> action = {});
  /// A hint with this text, sized for the plot's hint font.
  TPlotHintData MakeHint(const QString& text, TPoint topLeft) const;

 private:
  friend class TPlotLinkBase;
  friend class TPlotObjectManagerCustom;

  template <class T>
  bool SetProperty(const T& value, T& field, void (TPlotObject::*notice)()) {
    if (field == value) return false;
    field = value;
    if (notice) (this->*notice)();
    return true;
  }
  void ShowPopupMenu(TPoint reportedAt, std::optional<TPoint> screenPosition);
  void DoRename();

  TPlotComponent& plot;
  TPlotObjectKind kind;
  QString nameOld;
  std::vector<TPlotLinkBase*> links;
  TShiftState shiftState = {};
  bool inserted = false;
  bool userSelected = false;
  bool mouseDown = false;
  bool mouseDownPopup = false;
  bool xyAxesReversed = false;
};

/// An object that one of the plot's managers owns; only the buttons inside other objects are not.
class TPlotManagerObject : public TPlotObject {
  Q_OBJECT

 public:
  using TPlotObject::TPlotObject;
};

/// The object as one of class T. Throws EInvalidCast for an object of another class, which a list of one kind holds
/// only when it was put there by hand.
template <class T>
T& PlotObjectCast(TPlotObject& object) {
  if (T* cast = qobject_cast<T*>(&object)) return *cast;
  throw EInvalidCast();
}
