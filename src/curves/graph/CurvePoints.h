// The y values of a curve, which can wait to be computed until they are drawn.
#pragma once

#include <memory>
#include <span>
#include <vector>

/// Values that never change once they exist, so that graphs and filter sections can share them without copying. Some
/// are computed only when they are first read, which for a graph is when it is next painted.
class TCurvePoints {
 public:
  virtual ~TCurvePoints() = default;
  virtual int Count() const = 0;
  virtual std::span<const double> Values() const = 0;
};

using TSharedPoints = std::shared_ptr<const TCurvePoints>;

/// Values that were given.
class TStoredPoints final : public TCurvePoints {
 public:
  explicit TStoredPoints(std::span<const double> values) : values(values.begin(), values.end()) {}
  int Count() const override { return static_cast<int>(values.size()); }
  std::span<const double> Values() const override { return values; }

 private:
  std::vector<double> values;
};
