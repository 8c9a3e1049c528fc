/*
 * Implements the shared behaviour of plot objects: links by name, selection, input and the pop-up
 * menu. A link registers with its owner, which passes renames on to it, and looks its target up
 * again once that has left its manager. Input goes first to the object's hooks and then to the
 * plot's events. Event handlers may delete the object, so a Delivery is made before some of them
 * and asked afterwards whether work may go on.
 */
#include "widgets/plot/objects/PlotObject.h"

#include "widgets/plot/control/PlotComponent.h"

TPlotLinkBase::TPlotLinkBase(TPlotObject& owner, TPlotObjectKind kind, QString& name, const QMetaObject& meta)
    : owner(owner), kind(kind), name(name), meta(meta) {
  // The owner keeps a bare pointer, so a link must live as long as its owner, as a member does.
  owner.links.push_back(this);
}

TPlotObject* TPlotLinkBase::Resolve() const {
  if (!target || !target->IsInserted()) {
    // The manager is used unchecked, so the kind must be one that has a manager. A name that finds
    // nothing is searched for again at the next call.
    target = owner.Plot().Master().ManagerOf(kind)->FindObject(name);
    fits = target && meta.cast(target);
  }
  return fits ? target.data() : nullptr;
}

void TPlotLinkBase::FollowRename(const TPlotObject& renamed) {
  const bool unresolved = !target || !target->IsInserted();
  const bool namedIt =
      renamed.Kind() == kind && !name.isEmpty() && name.compare(renamed.NameOld(), Qt::CaseInsensitive) == 0;
  // The name is written past its property's setter, so the target stays and no change is reported.
  // An unresolved link to "y1" follows a rename from "Y1" to "Y2", whereas one resolved to another
  // object ignores it.
  if (target == &renamed || (unresolved && namedIt)) name = renamed.Name();
}

void TPlotObject::SetName(QString value) {
  if (value == FName) return;
  // The old name must be in place before the rename is announced, because FollowRename compares
  // against it.
  nameOld = std::exchange(FName, std::move(value));
  DoRename();
}

void TPlotObject::DoRename() {
  emit OnRename(this);
  DoChange();
}

void TPlotObject::EnabledChanged() {
  // The lost-focus handler may delete this object, or the plot with it. An object that no manager holds, such as a
  // tool bar's button, still tells of its change.
  const TPlotMasterManager::Delivery delivery(plot.Master());
  if (!FEnabled) {
    // Read before the handlers run, as the object may be gone afterwards.
    const bool held = IsInserted();
    mouseDown = false;
    SetUserSelected(false);
    if (held ? !delivery.MayGoOn(*this) : !delivery.MayGoOn()) return;
  }
  DoChange();
}

int TPlotObject::Index() const {
  const TPlotObjectManagerCustom* manager = plot.Master().ManagerOf(kind);
  return manager ? manager->GetIndex(*this) : -1;
}

void TPlotObject::SetUserSelected(bool value) {
  // The flag changes before any notice goes out, so a handler that sets the same value again
  // returns here instead of recursing.
  if (std::exchange(userSelected, value) == value) return;
  DoInvalidateNow();
  // The others lose their selection first, and their handlers may delete this object: one that is gone gets no focus.
  const TPlotMasterManager::Delivery delivery(plot.Master());
  if (!value) return DoLostFocus();
  emit OnSetFocus(this);
  if (delivery.MayGoOn(*this)) DoGotFocus();
}

void TPlotObject::DoGotFocus() { plot.DoGotFocusEvent(*this); }

void TPlotObject::DoLostFocus() { plot.DoLostFocusEvent(*this); }

QString TPlotObject::TranslateString(const QString& text) const {
  return plot.Master().TranslationManager.FindReplacement(text);
}

void TPlotObject::NotificationRename(const TPlotObject& sender) {
  for (TPlotLinkBase* link : links) link->FollowRename(sender);
}

void TPlotObject::iMouseDown(const TPlotMouseData& delivered) {
  if (!FEnabled) return;
  // Works on a copy, since the pixels along the axes depend on this object's own orientation.
  TPlotMouseData mouse = delivered;
  GetXYPixels(mouse);
  // Set before the hook runs, so that DoMouseRight can still call the menu off through
  // ResetMouseDownPopup.
  mouseDownPopup = mouse.Button == mbRight && FPopupEnabled;
  // The middle button starts no press and reaches no hook; it only raises the plot's event on a
  // hit.
  if (mouse.Button != mbMiddle) {
    mouseDown = true;
    mouse.Button == mbRight ? DoMouseRight(mouse) : DoMouseLeft(mouse);
  }
  if (iMouseHitTest(mouse)) plot.DoMouseDownEvent(*this, mouse);
}

