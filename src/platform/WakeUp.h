#pragma once

#include <atomic>

/// Lets a worker thread sleep until another thread signals it, a descriptor has input, or a time has passed.
class WakeUp {
 public:
  enum class Result { Woken, Readable, Failed };
  static constexpr int kNoDescriptor = -1;
  static constexpr int kForever = -1;

  WakeUp();
  WakeUp(const WakeUp&) = delete;
  ~WakeUp();

  bool IsValid() const { return event >= 0; }
  /// From any thread. A signal that nobody waits for ends the next wait.
  void Signal();
  /// For a thread that waits in an event loop: this is readable from a signal until Reset.
  int Descriptor() const { return event; }
  void Reset();
  /// Woken also stands for the time having passed, and Readable also for a hang-up, which the read then reports.
  /// Without a descriptor it spins a moment before it sleeps, since the signal is then expected from this process.
  Result Wait(int descriptor, int timeoutMs);

 private:
  int event;
  std::atomic<bool> signalled = false;
};
