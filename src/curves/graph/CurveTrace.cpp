/*
 * Thins points to a polyline by moving the end of its last segment while the slopes that pass near
 * all its points leave room, and by starting a new segment where they do not.
 */
#include "curves/graph/CurveTrace.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
constexpr double kTolerance = 0.1;
}

void CurveTrace::Add(QPointF point) {
  if (polyline.size() >= 2 && point.x() > polyline.constLast().x() && Extend(point)) return;
  polyline.append(point);
  highestSlope = std::numeric_limits<double>::infinity();
  lowestSlope = -highestSlope;
  // A segment that does not run to the right has no slope, and is never extended.
  if (polyline.size() >= 2 && !Extend(point)) std::swap(lowestSlope, highestSlope);
}

bool CurveTrace::Extend(QPointF point) {
  const QPointF step = point - polyline.at(polyline.size() - 2);
  if (step.x() <= 0) return false;
  const double slope = step.y() / step.x(), play = kTolerance / step.x();
  if (slope < lowestSlope || slope > highestSlope) return false;
  // A point 10 pixels to the right allows slopes 0.01 either way; each further point can only
  // narrow the range.
  lowestSlope = std::max(lowestSlope, slope - play);
  highestSlope = std::min(highestSlope, slope + play);
  polyline.last() = point;
  return true;
}

QPolygonF CurveTrace::Take() { return std::exchange(polyline, {}); }
