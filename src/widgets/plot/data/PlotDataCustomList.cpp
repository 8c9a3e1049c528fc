/*
 * Does the index arithmetic that the kinds of list share, and leaves the records to the virtual
 * ResizeStorage, RotateStorage, ResetSlot and SetPoint. Once a full ring takes another point, the
 * oldest lies in slot `tail` instead of slot 0. `tail` is nonzero only while the list is full, so
 * whatever resizes the list or drops points first turns the storage straight or empties it.
 */
#include "widgets/plot/data/PlotDataCustomList.h"

#include "widgets/plot/core/PlotClasses.h"

int TPlotDataCustomList::MapIndex(int index) const {
  iCheckIndex(index, count);
  // With 5 points and a tail of 3, index 1 is slot 4 and index 2 wraps to slot 0.
  return index + tail < count ? index + tail : index + tail - count;
}

void TPlotDataCustomList::Unwrap() {
  if (tail != 0) RotateStorage(std::exchange(tail, 0), count);
}

void TPlotDataCustomList::SetCount(int value) {
  iCheckListSize(value, capacity);
  Unwrap();
  count = value;
}

void TPlotDataCustomList::SetCapacity(int value) {
  iCheckListSize(value, MaxDataPoints());
  if (value == capacity) return;
  Unwrap();
  ResizeStorage(value);
  capacity = value;
  count = std::min(count, value);
  if (value == 0) ringEnabled = false;
}

void TPlotDataCustomList::SetRingBufferSize(int value) {
  iCheckListSize(value, MaxDataPoints());
  if (value == 0) ringEnabled = false;
  if (tail != 0 && value != capacity) Clear();
  if (value == 0) return;
  // SetCapacity would cut off the newest points, so the oldest have to go first.
  if (value < count) DeletePoints(count - value);
  SetCapacity(value);
  ringEnabled = true;
}

void TPlotDataCustomList::Grow() { SetCapacity(iGrownCapacity(capacity)); }

int TPlotDataCustomList::Add(double x, double y, bool null, bool empty) {
  if (count == capacity && !ringEnabled) Grow();
  if (count < capacity)
    ++count;
  else
    tail = (tail + 1) % count;
  ResetSlot(MapIndex(count - 1));
  SetPoint(count - 1, {x, y, null, empty});
  return count - 1;
}

void TPlotDataCustomList::DeletePoints(int size) {
  if (size == count) throw EException(DeleteSizeError());
  DropOldest(size);
}

void TPlotDataCustomList::DropOldest(int size) {
  if (size < 0 || size > count) throw EException(DeleteSizeError());
  // One rotation both straightens a wrapped ring and brings the oldest remaining point to slot 0.
  if (size < count) RotateStorage(MapIndex(size), count);
  count -= size;
  tail = 0;
}

void TPlotDataCustomList::Clear() {
  count = tail = 0;
  if (!ringEnabled) SetCapacity(0);
}

void TPlotDataCustomList::GetXYEmptyNull(int index, double& x, double& y, bool& empty, bool& null) const {
  const TPlotDataPoint point = GetPoint(index);
  x = point.X;
  y = point.Y;
  empty = point.Empty;
  null = point.Null;
}
