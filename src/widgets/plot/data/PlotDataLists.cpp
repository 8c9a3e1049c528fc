#include "widgets/plot/data/PlotDataLists.h"

namespace {

void KeepMarker(TPlotDataNull& record, const TPlotPointStyle& style) {
  record.MarkerVisible = style.MarkerVisible;
  record.MarkerStyle = style.MarkerStyle & 0x0F;
}

}  // namespace

TPlotDataPoint TPlotDataNullList::GetPoint(int index) const {
  const TPlotDataNull& record = At(index);
  return {record.X, record.Y, record.Null, record.Empty};
}

void TPlotDataNullList::SetPoint(int index, const TPlotDataPoint& point) {
  TPlotDataNull& record = At(index);
  record = {point.X, point.Y, point.Null, point.Empty, record.MarkerVisible, record.MarkerStyle};
}

TPlotPointStyle TPlotDataNullList::GetStyle(int index) const {
  const TPlotDataNull& record = At(index);
  TPlotPointStyle style = Stored;
  style.MarkerVisible = record.MarkerVisible;
  style.MarkerStyle = static_cast<TPlotMarkerStyle>(record.MarkerStyle);
  return style;
}

void TPlotDataNullList::SetStyle(int index, const TPlotPointStyle& style) { KeepMarker(At(index), style); }

void TPlotDataNullList::ResetSlot(int slot) { KeepMarker(records[slot], Stored); }

void TPlotDataFullList::ResetSlot(int slot) {
  records[slot] = {{}, {}, Stored};
  records[slot].Style.MarkerCharacter = {};
}

int TPlotDataCompactIntervalList::Add(double x, double y, bool null, bool empty) {
  const int before = Count();
  const int index = TPlotRecordList::Add(x, y, null, empty);
  if (before == 0) firstX = x;
  if (before == 1 && interval == kUnknownInterval) interval = x - firstX;
  if (Count() == before) firstX += interval;  // a full ring gave up its oldest point
  return index;
}

void TPlotDataCompactIntervalList::DeletePoints(int size) {
  DropOldest(size);
  firstX += size * interval;
}

void TPlotDataCompactIntervalList::Clear() {
  TPlotRecordList::Clear();
  interval = kUnknownInterval;
}

void TPlotDataCompactIntervalList::SetX(int index, double value) {
  if (index != 0 || Count() == 0)
    throw EException("Data Style does not support setting individual X-Value with the exception of the first X-Value");
  firstX = value;
}
