#include "platform/Canvas.h"

#include "support/ui/Input.h"

namespace {

/// The pixels that `draw` sets on a 6 x 4 picture: '#' in the pen's colour, 'o' in the brush's.
QString Pixels(const std::function<void(TCanvas&)>& draw) {
  TBitmap bitmap(6, 4);
  {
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
  const TRect line = TCanvas::MeasureText(font, "one two", {5, 5, 5, 5}, dtLeft);
  EXPECT_EQ(line, TRect::Bounds(5, 5, font.TextWidth("one two"), font.TextHeight()));
  EXPECT_GE(TCanvas::MeasureText(font, "one two", {0, 0, line.Width() - 4, 0}, dtWordBreak).Height(),
            2 * line.Height());
  EXPECT_NEAR(TCanvas::MeasureText(font, "one &two", {}, dtLeft).Width(), line.Width(), 1);

  TBitmap bitmap(60, 20);
  TCanvas(bitmap).DrawText("WWWWWWWW", {0, 0, 20, 20}, dtSingleLine);
  int rightmost = 0;
  for (int x = 0; x < 60; ++x)
    for (int y = 0; y < 20; ++y)
      if (bitmap.Pixel(x, y) != clNone) rightmost = x;
  EXPECT_THAT(rightmost, testing::AllOf(testing::Gt(15), testing::Lt(20)));
}

TEST(Canvas, RoundsHalfToEvenAndSaturates) {
  const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-1.5, -2}, {1e300, INT_MAX}, {NAN, 0}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(Round(value), rounded) << value;
}

TEST(Bitmap, AStretchedButtonFaceTakesItsColourAndKeepsItsCorners) {
  TBitmap target(200, 30);
  TCanvas(target).StretchDraw(target.Rect(), TBitmap::FromResource("button-up.svg#FF0000"));
  EXPECT_LT(qAlpha(target.Image().pixel(0, 0)), 64);
  for (const TPoint at : {TPoint{4, 0}, {100, 15}, {199, 25}}) EXPECT_EQ(target.Image().pixel(at.ToQt()), 0xFFFF0000);
}

}  // namespace
