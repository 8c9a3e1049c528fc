#pragma once

#include "editing/dialogs/ProcessingDialog.h"

/// The compressor of the effect bus. Every change goes to the model and the device at once.
class TfmComp : public TProcessingDialog {
  Q_OBJECT

 public:
  explicit TfmComp(const EditContext& context);

 signals:
  void Edited();

 private:
  void Fill() override;
  void isThresholdChange(TFader& fader);
};
