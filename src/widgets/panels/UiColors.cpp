#include "widgets/panels/UiColors.h"

#include "platform/Geometry.h"

namespace {

constexpr int kScale = 240;

std::uint8_t Scaled(double fraction) { return static_cast<std::uint8_t>(Round(fraction * kScale)); }

TColor FromFractions(double red, double green, double blue) {
  const auto channel = [](double fraction) { return Round(std::min(fraction, 1.0) * 255); };
  return Rgb(channel(red), channel(green), channel(blue));
}

TColor AddLuminance(TColor color, int steps) {
  const TUiHsl hsl = SplitColorToHsl(color);
  return ColorFromHsl(hsl.H, hsl.S, std::clamp(hsl.L + steps, 0, 255));
}

}  // namespace

TUiHsl SplitColorToHsl(TColor color) {
  const TColor rgb = ColorToRGB(color);
  const double r = RedOf(rgb) / 255.0, g = GreenOf(rgb) / 255.0, b = BlueOf(rgb) / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double luminance = (max + min) / 2, spread = max - min;
  if (spread == 0) return {0, 0, Scaled(luminance)};
  const double saturation = spread / (luminance < 0.5 ? max + min : 2 - max - min);
  const double hue = (r == max ? (g - b) / spread : g == max ? (b - r) / spread + 2 : (r - g) / spread + 4) / 6;
  return {Scaled(hue < 0 ? hue + 1 : hue), Scaled(saturation), Scaled(luminance)};
}

int HueOfColor(TColor color) { return SplitColorToHsl(color).H; }

TColor ColorFromHsl(int hue, int saturation, int luminance) {
  const double s = saturation / double{kScale}, l = luminance / double{kScale};
  const double top = l < 0.5 ? l * (1 + s) : l + s - l * s;
  if (top <= 0) return clBlack;
  const double bottom = 2 * l - top, sixths = 6 * (hue / 239.0);
  const int sextant = Trunc(sixths);
  const double travel = top * ((top - bottom) / top) * (sixths - sextant);
  const double rising = bottom + travel, falling = top - travel;
  switch (sextant) {
    case 1:
      return FromFractions(falling, top, bottom);
    case 2:
      return FromFractions(bottom, top, rising);
    case 3:
      return FromFractions(bottom, falling, top);
    case 4:
      return FromFractions(rising, bottom, top);
    case 5:
      return FromFractions(top, bottom, falling);
    default:
      return FromFractions(top, rising, bottom);
  }
}

TColor DarkenColor(TColor color, std::uint8_t amount) { return AddLuminance(color, -amount); }
TColor LightenColor(TColor color, std::uint8_t amount) { return AddLuminance(color, amount); }

TColor ShiftColorLuminance(TColor color, int amount) {
  if (amount == 0) return color;
  const auto steps = static_cast<std::uint8_t>(std::abs(std::int64_t{amount}));
  return amount < 0 ? DarkenColor(color, steps) : LightenColor(color, steps);
}

TColor MixColors(TColor first, TColor second, std::uint8_t weight) {
  const TColor a = ColorToRGB(first), b = ColorToRGB(second);
  const double share = weight / 255.0f;
  const auto mix = [&](auto channel) { return Round(channel(a) * share + channel(b) * (1 - share)); };
  return Rgb(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

TColor OppositeHueColor(TColor color, int luminance) {
  const int hue = HueOfColor(color), half = kScale / 2;
  return ColorFromHsl(hue >= half ? hue - half : hue + half, kScale, luminance);
}

bool ColorsAreSimilar(TColor first, TColor second) {
  const TUiHsl a = SplitColorToHsl(first), b = SplitColorToHsl(second);
  return std::abs(a.H - b.H) < 20 && std::abs(a.L - b.L) < 60;
}

bool IsDarkColor(TColor color) { return SplitColorToHsl(color).L < kScale / 3; }
