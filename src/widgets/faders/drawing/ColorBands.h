// Gradients drawn as a fixed number of solid bands, and the mixing of colours.
#pragma once

#include "platform/Canvas.h"

/// The "InOut" directions run to the second colour in the middle and back.
PUBLISHED_ENUM(TTrackGradientDirection, gdHorizontal, gdVertical, gdHorizontalInOut, gdVerticalInOut);

/// `percent` of `a`, the rest of `b`.
TColor BlendColor(TColor a, TColor b, int percent);
/// The colour of band `index` of `count`; the last band stops one step short of `to`.
TColor BandColor(TColor from, TColor to, int index, int count);

void FillGradientBands(TCanvas& canvas, TColor from, TColor to, bool horizontal, const TRect& rect, int bands);
void FillGradient(TCanvas& canvas, TColor from, TColor to, TTrackGradientDirection direction, const TRect& rect,
                  int bands);
/// A gradient when both colours are set, else a solid fill in the one that is.
void FillColorPair(TCanvas& canvas, TColor from, TColor to, TTrackGradientDirection direction, const TRect& rect,
                   int bands);
