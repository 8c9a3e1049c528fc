// The curves of one response graph.
#pragma once

#include <algorithm>
#include <list>
#include <span>
#include <vector>

#include "curves/graph/CurvePoints.h"
#include "platform/Color.h"

enum class TMyPlotStyle { Line, FilledSquares, HollowSquares, LineAndFilledSquares, LineAndHollowSquares };

struct TPlotListMember {
  std::vector<double> XValues;  // empty when x is the index of the point
  TSharedPoints YPoints;
  TColor Color = clBlack;
  TMyPlotStyle Style = TMyPlotStyle::Line;
  int Id = 0;

  /// Points beyond the last x are left out.
  int Count() const { return XValues.empty() ? YPoints->Count() : std::min(YPoints->Count(), int(XValues.size())); }
  double X(int point) const { return XValues.empty() ? point : XValues[point]; }
  /// Computes them if they wait to be drawn.
  std::span<const double> YValues() const { return YPoints->Values().first(Count()); }
};

/// Curves by id, from the one added last to the one added first. That is the order of drawing, so the oldest lies on
/// top.
class TPlotList {
 public:
  TPlotList() = default;
  /// The copy holds the curves in reverse order.
  TPlotList(const TPlotList& other) : members(other.members.rbegin(), other.members.rend()) {}
  TPlotList& operator=(TPlotList&&) = default;

  /// True when the id was there: that curve takes the new points and keeps its colour, style and place. Without `x`
  /// the points are numbered from 0.
  bool AddOrReplace(std::span<const double> x, TSharedPoints y, int id, TColor color, TMyPlotStyle style);
  bool Remove(int id);
  TPlotListMember* Find(int id);
  const TPlotListMember* Find(int id) const;
  void AppendFrom(const TPlotList& other);
  void Clear() { members.clear(); }

  /// The curve that lies on top; null when there is none.
  const TPlotListMember* Oldest() const { return members.empty() ? nullptr : &members.back(); }
  auto begin() const { return members.begin(); }
  auto end() const { return members.end(); }

 private:
  std::list<TPlotListMember> members;
};
