/*
 * Lays out the objects around a plot's data view. The four sides are measured first and kept in
 * `sides`; from their thickness and end margins comes an inner box, and the rows are placed
 * outwards from it. Positions across a side and along it are set in separate steps, and axes
 * follow once the other rectangles stand. The data view comes last, narrowed to the scales.
 * Between the steps `delivery` is asked whether to go on; a refusal ends the pass where it stands,
 * and the view keeps its rectangle.
 */
#include "widgets/plot/control/PlotArranger.h"

#include "widgets/plot/control/PlotComponent.h"

namespace {

constexpr int kBevelWidth = 2;

bool IsToolBar(const TPlotLayoutObject& object) { return object.Kind() == TPlotObjectKind::ToolBar; }

/// Marks the ends at which objects of one row of a side abut each other. An object that forces stacking is marked at
/// both ends by itself, and leaves its neighbours as they are.
void MarkStacking(const std::vector<TPlotLayoutObject*>& side) {
  TPlotLayoutObject* previous = nullptr;
  int rowZ = -1;
  for (TPlotLayoutObject* object : side) {
    object->SetStartStacked(false);
    object->SetStopStacked(false);
    // Its flags are cleared, but it doesn't count as a neighbour for the objects around it.
    if (object->IsCartesian()) continue;
    if (object->ForcesStacking()) {
      object->SetStartStacked(true);
      object->SetStopStacked(true);
    } else if (object->ZOrder() == rowZ) {
      // Of three objects in a row, the first is marked at its stop, the second at both ends and
      // the third at its start.
      if (previous) previous->SetStopStacked(true);
      object->SetStartStacked(true);
    } else {
      rowZ = object->ZOrder();
    }
    previous = object;
  }
}

/// A line without thickness across the whole box.
TRect LineAcross(const TRect& box, bool horizontal, int at) {
  return horizontal ? TRect{box.Left, at, box.Right, at} : TRect{at, box.Top, at, box.Bottom};
}

}  // namespace

TPlotArranger::TPlotArranger(TPlotComponent& plot, TCanvas& canvas)
    : plot(plot), canvas(canvas), delivery(plot.Master()), border(plot.BorderStyle() == ibsNone ? 0 : kBevelWidth) {}

void TPlotArranger::LayoutObjects(TPlotDataView& view) {
  constexpr TPlotQuadSide kSides[] = {iqsLeft, iqsTop, iqsRight, iqsBottom};
  for (TPlotQuadSide side : kSides)
    if (delivery.MayGoOn()) sides[side] = Measure(side);
  if (!delivery.MayGoOn()) return;
  // Needs all four sides, because the end margins of one side take room from the adjoining ones.
  const TRect box = InnerBox();
  for (TPlotQuadSide side : kSides) PlaceRows(side, box);
  for (TPlotLayoutObject* object : plot.Master().LayoutManager.Objects()) PlaceSpan(*object, box);
  PlaceCartesianAxes(box);
  if (!delivery.MayGoOn()) return;
  // Copies rectangles between axes, so both the rows and the spans have to be final by now.
  AlignAxes();
  if (!delivery.MayGoOn()) return;
  view.SetDrawRect(ScalesBox(box));
}

