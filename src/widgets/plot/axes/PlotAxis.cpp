/*
 * Keeps an axis's range, converts between values and pixels, builds its ticks and has it drawn.
 * BuildTickList lays out scaleRect first, because the conversions and the number of labels depend
 * on it, then plans the ticks and asks for their texts; Draw only refreshes their pixels. Label
 * texts pass through an event handler that may delete the axis or the plot, so code that goes on
 * after such a call asks a Delivery before it touches members again.
 */
#include "widgets/plot/axes/PlotAxis.h"

#include "widgets/plot/axes/PlotAxisPainter.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PlotMath.h"

namespace {

// Keeps the span above zero, since it serves as a divisor.
constexpr double kSmallestSpan = 1e-300;
// Bounds a pixel position before it becomes an int, which a far value would overflow.
constexpr double kFarthestPixel = 32000;

/// NaN leaves the old value.
double Limited(double value, double low, double old) {
  // NaN has no order, so clamp could not bring it into range; infinities do end up at the limits.
  return std::isnan(value) ? old : std::clamp(value, low, kPlotValueLimit);
}

// The pair must go first: replacing the lone return before it would leave a line feed behind.
QString OnOneLine(QString text) { return text.replace("\r\n", " ").replace('\r', ' '); }

}  // namespace

TRect AxesPixelRect(const TPlotAxis& xAxis, const TPlotAxis& yAxis) {
  return iNormalizedRectXY(xAxis.IsVert(), xAxis.MinPixels(), yAxis.MinPixels(), xAxis.MaxPixels(), yAxis.MaxPixels());
}

// The axis looks for its crossing partner among axes of the other kind, but for its alignment
// partner among its own.
TPlotAxis::TPlotAxis(TPlotComponent& plot, TPlotObjectKind kind, TPlotObjectKind crossingKind)
    : TPlotLayoutObject(plot, kind),
      cartesianRefAxis(*this, crossingKind, FCartesianChildRefAxisName),
      alignRefAxis(*this, kind, FAlignRefAxisName) {}

TPlotXAxis::TPlotXAxis(TPlotComponent& plot) : TPlotAxis(plot, TPlotObjectKind::XAxis, TPlotObjectKind::YAxis) {
  // IsTimePlot is virtual, so an axis made while the plot's base constructor still runs would get
  // the base's answer.
  FTrackingStyle = plot.IsTimePlot() ? iptsScrollSmooth : iptsScaleMinMax;
  FTrackingAlignFirstStyle = ipafsAuto;
}

void TPlotAxis::DefineProperties(TFiler& filer) {
  // Older forms hold the span under this name.
  filer.DefineProperty("Span_2",
                       [this](const TValue& value) { FSpan = Limited(value.AsFloat(), kSmallestSpan, FSpan); });
}

void TPlotAxis::SetMin(double value) { ChangeRange(value, FSpan); }

void TPlotAxis::SetSpan(double value) { ChangeRange(FMin, value); }

void TPlotAxis::SetMinSpan(double newMin, double newSpan) {
  // A logarithmic axis cannot start at or below zero, so (-5, 0) becomes (1, 1) there.
  ChangeRange(IsLog() && newMin <= 0 ? 1 : newMin, IsLog() && newSpan <= 0 ? 1 : newSpan);
}

