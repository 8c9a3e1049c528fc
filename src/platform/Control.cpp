/*
 * Turns the Qt events of a widget into the overridable methods and signals of TControl, and keeps
 * the state that children inherit or are placed by. Events arrive in event(), or in eventFilter()
 * when an embedded body widget does the control's work, and both lead to HandleInput, HandleKey
 * and HandleGesture. A new size runs from SetBounds or a resize event through NoteSize to anchored
 * and aligned children, while look and flags run down from parent to child. Handlers may delete
 * the control that raised them, so many steps hold a QPointer to it and test that before they
 * touch a member again.
 */
#include "platform/Control.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QGesture>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QScopedValueRollback>
#include <QToolTip>
#include <algorithm>
#include <cstring>
#include <map>
#include <numbers>

#include "platform/CodePage.h"
#include "platform/Form.h"

namespace {

// Other buttons, such as back and forward, have no counterpart, and HandleMouse ignores their
// presses and releases.
std::optional<TMouseButton> ButtonOf(const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton) return mbLeft;
  if (event.button() == Qt::RightButton) return mbRight;
  if (event.button() == Qt::MiddleButton) return mbMiddle;
  return std::nullopt;
}

/// Moves or stretches one axis of a child by the growth of its parent.
void Anchor(int& start, int& end, bool atStart, bool atEnd, int oldSize, int newSize) {
  // A child anchored to neither edge keeps its place relative to the middle. Each size is halved
  // before subtracting so that rounding does not add up: growth from 101 to 102 to 103 moves it by
  // 1 and then 0, the same as one step from 101 to 103.
  const int growth = atStart || atEnd ? newSize - oldSize : newSize / 2 - oldSize / 2;
  // For a parent growing from 200 to 260, a child at 10..60 becomes 10..120 when anchored to both
  // edges, 70..120 when anchored to the end only, and 40..90 when anchored to neither. Anchored to
  // the start only, it stays.
  if (!atStart) start += growth;
  if (atEnd || !atStart) end += growth;
}

// Walks depth first, so the stops inside a child come directly after the child itself, and
// `before` orders siblings only. A hidden or disabled child is left out together with everything
// inside it.
void CollectTabStops(const TControl& parent, const TControl* current, std::vector<TControl*>& stops,
                     const std::function<bool(const TControl*, const TControl*)>& before) {
  std::vector<TControl*> children = parent.Controls();
  std::ranges::sort(children, before);
  for (TControl* child : children) {
    if (!child->isVisible() || !child->isEnabled()) continue;
    // The current control is listed even when it is no tab stop, because the caller needs its
    // position to know where to go on.
    if (child->TabStop() || child == current) stops.push_back(child);
    CollectTabStops(*child, current, stops, before);
  }
}

// Controls that took the mouse since the last window was blocked; a blocked window ends their captures without
// visiting every control that it holds.
std::vector<QPointer<TControl>>& CaptureHolders() {
  static std::vector<QPointer<TControl>> holders;
  return holders;
}

}  // namespace

TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  TShiftState shift;
  shift.Include(ssShift, keys.testFlag(Qt::ShiftModifier));
  shift.Include(ssAlt, keys.testFlag(Qt::AltModifier));
  shift.Include(ssCtrl, keys.testFlag(Qt::ControlModifier));
  shift.Include(ssLeft, buttons.testFlag(Qt::LeftButton));
  shift.Include(ssRight, buttons.testFlag(Qt::RightButton));
  shift.Include(ssMiddle, buttons.testFlag(Qt::MiddleButton));
  return shift;
}

TControl::TControl(QWidget* parent) : TControl(parent, Qt::Widget) {}

namespace {

std::map<int, Qt::CursorShape>& ScreenCursors() {
  // Made on first use and never destroyed, so the map can be used while other static objects are
  // being built or torn down.
  static auto& cursors = *new std::map<int, Qt::CursorShape>;
  return cursors;
}

}  // namespace

Qt::CursorShape CursorShapeOf(TCursor cursor) {
  constexpr Qt::CursorShape kShapes[] = {
      Qt::ArrowCursor,        Qt::ArrowCursor,     Qt::CrossCursor,      Qt::IBeamCursor,
      Qt::PointingHandCursor, Qt::SizeAllCursor,   Qt::SizeVerCursor,    Qt::SizeHorCursor,
      Qt::SizeBDiagCursor,    Qt::SizeFDiagCursor, Qt::SplitHCursor,     Qt::SplitVCursor,
      Qt::WaitCursor,         Qt::ForbiddenCursor, Qt::ClosedHandCursor, Qt::BlankCursor};
  // The built-in shapes are asked first, so a shape registered for an index from 0 to 15 is never
  // used. An unknown index gives the arrow.
  if (cursor >= 0 && cursor < std::ssize(kShapes)) return kShapes[cursor];
  const auto added = ScreenCursors().find(cursor);
  return added == ScreenCursors().end() ? Qt::ArrowCursor : added->second;
}

bool RegisterScreenCursor(int index, Qt::CursorShape shape) {
  ScreenCursors()[index] = shape;
  return true;
}

