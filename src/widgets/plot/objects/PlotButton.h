#pragma once

#include "platform/Timer.h"
#include "widgets/plot/objects/PlotObject.h"

/// A clickable rectangle inside a legend, a toolbar or a table. No manager holds it: its owner connects its signals.
class TPlotButton : public TPlotObject {
  Q_OBJECT

 public:
  explicit TPlotButton(TPlotComponent& plot, TPlotObjectKind kind = TPlotObjectKind::Button);

  TRect DrawRect;
  // Its edges and size, those of DrawRect.
  int Left() const { return DrawRect.Left; }
  int Top() const { return DrawRect.Top; }
  int Right() const { return DrawRect.Right; }
  int Bottom() const { return DrawRect.Bottom; }
  int Width() const { return DrawRect.Width(); }
  int Height() const { return DrawRect.Height(); }
  /// Holding the button repeats its click.
  bool TimerEnabled = false;
  /// Other than 0, a click raises OnGroupClick first.
  int GroupIndex = 0;

  bool Down() const { return down; }
  void SetDown(bool value);
  /// True while the mouse holds it.
  bool Pressed() const { return pressed; }

  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;

 signals:
  void OnClick(QObject* sender);
  void OnGroupClick(QObject* sender);
  void OnInvalidate(QObject* sender);
  void OnDownChange(QObject* sender);

 protected:
  void EnabledChanged() override;

 private:
  /// Each tick of the held button: a click, at 500 ms and then every 50 ms.
  void DoClickTimer();
  void Release();

  TTimer repeatTimer;
  bool down = false;
  bool pressed = false;
};
