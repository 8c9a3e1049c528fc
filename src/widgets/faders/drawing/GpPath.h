// Outlines and areas, for smooth drawing.
#pragma once

#include <QPainterPath>

#include "widgets/faders/drawing/GpFont.h"

enum TGPFillMode { FillModeAlternate, FillModeWinding };

/// A series of figures. Lines, arcs and curves continue the open figure; closed shapes are figures of their own.
/// Angles are degrees, clockwise on the screen from three o'clock.
class TGPGraphicsPath : public TGdiplusBase {
 public:
  explicit TGPGraphicsPath(TGPFillMode fillMode = FillModeAlternate);
  const QPainterPath& ToQt() const { return path; }

  void Reset();
  void CloseFigure();
  void AddLine(TGPPointF from, TGPPointF to);
  TGPStatus AddLines(const QPolygonF& points);
  TGPStatus AddArc(const TGPRectF& rect, double startAngle, double sweepAngle);
  void AddBezier(TGPPointF from, TGPPointF control1, TGPPointF control2, TGPPointF to);
  /// A smooth curve through the points.
  TGPStatus AddCurve(const QPolygonF& points, double tension = 0.5);

  void AddRectangle(const TGPRectF& rect);
  void AddEllipse(const TGPRectF& rect);
  TGPStatus AddPie(const TGPRectF& rect, double startAngle, double sweepAngle);
  TGPStatus AddPolygon(const QPolygonF& points);
  /// `emSize` is in pixels.
  TGPStatus AddString(const QString& text, const TGPFontFamily& family, TFontStyles style, double emSize,
                      const TGPRectF& layoutRect, const TGPStringFormat& format = {});

 private:
  void ContinueTo(TGPPointF point);

  QPainterPath path;
  bool figureOpen = false;
};

/// An area to clip to.
class TGPRegion {
 public:
  explicit TGPRegion(const TGPRectF& rect) { area.addRect(rect); }
  explicit TGPRegion(const TGPGraphicsPath& path) : area(path.ToQt()) {}
  const QPainterPath& ToQt() const { return area; }

  void Exclude(const TGPGraphicsPath& path) { area -= path.ToQt(); }
  void Union(const TGPRegion& region) { area |= region.area; }

 private:
  QPainterPath area;
};
