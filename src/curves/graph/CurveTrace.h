#pragma once

#include <QPolygonF>

/// Thins a curve's points, given in pixels, to a polyline that passes within a tenth of a pixel of every one of them.
/// A response shrinks from thousands of points to about a hundred, and keeps its narrowest peak.
class CurveTrace {
 public:
  void Add(QPointF point);
  /// The polyline so far; the trace is empty afterwards.
  QPolygonF Take();

 private:
  /// Whether the last segment can end at `point` instead without straying from the points that it stands for.
  bool Extend(QPointF point);

  QPolygonF polyline;
  double lowestSlope = 0;
  double highestSlope = 0;
};
