/*
 * Keeps one curve per id by searching the list before adding; new curves go to the front.
 */
#include "curves/graph/PlotList.h"

#include <algorithm>
#include <utility>

bool TPlotList::AddOrReplace(std::span<const double> x, TSharedPoints y, int id, TColor color, TMyPlotStyle style) {
  // Copied before the curve is touched, so `x` may view the very values that are being replaced.
  std::vector xValues(x.begin(), x.end());
  if (TPlotListMember* curve = Find(id)) {
    curve->XValues = std::move(xValues);
    curve->YPoints = std::move(y);
    return true;
  }
  members.push_front({std::move(xValues), std::move(y), color, style, id});
  return false;
}

bool TPlotList::Remove(int id) {
  return members.remove_if([id](const TPlotListMember& curve) { return curve.Id == id; }) > 0;
}

const TPlotListMember* TPlotList::Find(int id) const {
  const auto found = std::ranges::find(members, id, &TPlotListMember::Id);
  return found == members.end() ? nullptr : &*found;
}

TPlotListMember* TPlotList::Find(int id) { return const_cast<TPlotListMember*>(std::as_const(*this).Find(id)); }

// Walks from the newest to the oldest and adds each in front, so curves with new ids end up in
// reverse order, while known ids keep their place.
void TPlotList::AppendFrom(const TPlotList& other) {
  for (const TPlotListMember& curve : other)
    AddOrReplace(curve.XValues, curve.YPoints, curve.Id, curve.Color, curve.Style);
}
