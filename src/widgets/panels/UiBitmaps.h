// Drawing bitmaps in which one colour is transparent.
#pragma once

#include <memory>

#include "platform/Canvas.h"

/// A logical palette: its version, the number of entries that it declares, and the entries.
struct TUiLogPalette {
  static constexpr std::uint16_t kVersion = 0x300;
  static constexpr int kMaxEntries = 256;  // what a picture of indexed colours can have

  std::uint16_t Version = kVersion;
  int NumEntries = 0;
  std::vector<TColor> Entries;
};
/// Palettes are handed around as shared, unchanging objects; null is no palette.
using TUiPalette = std::shared_ptr<const TUiLogPalette>;

/// The colour table of a picture that was read with indexed colours; null for one of full colour.
TUiPalette PaletteOf(const TBitmap& picture);
/// A new palette with the entries of `palette`; null for no palette or one without entries. Throws EException
/// "Invalid palette in CopyPalette" for an object that is no palette (another version, or a negative count), "Cannot
/// get palette entries in CopyPalette" when it holds fewer entries than it declares, and "Cannot create palette in
/// CopyPalette" when there are more than a palette can have.
TUiPalette CopyPalette(const TUiPalette& palette);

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
