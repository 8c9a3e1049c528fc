#pragma once

#include "platform/Control.h"

/// The small window that shows a fader's position during a drag. It never takes the focus.
class TTrackHintWindow : public TControl {
  Q_OBJECT

 public:
  explicit TTrackHintWindow(QWidget* owner);
  /// Shows `hint` from the top left of `rect` on the screen, moved as far as it takes to stay on that screen.
  void ActivateHint(const TRect& rect, const QString& hint);
  /// The size of the current text.
  TRect CalcHintRect() const;

 protected:
  void Paint(TCanvas& canvas) override;
};
