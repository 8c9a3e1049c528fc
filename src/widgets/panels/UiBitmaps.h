// Drawing bitmaps in which one colour is transparent.
#pragma once

#include "platform/Canvas.h"

/// Stretches the part `source` of the bitmap over `target`.
void DrawTransparentBitmapRect(TCanvas& canvas, const TBitmap& bitmap, const TRect& target, const TRect& source,
                               TColor transparentColor);
void DrawTransparentBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& target, TColor transparentColor);
/// As DrawTransparentBitmapRect, but the part is first stretched pixel by pixel and only then masked, so that a pixel
/// is either the bitmap's or the canvas's, never a blend: a hard-edged cut-out at any size.
void StretchTransparentBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& target, const TRect& source,
                              TColor transparentColor);
/// Repeats the bitmap from the top left of `rect`; the last row and column are clipped.
void TileTransparentBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& rect, TColor transparentColor);

/// A chequerboard of single pixels, with `even` wherever x and y have the same parity.
void FillDownPattern(TCanvas& canvas, const TRect& rect, TColor even, TColor odd);