// The ranges are compared after limiting, so a NaN or a value limited back to the present one
// changes nothing and raises nothing. Going from min 0, span 100 to span 50 raises the span event,
// then the combined one, but no min event.
void TPlotAxis::ChangeRange(double newMin, double newSpan) {
  const TRange old = Range();
  FMin = Limited(newMin, -kPlotValueLimit, FMin);
  FSpan = Limited(newSpan, kSmallestSpan, FSpan);
  const TRange now = Range();
  if (now == old) return;
  DoChange();
  // The block holds back only the range events; DoChange has already run.
  if (BlockMinSpanEvents) return;
  // Each handler may delete this axis, or the plot with it: an axis that is gone raises no further event. A handler
  // that moves the axis again has reported the range from here on with its own events, so that none of these reports
  // a range that the axis no longer has.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  // The delivery is asked first because Range reads this axis, which may be gone.
  const auto mayGoOn = [&] { return delivery.MayGoOn(*this) && Range() == now; };
  if (now.Min != old.Min) Plot().DoAxisMinChange(*this, old.Min, now.Min);
  if (!mayGoOn()) return;
  if (now.Span != old.Span) Plot().DoAxisSpanChange(*this, old.Span, now.Span);
  if (!mayGoOn()) return;
  Plot().DoAxisMinSpanChange(*this, old.Min, old.Span, now.Min, now.Span);
}

void TPlotAxis::SetDesiredIncrement(double value) { Store(FDesiredIncrement, Limited(value, 0, FDesiredIncrement)); }

void TPlotAxis::SetScaleType(TPlotScaleType value) {
  if (std::exchange(FScaleType, value) == value) return;
  // Set directly and not through ChangeRange, so its range events are not raised here.
  FMin = ScaleMin();
  DoChange();
}

// FSpan is a difference of values even on a logarithmic scale: a minimum of 1 and a span of 999
// reach 1000, which is 3 decades.
double TPlotAxis::Decades() const { return Log10(ScaleMin() + FSpan) - Log10(ScaleMin()); }

// The pixels of the lowest and the highest value, in that order. Pixels grow downwards, so a
// vertical scale starts at its bottom, and start may be greater than stop.
std::pair<int, int> TPlotAxis::ScaleEnds() const {
  const auto [start, stop] =
      IsHorz() ? std::pair(scaleRect.Left, scaleRect.Right) : std::pair(scaleRect.Bottom, scaleRect.Top);
  return FReverseScale ? std::pair(stop, start) : std::pair(start, stop);
}

// With min 0, span 100 and a scale from pixel 50 to 250, the value 25 lies 25 * 2 = 50 pixels
// along, at 100. A logarithmic axis treats values at or below zero as 1.
int TPlotAxis::PositionToPixels(double value) const {
  const auto [start, stop] = ScaleEnds();
  const double offset = IsLog() ? Log10(value <= 0 ? 1 : value) - Log10(ScaleMin()) : value - FMin;
  const double extent = IsLog() ? Decades() : FSpan;
  const double pixels = offset * ((stop - start) / extent);
  // An extent of next to nothing, or NaN, has no place on the scale and gets its middle. Decades
  // can be 0 even though FSpan is not, when the span is tiny beside the minimum.
  if (extent <= kSmallestSpan || std::isnan(pixels)) return (start + stop) / 2;
  return Trunc(std::clamp(start + std::nearbyint(pixels), -kFarthestPixel, kFarthestPixel));
}

// Inverse of the scaling in PositionToPixels. On a logarithmic scale from 1 to 1000, half way is
// 10 to the power 1.5, about 31.6.
double TPlotAxis::FractionToPosition(double fraction) const {
  return IsLog() ? Power(10, Log10(ScaleMin()) + fraction * Decades()) : FMin + fraction * FSpan;
}

double TPlotAxis::PixelsToPosition(int pixels) const {
  const auto [start, stop] = ScaleEnds();
  // A scale without length would divide by zero. Pixels beyond the ends are extrapolated, not
  // limited.
  return start == stop ? FMin : FractionToPosition((static_cast<double>(pixels) - start) / (stop - start));
}

double TPlotAxis::PercentToPosition(double fraction) const {
  const double share = FStopPercent - FStartPercent;
  if (share <= 0) return 0;
  // The fraction is turned into a share of the axis's own stretch: with 20 to 70 percent, 0.45
  // gives (45 - 20) / 50 = 0.5.
  const double along = (fraction * 100 - FStartPercent) / share;
  return FractionToPosition(FReverseScale ? 1 - along : along);
}

