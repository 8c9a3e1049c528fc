/*
 * Carries the effect bus's switches and faders to the model and redraws them from it in three
 * groups: inputs, switches and faders. The handlers here store a value and then redraw its group,
 * so the page shows what the model holds. Refresh and ShowActivity reach the dialogs through
 * IfBuilt, which passes over one not built yet; that one loses nothing, as it fills itself when it
 * opens.
 */
#include "editing/pages/EffectPage.h"

#include "editing/values/Bits.h"
#include "editing/values/FaderFields.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"
#include "widgets/plot/leds/Led.h"

namespace {

constexpr int kHighestFbqLevel = 4;

// The name already includes the bus's ending, so ShowFields is called without a suffix.
constexpr FaderField<CompressorRecord> kThreshold[] = {
    {"CompThresholdEff", &CompressorRecord::Threshold, FormatBusThresholdText, kZeroDbThresholdCode}};

// The record is a copy, so the settings beside On return to the model as they were.
MixGateRecord Switched(MixGateRecord record, bool on) {
  record.On = on;
  return record;
}

}  // namespace

EffectPage::EffectPage(EditContext& context, THandlers& handlers) : context(context), model(context.Model) {
  ADD_HANDLER(handlers, btnAMatrixEffClick);
  ADD_HANDLER(handlers, btnFbtLevel0EffClick);
  ADD_HANDLER(handlers, btnOnOffEffClick);
  ADD_HANDLER(handlers, btnAutoMixOnOffEffClick);
  ADD_HANDLER(handlers, btnCameraOnOffEffClick);
  ADD_HANDLER(handlers, isCompThresholdEffChange);
  ADD_HANDLER(handlers, isGainEffChange);
  ADD_HANDLER(handlers, btnMuteEffClick);
  ADD_HANDLER(handlers, btnCompSetEffClick);
  ADD_HANDLER(handlers, btnEffectSetEffClick);
  ADD_HANDLER(handlers, btnAutoMixSetEffClick);
  ADD_HANDLER(handlers, btnCameraSetEffClick);
  // Redrawing from the model lets the threshold here follow an edit made in the dialog.
  fmComp.WhenBuilt([this](TfmComp& dialog) { QObject::connect(&dialog, &TfmComp::Edited, [this] { ShowFaders(); }); });
}

void EffectPage::Refresh() {
  ShowInputs();
  ShowSwitches();
  ShowFaders();
  fmComp.IfBuilt(&TfmComp::Refresh);
  fmRvb.IfBuilt(&TfmRvb::Refresh);
  fmAutoMix.IfBuilt(&TfmAutoMix::Refresh);
  fmCamera.IfBuilt(&TfmCamera::Refresh);
}

void EffectPage::ShowActivity(const LevelReport& levels) {
  // A ratio word of 0 keeps the lamps dark even when the report says the bus is compressing.
  const bool compressing = levels.EffectCompressing && model.GetCompressor(kEffectBus).Ratio != 0;
  context.Window.Find<TLed>("ilrCompLedEff").SetActive(compressing);
  fmComp.IfBuilt([&](TfmComp& dialog) { dialog.Find<TLed>("ilrCompLed").SetActive(compressing); });
  fmAutoMix.IfBuilt([&](TfmAutoMix& dialog) { dialog.ShowActivity(levels); });
  fmCamera.IfBuilt([&](TfmCamera& dialog) { dialog.ShowActivity(levels); });
}

void EffectPage::btnAMatrixEffClick(TUiBmpButton& button) {
  // The tag is the input's bit: with mask 5, pressing the button tagged 1 stores 7, and releasing
  // it stores 5 again.
  model.SetMatrixMask(kEffectBus, WithBit(model.GetMatrixMask(kEffectBus), button.Tag(), button.Down()));
  ShowInputs();
}

void EffectPage::btnFbtLevel0EffClick(TUiBmpButton& button) {
  model.SetFbqLevel(button.Tag());
  ShowSwitches();
}

void EffectPage::btnOnOffEffClick(TUiBmpButton& button) {
  model.SetEffectOnVolume(button.Down(), model.GetEffectVolume());
  ShowSwitches();
}

void EffectPage::btnAutoMixOnOffEffClick(TUiBmpButton& button) {
  model.SetAutoMix(Switched(model.GetAutoMix(), button.Down()));
  ShowSwitches();
}

void EffectPage::btnCameraOnOffEffClick(TUiBmpButton& button) {
  model.SetCameraTracking(Switched(model.GetCameraTracking(), button.Down()));
  ShowSwitches();
}

void EffectPage::isCompThresholdEffChange(TFader& fader) {
  if (model.GetSuppressSend()) return;
  model.SetCompressor(kEffectBus, WithFader(kThreshold, model.GetCompressor(kEffectBus), fader));
  ShowFaders();
}

void EffectPage::isGainEffChange(TFader& fader) {
  if (model.GetSuppressSend()) return;
  // The fader counts from zero decibels: position 0 is stored as kZeroDbGainCode, which ShowFaders
  // subtracts again.
  model.SetGain(kEffectBus, fader.Position() + kZeroDbGainCode);
  ShowFaders();
}

void EffectPage::ShowInputs() {
  for (const ChannelIndex input : kInputChannels) {
    const bool selected = HasBit(model.GetMatrixMask(kEffectBus), input);
    context.Window.Find<TUiBmpButton>(QString("btn%1MatrixEff").arg(ChannelLetter(input))).SetDown(selected);
    context.Find("lbMatrixDelay", input).SetFontColor(selected ? clLime : clWhite);  // the diagram's SEL block
  }
}

void EffectPage::ShowSwitches() {
  // The level becomes part of the button's name, so it is capped first: a stored 7 is shown as 4.
  const int level = std::min(model.GetFbqLevel(), kHighestFbqLevel);
  context.Window.Find<TUiBmpButton>(QString("btnFbtLevel%1Eff").arg(level)).SetDown(true);
  context.ShowSwitch("btnOnOffEff", model.GetEffectOn(), "SID_ON", "SID_OFF");
  context.ShowSwitch("btnAutoMixOnOffEff", model.GetAutoMix().On, "SID_ON", "SID_OFF");
  context.ShowSwitch("btnCameraOnOffEff", model.GetCameraTracking().On, "SID_ON", "SID_OFF");
  context.Window.Find<TUiBmpButton>("btnMuteEff").SetDown(model.GetMute(kEffectBus));
}

void EffectPage::ShowFaders() {
  // Both calls below move faders, which raises their change events. With sending suppressed those
  // handlers return at once; otherwise a redraw would store values and call this method again.
  const SuppressSendScope quiet(model);
  ShowFields(context.Window, kThreshold, model.GetCompressor(kEffectBus));
  ShowFaderValue(context.Window, "GainEff", model.GetGain(kEffectBus) - kZeroDbGainCode, FormatGainText);
}
