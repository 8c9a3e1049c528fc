#pragma once

#include <QChar>

#include "platform/Canvas.h"
#include "widgets/plot/core/PlotTypes.h"

/// How one point, its marker and its bar are drawn.
struct TPlotPointStyle {
  TColor TraceLineColor = clBlack;
  int TraceLineWidth = 0;
  TPlotLineStyle TraceLineStyle = iplsSolid;
  bool MarkerVisible = false;
  int MarkerSize = 0;
  TPlotMarkerStyle MarkerStyle = ipmsCircle;
  TColor MarkerPenColor = clBlack;
  int MarkerPenWidth = 0;
  TPenStyle MarkerPenStyle = psSolid;
  TColor MarkerBrushColor = clBlack;
  TBrushStyle MarkerBrushStyle = bsSolid;
  QChar MarkerCharacter;
  bool BarVisible = true;
  double BarReference = 0;
  double BarWidth = 0;
  TColor BarPenColor = clBlack;
  int BarPenWidth = 0;
  TPenStyle BarPenStyle = psSolid;
  TColor BarBrushColor = clBlack;
  TBrushStyle BarBrushStyle = bsSolid;

  bool operator==(const TPlotPointStyle&) const = default;
  /// The line styles are the first five pen styles.
  TPen TracePen() const { return {TraceLineColor, static_cast<TPenStyle>(TraceLineStyle), TraceLineWidth}; }
};

struct TPlotDataPoint {
  double X = 0;
  double Y = 0;
  bool Null = false;   // the trace breaks here
  bool Empty = false;  // the trace runs on over the point

  bool operator==(const TPlotDataPoint&) const = default;
  bool IsValid() const { return !Null && !Empty; }
  bool IsDrawable() const { return IsValid() && std::isfinite(X) && std::isfinite(Y); }
};

struct TPlotHighLow {
  double High = 0;
  double Low = 0;
  double Open = 0;
  double Close = 0;

  bool operator==(const TPlotHighLow&) const = default;
};

/// The twenty values of TPlotPointStyle, each with its type.
#define PLOT_POINT_STYLE_VALUES(Each)                                                                                  \
  Each(TColor, TraceLineColor) Each(int, TraceLineWidth) Each(TPlotLineStyle, TraceLineStyle)                          \
      Each(bool, MarkerVisible) Each(int, MarkerSize) Each(TPlotMarkerStyle, MarkerStyle) Each(TColor, MarkerPenColor) \
          Each(int, MarkerPenWidth) Each(TPenStyle, MarkerPenStyle) Each(TColor, MarkerBrushColor)                     \
              Each(TBrushStyle, MarkerBrushStyle) Each(QChar, MarkerCharacter) Each(bool, BarVisible)                  \
                  Each(double, BarReference) Each(double, BarWidth) Each(TColor, BarPenColor) Each(int, BarPenWidth)   \
                      Each(TPenStyle, BarPenStyle) Each(TColor, BarBrushColor) Each(TBrushStyle, BarBrushStyle)

/// One point's value of the style, and the list's stored value that new points start with.
#define PLOT_POINT_STYLE_ACCESSORS(Type, Name)                                                 \
  virtual Type Get##Name(int index) const { return GetStyle(index).Name; }                     \
  virtual void Set##Name(int index, Type value) { Set(index, &TPlotPointStyle::Name, value); } \
  Type Stored##Name() const { return Stored.Name; }                                            \
  void SetStored##Name(Type value) { Stored.Name = value; }

/// The points of a channel, by a logical index that counts from the oldest. The list grows, or works as a ring of a
/// fixed size. What a kind of list does not keep for each point reads as the stored style, 0 or false, and writing it
/// has no effect. A bad index or size throws EException and leaves the list as it was.
class TPlotDataCustomList {
 public:
  virtual ~TPlotDataCustomList() = default;
  TPlotDataCustomList(const TPlotDataCustomList&) = delete;

  /// The channel's own style, which new points start with.
  TPlotPointStyle Stored;

  int Count() const { return count; }
  void SetCount(int value);
  int Capacity() const { return capacity; }
  /// Drops the newest points that no longer fit. A capacity of 0 ends a ring.
  void SetCapacity(int value);
  /// 0 stands for no ring. Another size keeps the newest points, but empties a ring that has wrapped.
  int RingBufferSize() const { return ringEnabled ? capacity : 0; }
  void SetRingBufferSize(int value);
  int DataPointSize() const { return pointSize; }
  int MaxDataPoints() const { return std::numeric_limits<int>::max() / pointSize; }
  int MemoryUsed() const { return pointSize * capacity; }

