// What moves an axis's scale: following new data, zooming and scrolling.
#include "widgets/plot/axes/PlotAxis.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotMath.h"

void TPlotAxis::SetTrackingEnabled(bool value) {
  // The flag changes before any handler runs, and setting the same value again neither records nor
  // restores anything.
  if (std::exchange(FTrackingEnabled, value) == value) return;
  // Without RestoreValuesOnResume a pause records nothing and a resume leaves the scale where it is.
  if (FRestoreValuesOnResume && !value) UpdateResumeValues();
  // A handler of the restored range may delete this axis, or the plot with it: what is gone changes no further.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  if (FRestoreValuesOnResume && value) {
    // A scale paused at 0 to 100 and then zoomed to 20 to 30 comes back as 0 to 100.
    SetMinSpan(resume.Min, resume.Span);
    if (!delivery.MayGoOn(*this)) return;
    SetLabelsMinLength(resume.LabelsMinLength);
  }
  DoChange();
}

void TPlotAxis::NewTrackingData(double value) {
  // An infinite value would make the span infinite, and NaN fails every comparison below.
  if (!FTrackingEnabled || !std::isfinite(value)) return;
  // The first value after a reset just places the scale; following and margins begin with the
  // second.
  if (!std::exchange(firstAlignDone, true)) return AlignFirst(value);
  // Each step may raise the range events, whose handler may delete this axis: what is gone follows no further.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  Follow(value, delivery);
  if (delivery.MayGoOn(*this)) KeepTrackingMargins(value, delivery);
}

// On a scale from 0 to 100, a first value of 250 gives 250 to 350 with ipafsMin or ipafsAuto, and
// 150 to 250 with ipafsMax. ipafsAuto leaves the scale alone when the value is already on it.
void TPlotAxis::AlignFirst(double value) {
  const bool offScale = value < FMin || value > Max();
  if (FTrackingAlignFirstStyle == ipafsMin || (FTrackingAlignFirstStyle == ipafsAuto && offScale))
    SetMinSpan(value, FSpan);
  else if (FTrackingAlignFirstStyle == ipafsMax)
    SetMinSpan(value - FSpan, FSpan);
}

void TPlotAxis::Follow(double value, const TPlotDelivery& delivery) {
  const bool above = value > Max(), below = value < FMin;
  switch (FTrackingStyle) {
    case iptsScrollSmooth:
    case iptsScrollPage:
      // The scrolling styles return here and so skip the snapping to an increment, which would
      // alter their span.
      return ScrollToShow(value);
    case iptsScaleMinMax:
      SetMinSpan(below ? value : FMin, above ? value - FMin : FSpan);
      break;
    case iptsScaleMax:
      if (!above) return;
      SetMinSpan(FMin, value - FMin);
      break;
    case iptsScaleMin:
      if (!below) return;
      SetMinSpan(value, Max() - value);
      break;
    case iptsExpandMinMax:
      // Both flags were taken before the range changed, so at most one of these calls runs. The
      // opposite end stays put: on 0 to 100, a value of -20 gives -20 to 100.
      if (above) SetMinSpan(FMin, value - FMin);
      if (below) SetMinSpan(value, Max() - value);
      break;
    case iptsExpandCollapse:
      ZoomToFit();
      break;
    case iptsExpandCollapseFast:
      ZoomToFitFast();
      break;
  }
  if (delivery.MayGoOn(*this)) SnapToTrackingIncrement();
}

// On 0 to 100, a value of 105 gives 5 to 105 when smooth and 100 to 200 by pages.
void TPlotAxis::ScrollToShow(double value) {
  const bool smooth = FTrackingStyle == iptsScrollSmooth;
  if (value < FMin) return SetMinSpan(smooth ? value : FMin - FSpan, FSpan);
  if (value <= Max()) return;
  double span = FSpan;
  // A span not above the limit grows to reach from Min to the value; a longer one is cut to the
  // limit. With a limit of 50 and smooth scrolling, 0 to 40 and a value of 45 give 0 to 45, while
  // 0 to 60 and 65 give 15 to 65.
  if (FTrackingScrollCompressMax != 0)
    span = FSpan > FTrackingScrollCompressMax ? FTrackingScrollCompressMax : value - FMin;
  SetMinSpan(smooth ? value - span : FMin + span, span);
}