TPlotArranger::Side TPlotArranger::Measure(TPlotQuadSide which) const {
  Side side;
  for (TPlotLayoutObject* object : plot.Master().LayoutManager.SideList(which)) {
    if (!object->Visible()) continue;
    // Only the last row is compared, so the side's list has to bring objects of equal ZOrder one
    // after another.
    if (side.Rows.empty() || side.Rows.back().Objects.back()->ZOrder() != object->ZOrder()) side.Rows.emplace_back();
    side.Rows.back().Objects.push_back(object);
  }
  for (Row& row : side.Rows) {
    // The flags have to be set before the margins are gathered below, which skip stacked ends.
    MarkStacking(row.Objects);
    for (TPlotLayoutObject* object : row.Objects) {
      // A cartesian axis takes no room, but needs the measurement for its own focus frame.
      const int width = object->GetRequiredWidth(canvas);
      // The incomplete side is never used: LayoutObjects asks again before it works out the box.
      if (!delivery.MayGoOn()) return side;
      if (object->IsCartesian()) continue;
      const int margin = object->GetRequiredEndMargin(canvas);
      if (!delivery.MayGoOn()) return side;
      // A row is as wide as its widest object, and a side as thick as its rows together: widths 20
      // and 30 in one row and 15 in the next give 45.
      row.Width = std::max(row.Width, width);
      // Only a free end can stick out past the box; a stacked one abuts its neighbour.
      if (!object->StartStacked) side.StartMargin = std::max(side.StartMargin, margin);
      if (!object->StopStacked) side.StopMargin = std::max(side.StopMargin, margin);
    }
    side.Thickness += row.Width;
  }
  return side;
}

/// All four edges belong to the box.
TRect TPlotArranger::InnerBox() const {
  const auto& [left, top, right, bottom] = sides;
  const int topOverhang = std::max(left.StopMargin, right.StopMargin);
  // A toolbar moves to the plot's top edge and leaves no free row for the topmost label to stick into.
  const bool onlyToolBar =
      top.Rows.size() == 1 && top.Rows[0].Objects.size() == 1 && IsToolBar(*top.Rows[0].Objects[0]);
  // Side and overhang share the same room, so the larger one counts: a left side of 30 and a
  // margin of 12 from the bottom side need 30, not 42.
  const int leftRoom = std::max({left.Thickness, top.StartMargin, bottom.StartMargin});
  const int topRoom = std::max(top.Thickness, topOverhang) + (onlyToolBar ? topOverhang : 0);
  const int rightRoom = std::max({right.Thickness, top.StopMargin, bottom.StopMargin});
  // Upright objects start at the bottom, so their start margins count here and their stop margins
  // at the top.
  const int bottomRoom = std::max({bottom.Thickness, left.StartMargin, right.StartMargin});
  return TRect{leftRoom + plot.OuterMarginLeft(), topRoom + plot.OuterMarginTop(),
               plot.Width() - 1 - rightRoom - plot.OuterMarginRight(),
               plot.Height() - 1 - bottomRoom - plot.OuterMarginBottom()}
      .Inflated(-border, -border);
}

void TPlotArranger::PlaceRows(TPlotQuadSide side, const TRect& box) const {
  std::vector<Row> outwards = sides[side].Rows;
  // Left and bottom rows are listed from the outside in, while the loop starts at the box. With
  // the box at 50 and left rows of 30 and 15, the second takes 35 to 50 and the first 5 to 35.
  if (side == iqsLeft || side == iqsBottom) std::ranges::reverse(outwards);
  // The order has to match the values of TPlotQuadSide, which serve as the index.
  const int edges[] = {box.Left, box.Top, box.Right, box.Bottom};
  int inner = edges[side];
  for (const Row& row : outwards) {
    const int outer = side == iqsLeft || side == iqsTop ? inner - row.Width : inner + row.Width;
    for (TPlotLayoutObject* object : row.Objects) {
      // Only the extent across the side is set here; PlaceSpan sets the one along it.
      TRect& rect = object->DrawRect;
      (object->IsHorz() ? std::tie(rect.Top, rect.Bottom) : std::tie(rect.Left, rect.Right)) =
          std::minmax(inner, outer);
      if (side != iqsTop || !IsToolBar(*object)) continue;
      // The toolbar leaves its row for the plot's edge, but the row still counts in the positions
      // of those further out.
      rect.Top = border;
      rect.Bottom = border + object->GetRequiredWidth(canvas);
    }
    inner = outer;
  }
}

