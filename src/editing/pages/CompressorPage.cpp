/*
 * Connects four faders per output to the words of a CompressorRecord through one table, used for
 * drawing, storing and typed entry. DynamicsPage decides the order: a moved fader goes to
 * SendParam, then the linked columns are redrawn, then the curve.
 */
#include "editing/pages/CompressorPage.h"

#include "editing/values/TransferCurve.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"

namespace {

constexpr FaderField<CompressorRecord> kFields[] = {
    {"CompThreshold", &CompressorRecord::Threshold, FormatThresholdText, kZeroDbThresholdCode, ReadThresholdText},
    {"CompRatio", &CompressorRecord::Ratio, FormatRatioText, 0, ReadRatioText},
    {"CompAttack", &CompressorRecord::Attack, FormatTimeText, 0, ReadTimeText},
    {"CompRelease", &CompressorRecord::Release, FormatTimeText, 0, ReadTimeText}};

}  // namespace

CompressorPage::CompressorPage(EditContext& context, THandlers& handlers)
    : DynamicsPage(context, "Comp", "SID_COMP", context.CompPageChannel) {
  handlers.Add("isCompThresholdOut1Change", this, &CompressorPage::FaderChange);
  handlers.Add("isCompThresholdOut1MouseDown", this, &CompressorPage::ColumnMouseDown);
  AcceptTypedFields(kFields);
}

// WithFader returns the current record with only the moved fader's word replaced, so the other
// three go back unchanged.
void CompressorPage::SendParam(ChannelIndex output, const TFader& fader) {
  model.SetCompressor(output, WithFader(kFields, model.GetCompressor(output), fader));
}

void CompressorPage::ShowColumn(ChannelIndex output) {
  ShowFields(context.Window, kFields, model.GetCompressor(output), ChannelSuffix(output));
}

// The curve reads the faders, not the record, so they must already show this output's values.
void CompressorPage::ShowCurve(ChannelIndex output) {
  DrawCompressorCurve(context.Window, context.Find<TFader>("isCompThreshold", output).Position(),
                      context.Find<TFader>("isCompRatio", output).Position());
}
