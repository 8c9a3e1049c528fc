#pragma once

#include "widgets/plot/objects/PlotAnnotation.h"

/// Draws one annotation, whose frames all exist.
class TPlotAnnotationPainter {
 public:
  /// Nothing for an annotation that was not drawn.
  using TDrawn = std::optional<TPlotAnnotationShape>;

  TPlotAnnotationPainter(const TPlotAnnotation& annotation, TCanvas& canvas, const TRect& view, TColor backGroundColor);

  TDrawn Draw();

 private:
  TDrawn DrawShape();
  TDrawn DrawText(bool boxed);
  TDrawn DrawLine(TPoint end);
  TDrawn DrawCrossLine(bool upright);
  TDrawn DrawImage();
  TDrawn DrawBox(const TRect& box, void (TCanvas::*outline)(const TRect&));
  TDrawn DrawPolygon();
  void DrawTextInBox(const TRect& box);
  void WriteText(const TRect& rect);
  void Stroke(TPoint from, TPoint to);
  void Fill(const std::function<void()>& drawFigure);
  void InvertHandles(const TPlotAnnotationShape& shape);

  TPoint PixelAt(double x, double y) const;
  /// The room that the text takes once it is turned.
  QSize TextSize() const;
  bool MeetsView(const TRect& rect) const;
  TPlotAnnotationShape WithHandles(const TRect& box) const;

  const TPlotAnnotation& annotation;
  TCanvas& canvas;
  TRect view;
  TColor backGroundColor;
  TPoint anchor;
};
