#include "widgets/panels/UiGradient.h"

#include "widgets/panels/UiTheme.h"

namespace {

/// The bands of a gradient, numbered from the start colour, and which of them a pixel lies in.
struct Bands {
  int last;
  std::function<int(int x, int y)> at;
};

int FromNearerEdge(int position, int size) { return std::min(position, size - 1 - position); }

/// Concentric rectangles around a flat middle of the given half width and half height.
Bands BoxBands(int w, int h, int flatX, int flatY) {
  if (w < 5 || h < 5) return {0, [](int, int) { return 0; }};
  const int runX = (w - 1) / 2 - flatX, runY = (h - 1) / 2 - flatY, last = std::max(runX, runY);
  return {last, [=](int x, int y) {
            return std::min({last, FromNearerEdge(x, w) * last / runX, FromNearerEdge(y, h) * last / runY});
          }};
}

Bands DiagonalBands(int w, int h, bool upward) {
  const int last = Trunc(std::hypot(w, h));
  const double perColumn = last / 2.0 / std::max(1, w - 1), perRow = last / 2.0 / std::max(1, h - 1);
  return {last, [=](int x, int y) { return Round(x * perColumn + (upward ? h - 1 - y : y) * perRow); }};
}

Bands BandsOf(TGradientDirection direction, int w, int h) {
  switch (direction) {
    case gdHorizontalEnd:
      return {h - 1, [](int, int y) { return y; }};
    case gdVerticalEnd:
      return {w - 1, [](int x, int) { return x; }};
    case gdHorizontalCenter:
      return {(h - 1) / 2, [h](int, int y) { return FromNearerEdge(y, h); }};
    case gdVerticalCenter:
      return {(w - 1) / 2, [w](int x, int) { return FromNearerEdge(x, w); }};
    case gdHorizontalBox:
      return BoxBands(w, h, w / 4, 0);
    case gdVerticalBox:
      return BoxBands(w, h, 0, h / 4);
    case gdSquareBox:
      return BoxBands(w, h, 0, 0);
    case gdBigSquareBox:
      return BoxBands(w, h, w / 4, h / 4);
    default:
      return DiagonalBands(w, h, direction == gdDiagonalUp);
  }
}

std::vector<QRgb> Ramp(TColor start, TColor stop, int last, int steps) {
  const int bandWidth = std::max(1, steps <= 8 ? steps : 255 / steps + 1);
  std::vector<QRgb> ramp;
  for (int band = 0; band <= last; ++band) {
    const int position = band - band % bandWidth;
    const auto channel = [&](auto of) { return of(start) + (of(stop) - of(start)) * position / std::max(1, last); };
    ramp.push_back(qRgb(channel(RedOf), channel(GreenOf), channel(BlueOf)));
  }
  return ramp;
}

}  // namespace

void FillGradient(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start, TColor stop,
                  int steps) {
  const TRect area = rect.Normalized();
  if (area.IsEmpty()) return;
  const Bands bands = BandsOf(direction, area.Width(), area.Height());
  const std::vector<QRgb> ramp = Ramp(ColorToRGB(start), ColorToRGB(stop), bands.last, steps);
  // Straight bands need only one column or row, which is stretched.
  const bool level = direction == gdHorizontalEnd || direction == gdHorizontalCenter;
  const bool upright = direction == gdVerticalEnd || direction == gdVerticalCenter;
  QImage image(level ? 1 : area.Width(), upright ? 1 : area.Height(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) row[x] = ramp[bands.at(x, y)];
  }
  canvas.Painter().drawImage(area.ToQt(), image);
}

void PaintGradientFrame(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start, TColor stop) {
  if (!ScreenHasFullColor()) return;
  const TCanvas::Clip clip(canvas, rect);
  canvas.Painter().setClipRegion(QRegion(rect.ToQt()) - rect.Inflated(-2, -2).ToQt(), Qt::IntersectClip);
  FillGradient(canvas, rect, direction, start, stop);
}
