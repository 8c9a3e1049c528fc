#pragma once

#include "platform/Component.h"

/// A repeating timer on the GUI thread, off at first. Enabling a running timer does not restart it; changing its
/// interval does. An interval of 0 never ticks. It goes on ticking while its own handler shows a modal window.
class TTimer : public TComponent {
  Q_OBJECT
  PUBLISHED_THEN(bool, Enabled, Reschedule(), false)
  PUBLISHED_THEN(int, Interval, Reschedule(), 1000)

  using TComponent::TComponent;
  /// Enables the timer and counts a whole interval from now.
  void Restart();

 signals:
  void OnTimer(QObject* sender);

 protected:
  void timerEvent(QTimerEvent* event) override;

 private:
  void Reschedule();

  int timerId = 0;
};
