/*
 * Gives layout objects their rows, counted separately for the horizontal and the vertical ones,
 * and sorts them onto the four sides around two markers. InsertZOrder and RemoveZOrder shift the
 * rows of the other objects of that direction, markers included. Each shift may signal a layout
 * change, which calls Rebuild, so both work under a Suspension whose end sorts once. Rebuild
 * derives the side lists from the rows alone.
 */
#include "widgets/plot/managers/PlotLayoutManager.h"

namespace {

bool IsDataView(const TPlotLayoutObject& object) { return object.Kind() == TPlotObjectKind::DataView; }

// Spans that only touch do not collide: 0 to 50 and 50 to 100 fit into one row, 0 to 50 and 40 to
// 100 do not. The second test catches two equal spans of no length, such as 50 to 50, which the
// first one misses.
bool SpansCollide(const TPlotLayoutObject& a, const TPlotLayoutObject& b) {
  return (a.StartPercent() < b.StopPercent() && a.StopPercent() > b.StartPercent()) ||
         (a.StartPercent() == b.StartPercent() && a.StopPercent() == b.StopPercent());
}

// Starts are compared in whole percent, so 10.2 and 10.4 count as equal.
std::pair<int, int> SideKey(const TPlotLayoutObject* object) {
  return {object->ZOrder(), Round(object->StartPercent())};
}

}  // namespace

TPlotLayoutManager::TPlotLayoutManager(TPlotComponent& plot)
    : DataViewHorz(plot), DataViewVert(plot), objects{&DataViewHorz, &DataViewVert} {
  DataViewHorz.SetHorizontal(true);
  for (TPlotLayoutObject* marker : objects) {
    marker->SetName("Data View");
    // Row 1 leaves row 0 free for the bottom or left side. It is set before the signal is
    // connected, so the constructor causes no Rebuild.
    marker->SetZOrder(1);
    QObject::connect(marker, &TPlotObject::OnLayoutChange, marker, [this] { Rebuild(); });
  }
}

void TPlotLayoutManager::SetEnabled(bool value) {
  // Switching off leaves the side lists as they were, because Rebuild then returns at once.
  if (std::exchange(enabled, value) != value) Rebuild();
}

void TPlotLayoutManager::SetXYAxesReverse(bool value) {
  if (std::exchange(xyAxesReverse, value) != value) ReorientAxes();
}

void TPlotLayoutManager::ReorientAxes() {
  TObjects axes;
  std::ranges::copy_if(objects, std::back_inserter(axes), &TPlotObject::IsAxis);
  // Sorted in a list of its own, because the loop below changes the rows.
  std::ranges::stable_sort(axes, {}, &TPlotLayoutObject::ZOrder);
  for (TPlotLayoutObject* axis : axes) {
    // The old row is closed before the axis turns, since Peers goes by the present direction and
    // would otherwise renumber the wrong objects.
    if (enabled) RemoveZOrder(*axis);
    Orient(*axis);
    if (enabled) InsertZOrder(*axis, 0, iidMerge);
  }
}

void TPlotLayoutManager::Orient(TPlotLayoutObject& object) const {
  if (object.IsAxis()) object.SetHorizontal((object.Kind() == TPlotObjectKind::XAxis) != xyAxesReverse);
}

int TPlotLayoutManager::UniqueCount(TPlotQuadSide side) const {
  TObjects rows = sides[side];
  // A side list is sorted by row, so equal rows are neighbours. For the rows 0, 0 and 2 the
  // leftover tail holds one entry, and 3 - 1 gives 2.
  return static_cast<int>(rows.size() - std::ranges::unique(rows, {}, &TPlotLayoutObject::ZOrder).size());
}

int TPlotLayoutManager::VisibleCount(TPlotQuadSide side) const { return VisibleCount(sides[side]); }

int TPlotLayoutManager::VisibleCount(const TObjects& list) {
  return static_cast<int>(std::ranges::count_if(list, &TPlotObject::Visible));
}

