/*
 * Packs points into the records of the different lists and unpacks them again. A new point first
 * gets its stored style through ResetSlot and then its values through SetPoint, which in the
 * standard list must therefore leave the marker bits of Extra alone. The interval list keeps no X
 * for each point, so whatever adds or removes points has to keep firstX in step.
 */
#include "widgets/plot/data/PlotDataLists.h"

namespace {

constexpr std::uint16_t kNullBit = 1, kEmptyBit = 2, kMarkerVisibleBit = 4, kMarkerStyleShift = 3,
                        kMarkerStyleBits = 0x0F << kMarkerStyleShift;

// A Null point with a visible marker of style 2 gives 1 + 4 + (2 << 3) = 21.
void KeepMarker(TPlotDataNull& record, const TPlotPointStyle& style) {
  record.Extra = (record.Extra & (kNullBit | kEmptyBit)) | (style.MarkerVisible ? kMarkerVisibleBit : 0) |
                 ((style.MarkerStyle & 0x0F) << kMarkerStyleShift);
}

}  // namespace

TPlotDataPoint TPlotDataNullList::GetPoint(int index) const {
  const TPlotDataNull& record = At(index);
  return {record.X, record.Y, (record.Extra & kNullBit) != 0, (record.Extra & kEmptyBit) != 0};
}

void TPlotDataNullList::SetPoint(int index, const TPlotDataPoint& point) {
  TPlotDataNull& record = At(index);
  const auto flags = static_cast<std::uint16_t>((point.Null ? kNullBit : 0) | (point.Empty ? kEmptyBit : 0));
  record = {point.X, point.Y, static_cast<std::uint16_t>((record.Extra & ~(kNullBit | kEmptyBit)) | flags)};
}

TPlotPointStyle TPlotDataNullList::GetStyle(int index) const {
  const TPlotDataNull& record = At(index);
  TPlotPointStyle style = Stored;
  style.MarkerVisible = (record.Extra & kMarkerVisibleBit) != 0;
  style.MarkerStyle = static_cast<TPlotMarkerStyle>((record.Extra & kMarkerStyleBits) >> kMarkerStyleShift);
  return style;
}

void TPlotDataNullList::SetStyle(int index, const TPlotPointStyle& style) { KeepMarker(At(index), style); }

void TPlotDataNullList::ResetSlot(int slot) {
  records[slot].Extra = 0;
  KeepMarker(records[slot], Stored);
}

void TPlotDataFullList::ResetSlot(int slot) {
  // A slot that a ring uses again still has the old point's high and low, which this clears.
  records[slot] = {{}, {}, Stored};
  records[slot].Style.MarkerCharacter = {};
}

int TPlotDataCompactIntervalList::Add(double x, double y, bool null, bool empty) {
  const int before = Count();
  const int index = TPlotRecordList::Add(x, y, null, empty);
  if (before == 0) firstX = x;
  // Points at 10 and 12 give a step of 2; a third then reads as 14, whatever x it came with.
  if (before == 1 && interval == kUnknownInterval) interval = x - firstX;
  if (Count() == before) firstX += interval;  // a full ring gave up its oldest point
  return index;
}

void TPlotDataCompactIntervalList::DeletePoints(int size) {
  // Throws for a bad size before firstX has moved.
  DropOldest(size);
  firstX += size * interval;
}

void TPlotDataCompactIntervalList::Clear() {
  TPlotRecordList::Clear();
  // This also forgets a step given through SetInterval.
  interval = kUnknownInterval;
}

void TPlotDataCompactIntervalList::SetX(int index, double value) {
  if (index != 0 || Count() == 0)
    throw EException("Data Style does not support setting individual X-Value with the exception of the first X-Value");
  firstX = value;
}
