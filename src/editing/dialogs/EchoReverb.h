#pragma once

#include "editing/dialogs/ProcessingDialog.h"

/// The echo, the reverb and their common volume. Every change goes to the model and the device at once.
class TfmRvb : public TProcessingDialog {
  Q_OBJECT

 public:
  explicit TfmRvb(const EditContext& context);

 private:
  void Fill() override;
  void isEchoGainChange(TFader& fader);
  void isRvbGainChange(TFader& fader);
  void isEffectVolChange(TFader& fader);
};
