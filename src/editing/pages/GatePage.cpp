/*
 * Maps three faders per input to a GateRecord through one table, used for drawing, for storing a
 * moved fader and for typed values. The sequence comes from DynamicsPage, which calls SendParam,
 * ShowColumn and ShowCurve in that order after a change.
 */
#include "editing/pages/GatePage.h"

#include "editing/values/TransferCurve.h"
#include "editing/values/ValueTexts.h"
#include "model/ValueCodes.h"

namespace {

constexpr FaderField<GateRecord> kFields[] = {
    {"GateThreshold", &GateRecord::Threshold, FormatThresholdText, kZeroDbThresholdCode, ReadThresholdText},
    {"GateAttack", &GateRecord::Attack, FormatTimeText, 0, ReadTimeText},
    {"GateRelease", &GateRecord::Release, FormatTimeText, 0, ReadTimeText}};

}  // namespace

GatePage::GatePage(EditContext& context, THandlers& handlers)
    : DynamicsPage(context, "Gate", "SID_GATE", context.GatePageChannel) {
  handlers.Add("isGateThresholdInAChange", this, &GatePage::FaderChange);
  handlers.Add("isGateThresholdInAMouseDown", this, &GatePage::ColumnMouseDown);
  AcceptTypedFields(kFields);
}

void GatePage::SendParam(ChannelIndex input, const TFader& fader) {
  model.SetGate(input, WithFader(kFields, model.GetGate(input), fader));
}

void GatePage::ShowColumn(ChannelIndex input) {
  ShowFields(context.Window, kFields, model.GetGate(input), ChannelSuffix(input));
}

// Threshold positions are half decibels: a fader at -40 bends the curve at -20 dB.
void GatePage::ShowCurve(ChannelIndex input) {
  DrawGateCurve(context.Window, context.Find<TFader>("isGateThreshold", input).Position());
}
