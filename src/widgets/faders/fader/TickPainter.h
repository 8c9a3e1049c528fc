#pragma once

#include "widgets/faders/fader/FaderLayout.h"

/// Draws a fader's automatic tick marks with their texts or images, and raises the events that may change them.
class TickPainter {
 public:
  TickPainter(TCustomTrackBar& fader, TCanvas& canvas);
  void Paint();

 private:
  /// In upright coordinates, without the room of the texts.
  TRect Area(TTickMark side) const;
  int LastValue() const;
  void PaintTick(int value, int offset, TTickMark side);
  void PaintMark(int value, const TRect& line, TColor color);
  void PaintText(const QString& text, TColor color, const TRect& line, TTickMark side);

  TCustomTrackBar& fader;
  TCanvas& canvas;
  const TTrackBarTick& ticks;
  const FaderLayout layout;
};