void TPlotLayoutManager::NotificationInsert(TPlotLayoutObject& object) {
  objects.push_back(&object);
  // With a marker as its context the connection ends with the manager, even if the object lives
  // longer.
  QObject::connect(&object, &TPlotObject::OnLayoutChange, &DataViewHorz, [this] { Rebuild(); });
  Orient(object);
  // A data view takes no row of its own: the markers stand for it.
  if (enabled && !IsDataView(object)) InsertZOrder(object, 0, iidMerge);
}

void TPlotLayoutManager::NotificationRemove(TPlotLayoutObject& object) {
  if (std::ranges::find(objects, &object) != objects.end()) ObjectRemoved(object);
}

void TPlotLayoutManager::ObjectRemoved(TPlotLayoutObject& object) {
  std::erase(objects, &object);
  // Needed even while the manager is off, when no Rebuild would drop the pointer from the side
  // lists.
  for (TObjects& side : sides) std::erase(side, &object);
  if (enabled && !IsDataView(object)) RemoveZOrder(object);
}

// The marker of the same direction is among the peers, so the data view's row moves along with the
// others.
TPlotLayoutManager::TObjects TPlotLayoutManager::Peers(const TPlotLayoutObject& object) const {
  TObjects peers = objects;
  std::erase_if(peers, [&](const TPlotLayoutObject* other) {
    return other == &object || other->Horizontal() != object.Horizontal() || IsDataView(*other);
  });
  return peers;
}

void TPlotLayoutManager::InsertZOrder(TPlotLayoutObject& object, int desiredZOrder, TPlotInsertDirection direction) {
  const Suspension sortOnce(*this);
  const TObjects peers = Peers(object);
  // Above row 2 means row 3; below it means row 2 itself, whose objects move up. A merge at 0 that
  // collides turns the rows 0, 1 and 2 into 1, 2 and 3 and leaves 0 to the object.
  const int row = direction == iidAbove ? desiredZOrder + 1 : desiredZOrder;
  const bool opensRow = direction != iidMerge || std::ranges::any_of(peers, [&](const TPlotLayoutObject* peer) {
                          return peer->ZOrder() == row && SpansCollide(*peer, object);
                        });
  for (TPlotLayoutObject* peer : peers)
    if (opensRow && peer->ZOrder() >= row) peer->SetZOrder(peer->ZOrder() + 1);
  object.SetZOrder(row);
}

void TPlotLayoutManager::RemoveZOrder(const TPlotLayoutObject& object) {
  const Suspension sortOnce(*this);
  const TObjects peers = Peers(object);
  // Without another object in the row, the rows beyond it close up: after row 0 goes, 1 and 2
  // become 0 and 1.
  if (std::ranges::count(peers, object.ZOrder(), &TPlotLayoutObject::ZOrder) > 0) return;
  for (TPlotLayoutObject* peer : peers)
    if (peer->ZOrder() > object.ZOrder()) peer->SetZOrder(peer->ZOrder() - 1);
}

void TPlotLayoutManager::Rebuild() {
  if (!enabled) return;
  sides = {};
  for (TPlotLayoutObject* object : objects) {
    if (IsDataView(*object) || object->Kind() == TPlotObjectKind::DataViewMarker) continue;
    // With the marker in row 1, row 0 is at the bottom or left and row 2 at the top or right. An
    // object in the marker's own row counts as bottom or left.
    object->ReverseSide = object->ZOrder() > (object->IsHorz() ? DataViewHorz.ZOrder() : DataViewVert.ZOrder());
    const bool reverse = object->ReverseSide;
    TObjects& side = sides[object->IsHorz() ? (reverse ? iqsTop : iqsBottom) : (reverse ? iqsRight : iqsLeft)];
    // Among equals, the later object comes first.
    side.insert(std::ranges::lower_bound(side, SideKey(object), {}, SideKey), object);
  }
}
