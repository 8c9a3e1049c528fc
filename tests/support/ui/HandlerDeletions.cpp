/*
 * Sweeps a control's events, deleting a victim from the handler of each one and checking that what
 * is left still runs and paints. Pokes are named input sequences made by Steps, which stops once
 * the control is gone. SweepHandlerDeletions finds an event's signal by name, hooks it through
 * AnySignal and runs pokes until the handler has run, with a fresh form for each pair of event and
 * victim. SweepSubjects and SweepPath wrap that sweep and turn its findings into test
 * expectations.
 */
#include "support/ui/HandlerDeletions.h"

#include <QContextMenuEvent>
#include <QEnterEvent>

#include "platform/Handlers.h"
#include "support/ui/Input.h"

namespace {

/// Receives one signal, whatever its arguments, and calls a function. It belongs to the sender.
class AnySignal : public QObject {
 public:
  // The class has no meta object of its own, so the connection is made by index and arrives in
  // qt_metacall below. Being a child of the sender, the object goes with it and needs no other
  // owner. The direct connection runs the handler inside the emission, which is the moment a sweep
  // wants to test.
  AnySignal(QObject& sender, const QMetaMethod& signal, std::function<void()> handler)
      : QObject(&sender), handler(std::move(handler)) {
    // The first index past QObject's own methods is this object's one slot.
    QMetaObject::connect(&sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount(),
                         Qt::DirectConnection);
  }

  // The base class handles its own methods and takes their count off the id, so the slot connected
  // at index methodCount() arrives here as 0. A negative id means that QObject has dealt with the
  // call, and the -1 at the end reports the same for this slot.
  int qt_metacall(QMetaObject::Call kind, int id, void** arguments) override {
    id = QObject::qt_metacall(kind, id, arguments);
    if (id < 0 || kind != QMetaObject::InvokeMetaMethod) return id;
    handler();
    return -1;
  }

 private:
  std::function<void()> handler;
};

// Compares the name alone, without arguments. The walk starts with the methods of the base
// classes, so of several signals with one name the lowest index wins. When nothing matches, the
// answer is an invalid QMetaMethod, which the caller has to test for.
QMetaMethod SignalNamed(const QMetaObject& type, const QString& name) {
  for (int i = 0; i < type.methodCount(); ++i)
    if (const QMetaMethod method = type.method(i);
        method.methodType() == QMetaMethod::Signal && QString::fromLatin1(method.name()) == name)
      return method;
  return {};
}

/// A control that takes the focus, so that the control under test can lose it to another.
class FocusCatcher : public TControl {
 public:
  // The pokes find this control by its object name. Its 10 by 10 pixels in the corner hold the
  // click at (2, 2) and stay clear of the panel that the sweep places at (20, 20).
  explicit FocusCatcher(QWidget* parent) : TControl(parent) {
    setObjectName(QStringLiteral("focusCatcher"));
    setFocusPolicy(Qt::StrongFocus);
    SetBounds(0, 0, 10, 10);
  }
};

void Send(TControl& control, QEvent::Type type) {
  if (type == QEvent::Enter) {
    // Qt 6 hands enterEvent a QEnterEvent, so a plain QEvent of type Enter would be read as an
    // object it is not. The same point is given three times: in the control, in its window and on
    // the screen.
    const QPointF at = control.rect().center();
    QEnterEvent event(at, control.window()->mapFromGlobal(control.mapToGlobal(at)), control.mapToGlobal(at));
    QApplication::sendEvent(&control, &event);
  } else {
    QEvent event(type);
    QApplication::sendEvent(&control, &event);
  }
}

/// Runs the steps on the control for as long as it lives.
Poke Steps(const char* name, std::vector<std::function<void(TControl&)>> steps) {
  return {name, [steps = std::move(steps)](TControl& control) {
            // Asked again before each step, because a step may run the event loop or otherwise end
            // the control. The steps that remain are then passed over.
            const QPointer<TControl> alive(&control);
            for (const auto& step : steps)
              if (alive) step(*alive);
          }};
}

Poke Key(const char* name, Qt::Key key, Qt::KeyboardModifiers keys = {}) {
  // Press and release are separate steps, so a control that is gone after the press gets no
  // release.
  return Steps(name, {[](TControl& control) { control.SetFocus(); },
                      [=](TControl& control) { KeyPressOnly(control, key, keys); },
                      [=](TControl& control) { KeyReleaseOnly(control, key, keys); }});
}

}  // namespace

void ConnectToAny(QObject& sender, const QMetaMethod& signal, std::function<void()> handler) {
  // Not a leak: the sender owns the object as its parent.
  new AnySignal(sender, signal, std::move(handler));
}

