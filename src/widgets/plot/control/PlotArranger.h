#pragma once

#include "widgets/plot/managers/PlotLayoutManager.h"

class TPlotDataView;

/// One pass of the layout: it turns the layout manager's sides into the pixel rectangles of all layout objects.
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
  int border;
  std::array<Side, 4> sides;
};
