/*
 * Draws the frames, embossed texts and tiles of the LED buttons and works out where LED and
 * caption go. DrawBevelFrame hands back the rectangle left inside, so that the caller can nest the
 * next frame or the text in it. Embossed text is the same text drawn again a little offset, and
 * the font's own colour is put back after each copy. LayoutLedAndCaption only computes rectangles.
 */
#include "widgets/faders/led/LedButtonClasses.h"

namespace {

void DrawShifted(TCanvas& canvas, const QString& text, const TRect& rect, unsigned format, TColor color, int shift) {
  const TColor kept = std::exchange(canvas.Font.Color, color);
  canvas.DrawText(text, rect.Offset(shift, shift), format);
  canvas.Font.Color = kept;
}

}  // namespace

void TLedPalette::ToBMP(TBitmap& bitmap, TColor darkColor, TColor lightColor) const {
  const auto rgb = [](TColor color) { return ToQColor(color).rgb(); };
  const QRgb dark = rgb(darkColor), light = rgb(lightColor), low = rgb(FLow), high = rgb(FHigh);
  QImage& image = bitmap.MutableImage();
  // Each pixel is judged once by its old value, so a Low that equals lightColor is not turned into
  // High afterwards. The cast relies on 32-bit pixels.
  for (int y = 0; y < image.height(); ++y)
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width()))
      pixel = pixel == light ? high : pixel == dark ? low : pixel;
}

void TFont3D::Paint(TCanvas& canvas, const TRect& rect, const QString& text, unsigned format) const {
  // The edge that lies down and to the right is drawn first, so that the other lies over it.
  if (FStyle == f3dSunken) {
    DrawShifted(canvas, text, rect, format, FHighlightColor, FHighlightDepth);
    DrawShifted(canvas, text, rect, format, FShadowColor, -FShadowDepth);
  } else if (FStyle != f3dNone) {
    DrawShifted(canvas, text, rect, format, FShadowColor, FShadowDepth);
    if (FStyle == f3dRaised) DrawShifted(canvas, text, rect, format, FHighlightColor, -FHighlightDepth);
  }
  canvas.DrawText(text, TRect(rect), format);
}

TRect DrawBevelFrame(TCanvas& canvas, TRect rect, TColor top, TColor bottom, int width) {
  // Each turn draws one ring and goes on inside it. A width of 0 returns the rectangle unchanged.
  for (int i = 0; i < width && !rect.IsEmpty(); ++i) rect = canvas.Frame3D(rect, top, bottom);
  return rect;
}

void DrawCaptionText(TCanvas& canvas, const QString& text, const TRect& rect, bool enabled) {
  if (enabled) return void(canvas.DrawText(text, TRect(rect), dtSingleLine | dtCenter | dtVCenter));
  // The shadow copy covers the highlight except for a rim one pixel down and to the right.
  DrawShifted(canvas, text, rect, dtLeft, clBtnHighlight, 1);
  DrawShifted(canvas, text, rect, dtLeft, clBtnShadow, 0);
}

void TileBitmapOverRect(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap) { canvas.Tile(rect, bitmap); }

TLedAndCaption LayoutLedAndCaption(const TRect& client, QSize caption, TImageTextLayout layout, int margin, int spacing,
                                   QSize led) {
  const bool inRow = layout == ImageLeft || layout == ImageRight;
  const auto length = [inRow](QSize size) { return inRow ? size.width() : size.height(); };
  const int room = length(client.ToQt().size()), free = room - length(led) - length(caption);
  // With one part missing there is no gap, so a spacing of -1 becomes 0 as well and a margin of -1
  // centres the other part alone.
  if (caption.width() == 0 || led.width() == 0) spacing = 0;
  // Room 119, LED 12 and caption 40 leave 67 free. Both at -1 give 22 each; margin -1 with spacing
  // 5 gives (67 - 5 + 1) / 2 = 31.
  if (margin == -1 && spacing == -1)
    margin = spacing = free / 3;
  else if (margin == -1)
    margin = (free - spacing + 1) / 2;
  else if (spacing == -1)
    spacing = (free - margin) / 2;

  const auto place = [&](QSize size, int distance) {
    // For ImageRight and ImageBottom the distance counts from the far edge: 31 puts that LED at
    // 119 - 31 - 12 = 76.
    const int along = layout == ImageLeft || layout == ImageTop ? distance : room - distance - length(size);
    const int left = inRow ? along : (client.Width() - size.width() + 1) / 2;
    const int top = inRow ? (client.Height() - size.height() + 1) / 2 : along;
    return TRect::Bounds(client.Left + left, client.Top + top, size.width(), size.height());
  };
  return {place(led, margin), place(caption, margin + length(led) + spacing)};
}
