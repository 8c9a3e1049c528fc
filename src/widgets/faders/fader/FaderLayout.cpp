#include "widgets/faders/fader/FaderLayout.h"

namespace {

constexpr int kBorderWidth = 1;
constexpr int kMargin = kBorderWidth + 2;

}  // namespace

FaderLayout::FaderLayout(const TCustomTrackBar& fader)
    : fader(fader), inner(Upright(fader.ClientRect()).Inflated(-kMargin, -kMargin)), track(inner) {
  track.Left += fader.Slider().Offset();
  if (fader.TrackLabel().Visible() && fader.TrackLabel().IsAtTop()) track.Left += LabelBreadth() + 1;
  if (const TTrackBarButtons& buttons = fader.Buttons(); buttons.Visible())
    track = track.Inflated(0, -buttons.Size() - buttons.Spacing());
}

TRect FaderLayout::Upright(const TRect& rect) const {
  return fader.IsVertical() ? rect : TRect{rect.Top, rect.Left, rect.Bottom, rect.Right};
}

TPoint FaderLayout::Upright(TPoint point) const { return fader.IsVertical() ? point : TPoint{point.Y, point.X}; }

TRect FaderLayout::FromMinEnd(const TRect& rect, int offset, int length) const {
  const int top = fader.IsVertical() ? rect.Bottom - offset - length : rect.Top + offset;
  return {rect.Left, top, rect.Right, top + length};
}

TRect FaderLayout::Slider() const {
  if (!fader.Slider().IsShown()) return {};
  const TTrackBarTick& ticks = fader.TickMark();
  const int left = ticks.HasSide(tmTopLeft) ? TopLeftTicks().Right + ticks.Spacing() : track.Left;
  return {left, track.Top, left + fader.Slider().Size(), track.Bottom};
}

int FaderLayout::ThumbLeft() const {
  const TTrackBarTick& ticks = fader.TickMark();
  const int half = fader.Thumb().Size() / 2;
  if (fader.Slider().IsShown()) return Slider().Left + fader.Slider().Size() / 2 - half;
  return ticks.HasSide(tmTopLeft) ? track.Left + ticks.Spacing() - half : track.Left;
}

TRect FaderLayout::ThumbRect(int position) const {
  const TTrackBarThumb& thumb = fader.Thumb();
  const double range = static_cast<double>(fader.Max()) - fader.Min();
  const int offset = range == 0 ? 0 : Round(Span() * (static_cast<double>(position) - fader.Min()) / range);
  TRect lane = TRect::Bounds(ThumbLeft(), track.Top, thumb.Size(), track.Height());
  if (thumb.Shape() == tsLine && thumb.Picture().Empty()) {
    lane.Left = inner.Left;
    lane.Right = inner.Right + kMargin - kBorderWidth;
  }
  // Under an inverted range the position can lie far outside it.
  return Upright(FromMinEnd(lane, std::clamp(offset, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), thumb.Width()));
}

int FaderLayout::TickTextRoom() const {
  return fader.TickMark().ShowText() ? fader.TickMark().Font().TextHeight() + 2 * kTickTextOffset : 0;
}

TRect FaderLayout::TickArea(int left) const {
  const int pointer = fader.Thumb().PointerOffset();
  return {left, track.Top + pointer, left + TickTextRoom() + fader.TickMark().Size(), track.Bottom - pointer};
}

TRect FaderLayout::TopLeftTicks() const { return fader.TickMark().HasSide(tmTopLeft) ? TickArea(track.Left) : TRect{}; }

TRect FaderLayout::BottomRightTicks() const {
  const TTrackBarTick& ticks = fader.TickMark();
  if (!ticks.HasSide(tmBottomRight)) return {};
  if (fader.Slider().IsShown()) return TickArea(Slider().Right - (fader.Slider().Border3D() ? 1 : 0) + ticks.Spacing());
  return TickArea(ticks.HasSide(tmTopLeft) ? TopLeftTicks().Right + 2 * ticks.Spacing() : track.Left);
}

int FaderLayout::LabelBreadth() const { return fader.TrackLabel().Font().TextHeight() + fader.TrackLabel().Spacing(); }

TRect FaderLayout::TrackLabelRect() const {
  if (!fader.TrackLabel().Visible()) return {};
  int left = inner.Left + fader.Slider().Offset();
  // Below the track the label follows what lies furthest across it: the ticks there, or else slider and thumb.
  if (!fader.TrackLabel().IsAtTop())
    left = 1 + (fader.TickMark().HasSide(tmBottomRight)
                    ? BottomRightTicks().Right
                    : std::max(ThumbLeft() + fader.Thumb().Size(), fader.Slider().IsShown() ? Slider().Right : 0));
  return Upright(TRect{left, track.Top, left + LabelBreadth(), track.Bottom});
}

TRect FaderLayout::ButtonRect(TTrackEnd end) const {
  if (!fader.Buttons().Visible()) return {};
  const int size = fader.Buttons().Size();
  return Upright(FromMinEnd(inner, end == TTrackEnd::Min ? 0 : inner.Height() - size, size));
}

TRect FaderLayout::RatingRect(int value) const {
  if (!fader.InRatingMode() || value <= fader.Min() || value > fader.Max()) return {};
  const int width = std::max(fader.RateActive().Width(), fader.RateInActive().Width());
  const int height = std::max(fader.RateActive().Height(), fader.RateInActive().Height());
  const TRect area = Track();
  const qint64 index = qint64{value} - fader.Min() - 1, columns = std::max(area.Width() / width, 1);
  const qint64 top = area.Top + index / columns * height;
  if (top > area.Bottom) return {};
  return TRect::Bounds(area.Left + static_cast<int>(index % columns) * width, static_cast<int>(top), width, height);
}
