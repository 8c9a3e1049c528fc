// The progress bar of the splash screen: its settings, which can draw it, and the control that animates it.
#pragma once

#include "platform/Control.h"
#include "platform/Timer.h"
#include "widgets/faders/ComponentStyle.h"
#include "widgets/faders/Parts.h"
#include "widgets/faders/fill/Fill.h"

PUBLISHED_ENUM(TGDIPProgressValueType, vtPercentage, vtAbsolute);
PUBLISHED_ENUM(TGDIPProgressValuePosition, vpProgressCenter, vpProgressRight, vpCenter, vpLeft, vpRight, vpCustom);

class TGDIPSplashProgress : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED_PART(TGDIPFill, BackGroundFill)
  PUBLISHED_PART(TGDIPFill, ProgressFill)
  PUBLISHED(TFont, Font, TFont{.Color = clBlack})          // the fills and their presets are light
  PUBLISHED(TFont, ProgressFont, TFont{.Color = clBlack})  // of the value once the progress has passed its middle
  PUBLISHED(bool, ValueVisible, false)
  PUBLISHED(QString, ValueFormat, QStringLiteral("%.0f%%"))
  PUBLISHED(TGDIPProgressValueType, ValueType, vtAbsolute)
  PUBLISHED(TGDIPProgressValuePosition, ValuePosition, vpCenter)
  PUBLISHED(int, ValuePositionLeft, 0)
  PUBLISHED(int, ValuePositionTop, 0)
  PUBLISHED(bool, Visible, false)
  PUBLISHED(int, Left, 50)
  PUBLISHED(int, Top, 100)
  PUBLISHED(int, Width, 300)
  PUBLISHED(int, Height, 17)
  PUBLISHED_THEN(double, Step, , 10)
  PUBLISHED(double, Minimum, 0)
  PUBLISHED(double, Maximum, 100)
  PUBLISHED(double, Position, 0)

  bool ProgressAnimation = false;
  bool GlowAnimation = false;

  TGDIPSplashProgress();
  /// Ignores a source of another class.
  void Assign(const QObject* source);

  void Draw(TGPGraphics& graphics, const TRect& rect, double min, double max, double position);
  /// Inside the background's border.
  TRect GetInsideRect(const TRect& rect) const { return TRect::From(FBackGroundFill.InsideOf(rect)); }
  TGPRectF GetInsideRectF(const TRect& rect) const { return FBackGroundFill.InsideOf(rect); }
  /// The filled part.
  TGPRectF CalculateProgressRectangle(const TRect& rect, double min, double max, double position) const;
  QString ValueText(double min, double max, double position) const;

 private:
  void DrawValue(TGPGraphics& graphics, const TRect& rect, const TGPRectF& progress, const QString& text) const;
};

/// Shows a position between two limits. With ProgressAnimation it eases towards each new position; with GlowAnimation
/// a light sweeps over the filled part.
class TSplashProgressBar : public TControl, public IComponentStyle {
  Q_OBJECT
  UNPUBLISHED(Enabled, Caption, Color, ParentColor, Font, ParentFont, TabStop, TabOrder, DragCursor, DragKind, DragMode,
              DockSite, UseDockManager, BiDiMode, ParentBiDiMode, ImeMode, ImeName, OEMConvert, Touch, Ctl3D,
              ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED(double, Step, 10)
  PUBLISHED_WITH_SETTER(double, Minimum, 0)
  PUBLISHED_WITH_SETTER(double, Maximum, 100)
  PUBLISHED_WITH_SETTER(double, Position, 0)
  PUBLISHED_THEN(bool, GlowAnimation, UpdateTimer(), false)
  PUBLISHED_WITH_SETTER(bool, ProgressAnimation, false)
  PUBLISHED_PART(TGDIPSplashProgress, Appearance)  // a change of it also sets the bounds and the values above
  PUBLISHED_VERSION("1.2.0.0")

  explicit TSplashProgressBar(QWidget* parent = nullptr);
  /// Ignores a source of another class.
  void Assign(const QObject* source);
  void SetComponentStyle(TComponentStyle style) override;

  void GoToStart() { SetPosition(FMinimum); }
  void GoToEnd() { SetPosition(FMaximum); }
  void GoToValue(double value) { SetPosition(value); }
  void Next(std::optional<double> step = {}) { SetPosition(FPosition + step.value_or(FStep)); }
  void Previous(std::optional<double> step = {}) { SetPosition(FPosition - step.value_or(FStep)); }
  bool AnimationInProgress() const;
  /// One step of both animations; the control's timer calls it every 10 ms while one of them has work.
  void AnimationTimerTick();

 signals:
  /// For each position shown; an animation ends with one for its target.
  void OnPositionChanged(QObject* sender, double value);
  /// Raised by nothing in the control itself; the splash screen passes it on as its OnProgressChange.
  void OnChange(QObject* sender);

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  bool EasesProgress() const { return FProgressAnimation && !Loading(); }
  void MoveTo(double value);
  void AppearanceChanged();
  void UpdateTimer();
  void MoveGlow();
  TGPRectF ProgressRect() const;

  TTimer timer;
  double shown = 0;
  std::optional<double> target;  // while easing
  int glowClock = 3000;          // ms; the glow rests while it is low
  double glowPosition = -40;
};
