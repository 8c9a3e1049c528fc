#include "platform/GuiHandOver.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <condition_variable>
#include <deque>
#include <mutex>

struct GuiHandOver::State {
  struct Job {
    std::function<void()> function;
    std::shared_ptr<bool> done;
  };

  /// Null when cancelled; otherwise the flag that is set, under the mutex, once the function has run.
  static std::shared_ptr<bool> Queue(const std::shared_ptr<State>& state, std::function<void()> function) {
    const std::lock_guard lock(state->mutex);
    if (state->cancelled) return nullptr;
    state->jobs.push_back({std::move(function), std::make_shared<bool>(false)});
    // Addressed to the application, and holding the state, because the function may destroy the hand-over.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [state] { state->RunOne(); }, Qt::QueuedConnection);
    return state->jobs.back().done;
  }

  bool RunOne() {
    std::unique_lock lock(mutex);
    if (jobs.empty()) return false;
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    lock.unlock();
    const auto release = qScopeGuard([&] {
      const std::lock_guard finish(mutex);
      *job.done = true;
      changed.notify_all();
    });
    job.function();
    return true;
  }

  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  bool cancelled = false;
};

GuiHandOver::GuiHandOver() : state(std::make_shared<State>()) {}

GuiHandOver::~GuiHandOver() { Cancel(); }

bool GuiHandOver::Call(std::function<void()> function) {
  const auto done = State::Queue(state, std::move(function));
  if (!done) return false;
  std::unique_lock lock(state->mutex);
  state->changed.wait(lock, [&] { return *done || state->cancelled; });
  return *done;
}

void GuiHandOver::Post(std::function<void()> function) { State::Queue(state, std::move(function)); }

void GuiHandOver::Cancel() {
  std::deque<State::Job> dropped;  // destroyed after the lock is released
  const std::lock_guard lock(state->mutex);
  state->cancelled = true;
  dropped.swap(state->jobs);
  state->changed.notify_all();
}

void GuiHandOver::RunPending() {
  for (const auto keep = state; keep->RunOne();) {
  }
}
