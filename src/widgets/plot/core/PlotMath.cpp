/*
 * Computes values between data points with splines, polynomials and rational functions, and tests
 * whether segments and rectangles meet. A spline takes two calls: SplineSecondDerivatives solves
 * for the bends once, and SplineEvaluate then needs that result together with the same x and y for
 * each t. The other two interpolations share WalkTableau and differ in the step they pass to it.
 * The rectangle test is built on the segment test. No state is kept between calls.
 */
#include "widgets/plot/core/PlotMath.h"

#include "platform/Errors.h"

namespace {

// Lies a little under kNaturalSplineEnd, so that the 1e30 passed for a natural end compares as
// above it.
constexpr double kNaturalAbove = 0.99e30;
constexpr double kVerticalSlope = 1e30;

void RequirePositive(double value) {
  if (value <= 0) throw EException("Invalid floating point operation");
}

double DistinctStep(double from, double to) {
  if (to == from) throw EException("Splint Error - xa's must be distinct");
  return to - from;
}

/// Walks the tableau of corrections from the point nearest to `t`. `refine` turns c[i] and d[i] into those of order m.
template <class Refine>
TInterpolation WalkTableau(std::span<const double> x, std::span<const double> y, double t, double bias, Refine refine) {
  const int count = static_cast<int>(x.size());
  if (count == 0) return {};
  std::vector<double> c(y.begin(), y.end()), d = c;
  for (double& value : d) value += bias;
  auto row = std::ranges::min_element(x, {}, [t](double at) { return std::abs(t - at); }) - x.begin();
  TInterpolation result{y[row]};
  for (int m = 1; m < count; ++m) {
    // Ascending i matters: c[i + 1] must still be of order m - 1 when c[i] is overwritten.
    for (int i = 0; i < count - m; ++i) refine(x[i] - t, x[i + m] - t, c[i + 1], c[i], d[i]);
    // Takes the correction that keeps the path central. With three points and the middle one
    // nearest, row is 1: order 1 takes d[0] and moves row to 0, order 2 takes c[0]. At row 0 the
    // test holds for each m, so row never goes negative.
    result.ErrorEstimate = 2 * row < count - m ? c[row] : d[--row];
    result.Value += result.ErrorEstimate;
  }
  return result;
}

bool Within(const TRect& rect, double x, double y) {
  return x >= rect.Left && x <= rect.Right && y >= rect.Top && y <= rect.Bottom;
}

TRect BoxOf(TPoint a, TPoint b) { return TRect{a.X, a.Y, b.X, b.Y}.Normalized(); }

}  // namespace

double Log10(double x) {
  RequirePositive(x);
  return std::log10(x);
}

double Power(double base, double exponent) {
  RequirePositive(base);
  return std::pow(base, exponent);
}

// Solves the tridiagonal equations of the spline in one sweep up and one down. On the way up y2
// holds factors and u right-hand sides; only the way down turns y2 into second derivatives. For x
// 0, 1, 2 and y 0, 1, 0 with natural ends, the middle gets the factor -0.25 and u = -3, and ends
// at -0.25 * 0 - 3 = -3.
std::vector<double> SplineSecondDerivatives(std::span<const double> x, std::span<const double> y,
                                            std::optional<double> startSlope, std::optional<double> endSlope) {
  std::vector<double> y2(x.size()), u(x.size());
  if (x.size() < 2) return y2;
  const std::size_t last = x.size() - 1;
  const auto slope = [&](std::size_t i) { return (y[i + 1] - y[i]) / DistinctStep(x[i], x[i + 1]); };

  // slope(0) is worked out even when a start slope is given, so an equal first pair of X throws
  // here, before the division below. A natural end skips the block and keeps its zeros.
  if (const double start = startSlope.value_or(slope(0)); start <= kNaturalAbove) {
    y2[0] = -0.5;
    u[0] = 3 / (x[1] - x[0]) * (slope(0) - start);
  }
  for (std::size_t i = 1; i < last; ++i) {
    const double width = DistinctStep(x[i - 1], x[i + 1]);
    const double share = (x[i] - x[i - 1]) / width;
    const double pivot = share * y2[i - 1] + 2;
    y2[i] = (share - 1) / pivot;
    u[i] = (6 * (slope(i) - slope(i - 1)) / width - share * u[i - 1]) / pivot;
  }
  if (const double end = endSlope.value_or(slope(last - 1)); end <= kNaturalAbove) {
    const double bend = 3 / (x[last] - x[last - 1]) * (end - slope(last - 1));
    y2[last] = (bend - 0.5 * u[last - 1]) / (0.5 * y2[last - 1] + 1);
  }
  for (std::size_t i = last; i-- > 0;) y2[i] = y2[i] * y2[i + 1] + u[i];
  return y2;
}

