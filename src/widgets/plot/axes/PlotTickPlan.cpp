/*
 * Chooses the spacing of an axis's ticks and lists their positions. Construction copies the
 * request, settles on a unit (plain values, months, years or decades) and picks the smallest round
 * increment that keeps within the tick limit; the desired increment goes first if it fits. Ticks
 * then walks from a start at or before the scale's beginning and keeps what the caller's filter
 * accepts. Date scales count in days until the steps grow to months, after which the increment is
 * a number of months or years. A walk that cannot finish within bounds yields one tick in the
 * middle.
 */
#include "widgets/plot/axes/PlotTickPlan.h"

#include "widgets/plot/core/PlotMath.h"
#include "widgets/plot/core/PlotUtilities.h"

namespace {

constexpr int kMostTicks = 5000;
constexpr int kMultiples[] = {1, 2, 5};
constexpr double kLastCalendarMin = 2'593'224;  // 1 January 9000
constexpr double kFirstYearMin = -182'625;      // 500 years before day 0
constexpr double kLongestCalendarSpan = 36'525;

/// The smallest of 1, 2, 5, 10, 20 ... times 10^exponent that `fits`.
template <class Fits>
double FirstRoundStep(int exponent, Fits fits) {
  for (;; ++exponent)
    for (int multiple : kMultiples)
      if (const double step = multiple * Power(10, exponent); fits(step)) return step;
}

}  // namespace

TPlotTickPlan::TPlotTickPlan(const TPlotTickRequest& request) : scale(request) {
  scale.MaxTicks = std::max(scale.MaxTicks, 1);
  scale.MinorCount = std::max(scale.MinorCount, 0);
  // A logarithmic scale of one decade or less, such as 20 to 150, would show hardly any powers of
  // ten and takes ordinary steps instead.
  if (scale.Logarithmic && Decades() > 1) {
    unit = TUnit::Decade;
    return;
  }
  ChooseIncrement();
  if (unit != TUnit::Value) FitToCalendar();
}

double TPlotTickPlan::Decades() const { return Log10(Max()) - Log10(scale.Min); }

void TPlotTickPlan::ChooseIncrement() {
  int intervals = TakeDesiredIncrement();
  if (intervals == 0)
    intervals = scale.Format == iptfDateTime     ? ChooseDateTimeIncrement()
                : scale.Format == iptfPrice32nds ? ChoosePrice32ndsIncrement()
                                                 : ChooseLinearIncrement();
  // A single interval could leave just one tick on the scale, so the step is halved where the
  // limit allows more.
  if (intervals < 2 && scale.MaxTicks > 1) major /= 2;
}

// Returns the number of intervals, or 0 to leave the choice to the automatic steps.
int TPlotTickPlan::TakeDesiredIncrement() {
  // A span this close to zero would break the logarithms and divisions further on.
  if (scale.Span <= 1e-299) {
    major = scale.Span;
    return 1;
  }
  if (scale.DesiredIncrement == 0) return 0;
  const double intervals = scale.Span / scale.DesiredIncrement;
  // Without labels, ticks only need a pixel each.
  const bool fitsUnlabelled = !scale.LabelsVisible && intervals < scale.LengthPixels / (scale.MinorCount + 1.0);
  if (!fitsUnlabelled && intervals >= scale.MaxTicks) return 0;
  major = scale.DesiredIncrement;
  scale.MaxTicks = std::max(Round(intervals), 1);
  return Round(intervals);
}

int TPlotTickPlan::ChooseLinearIncrement() {
  // The search starts about a decade below the answer. A span of 100 with at most 10 ticks starts
  // at exponent 0, passes over 1, 2 and 5, and stops at 10.
  major = FirstRoundStep(Trunc(Log10(scale.Span) - 1 - Log10(scale.MaxTicks)),
                         [this](double step) { return scale.MaxTicks >= scale.Span / step; });
  return Round(scale.Span / major);
}

int TPlotTickPlan::ChoosePrice32ndsIncrement() {
  const auto fits = [this](double step) { return scale.MaxTicks >= scale.Span / step; };
  // Below 1 the step doubles, so it stays a binary fraction: a span of 1 with at most 10 ticks
  // gives 1/8. From 1 up the usual 1, 2, 5 steps take over.
  major = 1.0 / 256;
  while (major < 1 && !fits(major)) major *= 2;
  if (major >= 1) major = FirstRoundStep(0, fits);
  return Trunc(scale.Span / major);
}

