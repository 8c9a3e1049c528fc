// Pixel geometry and the rounding rules that all controls share.
#pragma once

#include <QRect>
#include <algorithm>
#include <cmath>
#include <limits>

/// Truncates towards zero, saturating at the ends of int; NaN gives 0.
inline int Trunc(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

/// Rounds half to even, saturating like Trunc.
inline int Round(double value) { return Trunc(std::nearbyint(value)); }

/// A sum or difference of coordinates, saturating at the ends of int, so that a rectangle as wide as the whole
/// range, or moved past its end, stays a rectangle of int.
inline int Saturated(long long value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

struct TPoint {
  int X = 0;
  int Y = 0;

  bool operator==(const TPoint&) const = default;
  QPoint ToQt() const { return {X, Y}; }
  static TPoint From(QPoint point) { return {point.x(), point.y()}; }
};

/// A rectangle whose right and bottom edges lie outside it.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  static TRect Bounds(int left, int top, int width, int height) {
    return {left, top, Saturated(0LL + left + width), Saturated(0LL + top + height)};
  }
  static TRect From(const QRect& rect) {
    return {rect.left(), rect.top(), Saturated(rect.right() + 1LL), Saturated(rect.bottom() + 1LL)};
  }

  bool operator==(const TRect&) const = default;
  int Width() const { return Saturated(0LL + Right - Left); }
  int Height() const { return Saturated(0LL + Bottom - Top); }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint Center() const {
    return {static_cast<int>((0LL + Left + Right) / 2), static_cast<int>((0LL + Top + Bottom) / 2)};
  }
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool Contains(TPoint point) const { return Contains(point.X, point.Y); }
  QRect ToQt() const { return {QPoint(Left, Top), QPoint(Saturated(Right - 1LL), Saturated(Bottom - 1LL))}; }
  /// The same area in floating point. Unlike a QRect converted, it keeps a width beyond the range of int.
  QRectF ToQtF() const { return {1.0 * Left, 1.0 * Top, 1.0 * Right - Left, 1.0 * Bottom - Top}; }

  [[nodiscard]] TRect Inflated(int dx, int dy) const {
    return {Saturated(0LL + Left - dx), Saturated(0LL + Top - dy), Saturated(0LL + Right + dx),
            Saturated(0LL + Bottom + dy)};
  }
  [[nodiscard]] TRect Offset(int dx, int dy) const {
    return {Saturated(0LL + Left + dx), Saturated(0LL + Top + dy), Saturated(0LL + Right + dx),
            Saturated(0LL + Bottom + dy)};
  }
  [[nodiscard]] TRect Normalized() const {
    return {std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right), std::max(Top, Bottom)};
  }
  [[nodiscard]] TRect Intersected(const TRect& other) const {
    const TRect common{std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
                       std::min(Bottom, other.Bottom)};
    return common.IsEmpty() ? TRect{} : common;
  }
};
