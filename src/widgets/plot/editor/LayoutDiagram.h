// The geometry of the layout viewer: one band of equal thickness for each row of a plot's layout.
#pragma once

#include "widgets/plot/managers/PlotLayoutManager.h"

struct TBlockObject {
  TRect ARect;
  int ZOrder = 0;
  bool Horizontal = false;
  bool DataView = false;
  bool ToolBar = false;  // the outermost at the top, above which nothing may go

  /// Where a drop at this point goes; nothing for a point that takes no drop.
  std::optional<TPlotInsertDirection> DirectionAt(TPoint point, bool canMerge) const;
};

class TLayoutDiagram {
 public:
  /// Gives every layout object its LayoutRect.
  TLayoutDiagram(const TPlotLayoutManager& layout, const TRect& view, int cellWidth);

  const TRect& DataViewRect() const { return dataView; }
  /// The data view counts as a band only along its edges.
  std::optional<TBlockObject> BandAt(TPoint point) const;
  /// The frame that shows where a drop would go.
  TRect DropFrame(const TBlockObject& band, TPlotInsertDirection direction) const;

 private:
  std::vector<TBlockObject> Bands() const;
  /// The row at a signed distance from the data view, over the whole side.
  TRect Row(bool horizontal, int distance) const;
  TRect BlockOf(const TPlotLayoutObject& object) const;

  const TPlotLayoutManager& layout;
  TRect view;
  int cell;
  TRect dataView;
};
