// Lengths that properties give in widths and heights of the character "0".
#pragma once

#include "platform/Font.h"
#include "platform/Geometry.h"

/// Bounded, so that sums of such lengths cannot overflow whatever a file holds.
inline int BoundedPixels(double pixels) {
  constexpr int kLongest = 32000;
  return std::clamp(Round(pixels), -kLongest, kLongest);
}

inline int CharWidths(const TFont& font, double count) { return BoundedPixels(font.TextWidth("0") * count); }
inline int CharHeights(const TFont& font, double count) { return BoundedPixels(font.TextHeight() * count); }

/// The four Margin... properties of a band, in pixels.
struct TPlotMargins {
  template <class Band>
  TPlotMargins(const Band& band, const TFont& font)
      : Left(CharWidths(font, band.MarginLeft())),
        Top(CharHeights(font, band.MarginTop())),
        Right(CharWidths(font, band.MarginRight())),
        Bottom(CharHeights(font, band.MarginBottom())) {}

  TRect Inside(const TRect& rect) const {
    return {rect.Left + Left, rect.Top + Top, rect.Right - Right, rect.Bottom - Bottom};
  }

  int Left;
  int Top;
  int Right;
  int Bottom;
};
