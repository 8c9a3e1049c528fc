#pragma once

#include "platform/Timer.h"

/// The interval of a timer that only moves work out of the event being handled.
inline constexpr int kAtOnceMs = 1;

/// Makes `timer` call `handler` once each time it is enabled.
template <class Handler>
void SetUpOneShot(TTimer& timer, int intervalMs, Handler handler) {
  timer.SetInterval(intervalMs);
  QObject::connect(&timer, &TTimer::OnTimer, &timer, [&timer, handler] {
    timer.SetEnabled(false);
    handler();
  });
}
