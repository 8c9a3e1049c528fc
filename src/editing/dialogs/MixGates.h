// The dialogs of automatic mixing and camera tracking. Every change goes to the model and the device at once.
#pragma once

#include "editing/dialogs/ProcessingDialog.h"
#include "widgets/panels/UiComboBox.h"

/// A gate on some of the inputs that feed the effect bus, with a lamp for each input that it passes.
class TMixGateDialog : public TProcessingDialog {
  Q_OBJECT

 protected:
  /// `group` is kEffectBus for the automatic mixer, or kCameraTracking.
  TMixGateDialog(const EditContext& context, ChannelIndex group, CaptionKeys ownCaptions);

  THandlers GateHandlers();
  void FillGate();
  void SetGateLeds(std::bitset<kChannelsPerHalf> open);

 private:
  void isThresholdChange(TFader& fader);
  void btnAMatrixClick(TUiBmpButton& button);

  MixGateRecord GateValues() const;
  void SendMixGate(const MixGateRecord& record);
  bool FeedsBus(ChannelIndex input) const;

  const ChannelIndex group;
};

class TfmAutoMix : public TMixGateDialog {
  Q_OBJECT

 public:
  explicit TfmAutoMix(const EditContext& context);
  void ShowActivity(const LevelReport& levels);

 private:
  void Fill() override;
  void cmbAutoMixSlopChange(TUiComboBox& list) { model.SetAutoMixSlope(list.ItemIndex()); }
  void cmbAutoMixSlopMouseWheel(TControl&, TShiftState, int, TPoint, bool& handled) { handled = true; }
};

class TfmCamera : public TMixGateDialog {
  Q_OBJECT

 public:
  explicit TfmCamera(const EditContext& context);
  void ShowActivity(const LevelReport& levels);

 private:
  static constexpr int kFirstCamera = 1;

  void Fill() override;
  void cmbCameraDefaultChange(TUiComboBox& list) { model.SetCameraDefault(kFirstCamera + list.ItemIndex()); }
};
