#pragma once

#include "widgets/faders/fader/Fader.h"

/// Where the parts of a fader lie, in client pixels. A part that is not there has an empty rectangle.
///
/// The rules are written once, for an upright fader whose x runs across the track and whose y runs along it.
class FaderLayout {
 public:
  static constexpr int kTickTextOffset = 2;  // between a tick and its text

  explicit FaderLayout(const TCustomTrackBar& fader);

  /// Swaps the axes for a horizontal fader: from client to upright coordinates, and back.
  TRect Upright(const TRect& rect) const;
  TPoint Upright(TPoint point) const;

  TRect Track() const { return Upright(track); }
  /// The pixels that the thumb can travel.
  int Span() const { return track.Height() - fader.GetThumbLength(); }
  TRect SliderRect() const { return Upright(Slider()); }
  TRect ThumbRect(int position) const;
  TRect TopLeftTickRect() const { return Upright(TopLeftTicks()); }
  TRect BottomRightTickRect() const { return Upright(BottomRightTicks()); }
  /// The room of a tick's text across the track; 0 when no texts are shown.
  int TickTextRoom() const;
  /// The band along the track that holds the label.
  TRect TrackLabelRect() const;
  TRect ButtonRect(TTrackEnd end) const;
  TRect MinButtonRect() const { return ButtonRect(TTrackEnd::Min); }
  TRect MaxButtonRect() const { return ButtonRect(TTrackEnd::Max); }
  /// The cell of a value above Min.
  TRect RatingRect(int value) const;

 private:
  /// The stretch of `rect` that begins `offset` from its Min end.
  TRect FromMinEnd(const TRect& rect, int offset, int length) const;
  int LabelBreadth() const;
  TRect Slider() const;
  TRect TickArea(int left) const;
  TRect TopLeftTicks() const;
  TRect BottomRightTicks() const;
  int ThumbLeft() const;

  const TCustomTrackBar& fader;
  TRect inner;
  TRect track;
};
