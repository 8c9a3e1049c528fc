#pragma once

#include <vector>

#include "platform/Published.h"

PUBLISHED_SCOPED_ENUM(TMyAxisFormat, Linear, Log);

/// The range of one axis of a graph, and the mapping between its values and fractions of its length.
struct TGraphScale {
  double Min;
  double Max;
  TMyAxisFormat Format;

  bool IsLog() const { return Format == TMyAxisFormat::Log; }
  /// 0 at Min and 1 at Max, not clamped. A logarithmic axis puts what is not positive one decade below Min.
  double Fraction(double value) const { return IsLog() ? LogFraction(value) : (value - Min) / (Max - Min); }
  double ValueAt(double fraction) const;
  /// Where the grid lines lie: `lines` of them evenly within the range, or within each decade besides its first.
  std::vector<double> GridValues(int lines) const;

 private:
  double LogFraction(double value) const;
};
