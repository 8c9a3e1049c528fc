/*
 * Builds the outlines and brushes that fills are made of and paints one area with them. FillArea
 * selects a brush by the kind of fill, applies it to the given path or to the plain rectangle, and
 * draws the border along the same path.
 */
#include "widgets/faders/fill/FillArea.h"

#include "widgets/faders/pictures/Picture.h"

TGPGraphicsPath CreateFillRoundPath(const TGPRectF& rect, double radius, TFillRoundingType type) {
  const double side = 2 * radius;
  const auto rounds = [&](TFillRoundingType row, TFillRoundingType column) {
    return radius > 0 && (type == rtBoth || type == row || type == column);
  };
  // The corners run clockwise from the top left, so that each arc or point joins the next by a
  // straight edge. ArcBox leads from the corner back to the top left of its arc's box: with a
  // radius of 5, a corner at (100, 0) has its box at (90, 0), 10 by 10.
  const struct {
    bool Rounded;
    TGPPointF Point, ArcBox;
    int StartAngle;
  } corners[] = {{rounds(rtTop, rtLeft), rect.topLeft(), {0, 0}, 180},
                 {rounds(rtTop, rtRight), rect.topRight(), {side, 0}, 270},
                 {rounds(rtBottom, rtRight), rect.bottomRight(), {side, side}, 0},
                 {rounds(rtBottom, rtLeft), rect.bottomLeft(), {0, side}, 90}};
  TGPGraphicsPath path;
  for (const auto& corner : corners)
    corner.Rounded ? path.AddArc({corner.Point - corner.ArcBox, QSizeF(side, side)}, corner.StartAngle, 90)
                   : path.AddLines(QList{corner.Point});
  path.CloseFigure();
  return path;
}

void FillArea(TGPGraphics& graphics, const FillAreaParams& area) {
  static const std::map<TFillGradientType, int> angles = {
      {gtHorizontal, 0}, {gtForwardDiagonal, 45}, {gtVertical, 90}, {gtBackwardDiagonal, 135}};
  TGPGraphicsPath rectangle;
  rectangle.AddRectangle(area.Rect);
  // UsePath without a Path falls back to the rectangle.
  const TGPGraphicsPath& path = area.UsePath && area.Path ? *area.Path : rectangle;
  const TArgb from = MakeArgb(area.Opacity, area.Color), to = MakeArgb(area.OpacityTo, area.ColorTo);

  if (area.Kind == gtSolid) graphics.FillPath(TGPSolidBrush(from), path);
  if (area.Kind == gtHatch) graphics.FillPath(TGPHatchBrush(area.HatchStyle, from, to), path);
  if (area.Kind == gtTexture && area.Picture) area.Picture->FillPath(graphics, path);
  if (const bool fixed = angles.contains(area.Kind); fixed || area.Kind == gtAngle) {
    TGPLinearGradientBrush brush(Grown(area.Rect, 1), from, to, fixed ? angles.at(area.Kind) : area.Angle, true);
    brush.SetGammaCorrection(true);
    graphics.FillPath(brush, path);
    // The gradient starts one pixel outside the rectangle: at a height of 20 a vertical one spans
    // 22, so the top line would already be slightly mixed. This line gives it the pure start
    // colour. gtAngle is left out.
    if (fixed && area.TopLineSolid)
      graphics.FillRectangle(TGPSolidBrush(from), {area.Rect.topLeft(), QSizeF(area.Rect.width(), 1)});
  }
  if (area.BorderColor == clNone) return;
  TGPPen pen(MakeArgb(area.Opacity, area.BorderColor), area.BorderWidth);
  pen.DashStyle = area.BorderDashStyle;
  graphics.DrawPath(pen, path);
}

void FillArea(const FillAreaParams& area) {
  if (area.Graphics) FillArea(*area.Graphics, area);
}

void FillFade(TGPGraphics& graphics, const TGPRectF& rect, TArgb from, TArgb to, TGPLinearGradientMode mode) {
  graphics.FillRectangle(TGPLinearGradientBrush(Grown(rect, 1), from, to, mode), rect);
}

TGPPathGradientBrush EllipseGradient(const TGPRectF& ellipse, TGPPointF centerPoint, TArgb center, TArgb edge) {
  TGPGraphicsPath path;
  path.AddEllipse(ellipse);
  TGPPathGradientBrush brush(path);
  // The point need not be the middle of the ellipse; DrawRadialGradient puts it on an edge of its
  // rectangle. The single surround colour holds for the whole rim.
  brush.CenterPoint = centerPoint;
  brush.CenterColor = center;
  brush.SetSurroundColors({edge});
  return brush;
}
