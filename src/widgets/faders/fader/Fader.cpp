// The fader's value, keys and wheel.
#include "widgets/faders/fader/Fader.h"

#include "widgets/faders/FormatNumbers.h"
#include "widgets/faders/fader/FacePainter.h"
#include "widgets/faders/fader/FaderPainter.h"
#include "widgets/faders/fader/TickPainter.h"

REGISTER_CLASS(TFader);

TCustomTrackBar::TCustomTrackBar(QWidget* parent)
    : TControl(parent), FThumb(this), FTickMark(this), FButtons(this), FTrackLabel(this) {
  DoubleClicks = false;
  FColor = clNone;
  SetTabStop(true);
  SetSize(150, 26);
  FTrackHint = ShowHint();
  const TPersistent* const parts[] = {
      &FThumb, &FButtons, &FTrackLabel, &FBackGround, &FRateActive, &FBackGroundDisabled, &FRateInActive};
  for (const TPersistent* part : parts) connect(part, &TPersistent::OnChange, this, &TCustomTrackBar::PropertyChanged);
  connect(&FTickMark, &TPersistent::OnChange, this, &TCustomTrackBar::TickFontChanged);
}

TTrackBarSlider& TCustomTrackBar::EnsureSlider() {
  if (!slider) {
    slider = CreateSlider();
    connect(slider.get(), &TPersistent::OnChange, this, &TCustomTrackBar::PropertyChanged);
  }
  return *slider;
}

void TCustomTrackBar::TickFontChanged() {
  // The room of the tick texts is measured in the tick marks' font at each use.
  Invalidate();
}

void TCustomTrackBar::Loaded() {
  FButtons.PictureChanged();
  FThumb.PictureChanged();
}

void TCustomTrackBar::SetPosition(int value) {
  if (value == position) return;
  InvalidateAtThumb();
  position = Clamped(value);
  InvalidateAtThumb();
  DoChange();
}

void TCustomTrackBar::InvalidateAtThumb() {
  if (!isVisible()) return;
  if (InRatingMode() || FTickMark.ShowImageAtThumbOnly()) return Invalidate();
  Invalidate(ThumbRect().Inflated(1, 1));
  const TTrackBarSlider& line = Slider();
  if (line.ColorCompleted() != clNone || line.ColorCompletedDisabled() != clNone || !line.PictureCompleted().Empty() ||
      !line.PictureCompletedDisabled().Empty())
    Invalidate(FaderLayout(*this).SliderRect());
  InvalidateTrackLabel();
}

void TCustomTrackBar::InvalidateTrackLabel() {
  if (isVisible()) Invalidate(FaderLayout(*this).TrackLabelRect());
}

void TCustomTrackBar::DoChange() {
  if (!Loading()) emit OnChange(this);
}

void TCustomTrackBar::SetMax(int value) {
  if (std::exchange(FMax, value) == value) return;
  if (value < position) SetPosition(value);
  Invalidate();
}

void TCustomTrackBar::SetMin(int value) {
  if (std::exchange(FMin, value) == value) return;
  if (position < value) SetPosition(value);
  Invalidate();
}

void TCustomTrackBar::SetOrientation(TTrackBarOrientation value) {
  if (std::exchange(FOrientation, value) == value) return;
  if (!Loading()) SetSize(Height(), Width());
  Invalidate();
}

void TCustomTrackBar::SetTickImages(TImageList* images) {
  if (tickImages) tickImages->disconnect(&FTickMark);
  tickImages = images;
  if (images) connect(images, &QObject::destroyed, &FTickMark, &TTrackBarPart::PictureChanged);
  Invalidate();
}

TRect TCustomTrackBar::ThumbRect() const { return FaderLayout(*this).ThumbRect(position); }

TRect TCustomTrackBar::TopLeftTickRect() const { return FaderLayout(*this).TopLeftTickRect(); }

