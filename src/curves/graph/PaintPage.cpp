/*
 * Places a page and copies its picture to the control, drawing it first only when it is stale or
 * its size in pixels has changed.
 */
#include "curves/graph/PaintPage.h"

void TPaintPage::SetRect(const TRect& rect) {
  screenRect = {rect.Left, rect.Top, std::max(rect.Left, rect.Right), std::max(rect.Top, rect.Bottom)};
  Invalidate();
}

void TPaintPage::Show(TCanvas& target, TColor background, const std::function<void(TCanvas&)>& draw) {
  if (screenRect.IsEmpty() || IsErased()) return;
  const double scale = target.Painter().deviceTransform().m11();
  // In device pixels, rounded up: a width of 101 at a scale of 1.5 makes 152.
  const QSize pixels(Trunc(std::ceil(Width() * scale)), Trunc(std::ceil(Height() * scale)));
  if (picture.size() != pixels) {
    picture = QImage(pixels, QImage::Format_RGB32);
    picture.setDevicePixelRatio(scale);
    // The new picture holds no drawing yet, so it has to be drawn below even if the old one was up
    // to date.
    Invalidate();
  }
  if (state == State::Stale) {
    picture.fill(ToQColor(background));
    TCanvas canvas(&picture);
    canvas.Font = font;
    draw(canvas);
    state = State::Drawn;
  }
  target.Painter().drawImage(screenRect.TopLeft().ToQt(), picture);
}
