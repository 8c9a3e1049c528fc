// The fader's mouse input: dragging, paging, the end buttons and rating clicks.
#include <QCursor>

#include "platform/Timer.h"
#include "widgets/faders/fader/FaderLayout.h"
#include "widgets/faders/fader/TrackHintWindow.h"

namespace {

constexpr TTrackEnd kEnds[] = {TTrackEnd::Min, TTrackEnd::Max};
constexpr int kTrackReach = 4;    // a press this near the track pages
constexpr int kNoRatingZone = 4;  // a click this near the left of the first cell clears the rating
constexpr int kHintOffset = 10;   // from the pointer to the track hint

}  // namespace

void TCustomTrackBar::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The handlers of OnMouseDown and OnEnter may delete the fader.
  const QPointer<TControl> alive(this);
  TControl::MouseDown(button, shift, x, y);
  if (alive && !Focused()) SetFocus();
  // A handler may have opened a window, in which case the release will never come.
  if (alive && button == mbLeft && !InRatingMode() && MouseCapture()) PressLeft({x, y});
}

void TCustomTrackBar::PressLeft(TPoint point) {
  const FaderLayout layout(*this);
  const TRect thumbRect = ThumbRect();
  const auto end = std::ranges::find_if(kEnds, [&](TTrackEnd e) { return layout.ButtonRect(e).Contains(point); });
  const bool onThumb = thumbRect.Contains(point), onButton = end != std::end(kEnds);
  if (FMoveOnClick != mcStep && !onThumb && !onButton) return JumpTo(point);

  if (onThumb && CanUseThumb()) {
    sliding = true;
    grabOffset = {point.X - thumbRect.Left - thumbRect.Width() / 2, point.Y - thumbRect.Top - thumbRect.Height() / 2};
    SetTouch(thumb, {thumb.Hot, true});
  } else if (layout.Track().Inflated(kTrackReach, kTrackReach).Contains(point) && CanPageTrack()) {
    paging = Paging{point, std::nullopt};
    StartRepeating();
    PageTowardsPoint();
  } else if (onButton) {
    SetTouch(ButtonTouch(*end), {ButtonTouch(*end).Hot, true});
    if (FButtons.RepeatClick()) StartRepeating();
  }
}

void TCustomTrackBar::MouseMove(TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseMove(shift, x, y);
  if (!alive || InRatingMode()) return;
  if (!shift.Contains(ssLeft)) {
    StopRepeating();
    EndDrag();
  }
  sliding ? DragTo({x, y}) : TrackHot({x, y});
}

void TCustomTrackBar::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // A step of the release raises OnChange, whose handler may delete the fader.
  const QPointer<TControl> alive(this);
  StopRepeating();
  if (button == mbLeft) InRatingMode() ? ClickRating({x, y}) : ReleaseLeft({x, y});
  if (alive) TControl::MouseUp(button, shift, x, y);
}

void TCustomTrackBar::ReleaseLeft(TPoint point) {
  EndDrag();
  SetTouch(thumb, {thumb.Hot && ThumbRect().Contains(point), false});
  for (const TTrackEnd end : kEnds) {
    Touch& button = ButtonTouch(end);
    const bool clicked = button.Down && FaderLayout(*this).ButtonRect(end).Contains(point);
    SetTouch(button, {button.Hot, false});
    // Only one button can be down, and the step raises OnChange, whose handler may delete the fader.
    if (clicked) return end == TTrackEnd::Min ? StepDown() : StepUp();
  }
}

void TCustomTrackBar::MouseLeave() {
  const QPointer<TControl> alive(this);
  TControl::MouseLeave();
  if (!alive) return;
  SetTouch(minButton, {});
  SetTouch(maxButton, {});
  if (!sliding) SetTouch(thumb, {});
}

void TCustomTrackBar::CaptureLost() {
  StopRepeating();
  EndDrag();
  for (Touch* part : {&thumb, &minButton, &maxButton}) SetTouch(*part, {});
  TControl::CaptureLost();
}

void TCustomTrackBar::SetTouch(Touch& part, Touch value) {
  if (std::exchange(part, value) == value) return;
  Invalidate(&part == &thumb ? ThumbRect().Inflated(1, 1) : ClientRect());
}

void TCustomTrackBar::TrackHot(TPoint point) {
  const auto track = [this](Touch& part, bool inside) { SetTouch(part, {inside, inside && part.Down}); };
  for (const TTrackEnd end : kEnds) track(ButtonTouch(end), FaderLayout(*this).ButtonRect(end).Contains(point));
  track(thumb, ThumbRect().Contains(point) && CanUseThumb());
}