// The order counts, since a sweep stops at the first poke that raises an event and reports that
// poke's name. Pokes that disable or hide something also undo it, because the next poke runs on
// the same control when the event has not been raised yet.
std::vector<Poke> CommonPokes() {
  const auto center = [](const TControl& control) { return TPoint::From(control.rect().center()); };
  // Lies 20 pixels past the bottom right corner: for a control of 100 by 30 it is (120, 50).
  const auto outside = [](const TControl& control) { return TPoint{control.width() + 20, control.height() + 20}; };
  // Needs a FocusCatcher in the control's window, as SweepHandlerDeletions puts there. The pokes
  // that click or focus it use the answer without testing for null.
  const auto catcher = [](const TControl& control) {
    return control.window()->findChild<TControl*>(QStringLiteral("focusCatcher"));
  };
  // With the forms built by the sweep this is the panel, which holds the other control too, so
  // both are disabled or hidden together.
  const auto panel = [](TControl& control) -> TControl& { return *control.Parent(); };
  return {
      // Clicks move the focus, from the catcher to the control and back; two leave a switch as it was.
      Steps("two clicks from another control", {[catcher](TControl& control) { catcher(control)->SetFocus(); },
                                                [center](TControl& control) { MouseClick(control, center(control)); },
                                                [catcher](TControl& control) { catcher(control)->SetFocus(); },
                                                [center](TControl& control) { MouseClick(control, center(control)); }}),
      Steps("focus in, then a click on another control", {[](TControl& control) { control.SetFocus(); },
                                                          [catcher](TControl& control) {
                                                            MouseClick(*catcher(control), {2, 2});
                                                          }}),
      // Before the other presses, so that it is the first to end a capture.
      Steps("press, then the panel disabled and hidden",
            {[center](TControl& control) { MousePress(control, center(control)); },
             [panel](TControl& control) { panel(control).SetEnabled(false); },
             [panel](TControl& control) { panel(control).SetEnabled(true); },
             [center](TControl& control) { MouseRelease(control, center(control)); },
             [center](TControl& control) { MousePress(control, center(control)); },
             [panel](TControl& control) { panel(control).SetVisible(false); },
             [panel](TControl& control) { panel(control).SetVisible(true); },
             [center](TControl& control) { MouseRelease(control, center(control)); }}),
      Steps("pointer in", {[center](TControl& control) { MouseMoveTo(control, center(control)); },
                           [](TControl& control) { Send(control, QEvent::Enter); }}),
      Steps("pointer out", {[](TControl& control) { Send(control, QEvent::Leave); }}),
      Steps("left press, out, in and release",
            {[center](TControl& control) { MousePress(control, center(control)); },
             [outside](TControl& control) { MouseMoveTo(control, outside(control)); },
             [center](TControl& control) { MouseMoveTo(control, center(control)); },
             [center](TControl& control) { MouseRelease(control, center(control)); }}),
      Steps("left press and release outside",
            {[center](TControl& control) { MousePress(control, center(control)); },
             [outside](TControl& control) { MouseMoveTo(control, outside(control)); },
             [outside](TControl& control) { MouseRelease(control, outside(control)); }}),
      Steps("left click", {[center](TControl& control) { MouseClick(control, center(control)); }}),
      Steps("double click", {[center](TControl& control) { MouseDoubleClick(control, center(control)); }}),
      Steps("right click", {[center](TControl& control) { MouseClick(control, center(control), Qt::RightButton); }}),
      Steps("middle click", {[center](TControl& control) { MouseClick(control, center(control), Qt::MiddleButton); }}),
      Steps("press while another window is active", {[center](TControl& control) {
              // All of this is one step, so Steps cannot check between the click and the last
              // line. The control is watched here instead, as its window is asked for after the
              // click.
              const QPointer<TControl> alive(&control);
              TForm other;
              other.show();
              QApplication::setActiveWindow(&other);
              MouseClick(control, center(control));
              if (alive) QApplication::setActiveWindow(control.window());
            }}),
      Steps("press then lose the capture",
            {[center](TControl& control) { MousePress(control, center(control)); },
             [](TControl& control) { control.SetEnabled(false); }, [](TControl& control) { control.SetEnabled(true); },
             [center](TControl& control) { MouseRelease(control, center(control)); }}),
      Steps("context menu", {[center](TControl& control) {
              // Sent by itself, because the right click above delivers just a press and a release
              // and no context menu event.
              QContextMenuEvent event(QContextMenuEvent::Mouse, center(control).ToQt(),
                                      control.mapToGlobal(center(control).ToQt()));
              QApplication::sendEvent(&control, &event);
            }}),
      Steps("focus in", {[](TControl& control) { control.SetFocus(); }}),
      Steps("focus out", {[](TControl& control) { control.SetFocus(); },
                          [](TControl& control) {
                            if (auto* other = control.window()->findChild<TControl*>(QStringLiteral("focusCatcher")))
                              other->SetFocus();
                          }}),
      Key("space", Qt::Key_Space),
      Steps("space held, then a click", {[](TControl& control) { control.SetFocus(); },
                                         [](TControl& control) { KeyPressOnly(control, Qt::Key_Space); },
                                         [center](TControl& control) { MouseClick(control, center(control)); },
                                         [](TControl& control) { KeyReleaseOnly(control, Qt::Key_Space); }}),
      Key("enter", Qt::Key_Return),
      Key("escape", Qt::Key_Escape),
      Key("up", Qt::Key_Up),
      Key("down", Qt::Key_Down),
      Key("left", Qt::Key_Left),
      Key("right", Qt::Key_Right),
      Key("page up", Qt::Key_PageUp),
      Key("page down", Qt::Key_PageDown),
      Key("home", Qt::Key_Home),
      Key("end", Qt::Key_End),
      Key("a letter", Qt::Key_A),
      Key("alt and down", Qt::Key_Down, Qt::AltModifier),
      Key("F4", Qt::Key_F4),
      Steps("wheel", {[](TControl& control) { control.SetFocus(); }, [](TControl& control) { MouseWheel(control, 1); },
                      [](TControl& control) { MouseWheel(control, -2); }}),
      Steps("resize", {[](TControl& control) { control.SetWidth(control.Width() + 7); }}),
      Steps(
          "disable and hide",
          {[](TControl& control) { control.SetEnabled(false); }, [](TControl& control) { control.SetEnabled(true); },
           [](TControl& control) { control.SetVisible(false); }, [](TControl& control) { control.SetVisible(true); }}),
      Steps("new caption and font", {[](TControl& control) { control.SetCaption(QStringLiteral("&New")); },
                                     [](TControl& control) {
                                       // Font is changed in a copy and set back whole, so the
                                       // control sees one font change.
                                       TFont font = control.Font();
                                       font.Size += 2;
                                       control.SetFont(font);
                                     }}),
      Steps("accelerator", {[](TControl& control) { control.SetCaption(QStringLiteral("&Go")); },
                            [](TControl& control) { KeyClick(*control.window(), Qt::Key_G, Qt::AltModifier); }}),
  };
}

