/*
 * Edits the effect bus's compressor record with four faders and draws the resulting transfer
 * curve. A fader change writes a modified copy of the record to the model; Refresh then shows what
 * the model holds, and Edited tells the owner.
 */
#include "editing/dialogs/BusCompressor.h"

#include "editing/values/FaderFields.h"
#include "editing/values/TransferCurve.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"
#include "widgets/plot/leds/Led.h"

namespace {

// Each row ties a fader name to a record member and its text format; filling and editing both use
// this table, so they cannot drift apart.
constexpr FaderField<CompressorRecord> kFields[] = {
    {"Threshold", &CompressorRecord::Threshold, FormatBusThresholdText, kZeroDbThresholdCode},
    {"Attack", &CompressorRecord::Attack, FormatBusTimeText},
    {"Release", &CompressorRecord::Release, FormatBusTimeText},
    {"Ratio", &CompressorRecord::Ratio, FormatRatioText}};

}  // namespace

TfmComp::TfmComp(const EditContext& context)
    : TProcessingDialog(context, {{"", "SID_COMP_TITLE"},
                                  {"lbCompLed", "SID_COMP_LED"},
                                  {"lbThreshold", "SID_COMP_THRESHOLD"},
                                  {"lbAttack", "SID_COMP_ATTACK"},
                                  {"lbRelease", "SID_COMP_RELEASE"},
                                  {"lbRatio", "SID_COMP_RATIO"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, isThresholdChange);
  Load("processing/Comp.xml", handlers);
  // Whether the bus compresses now, only the next level reply tells.
  connect(this, &TForm::OnShow, this, [this] { Find<TLed>("ilrCompLed").SetActive(false); });
}

void TfmComp::Fill() {
  ShowFields(*this, kFields, model.GetCompressor(kEffectBus));
  // The curve is drawn from the fader positions, so the fields must be filled first.
  DrawCompressorCurve(*this, Find<TFader>("isThreshold").Position(), Find<TFader>("isRatio").Position());
}

void TfmComp::isThresholdChange(TFader& fader) {
  // Filling moves the faders too; without this test that would count as an edit.
  if (Filling()) return;
  // The moved fader selects the field, so the other three keep their stored values.
  model.SetCompressor(kEffectBus, WithFader(kFields, model.GetCompressor(kEffectBus), fader));
  Refresh();
  emit Edited();
}
