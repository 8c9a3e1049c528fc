#pragma once

#include "widgets/plot/managers/PlotMasterManager.h"

class TPlotDataView;

/// One pass of the layout: it turns the layout manager's sides into the pixel rectangles of all layout objects. The
/// axes' label event, raised while they are measured, may delete the plot; the pass then ends.
class TPlotArranger {
 public:
  TPlotArranger(TPlotComponent& plot, TCanvas& canvas);
  void LayoutObjects(TPlotDataView& view);

 private:
  struct Row {
    std::vector<TPlotLayoutObject*> Objects;
    int Width = 0;
  };
  /// The visible objects of one side.
  struct Side {
    std::vector<Row> Rows;  // by ascending z-order
    int Thickness = 0;
    int StartMargin = 0;
    int StopMargin = 0;
  };

  Side Measure(TPlotQuadSide side) const;
  TRect InnerBox() const;
  void PlaceRows(TPlotQuadSide side, const TRect& box) const;
  void PlaceSpan(TPlotLayoutObject& object, const TRect& box) const;
  void PlaceCartesianAxes(const TRect& box) const;
  void AlignAxes() const;
  TRect ScalesBox(const TRect& box) const;

  TPlotComponent& plot;
  TCanvas& canvas;
  const TPlotMasterManager::Delivery delivery;
  int border;
  std::array<Side, 4> sides;
};
