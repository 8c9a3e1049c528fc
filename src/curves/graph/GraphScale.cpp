/*
 * Maps values to places along an axis and back, and spaces the grid.
 */
#include "curves/graph/GraphScale.h"

#include <cmath>

double TGraphScale::LogFraction(double value) const {
  // On a range from 20 to 20000, zero counts as 2 and gives -1/3.
  return std::log10((value > 0 ? value : 0.1 * Min) / Min) / std::log10(Max / Min);
}

double TGraphScale::ValueAt(double fraction) const {
  return IsLog() ? Min * std::pow(Max / Min, fraction) : Min + fraction * (Max - Min);
}

std::vector<double> TGraphScale::GridValues(int lines) const {
  std::vector<double> values;
  const auto divide = [&](double from, double to) {
    for (int i = 1; i <= lines; ++i) values.push_back(from + i * ((to - from) / (lines + 1.0)));
  };
  if (!IsLog()) {
    divide(Min, Max);
    return values;
  }
  // Begins at or below Min, at 10 for a Min of 20. A decade of zero would never grow past Max,
  // hence the first test.
  for (double decade = std::pow(10, std::floor(std::log10(Min))); decade > 0 && decade < Max; decade *= 10) {
    values.push_back(decade);
    divide(decade, 10 * decade);
  }
  return values;
}
