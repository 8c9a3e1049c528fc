#include "widgets/plot/objects/PlotButton.h"

#include <QPointer>

namespace {

constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 50;

}  // namespace

TPlotButton::TPlotButton(TPlotComponent& plot, TPlotObjectKind kind) : TPlotObject(plot, kind) {
  connect(&repeatTimer, &TTimer::OnTimer, this, &TPlotButton::DoClickTimer);
}

void TPlotButton::SetDown(bool value) {
  if (std::exchange(down, value) == value) return;
  emit OnInvalidate(this);
  emit OnDownChange(this);
}

void TPlotButton::DoMouseLeft(const TPlotMouseData&) {
  pressed = true;
  if (TimerEnabled) {
    repeatTimer.SetInterval(kFirstRepeatMs);
    repeatTimer.Restart();
  }
  emit OnInvalidate(this);
}

void TPlotButton::DoMouseUp(const TPlotMouseData& mouse) {
  // A press of the left or the right button clicks when it is released over the button.
  if (!MouseDown()) return;
  Release();
  emit OnInvalidate(this);
  if (!DrawRect.Contains(mouse.Point())) return;
  if (GroupIndex != 0) emit OnGroupClick(this);
  emit OnClick(this);
}

void TPlotButton::EnabledChanged() {
  if (!FEnabled) Release();
  TPlotObject::EnabledChanged();
}

void TPlotButton::DoClickTimer() {
  repeatTimer.SetInterval(kRepeatMs);
  // The tick comes from no delivery of the plot's, and the click's handler may delete the button with its owner.
  const QPointer<TPlotButton> alive(this);
  emit OnClick(this);
  if (alive) emit OnInvalidate(this);
}

void TPlotButton::Release() {
  pressed = false;
  repeatTimer.SetEnabled(false);
}
