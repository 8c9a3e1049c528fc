#pragma once

#include "platform/BasicControls.h"

/// A label whose caption is a row of hyphens. It draws them at a fixed pitch, which no font keeps at every scale, so
/// that a delay line ends at its marker.
class TDashLabel : public TLabel {
  Q_OBJECT

 public:
  using TLabel::TLabel;

 protected:
  void Paint(TCanvas& canvas) override;
};
