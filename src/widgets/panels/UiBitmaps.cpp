/*
 * Copies colour palettes and draws bitmaps with one colour left out. The palette functions build
 * new shared objects and answer null when there are no entries. The drawing functions get their
 * transparency from a keyed copy of the bitmap, and differ in whether scaling comes before or
 * after the keying.
 */
#include "widgets/panels/UiBitmaps.h"

#include "platform/Errors.h"

TUiPalette PaletteOf(const TBitmap& picture) {
  const std::vector<TColor>& entries = picture.Palette();
  if (entries.empty()) return nullptr;
  return std::make_shared<const TUiLogPalette>(
      TUiLogPalette{TUiLogPalette::kVersion, static_cast<int>(entries.size()), entries});
}

TUiPalette CopyPalette(const TUiPalette& palette) {
  if (!palette) return nullptr;
  if (palette->Version != TUiLogPalette::kVersion || palette->NumEntries < 0)
    throw EException("Invalid palette in CopyPalette");
  const int count = palette->NumEntries;
  if (count == 0) return nullptr;
  if (std::ssize(palette->Entries) < count) throw EException("Cannot get palette entries in CopyPalette");
  if (count > TUiLogPalette::kMaxEntries) throw EException("Cannot create palette in CopyPalette");
  // Entries beyond the declared count are dropped: with 300 held and 256 declared, the first 256
  // are copied. The checks above make sure that this range exists.
  const std::vector<TColor> entries(palette->Entries.begin(), palette->Entries.begin() + count);
  return std::make_shared<const TUiLogPalette>(TUiLogPalette{TUiLogPalette::kVersion, count, entries});
}

void DrawTransparentBitmapRect(TCanvas& canvas, const TBitmap& bitmap, const TRect& target, const TRect& source,
                               TColor transparentColor) {
  canvas.CopyRect(target, bitmap.Keyed(transparentColor), source);
}

void DrawTransparentBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& target, TColor transparentColor) {
  canvas.StretchDraw(target, bitmap.Keyed(transparentColor));
}

void StretchTransparentBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& target, const TRect& source,
                              TColor transparentColor) {
  if (target.IsEmpty() || source.IsEmpty() || bitmap.Empty()) return;
  // A drawing shown at its own size stays sharp at any screen scale; a stretch goes through its pixels.
  if (source == bitmap.Rect() && target.Width() == source.Width() && target.Height() == source.Height())
    return DrawTransparentBitmap(canvas, bitmap, target, transparentColor);
  // Fast scaling repeats or skips whole pixels and mixes no colours, so the transparent colour
  // stays exact for Keyed afterwards. Smooth scaling would leave blended edge pixels that no
  // longer match it.
  const QImage stretched = bitmap.Image()
                               .copy(source.ToQt())
                               .scaled(target.Width(), target.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
  canvas.Draw(target.Left, target.Top, TBitmap(stretched).Keyed(transparentColor));
}

void TileTransparentBitmap(TCanvas& canvas, const TBitmap& bitmap, const TRect& rect, TColor transparentColor) {
  if (bitmap.Empty()) return;
  // Keyed once here rather than for each repetition.
  const TBitmap tile = bitmap.Keyed(transparentColor);
  const TCanvas::Clip clip(canvas, rect);
  canvas.Tile(rect, tile);
}

void FillDownPattern(TCanvas& canvas, const TRect& rect, TColor even, TColor odd) {
  QImage pattern(2, 2, QImage::Format_RGB32);
  pattern.fill(ToQColor(odd));
  // Sets the diagonal (0, 0) and (1, 1). The brush repeats from the painter's origin, not from the
  // corner of the rectangle, so neighbouring areas join without a seam.
  for (const int i : {0, 1}) pattern.setPixelColor(i, i, ToQColor(even));
  if (!rect.IsEmpty()) canvas.Painter().fillRect(rect.ToQt(), QBrush(pattern));
}