void TPlotObject::iMouseMove(TPlotHintData& hint, const TPlotMouseData& delivered) {
  TPlotMouseData mouse = delivered;
  GetXYPixels(mouse);
  // A pressed object keeps getting moves outside its area, while the plot's event below still
  // needs a hit.
  mouseDown ? DoMouseMove(mouse) : DoMouseHint(mouse, hint);
  if (iMouseHitTest(mouse)) plot.DoMouseMoveEvent(*this, mouse);
}

void TPlotObject::iMouseUp(const TPlotMouseData& delivered) {
  TPlotMouseData mouse = delivered;
  GetXYPixels(mouse);
  const TPoint screen{mouse.ScreenX, mouse.ScreenY};
  if (std::exchange(mouseDownPopup, false) && iMouseHitTest(mouse)) ShowPopupMenu(screen, screen);
  DoMouseUp(mouse);
  // Cleared after DoMouseUp, which may ask MouseDown(). The event follows a press even when the
  // release is elsewhere.
  if (std::exchange(mouseDown, false)) plot.DoMouseUpEvent(*this, mouse);
}

bool TPlotObject::iMouseWheel(int wheelDelta, const TPlotMouseData& mouse) {
  const bool handled = DoMouseWheel(wheelDelta, mouse);
  plot.DoMouseWheelEvent(*this, wheelDelta, mouse);
  return handled;
}

void TPlotObject::iKeyDown(int key, TShiftState shift) {
  const bool isMenuKey = key == Qt::Key_Menu || (key == Qt::Key_F10 && shift.Contains(ssShift));
  if (!isMenuKey || !FPopupEnabled) return;
  std::optional<TPoint> position = KeyboardMenuPoint();
  if (position) position = TPoint::From(plot.mapToGlobal(position->ToQt()));
  // The event reports the point 0, 0 for the keyboard. Without a position the event is still
  // raised, but no menu opens.
  ShowPopupMenu({}, position);
}

void TPlotObject::ShowPopupMenu(TPoint reportedAt, std::optional<TPoint> screenPosition) {
  // The handler may also have deleted the object, or the plot with it.
  const TPlotMasterManager::Delivery delivery(plot.Master());
  if (!plot.DoPopupMenuEvent(*this, reportedAt) || !delivery.MayGoOn(*this)) return;
  TPopupMenu& menu = plot.ObjectMenu();
  // The plot's menu is filled afresh for each opening, so items of the previous one must go first.
  qDeleteAll(menu.Items());
  AddMenuItems(menu);
  if (screenPosition && !menu.Items().empty()) menu.Popup(*screenPosition);
}

TCursor TPlotObject::GetMouseCursor(TPoint point) { return plot.DoGetMouseCursorEvent(*this, PreferredCursor(point)); }

void TPlotObject::AddMenuItems(TPopupMenu& menu) { AddEditMenuItem(menu); }

void TPlotObject::AddEditMenuItem(TPopupMenu& menu) {
  if (UserCanEdit) AddMenuItem(menu, "Edit...", [this] { DoEditMenuItemClick(); });
}

TMenuItem& TPlotObject::AddMenuItem(QObject& menu, const QString& caption, std::function<void()> action) {
  auto& item = *new TMenuItem(&menu);
  item.SetCaption(TranslateString(caption));
  // With this object as the connection's context, Qt drops the action when the object is
  // destroyed.
  if (action) connect(&item, &TMenuItem::OnClick, this, std::move(action));
  return item;
}

TPlotHintData TPlotObject::MakeHint(const QString& text, TPoint topLeft) const {
  constexpr int kPadding = 4;
  const TRect size = TCanvas::MeasureText(plot.HintsFont(), text, {}, dtNoPrefix);
  // The padding is the total for both sides: a text of 80 by 13 gives a hint of 84 by 17. Top
  // comes before Left in the structure, and Visible stays false.
  return {text, topLeft.Y, topLeft.X, size.Width() + kPadding, size.Height() + kPadding};
}