void TPlotArranger::PlaceSpan(TPlotLayoutObject& object, const TRect& box) const {
  if (object.Kind() == TPlotObjectKind::DataView || object.Kind() == TPlotObjectKind::DataViewMarker) return;
  TRect& rect = object.DrawRect;
  const auto part = [](double percent, int length) { return Round(percent / 100 * length); };
  if (object.IsVert()) {
    if (IsToolBar(object)) return;
    // Percentages rise from the bottom: in a box from 10 to 210, a start of 25 percent lies at
    // 160.
    rect.Top = box.Bottom - part(object.StopPercent(), box.Height());
    rect.Bottom = box.Bottom - part(object.StartPercent(), box.Height());
    return;
  }
  // Toolbars and labels span the plot, everything else the data view.
  int origin = box.Left, length = box.Width();
  if (IsToolBar(object)) {
    origin = border;
    length = plot.Width() - 2 * border;
  } else if (object.Kind() == TPlotObjectKind::Label) {
    origin = border + plot.OuterMarginLeft();
    length = plot.Width() - origin - plot.OuterMarginRight();
  }
  rect.Left = origin + part(object.StartPercent(), length);
  rect.Right = origin + part(object.StopPercent(), length) - (IsToolBar(object) ? 1 : 0);
}

void TPlotArranger::PlaceCartesianAxes(const TRect& box) const {
  const std::vector<TPlotAxis*> axes = plot.Axes();
  // All cartesian axes are centred first, because the reference of a child may itself be one of
  // them.
  for (TPlotAxis* axis : axes)
    if (axis->IsCartesian())
      axis->SetDrawRect(LineAcross(box, axis->IsHorz(), axis->IsHorz() ? box.Center().Y : box.Center().X));
  for (TPlotAxis* axis : axes) {
    if (axis->CartesianStyle() != ipcsChild) continue;
    TPlotAxis* reference = axis->GetCartesianRefAxis();
    // The reference's scale has to be up to date before its PositionToPixels can place the child.
    // Without a reference the child gets an empty rectangle.
    if (reference) reference->CalcScaleRect(canvas);
    if (!delivery.MayGoOn()) return;
    axis->DrawRect = reference
                         ? LineAcross(box, axis->IsHorz(), reference->PositionToPixels(axis->CartesianChildRefValue()))
                         : TRect{};
  }
}

void TPlotArranger::AlignAxes() const {
  for (TPlotAxis* axis : plot.Axes()) {
    if (!delivery.MayGoOn()) return;
    if (const TPlotAxis* reference = axis->GetAlignRefAxis()) {
      const TRect own = axis->DrawRect, other = reference->DrawRect;
      // Only the extent along the axis is taken over; its place across stays its own.
      axis->DrawRect = axis->IsHorz() ? TRect{other.Left, own.Top, other.Right, own.Bottom}
                                      : TRect{own.Left, other.Top, own.Right, other.Bottom};
      axis->SetStartStacked(reference->StartStacked);
      axis->SetStopStacked(reference->StopStacked);
    }
    // Comes after the alignment, since the scale is worked out from the final rectangle and
    // stacking.
    axis->CalcScaleRect(canvas);
  }
}

/// The box narrowed to where the scales are; a direction without axes keeps its extent.
TRect TPlotArranger::ScalesBox(const TRect& box) const {
  // Left unset while no axis of that direction is found, which is how the box keeps its extent
  // there.
  std::optional<std::pair<int, int>> across, upright;
  for (const TPlotAxis* axis : plot.Axes()) {
    const TRect& scale = axis->ScaleRect();
    const auto ends = axis->IsHorz() ? std::pair(scale.Left, scale.Right) : std::pair(scale.Top, scale.Bottom);
    auto& extent = axis->IsHorz() ? across : upright;
    // Grows to hold every scale of that direction: 40 to 300 and 60 to 320 give 40 to 320.
    extent = extent ? std::pair(std::min(extent->first, ends.first), std::max(extent->second, ends.second)) : ends;
  }
  TRect result = box;
  if (across) std::tie(result.Left, result.Right) = *across;
  if (upright) std::tie(result.Top, result.Bottom) = *upright;
  return result;
}
