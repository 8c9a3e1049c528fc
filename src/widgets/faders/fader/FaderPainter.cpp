/*
 * Draws the background, rating pictures, label, slider, thumb and focus mark of one fader on one
 * canvas. The public methods read the fader's properties when they are called and share the layout
 * built with the painter, except that PaintThumb takes its rectangle, state and position from the
 * caller. PaintSlider does the most: LineLook and CompletedLook choose the fills, SplitSlider
 * divides the rectangle at the thumb, PaintStretch fills the two stretches and PaintSliderFrame
 * outlines the whole.
 */
#include "widgets/faders/fader/FaderPainter.h"

#include <QPainterPath>

#include "widgets/faders/fader/FacePainter.h"

namespace {

constexpr int kBackgroundBands = 80;
constexpr int kSliderBands = 20;
constexpr int kSliderCorner = 7;
constexpr int kLabelInset = 3;
constexpr int kLabelPadding = 5;

// The fallback may be empty too, so callers still test the result before they rely on a picture.
const TGDIPPicture& Preferred(bool applies, const TGDIPPicture& picture, const TGDIPPicture& fallback) {
  return applies && !picture.Empty() ? picture : fallback;
}

// Two outlines, the light one a pixel to the right of and below the dark one. For a rectangle from
// 0,0 to 20,6 the dark lines lie in columns 0 and 18 and rows 0 and 4, the light ones in columns 1
// and 19 and rows 1 and 5. Each LineTo goes on from the end of the Line before it, so the order of
// the calls matters.
void DrawSunkenFrame(TCanvas& canvas, const TRect& rect, TColor dark, TColor light) {
  const auto [left, top, right, bottom] = rect;
  canvas.Pen = {dark};
  if (rect.Height() > 2) canvas.Line(left, top, left, bottom);
  canvas.Line(left, top, right, top);
  canvas.Line(right - 2, top, right - 2, bottom - 2);
  canvas.LineTo(left, bottom - 2);
  canvas.Pen = {light};
  canvas.Line(left + 1, bottom - 1, right - 1, bottom - 1);
  canvas.LineTo(right - 1, top - 1);
  canvas.Line(left + 1, bottom - 1, left + 1, top + 1);
  canvas.LineTo(right - 2, top + 1);
}

}  // namespace

void FaderPainter::PaintBackground() {
  const bool enabled = fader.Enabled();
  const TRect rect = fader.ClientRect();
  // A picture is drawn even on a transparent fader; Transparent only leaves out the colour fill. A
  // disabled fader without a picture of its own shows the normal one.
  if (const TGDIPPicture& picture = Preferred(!enabled, fader.BackGroundDisabled(), fader.BackGround());
      !picture.Empty()) {
    fader.BackGroundStretched() ? picture.Draw(canvas, rect) : picture.Draw(canvas, 0, 0);
  } else if (!fader.Transparent()) {
    FillColorPair(canvas, enabled ? fader.Color() : fader.ColorDisabled(),
                  enabled ? fader.ColorTo() : fader.ColorDisabledTo(), fader.Direction(), rect, kBackgroundBands);
  }
  canvas.FrameRect(rect, enabled ? fader.BorderColor() : fader.BorderColorDisabled());
}

// With Min 0, Max 5 and Position 3, cells 1 to 3 are active and 4 and 5 inactive. ClickRating
// walks the same cells, so the two loops must keep the same numbering.
void FaderPainter::PaintRating() {
  for (int below = fader.Min(); below < fader.Max(); ++below) {
    const TRect cell = layout.RatingRect(below + 1);
    if (cell.IsEmpty()) return;
    // A cell at or beyond the left edge is skipped, but later cells may still be drawn, so the
    // loop goes on.
    if (cell.Left <= 0) continue;
    (below < fader.Position() ? fader.RateActive() : fader.RateInActive()).Draw(canvas, cell.Left, cell.Top);
  }
}

void FaderPainter::PaintTrackLabel() {
  const TTrackBarLabel& label = fader.TrackLabel();
  if (!label.Visible()) return;
  const QString text = fader.GetTrackLabelText();
  const bool atLeft = label.Position() == lpTopLeft || label.Position() == lpBottomLeft;
  const bool atRight = label.Position() == lpTopRight || label.Position() == lpBottomRight;
  TRect band = layout.TrackLabelRect();
  canvas.Font = label.Font();
  if (!fader.IsVertical()) {
    const unsigned along = atLeft ? dtLeft : atRight ? dtRight : dtCenter;
    canvas.DrawText(text, band, dtSingleLine | dtNoPrefix | along | (label.IsAtTop() ? dtVCenter : dtBottom));
    return;
  }
  // The text runs upwards, so its left end is at the bottom.
  const int width = canvas.TextWidth(text);
  // A 30 pixel text in a band from 0 to 100 starts at 65 when centred and ends at 35. At the right
  // it starts at 35 and ends 5 pixels below the band's top.
  const int start = atLeft ? band.Bottom : band.Top + (atRight ? width + kLabelPadding : (band.Height() + width) / 2);
  canvas.TextOut(band.Left + kLabelInset, start, text, 90);
}

// The result refers to the slider's own pictures and must not outlive them. When disabled, only
// the picture falls back to the normal one; the colours do not.
FaderPainter::Stretch FaderPainter::LineLook() const {
  const TTrackBarSlider& slider = fader.Slider();
  if (fader.Enabled()) return {slider.Picture(), slider.Color(), slider.ColorTo()};
  return {Preferred(true, slider.PictureDisabled(), slider.Picture()), slider.ColorDisabled(),
          slider.ColorDisabledTo()};
}