TControl::TControl(QWidget* parent, Qt::WindowType type) : QWidget(parent, type) {
  static int created = 0;
  // Breaks ties between siblings: Realign uses it among equal alignments and focusNextPrevChild
  // among equal tab orders.
  creationIndex = created++;
  notedSize = size();
  setAttribute(Qt::WA_MouseTracking);
  setAttribute(Qt::WA_Resized);  // or Qt would choose a size at the first show
  // Sending the present bounds through SetBounds again applies new limits to the size that the
  // control already has.
  connect(&FConstraints, &TPersistent::OnChange, this, [this] { SetBounds(x(), y(), width(), height()); });
  connect(&FTouch, &TPersistent::OnChange, this, [this] { ApplyTouch(); });
  // A window takes neither font nor flags from its owner, and is not shown by being created.
  if (type != Qt::Widget) return;
  if (const TControl* above = Parent()) {
    // Assigned directly, since no body or child exists yet that ApplyLook would have to tell.
    FFont = above->Font();
    InheritFlags();
  }
  // Qt leaves a child hidden when it is added to a parent that is already on screen.
  if (parent && parent->isVisible()) show();
}

// Starts with the widget itself and climbs to the nearest TControl, so a body or its viewport
// leads to the control around it. The search ends at the first window, which is still examined.
TControl* TControl::Of(const QWidget* widget) {
  for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget())
    if (auto* control = qobject_cast<TControl*>(const_cast<QWidget*>(widget))) return control;
  return nullptr;
}

// A window has no parent in this sense even when another widget owns it, which keeps it out of its
// owner's alignment and inheritance.
TControl* TControl::Parent() const { return isWindow() ? nullptr : Of(parentWidget()); }

TForm* TControl::ParentForm() const { return qobject_cast<TForm*>(window()); }

// Lists the direct child controls in Qt's order of children. They are read from ChildHost(), which
// need not be the control itself; owned windows and widgets that are no TControl are left out.
std::vector<TControl*> TControl::Controls() const {
  std::vector<TControl*> controls;
  for (QObject* child : const_cast<TControl*>(this)->ChildHost()->children())
    if (auto* control = child->isWidgetType() ? qobject_cast<TControl*>(child) : nullptr;
        control && !control->isWindow())
      controls.push_back(control);
  return controls;
}

QObject* TControl::FindComponent(const QString& name) const {
  const QString key = name.toLower();
  // A cached object may have been renamed since it was indexed, so its present name is checked. A
  // stale entry or a miss rebuilds the whole index, which makes looking for an absent name cost a
  // full walk each time.
  if (QObject* known = components.value(key); known && known->objectName().compare(name, Qt::CaseInsensitive) == 0)
    return known;
  components.clear();
  // Other windows that this one owns have names of their own.
  const auto index = [this](const QObject& parent, const auto& recurse) -> void {
    for (QObject* child : parent.children()) {
      if (!child->objectName().isEmpty()) components.insert(child->objectName().toLower(), child);
      // An owned window is itself indexed, but the walk does not enter it.
      if (!child->isWidgetType() || !static_cast<QWidget*>(child)->isWindow()) recurse(*child, recurse);
    }
  };
  index(*this, index);
  return components.value(key);
}

QObject& TControl::Require(const QString& name, const QMetaObject& type) const {
  // The cast gives null both for a missing component and for one of another class, so either ends
  // in the same exception.
  QObject* component = type.cast(FindComponent(name));
  if (!component) throw EException(QString("%1 has no %2 named %3").arg(Name(), type.className(), name));
  return *component;
}

// Asks for permission first and applies the limits second; false means that the size must not be
// changed, or that the control is gone. The arguments are adjusted in place, for SetBounds to use.
bool TControl::CheckNewSize(int& newWidth, int& newHeight) {
  bool resize = true;
  // A handler that deletes the control leaves nothing to resize.
  const QPointer<TControl> alive(this);
  emit OnCanResize(this, newWidth, newHeight, resize);
  if (!resize || !alive) return false;
  // Copies, so that whatever OnConstrainedResize does to them holds for this one resize and leaves
  // the Constraints property as it was.
  int minWidth = FConstraints.MinWidth(), minHeight = FConstraints.MinHeight();
  int maxWidth = FConstraints.MaxWidth(), maxHeight = FConstraints.MaxHeight();
  emit OnConstrainedResize(this, minWidth, minHeight, maxWidth, maxHeight);
  if (!alive) return false;
  // A limit of 0 or less is none: with a least of 50 and a most of 0, 20 becomes 50 and 3000
  // stays.
  const auto limit = [](int& size, int least, int most) {
    if (most > 0 && size > most)
      size = most;
    else if (least > 0 && size < least)
      size = least;
  };
  limit(newWidth, minWidth, maxWidth);
  limit(newHeight, minHeight, maxHeight);
  return true;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (!CheckNewSize(width, height)) return;
  if (isWindow()) {
    // The window manager resizes windows itself, and is told the limits.
    setMinimumSize(FConstraints.MinWidth(), FConstraints.MinHeight());
    // A maximum of 0 means unlimited here, but to Qt it would mean a window of no size.
    setMaximumSize(FConstraints.MaxWidth() > 0 ? FConstraints.MaxWidth() : QWIDGETSIZE_MAX,
                   FConstraints.MaxHeight() > 0 ? FConstraints.MaxHeight() : QWIDGETSIZE_MAX);
  }
  const QRect bounds(left, top, std::clamp(width, 0, QWIDGETSIZE_MAX), std::clamp(height, 0, QWIDGETSIZE_MAX));
  // Realign sends all its children through here, and those that already fit their place end at
  // this line.
  if (bounds == geometry()) return;
  // A shown control hears of its new size from the resize event that Qt sends it; a hidden one only here.
  const QPointer<TControl> alive(this);
  setGeometry(bounds);
  if (alive) NoteSize();
  // An aligned control that changes its own size makes its siblings move too. When the parent's
  // Realign caused the change, the parent's `aligning` flag ends this call at once.
  if (alive && FAlign != alNone && Parent()) Parent()->Realign();
}