bool TPlotAxis::PointOnScale(double value) const {
  const auto [start, stop] = ScaleEnds();
  const int pixel = PositionToPixels(value);
  // NaN needs its own test, because PositionToPixels puts it in the middle. Comparing pixels
  // accepts a value just past the end if it rounds onto the end.
  return !std::isnan(value) && pixel >= std::min(start, stop) && pixel <= std::max(start, stop);
}

// A Cartesian axis ignores ReverseSide: bottom if horizontal, right if vertical.
TPlotQuadSide TPlotAxis::QuadSide() const {
  if (IsHorz()) return ReverseSide && !IsCartesian() ? iqsTop : iqsBottom;
  return ReverseSide || IsCartesian() ? iqsRight : iqsLeft;
}

void TPlotAxis::CalcScaleRect(TCanvas& canvas) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());  // the labels' handler may delete the plot
  // Held in a local because endMargin belongs to an axis that may have gone with its plot.
  const int margin = IsCartesian() ? 0 : TPlotAxisPainter(*this, canvas).StackingMargin();
  if (!delivery.MayGoOn()) return;
  endMargin = margin;
  // Room is kept only at a stacked end. Start means left or bottom here, even when FReverseScale
  // swaps the values.
  const int startMargin = StartStacked ? endMargin : 0, stopMargin = StopStacked ? endMargin : 0;
  scaleRect = DrawRect;
  if (IsHorz()) {
    scaleRect.Left += startMargin;
    scaleRect.Right -= stopMargin;
  } else {
    scaleRect.Bottom -= startMargin;
    scaleRect.Top += stopMargin;
  }
}

TRect TPlotAxis::FocusRect() const {
  constexpr int kInset = 2, kCartesianReach = 5;
  if (!IsCartesian()) return IsHorz() ? scaleRect.Inflated(endMargin, -kInset) : scaleRect.Inflated(-kInset, endMargin);
  // With the scale's top at 100 and FMajorLength 7, the edge is 100 - 4 - 5 = 91. The depth is
  // requiredWidth, as GetRequiredWidth last stored it.
  const int edge = (IsHorz() ? scaleRect.Top : scaleRect.Left) - (FMajorLength + 1) / 2 - kCartesianReach;
  return IsHorz() ? TRect{scaleRect.Left, edge, scaleRect.Right, edge + requiredWidth}
                  : TRect{edge, scaleRect.Top, edge + requiredWidth, scaleRect.Bottom};
}

int TPlotAxis::TickListAdd(const QString& text, TPlotTickType type, double position) {
  // Thrown before the tick is added, so a refused call leaves the list as it was.
  if (IsLog() && position <= 0) throw EException("Log Scale Requires Position to be Greater Than Zero");
  ticks.push_back({.TickType = type, .Position = position, .Text = text});
  DoChange();
  return TickListCount() - 1;
}

void TPlotAxis::TickListClear() {
  FreeTicks();
  DoChange();
}

int TPlotAxis::GetMaxLabelWidth(TCanvas& canvas) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());  // the label's handler may delete this axis or the plot
  // Probes a multiple of the span: min 250 and span 100 give 2 * 100 + 100 = 300.
  const QString probe = GetProbeLabelText(std::trunc(FMin / FSpan) * FSpan + FSpan);
  if (!delivery.MayGoOn()) return 0;
  canvas.Font = FLabelsFont;
  // Comes after the probe, which may just have raised FLabelsMinLength.
  int width = std::max(Round(canvas.TextWidth("0") * FLabelsMinLength), iTextWidthMultiLine(canvas, probe));
  for (const TPlotTickObject& tick : ticks) width = std::max(width, iTextWidthMultiLine(canvas, tick.Text));
  return width;
}

