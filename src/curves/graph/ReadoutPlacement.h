// Where the parameter texts of a response graph go, so that none hides another or a handle.
#pragma once

#include <span>
#include <vector>

#include "platform/Geometry.h"

/// Places rectangles one after another, each at the nearest spot to where it is wanted that keeps `gap` pixels clear
/// of every obstacle and of every rectangle placed before it, and lies within `area`. A rectangle that is wanted
/// wholly outside `area` stays where it is wanted, since it would be clipped away anyway; one for which no clear
/// spot exists is only moved into `area`. Nearest means the least straight distance of the top left corners.
std::vector<TRect> PlaceClear(std::span<const TRect> wanted, std::span<const TRect> obstacles, const TRect& area,
                              int gap);

/// Whether two rectangles share a pixel.
inline bool Meet(const TRect& a, const TRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}
