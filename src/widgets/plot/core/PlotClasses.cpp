/*
 * Gives the registered controls one shared beat that finishes their held-back repaints, and backs
 * the small data holders with their checks. The first control starts the timer, TickBy can bring a
 * tick forward, and Tick goes back to the steady beat before it asks the waiting controls to
 * repaint. `nextTick` must follow each start or stop of the timer, because TickBy decides by it.
 */
#include "widgets/plot/core/PlotClasses.h"

#include "platform/Errors.h"
#include "widgets/plot/core/Instrument.h"

TPlotUpdateObject& TPlotUpdateObject::Instance() {
  static TPlotUpdateObject instance;
  return instance;
}

namespace {

std::function<TPlotUpdateObject::Clock::time_point()>& ClockInUse() {
  static std::function<TPlotUpdateObject::Clock::time_point()> clock;
  return clock;
}

}  // namespace

TPlotUpdateObject::Clock::time_point TPlotUpdateObject::Now() { return ClockInUse() ? ClockInUse()() : Clock::now(); }

void TPlotUpdateObject::SetClock(std::function<Clock::time_point()> clock) { ClockInUse() = std::move(clock); }

TPlotUpdateObject::TPlotUpdateObject() {
  // Qt's default coarse timer may be off by 5%, too much for a tick meant for a given moment.
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
}

void TPlotUpdateObject::AddUpdateControl(TInstrument& control) {
  controls.push_back(&control);
  if (controls.size() == 1) Start(kInterval);
}

void TPlotUpdateObject::RemoveUpdateControl(TInstrument& control) {
  std::erase(controls, &control);
  if (!controls.empty()) return;
  timer.stop();
  nextTick = Clock::time_point::max();
}

void TPlotUpdateObject::TickBy(Clock::time_point due) {
  using namespace std::chrono;
  if (!timer.isActive() || due >= nextTick) return;
  // Rounding up keeps the tick from coming before `due`: 2.3 ms left waits 3 ms, and a moment
  // already past waits 0.
  Start(std::max(ceil<milliseconds>(due - Now()), milliseconds(0)));
}

void TPlotUpdateObject::Start(std::chrono::milliseconds wait) {
  timer.start(static_cast<int>(wait.count()));
  nextTick = Now() + wait;
}

void TPlotUpdateObject::Tick() {
  // Back to the steady beat after an early tick.
  if (timer.interval() != kInterval.count()) timer.start(kInterval);
  // Set before the repaints, so that a TickBy during them is compared with the coming tick, not
  // the one just run.
  nextTick = Now() + kInterval;
  // A repaint may make or destroy controls.
  const std::vector<TInstrument*> registered = controls;
  for (TInstrument* control : registered) {
    if (std::ranges::find(controls, control) == controls.end()) continue;
    if (!control->UpdateActive() && control->NeedsRepaint()) control->InvalidateIfDue();
  }
}

void TPlotMinMaxPoint::Clear() {
  // The remaining fields keep stale values until the next AddData, which sees Empty and overwrites
  // them.
  const TPlotMinMaxPoint fresh;
  Empty = true;
  YMax = fresh.YMax;
  YMin = fresh.YMin;
}

void TPlotMinMaxPoint::AddData(double x, double y, int xPixels) {
  if (Empty) {
    Empty = false;
    XPixels = xPixels;
    XValue = x;
    YFirst = y;
  }
  if (y > YMax) YMax = y;
  if (y < YMin) YMin = y;
  YLast = y;
}

void iCheckIndex(int index, int count) {
  if (index < 0 || index >= count) throw EException("Index out of Bounds");
}

void iCheckListSize(int size, int maximum) {
  if (size < 0) throw EException("List Size must not be Negative");
  if (size > maximum) throw EException("Exceed Maximum List Size");
}

int TPlotLimitDataList::Add(double value1, double value2, double value3) {
  // From an empty list the capacity grows 0, 4, 8, 12, 28.
  if (Count() == capacity) SetCapacity(iGrownCapacity(capacity));
  items.push_back({value1, value2, value3});
  return Count() - 1;
}

void TPlotLimitDataList::SetCapacity(int newCapacity) {
  constexpr int kMaxCapacity = 0x7FFFFFF;
  // Checked first, so that a refused size leaves the list as it was.
  iCheckListSize(newCapacity, kMaxCapacity);
  if (newCapacity < Count()) items.resize(newCapacity);
  if (newCapacity < capacity) items.shrink_to_fit();
  items.reserve(newCapacity);
  capacity = newCapacity;
}

const TPlotLimitData& TPlotLimitDataList::Item(int index) const {
  iCheckIndex(index, Count());
  return items[index];
}

TPlotLimitData& TPlotLimitDataList::Item(int index) {
  iCheckIndex(index, Count());
  return items[index];
}
