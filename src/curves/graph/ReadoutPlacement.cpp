#include "curves/graph/ReadoutPlacement.h"

#include <algorithm>

namespace {

struct Spot {
  long long Distance;
  TPoint At;
};

/// Where a box of `width` may start along one axis. The nearest clear spot of a box always has each coordinate
/// either where it is wanted or against the edge of something it must keep clear of, so these are all the
/// coordinates worth trying.
std::vector<int> StartsAlong(int wanted, int width, int low, int high, const std::vector<std::pair<int, int>>& spans) {
  std::vector<int> starts{wanted, low, high - width};
  for (const auto& [start, end] : spans) {
    starts.push_back(start - width);
    starts.push_back(end);
  }
  std::ranges::sort(starts);
  starts.erase(std::ranges::unique(starts).begin(), starts.end());
  std::erase_if(starts, [&](int start) { return start < low || start + width > high; });
  return starts;
}

TRect PlaceOne(const TRect& wanted, const std::vector<TRect>& blocked, const TRect& area) {
  const int width = wanted.Width(), height = wanted.Height();
  const auto clamped = [&] {
    const int left = std::max(area.Left, std::min(wanted.Left, area.Right - width));
    const int top = std::max(area.Top, std::min(wanted.Top, area.Bottom - height));
    return TRect::Bounds(left, top, width, height);
  };
  if (width > area.Width() || height > area.Height()) return clamped();

  std::vector<std::pair<int, int>> across, down;
  for (const TRect& rect : blocked) {
    across.emplace_back(rect.Left, rect.Right);
    down.emplace_back(rect.Top, rect.Bottom);
  }
  std::vector<Spot> spots;
  for (const int left : StartsAlong(wanted.Left, width, area.Left, area.Right, across))
    for (const int top : StartsAlong(wanted.Top, height, area.Top, area.Bottom, down)) {
      const long long dx = left - wanted.Left, dy = top - wanted.Top;
      spots.push_back({dx * dx + dy * dy, {left, top}});
    }
  // Equal distances keep the order of the coordinates, so that a tie goes the same way at every paint.
  std::ranges::stable_sort(spots, {}, &Spot::Distance);
  for (const Spot& spot : spots) {
    const TRect rect = TRect::Bounds(spot.At.X, spot.At.Y, width, height);
    if (std::ranges::none_of(blocked, [&](const TRect& other) { return Meet(rect, other); })) return rect;
  }
  return clamped();
}

}  // namespace

std::vector<TRect> PlaceClear(std::span<const TRect> wanted, std::span<const TRect> obstacles, const TRect& area,
                              int gap) {
  // Widening what must be kept clear by the gap leaves the rectangles themselves to be tested for meeting alone.
  std::vector<TRect> blocked;
  for (const TRect& obstacle : obstacles) blocked.push_back(obstacle.Inflated(gap, gap));
  std::vector<TRect> placed;
  for (const TRect& rect : wanted) {
    placed.push_back(Meet(rect, area) ? PlaceOne(rect, blocked, area) : rect);
    blocked.push_back(placed.back().Inflated(gap, gap));
  }
  return placed;
}
