#include "editing/dialogs/PhantomPotent.h"

#include "editing/values/FaderFields.h"

namespace {

/// Twelve steps of 1 dB, twelve of 2 dB and eight of 3 dB.
QString AttenuationText(int position) {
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
  ShowFaderValue(*this, "Gain" + ChannelSuffix(fader.Tag()), fader.Position(), AttenuationText);
  model.SetMicGainStep(fader.Tag(), -fader.Position());
  emit Edited();
}

void TfmPhantomPotent::btnGainPhantomInAClick(TUiBmpButton& button) {
  model.SetPhantom(button.Tag(), button.Down());
  emit Edited();
}