TRect TCustomTrackBar::BottomRightTickRect() const { return FaderLayout(*this).BottomRightTickRect(); }

QString TCustomTrackBar::GetTrackLabelText() {
  QString text = FormatNumbers(FTrackLabel.Format(), {1.0 * position});
  if (HasTrackLabelHandler()) emit OnGetTrackLabelText(this, position, text);
  return text;
}

bool TCustomTrackBar::HasTrackLabelHandler() const {
  return isSignalConnected(QMetaMethod::fromSignal(&TCustomTrackBar::OnGetTrackLabelText));
}

bool TCustomTrackBar::HasDrawTickHandler() const {
  return isSignalConnected(QMetaMethod::fromSignal(&TCustomTrackBar::OnDrawTick));
}

void TCustomTrackBar::StepTowardsMin(int step) {
  if (position > FMin) MoveBy(-1.0 * step);
}

void TCustomTrackBar::StepTowardsMax(int step) {
  if (position < FMax) MoveBy(step);
}

void TCustomTrackBar::KeyDown(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TControl::KeyDown(key, shift);
  if (!alive || shift.Contains(ssShift)) return;
  switch (key) {
    case Qt::Key_PageUp:
      return MoveBy(FPageSize);
    case Qt::Key_PageDown:
      return MoveBy(-1.0 * FPageSize);
    case Qt::Key_Home:
      return SetPosition(IsVertical() ? GetMaxPosition() : GetMinPosition());
    case Qt::Key_End:
      return SetPosition(IsVertical() ? GetMinPosition() : GetMaxPosition());
    case Qt::Key_Up:
    case Qt::Key_Right:
      return StepTowardsMax(1);
    case Qt::Key_Down:
    case Qt::Key_Left:
      return StepTowardsMin(1);
  }
}

bool TCustomTrackBar::DoMouseWheelUp(TShiftState) {
  StepTowardsMax(1);
  return true;
}

bool TCustomTrackBar::DoMouseWheelDown(TShiftState) {
  StepTowardsMin(1);
  return true;
}

void TCustomTrackBar::Paint(TCanvas& canvas) {
  PaintBackground(canvas);
  if (InRatingMode()) return PaintRating(canvas);
  PaintTrackLabel(canvas);
  PaintSlider(canvas);
  PaintTicks(canvas);
  DrawThumb(canvas);
  PaintButtons(canvas);
  if (FShowFocus && Focused()) FaderPainter(*this, canvas).PaintFocus();
}

void TCustomTrackBar::PaintBackground(TCanvas& canvas) { FaderPainter(*this, canvas).PaintBackground(); }

void TCustomTrackBar::PaintTrackLabel(TCanvas& canvas) { FaderPainter(*this, canvas).PaintTrackLabel(); }

void TCustomTrackBar::PaintRating(TCanvas& canvas) { FaderPainter(*this, canvas).PaintRating(); }

void TCustomTrackBar::PaintTicks(TCanvas& canvas) { TickPainter(*this, canvas).Paint(); }

void TCustomTrackBar::PaintButtons(TCanvas& canvas) {
  for (const TTrackEnd end : {TTrackEnd::Min, TTrackEnd::Max}) DrawEndButton(canvas, *this, end);
}

void TCustomTrackBar::PaintSlider(TCanvas& canvas) { FaderPainter(*this, canvas).PaintSlider(); }

void TCustomTrackBar::DrawThumb(TCanvas& canvas) {
  PaintThumb(canvas, FThumb, ThumbRect(), thumb.Hot, thumb.Down, position);
}

void TCustomTrackBar::PaintThumb(TCanvas& canvas, const TTrackBarThumb& part, const TRect& rect, bool hot, bool down,
                                 int value) {
  const TFaceState state = down ? TFaceState::Down : hot ? TFaceState::Hot : TFaceState::Normal;
  FaderPainter(*this, canvas).PaintThumb(part, rect, state, value);
}
