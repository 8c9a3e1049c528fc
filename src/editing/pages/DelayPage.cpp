/*
 * Keeps each channel's delay fader, value box and dashed line in step, with the fader as their
 * common source. Dragging a marker sets its fader, whose change event sends the delay and redraws
 * the link group. Drawing goes through ShowDelay, which moves the fader with sending suppressed,
 * so that the event it raises ends at the guard. The unit changes only how samples are written and
 * read, not the samples.
 */
#include "editing/pages/DelayPage.h"

#include "editing/values/FaderFields.h"
#include "editing/values/TypedEntry.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"

namespace {

constexpr int kMarkerHome = 40;  // its Left at no delay
constexpr int kGripHome = 15;    // where the marker is held at no delay, counted from the line's left end
constexpr int kGripReach = 14;
constexpr int kDashWidth = 6;
constexpr int kMostDashes = 396;

/// The pixels that the marker covers between no delay and the longest.
int TravelOf(const TControl& line) { return line.Width() - 90; }

}  // namespace

DelayPage::DelayPage(EditContext& context, THandlers& handlers) : context(context), model(context.Model) {
  ADD_HANDLER(handlers, isDelayInAChange);
  ADD_HANDLER(handlers, btnUnit0Click);
  ADD_HANDLER(handlers, lbDelayLineInAMouseDown);
  ADD_HANDLER(handlers, lbDelayLineInAMouseMove);
  ADD_HANDLER(handlers, lbDelayLineInAMouseUp);
  for (const ChannelIndex channel : kAllChannels)
    AcceptTypedValues(
        context.Find<TRoundedEdit>("cvdDelay", channel), FaderOf(channel),
        [this](const QString& text) { return ReadDelayText(text, Unit()); },
        [this](int samples) { return FormatDelayText(samples, Unit()); });
}

// A stored unit above duFeet counts as duFeet, which bounds the button name in Refresh and the
// unit given to the text functions.
int DelayPage::Unit() const { return std::min<int>(model.GetDelayUnit(), duFeet); }

void DelayPage::Refresh() {
  context.Window.Find<TUiBmpButton>(QString("btnUnit%1").arg(Unit())).SetDown(true);
  for (const ChannelIndex channel : kAllChannels) ShowDelay(channel, model.GetDelay(channel));
}

// The positions come from the faders because reading the model here would lose the input delays.
void DelayPage::RedrawAll() {
  for (const ChannelIndex channel : kAllChannels) ShowDelay(channel, FaderOf(channel).Position());
}

void DelayPage::isDelayInAChange(TFader& fader) {
  if (model.GetSuppressSend()) return;
  model.SetDelay(fader.Tag(), fader.Position());
  for (const ChannelIndex member : model.LinkGroupOf(fader.Tag())) ShowDelay(member, fader.Position());
}

void DelayPage::btnUnit0Click(TUiBmpButton& button) {
  // Enter clicks a button without latching it.
  button.SetDown(true);
  model.SetDelayUnit(button.Tag());
  RedrawAll();
}

// The marker's travel is added to the grip's home: a marker at 140 has moved 100 pixels, so its
// grip is at 115 and x from 101 to 129 counts as on it.
bool DelayPage::IsOnMarker(const TControl& line, int x, int y) const {
  const int grip = context.Find("imDelay", line.Tag()).Left() - kMarkerHome + kGripHome;
  return std::abs(x - grip) <= kGripReach && std::abs(y - line.Height() / 2) <= kGripReach;
}

void DelayPage::lbDelayLineInAMouseDown(TControl& line, TMouseButton, TShiftState, int x, int y) {
  auto& half = context.Window.Find<TUiBmpButton>(IsInput(line.Tag()) ? "btnDelaySelIn" : "btnDelaySelOut");
  half.Click();
  half.SetDown(true);
  DelayDragging = IsOnMarker(line, x, y);
}

void DelayPage::lbDelayLineInAMouseMove(TControl& line, TShiftState, int x, int y) {
  if (!DelayDragging) return line.SetCursor(IsOnMarker(line, x, y) ? crHandPoint : crDefault);
  TFader& fader = FaderOf(line.Tag());
  fader.SetPosition(std::clamp(x - kGripHome, 0, TravelOf(line)) * fader.Max() / TravelOf(line));
}

void DelayPage::ShowDelay(ChannelIndex channel, int samples) {
  const SuppressSendScope quiet(model);
  ShowFaderValue(context.Window, "Delay" + ChannelSuffix(channel), samples,
                 [this](int position) { return FormatDelayText(position, Unit()); });
  // Must follow ShowFaderValue, since the line is drawn from the fader's position, already limited
  // to its range.
  DrawDelayLine(channel);
}

void DelayPage::DrawDelayLine(ChannelIndex channel) {
  const TFader& fader = FaderOf(channel);
  TControl& line = context.Find("lbDelayLine", channel);
  TControl& marker = context.Find("imDelay", channel);
  TControl& time = context.Find("lbFftDelayTime", channel);

  const int length = fader.Position() * TravelOf(line) / fader.Max();
  line.SetCaption(QString(std::min(length / kDashWidth, kMostDashes), '-'));
  marker.SetLeft(kMarkerHome + length);
  time.SetCaption(FormatDelayText(fader.Position(), Unit()));
  time.SetLeft(marker.Left() + marker.Width());
  time.SetTop(marker.Top() + marker.Height() / 4);
}
