/*
 * Hands out palette colours by index and lightens a colour that would be lost on a dark ground,
 * judging both by their luminance.
 */
#include "curves/CurveColours.h"

#include <algorithm>
#include <cmath>

namespace {

/// Relative luminance, 0 to 1.
double Luminance(const QColor& color) {
  // The weights below hold for linear light, so the display's gamma is undone first, taken as a
  // plain power of 2.2.
  const auto linear = [](double channel) { return std::pow(channel, 2.2); };
  return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

TColor SectionColour(int index) {
  constexpr TColor kPalette[] = {clRed,    clYellow, clFuchsia, clAqua,  clLime,  clBlue, clSkyBlue,
                                 clPurple, clTeal,   clMaroon,  clCream, clOlive, clGray, clNavy};
  // The unsigned remainder keeps even a negative index inside the table.
  return kPalette[static_cast<unsigned>(index) % std::size(kPalette)];
}

TColor ReadableOn(TColor color, TColor ground) {
  constexpr double kDarkGround = 0.05, kReadable = 0.27;
  constexpr int kLeastValue = 200, kStep = 8;
  QColor shown = ToQColor(color);
  if (Luminance(ToQColor(ground)) > kDarkGround || Luminance(shown) >= kReadable) return color;
  // Brightness first; only a colour that is still too dark at full brightness, such as blue, is made paler.
  int hue = 0, saturation = 0, value = 0;
  shown.getHsv(&hue, &saturation, &value);
  value = std::max(value, kLeastValue);
  shown.setHsv(hue, saturation, value);
  // This ends for every hue: value climbs to 255, from 200 in seven steps, and saturation then
  // falls towards 0, which is white with luminance 1.
  while (Luminance(shown) < kReadable) {
    if (value < 255)
      value = std::min(value + kStep, 255);
    else
      saturation = std::max(saturation - kStep, 0);
    shown.setHsv(hue, saturation, value);
  }
  return FromQColor(shown);
}