// May be reached twice for one change, from the resize event and from SetBounds. Storing the new
// size first makes the second call find no difference; otherwise anchored children would be moved
// twice by the same growth.
void TControl::NoteSize() {
  const QSize old = std::exchange(notedSize, size());
  if (old == size()) return;
  if (body) body->setGeometry(rect());
  for (TControl* child : Controls()) {
    const TAnchors anchors = child->Anchors();
    // While the form is loading, children keep the positions that they were given. Aligned
    // children are left to Realign, and those anchored left and top do not move anyway.
    if (Loading() || child->Align() != alNone || anchors == TAnchors{akLeft, akTop}) continue;
    TRect r = child->BoundsRect();
    Anchor(r.Left, r.Right, anchors.Contains(akLeft), anchors.Contains(akRight), old.width(), width());
    Anchor(r.Top, r.Bottom, anchors.Contains(akTop), anchors.Contains(akBottom), old.height(), height());
    child->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  }
  // Alignment comes before Resized(), so an OnResize handler finds the children already placed.
  Realign();
  Resized();
}

void TControl::Realign() {
  std::vector<TControl*> aligned = Controls();
  std::erase_if(aligned, [](TControl* c) { return !c->Visible() || c->Align() == alNone; });
  // SetBounds on an aligned child calls its parent's Realign again; the flag stops that recursion.
  if (aligning || aligned.empty()) return;
  const QScopedValueRollback guard(aligning, true);
  // The order of the TAlign values decides who takes space first, and creation order decides among
  // equals.
  std::ranges::sort(aligned, {}, [](TControl* c) { return std::pair(c->Align(), c->creationIndex); });
  TRect free = ClientRect();
  AdjustClientRect(free);
  for (TControl* child : aligned) {
    // Each child starts with all the space left and cuts a strip from it, keeping its own
    // thickness. With 0..200 free vertically, an alTop child 40 high gets 0..40 and leaves
    // 40..200. An alignment that none of the tests below names fills the whole rest and takes
    // nothing from it.
    TRect r = free;
    if (child->Align() == alTop) free.Top = r.Bottom = r.Top + child->Height();
    if (child->Align() == alBottom) free.Bottom = r.Top = r.Bottom - child->Height();
    if (child->Align() == alLeft) free.Left = r.Right = r.Left + child->Width();
    if (child->Align() == alRight) free.Right = r.Left = r.Right - child->Width();
    if (child->Align() == alCustom) {
      // The parent's handler places it in what the others left; without one it stays where it is.
      r = child->BoundsRect();
      int left = r.Left, top = r.Top, width = r.Width(), height = r.Height();
      emit OnAlignPosition(this, child, left, top, width, height, free);
      r = TRect::Bounds(left, top, width, height);
    }
    child->SetBounds(r.Left, r.Top, r.Width(), r.Height());
  }
}

void TControl::SetAlign(TAlign value) {
  // A control set to alNone stays where it is, while its aligned siblings spread into the space
  // that it gave up.
  if (std::exchange(FAlign, value) != value && Parent()) Parent()->Realign();
}

// Hiding or disabling a control ends its capture, and a handler of what that raises may have deleted the control.
void TControl::SetVisible(bool value) {
  if (std::exchange(FVisible, value) == value) return;
  const QPointer<TControl> alive(this);
  setVisible(value);
  // The aligned siblings close the gap of a hidden control, or make room for one that reappears.
  if (alive && FAlign != alNone && Parent()) Parent()->Realign();
}

void TControl::SetEnabled(bool value) {
  if (std::exchange(FEnabled, value) == value) return;
  const QPointer<TControl> alive(this);
  // Qt would hand the focus to the next control, where a key meant for this one could change live audio.
  if (QWidget* focus = window()->focusWidget(); !value && !isWindow() && focus && isAncestorOf(focus))
    focus->clearFocus();
  if (!alive) return;
  if (ChildHost() != this) {
    // Qt would disable the windows that this one owns too.
    for (QWidget* part : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!part->isWindow()) part->setEnabled(value);
  } else {
    setEnabled(value);
  }
  if (alive) EnabledChanged();
}

// Any colour set here, even the present one, ends the following of the parent's colour; SetFont
// does the same for the font.
void TControl::SetColor(TColor value) {
  FParentColor = false;
  ApplyLook(FFont, value);
}

void TControl::SetFont(TFont value) {
  FParentFont = false;
  ApplyLook(value, FColor);
}

void TControl::SetFontColor(TColor color) {
  TFont font = FFont;
  font.Color = color;
  SetFont(font);
}

// Switching this off keeps the present colour as the control's own, since InheritLook then hands
// FColor back to ApplyLook. Switching it on takes the parent's colour at once.
void TControl::SetParentColor(bool value) {
  FParentColor = value;
  InheritLook();
}

void TControl::SetParentFont(bool value) {
  FParentFont = value;
  InheritLook();
}

void TControl::InheritLook() {
  if (const TControl* parent = Parent())
    ApplyLook(FParentFont ? parent->Font() : FFont, FParentColor ? parent->Color() : FColor);
}

void TControl::ApplyLook(const TFont& font, TColor color) {
  // Both comparisons precede the assignments, and the notifications follow them, so FontChanged
  // and ColorChanged each see the complete new look.
  const bool newFont = FFont != font, newColor = FColor != color;
  if (!newFont && !newColor) return;
  FFont = font;
  FColor = color;
  ApplyLookToBody();
  if (newFont) FontChanged();
  if (newColor) ColorChanged();
  // A child that follows neither font nor colour gets its own values back, finds no difference and
  // ends the descent there.
  for (TControl* child : Controls()) child->InheritLook();
}

