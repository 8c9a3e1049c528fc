/*
 * Sends microphone attenuation and phantom power to an input and the rest of its link group, then
 * brings the controls of that group into line. Fill is empty, so opening the panel leaves the
 * controls as they were.
 */
#include "editing/dialogs/PhantomPotent.h"

#include "editing/LinkGroups.h"
#include "editing/values/FaderFields.h"

namespace {

/// Twelve steps of 1 dB, twelve of 2 dB and eight of 3 dB.
QString AttenuationText(int position) {
  // Positions run downwards from 0, and each later range adds to the count: position -14 gives 14
  // + 2 + 0 = 16 dB, and -26 gives 26 + 14 + 2 = 42 dB.
  const int step = -position;
  const int decibels = step + std::max(step - 12, 0) + std::max(step - 24, 0);
  return QString::asprintf("%c%2d.0dB", step == 0 ? '+' : '-', decibels);
}

}  // namespace

TfmPhantomPotent::TfmPhantomPotent(const EditContext& context) : TProcessingDialog(context, {}) {
  THandlers handlers;
  ADD_HANDLER(handlers, isGainInAChange);
  ADD_HANDLER(handlers, btnGainPhantomInAClick);
  Load("processing/PhantomPotent.xml", handlers);
}

void TfmPhantomPotent::isGainInAChange(TFader& fader) {
  if (Filling()) return;  // the fader of a channel that follows its group
  const int step = -fader.Position();
  for (const ChannelIndex input : EditedFirst(model, fader.Tag())) model.SetMicGainStep(input, step);
  {
    // Without this, moving the other faders of the group would count as new edits and send the
    // step again.
    const SuppressSendScope quiet(model);
    for (const ChannelIndex input : model.LinkGroupOf(fader.Tag()))
      ShowFaderValue(*this, "Gain" + ChannelSuffix(input), fader.Position(), AttenuationText);
  }
  ShowPhantom(fader.Tag());  // line level has switched it off
  emit Edited();
}

void TfmPhantomPotent::btnGainPhantomInAClick(TUiBmpButton& button) {
  for (const ChannelIndex input : EditedFirst(model, button.Tag())) model.SetPhantom(input, button.Down());
  ShowPhantom(button.Tag());
  emit Edited();
}

void TfmPhantomPotent::ShowPhantom(ChannelIndex input) {
  for (const ChannelIndex member : model.LinkGroupOf(input))
    Find<TUiBmpButton>("btnGainPhantom" + ChannelSuffix(member)).SetDown(model.GetPhantom(member));
}
