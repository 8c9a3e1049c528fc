/*
 * Shows and edits the gate record behind two dialogs, one for automatic mixing and one for camera
 * tracking. The shared base picks the record by its group, and an edit reads the whole record from
 * the model, changes one field, stores it and refills the dialog. Each derived dialog adds one
 * list of its own and passes the level reports on to the lamps and a text.
 */
#include "editing/dialogs/MixGates.h"

#include "editing/values/Bits.h"
#include "editing/values/FaderFields.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"
#include "widgets/plot/leds/Led.h"

namespace {

constexpr FaderField<MixGateRecord> kFields[] = {
    {"Threshold", &MixGateRecord::Threshold, FormatBusThresholdText, kZeroDbThresholdCode},
    {"Attack", &MixGateRecord::Attack, FormatBusTimeText},
    {"Release", &MixGateRecord::Release, FormatBusTimeText}};

CaptionKeys WithGateCaptions(CaptionKeys captions) {
  captions.insert(captions.end(), {{"lbThreshold", "SID_COMP_THRESHOLD"},
                                   {"lbAttack", "SID_COMP_ATTACK"},
                                   {"lbRelease", "SID_COMP_RELEASE"},
                                   {"lbMatrix", "SID_CH_SELECT"}});
  return captions;
}

}  // namespace

TMixGateDialog::TMixGateDialog(const EditContext& context, ChannelIndex group, CaptionKeys ownCaptions)
    : TProcessingDialog(context, WithGateCaptions(std::move(ownCaptions))), group(group) {}

// Returns the shared handlers instead of loading them, so that a derived constructor can add its
// own before its single call of Load.
THandlers TMixGateDialog::GateHandlers() {
  THandlers handlers;
  ADD_HANDLER(handlers, isThresholdChange);
  ADD_HANDLER(handlers, btnAMatrixClick);
  return handlers;
}

MixGateRecord TMixGateDialog::GateValues() const {
  return group == kEffectBus ? model.GetAutoMix() : model.GetCameraTracking();
}

void TMixGateDialog::SendMixGate(const MixGateRecord& record) {
  group == kEffectBus ? model.SetAutoMix(record) : model.SetCameraTracking(record);
  // The refill shows what the model now holds. It runs with sending suppressed, so the fader
  // events it causes stop at the check in isThresholdChange.
  Refresh();
}

// The effect bus decides here for camera tracking too, whatever the dialog's group is.
bool TMixGateDialog::FeedsBus(ChannelIndex input) const { return HasBit(model.GetMatrixMask(kEffectBus), input); }

void TMixGateDialog::FillGate() {
  const MixGateRecord record = GateValues();
  ShowFields(*this, kFields, record);
  for (const ChannelIndex input : kInputChannels) {
    auto& button = Find<TUiBmpButton>(QString("btn%1Matrix").arg(ChannelLetter(input)));
    // The mask and the routing are shown apart: an input that no longer feeds the bus keeps its
    // bit and stays down, but its button is disabled.
    button.SetDown(HasBit(record.InputMask, input));
    button.SetEnabled(FeedsBus(input));
  }
}

// A lamp needs both an open gate and an input that feeds the bus, so an input taken off the bus
// goes dark even if its gate is reported open.
void TMixGateDialog::SetGateLeds(std::bitset<kChannelsPerHalf> open) {
  for (const ChannelIndex input : kInputChannels)
    Find<TLed>("iled" + ChannelSuffix(input)).SetActive(open[input] && FeedsBus(input));
}

void TMixGateDialog::isThresholdChange(TFader& fader) {
  // The table of three fields goes in together with the fader, so this one handler can serve the
  // threshold, the attack and the release.
  if (!Filling()) SendMixGate(WithFader(kFields, GateValues(), fader));
}

void TMixGateDialog::btnAMatrixClick(TUiBmpButton& button) {
  MixGateRecord record = GateValues();
  record.InputMask = WithBit(record.InputMask, button.Tag(), button.Down());
  SendMixGate(record);
}

TfmAutoMix::TfmAutoMix(const EditContext& context)
    : TMixGateDialog(context, kEffectBus,
                     {{"", "SID_AUTOMIX_TITLE"}, {"lbAutoMix", "SID_AUTOMIX"}, {"lbAutoMixSlop", "SID_AUTOMIX_SLOP"}}) {
  THandlers handlers = GateHandlers();
  ADD_HANDLER(handlers, cmbAutoMixSlopChange);
  ADD_HANDLER(handlers, cmbAutoMixSlopMouseWheel);
  Load("processing/AutoMix.xml", handlers);
}

void TfmAutoMix::Fill() {
  FillGate();
  SelectNearest("cmbAutoMixSlop", model.GetAutoMixSlope());
}

void TfmAutoMix::ShowActivity(const LevelReport& levels) {
  SetGateLeds(levels.AutoMixGateOpen);
  Find<TControl>("lbAutoMixGain").SetCaption(levels.AutoMixGainText(model.GetAutoMixSlope()));
}

TfmCamera::TfmCamera(const EditContext& context)
    : TMixGateDialog(context, kCameraTracking,
                     {{"", "SID_CAMERA_TITLE"},
                      {"lbNameCameraPos", "SID_CAMERA_POS"},
                      {"lbNameCameraDefault", "SID_CAMERA_DEFAULT"}}) {
  THandlers handlers = GateHandlers();
  ADD_HANDLER(handlers, cmbCameraDefaultChange);
  Load("processing/Camera.xml", handlers);
}

void TfmCamera::Fill() {
  FillGate();
  // The model numbers cameras from 1 and the list counts from 0, so camera 3 is item 2. The change
  // handler adds the 1 back.
  SelectNearest("cmbCameraDefault", model.GetCameraDefault() - kFirstCamera);
}

void TfmCamera::ShowActivity(const LevelReport& levels) {
  SetGateLeds(levels.CameraGateOpen);
  Find<TControl>("lbCameraPos").SetCaption(levels.CameraPositionText());
}