  /// Answers the index of the new point.
  virtual int Add(double x, double y, bool null = false, bool empty = false);
  /// Removes the `size` oldest points. Only Clear removes them all.
  virtual void DeletePoints(int size);
  virtual void Clear();

  virtual TPlotDataPoint GetPoint(int index) const = 0;
  virtual double GetX(int index) const { return GetPoint(index).X; }
  virtual double GetY(int index) const { return GetPoint(index).Y; }
  virtual bool GetEmpty(int index) const { return GetPoint(index).Empty; }
  virtual bool GetNull(int index) const { return GetPoint(index).Null; }
  virtual double GetHigh(int index) const { return GetHighLow(index).High; }
  virtual double GetLow(int index) const { return GetHighLow(index).Low; }
  virtual double GetOpen(int index) const { return GetHighLow(index).Open; }
  virtual double GetClose(int index) const { return GetHighLow(index).Close; }
  virtual void SetX(int index, double value) { Change(index, &TPlotDataPoint::X, value); }
  virtual void SetY(int index, double value) { Change(index, &TPlotDataPoint::Y, value); }
  virtual void SetEmpty(int index, bool value) { Change(index, &TPlotDataPoint::Empty, value); }
  virtual void SetNull(int index, bool value) { Change(index, &TPlotDataPoint::Null, value); }
  virtual void SetHigh(int index, double value) { Set(index, &TPlotHighLow::High, value); }
  virtual void SetLow(int index, double value) { Set(index, &TPlotHighLow::Low, value); }
  virtual void SetOpen(int index, double value) { Set(index, &TPlotHighLow::Open, value); }
  virtual void SetClose(int index, double value) { Set(index, &TPlotHighLow::Close, value); }
  PLOT_POINT_STYLE_VALUES(PLOT_POINT_STYLE_ACCESSORS)
  /// The point's values and flags in one call, as a painter reads them.
  void GetXYEmptyNull(int index, double& x, double& y, bool& empty, bool& null) const;

  virtual TPlotHighLow GetHighLow(int /*index*/) const { return {}; }
  virtual void SetHighLow(int /*index*/, const TPlotHighLow&) {}
  virtual TPlotPointStyle GetStyle(int /*index*/) const { return Stored; }
  virtual void SetStyle(int /*index*/, const TPlotPointStyle&) {}

  /// One value of one point: `list.Set(3, &TPlotPointStyle::MarkerSize, 5)`, `list.Set(3, &TPlotHighLow::Open, 1.5)`.
  template <class T>
  void Set(int index, T TPlotPointStyle::*field, std::type_identity_t<T> value) {
    SetStyle(index, With(GetStyle(index), field, value));
  }
  void Set(int index, double TPlotHighLow::*field, double value) {
    SetHighLow(index, With(GetHighLow(index), field, value));
  }

 protected:
  explicit TPlotDataCustomList(int pointSize) { SetDataPointSize(pointSize); }

  /// The bytes that one point takes, which also bound the number of points.
  void SetDataPointSize(int size) { pointSize = size; }
  /// Makes room for more points: a quarter more beyond 64, else 16 more beyond 8, else 4.
  void Grow();
  /// The storage slot of a logical index.
  int MapIndex(int index) const;
  /// Gives back the memory of the points; the list is then empty and has no room.
  virtual void FreeStorage() = 0;
  void DropOldest(int size);

  virtual void SetPoint(int index, const TPlotDataPoint& point) = 0;
  /// Gives a slot that is about to hold a new point its first style.
  virtual void ResetSlot(int /*slot*/) {}
  virtual void ResizeStorage(int slotCount) = 0;
  /// Turns the first `used` slots so that slot `first` becomes slot 0.
  virtual void RotateStorage(int first, int used) = 0;
  virtual const char* DeleteSizeError() const { return "Delete size out of Range"; }

 private:
  template <class Record, class T>
  static Record With(Record record, T Record::*field, T value) {
    record.*field = value;
    return record;
  }
  template <class T>
  void Change(int index, T TPlotDataPoint::*field, T value) {
    SetPoint(index, With(GetPoint(index), field, value));
  }
  void Unwrap();

  int pointSize = 1;
  int count = 0;
  int capacity = 0;
  int tail = 0;  // the slot of the oldest point; 0 until a ring wraps
  bool ringEnabled = false;
};