// Bisects for the segment around t, so x must ascend; a t outside the range uses the cubic of the
// end segment. With the y2 of 0, -3, 0 for x 0, 1, 2 and y 0, 1, 0, t = 0.5 gives 0.5 + 0.1875 =
// 0.6875.
double SplineEvaluate(std::span<const double> x, std::span<const double> y, std::span<const double> y2, double t) {
  if (x.empty()) return 0;
  std::size_t low = 0, high = x.size() - 1;
  while (high - low > 1) {
    const std::size_t middle = (low + high) / 2;
    (t < x[middle] ? high : low) = middle;
  }
  const double h = DistinctStep(x[low], x[high]);
  const double a = (x[high] - t) / h, b = (t - x[low]) / h;
  return a * y[low] + b * y[high] + ((a * a * a - a) * y2[low] + (b * b * b - b) * y2[high]) * h * h / 6;
}

TInterpolation PolynomialInterpolate(std::span<const double> x, std::span<const double> y, double t) {
  return WalkTableau(x, y, t, 0, [](double near, double far, double nextC, double& c, double& d) {
    // Every pair of points meets once in the tableau, so two equal X are found even when they are
    // not neighbours.
    if (near == far) throw EException("Polynomial Interpolation Error - Pause in Routine Data");
    const double factor = (nextC - d) / (near - far);
    d = far * factor;
    c = near * factor;
  });
}

TInterpolation RationalInterpolate(std::span<const double> x, std::span<const double> y, double t) {
  // Added to d alone, so that points whose y is 0 do not make scaled equal nextC and throw; beside
  // an ordinary y it is lost in rounding.
  constexpr double kAvoidsZeroOverZero = 1e-25;
  // On a data point far could be 0, and the step divides by it. The point's own y is exact, so the
  // error estimate stays 0.
  if (const auto hit = std::ranges::find(x, t); hit != x.end()) return {y[hit - x.begin()]};
  return WalkTableau(x, y, t, kAvoidsZeroOverZero, [](double near, double far, double nextC, double& c, double& d) {
    const double scaled = near * d / far;
    if (scaled == nextC) throw EException("Rational Interpolation Error - Pause in Routine Data");
    const double factor = (nextC - d) / (scaled - nextC);
    d = nextC * factor;
    c = scaled * factor;
  });
}

void LineThroughPoints(TPoint p1, TPoint p2, double& slope, double& intercept) {
  slope = p1.X == p2.X ? kVerticalSlope : (double(p2.Y) - p1.Y) / (double(p2.X) - p1.X);
  intercept = p1.Y - p1.X * slope;
}

bool SegmentsIntersect(TPoint a1, TPoint a2, TPoint b1, TPoint b2) {
  // By direction vectors, because the huge slope that stands for a vertical line would swamp Y.
  const double ax = double(a2.X) - a1.X, ay = double(a2.Y) - a1.Y;
  const double bx = double(b2.X) - b1.X, by = double(b2.Y) - b1.Y;
  const double cross = ax * by - ay * bx;
  // Zero for parallel segments, and also when either segment is a single point.
  if (cross == 0) return false;
  const double along = ((double(b1.X) - a1.X) * by - (double(b1.Y) - a1.Y) * bx) / cross;
  // A level or upright segment has a box without height or width, which a tiny rounding error
  // would miss; whole units bring the point back onto it.
  const double x = std::nearbyint(a1.X + along * ax), y = std::nearbyint(a1.Y + along * ay);
  return Within(BoxOf(a1, a2), x, y) && Within(BoxOf(b1, b2), x, y);
}

bool SegmentIntersectsRect(TPoint p1, TPoint p2, const TRect& rect) {
  const TPoint corners[] = {
      {rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}, {rect.Right, rect.Bottom}};
  for (int i = 0; i < 4; ++i)
    if (SegmentsIntersect(p1, p2, corners[i], corners[(i + 1) % 4])) return true;
  // A segment wholly inside crosses no edge, so its ends decide.
  return Within(rect, p1.X, p1.Y) || Within(rect, p2.X, p2.Y);
}
