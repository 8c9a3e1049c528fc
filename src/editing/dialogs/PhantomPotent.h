#pragma once

#include "editing/dialogs/ProcessingDialog.h"

/// A diagnostic panel that sends an attenuation step and the phantom power of single inputs. It shows what was last
/// chosen in it. The device keeps both as the input's microphone settings, so the model does too.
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
};
