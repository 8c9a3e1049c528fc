#include "widgets/panels/UiBlinkingControlsList.h"

std::shared_ptr<TUiBlinkingControlsList> TUiBlinkingControlsList::Shared() {
  static std::weak_ptr<TUiBlinkingControlsList> current;
  auto list = current.lock();
  if (!list) current = list = std::shared_ptr<TUiBlinkingControlsList>(new TUiBlinkingControlsList);
  return list;
}

TUiBlinkingControlsList::TUiBlinkingControlsList() {
  connect(&timer, &TTimer::OnTimer, this, &TUiBlinkingControlsList::TimerFired);
  timer.SetInterval(IntervalOff);
  timer.SetEnabled(true);
}

void TUiBlinkingControlsList::TimerFired() {
  showBlinkColor = !showBlinkColor;
  timer.SetInterval(showBlinkColor ? IntervalOn : IntervalOff);
  emit OnPhase(showBlinkColor);
}
