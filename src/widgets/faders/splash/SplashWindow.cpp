/*
 * Shows a splash screen's layers in a borderless window and fades it through the opacity of the
 * whole window. RedrawLayered paints the layers into a bitmap, then PushLayeredBuffer sets the
 * window flags, cuts the window to its shape and repaints it from that bitmap. Appearing and
 * fading wait in nested event handling, during which the window may be destroyed; a false result
 * says so, and the caller must then leave its members alone. The progress bar is a child control
 * and not part of the bitmap.
 */
#include "widgets/faders/splash/SplashWindow.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "widgets/faders/splash/SplashPainter.h"

namespace {

constexpr int kFaint = 5;  // the opacity from which a fade-in starts
constexpr int kFadedOut = 10;
constexpr int kFastStep = 20;
constexpr int kSlowStep = 5;
constexpr int kFadePauseMs = 5;
constexpr int kLongestWaitForDisplayMs = 50;
// Mouse, keyboard and socket events stay queued until the normal event loop runs; timers and paint
// events are still handled.
constexpr QEventLoop::ProcessEventsFlags kDisplayEventsOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers;

/// The pixels of the picture that are not wholly transparent.
QRegion CoveredRegion(const TBitmap& picture) {
  // Scaled to the bitmap's nominal size, because a mask is measured in window coordinates and not
  // in device pixels.
  const QImage image = picture.Image().scaled(picture.Width(), picture.Height());
  const auto covered = [](QRgb pixel) { return qAlpha(pixel) > 0; };
  QRegion region;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const QRgb* const end = row + image.width();
    // Adds one rectangle for each run of covered pixels. A row with the alphas 0 0 9 9 0 7 gives x
    // 2 with width 2 and x 5 with width 1.
    for (const QRgb* run = std::find_if(row, end, covered); run != end;) {
      const QRgb* gap = std::find_if_not(run, end, covered);
      region += QRect(static_cast<int>(run - row), y, static_cast<int>(gap - run), 1);
      run = std::find_if(gap, end, covered);
    }
  }
  return region;
}

}  // namespace

TSplashScreenWindow::TSplashScreenWindow(TSplashScreen& splash) : TControl(nullptr, Qt::Tool), splash(splash) {
  setObjectName("SplashWindow");
  // Not Qt::SplashScreen, whose show() handles all events and does not survive being destroyed by one.
  setAttribute(Qt::WA_X11NetWmWindowTypeSplash);
  setAttribute(Qt::WA_ShowWithoutActivating);
  SetForcedTransparent(splash.Fill().Opacity() < 255 || splash.Fill().OpacityTo() < 255);
  progressBar.SetAppearance(&splash.ProgressBar());
  Place();
}

std::unique_ptr<TSplashScreenWindow> CreateSplashWindow(TSplashScreen& screen) {
  if (screen.Showing()) return nullptr;
  return std::make_unique<TSplashScreenWindow>(screen);
}

void TSplashScreenWindow::Place() {
  const TGDIPFill& fill = splash.Fill();
  QRect bounds(splash.DisplayPosX(), splash.DisplayPosY(), splash.Width(), splash.Height());
  // The border is added on both sides: a picture of 300 by 200 with an inset of 1 gives a window
  // of 302 by 202.
  if (splash.AutoAdaptPictureSize() && !fill.Picture().Empty())
    bounds.setSize(fill.Picture().Size() + QSize(2, 2) * fill.BorderInset());
  // Centred after the size is settled; DisplayPosX and DisplayPosY then have no effect.
  if (splash.DisplayLocation() == dlCenter) bounds.moveCenter(screen()->geometry().center());
  setGeometry(bounds);
}

void TSplashScreenWindow::ApplyStacking() {
  Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
  // A window that the window manager leaves alone lies on top, and appears without a round trip to it.
  if (splash.StayOnTop()) flags |= Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint;
  if (flags == windowFlags()) return;
  // Qt hides a window whose flags are set, so a visible one has to be shown again. That is also
  // why unchanged flags return early.
  const bool wasVisible = isVisible();
  setWindowFlags(flags);
  if (wasVisible) show();
}

