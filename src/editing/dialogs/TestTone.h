#pragma once

#include "editing/dialogs/ProcessingDialog.h"

/// Chooses what the device plays: its analog inputs, noise or a sine.
class TfmTest : public TProcessingDialog {
  Q_OBJECT

 public:
  explicit TfmTest(const EditContext& context);

 private:
  void Fill() override;
  void rbAnalogInClick(TControl& source);
  void cbSineFreqSelect();
};
