// Colour arithmetic in hue, saturation and luminance on a scale of 0 to 240. System colours are resolved first.
#pragma once

#include "platform/Color.h"

struct TUiHsl {
  std::uint8_t H = 0;
  std::uint8_t S = 0;
  std::uint8_t L = 0;

  bool operator==(const TUiHsl&) const = default;
};

TUiHsl SplitColorToHsl(TColor color);
int HueOfColor(TColor color);
/// Takes 239 as the full circle of hues, so a round trip may turn the hue by a step.
TColor ColorFromHsl(int hue, int saturation, int luminance);

TColor DarkenColor(TColor color, std::uint8_t amount);
TColor LightenColor(TColor color, std::uint8_t amount);
/// Darkens for a negative amount; 0 leaves even a system colour as it is.
TColor ShiftColorLuminance(TColor color, int amount);
/// `weight` is the share of `first` in 255ths.
TColor MixColors(TColor first, TColor second, std::uint8_t weight);
TColor OppositeHueColor(TColor color, int luminance);

bool ColorsAreSimilar(TColor first, TColor second);
bool IsDarkColor(TColor color);