DeletionSweep SweepHandlerDeletions(const std::function<TControl&(QWidget& parent)>& make,
                                    const std::vector<Poke>& pokes, const QStringList& skipped,
                                    const QStringList& more) {
  // The values index kVictims below, so both must keep the same order.
  enum Victim { Itself, Owner, Sibling };
  DeletionSweep found;
  QStringList events;
  {
    TestForm form;
    // This control is built just to read its published events and goes with its form before the
    // sweep begins. Names in `more` may be published as well; without the removal of duplicates
    // such an event would be swept, and reported, twice.
    events = PublishedEvents(*make(*form.ChildHost()).metaObject()) + more;
    events.removeDuplicates();
  }
  for (const QString& event : events) {
    if (skipped.contains(event)) continue;
    QString raisedBy;
    // Everything is built anew for each victim, since the pokes and the deletion change the
    // control, its panel and the focus.
    for (const Victim victim : {Itself, Owner, Sibling}) {
      static const char* const kVictims[] = {"the control", "its panel", "the other control"};
      TestForm form;
      new FocusCatcher(form.ChildHost());
      auto* const panel = new TControl(form.ChildHost());
      panel->SetBounds(20, 20, 600, 440);
      TControl& control = make(*panel);
      TControl& other = make(*panel);
      // Leaves a gap of 5 pixels: a control at 10 that is 100 wide puts the other at 115, so that
      // a click in the centre of one does not reach the other.
      other.SetLeft(control.Left() + control.Width() + 5);
      const QMetaMethod signal = SignalNamed(*control.metaObject(), event);
      if (!signal.isValid()) {
        // The break ends the loop over victims alone. As raisedBy is still empty, the event is
        // listed in NeverRaised too.
        ADD_FAILURE() << event.toStdString() << " is published but is no signal";
        break;
      }
      // The QPointer turns null when the victim is destroyed, which is how the deletion is checked
      // further down.
      const QPointer<TControl> target = victim == Itself ? &control : victim == Owner ? panel : &other;
      bool ran = false;
      // A widget goes from a handler as Qt's rule says: once the event loop runs again.
      ConnectToAny(control, signal, [&ran, target] {
        // Sets ran on the first raising and deletes just then. A poke may raise the event several
        // times, and later raisings must pass without effect so that the rest of the poke runs on
        // a victim that waits for deletion.
        if (!std::exchange(ran, true) && target) target->deleteLater();
      });
      const QPointer<TControl> alive(&control);
      for (const Poke& poke : pokes) {
        // Stops before the next poke once the handler has run, so nothing but the rest of the
        // raising poke acts between deleteLater and the deletion.
        if (!alive || ran) break;
        poke.Run(*alive);
        // The first victim to see the event settles the report. If "left click" raised it with the
        // control as victim, the runs for the panel and the other control add no second entry.
        if (!ran || !raisedBy.isEmpty()) continue;
        raisedBy = QString::fromLatin1(poke.Name);
        found.Raised.emplace_back(event, raisedBy);
      }
      if (!ran) break;  // no poke raises it, whatever the victim
      // The loop deletes the victim, unless a filter or a control swallowed the deletion on its way; then what is left
      // goes on: its timers and posted events run, and it paints.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      // The failure does not end the sweep, so the remaining victims and events are still tried.
      EXPECT_TRUE(target.isNull()) << event.toStdString() << " deleting " << kVictims[victim]
                                   << ": the victim outlived the event loop";
      QCoreApplication::processEvents();
      if (alive) Render(*alive);
    }
    // One entry stands for all victims: the event is listed when no run of the loop above saw it
    // raised.
    if (raisedBy.isEmpty()) found.NeverRaised << event;
  }
  return found;
}

