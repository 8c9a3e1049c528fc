// Handlers that delete what raised their event, for tests that a control touches nothing freed once a handler returns.
#pragma once

#include <functional>
#include <vector>

#include "platform/Control.h"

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
/// panel of a fresh form, lets the event's first raising delete the victim, and runs the pokes one after another on
/// the control until the handler has run, and then paints what is left. A use of freed memory shows under the address
/// sanitizer; the test fails where the victim outlives the handler.
DeletionSweep SweepHandlerDeletions(const std::function<TControl&(QWidget& parent)>& make,
                                    const std::vector<Poke>& pokes, const QStringList& skipped = {});
