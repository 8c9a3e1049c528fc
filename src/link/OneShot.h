#pragma once

#include "platform/Timer.h"

/// Makes `timer` call `handler` once each time it is enabled.
template <class Handler>
void SetUpOneShot(TTimer& timer, int intervalMs, Handler handler) {
  timer.SetInterval(intervalMs);
  QObject::connect(&timer, &TTimer::OnTimer, &timer, [&timer, handler] {
    timer.SetEnabled(false);
    handler();
  });
}
