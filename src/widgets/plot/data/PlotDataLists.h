// The four kinds of point list, which trade memory for what they keep of each point.
#pragma once

#include <algorithm>
#include <vector>

#include "widgets/plot/data/PlotDataCustomList.h"

/// Holds the points in one flat array of records.
template <class Record>
class TPlotRecordList : public TPlotDataCustomList {
 protected:
  explicit TPlotRecordList(int pointSize = sizeof(Record)) : TPlotDataCustomList(pointSize) {}
  void FreeStorage() override { SetCapacity(0); }
  const Record& At(int index) const { return records[MapIndex(index)]; }
  Record& At(int index) { return records[MapIndex(index)]; }

  void ResizeStorage(int slotCount) override {
    records.reserve(slotCount);
    records.resize(slotCount);
    records.shrink_to_fit();
  }
  void RotateStorage(int first, int used) override {
    std::rotate(records.begin(), records.begin() + first, records.begin() + used);
  }

  std::vector<Record> records;
};

struct TPlotDataNull {
  double X;
  double Y;
  std::uint16_t Extra;  // bit 0 Null, bit 1 Empty, bit 2 MarkerVisible, bits 3 to 6 MarkerStyle
};

/// The standard list: X, Y, the two flags, and whether and how each point is marked.
class TPlotDataNullList final : public TPlotRecordList<TPlotDataNull> {
 public:
  TPlotDataPoint GetPoint(int index) const override;
  TPlotPointStyle GetStyle(int index) const override;
  void SetStyle(int index, const TPlotPointStyle& style) override;

 private:
  void SetPoint(int index, const TPlotDataPoint& point) override;
  void ResetSlot(int slot) override;
};

struct TPlotDataFull {
  TPlotDataPoint Point;
  TPlotHighLow HighLow;
  TPlotPointStyle Style;
};

/// Keeps everything for each point.
class TPlotDataFullList final : public TPlotRecordList<TPlotDataFull> {
 public:
  TPlotDataFullList() : TPlotRecordList(kNominalPointSize) {}
  TPlotDataPoint GetPoint(int index) const override { return At(index).Point; }
  TPlotHighLow GetHighLow(int index) const override { return At(index).HighLow; }
  void SetHighLow(int index, const TPlotHighLow& values) override { At(index).HighLow = values; }
  TPlotPointStyle GetStyle(int index) const override { return At(index).Style; }
  void SetStyle(int index, const TPlotPointStyle& style) override { At(index).Style = style; }

 private:
  static constexpr int kNominalPointSize = 144;  // whatever padding the compiler adds

  void SetPoint(int index, const TPlotDataPoint& point) override { At(index).Point = point; }
  void ResetSlot(int slot) override;
  const char* DeleteSizeError() const override { return "Delete Size Out Of Range"; }
};

struct TPlotDataSingle {
  float X;
  float Y;
};

/// X and Y in single precision, and nothing else.
class TPlotDataCompactList final : public TPlotRecordList<TPlotDataSingle> {
 public:
  TPlotDataPoint GetPoint(int index) const override { return {At(index).X, At(index).Y}; }

 private:
  void SetPoint(int index, const TPlotDataPoint& point) override { At(index) = {float(point.X), float(point.Y)}; }
};

/// Y in single precision. X follows from the first point's and a constant step, which the first two points give unless
/// it has been set.
struct TPlotDataCompactInterval {
  float Y;
};

class TPlotDataCompactIntervalList final : public TPlotRecordList<TPlotDataCompactInterval> {
 public:
  double Interval() const { return interval; }
  void SetInterval(double value) { interval = value; }

  int Add(double x, double y, bool null = false, bool empty = false) override;
  /// May remove all points.
  void DeletePoints(int size) override;
  void Clear() override;
  TPlotDataPoint GetPoint(int index) const override { return {GetX(index), At(index).Y}; }
  double GetX(int index) const override { return firstX + index * interval; }
  /// Only the first point's X can be set.
  void SetX(int index, double value) override;

 private:
  static constexpr double kUnknownInterval = -1;

  void SetPoint(int index, const TPlotDataPoint& point) override { At(index).Y = float(point.Y); }

  double firstX = 0;
  double interval = kUnknownInterval;
};
