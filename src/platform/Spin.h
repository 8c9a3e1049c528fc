#pragma once

#include <chrono>
#include <thread>

/// How long a thread that expects a partner thread to answer soon keeps the processor before it sleeps. A sleeping
/// thread takes tens of microseconds to run again once woken, longer than a whole round trip to a peer that answers at
/// once, and a device link makes several such hand-overs for every command.
inline constexpr std::chrono::microseconds kSpinBudget{300};

/// Waits for `condition` without sleeping, for at most `budget`; true when it holds.
template <class Condition>
bool SpinUntil(Condition condition, std::chrono::microseconds budget = kSpinBudget) {
  if (condition()) return true;
  const auto end = std::chrono::steady_clock::now() + budget;
  do {
    // The partner may have been woken on this very processor.
    std::this_thread::yield();
    if (condition()) return true;
  } while (std::chrono::steady_clock::now() < end);
  return false;
}
