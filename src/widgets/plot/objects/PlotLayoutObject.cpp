/*
 * Stores the span of a layout object along its side, in percent. The two single setters keep the
 * ends at least kNarrowestSpan apart by moving the other end; SetPercents skips these checks and
 * leaves them to its caller.
 */
#include "widgets/plot/objects/PlotLayoutObject.h"

namespace {

constexpr double kWholeSide = 100;
constexpr double kNarrowestSpan = 1;

/// NaN becomes `low`.
double ClampPercent(double value, double low, double high) { return value >= low ? std::min(value, high) : low; }

}  // namespace

// With a stop of 50, a start of 60 pushes the stop to 61. A start of 99.5 becomes 99, which leaves
// room for the stop at 100.
void TPlotLayoutObject::SetStartPercent(double value) {
  value = ClampPercent(value, 0, kWholeSide - kNarrowestSpan);
  FStopPercent = std::max(FStopPercent, value + kNarrowestSpan);
  if (std::exchange(FStartPercent, value) != value) DoChange();
}

// The mirror case: with a start of 40, a stop of 30 pulls the start down to 29.
void TPlotLayoutObject::SetStopPercent(double value) {
  value = ClampPercent(value, kNarrowestSpan, kWholeSide);
  FStartPercent = std::min(FStartPercent, value - kNarrowestSpan);
  if (std::exchange(FStopPercent, value) != value) DoChange();
}

void TPlotLayoutObject::SetPercents(double stop, double start) {
  FStopPercent = stop;
  FStartPercent = start;
  DoLayoutChange();
}
