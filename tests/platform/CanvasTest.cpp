/*
 * Draws on small bitmaps and compares the pixels that result, so that the edge rules of lines,
 * rectangles, text and tiles are fixed to the pixel. The bitmap tests draw through a canvas that
 * is gone, or no longer used, before the picture is judged. Further tests cover the arithmetic
 * underneath: rounding to int, and rectangles whose edges or sizes would overflow. The last ones
 * use a picture with two pixels to the point and a stretched image.
 */
#include "platform/Canvas.h"

#include "support/ui/Input.h"
#include "support/ui/PaintCount.h"

namespace {

/// The pixels that `draw` sets on a 6 x 4 picture: '#' in the pen's colour, 'o' in the brush's.
QString Pixels(const std::function<void(TCanvas&)>& draw) {
  TBitmap bitmap(6, 4);
  {
    // The inner block ends the canvas, and with it the painting, before the pixels are read below.
    TCanvas canvas(bitmap);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    draw(canvas);
  }
  QStringList rows(4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) rows[y] += bitmap.Pixel(x, y) == clRed ? '#' : bitmap.Pixel(x, y) == clBlue ? 'o' : '.';
  return rows.join(' ');
}

TEST(Canvas, LinesOmitTheirLastPixelAndRectanglesTheirFarEdges) {
  // Each picture lists its four rows from the top, parted by spaces. Rectangle {1, 0, 5, 3} sets
  // columns 1 to 4 and rows 0 to 2, while the polygon also sets column 4 and row 3, since its
  // corners are points on the outline. A rectangle with crossed edges and the colour clNone draw
  // nothing.
  const std::pair<std::function<void(TCanvas&)>, const char*> cases[] = {
      {[](TCanvas& c) { c.Line(1, 1, 4, 1); }, "...... .###.. ...... ......"},
      {[](TCanvas& c) { c.Line(4, 1, 1, 1); }, "...... ..###. ...... ......"},
      {[](TCanvas& c) { c.Line(2, 3, 2, 0); }, "...... ..#... ..#... ..#..."},
      {[](TCanvas& c) { c.Line(0, 0, 3, 3); }, "#..... .#.... ..#... ......"},
      {[](TCanvas& c) { c.Line(3, 3, 0, 0); }, "...... .#.... ..#... ...#.."},
      {[](TCanvas& c) { c.Line(2, 2, 2, 2); }, "...... ...... ...... ......"},
      {[](TCanvas& c) {
         c.Polyline({{0, 0}, {3, 0}, {3, 3}});
       },
       "####.. ...#.. ...#.. ......"},
      {[](TCanvas& c) {
         c.Rectangle({1, 0, 5, 3});
       },
       ".####. .#oo#. .####. ......"},
      {[](TCanvas& c) {
         c.FillRect({1, 1, 3, 3});
       },
       "...... .oo... .oo... ......"},
      {[](TCanvas& c) {
         c.FillRect({3, 3, 1, 1});
       },
       "...... ...... ...... ......"},
      {[](TCanvas& c) {
         c.FillRect({0, 0, 6, 4}, clNone);
       },
       "...... ...... ...... ......"},
      {[](TCanvas& c) {
         c.Polygon({{0, 0}, {4, 0}, {4, 3}, {0, 3}});
       },
       "#####. #ooo#. #ooo#. #####."},
  };
  for (const auto& [draw, expected] : cases) EXPECT_EQ(Pixels(draw), expected);
}

TEST(Canvas, MeasuresWrapsAndClipsText) {
  const TFont font;
  // The result keeps the corner of the rectangle passed in and takes its size from the text, so an
  // empty rectangle will do when nothing has to wrap.
  const TRect line = TCanvas::MeasureText(font, "one two", {5, 5, 5, 5}, dtLeft);
  EXPECT_EQ(line, TRect::Bounds(5, 5, font.TextWidth("one two"), font.TextHeight()));
  // Four pixels less than the text needs forces a break at the space, hence at least two lines.
  EXPECT_GE(TCanvas::MeasureText(font, "one two", {0, 0, line.Width() - 4, 0}, dtWordBreak).Height(),
            2 * line.Height());
  // The ampersand marks a shortcut letter and takes no width; one pixel is allowed for rounding.
  EXPECT_NEAR(TCanvas::MeasureText(font, "one &two", {}, dtLeft).Width(), line.Width(), 1);

  TBitmap bitmap(60, 20);
  TCanvas(bitmap).DrawText("WWWWWWWW", {0, 0, 20, 20}, dtSingleLine);
  int rightmost = 0;
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 20; ++y)
      if (bitmap.Pixel(x, y) != clNone) rightmost = x;
  // Text reaches close to the right edge at 20 but never past it, so it was clipped and not left
  // out.
  EXPECT_THAT(rightmost, testing::AllOf(testing::Gt(15), testing::Lt(20)));
}

