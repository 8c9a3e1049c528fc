/*
 * Handles gain, mute, polarity, phantom power and input level on two sets of controls: a strip for
 * each channel on the Gain page, and a strip on the channel page that its half shares. Edits go to
 * the model for the channel and its link group, and the strips are then filled again from the
 * model. The fader handlers ignore changes made while sending is suppressed, which is how ShowGain
 * moves faders without causing edits.
 */
#include "editing/pages/ChannelStrips.h"

#include "editing/LinkGroups.h"
#include "editing/values/FaderFields.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"
#include "widgets/panels/UiComboBox.h"

namespace {

// The same code holds line level and microphone gain: 0 is line, and 1 to 51 are microphone steps
// of 1 dB from 0 dB.
constexpr int kLineStep = 0;
constexpr int kLowestMicStep = 1;    // 0 dB, the list's last item
constexpr int kHighestMicStep = 51;  // 50 dB, its first

// The endings of the names in a channel's two strips.
QString GainPageName(ChannelIndex channel) { return "Backup" + ChannelSuffix(channel); }
QString ChannelPageName(ChannelIndex channel) { return ChannelSuffix(FirstOfHalf(channel)); }

int BoundedMicStep(int step) { return std::clamp(step, kLowestMicStep, kHighestMicStep); }

}  // namespace

ChannelStrips::ChannelStrips(EditContext& context, THandlers& handlers) : context(context), model(context.Model) {
  ADD_HANDLER(handlers, isGainInAChange);
  ADD_HANDLER(handlers, isGainBackupInAChange);
  ADD_HANDLER(handlers, btnMuteInAClick);
  ADD_HANDLER(handlers, btnPhaseInAClick);
  ADD_HANDLER(handlers, btnLineInAClick);
  ADD_HANDLER(handlers, btnPhantomInAClick);
  ADD_HANDLER(handlers, udLineInAChangingEx);
}

void ChannelStrips::Refresh() {
  for (const ChannelIndex channel : kAllChannels) ShowStrip(channel, GainPageName(channel));
  LoadChannelPage();
}

void ChannelStrips::LoadChannelPage() {
  if (IsChannelPage(context.ShownChannel)) ShowStrip(context.ShownChannel, ChannelPageName(context.ShownChannel));
}

ChannelIndex ChannelStrips::ChannelOf(const TControl& control) const {
  // Gain page controls carry their channel in the tag. Those of a channel page serve every channel
  // of the half, so they act on the one shown.
  return control.Name().contains("Backup") ? control.Tag() : context.ShownChannel;
}

void ChannelStrips::isGainInAChange(TFader& fader) {
  if (model.GetSuppressSend()) return;
  const ChannelIndex channel = context.ShownChannel;
  // Moving the twin is an edit too, so the command goes out twice; devices have always received it that way.
  context.Find<TFader>("isGainBackup", channel).SetPosition(fader.Position());
  EditGain(channel, fader.Position());
  // EditGain updates only the Gain page strips, so this page's strip is filled here.
  ShowGain(channel, ChannelPageName(channel));
}

void ChannelStrips::isGainBackupInAChange(TFader& fader) {
  if (!model.GetSuppressSend()) EditGain(fader.Tag(), fader.Position());
}

void ChannelStrips::EditGain(ChannelIndex channel, int position) {
  // Fader positions count from 0 dB: position -3 is stored as kZeroDbGainCode - 3, and ShowGain
  // subtracts the constant again.
  model.SetGain(channel, position + kZeroDbGainCode);
  for (const ChannelIndex member : model.LinkGroupOf(channel)) ShowGain(member, GainPageName(member));
}

void ChannelStrips::btnMuteInAClick(TUiBmpButton& button) { EditSwitch(button, &LUnitControl::SetMute); }

void ChannelStrips::btnPhaseInAClick(TUiBmpButton& button) { EditSwitch(button, &LUnitControl::SetPolarity); }

void ChannelStrips::btnPhantomInAClick(TUiBmpButton& button) { EditSwitch(button, &LUnitControl::SetPhantom); }

void ChannelStrips::EditSwitch(const TUiBmpButton& button, void (LUnitControl::*set)(ChannelIndex, std::uint8_t)) {
  const ChannelIndex channel = ChannelOf(button);
  (model.*set)(channel, button.Down());
  // Members take the button's state and are not toggled one by one, so a group whose states
  // differed ends up alike.
  for (const ChannelIndex member : model.LinkGroupOf(channel)) (model.*set)(member, button.Down());
  Refresh();
}

void ChannelStrips::btnLineInAClick(TUiBmpButton& button) {
  // Switching to microphone starts at 0 dB and not at an earlier gain, because line level has
  // overwritten the step.
  EditInputLevel(ChannelOf(button), button.Down() ? kLowestMicStep : kLineStep);
}

void ChannelStrips::udLineInAChangingEx(TUpDown& arrows, TUDBtnType direction) {
  const ChannelIndex input = ChannelOf(arrows);
  // Bounded before and after the step, so the arrows never reach line level: down from 1 stays at
  // 1, and up from 51 stays at 51.
  const int shown = BoundedMicStep(model.GetMicGainStep(input));
  EditInputLevel(input, BoundedMicStep(direction == btNext ? shown + 1 : shown - 1));
}

void ChannelStrips::EditInputLevel(ChannelIndex input, int step) {
  for (const ChannelIndex member : EditedFirst(model, input)) model.SetMicGainStep(member, step);
  Refresh();
}

void ChannelStrips::ShowStrip(ChannelIndex channel, const QString& name) {
  ShowGain(channel, name);
  context.ShowSwitch("btnPhase" + name, model.GetPolarity(channel), "SID_PHASE_ON", "SID_PHASE_OFF");
  context.Window.Find<TUiBmpButton>("btnMute" + name).SetDown(model.GetMute(channel));
  // The names of the input level controls are looked up for inputs only.
  if (IsInput(channel)) ShowInputLevel(channel, name);
}

void ChannelStrips::ShowGain(ChannelIndex channel, const QString& name) {
  // Moving the fader would otherwise run its change handler and send the gain that is only being
  // shown.
  const SuppressSendScope quiet(model);
  ShowFaderValue(context.Window, "Gain" + name, model.GetGain(channel) - kZeroDbGainCode, FormatGainText);
}

void ChannelStrips::ShowInputLevel(ChannelIndex input, const QString& name) {
  const TForm& window = context.Window;
  const int step = model.GetMicGainStep(input);
  const bool microphone = step != kLineStep;
  context.ShowSwitch("btnLine" + name, microphone, "SID_POTENT_MIC", "SID_POTENT_LINE");
  // On line level the button is shown released even if the model still has phantom on, and the
  // stored state is left alone.
  window.Find<TUiBmpButton>("btnPhantom" + name).SetDown(microphone && model.GetPhantom(input));
  // The list runs from the highest gain down: step 51 is item 0 and step 1 is item 50. Line level,
  // step 0, is bounded to 1 and so shows item 50 too.
  window.Find<TUiComboBox>("cmbLine" + name).SetItemIndex(kHighestMicStep - BoundedMicStep(step));
  // These act on a microphone input only, so they are disabled on line level; btnLine stays
  // enabled as the way back.
  for (const char* kind : {"btnPhantom", "cmbLine", "udLine"})
    window.Find<TControl>(kind + name).SetEnabled(microphone);
}