void TSplashScreenWindow::SetForcedTransparent(bool value) {
  if (std::exchange(layered, value) == value) return;
  setAttribute(Qt::WA_TranslucentBackground, value);
  if (isVisible()) RedrawLayered();
}

void TSplashScreenWindow::SetRoundRegion() {
  const TGDIPFill& fill = splash.Fill();
  QRegion shape = rect();
  // The progress bar is added because it is not in the buffer and would be cut away.
  if (layered) shape = CoveredRegion(buffer) + (progressBar.Visible() ? progressBar.geometry() : QRect());
  if (fill.IsRounded())
    shape &= CreateFillRoundPath(rect(), fill.Rounding(), fill.RoundingType()).ToQt().toFillPolygon().toPolygon();
  // An empty region removes the mask, so a shape that fills the window needs none.
  setMask(shape == rect() ? QRegion() : shape);
}

std::unique_ptr<TSplashScreenWindow::TSplashGraphics> TSplashScreenWindow::CreateGraphics() {
  return std::make_unique<TSplashGraphics>(splash, buffer, ClientRect());
}

void TSplashScreenWindow::RedrawLayered() {
  buffer = TBitmap(Width(), Height(), devicePixelRatio());
  {
    const std::unique_ptr<TSplashGraphics> graphics = CreateGraphics();
    // On a layered window a white ground would hide the desktop and make every pixel count as
    // drawn.
    if (!layered) graphics->Canvas.FillRect(ClientRect(), clWhite);
    graphics->Painter.Paint();
  }
  PushLayeredBuffer();
}

void TSplashScreenWindow::UpdateLayered() {
  if (!buffer.Empty()) RedrawLayered();
}

void TSplashScreenWindow::PushLayeredBuffer() {
  ApplyStacking();
  SetRoundRegion();
  // Paints at once, since the event loop that would serve an update may not be running.
  repaint();
}

bool TSplashScreenWindow::ShowAndPaint() {
  const QPointer<QObject> alive(this);
  // Before show, so that the first paint finds a filled buffer and the window already has its
  // frameless, focusless flags.
  Refresh();
  show();
  // The event loop may not be running yet, and nothing can be painted until the display has reported the window.
  for (const QDeadlineTimer deadline(kLongestWaitForDisplayMs); !deadline.hasExpired(); QThread::usleep(200)) {
    QCoreApplication::processEvents(kDisplayEventsOnly);
    if (!alive) return false;
    if (windowHandle()->isExposed()) break;
  }
  // Also reached when the 50 ms run out before the window is exposed; the fade then starts all the
  // same.
  return true;
}

bool TSplashScreenWindow::Appear() {
  const int full = layered ? 255 : splash.MaxOpacity();
  // A MaxOpacity of 3 starts at 3 and not at 5. Without fading the window starts at its full
  // opacity, and FadeTo has no steps left to take.
  SetOpacity(splash.DisplayStyle() == dsFadeInOut ? std::min(kFaint, full) : full);
  return ShowAndPaint() && FadeTo(full, layered ? kFastStep : kSlowStep, kFadePauseMs);
}

bool TSplashScreenWindow::Disappear() {
  return splash.DisplayStyle() != dsFadeInOut || FadeOut(kFastStep, kFadePauseMs, kFadedOut);
}

bool TSplashScreenWindow::FadeOut(int step, int pauseMs, int min) {
  return opacity <= min || FadeTo(min, step, layered ? pauseMs : 3 * pauseMs);
}

bool TSplashScreenWindow::FadeTo(int end, int step, int pauseMs) {
  const QPointer<QObject> alive(this);
  end = std::clamp(end, 0, 255);
  // The last step may be shorter: from 255 to 10 by 20, twelve steps lead to 15 and the line after
  // the loop sets 10.
  while (step > 0 && std::abs(end - opacity) > step) {
    SetOpacity(opacity + (end > opacity ? step : -step));
    QEventLoop pause;
    QTimer::singleShot(std::max(pauseMs, 0), &pause, &QEventLoop::quit);
    pause.exec(kDisplayEventsOnly);
    if (!alive) return false;
  }
  SetOpacity(end);
  return true;
}

void TSplashScreenWindow::SetOpacity(int value) {
  opacity = value;
  setWindowOpacity(value / 255.0);
}