void TControl::ApplyLookToBody() {
  if (!body) return;
  body->setFont(FFont.ToQt());
  QPalette palette = body->palette();
  palette.setColor(QPalette::Base, ToQColor(FColor));
  // The Disabled group is left out, so a disabled body keeps the greyed text of its palette.
  for (const auto group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::Text, ToQColor(FFont.Color));
  body->setPalette(palette);
}

void TControl::SetCursor(TCursor value) {
  if (std::exchange(FCursor, value) == value) return;
  // Without a cursor of its own, a widget shows that of its parent.
  value == crDefault ? unsetCursor() : setCursor(CursorShapeOf(value));
}

void TControl::SetShowHint(bool value) {
  FParentShowHint = false;
  if (std::exchange(FShowHint, value) == value) return;
  for (TControl* child : Controls()) child->InheritFlags();
}

void TControl::SetParentShowHint(bool value) {
  FParentShowHint = value;
  InheritFlags();
}

void TControl::SetCtl3D(bool value) {
  FParentCtl3D = false;
  if (std::exchange(FCtl3D, value) == value) return;
  if (auto* frame = qobject_cast<QFrame*>(body.data())) frame->setFrameShadow(value ? QFrame::Sunken : QFrame::Plain);
  Ctl3DChanged();
  for (TControl* child : Controls()) child->InheritFlags();
}

void TControl::SetParentCtl3D(bool value) {
  FParentCtl3D = value;
  InheritFlags();
}

void TControl::SetBiDiMode(TBiDiMode value) {
  FParentBiDiMode = false;
  ApplyBiDiMode(value);
  // An own direction, even the parent's, no longer follows the parent's.
  setLayoutDirection(layoutDirection());
}

void TControl::SetParentBiDiMode(bool value) {
  FParentBiDiMode = value;
  InheritFlags();
}

void TControl::ApplyBiDiMode(TBiDiMode mode) {
  if (std::exchange(FBiDiMode, mode) == mode) return;
  // Mirrored layouts put scroll bars on the left; reading order alone does not.
  const bool mirrored = mode == bdRightToLeft || mode == bdRightToLeftNoAlign;
  setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
  BiDiModeChanged();
  for (TControl* child : Controls()) child->InheritFlags();
}

void TControl::SetDoubleBuffered(bool value) {
  FParentDoubleBuffered = false;
  if (std::exchange(FDoubleBuffered, value) == value) return;
  for (TControl* child : Controls()) child->InheritFlags();
}

void TControl::SetParentDoubleBuffered(bool value) {
  FParentDoubleBuffered = value;
  InheritFlags();
}

// Copies the parent's flags where this control follows them. The setters used here mark a value as
// the control's own, so each following flag must be set again afterwards, or the next change in
// the parent would pass this control by.
void TControl::InheritFlags() {
  const TControl* parent = Parent();
  if (!parent) return;
  if (FParentDoubleBuffered && FDoubleBuffered != parent->DoubleBuffered()) {
    SetDoubleBuffered(parent->DoubleBuffered());
    FParentDoubleBuffered = true;
  }
  if (FParentShowHint && FShowHint != parent->ShowHint()) {
    SetShowHint(parent->ShowHint());
    FParentShowHint = true;
  }
  if (FParentCtl3D && FCtl3D != parent->Ctl3D()) {
    SetCtl3D(parent->Ctl3D());
    FParentCtl3D = true;
  }
  // ApplyBiDiMode leaves FParentBiDiMode alone, so there is nothing to restore.
  if (FParentBiDiMode) ApplyBiDiMode(parent->BiDiMode());
}

void TControl::SetImeMode(TImeMode value) {
  FImeMode = value;
  ApplyImeMode();
}

void TControl::ApplyImeMode() {
  QWidget& target = body ? *body : *this;
  // Remembers whether the widget took input methods before this code first changed that, because
  // imDontCare has to bring that state back. Embed forgets the answer, since it belongs to the
  // earlier target.
  if (!bodyTakesInput) bodyTakesInput = target.testAttribute(Qt::WA_InputMethodEnabled);
  const bool off = FImeMode == imDisable || FImeMode == imClose;
  target.setAttribute(Qt::WA_InputMethodEnabled, FImeMode == imDontCare ? *bodyTakesInput : !off);
  const bool latin = FImeMode == imSAlpha || FImeMode == imAlpha;
  target.setInputMethodHints(latin ? target.inputMethodHints() | Qt::ImhLatinOnly
                                   : target.inputMethodHints() & ~Qt::ImhLatinOnly);
}

void TControl::SetHelpContext(int value) {
  if (value == std::numeric_limits<int>::min()) throw EConvertError(QString("%1 is out of range").arg(value));
  FHelpContext = value;
}

void TControl::SetTabStop(bool value) {
  FTabStop = value;
  // A body keeps the focus policy that Embed gave it. Tab still respects FTabStop there, because
  // focusNextPrevChild reads it directly.
  if (!body) setFocusPolicy(value ? Qt::TabFocus : Qt::NoFocus);
}

