#include "platform/Timer.h"

REGISTER_CLASS(TTimer);

void TTimer::Restart() {
  FEnabled = true;
  Reschedule();
}

void TTimer::Reschedule() {
  if (timerId != 0) killTimer(timerId);
  timerId = FEnabled && FInterval > 0 ? startTimer(FInterval, Qt::PreciseTimer) : 0;
}

void TTimer::timerEvent(QTimerEvent*) {
  // Qt holds a timer back while its own event is being handled; a fresh one goes on ticking in a nested loop.
  Reschedule();
  emit OnTimer(this);
}
