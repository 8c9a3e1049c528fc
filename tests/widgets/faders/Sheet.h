// Pictures to draw on and to draw with, for the tests of this folder.
#pragma once

#include <QBuffer>

#include "support/ui/Input.h"
#include "widgets/faders/drawing/GpGraphics.h"

/// A window of the given size that `draw` paints on white.
class Sheet : public TestForm {
 public:
  Sheet(int width, int height, std::function<void(TCanvas&)> draw) : TestForm(width, height), draw(std::move(draw)) {}

 protected:
  void Paint(TCanvas& canvas) override {
    canvas.FillRect(ClientRect(), clWhite);
    draw(canvas);
  }

 private:
  std::function<void(TCanvas&)> draw;
};

/// What `draw` leaves on a transparent picture.
inline TBitmap Drawn(int width, int height, const std::function<void(TGPGraphics&)>& draw) {
  TBitmap bitmap(width, height);
  {
    TCanvas canvas(bitmap);
    TGPGraphics graphics(canvas);
    draw(graphics);
  }
  return bitmap;
}

inline TBitmap SolidPicture(int width, int height, TColor color) {
  return Drawn(width, height, [color](TGPGraphics& graphics) { graphics.Clear(OpaqueArgb(color)); });
}

/// The smallest rectangle round the pixels of `color`, or without one round all that are not transparent.
inline TRect ExtentOf(const TBitmap& bitmap, std::optional<TColor> color = {}) {
  QRect extent;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (color ? bitmap.Pixel(x, y) == *color : bitmap.Pixel(x, y) != clNone) extent |= QRect(x, y, 1, 1);
  return TRect::From(extent);
}

inline QByteArray Encoded(const TBitmap& picture, const char* format) {
  QBuffer buffer;
  EXPECT_TRUE(picture.Image().convertToFormat(QImage::Format_RGB32).save(&buffer, format)) << format;
  return buffer.data();
}