// A value that follows the parent is not written, so it does not turn into the control's own when
// the form is read again. Properties not named here are always stored.
bool TControl::IsStored(const char* name) const {
  if (std::strcmp(name, "Font") == 0) return !FParentFont;
  if (std::strcmp(name, "ShowHint") == 0) return !FParentShowHint;
  if (std::strcmp(name, "Ctl3D") == 0) return !FParentCtl3D;
  if (std::strcmp(name, "BiDiMode") == 0) return !FParentBiDiMode;
  if (std::strcmp(name, "DoubleBuffered") == 0) return !FParentDoubleBuffered;
  return std::strcmp(name, "Color") != 0 || !FParentColor;
}

void TControl::Embed(QWidget* widget) {
  body = widget;
  // Qt hides a widget when its parent changes, which is why a visible control shows the body again
  // at the end.
  body->setParent(this);
  body->setGeometry(rect());
  body->setFocusPolicy(Qt::StrongFocus);
  // Focus given to the control goes to the body from now on, and its focus events come back
  // through the event filter.
  setFocusProxy(body);
  body->installEventFilter(this);
  // In a scroll area the mouse acts on the viewport, a separate widget, so that needs the filter
  // as well.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(body)) area->viewport()->installEventFilter(this);
  ApplyLookToBody();
  bodyTakesInput.reset();
  if (FImeMode != imDontCare) ApplyImeMode();
  // Gestures were already taken on the control itself; they are released there and taken again on
  // the body.
  if (touchApplied) {
    TTouchManager::Release(*this);
    ApplyTouch();
  }
  if (auto* frame = qobject_cast<QFrame*>(body.data()); frame && !FCtl3D) frame->setFrameShadow(QFrame::Plain);
  if (isVisible()) body->show();
}

void TControl::PaintTo(TCanvas& canvas) {
  canvas.Font = FFont;
  canvas.Brush.Color = FColor;
  Paint(canvas);
}

// hasFocus() follows the focus proxy, so this is also true while the body has the focus.
bool TControl::Focused() const { return hasFocus(); }

// isVisibleTo() ignores whether the window itself is on screen, so a control can qualify before
// its form is shown.
bool TControl::CanFocus() const { return isEnabled() && isVisibleTo(window()); }

void TControl::SetFocus() { setFocus(Qt::OtherFocusReason); }

bool TControl::focusNextPrevChild(bool next) {
  auto* top = qobject_cast<TControl*>(window());
  if (!top) return QWidget::focusNextPrevChild(next);
  TControl* current = Of(top->focusWidget());
  // Qt also asks when the focused control is being hidden. Then the focus is dropped, not handed on.
  if (current && current != top && !current->isVisible()) return false;
  std::vector<TControl*> stops;
  CollectTabStops(*top, current, stops, [](const TControl* a, const TControl* b) {
    // As an unsigned number, a tab order of -1 becomes the largest value and sorts after all
    // others.
    const auto key = [](const TControl* c) { return std::pair(static_cast<unsigned>(c->FTabOrder), c->creationIndex); };
    return key(a) < key(b);
  });
  if (!next) std::ranges::reverse(stops);
  // Puts the control after the current one first and the current one last. From A B C D with B
  // current this gives C D A B; backwards, D C B A becomes A D C B.
  if (const auto at = std::ranges::find(stops, current); at != stops.end()) std::ranges::rotate(stops, at + 1);
  for (TControl* stop : stops) {
    // Skips what was listed only for its position, and a control whose proxy already has the
    // focus, where setting it would move nothing.
    if (!stop->TabStop() || stop == current || (current && stop->focusProxy() && stop->hasFocus())) continue;
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
  return false;
}

// A doubled ampersand is a literal one and is removed before the search, so "R&&D" has no
// accelerator while "&Run" answers to R in either case.
bool TControl::IsAccelerator(QChar character, const QString& caption) {
  return QString(caption).remove("&&").contains(QString('&') + character, Qt::CaseInsensitive);
}

bool TControl::event(QEvent* event) {
  // What the control does with an event raises events of its own, whose handlers may delete it.
  const QPointer<TControl> alive(this);
  switch (event->type()) {
    case QEvent::Paint: {
      TCanvas canvas(this);
      PaintTo(canvas);
      return true;
    }
    case QEvent::Resize:
      NoteSize();
      break;
    case QEvent::ParentChange:
      InheritLook();
      InheritFlags();
      break;
    case QEvent::Enter:
      if (isEnabled()) MouseEnter();
      break;
    case QEvent::Leave:
      MouseLeave();
      break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
      LoseCapture();
      break;
    case QEvent::ToolTip:
      if (!FShowHint || FHint.isEmpty()) break;
      // Escaping and the preformatted style show the hint as plain text with its own spaces and
      // line breaks, where Qt might otherwise read it as markup.
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                         "<p style='white-space:pre'>" + FHint.toHtmlEscaped() + "</p>", this);
      return true;
    case QEvent::ContextMenu:
      if (ContextPopup(*static_cast<QContextMenuEvent*>(event))) return true;
      break;
    // Qt passes a key that the body does not accept on to its parent widget, which is this
    // control, so dialog keys work from within a body too. HandleKey also answers true when a
    // handler deleted the control, and HandleDialogKey is then not reached.
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      // A key goes to the focused control alone, not on to its parents. A body has shown it to HandleKey already.
      if (isEnabled() && (body || !HandleKey(*static_cast<QKeyEvent*>(event))) && event->type() == QEvent::KeyPress)
        HandleDialogKey(*static_cast<QKeyEvent*>(event));
      event->accept();
      return true;
    case QEvent::Gesture:
      if (HandleGesture(*static_cast<QGestureEvent*>(event), *this)) return true;
      break;
    default:
      // With a body, mouse and focus events are taken from it in eventFilter() instead.
      if (!body && HandleInput(*event, *this)) return true;
  }
  // When the control is gone the event counts as handled, since the base class may no longer be
  // called.
  return !alive || QWidget::event(event);
}

