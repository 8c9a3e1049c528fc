#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <deque>
#include <functional>

/// What a user does, step by step. Each step runs from the event loop, so one that opens a modal window does not hold
/// up the next: `Script().Do(openDialog).Await("the dialog", isShown).Do(clickOk).Run();`
class Script {
 public:
  using Action = std::function<void()>;
  using Condition = std::function<bool()>;

  Script& Do(Action action);
  Script& Await(const char* what, Condition condition);
  /// Does `action` again and again for as long as `condition` holds. It answers whether it got anywhere.
  Script& While(const char* what, Condition condition, std::function<bool()> action);
  /// Lets every timer of 1 ms fire that has been started so far.
  Script& AwaitShortTimers();
  /// Returns when all steps are done and no modal window is left. Throws EException when a step waits in vain.
  void Run();

 private:
  struct Step {
    const char* What;
    Condition Done;
    std::function<bool()> Meanwhile = {};
    Action Then = {};
  };

  void Tick();
  void TickIn(int milliseconds);

  std::deque<Step> steps;
  std::size_t current = 0;
  QDeadlineTimer patience;
  QEventLoop loop;
};