// How many labels fit on the scale. Along it, a label 40 wide with zeros 6 wide and a separation
// of 1 takes 40 + 12 = 52 pixels, so a scale of 520 holds 10. Otherwise the line height counts.
int TPlotAxis::LabelSlots(TCanvas& canvas) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());  // the labels' handler may delete the plot
  const int labelWidth = LabelsAlongScale() ? GetMaxLabelWidth(canvas) : 0;
  if (!delivery.MayGoOn()) return 0;
  canvas.Font = FLabelsFont;
  const double space = LabelsAlongScale() ? labelWidth + canvas.TextWidth("0") * (FLabelSeparation + 1)
                                          : canvas.TextHeight() * (FLabelSeparation + 1);
  // At least 1, so that the division never meets zero.
  return ScaleLength() / std::max(Round(space), 1);
}

void TPlotAxis::BuildTickList(TCanvas& canvas) {
  // The labels' handler may delete this axis, or the plot with it, which then builds no further.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  CalcScaleRect(canvas);
  if (!delivery.MayGoOn(*this)) return;
  if (!TickListCustom) {
    FreeTicks();
    const int labelSlots = LabelSlots(canvas);
    if (!delivery.MayGoOn(*this)) return;
    const TPlotTickPlan plan({ScaleMin(), FSpan, labelSlots, ScaleLength(), FMinorCount, FDesiredStart,
                              FDesiredIncrement, IsLog(), FLabelsVisible, FLabelsFormatStyle});
    // FMin is written only if the plan moved the start. Minimum and span must be in place before
    // plan.Ticks, whose filter calls PointOnScale; they are set directly, without ChangeRange's
    // events.
    if (plan.Min() != ScaleMin()) FMin = plan.Min();
    FSpan = plan.Span();
    majorIncrement = plan.MajorIncrement();
    minorIncrement = plan.MinorIncrement();
    auto built = plan.Ticks([this](double position) { return PointOnScale(position) && (!IsLog() || position > 0); });
    // Texts go into the local list, which replaces the member only once the handlers are done. The
    // delivery is asked before each major label, since the previous one's handler may have deleted
    // the axis.
    for (TPlotTickObject& tick : built)
      if (tick.TickType == ipttMajor && delivery.MayGoOn(*this)) tick.Text = GetLabelText(tick.Position);
    if (!delivery.MayGoOn(*this)) return;
    ticks = std::move(built);
  }
  UpdateTickPixels();
}

// A hidden tick keeps its old PositionPixels, so Show must be tested before that is used.
void TPlotAxis::UpdateTickPixels() {
  for (TPlotTickObject& tick : ticks) {
    tick.Show = PointOnScale(tick.Position);
    if (tick.Show) tick.PositionPixels = PositionToPixels(tick.Position);
  }
}

TPlotValueFormat TPlotAxis::LabelFormat() const {
  return {FLabelsFormatStyle, FDateTimeFormat, FLabelsPrecisionStyle, FLabelsPrecision};
}

TPlotValueFormat TPlotAxis::CursorFormat() const {
  if (FCursorUseDefaultFormat) return LabelFormat();
  return {FCursorFormatStyle, FCursorDateTimeFormat, FCursorPrecisionStyle, FCursorPrecision};
}

// A handler can change the text in two ways: through what DoAxisCustomizeLabel returns, or by
// calling SetCustomizeLabelEventText, which wins. The flag is cleared first so that an earlier
// label's text does not carry over.
QString TPlotAxis::FormatValueText(const TPlotValueFormat& format, double value) {
  eventText = FormatPlotValue(value, format, FSpan, IsLog());
  eventTextModified = false;
  // A value that a logarithmic scale cannot hold is returned without asking the handler.
  if (IsLog() && format.Style == iptfValue && value <= 0) return eventText;
  // The handler may delete this axis, whose text is still read afterwards, or the plot with it.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  const QString text = Plot().DoAxisCustomizeLabel(*this, value, eventText);
  return delivery.MayGoOn() && eventTextModified ? eventText : text;
}

