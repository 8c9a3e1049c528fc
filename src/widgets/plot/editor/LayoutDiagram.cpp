/*
 * Turns a plot's layout into rectangles and finds the row for a mouse point. The constructor sets
 * aside one cell for each row around the data view and gives the objects their blocks. For a drop,
 * BandAt finds the band, its DirectionAt chooses below, merge or above, and DropFrame yields the
 * frame to draw. Rows are numbered by signed distance from the data view: positive is above or to
 * the right, negative is below or to the left.
 */
#include "widgets/plot/editor/LayoutDiagram.h"

// With a thickness of 20 and merging allowed, depths 0 to 5 mean below, 6 to 13 merge and 14 to 19
// above. Without merging the band is halved, and an odd pixel goes to below.
std::optional<TPlotInsertDirection> TBlockObject::DirectionAt(TPoint point, bool canMerge) const {
  // Counted from the band's lower or left edge, as rows are.
  const int depth = Horizontal ? ARect.Bottom - 1 - point.Y : point.X - ARect.Left;
  const int thickness = Horizontal ? ARect.Height() : ARect.Width();
  if (!canMerge) return depth < thickness - thickness / 2 ? iidBelow : iidAbove;
  if (depth < thickness / 3) return iidBelow;
  // Only the part below remains for the tool bar; BandAt has already turned down points in its
  // upper half.
  if (ToolBar) return std::nullopt;
  return depth < thickness - thickness / 3 ? iidMerge : iidAbove;
}

// With a view from 0 to 200, cells of 20, two rows on the left and one on the right, the data view
// spans 40 to 180. Its initializer reads cell, which must therefore stay declared before dataView.
TLayoutDiagram::TLayoutDiagram(const TPlotLayoutManager& layout, const TRect& view, int cellWidth)
    : layout(layout),
      view(view),
      cell(cellWidth),
      dataView{view.Left + layout.UniqueCount(iqsLeft) * cell, view.Top + layout.UniqueCount(iqsTop) * cell,
               view.Right - layout.UniqueCount(iqsRight) * cell, view.Bottom - layout.UniqueCount(iqsBottom) * cell} {
  for (TPlotLayoutObject* object : layout.Objects()) object->SetLayoutRect(BlockOf(*object));
}

TRect TLayoutDiagram::Row(bool horizontal, int distance) const {
  if (horizontal) {
    // Distance 1 ends at the data view's top and -1 starts at its bottom. Distance 0 gives the
    // lowest cell inside the data view.
    const int top = distance > 0 ? dataView.Top - distance * cell : dataView.Bottom - (distance + 1) * cell;
    return {view.Left, top, view.Right, top + cell};
  }
  const int left = distance > 0 ? dataView.Right + (distance - 1) * cell : dataView.Left + distance * cell;
  return {left, dataView.Top, left + cell, dataView.Bottom};
}

TRect TLayoutDiagram::BlockOf(const TPlotLayoutObject& object) const {
  if (object.Kind() == TPlotObjectKind::DataView || object.Kind() == TPlotObjectKind::DataViewMarker) return dataView;
  const TPlotLayoutObject& marker =
      object.IsHorz() ? static_cast<const TPlotLayoutObject&>(layout.DataViewHorz) : layout.DataViewVert;
  const TRect row = Row(object.IsHorz(), object.ZOrder() - marker.ZOrder());
  // An axis measures its percentages along the data view, other objects along their whole row.
  const TRect& side = object.IsAxis() ? dataView : row;
  const int length = object.IsHorz() ? side.Width() : side.Height();
  // Both ends are rounded from the same origin, so blocks that share a percentage meet without gap
  // or overlap. Vertical blocks count from the bottom: 0 to 50 percent is the lower half.
  const int start = Round(length * object.StartPercent() / 100), stop = Round(length * object.StopPercent() / 100);
  return object.IsHorz() ? TRect{side.Left + start, row.Top, side.Left + stop, row.Bottom}
                         : TRect{row.Left, side.Bottom - stop, row.Right, side.Bottom - start};
}

std::vector<TBlockObject> TLayoutDiagram::Bands() const {
  std::vector<TBlockObject> bands;
  const auto add = [&](bool horizontal, int distance, int rowsBelow, bool toolBar) {
    const TRect area = distance == 0 ? dataView : Row(horizontal, distance);
    // The order counts from the leftmost or lowest row: with two rows on the left, distance -2
    // becomes 0 and the data view 2.
    bands.push_back({area, rowsBelow + distance, horizontal, distance == 0, toolBar});
  };
  const int left = layout.UniqueCount(iqsLeft), top = layout.UniqueCount(iqsTop),
            bottom = layout.UniqueCount(iqsBottom);
  for (int distance = -left; distance <= layout.UniqueCount(iqsRight); ++distance) add(false, distance, left, false);
  // Without the test for top > 0, a plot with no rows at the top would have its data view marked
  // as the tool bar.
  for (int distance = top; distance >= -bottom; --distance) add(true, distance, bottom, distance == top && top > 0);
  return bands;
}

std::optional<TBlockObject> TLayoutDiagram::BandAt(TPoint point) const {
  for (const TBlockObject& band : Bands()) {
    if (!band.ARect.Contains(point) || (band.ToolBar && point.Y < band.ARect.Center().Y)) continue;
    // The data view is listed twice, once per orientation, and shrinks here by a cell at two
    // opposite edges. In a corner the vertical band wins because it comes first; the middle
    // matches neither.
    const TRect inside = band.Horizontal ? band.ARect.Inflated(0, -cell) : band.ARect.Inflated(-cell, 0);
    if (!band.DataView || !inside.Contains(point)) return band;
  }
  return std::nullopt;
}

TRect TLayoutDiagram::DropFrame(const TBlockObject& band, TPlotInsertDirection direction) const {
  if (direction == iidMerge) return band.ARect;
  const bool below = direction == iidBelow;
  // The frame is moved by about half a cell so that it straddles the border: with cells of 20, 10
  // down for below and 9 up for above.
  const TRect frame = band.Horizontal ? band.ARect.Offset(0, below ? cell / 2 : 1 - cell / 2)
                                      : band.ARect.Offset(below ? -cell / 2 : cell / 2 + 1, 0);
  if (!band.DataView) return frame;
  // A data view is thicker than a row, so its frame is cut to one cell at the edge, and here
  // widened to the full view as the rows are.
  if (band.Horizontal) return TRect::Bounds(view.Left, below ? frame.Bottom - cell : frame.Top, view.Width(), cell);
  return TRect::Bounds(below ? frame.Left : frame.Right - cell, frame.Top, cell, frame.Height());
}
