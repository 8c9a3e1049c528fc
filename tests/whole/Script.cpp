/*
 * Plays a queue of steps from single-shot timers inside a local event loop. Run adds a closing
 * wait for modal windows and blocks in the loop, while each tick tests the current step and either
 * moves on or tries again 1 ms later. Only progress renews the patience; when it runs out,
 * `current` stays below the number of steps, which is how Run knows what to throw.
 */
#include "Script.h"

#include "platform/Errors.h"

namespace {
constexpr int kPatienceMs = 30000;
}

Script& Script::Do(Action action) {
  steps.push_back({.What = "", .Done = [] { return true; }, .Then = std::move(action)});
  return *this;
}

Script& Script::Await(const char* what, Condition condition) {
  steps.push_back({what, std::move(condition)});
  return *this;
}

Script& Script::While(const char* what, Condition condition, std::function<bool()> action) {
  steps.push_back({what, std::not_fn(std::move(condition)), std::move(action)});
  return *this;
}

Script& Script::AwaitShortTimers() {
  const auto fired = std::make_shared<bool>(false);
  // Started after the 1 ms timers and longer than they are, so it fires behind them.
  Do([fired] { QTimer::singleShot(3, Qt::PreciseTimer, [fired] { *fired = true; }); });
  return Await("the timers", [fired] { return *fired; });
}

void Script::Run() {
  Await("the last modal window to close", [] { return !QApplication::activeModalWidget(); });
  patience.setRemainingTime(kPatienceMs);
  TickIn(0);
  loop.exec();
  if (current < steps.size()) throw EException(QString("Waited in vain for ") + steps[current].What);
}

// Every tick has a timer of its own, because a timer does not fire again while its handler is in a modal loop.
void Script::TickIn(int milliseconds) {
  QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, [this] { Tick(); });
}

void Script::Tick() {
  if (current == steps.size() || patience.hasExpired()) {
    // Modal windows are hidden one per tick, since each may hold a nested loop that must end
    // before this one can.
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return loop.quit();
    ADD_FAILURE() << "Left open: " << qPrintable(modal->objectName()) << " (" << modal->metaObject()->className()
                  << ')';
    TickIn(1);
    return modal->hide();
  }
  const Step& step = steps[current];
  if (step.Done()) {
    ++current;
    patience.setRemainingTime(kPatienceMs);
    // Scheduled before the action runs, because an action that opens a modal window does not
    // return until that window closes.
    TickIn(0);
    if (step.Then) step.Then();
  } else {
    TickIn(1);
    if (step.Meanwhile && step.Meanwhile()) patience.setRemainingTime(kPatienceMs);
  }
}
