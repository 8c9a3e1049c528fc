// Handlers that delete what raised their event, for tests that a control touches nothing freed once a handler returns.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/Control.h"
#include "platform/Form.h"

/// Something that may raise an event of a control: a user's input or a call from code. It is given the control and
/// the form that holds it.
struct Poke {
  const char* Name;
  std::function<void(TControl& control)> Run;
};

/// The inputs that any control may answer: presses, moves, releases, clicks of each button, keys, the wheel, the
/// focus coming and going, and being resized, disabled and hidden.
std::vector<Poke> CommonPokes();

/// Connects `handler` to the signal of `sender`, whatever the signal's arguments.
void ConnectToAny(QObject& sender, const QMetaMethod& signal, std::function<void()> handler);

/// What a sweep found: each event with the first poke that raised it, and the events that no poke raised.
struct DeletionSweep {
  std::vector<std::pair<QString, QString>> Raised;
  QStringList NeverRaised;
};

/// For every published event of the control that `make` builds (apart from `skipped`), and for each victim (the
/// control itself, the panel that holds it, another control of its kind beside it): builds both controls in a
/// panel of a fresh form, lets the event's first raising delete the victim with deleteLater, and runs the pokes one
/// after another on the control until the handler has run; then lets the event loop delete the victim, and runs and
/// paints what is left. A use of freed memory shows under the address sanitizer; the test fails where the victim
/// outlives the event loop. `more` names events to sweep beyond the published ones.
DeletionSweep SweepHandlerDeletions(const std::function<TControl&(QWidget& parent)>& make,
                                    const std::vector<Poke>& pokes, const QStringList& skipped = {},
                                    const QStringList& more = {});

/// Builds a T in the parent, shown and a tab stop, for `setUp` to finish.
template <class T>
std::function<TControl&(QWidget&)> MakeControl(std::function<void(T&)> setUp = {}) {
  return [setUp](QWidget& parent) -> TControl& {
    T& control = *new T(&parent);
    control.SetTabStop(true);
    control.show();
    if (setUp) setUp(control);
    return control;
  };
}

/// A poke of a control of class T.
template <class T>
Poke On(const char* name, std::function<void(T&)> run) {
  return {name, [run](TControl& control) { run(static_cast<T&>(control)); }};
}

/// The common pokes, and then `more`.
std::vector<Poke> CommonPokesAnd(const std::vector<Poke>& more);

/// The events of dragging, docking, touch gestures and custom alignment, which no poke here drives.
extern const QStringList kUndrivenEvents;

struct SweepSubject {
  const char* Class;
  std::function<TControl&(QWidget&)> Make;
  std::vector<Poke> Pokes;
  QStringList NeverRaised;  // by any of its pokes
};

/// Sweeps each subject, prints which poke first raised each event, and fails where the events that no poke raised
/// are not those that the subject names.
void SweepSubjects(std::span<const SweepSubject> subjects, const QStringList& skipped);

/// Sweeps one path through the control that `make` builds: each event that `poke` raises deletes each victim, as
/// above. Fails unless the path raises every event of `raises`, which are swept whether published or not.
void SweepPath(const char* path, const std::function<TControl&(QWidget&)>& make, const Poke& poke,
               const QStringList& raises);

/// Shows a form again, and makes it the active window, after a path has hidden or closed it.
void ShowFormAgain(TForm& form);

/// Presses that the window ends: another window becomes active, or the form is hidden and shown again.
std::vector<Poke> CapturesEndedByTheWindow();
