#pragma once

#include "platform/Control.h"
#include "widgets/faders/Parts.h"

class TTimer;

PUBLISHED_ENUM(TGaugeOrientation, goHorizontal, goVertical);

/// What PaintLevelGauge draws: a bar's settings for one painting.
struct TGaugeSettings {
  TColor Level0Color, Level0ColorTo, Level1Color, Level1ColorTo, Level2Color, Level2ColorTo, Level3Color, Level3ColorTo;
  int Level1Perc, Level2Perc;
  TColor BorderColor, Level0BkColor, Level1BkColor, Level2BkColor;
  bool ShowBorder, Stacked, ShowPercentage, ShowPosition;
  TFont Font;
  bool CompletionSmooth, ShowGradient;
  int Steps;
  int Position;  // the percentage
  int Value;     // the bar's Position
  int Max;
  TColor BackgroundColor;
  TGaugeOrientation Orientation;
  bool Rounded;
  TColor ParentColor;
  QString Format;
  bool Infinite;
  int InfinitePos;
};

/// Draws a gauge in `rect`, filled from the left or from the bottom.
void PaintLevelGauge(TCanvas& canvas, const TRect& rect, const TGaugeSettings& settings);

/// A progress gauge whose colour goes from level 0 to level 3 as it fills, with the percentage in its middle.
class TLevelProgressBar : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnMouseDown, OnMouseMove, OnMouseUp)
  UNPUBLISHED(Enabled, Caption, Color, ParentColor, ParentFont, ParentShowHint, TabStop, TabOrder, PopupMenu,
              DragCursor, DragKind, DragMode, DockSite, UseDockManager, BiDiMode, ParentBiDiMode, ImeMode, ImeName,
              OEMConvert, Touch, Ctl3D, ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED(TColor, Level0Color, clLime)
  PUBLISHED(TColor, Level0ColorTo, Rgb(225, 255, 225))
  PUBLISHED(TColor, Level1Color, clYellow)
  PUBLISHED(TColor, Level1ColorTo, Rgb(255, 255, 202))
  PUBLISHED(TColor, Level2Color, Rgb(255, 169, 83))
  PUBLISHED(TColor, Level2ColorTo, Rgb(255, 211, 168))
  PUBLISHED(TColor, Level3Color, clRed)  // at 100 %
  PUBLISHED(TColor, Level3ColorTo, Rgb(255, 202, 202))
  PUBLISHED(TColor, Level0BkColor, clNone)
  PUBLISHED(TColor, Level1BkColor, clNone)
  PUBLISHED(TColor, Level2BkColor, clNone)
  PUBLISHED(int, Level1Perc, 70)
  PUBLISHED(int, Level2Perc, 90)
  PUBLISHED(TColor, BackgroundColor, clWhite)
  PUBLISHED(TColor, BorderColor, clGray)
  PUBLISHED(bool, ShowBorder, true)
  PUBLISHED(bool, Rounded, true)
  PUBLISHED(bool, Stacked, false)           // all reached levels side by side
  PUBLISHED(bool, CompletionSmooth, false)  // one bar instead of blocks
  PUBLISHED(bool, ShowGradient, true)
  PUBLISHED(int, Steps, 8)  // of each colour ramp
  PUBLISHED(TGaugeOrientation, Orientation, goHorizontal)
  PUBLISHED(bool, ShowPosition, true)    // any text at all
  PUBLISHED(bool, ShowPercentage, true)  // else the value of Position
  PUBLISHED(QString, Format, {})         // of Position and Max; replaces either text
  PUBLISHED(int, Min, 0)
  PUBLISHED(int, Max, 100)
  PUBLISHED_WITH_SETTER(int, Position, 50)      // clamped, and painted at once when the picture can have changed
  PUBLISHED_WITH_SETTER(bool, Infinite, false)  // a moving chunk instead of progress
  PUBLISHED_THEN(bool, Animated, UpdateTimer(), false)
  PUBLISHED_THEN(int, InfiniteInterval, UpdateTimer(), 50)  // ms
  PUBLISHED_VERSION("1.2.0.1")
  DECLARED_DEFAULT(ParentFont, false)

  explicit TLevelProgressBar(QWidget* parent = nullptr);
  /// Position's share of the range, 0 to 100.
  int Percentage() const;
  QString Text() const;
  /// Where the moving chunk is, in percent.
  int InfinitePos() const { return infinitePos; }
  /// The settings of the next painting.
  TGaugeSettings GaugeSettings() const;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  void UpdateTimer();
  void MoveChunk();

  TTimer* timer = nullptr;
  int infinitePos = 0;
  bool chunkRising = false;
  qint64 paintedBlock = 0;
  int paintedPercentage = 0;
};