/// The value whose thumb lies `offset` pixels from the Min end; the current one where there is none.
int TCustomTrackBar::PositionAt(int offset) const {
  const int span = FaderLayout(*this).Span();
  if (span <= 0) return position;
  const int value = Round(static_cast<double>(offset) / span * (static_cast<double>(FMax) - FMin) + FMin);
  const int clamped = std::max(std::min(value, FMax), FMin);
  return IsPositionValid(clamped) ? clamped : position;
}

void TCustomTrackBar::JumpTo(TPoint point) {
  const TRect track = FaderLayout(*this).Track();
  if (FMoveOnClick == mcMoveSlide) {
    sliding = true;
    SetTouch(thumb, {thumb.Hot, true});
  }
  SetPosition(PositionAt(IsVertical() ? track.Bottom - FThumb.Width() - point.Y
                                      : point.X - track.Left - FThumb.PointerOffset()));
}

void TCustomTrackBar::DragTo(TPoint point) {
  const TRect track = FaderLayout(*this).Track();
  const int length = FThumb.Width();
  const int value = PositionAt(IsVertical() ? track.Bottom - length + length / 2 - (point.Y - grabOffset.Y)
                                            : point.X - grabOffset.X - track.Left - length / 2);
  const QPointer<TControl> alive(this);
  if (FTrackHint && value != position) ShowTrackHint(value);
  if (alive) SetPosition(value);
}

void TCustomTrackBar::EndDrag() {
  if (!std::exchange(sliding, false)) return;
  if (hintWindow) hintWindow->hide();
  SetTouch(thumb, {thumb.Hot, false});
}

void TCustomTrackBar::ShowTrackHint(int value) {
  QString text = QString::number(value);
  const QPointer<TControl> alive(this);
  emit OnGetTrackHint(this, value, text);
  if (!alive) return;
  if (!hintWindow) hintWindow = new TTrackHintWindow(this);
  const QPoint pointer = QCursor::pos();
  hintWindow->ActivateHint(hintWindow->CalcHintRect().Offset(pointer.x() + kHintOffset, pointer.y()), text);
}

void TCustomTrackBar::PageTowardsPoint() {
  const FaderLayout layout(*this);
  if (!paging || layout.Span() <= 0) return;
  const double unit = FMax == FMin ? 0 : layout.Span() / (static_cast<double>(FMax) - FMin);
  const double travelled = Round((static_cast<double>(position) - FMin) * unit);
  // The thumb's edge at the Min end is compared with the press.
  const double edge = IsVertical() ? layout.Track().Bottom - travelled : layout.Track().Left + travelled;
  const int press = layout.Upright(paging->Point).Y;
  const bool up = (edge > press) == IsVertical();
  const int target = up ? press : press + (IsVertical() ? FThumb.PointerOffset() : -FThumb.PointerOffset());
  if (!paging->Up) paging->Up = up;
  // Turning round would swing the thumb about the pointer and send every swing to the device.
  if (up != *paging->Up || std::abs(target - edge) < unit) return;
  // At an end stop a page only repeats the value there, and every repeat would reach the device again.
  if (const int next = Clamped(Trunc(position + (up ? 1.0 : -1.0) * FPageSize)); next != position) SetPosition(next);
}

void TCustomTrackBar::StartRepeating() {
  if (!repeatTimer) {
    repeatTimer = new TTimer(this);
    connect(repeatTimer, &TTimer::OnTimer, this, &TCustomTrackBar::RepeatTimerTick);
  }
  repeatTimer->SetInterval(FButtons.InitRepeatPause());
  repeatTimer->Restart();
}

void TCustomTrackBar::StopRepeating() {
  paging.reset();
  if (repeatTimer) repeatTimer->SetEnabled(false);
}

void TCustomTrackBar::RepeatTimerTick() {
  repeatTimer->SetInterval(FButtons.RepeatPause());
  try {
    if (paging)
      PageTowardsPoint();
    else if (minButton.Down)
      StepDown();
    else if (maxButton.Down)
      StepUp();
    else
      StopRepeating();
  } catch (...) {
    StopRepeating();
    throw;
  }
}

void TCustomTrackBar::ClickRating(TPoint point) {
  const FaderLayout layout(*this);
  for (int below = FMin; below < FMax; ++below) {
    const TRect cell = layout.RatingRect(below + 1);
    if (cell.IsEmpty()) return;
    if (cell.Contains(point)) return SetPosition(below + 1);
    if (below == FMin && cell.Offset(-kNoRatingZone, 0).Contains(point)) return SetPosition(FMin);
  }
}