bool TControl::eventFilter(QObject* watched, QEvent* event) {
  if (!body || (watched != body && watched->parent() != body)) return false;
  // True keeps the key from the body, which is how a handler that clears a key stops it from being
  // typed.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
    return watched == body && isEnabled() && HandleKey(*static_cast<QKeyEvent*>(event));
  // The body holds the gestures that Touch grabs when there is one.
  if (event->type() == QEvent::Gesture && watched == body)
    return HandleGesture(*static_cast<QGestureEvent*>(event), *body);
  const bool isFocus = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
  const auto* area = qobject_cast<QAbstractScrollArea*>(body);
  // A handler that deleted the control took the body with it, and the event must not reach the body then.
  const QPointer<TControl> alive(this);
  // For a scroll area, mouse events count from the viewport and focus events from the area itself,
  // so one event is not reported for both. The result is ignored because the body must still do
  // its own work with the event.
  if (watched == (area && !isFocus ? area->viewport() : body.data()))
    HandleInput(*event, *static_cast<QWidget*>(watched));
  return !alive;
}

bool TControl::HandleInput(QEvent& event, QWidget& source) {
  switch (event.type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      FocusChanged(event.type() == QEvent::FocusIn);
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
      auto& mouse = static_cast<QMouseEvent&>(event);
      // Floor puts a position of -0.5 at -1, outside the control; cutting off the fraction would
      // put it at 0, inside.
      const QPoint at(Trunc(std::floor(mouse.position().x())), Trunc(std::floor(mouse.position().y())));
      if (isEnabled()) HandleMouse(mouse, source.mapTo(this, at));
      // Accepted even when the control is disabled, so that a press on it does not go on to the
      // parent.
      event.accept();
      return true;
    }
    default:
      return false;
  }
}

// A left press sets `clickPending`, and a release inside the control turns that into Click().
// LoseCapture in between cancels it, so a control that is hidden or disabled while pressed does
// not click.
void TControl::HandleMouse(QMouseEvent& event, QPoint at) {
  TShiftState shift = ShiftStateOf(event.modifiers(), event.buttons());
  if (event.type() == QEvent::MouseMove) {
    if (event.buttons() == Qt::NoButton) LoseCapture();
    return MouseMove(shift, at.x(), at.y());
  }
  const auto button = ButtonOf(event);
  if (!button || !MouseActivates(event, at)) return;
  const QPointer<TControl> alive(this);
  if (event.type() == QEvent::MouseButtonRelease) {
    // The capture lasts until the last button is up. It ends here without CaptureLost, which is
    // for captures that are taken away.
    if (event.buttons() == Qt::NoButton) captured = false;
    // Click comes before MouseUp. The flag is cleared even when the release is outside, so a later
    // release cannot use it.
    if (*button == mbLeft && std::exchange(clickPending, false) && rect().contains(at)) Click();
    if (alive) MouseUp(*button, shift, at.x(), at.y());
    return;
  }
  if (*button == mbLeft && FDragMode == dmAutomatic) {
    // The press begins a drag at once, and is neither a click nor a press of the control's own.
    return BeginDragAt(TPoint::From(event.globalPosition().toPoint()), true, -1);
  }
  // Where DoubleClicks is off, the second press of a pair is treated as an ordinary press.
  const bool isDouble = DoubleClicks && event.type() == QEvent::MouseButtonDblClick;
  pressedAt = TPoint::From(event.globalPosition().toPoint());
  captured = true;
  // Each control is listed once. It stays listed after the release, until LoseCapturesWithin next
  // drops the entries that hold no capture.
  if (std::ranges::find(CaptureHolders(), this, &QPointer<TControl>::data) == CaptureHolders().end())
    CaptureHolders().emplace_back(this);
  // The second press of a double click leaves no click pending, so the pair gives one Click and
  // one DblClick.
  if (*button == mbLeft) clickPending = ClickEvents && !isDouble;
  shift.Include(ssDouble, isDouble);
  if (isDouble && *button == mbLeft) DblClick();
  // An OnDblClick handler that opens a modal window or disables the control ends the capture, and
  // then the press is not reported.
  if (alive && captured) MouseDown(*button, shift, at.x(), at.y());
}

bool TControl::ContextPopup(const QContextMenuEvent& event) {
  const bool byKeyboard = event.reason() == QContextMenuEvent::Keyboard;
  bool handled = false;
  const QPointer<TControl> alive(this);
  // A menu asked for by keyboard has no mouse position, and (-1, -1) tells the handler so.
  emit OnContextPopup(this, byKeyboard ? TPoint{-1, -1} : TPoint::From(event.pos()), handled);
  if (handled || !alive) return true;  // a handler that deleted the control has dealt with it
  if (!FPopupMenu) return false;
  FPopupMenu->Popup(TPoint::From(event.globalPos()));
  return true;
}

// Decides whether a press in an inactive window reaches the control; a release, or a press in the
// active window, passes unasked. Activating the window and eating the press are separate answers:
// maActivateAndEat does both.
bool TControl::MouseActivates(const QMouseEvent& event, QPoint at) {
  if (window()->isActiveWindow() || event.type() == QEvent::MouseButtonRelease) return true;
  constexpr int kClientArea = 1;
  TMouseActivate answer = maDefault;
  const QPointer<TControl> alive(this);
  emit OnMouseActivate(this, ButtonOf(event).value_or(mbLeft), ShiftStateOf(event.modifiers(), event.buttons()), at.x(),
                       at.y(), kClientArea, answer);
  if (!alive) return false;  // the handler deleted the control, which the press cannot reach now
  if (answer == maActivate || answer == maActivateAndEat) window()->activateWindow();
  return answer != maActivateAndEat && answer != maNoActivateAndEat;
}