void TPlotAxis::KeepTrackingMargins(double value, const TPlotDelivery& delivery) {
  // The order matters, as each step reads the range that the one before left. The minimum span
  // widens about the middle, the lower margin shifts the scale with its span kept, and the upper
  // margin stretches it: on 0 to 100 with a margin of 10, a value of 95 moves Max to 105.
  if (FSpan < FTrackingSpanMinimum) SetMinSpan(Mid() - FTrackingSpanMinimum / 2, FTrackingSpanMinimum);
  if (!delivery.MayGoOn(*this)) return;
  if (FTrackingMinMargin != 0 && value < FMin + FTrackingMinMargin) SetMinSpan(value - FTrackingMinMargin, FSpan);
  if (!delivery.MayGoOn(*this)) return;
  if (FTrackingMaxMargin != 0 && value > Max() - FTrackingMaxMargin)
    SetMinSpan(FMin, value + FTrackingMaxMargin - FMin);
}

void TPlotAxis::SnapToTrackingIncrement() {
  // The increments come from the last tick list, so before the first one there is nothing to snap
  // to.
  const double step = FTrackingIncrementStyle == iptisMajor ? majorIncrement : minorIncrement;
  if (FTrackingIncrementStyle == iptisMinimum || step <= 0) return;
  // An end that misses a multiple by a rounding error must not move on by a whole step with every value.
  constexpr double kTolerance = 1e-9;
  // Both ends move outward: with a step of 10, a scale from 3 to 97 becomes 0 to 100.
  const double low = std::floor(FMin / step + kTolerance) * step, high = std::ceil(Max() / step - kTolerance) * step;
  if (high > low && std::isfinite(high - low)) SetMinSpan(low, high - low);
}

void TPlotAxis::ZoomToFit() { FitChannels(false); }

void TPlotAxis::ZoomToFitFast() { FitChannels(true); }

void TPlotAxis::FitChannels(bool fast) {
  // The extremes start crossed over, so without a channel on this axis high stays below low and
  // the scale is left alone. The same test leaves it alone when all values are equal.
  double low = kPlotValueLimit, high = -kPlotValueLimit;
  for (TPlotChannelCustom* channel : Plot().Channels()) {
    if (FName.compare(IsXAxis() ? channel->XAxisName() : channel->YAxisName(), Qt::CaseInsensitive) != 0) continue;
    if (IsXAxis()) {
      low = std::min(low, fast ? channel->RunningXMin() : channel->GetDrawMinX());
      high = std::max(high, fast ? channel->RunningXMax() : channel->GetDrawMaxX());
    } else {
      low = std::min(low, fast ? channel->RunningYMin() : channel->GetDrawMinY());
      high = std::max(high, fast ? channel->RunningYMax() : channel->GetDrawMaxY());
    }
  }
  if (high <= low) return;
  const double range = fast ? high - low : std::max(high - low, FTrackingSpanMinimum);
  // Data from 10 to 90 with both margins at 5 gives Min 5 and Span 90.
  SetMinSpan(low - FTrackingMinMargin, range + FTrackingMaxMargin + FTrackingMinMargin);
}

void TPlotAxis::Zoom(double factor) {
  if (IsLog()) return ZoomSteps(-factor);
  // Written as a negation so that NaN is refused as well.
  if (!(factor > 0)) throw EException("Linear Scale Zoom Factor must be Greater than Zero");
  SetMinSpan(Mid() - FSpan * factor / 2, FSpan * factor);
}

void TPlotAxis::ZoomSteps(double steps) {
  const double factor = Power(10, steps), span = FSpan / factor;
  // One step turns a linear 0 to 100 into 45 to 55, about the middle. A logarithmic 1 to 1000
  // becomes 10 to about 110, so each end moves in by roughly a decade.
  SetMinSpan(IsLog() ? ScaleMin() * factor : Mid() - span / 2, span);
}

void TPlotAxis::ScrollBy(double fraction) {
  // A linear scale keeps its span, a logarithmic one the ratio of its ends.
  const double ratio = IsLog() ? (ScaleMin() + FSpan) / ScaleMin() : 0;
  const auto spanFrom = [&](double min) { return IsLog() ? min * (ratio - 1) : FSpan; };
  double min = FractionToPosition(fraction);
  if (FScrollMinMaxEnabled && min <= FScrollMin)
    min = FScrollMin;
  else if (FScrollMinMaxEnabled && min + spanFrom(min) >= FScrollMax)
    min = IsLog() ? FScrollMax / ratio : FScrollMax - FSpan;
  SetMinSpan(min, spanFrom(min));
}

void TPlotAxis::ZoomToPixelRect(const TRect& rect) {
  // The corner with the lower value comes first, but a reversed scale turns the two round, hence
  // the minimum and the absolute value below. A rectangle without extent along the scale changes
  // nothing.
  const double a = PixelsToPosition(IsHorz() ? rect.Left : rect.Bottom);
  const double b = PixelsToPosition(IsHorz() ? rect.Right : rect.Top);
  if (a != b) SetMinSpan(std::min(a, b), std::abs(b - a));
}
