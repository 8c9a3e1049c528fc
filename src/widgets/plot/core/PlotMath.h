// The numerical routines of the plots: logarithms, interpolations and intersection tests.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/Geometry.h"

/// Both are exact on powers of ten, and throw EException for an argument or a base of 0 or less.
double Log10(double x);
double Power(double base, double exponent);

/// As an end slope of a spline: the curve has no bend at that end.
inline constexpr double kNaturalSplineEnd = 1e30;

/// The second derivatives of the cubic spline through the points, whose X ascend. An end without a slope takes that of
/// its own segment. Fewer than two points give zeros; neighbours with one X throw EException.
std::vector<double> SplineSecondDerivatives(std::span<const double> x, std::span<const double> y,
                                            std::optional<double> startSlope = {}, std::optional<double> endSlope = {});
double SplineEvaluate(std::span<const double> x, std::span<const double> y, std::span<const double> y2, double t);

struct TInterpolation {
  double Value = 0;
  double ErrorEstimate = 0;
};

/// The polynomial, or the diagonal rational function, through all the points, at `t`. Both throw EException where
/// there is no such value.
TInterpolation PolynomialInterpolate(std::span<const double> x, std::span<const double> y, double t);
TInterpolation RationalInterpolate(std::span<const double> x, std::span<const double> y, double t);

/// A vertical line gets the slope 1e30.
void LineThroughPoints(TPoint p1, TPoint p2, double& slope, double& intercept);
/// Parallel segments never intersect.
bool SegmentsIntersect(TPoint a1, TPoint a2, TPoint b1, TPoint b2);
/// All four edges count as part of the rectangle here.
bool SegmentIntersectsRect(TPoint p1, TPoint p2, const TRect& rect);
