// Dragging controls onto others, and docking them in dock sites or floating them in windows of their own.
//
// The drag lives inside the program: it follows the pointer through an application-wide event filter, so it works
// alike under every window system and with synthetic input, and it hands the targets the dragged control itself
// rather than data for other programs.
#include <QApplication>
#include <QKeyEvent>

#include "platform/Control.h"
#include "platform/Form.h"

namespace {

constexpr int kDragThreshold = 5;

/// The window that holds a floating control: closing it hides the control, and it follows the window's size.
class TFloatingWindow : public TForm {
 public:
  TFloatingWindow(QWidget* owner, TControl& client) : TForm(owner), client(&client) {
    connect(this, &TControl::OnResize, this, [this] {
      if (this->client) this->client->SetBounds(0, 0, ClientWidth(), ClientHeight());
    });
  }

 private:
  QPointer<TControl> client;
};

}  // namespace

/// The one drag under way: its source, what is dragged, and the target below the pointer.
class TDragControl : public QObject {
 public:
  TDragControl(TControl& source, TPoint start, int threshold)
      : source(&source), start(start), threshold(threshold < 0 ? kDragThreshold : threshold), object(&source) {
    object.DragPos = start;
    object.Docking = source.DragKind() == dkDock;
    qApp->installEventFilter(this);
  }
  ~TDragControl() override {
    if (cursorSet) QApplication::restoreOverrideCursor();
  }

  static inline TDragControl* active = nullptr;

  bool Begun() const { return begun; }
  bool From(const TControl& control) const { return source == &control; }

  void Begin(TPoint at) {
    begun = true;
    TDragObject* given = &object;
    object.Docking ? source->DoStartDock(given) : source->DoStartDrag(given);
    if (given && given != &object) custom = given;
    QApplication::setOverrideCursor(Qt::ForbiddenCursor);
    cursorSet = true;
    MoveTo(at);
  }

  void MoveTo(TPoint position) {
    if (!begun) {
      if (std::abs(position.X - start.X) < threshold && std::abs(position.Y - start.Y) < threshold) return;
      return Begin(position);
    }
    object.DragPos = position;
    TControl* found = FindTarget(position);
    if (found != target) {
      if (target) Over(dsDragLeave);
      target = found;
      object.DragTarget = found;
      if (target) Over(dsDragEnter);
    }
    accepted = target && Over(dsDragMove);
    if (accepted && object.Docking) {
      const QPoint corner = position.ToQt() - QPoint(source->width() / 2, source->height() / 2);
      object.DockRect = TRect::Bounds(corner.x(), corner.y(), source->width(), source->height());
    }
    QApplication::changeOverrideCursor(accepted ? CursorShapeOf(source->DragCursor()) : Qt::ForbiddenCursor);
  }

  /// Ends the drag and deletes it.
  void Finish(bool drop) {
    qApp->removeEventFilter(this);
    active = nullptr;
    const std::unique_ptr<TDragControl> gone(this);
    if (!source) return;
    source->captured = source->clickPending = false;
    if (!begun) return;
    const bool taken = target && Over(dsDragLeave) && drop;
    const QPoint at = taken ? target->mapFromGlobal(object.DragPos.ToQt()) : QPoint();
    if (!object.Docking) {
      if (taken) target->DragDrop(Source(), at.x(), at.y());
      if (source) source->DoEndDrag(taken ? target.data() : nullptr, at.x(), at.y());
      return;
    }
    bool docked = false;
    if (taken) {
      docked = source->DockIn(*target);
      if (docked) target->DockDrop(custom ? *custom : object, at.x(), at.y());
    } else if (drop) {
      const QPoint corner = object.DragPos.ToQt() - QPoint(source->width() / 2, source->height() / 2);
      source->ManualFloat(TRect::Bounds(corner.x(), corner.y(), source->width(), source->height()));
    }
    if (source) source->DoEndDock(docked ? target.data() : nullptr, at.x(), at.y());
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationDeactivate) Finish(false);
    if (!active || !watched->isWidgetType()) return false;
    switch (event->type()) {
      case QEvent::MouseMove:
        MoveTo(TPoint::From(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
        return true;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) Finish(false);
        return true;
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        MoveTo(TPoint::From(static_cast<QMouseEvent*>(event)->globalPosition().toPoint()));
        Finish(true);
        return true;
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return false;
        Finish(false);
        return true;
      case QEvent::Hide:
      case QEvent::WindowBlocked:
        // The source went, or a modal window opened over it: the capture is lost, and with it the drag.
        if (watched == source || (source && watched == source->window())) Finish(false);
        return false;
      default:
        return false;
    }
  }

 private:
  QObject* Source() { return custom ? static_cast<QObject*>(custom) : source.data(); }

  bool Over(TDragState state) {
    const QPoint at = target->mapFromGlobal(object.DragPos.ToQt());
    bool accept = true;
    if (object.Docking)
      target->DockOver(custom ? *custom : object, at.x(), at.y(), state, accept);
    else
      target->DragOver(Source(), at.x(), at.y(), state, accept);
    return accept && target;
  }

