#include "widgets/plot/objects/PlotLimit.h"

#include "widgets/plot/control/PlotComponent.h"

void TPlotLimit::SetLine1Position(double value) {
  const double old = FLine1Position;
  Store(FLine1Position, value);
  if (old != value) Plot().Raise(&TPlotEvents::OnLimitLine1PositionChange, *this, old, value);
}

void TPlotLimit::SetLine2Position(double value) {
  const double old = FLine2Position;
  Store(FLine2Position, value);
  if (old != value) Plot().Raise(&TPlotEvents::OnLimitLine2PositionChange, *this, old, value);
}

bool TPlotLimit::IsBackground() const {
  if (FStyle == iplsBandX || FStyle == iplsBandY) return FFillStyle != bsClear;
  return FStyle == iplsPolyBandX || FStyle == iplsPolyBandY;
}

void TPlotLimit::ApplyKindDefaults() {
  SetXAxisName(Plot().Master().XAxisManager.FirstName());
  SetYAxisName(Plot().Master().YAxisManager.FirstName());
}
