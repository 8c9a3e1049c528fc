/*
 * Builds a TGPGraphicsPath on one QPainterPath. `figureOpen` decides whether the next point joins
 * the current figure or begins another: lines, arcs and curves leave it set, while closed shapes
 * clear it so that nothing is joined to them. Arguments refused with a status leave the path as it
 * was.
 */
#include "widgets/faders/drawing/GpPath.h"

#include <QtMath>

namespace {

/// Qt counts counter-clockwise, and on the circle of which the ellipse is a stretched picture.
double ToQtAngle(const TGPRectF& rect, double degrees) {
  const double radians = qDegreesToRadians(degrees);
  // In a 200 x 100 rectangle the ray at 45° meets the ellipse where the circle has atan2(200, 100)
  // = 63.4°.
  const double onCircle =
      qRadiansToDegrees(std::atan2(rect.width() * std::sin(radians), rect.height() * std::cos(radians)));
  // atan2 loses whole turns, so they are added back: 405° becomes 63.4 + 360 = 423.4, then
  // negated. Without this a full sweep of 360° would shrink to 0.
  return -(onCircle + 360 * std::round((degrees - onCircle) / 360));
}

}  // namespace

TGPGraphicsPath::TGPGraphicsPath(TGPFillMode fillMode) {
  path.setFillRule(fillMode == FillModeWinding ? Qt::WindingFill : Qt::OddEvenFill);
}

void TGPGraphicsPath::Reset() {
  // The fresh path also has Qt's odd-even rule, so a winding path does not keep its fill mode.
  path = {};
  figureOpen = false;
}

void TGPGraphicsPath::CloseFigure() {
  if (std::exchange(figureOpen, false)) path.closeSubpath();
}

void TGPGraphicsPath::ContinueTo(TGPPointF point) {
  std::exchange(figureOpen, true) ? path.lineTo(point) : path.moveTo(point);
}

void TGPGraphicsPath::AddLine(TGPPointF from, TGPPointF to) { AddLines(QList{from, to}); }

TGPStatus TGPGraphicsPath::AddLines(const QPolygonF& points) {
  for (const TGPPointF& point : points) ContinueTo(point);
  return Require(!points.isEmpty());
}

TGPStatus TGPGraphicsPath::AddArc(const TGPRectF& rect, double startAngle, double sweepAngle) {
  if (rect.isEmpty()) return Require(false);
  const double start = ToQtAngle(rect, startAngle);
  if (!std::exchange(figureOpen, true)) path.arcMoveTo(rect, start);
  // arcTo draws a line from an open figure's last point to the arc's start. The sweep is taken
  // between the converted ends, because the stretching changes it too.
  path.arcTo(rect, start, ToQtAngle(rect, startAngle + sweepAngle) - start);
  return TGPStatus::Ok;
}

void TGPGraphicsPath::AddBezier(TGPPointF from, TGPPointF control1, TGPPointF control2, TGPPointF to) {
  ContinueTo(from);
  path.cubicTo(control1, control2, to);
}

TGPStatus TGPGraphicsPath::AddCurve(const QPolygonF& points, double tension) {
  const qsizetype last = points.size() - 1;
  // A third of the scaled step between both neighbours; an end point stands in for its missing
  // neighbour. Through (0,0), (60,0), (120,60) with tension 0.5 the middle tangent is (20,10), so
  // its control points are (40,-10) and (80,10).
  const auto tangent = [&](qsizetype i) {
    return (points[std::min(i + 1, last)] - points[std::max<qsizetype>(i - 1, 0)]) * tension / 3;
  };
  for (qsizetype i = 0; i < last; ++i)
    AddBezier(points[i], points[i] + tangent(i), points[i + 1] - tangent(i + 1), points[i + 1]);
  return Require(last > 0);
}

void TGPGraphicsPath::AddRectangle(const TGPRectF& rect) {
  figureOpen = false;
  if (!rect.isEmpty()) path.addRect(rect);
}

void TGPGraphicsPath::AddEllipse(const TGPRectF& rect) {
  figureOpen = false;
  path.addEllipse(rect);
}

TGPStatus TGPGraphicsPath::AddPie(const TGPRectF& rect, double startAngle, double sweepAngle) {
  if (rect.isEmpty()) return Require(false);
  figureOpen = false;
  // Starting at the centre makes AddArc draw the first straight edge; CloseFigure draws the
  // second.
  ContinueTo(rect.center());
  AddArc(rect, startAngle, sweepAngle);
  CloseFigure();
  return TGPStatus::Ok;
}

TGPStatus TGPGraphicsPath::AddPolygon(const QPolygonF& points) {
  if (points.size() < 3) return Require(false);
  figureOpen = false;
  AddLines(points);
  CloseFigure();
  return TGPStatus::Ok;
}

TGPStatus TGPGraphicsPath::AddString(const QString& text, const TGPFontFamily& family, TFontStyles style, double emSize,
                                     const TGPRectF& layoutRect, const TGPStringFormat& format) {
  const TGPFont font(family, emSize, style, UnitPixel);
  if (font.Status() != TGPStatus::Ok) return StoreStatus(font.Status());
  figureOpen = false;
  const TGPStringLayout layout(text, font, layoutRect, format);
  for (const TGPStringLayout::Line& line : layout.Lines) path.addText(line.Baseline, font.ToQt(), line.Text);
  AddRectangle(layout.HotkeyUnderline);
  return TGPStatus::Ok;
}