std::vector<Poke> CommonPokesAnd(const std::vector<Poke>& more) {
  std::vector<Poke> all = CommonPokes();
  // Added at the end, so an event that both lists raise is credited to the common poke.
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// A const at namespace scope would be private to this file; the extern declaration in the header
// makes it visible to others.
const QStringList kUndrivenEvents = {"OnDragDrop",  "OnDragOver",  "OnEndDock",       "OnEndDrag",
                                     "OnStartDock", "OnStartDrag", "OnDockDrop",      "OnDockOver",
                                     "OnUnDock",    "OnGesture",   "OnAlignPosition", "OnGetSiteInfo"};

void SweepSubjects(std::span<const SweepSubject> subjects, const QStringList& skipped) {
  for (const SweepSubject& subject : subjects) {
    SCOPED_TRACE(subject.Class);
    const DeletionSweep sweep = SweepHandlerDeletions(subject.Make, subject.Pokes, skipped + kUndrivenEvents);
    // Printed for whoever has to update a subject's NeverRaised list.
    for (const auto& [event, poke] : sweep.Raised)
      std::cout << subject.Class << '.' << event.toStdString() << ": " << poke.toStdString() << '\n';
    // The lists are compared in order, so a subject names its events in the order in which they
    // are published. A mismatch leaves the other subjects to be swept.
    EXPECT_EQ(sweep.NeverRaised, subject.NeverRaised);
  }
}

void SweepPath(const char* path, const std::function<TControl&(QWidget&)>& make, const Poke& poke,
               const QStringList& raises) {
  SCOPED_TRACE(path);
  // Passing `raises` as the additional events is what gets unpublished ones swept. Published
  // events that this single poke does not raise end up in NeverRaised, which is not looked at
  // here.
  const DeletionSweep sweep = SweepHandlerDeletions(make, {poke}, kUndrivenEvents, raises);
  QStringList raised;
  for (const auto& [event, by] : sweep.Raised) raised << event;
  std::cout << path << ": " << raised.join(", ").toStdString() << '\n';
  // Checks one way: an event raised but not named in `raises` is printed above and does not fail
  // the test.
  for (const QString& event : raises) EXPECT_TRUE(raised.contains(event)) << event.toStdString() << " was not raised";
}

void ShowFormAgain(TForm& form) {
  // A form that is still visible keeps its state, and the active window is left as it is.
  if (form.isVisible()) return;
  form.Show();
  QApplication::setActiveWindow(&form);
}

// In both pokes the release comes after the window has already ended the capture, so the control
// meets a release for a press it may have given up.
std::vector<Poke> CapturesEndedByTheWindow() {
  const auto center = [](const TControl& control) { return TPoint::From(control.rect().center()); };
  return {Steps("a press, then another window becomes active",
                {[center](TControl& control) { MousePress(control, center(control)); },
                 [](TControl&) {
                   // The other form is destroyed at the end of this step while it is the active
                   // window; the next step makes the control's window active again, unless the
                   // control has gone.
                   TForm other;
                   other.show();
                   QApplication::setActiveWindow(&other);
                 },
                 [](TControl& control) { QApplication::setActiveWindow(control.window()); },
                 [center](TControl& control) { MouseRelease(control, center(control)); }}),
          Steps("a press, then the form is hidden",
                {[center](TControl& control) { MousePress(control, center(control)); },
                 [](TControl& control) { control.ParentForm()->Hide(); },
                 [](TControl& control) { ShowFormAgain(*control.ParentForm()); },
                 [center](TControl& control) { MouseRelease(control, center(control)); }})};
}
