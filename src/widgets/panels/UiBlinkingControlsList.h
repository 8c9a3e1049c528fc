#pragma once

#include <memory>

#include "platform/Timer.h"

/// The one timer that makes all blinking labels change colour in step. It lives for as long as any label does.
class TUiBlinkingControlsList : public QObject {
  Q_OBJECT

 public:
  static std::shared_ptr<TUiBlinkingControlsList> Shared();

  // Milliseconds in the font colour and in the blink colour; a change counts from the next phase.
  std::uint16_t IntervalOff = 500;
  std::uint16_t IntervalOn = 500;

 signals:
  void OnPhase(bool showBlinkColor);

 private:
  TUiBlinkingControlsList();
  void TimerFired();

  TTimer timer;
  bool showBlinkColor = true;  // so that the first tick shows the font colour
};