TEST(Canvas, RoundsHalfToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e300, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Round(value), rounded) << value;
}

TEST(Canvas, RectanglesWiderThanIntSaturateInsteadOfWrappingRound) {
  constexpr int kMax = INT_MAX, kMin = INT_MIN;
  const TRect whole{kMin + 10, -5, kMax - 10, 5};
  EXPECT_EQ(whole.Width(), kMax);
  // The edges add up to -1, which halves to 0; adding them is harmless here, but the width of
  // nearly 2^32 has to saturate.
  EXPECT_EQ(whole.Center(), (TPoint{0, 0}));
  EXPECT_EQ(whole.Inflated(20, 0), (TRect{kMin, -5, kMax, 5}));
  // Each edge saturates by itself, so a move against the limit makes the rectangle narrower
  // instead of stopping it.
  EXPECT_EQ(whole.Offset(20, 0), (TRect{kMin + 30, -5, kMax, 5}));
  EXPECT_EQ(TRect::Bounds(kMax - 5, 0, 100, 1).Right, kMax);
  // QRect counts its right edge as the last column inside, one less than Right here.
  EXPECT_EQ(whole.ToQt().right(), kMax - 11);
  EXPECT_EQ(TRect::From(whole.ToQt()), whole);
}

TEST(Canvas, TilesOnlyWhatItsClipShowsInTheGridOfTheWholeRectangle) {
  // Two colours in a 3 x 2 picture show where each copy begins.
  TBitmap tile(3, 2);
  tile.MutableImage().fill(ToQColor(clBlue));
  tile.MutableImage().setPixelColor(0, 0, ToQColor(clRed));
  const TRect rect{5, 7, 40, 30}, clip{19, 10, 33, 27};
  TBitmap tiled(50, 40), expected(50, 40);
  {
    TCanvas canvas(tiled);
    // The clip starts within a copy: 19 - 5 = 14 and 14 % 3 = 2, so that copy begins at x = 17.
    // Tiling from the clip's own corner would shift the pattern.
    const TCanvas::Clip narrowed(canvas, clip);
    canvas.Tile(rect, tile);
  }
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x)
      // The copy that holds a pixel begins inside the rectangle.
      if (clip.Contains(x, y) && x >= rect.Left && y >= rect.Top && x - (x - rect.Left) % 3 < rect.Right &&
          y - (y - rect.Top) % 2 < rect.Bottom)
        expected.MutableImage().setPixelColor(x, y, tile.Image().pixelColor((x - rect.Left) % 3, (y - rect.Top) % 2));
  EXPECT_EQ(tiled.Image(), expected.Image());

  // A picture of one pixel over a larger rectangle, and over one as large as int allows: only the device's pixels
  // are drawn.
  for (const TRect& large : {TRect{-300, -300, 300, 300}, TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
    TCountingDevice device(50, 40);
    {
      TCanvas canvas(&device);
      // Visiting every copy in the largest rectangle would not end in any useful time, so the
      // range has to be cut to the device first.
      canvas.Tile(large, TBitmap(1, 1));
    }
    ASSERT_EQ(device.Count(), 50 * 40) << large.Right;
  }
}

TEST(Canvas, SeesAndTilesAllOfAPictureOfTwoPixelsToThePoint) {
  TBitmap picture(200, 100, 2);
  TBitmap dot(1, 1);
  dot.MutableImage().fill(ToQColor(clRed));
  {
    TCanvas canvas(picture);
    EXPECT_EQ(canvas.VisibleRect(), (TRect{0, 0, 200, 100}));
    {
      const TCanvas::Clip narrowed(canvas, {50, 20, 150, 80});
      EXPECT_EQ(canvas.VisibleRect(), (TRect{50, 20, 150, 80}));
    }
    // Sizes are in points: the dot covers 2 x 2 pixels, and 200 x 100 copies fill all 400 x 200.
    canvas.Tile(picture.Rect(), dot);
  }
  const QImage& pixels = picture.Image();
  ASSERT_EQ(pixels.size(), QSize(400, 200));
  int red = 0;
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) red += pixels.pixelColor(x, y) == ToQColor(clRed);
  EXPECT_EQ(red, 400 * 200);
}

TEST(Bitmap, AStretchedButtonFaceTakesItsColourAndKeepsItsCorners) {
  TBitmap target(200, 30);
  TCanvas(target).StretchDraw(target.Rect(), TBitmap::FromResource("button-up.svg#FF0000"));
  EXPECT_LT(qAlpha(target.Image().pixel(0, 0)), 64);
  // The points at (4, 0) and (199, 25) lie four pixels from a corner and must be opaque already,
  // so the rounding may not grow with the face.
  for (const TPoint at : {TPoint{4, 0}, {100, 15}, {199, 25}}) EXPECT_EQ(target.Image().pixel(at.ToQt()), 0xFFFF0000);
}

}  // namespace
