// Small accumulators that channels and limits use while they draw, and the timer that finishes held-back repaints.
#pragma once

#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <vector>

class TInstrument;

/// The one timer that finishes the repaints that a control's frame rate held back. It runs while any control exists,
/// ticks every second, and also at the moment that a held repaint falls due, so that the last change of a quick run
/// is not shown late.
class TPlotUpdateObject {
 public:
  using Clock = std::chrono::steady_clock;

  static TPlotUpdateObject& Instance();

  /// The time that the frame rates and the timer go by: the steady clock, or the one that SetClock put in.
  static Clock::time_point Now();
  /// Puts another clock in, such as one that a test moves by hand; an empty one gives the steady clock back.
  static void SetClock(std::function<Clock::time_point()> clock);

  /// Every control registers for its lifetime; the first one starts the timer and the last one stops it.
  void AddUpdateControl(TInstrument& control);
  void RemoveUpdateControl(TInstrument& control);
  int Count() const { return static_cast<int>(controls.size()); }
  bool Enabled() const { return timer.isActive(); }
  /// Ticks no later than `due`.
  void TickBy(Clock::time_point due);
  /// When the timer ticks next, by Now(); the latest time point while it is stopped.
  Clock::time_point NextTick() const { return nextTick; }

 private:
  static constexpr std::chrono::milliseconds kInterval{1000};

  TPlotUpdateObject();
  void Start(std::chrono::milliseconds wait);
  void Tick();

  std::vector<TInstrument*> controls;
  QTimer timer;
  Clock::time_point nextTick = Clock::time_point::max();
};

/// What many points that fall into one pixel column come down to.
struct TPlotMinMaxPoint {
  bool Empty = true;
  int XPixels = 0;
  double XValue = 0;
  double YMax = -1e301;
  double YMin = 1e301;
  double YFirst = 0;
  double YLast = 0;

  void Clear();
  /// A NaN leaves the extremes alone.
  void AddData(double x, double y, int xPixels);
  void AssignDown(const TPlotMinMaxPoint& source) { *this = source; }
};

/// The "name = value" lines of one colour scheme. Its class tells where the scheme came from.
class TPlotSchemeList : public QStringList {
 public:
  virtual ~TPlotSchemeList() = default;
  virtual bool IsUser() const = 0;
};

/// A scheme that came with the program.
class TPlotPresetSchemeList final : public TPlotSchemeList {
 public:
  bool IsUser() const override { return false; }
};

/// A scheme that the user made.
class TPlotUserSchemeList final : public TPlotSchemeList {
 public:
  bool IsUser() const override { return true; }
};

/// The state of a step trace within one run of points.
struct TDigitalSequenceData {
  bool StartSet = false;
  double StartXValue = 0;
  bool StartYValue = false;
  bool StopSet = false;
  double StopXValue = 0;
  bool TransitionSet = false;
  double TransitionXValue = 0;

  void Clear() { StartSet = StopSet = TransitionSet = false; }
};

/// The capacity that a full list grows to.
constexpr int iGrownCapacity(int capacity) { return capacity + (capacity > 64 ? capacity / 4 : capacity > 8 ? 16 : 4); }
/// Throws EException unless 0 <= index < count.
void iCheckIndex(int index, int count);
/// Throws EException unless 0 <= size <= maximum.
void iCheckListSize(int size, int maximum);

struct TPlotLimitData {
  double Value1 = 0;
  double Value2 = 0;
  double Value3 = 0;
};

/// The points of a limit line or band.
class TPlotLimitDataList {
 public:
  int Count() const { return static_cast<int>(items.size()); }
  int Capacity() const { return capacity; }
  int Add(double value1, double value2, double value3);
  /// Drops the points that no longer fit.
  void SetCapacity(int newCapacity);
  void Clear() { SetCapacity(0); }
  const TPlotLimitData& Item(int index) const;
  TPlotLimitData& Item(int index);

 private:
  std::vector<TPlotLimitData> items;
  int capacity = 0;
};