int TPlotTickPlan::ChooseDateTimeIncrement() {
  struct Group {
    int Units;  // in the span
    double UnitsPerDay;
    std::vector<int> Steps;
  };
  const int days = Trunc(scale.Span);
  const Group groups[] = {
      {iDateTimeToMilliseconds(scale.Span), kMillisecondsPerDay, {1, 2, 5, 10, 20, 50, 100, 200, 500}},
      {iDateTimeToSeconds(scale.Span), 86'400, {1, 2, 5, 10, 15, 20, 30}},
      {iDateTimeToMinutes(scale.Span), 1440, {1, 2, 5, 10, 15, 20, 30}},
      {iDateTimeToHours(scale.Span), 24, {1, 2, 4, 6, 12}},
      {days, 1, {1, 7, 14}}};
  // Groups and steps run from fine to coarse, and the first with fewer intervals than MaxTicks
  // wins. One hour with a limit of 10 fails in milliseconds and seconds, then passes at 10 minutes
  // with 6 intervals.
  for (const Group& group : groups) {
    for (int step : group.Steps) {
      if (group.Units / step >= scale.MaxTicks) continue;
      major = step / group.UnitsPerDay;
      return std::max(group.Units / step, 1);
    }
  }
  unit = TUnit::Month;
  // Each step is paired with a nominal length in days. For 365 days and a limit of 6, one month
  // gives 11 intervals and two months give 5, so major becomes 2.
  for (const auto& [months, length] : {std::pair{1, 31}, {2, 61}, {3, 92}, {6, 183}}) {
    major = months;
    if (days / length < scale.MaxTicks) return std::max(days / length, 1);
  }
  unit = TUnit::Year;
  major = FirstRoundStep(0, [&](double years) { return Trunc(days / (365 * years)) < scale.MaxTicks; });
  return std::max(Trunc(days / (365 * major)), 1);
}

// Keeps the dates within years that the calendar functions can handle. The increment needs its
// lower bound because halving a single month or year leaves 0.5, which is no whole calendar step.
void TPlotTickPlan::FitToCalendar() {
  scale.Min = std::clamp(scale.Min, unit == TUnit::Month ? 0 : kFirstYearMin, kLastCalendarMin);
  scale.Span = std::min(scale.Span, kLongestCalendarSpan);
  major = std::clamp(major, 1.0, 100.0);
}

double TPlotTickPlan::FirstPosition() const {
  // Steps back from the desired start to a position not after Min. With values, Min 3, start 25
  // and major 10 give 25 - 3 * 10 = -5, so the ticks still pass through 25.
  if (const double start = scale.DesiredStart; start != 0 && start >= scale.Min && start <= Max())
    return start - std::ceil((start - scale.Min) / major) * major;
  // Truncation goes toward zero, so a negative Min needs the extra step back: -23 with major 10
  // gives -30. A positive one gains an earlier major tick whose minor ticks may be on the scale.
  if (unit == TUnit::Value) return (std::trunc(scale.Min / major) - 1) * major;
  const int step = Round(major);
  const QDateTime min = DecodeDateTime(scale.Min);
  const int year = min.date().year(), month = min.date().month();
  // August with a step of 3 rounds down to June and steps back to March; the year 2023 with a step
  // of 5 gives 2015.
  const QDate first = unit == TUnit::Month ? QDate(year, std::max(month / step * step, 1), 1).addMonths(-step)
                                           : QDate(year / step * step - step, 1, 1);
  return EncodeDateTime(first, min.time());
}

double TPlotTickPlan::MajorPosition(double first, int index) const {
  // Each position is computed from the first one, so rounding errors do not add up along the
  // scale.
  if (unit == TUnit::Value) return first + index * major;
  const QDateTime moment = DecodeDateTime(first).addMonths(index * Round(major) * (unit == TUnit::Year ? 12 : 1));
  return EncodeDateTime(moment.date(), moment.time());
}

bool TPlotTickPlan::CollectSteps(std::vector<TPlotTickObject>& ticks, const TFilter& onScale) const {
  const int minors = unit == TUnit::Value ? scale.MinorCount : 0;
  if (minors > kMostTicks) return false;
  const double first = FirstPosition();
  for (int index = 0; index <= kMostTicks; ++index) {
    const double position = MajorPosition(first, index);
    if (position > Max() + major) return true;
    // Far from zero a small step can vanish in rounding, as 1 does when added to 1e17; the walk
    // would then never advance.
    if (!(position + major / (minors + 1) > position)) return false;
    for (int minor = 0; minor <= minors; ++minor)
      if (const double at = position + minor * MinorIncrement(); onScale(at))
        ticks.push_back({minor == 0 ? ipttMajor : ipttMinor, at});
    if (std::ssize(ticks) > kMostTicks) return false;
  }
  return false;
}

void TPlotTickPlan::CollectDecades(std::vector<TPlotTickObject>& ticks, const TFilter& onScale) const {
  constexpr double kLongestStep = 200;
  // The 200 ends the search even on huge ranges. Twelve decades with at most 4 ticks give a step
  // of 5.
  const int step = Trunc(
      FirstRoundStep(0, [this](double each) { return each >= kLongestStep || scale.MaxTicks >= Decades() / each; }));
  // With single decades the walk starts one earlier, because truncation turns the -1.3 of Min 0.05
  // into -1 and the minor ticks from 0.05 to 0.09 belong to exponent -2.
  for (int exponent = Trunc(Log10(scale.Min)) - (step == 1 ? 1 : 0); Power(10, exponent) <= Max(); exponent += step)
    for (int multiple = 1; multiple <= (step == 1 ? 9 : 1); ++multiple)
      if (const double at = multiple * Power(10, exponent); onScale(at))
        ticks.push_back({multiple == 1 ? ipttMajor : ipttMinor, at});
}

std::vector<TPlotTickObject> TPlotTickPlan::Ticks(const TFilter& onScale) const {
  std::vector<TPlotTickObject> ticks;
  // A failed walk may have left ticks behind; the assignment of the middle tick discards them.
  if (unit == TUnit::Decade)
    CollectDecades(ticks, onScale);
  else if (!CollectSteps(ticks, onScale))
    ticks = {{ipttMajor, scale.Min + scale.Span / 2}};
  return ticks;
}
