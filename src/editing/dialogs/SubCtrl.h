#pragma once

#include "editing/dialogs/ProcessingDialog.h"

/// The two group volumes, one over chosen inputs and one over chosen outputs. A control's Tag is its group. Every
/// change goes to the model and the device at once.
class TfmSubCtrl : public TProcessingDialog {
  Q_OBJECT

 public:
  explicit TfmSubCtrl(const EditContext& context);

 private:
  void Fill() override;
  void isInSubCtrlVolChange(TFader& fader);
  void btnInSubCtrlSelAClick(TUiBmpButton& button);
  void btnInSubCtrlMuteClick(TUiBmpButton& button);

  void FillGroup(int group, const QString& side);
  void SendSubCtrl(int group, std::uint16_t SubCtrlRecord::*word, int value);
};
