/*
 * Draws gradients as a row of solid bands, each in a colour mixed channel by channel.
 * FillColorPair chooses between a solid fill and a gradient, FillGradient splits the "InOut"
 * directions into two mirrored halves, and FillGradientBands paints each run.
 */
#include "widgets/faders/drawing/ColorBands.h"

namespace {

template <class Mix>
TColor MixChannels(TColor a, TColor b, Mix mix) {
  a = ColorToRGB(a);
  b = ColorToRGB(b);
  return Rgb(mix(RedOf(a), RedOf(b)), mix(GreenOf(a), GreenOf(b)), mix(BlueOf(a), BlueOf(b)));
}

}  // namespace

TColor BlendColor(TColor a, TColor b, int percent) {
  if (percent >= 100) return a;
  if (percent <= 0) return b;
  const double share = percent / 100.0;
  // With 25 percent, channels 200 and 100 give 0.25 * 200 + 0.75 * 100 = 125.
  return MixChannels(a, b, [share](int x, int y) { return Round(share * x + (1 - share) * y); });
}

TColor BandColor(TColor from, TColor to, int index, int count) {
  // From 0 to 100 in 4 bands the channel takes 0, 25, 50 and 75.
  return MixChannels(from, to, [=](int x, int y) { return x + Round(static_cast<double>(index) * (y - x) / count); });
}

void FillGradientBands(TCanvas& canvas, TColor from, TColor to, bool horizontal, const TRect& rect, int bands) {
  if (rect.IsEmpty()) return;
  bands = std::max(bands, 1);
  // Bands are spaced over one pixel less than the side and drawn one pixel longer, so rounding
  // leaves no gap between them. For 101 pixels and 4 bands they start at 0, 25, 50 and 75, each 26
  // long.
  const double width = ((horizontal ? rect.Width() : rect.Height()) - 1.0) / bands;
  for (int i = 0; i < bands; ++i) {
    const int start = Round(i * width), length = Round(width) + 1;
    const TRect band = horizontal ? TRect::Bounds(rect.Left + start, rect.Top, length, rect.Height())
                                  : TRect::Bounds(rect.Left, rect.Top + start, rect.Width(), length);
    canvas.FillRect(band.Intersected(rect), BandColor(from, to, i, bands));
  }
}

void FillGradient(TCanvas& canvas, TColor from, TColor to, TTrackGradientDirection direction, const TRect& rect,
                  int bands) {
  const bool horizontal = direction == gdHorizontal || direction == gdHorizontalInOut;
  if (direction == gdHorizontal || direction == gdVertical)
    return FillGradientBands(canvas, from, to, horizontal, rect, bands);
  TRect first = rect, second = rect;
  if (horizontal) {
    first.Right = rect.Left + rect.Width() / 2;
    // The halves share one pixel: 100 pixels from 0 split into 0 to 49 and 49 to 99.
    second.Left = first.Right - 1;
  } else {
    first.Bottom = rect.Top + rect.Height() / 2;
    second.Top = first.Bottom - 1;
  }
  FillGradientBands(canvas, from, to, horizontal, first, bands);
  // In a rectangle one pixel wide or high, the second half would start outside it, hence the
  // intersection.
  FillGradientBands(canvas, to, from, horizontal, second.Intersected(rect), bands);
}

void FillColorPair(TCanvas& canvas, TColor from, TColor to, TTrackGradientDirection direction, const TRect& rect,
                   int bands) {
  if (from != clNone && to != clNone) return FillGradient(canvas, from, to, direction, rect, bands);
  canvas.FillRect(rect, from != clNone ? from : to);
}
