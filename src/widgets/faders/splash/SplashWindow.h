#pragma once

#include "widgets/faders/splash/SplashPainter.h"
#include "widgets/faders/splash/SplashScreen.h"

/// The borderless window of a splash screen; it never takes the focus. With a fill that is not opaque it is "layered":
/// the desktop shows through, and where there is no compositor the window is at least cut to what has been drawn.
///
/// Events are handled while it appears or fades. The functions that do so answer false if one of them destroyed it.
class TSplashScreenWindow : public TControl {
  Q_OBJECT

 public:
  /// A canvas on the window's buffer, with the painter of its layers.
  struct TSplashGraphics {
    TSplashGraphics(TSplashScreen& splash, TBitmap& buffer, const TRect& bounds)
        : Canvas(buffer), Painter(splash, Canvas, bounds) {}
    TCanvas Canvas;
    SplashPainter Painter;
  };

  explicit TSplashScreenWindow(TSplashScreen& splash);
  bool IsLayered() const { return layered; }
  int Opacity() const { return opacity; }
  TSplashProgressBar& ProgressControl() { return progressBar; }

  /// Returns once the window is on the screen, painted and faded in.
  bool Appear();
  bool Disappear();
  /// A step of 0 or less jumps to the end.
  bool FadeTo(int end, int step, int pauseMs);
  bool FadeOut(int step, int pauseMs, int min);
  bool FadeInLayered(int step, int pauseMs, int max) { return FadeTo(max, step, pauseMs); }
  /// Draws everything again, at once.
  void Refresh() { RedrawLayered(); }
  /// Draws all layers into the buffer and shows it.
  void RedrawLayered();
  /// Redraws, once the buffer exists.
  void UpdateLayered();
  /// Lets the desktop show through where nothing is drawn; for a window that has not been shown yet.
  void SetForcedTransparent(bool value);
  /// Hands the finished buffer to the screen, cut to its shape.
  void PushLayeredBuffer();
  /// The window's shape: the fill's rounded corners and, when it is layered, what has been drawn.
  void SetRoundRegion();

  std::unique_ptr<TSplashGraphics> CreateGraphics();
  TGPRect GetInsideRect() const { return SplashInsideRect(splash, ClientRect()); }
  TRect GetContentRect() const { return SplashContentRect(splash, ClientRect()); }
  void DrawBackground(SplashPainter& painter) { painter.DrawBackground(); }
  void DrawProgramInfo(SplashPainter& painter) { painter.DrawProgramInfo(); }
  void DrawListItems(SplashPainter& painter) { painter.DrawListItems(); }
  void DrawTopLayerItems(SplashPainter& painter) { painter.DrawTopLayerItems(); }
  void DrawItems(SplashPainter& painter) { painter.DrawItems(); }
  /// The progress control paints itself over the window, also a layered one, so RedrawLayered leaves it out.
  void DrawProgressBar(SplashPainter& painter) { painter.DrawProgressBar(progressBar); }
  QSize MeasureListItem(SplashPainter& painter, const TSplashListItem& line) { return painter.MeasureListItem(line); }

 protected:
  void Paint(TCanvas& canvas) override { canvas.Draw(0, 0, buffer); }

 private:
  void Place();
  void ApplyStacking();
  void SetOpacity(int value);
  bool ShowAndPaint();

  TSplashScreen& splash;
  bool layered = false;
  TSplashProgressBar progressBar{this};
  TBitmap buffer;
  int opacity = 255;
};

/// The window of a splash screen, placed and sized by its settings and not shown yet; null while one is showing.
std::unique_ptr<TSplashScreenWindow> CreateSplashWindow(TSplashScreen& screen);