void TPlotAxis::SetCustomizeLabelEventText(const QString& text) {
  eventText = text;
  eventTextModified = true;
}

QString TPlotAxis::GetLabelText(double value) { return FormatValueText(LabelFormat(), value); }

void TPlotAxis::DrawGridLines(TCanvas& canvas, const TRect& rect, const std::optional<TPen>& minor,
                              const std::optional<TPen>& major, TColor backGroundColor) const {
  if (!FGridLinesVisible) return;
  for (const TPlotTickObject& tick : ticks) {
    const std::optional<TPen>& pen = tick.TickType == ipttMajor ? major : minor;
    // A missing pen leaves out that kind of line, minor or major.
    if (!tick.Show || !pen) continue;
    canvas.Pen = *pen;
    const TPenGapsFilled gaps(canvas, backGroundColor);
    const int at = tick.PositionPixels;
    IsHorz() ? canvas.Line(at, rect.Top, at, rect.Bottom) : canvas.Line(rect.Left, at, rect.Right, at);
  }
}

QString TPlotAxis::GetProbeLabelText(double value) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());  // the label's handler may delete this axis or the plot
  const QString text = GetLabelText(value);
  if (delivery.MayGoOn() && FLabelsMinLengthAutoAdjust)
    FLabelsMinLength = std::max<double>(FLabelsMinLength, text.size());
  return text;
}

QString TPlotAxis::GetCursorText(double value) { return OnOneLine(FormatValueText(CursorFormat(), value)); }

QString TPlotAxis::GetCursorValueText(double value) {
  TPlotValueFormat format = CursorFormat();
  // Changes a copy, so the cursor keeps its own style while its date format and precision settings
  // still apply.
  format.Style = iptfValue;
  return OnOneLine(FormatValueText(format, value));
}

QString TPlotAxis::GetLegendText(double value) {
  const TPlotValueFormat own{FLegendFormatStyle, FLegendDateTimeFormat, FLegendPrecisionStyle, FLegendPrecision};
  return OnOneLine(FormatValueText(FLegendUseDefaultFormat ? LabelFormat() : own, value));
}

int TPlotAxis::GetCursorTextWidth(const TFont& font) const {
  // An estimate in widths of the digit zero, not a measured text: 5 characters at 8 pixels give
  // 40.
  return Round(font.TextWidth("0") * (FCursorUseDefaultFormat ? FLabelsMinLength : FCursorMinLength));
}

int TPlotAxis::GetLegendTextWidth(const TFont& font) const {
  return Round(font.TextWidth("0") * (FLegendUseDefaultFormat ? FLabelsMinLength : FLegendMinLength));
}

int TPlotAxis::GetRequiredWidth(TCanvas& canvas) {
  const TPlotMasterManager::Delivery delivery(Plot().Master());  // the labels' handler may delete the plot
  const int width = TPlotAxisPainter(*this, canvas).Thickness();
  // Also stores the width for FocusRect, but only if the delivery may go on.
  return delivery.MayGoOn() ? requiredWidth = width : 0;
}

int TPlotAxis::GetRequiredEndMargin(TCanvas& canvas) { return TPlotAxisPainter(*this, canvas).Overhang(); }

void TPlotAxis::DrawSetup(TCanvas& canvas) {
  if (IsCartesian()) TPlotAxisPainter(*this, canvas).ReserveScaleLine();
}

void TPlotAxis::Draw(TCanvas& canvas, TColor) {
  if (!FVisible) return;
  // The range may have moved since the ticks were built, so their pixels are worked out again.
  UpdateTickPixels();
  TPlotAxisPainter(*this, canvas).Draw();
  // FocusRect reads scaleRect, endMargin and requiredWidth, so CalcScaleRect and GetRequiredWidth
  // must have run before a selected axis is drawn.
  if (const TRect focus = FocusRect(); UserSelected())
    canvas.DrawFocusRect({focus.Left, focus.Top, focus.Right + 1, focus.Bottom + 1});
}
