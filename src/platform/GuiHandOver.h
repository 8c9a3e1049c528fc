#pragma once

#include <functional>
#include <memory>

/// Lets worker threads have functions run on the GUI thread. Unlike a blocking queued connection it can be cancelled,
/// so the GUI thread may wait for a worker that is waiting for it. Create, cancel and destroy it on the GUI thread.
class GuiHandOver {
 public:
  GuiHandOver();
  GuiHandOver(const GuiHandOver&) = delete;
  /// Cancels. The workers must have ended by now; a function that is running may destroy the hand-over.
  ~GuiHandOver();

  /// Waits until the GUI thread has run `function`; false when cancelled first. Cancelling releases the worker even
  /// while the function runs, so the function must own its data and capture nothing of the worker's by reference.
  bool Call(std::function<void()> function);
  /// As Call, without waiting; from any thread.
  void Post(std::function<void()> function);

  /// On the GUI thread, after asking a worker for something that it hands over at once: spins a moment until a
  /// function has been queued, so that the event loop finds it without having to sleep. False when none came.
  bool AwaitQueued() const;

  /// Releases every waiting worker, drops what has not begun, and makes later calls fail at once.
  void Cancel();
  /// Runs what is waiting now, for a GUI thread that is outside its event loop.
  void RunPending();

 private:
  struct State;
  std::shared_ptr<State> state;
};
