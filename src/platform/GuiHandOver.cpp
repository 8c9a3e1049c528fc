#include "platform/GuiHandOver.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "platform/Spin.h"
#include "platform/WakeUp.h"

namespace {

/// Runs functions from any thread in the GUI thread's event loop, in order. Qt's posted events would do the same, but
/// the thread sanitizer cannot see their lock and would report every one of them as a race.
class GuiQueue : public QObject {
 public:
  /// The first call must come from the GUI thread. The queue lives as long as the application.
  static GuiQueue& Instance() {
    static QPointer<GuiQueue> instance;
    if (!instance) instance = new GuiQueue;
    return *instance;
  }

  void Add(std::function<void()> function) {
    const std::lock_guard lock(mutex);
    functions.push_back(std::move(function));
    wakeUp.Signal();
  }

 private:
  GuiQueue() : QObject(QCoreApplication::instance()) {
    connect(&notifier, &QSocketNotifier::activated, this, &GuiQueue::RunNext);
  }

  /// One at a time, so that the rest go on in a nested loop that the function may start.
  void RunNext() {
    std::unique_lock lock(mutex);
    if (functions.empty()) return;
    const std::function<void()> function = std::move(functions.front());
    functions.pop_front();
    if (functions.empty()) wakeUp.Reset();
    lock.unlock();
    function();
  }

  std::mutex mutex;
  std::deque<std::function<void()>> functions;
  WakeUp wakeUp;
  QSocketNotifier notifier{wakeUp.Descriptor(), QSocketNotifier::Read};
};

}  // namespace

struct GuiHandOver::State {
  using Flag = std::shared_ptr<std::atomic<bool>>;
  struct Job {
    std::function<void()> function;
    Flag done;
  };

  /// Null when cancelled; otherwise the flag that is set, under the mutex, once the function has run.
  static Flag Queue(const std::shared_ptr<State>& state, std::function<void()> function) {
    const std::lock_guard lock(state->mutex);
    if (state->cancelled) return nullptr;
    state->jobs.push_back({std::move(function), std::make_shared<std::atomic<bool>>(false)});
    state->queued.store(true, std::memory_order_release);
    // It holds the state, because the function may destroy the hand-over.
    state->queue.Add([state] { state->RunOne(); });
    return state->jobs.back().done;
  }

  bool RunOne() {
    std::unique_lock lock(mutex);
    if (jobs.empty()) return false;
    const Job job = std::move(jobs.front());
    jobs.pop_front();
    queued.store(!jobs.empty(), std::memory_order_relaxed);
    lock.unlock();
    const auto release = qScopeGuard([&] {
      const std::lock_guard finish(mutex);
      *job.done = true;
      changed.notify_all();
    });
    job.function();
    return true;
  }

  GuiQueue& queue = GuiQueue::Instance();
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Job> jobs;
  std::atomic<bool> queued = false;  // jobs is not empty
  std::atomic<bool> cancelled = false;
};

GuiHandOver::GuiHandOver() : state(std::make_shared<State>()) {}

GuiHandOver::~GuiHandOver() { Cancel(); }

bool GuiHandOver::Call(std::function<void()> function) {
  const auto done = State::Queue(state, std::move(function));
  if (!done) return false;
  // The GUI thread usually runs it within microseconds, far sooner than this thread would wake from a sleep.
  const auto ended = [&] { return done->load(std::memory_order_acquire) || state->cancelled.load(); };
  if (SpinUntil(ended)) return done->load(std::memory_order_acquire);
  std::unique_lock lock(state->mutex);
  state->changed.wait(lock, [&] { return *done || state->cancelled; });
  return *done;
}

void GuiHandOver::Post(std::function<void()> function) { State::Queue(state, std::move(function)); }

bool GuiHandOver::AwaitQueued() const {
  return SpinUntil([&] { return state->queued.load(std::memory_order_acquire); });
}

void GuiHandOver::Cancel() {
  std::deque<State::Job> dropped;  // destroyed after the lock is released
  const std::lock_guard lock(state->mutex);
  state->cancelled = true;
  dropped.swap(state->jobs);
  state->queued = false;
  state->changed.notify_all();
}

void GuiHandOver::RunPending() {
  for (const auto keep = state; keep->RunOne();) {
  }
}
