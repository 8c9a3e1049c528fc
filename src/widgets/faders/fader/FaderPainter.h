#pragma once

#include "widgets/faders/fader/FaderLayout.h"

/// Draws the parts of one fader for one paint.
class FaderPainter {
 public:
  FaderPainter(TCustomTrackBar& fader, TCanvas& canvas) : fader(fader), canvas(canvas), layout(fader) {}

  void PaintBackground();
  void PaintRating();
  void PaintTrackLabel();
  void PaintSlider();
  /// The thumb as it looks in `state` while it stands for `position`.
  void PaintThumb(const TTrackBarThumb& thumb, const TRect& rect, TFaceState state, int position);
  void PaintFocus();

 private:
  /// How one stretch of the slider is filled.
  struct Stretch {
    const TGDIPPicture& Picture;
    TColor Color, ColorTo;
  };

  Stretch LineLook() const;
  Stretch CompletedLook() const;
  /// The slider from Min to the thumb, and the rest of it.
  std::pair<TRect, TRect> SplitSlider() const;
  void PaintStretch(const Stretch& look, const TRect& rect, bool asPicture);
  void PaintSliderFrame(const TRect& rect, TColor color);

  TCustomTrackBar& fader;
  TCanvas& canvas;
  const FaderLayout layout;
};
