/*
 * Edits the echo, the reverb and the effect volume. Two tables tie fader names to record members
 * and texts, and serve both for showing a record and for changing one field of it. An echo or
 * reverb edit is stored in the model, sent as a command built from the model and then shown again
 * from there.
 */
#include "editing/dialogs/EchoReverb.h"

#include "editing/values/FaderFields.h"
#include "editing/values/ValueTexts.h"
#include "model/ParameterCommands.h"

namespace {

// The width is a template argument so that each width gives a plain function of the position,
// which the tables can hold.
template <int Width>
QString NumberText(int position) {
  // Pads with spaces on the left: 85 in width 4 becomes "  85". A longer number is not cut.
  return QString("%1").arg(position, Width);
}

QString MillisecondsText(int position) { return NumberText<4>(position) + "ms"; }

constexpr FaderField<EchoRecord> kEchoFields[] = {{"EchoGain", &EchoRecord::Gain, NumberText<3>},
                                                  {"EchoRepeat", &EchoRecord::Repeat, NumberText<4>},
                                                  {"EchoDelay", &EchoRecord::Delay, MillisecondsText},
                                                  {"EchoPreDelay", &EchoRecord::PreDelay, MillisecondsText}};

constexpr FaderField<ReverbRecord> kReverbFields[] = {{"RvbGain", &ReverbRecord::Gain, NumberText<2>},
                                                      {"RvbReflect", &ReverbRecord::Reflect, NumberText<2>},
                                                      {"RvbTime", &ReverbRecord::Time, FormatReverbTimeText},
                                                      {"RvbPreDelay", &ReverbRecord::PreDelay, MillisecondsText}};

}  // namespace

TfmRvb::TfmRvb(const EditContext& context)
    : TProcessingDialog(context, {{"", "SID_EFFECT_TITLE"},
                                  {"lbEchoGain", "SID_ECHO"},
                                  {"lbEchoRepeat", "SID_ECHO_REPEAT"},
                                  {"lbEchoDelay", "SID_ECHO_DELAY"},
                                  {"lbEchoPreDelay", "SID_ECHO_PREDLY"},
                                  {"lbRvbGain", "SID_RVB"},
                                  {"lbRvbReflect", "SID_RVB_REFLECT"},
                                  {"lbRvbTime", "SID_RVB_TIME"},
                                  {"lbRvbPreDelay", "SID_RVB_PREDLY"},
                                  {"lbEffectVol", "SID_EFF_VOL"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, isEchoGainChange);
  ADD_HANDLER(handlers, isRvbGainChange);
  ADD_HANDLER(handlers, isEffectVolChange);
  Load("processing/Rvb.xml", handlers);
}

void TfmRvb::Fill() {
  ShowFields(*this, kEchoFields, model.GetEcho());
  ShowFields(*this, kReverbFields, model.GetReverb());
  // The volume belongs to neither record, so it is shown separately.
  ShowFaderValue(*this, "EffectVol", model.GetEffectVolume(), NumberText<1>);
}

void TfmRvb::isEchoGainChange(TFader& fader) {
  // Fill moves these faders as well, and that must neither store nor send anything.
  if (Filling()) return;
  model.SetEcho(WithFader(kEchoFields, model.GetEcho(), fader));
  // The command is made from the model, so it must follow SetEcho; built earlier, it would carry
  // the old values.
  context.Link.SendCommand(ParameterCommands(model).Echo(), Queueing::Replace);
  Refresh();
}

void TfmRvb::isRvbGainChange(TFader& fader) {
  if (Filling()) return;
  // Starts from the stored record, so the three faders that did not move keep their exact values.
  model.SetReverb(WithFader(kReverbFields, model.GetReverb(), fader));
  context.Link.SendCommand(ParameterCommands(model).Reverb(), Queueing::Replace);
  Refresh();
}

void TfmRvb::isEffectVolChange(TFader& fader) {
  if (Filling()) return;
  // The model takes the switch and the volume together; passing the stored switch state back keeps
  // the effect on or off as it was.
  model.SetEffectOnVolume(model.GetEffectOn(), fader.Position());
  Refresh();
}