void TControl::LoseCapture() {
  clickPending = false;
  // The flag is cleared before the notice, so a handler that leads back here does not raise it
  // twice.
  if (std::exchange(captured, false)) CaptureLost();
}

void TControl::LoseCapturesWithin(const QWidget& window) {
  std::vector<QPointer<TControl>>& holders = CaptureHolders();
  std::erase_if(holders, [](const QPointer<TControl>& control) { return !control || !control->captured; });
  // Losing a capture runs handlers, which may press or delete other controls.
  for (const QPointer<TControl>& control : std::vector(holders))
    if (control && (control == &window || window.isAncestorOf(control))) control->LoseCapture();
}

namespace {
bool replacingKey = false;  // while a character that OEMConvert changed goes to the body in its new form
}  // namespace

// Offers a key to the form, if it previews keys, and then to the control, first as a key and then,
// for a press, as a character. Either receiver ends the round by setting the value to 0. True
// means that the key is used up or the control is gone, and the caller must do nothing more with
// it.
bool TControl::HandleKey(QKeyEvent& event) {
  // The replacement sent below passes through eventFilter() and returns here; it must reach the
  // body without raising the key events again.
  if (replacingKey) return false;
  int key = event.key() == Qt::Key_Enter ? Qt::Key_Return : event.key();
  const TShiftState shift = ShiftStateOf(event.modifiers(), {});
  // Holding a key repeats its press; the releases that X puts between them are not real.
  if (event.type() == QEvent::KeyRelease && event.isAutoRepeat()) return false;
  TControl* const form = ParentForm();
  // Held as QPointers because the handler of the first receiver may delete the second, or itself.
  const QPointer<TControl> receivers[] = {form && form != this && ParentForm()->KeyPreview() ? form : nullptr, this};
  for (const auto& receiver : receivers) {
    if (!receiver) continue;
    event.type() == QEvent::KeyPress ? receiver->KeyDown(key, shift) : receiver->KeyUp(key, shift);
    // An event whose key code was 0 from the start has not been cleared by anybody, and goes on to
    // the character stage.
    if (key == 0 && event.key() != 0) return true;
  }
  if (event.type() == QEvent::KeyPress && event.text().size() == 1 && !shift.Contains(ssAlt)) {
    QChar character = event.text().front();
    for (const auto& receiver : receivers) {
      if (receiver) receiver->KeyPress(character);
      if (character.isNull()) return true;
    }
    if (receivers[1] && FOEMConvert && body) {
      // Sends the character to the code page and back. On Windows-1252 an accented "é" returns
      // unchanged and the original event goes on, while a Chinese character returns as "?" and the
      // body gets that instead.
      const QByteArray narrow = ToCodePage(QString(character));
      const QString kept =
          FromCodePage({reinterpret_cast<const std::uint8_t*>(narrow.data()), std::size_t(narrow.size())});
      if (kept != QString(character)) {
        const QScopedValueRollback guard(replacingKey, true);
        QKeyEvent replaced(QEvent::KeyPress, event.key(), event.modifiers(), kept);
        QApplication::sendEvent(body, &replaced);
        return true;
      }
    }
  }
  return !receivers[1];
}

void TControl::HandleDialogKey(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
    // Backtab, or Tab with Shift held, goes backwards.
    focusNextPrevChild(event.key() == Qt::Key_Tab && !event.modifiers().testFlag(Qt::ShiftModifier));
  } else if (TForm* form = ParentForm()) {
    form->DialogKey(event);
  }
}

bool TControl::DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) {
  constexpr int kNotch = 120;
  bool handled = false;
  // A handler that deletes the control has dealt with the wheel: the parent does not get it.
  const QPointer<TControl> alive(this);
  emit OnMouseWheel(this, shift, wheelDelta, screenPosition, handled);
  if (handled || !alive) return true;
  wheelPosition = screenPosition;
  // Collects small deltas until they make a whole notch: three of 50 give 50, 100 and 150, so the
  // third raises one step up and leaves 30. A large delta raises several steps in this loop.
  for (wheelRemainder += wheelDelta; std::abs(wheelRemainder) >= kNotch;) {
    const bool up = wheelRemainder > 0;
    wheelRemainder += up ? -kNotch : kNotch;
    const bool taken = up ? DoMouseWheelUp(shift) : DoMouseWheelDown(shift);
    if (!alive) return true;
    // Kept for the calls that complete no notch, which answer as the last whole step did. The
    // local copy is needed because the member may be gone after the handler.
    wheelTaken = taken;
  }
  return wheelTaken;
}

void TControl::ApplyTouch() {
  // Tells connectNotify that nothing is left to do, and Embed that the gestures must move to the
  // new body.
  touchApplied = true;
  FTouch.ApplyTo(body ? *body : *this);
}

void TControl::connectNotify(const QMetaMethod& signal) {
  // Qt looks at every event of a widget that holds gestures, and a held press becomes one; so a control takes the
  // gestures that Touch asks for once somebody listens, or once Touch is set.
  if (!touchApplied && signal == QMetaMethod::fromSignal(&TControl::OnGesture)) ApplyTouch();
  QWidget::connectNotify(signal);
}

