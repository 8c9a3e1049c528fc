#pragma once

#include "widgets/faders/splash/SplashScreen.h"

/// The borderless window of a splash screen; it never takes the focus. With a fill that is not opaque it is "layered":
/// the desktop shows through, and where there is no compositor the window is at least cut to what has been drawn.
///
/// Events are handled while it appears or fades. The functions that do so answer false if one of them destroyed it.
class TSplashScreenWindow : public TControl {
  Q_OBJECT

 public:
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
  /// Draws everything again, at once.
  void Refresh();

 protected:
  void Paint(TCanvas& canvas) override { canvas.Draw(0, 0, buffer); }

 private:
  void Place();
  void ApplyStacking();
  void ApplyShape();
  void SetOpacity(int value);
  bool ShowAndPaint();

  TSplashScreen& splash;
  const bool layered;
  TSplashProgressBar progressBar{this};
  TBitmap buffer;
  int opacity = 255;
};