FaderPainter::Stretch FaderPainter::CompletedLook() const {
  const TTrackBarSlider& slider = fader.Slider();
  if (fader.Enabled()) return {slider.PictureCompleted(), slider.ColorCompleted(), slider.ColorCompletedTo()};
  return {slider.PictureCompletedDisabled(), slider.ColorCompletedDisabled(), slider.ColorCompletedDisabledTo()};
}

// At Min the whole slider is rest, which also covers Min equal to Max. Otherwise the stretches
// overlap by one pixel so that no gap shows: a slider from 10 to 110 with the thumb's middle at 60
// gives 10 to 60 and 59 to 110. A vertical fader has Min at the bottom, so its completed stretch
// is the lower one.
std::pair<TRect, TRect> FaderPainter::SplitSlider() const {
  const TRect slider = layout.SliderRect();
  if (fader.Position() == fader.Min()) return {{}, slider};
  if (fader.Position() == fader.Max()) return {slider, {}};
  const int middle = layout.Upright(fader.ThumbRect()).Top + fader.Thumb().Width() / 2;
  const auto [left, top, right, bottom] = slider;
  if (fader.IsVertical()) return {{left, middle, right, bottom}, {left, top, right, middle + 1}};
  return {{left, top, middle, bottom}, {middle - 1, top, right, bottom}};
}

void FaderPainter::PaintStretch(const Stretch& look, const TRect& rect, bool asPicture) {
  const TTrackBarSlider& slider = fader.Slider();
  if (!asPicture) return FillColorPair(canvas, look.Color, look.ColorTo, slider.Direction(), rect, kSliderBands);
  if (slider.PictureStretched()) return look.Picture.Draw(canvas, rect);
  // The picture starts at the slider's corner, not the stretch's, so the patterns of both
  // stretches line up at the thumb.
  const TCanvas::Clip clip(canvas, rect);
  look.Picture.Draw(canvas, layout.SliderRect().Left, layout.SliderRect().Top);
}

void FaderPainter::PaintSlider() {
  const TTrackBarSlider& slider = fader.Slider();
  if (!slider.IsShown()) return;
  const TRect rect = layout.SliderRect();
  const Stretch line = LineLook(), completed = CompletedLook();
  // The line's picture decides for both stretches whether they are filled with pictures or
  // colours.
  const bool asPicture = !line.Picture.Empty();
  const bool showsCompleted = completed.Color != clNone || !completed.Picture.Empty();
  const auto [done, rest] = showsCompleted ? SplitSlider() : std::pair(TRect{}, rect);
  {
    const TCanvas::Clip clip(canvas, rect);
    if (slider.Rounded() && !asPicture) {
      // A slider 4 pixels thick gets radius 2 and so half-round ends; from 7 pixels on the radius
      // stays 3.5.
      const double radius = std::min({kSliderCorner, rect.Width(), rect.Height()}) / 2.0;
      QPainterPath outline;
      outline.addRoundedRect(rect.ToQt(), radius, radius);
      canvas.Painter().setClipPath(outline, Qt::IntersectClip);
    }
    PaintStretch(completed, done, asPicture);
    PaintStretch(line, rest, asPicture);
  }
  // The frame comes after the block so that the clips of the fills do not cut it.
  PaintSliderFrame(rect, fader.Enabled() ? slider.BorderColor() : slider.BorderColorDisabled());
}

void FaderPainter::PaintSliderFrame(const TRect& rect, TColor color) {
  const TTrackBarSlider& slider = fader.Slider();
  if (color == clNone) return;
  if (!slider.Rounded())
    return slider.Border3D() ? DrawSunkenFrame(canvas, rect, color, BlendColor(color, clWhite, 10))
                             : canvas.FrameRect(rect, color);
  // Without a clear brush the round rectangle would cover the fill just painted.
  canvas.Brush.Style = bsClear;
  canvas.Pen = {color};
  canvas.RoundRect(rect, kSliderCorner, kSliderCorner);
  if (!slider.Border3D()) return;
  canvas.Pen = {clWhite};
  canvas.RoundRect(rect.Inflated(-1, -1), kSliderCorner, kSliderCorner);
}

void FaderPainter::PaintThumb(const TTrackBarThumb& thumb, const TRect& rect, TFaceState state, int position) {
  // The end stops are compared with the position passed in, which need not be the fader's current
  // one.
  if (thumb.Size() < 1 || (!thumb.ShowAtMinMax() && (position == fader.Min() || position == fader.Max()))) return;
  const TGDIPPicture& touched = state == TFaceState::Down ? thumb.PictureDown() : thumb.PictureHot();
  // The order is the disabled picture, then the hot or pressed one, then the normal one; an empty
  // picture passes the choice on. The shape is drawn only if all that apply are empty.
  const TGDIPPicture& picture = Preferred(!fader.Enabled(), thumb.PictureDisabled(),
                                          Preferred(state != TFaceState::Normal, touched, thumb.Picture()));
  if (!picture.Empty()) return picture.Draw(canvas, rect.Left, rect.Top);
  DrawThumbShape(canvas, fader, thumb, rect, fader.Enabled() ? thumb.Colors(state) : thumb.DisabledColors());
}

void FaderPainter::PaintFocus() {
  const TRect rect{0, 0, fader.Width() - 1, fader.Height() - 1};
  // Every other pixel is black; those between show what lies beneath.
  const auto dot = [this](int x, int y) {
    // Both loops use the same parity, so the dots agree at the corners, which are visited twice.
    if ((x + y) % 2 == 0) canvas.SetPixel(x, y, clBlack);
  };
  for (int x = rect.Left; x < rect.Right; ++x)
    for (const int y : {rect.Top, rect.Bottom - 1}) dot(x, y);
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (const int x : {rect.Left, rect.Right - 1}) dot(x, y);
}