  /// The control below the pointer; for docking, the nearest dock site there that the control is not part of.
  TControl* FindTarget(TPoint position) const {
    QWidget* widget = QApplication::widgetAt(position.ToQt());
    for (TControl* control = TControl::Of(widget); control; control = control->Parent()) {
      if (!object.Docking) return control;
      if (control != source && control->DockSite() && !source->isAncestorOf(control)) return control;
    }
    return nullptr;
  }

  QPointer<TControl> source;
  TPoint start;
  int threshold;
  TDragObject object;
  QPointer<TDragObject> custom;  // what a handler of the start gave instead of the control
  QPointer<TControl> target;
  bool begun = false;
  bool accepted = false;
  bool cursorSet = false;
};

void TControl::BeginDrag(bool immediately, int threshold) {
  // From a press, the drag measures its threshold from where the button went down.
  BeginDragAt(captured ? pressedAt : TPoint::From(QCursor::pos()), immediately, threshold);
}

void TControl::BeginDragAt(TPoint screenPosition, bool immediately, int threshold) {
  if (TDragControl::active) return;
  TDragControl::active = new TDragControl(*this, screenPosition, threshold);
  if (immediately) TDragControl::active->Begin(screenPosition);
}

void TControl::EndDrag(bool drop) {
  if (TDragControl::active && TDragControl::active->From(*this)) TDragControl::active->Finish(drop);
}

bool TControl::Dragging() const { return TDragControl::active && TDragControl::active->From(*this); }

void TControl::DoStartDrag(TDragObject*& dragObject) { emit OnStartDrag(this, dragObject); }

void TControl::DragOver(QObject* source, int x, int y, TDragState state, bool& accept) {
  // A control takes drops only when it has a handler to look at them.
  accept = isSignalConnected(QMetaMethod::fromSignal(&TControl::OnDragOver));
  emit OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(QObject* source, int x, int y) { emit OnDragDrop(this, source, x, y); }

void TControl::DoEndDrag(QObject* target, int x, int y) { emit OnEndDrag(this, target, x, y); }

void TControl::DoStartDock(TDragObject*& dragObject) { emit OnStartDock(this, dragObject); }

void TControl::DockOver(TDragObject& source, int x, int y, TDragState state, bool& accept) {
  emit OnDockOver(this, &source, x, y, state, accept);
}

void TControl::DockDrop(TDragObject& source, int x, int y) { emit OnDockDrop(this, &source, x, y); }

void TControl::DoEndDock(QObject* target, int x, int y) { emit OnEndDock(this, target, x, y); }

bool TControl::DoUnDock(TControl* newTarget, TControl& client) {
  bool allow = true;
  emit OnUnDock(this, &client, newTarget, allow);
  return allow;
}

TControl* TControl::CurrentDockSite() const {
  if (hostDockSite) return hostDockSite;
  TControl* parent = Parent();
  return parent && parent->DockSite() ? parent : nullptr;
}

bool TControl::Floating() const { return floating && hostDockSite; }

void TControl::ManualDock(TControl* site) {
  if (!site) return ManualFloat(TRect::Bounds(mapToGlobal(QPoint()).x(), mapToGlobal(QPoint()).y(), width(), height()));
  DockIn(*site);
}

bool TControl::DockIn(TControl& site) {
  TControl* old = CurrentDockSite();
  if (old != &site && old && !floating && !old->DoUnDock(&site, *this)) return false;
  if (old && !floating && old->DockManager()) old->DockManager()->RemoveControl(*this);
  QPointer<TControl> floatingWindow = floating ? hostDockSite.data() : nullptr;
  if (TDockManager* manager = site.DockManager()) {
    manager->InsertControl(*this);
  } else {
    const QPoint at = site.ChildHost()->mapFromGlobal(QCursor::pos());
    setParent(site.ChildHost());
    SetBounds(at.x(), at.y(), width(), height());
    setVisible(FVisible);
  }
  hostDockSite = &site;
  floating = false;
  if (floatingWindow) floatingWindow->deleteLater();
  return true;
}

void TControl::ManualFloat(const TRect& screenRect) {
  if (Floating()) return window()->move(screenRect.Left, screenRect.Top);
  TControl* old = CurrentDockSite();
  if (old && !old->DoUnDock(nullptr, *this)) return;
  if (old && old->DockManager()) old->DockManager()->RemoveControl(*this);
  auto* host = new TFloatingWindow(window(), *this);
  host->SetCaption(FCaption);
  host->SetClientSize(UndockWidth > 0 ? UndockWidth : screenRect.Width(),
                      UndockHeight > 0 ? UndockHeight : screenRect.Height());
  setParent(host->ChildHost());
  SetBounds(0, 0, host->ClientWidth(), host->ClientHeight());
  setVisible(FVisible);
  hostDockSite = host;
  floating = true;
  host->Show();  // which centres it first
  host->move(screenRect.Left, screenRect.Top);
}