bool TControl::DoMouseWheelUp(TShiftState shift) {
  bool handled = false;
  emit OnMouseWheelUp(this, shift, wheelPosition, handled);
  return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift) {
  bool handled = false;
  emit OnMouseWheelDown(this, shift, wheelPosition, handled);
  return handled;
}

void TControl::DoGesture(const TGestureEventInfo& eventInfo, bool& handled) {
  emit OnGesture(this, eventInfo, handled);
}

bool TControl::HandleGesture(QGestureEvent& event, const QWidget& source) {
  const TInteractiveGestures wanted = FTouch.InteractiveGestures();
  bool anyHandled = false;
  const QPointer<TControl> alive(this);
  for (QGesture* gesture : event.gestures()) {
    if (!alive) break;
    TGestureEventInfo base;
    const QPoint screen = gesture->hasHotSpot() ? gesture->hotSpot().toPoint() : QCursor::pos();
    // The hot spot is in screen coordinates. It goes through the widget that received the gesture
    // into those of the control.
    base.Location = TPoint::From(source.mapTo(this, source.mapFromGlobal(screen)));
    if (gesture->state() == Qt::GestureStarted) base.Flags.Include(gfBegin);
    if (gesture->state() == Qt::GestureFinished || gesture->state() == Qt::GestureCanceled) base.Flags.Include(gfEnd);
    // A pinch is a zoom, a rotation or both, by what the control asks for.
    std::vector<TGestureEventInfo> steps;
    const auto add = [&](TInteractiveGesture id, auto&& fill) {
      if (!wanted.Contains(id)) return;
      TGestureEventInfo info = base;
      info.GestureID = id;
      fill(info);
      steps.push_back(info);
    };
    switch (gesture->gestureType()) {
      case Qt::PinchGesture: {
        const auto& pinch = *static_cast<QPinchGesture*>(gesture);
        // Distance is the total scale in percent, so fingers spread to one and a half times their
        // first distance give 150.
        add(igZoom, [&](TGestureEventInfo& info) { info.Distance = Round(100 * pinch.totalScaleFactor()); });
        add(igRotate,
            [&](TGestureEventInfo& info) { info.Angle = -pinch.totalRotationAngle() * std::numbers::pi / 180; });
        break;
      }
      case Qt::PanGesture: {
        const QPointF delta = static_cast<QPanGesture*>(gesture)->delta();
        add(igPan, [&](TGestureEventInfo& info) { info.InertiaVector = {Round(delta.x()), Round(delta.y())}; });
        break;
      }
      case Qt::TapGesture:
        add(igTwoFingerTap, [&](TGestureEventInfo& info) { info.TapLocation = info.Location; });
        break;
      case Qt::TapAndHoldGesture:
        add(igPressAndTap, [&](TGestureEventInfo& info) { info.TapLocation = info.Location; });
        break;
      default:
        break;
    }
    bool handled = false;
    // Every step is raised even if an earlier one was handled, so a pinch can report both a zoom
    // and a rotation; one handled step is enough to keep the gesture.
    for (const TGestureEventInfo& info : steps) {
      bool one = false;
      DoGesture(info, one);
      if (!alive) return true;
      handled = handled || one;
    }
    // What nobody handled goes on to the parent.
    event.setAccepted(gesture, handled);
    anyHandled = anyHandled || handled;
  }
  return anyHandled;
}

void TControl::Click() {
  // A connected OnClick handler replaces the action's own click; the two are not both run.
  if (FAction && !isSignalConnected(QMetaMethod::fromSignal(&TControl::OnClick))) return FAction->Click();
  emit OnClick(this);
}

void TControl::SetAction(TMenuItem* action) {
  if (FAction == action) return;
  // Without this, changes of the previous action would still overwrite the caption and state of
  // the control.
  disconnect(actionLink);
  FAction = action;
  // Removing the action leaves caption, enabled state and visibility as it last set them.
  if (action) {
    actionLink = connect(action, &QAction::changed, this, &TControl::ActionChanged);
    ActionChanged();
  }
  PropertyChanged();
}

void TControl::ActionChanged() {
  if (!FAction) return;
  SetCaption(FAction->Caption());
  SetEnabled(FAction->Enabled());
  SetVisible(FAction->Visible());
}
void TControl::DblClick() { emit OnDblClick(this); }
void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  emit OnMouseDown(this, button, shift, x, y);
}
void TControl::MouseMove(TShiftState shift, int x, int y) { emit OnMouseMove(this, shift, x, y); }
void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  emit OnMouseUp(this, button, shift, x, y);
}
void TControl::MouseEnter() { emit OnMouseEnter(this); }
void TControl::MouseLeave() { emit OnMouseLeave(this); }
void TControl::CaptureLost() { emit OnCaptureLost(this); }
// The key is passed by reference up to HandleKey, where a 0 left by a handler stops it before the
// next receiver and the body; KeyPress works the same way with a null character.
void TControl::KeyDown(int& key, TShiftState shift) { emit OnKeyDown(this, key, shift); }
void TControl::KeyUp(int& key, TShiftState shift) { emit OnKeyUp(this, key, shift); }
void TControl::KeyPress(QChar& character) { emit OnKeyPress(this, character); }
void TControl::DoEnter() { emit OnEnter(this); }
void TControl::DoExit() { emit OnExit(this); }
void TControl::Resized() { emit OnResize(this); }

void DestroyComponents(QObject& owner) {
  for (QObject* child : owner.children())
    if (qobject_cast<TComponent*>(child) || qobject_cast<TControl*>(child)) delete child;
}
