#pragma once

#include "editing/dialogs/ProcessingDialog.h"

/// A diagnostic panel that sends an attenuation step and the phantom power of inputs. It shows what was last chosen
/// in it. The device keeps both as the input's microphone settings, so the model does too; an edit is sent for each
/// channel of the input's link group, which all store it and show it.
class TfmPhantomPotent : public TProcessingDialog {
  Q_OBJECT

 public:
  explicit TfmPhantomPotent(const EditContext& context);

 signals:
  void Edited();

 private:
  void Fill() override {}
  void isGainInAChange(TFader& fader);
  void btnGainPhantomInAClick(TUiBmpButton& button);
  void ShowPhantom(ChannelIndex input);
};
