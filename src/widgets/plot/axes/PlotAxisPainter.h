#pragma once

#include "widgets/plot/managers/PlotMasterManager.h"

/// Measures and draws one axis on one canvas: its labels, scale line, tick marks and title.
class TPlotAxisPainter {
 public:
  /// Measuring raises the axis's label event, whose handler may delete the plot; each measure then answers 0.
  TPlotAxisPainter(TPlotAxis& axis, TCanvas& canvas);

  /// Across the axis's side.
  int Thickness();
  /// How far the end labels stick out along the side.
  int Overhang();
  /// What the scale gives up at an end where a neighbour abuts it.
  int StackingMargin();
  /// Keeps labels off the line of a cartesian axis.
  void ReserveScaleLine();
  void Draw();

 private:
  /// The point at `along` on the scale, `depth` pixels outward from the axis's inner edge.
  TPoint At(int along, int depth) const;
  int LabelHeight();
  int LabelGap() const;
  void DrawTickLabel(const TPlotTickObject& tick);
  void DrawScaleLine();
  void DrawTickMark(const TPlotTickObject& tick);
  void DrawTitle();

  TPlotAxis& axis;
  TCanvas& canvas;
  const TPlotMasterManager::Delivery delivery;
};
