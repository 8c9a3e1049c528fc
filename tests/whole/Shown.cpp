/*
 * Compares what the editor's controls show with what its model holds and returns each difference
 * as text. Each WronglyShown sets up an Inspector for one window, which finds controls by names
 * put together from a prefix, a purpose and a channel suffix, and gathers the mismatches in
 * `Wrong`. Many expected texts come from the program's own formatting functions, so for those the
 * checks tell whether a control was updated, not whether the format itself is right.
 */
#include "Shown.h"

#include "curves/FrequencyText.h"
#include "curves/panel/BandPanel.h"
#include "curves/panel/BandValues.h"
#include "editing/values/ValueTexts.h"
#include "model/Names.h"
#include "model/ValueCodes.h"
#include "platform/BasicControls.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"

namespace {

/// Compares the controls of one window with what they should show.
struct Inspector {
  // Notes a difference and goes on, so one call reports all of them together.
  void Same(const QString& name, const QVariant& shown, const QVariant& expected) {
    if (shown != expected) Wrong << QString("%1: %2, expected %3").arg(name, shown.toString(), expected.toString());
  }
  // A fader's bar is named "is" and its value box "cvd", each followed by the same name.
  void Fader(const QString& name, int position) {
    Same("is" + name, Window.Find<TFader>("is" + name).Position(), position);
  }
  void Fader(const QString& name, int position, const QString& text) {
    Fader(name, position);
    // Blanks around the text are padding and do not count as a difference.
    Same("cvd" + name, Window.Find<TRoundedEdit>("cvd" + name).Text().trimmed(), text.trimmed());
  }
  void Fader(const QString& name, int position, QString (*textOf)(int)) { Fader(name, position, textOf(position)); }
  void Switch(const QString& name, bool on) { Same(name, Window.Find<TUiBmpButton>(name).Down(), on); }
  /// The switches of the eight channels of a half, named by their letters in place of %1.
  void Mask(const QString& pattern, unsigned mask) {
    // The shift binds before the `&`: mask 5 expects the switches of indexes 0 and 2 down and the
    // others up.
    for (const ChannelIndex n : kInputChannels) Switch(pattern.arg(ChannelLetter(n)), mask >> n & 1);
  }
  void List(const QString& name, int index) { Same(name, Window.Find<TUiComboBox>(name).ItemIndex(), index); }
  void Label(const QString& name, const QString& text) { Same(name, Window.Find<TControl>(name).Caption(), text); }

  void Strip(const QString& name, ChannelIndex n);
  void Compressor(const QString& before, const QString& after, ChannelIndex n);
  void MixGate(const MixGateRecord& record);
  void Bands(const QString& page, ChannelIndex n, ChannelIndex graph);
  void Cut(const QString& cut, const QString& page, const CutFilterRecord& filter);
  void Input(ChannelIndex n);
  void Output(ChannelIndex n);
  void EffectBus();

  const TForm& Window;
  const LUnitControl& Model;
  QStringList Wrong = {};
};

QString FrequencyIndexText(int index) { return FrequencyText(IndexToFreq(index)); }

// `name` is "Backup" with a suffix for a channel's own strip, a bare suffix for the strip that a
// page's channels share, or "Eff".
void Inspector::Strip(const QString& name, ChannelIndex n) {
  // The model's gain is 280 above the fader's position: 300 is shown at 20, and the text is made
  // from that 20.
  Fader("Gain" + name, Model.GetGain(n) - 280, FormatGainText);
  Switch("btnMute" + name, Model.GetMute(n));
  // The effect bus has no phase button, and what follows the next line exists for inputs alone.
  if (n != kEffectBus) Switch("btnPhase" + name, Model.GetPolarity(n));
  if (!IsInput(n)) return;
  const int step = Model.GetMicGainStep(n);
  Switch("btnLine" + name, step != 0);
  Switch("btnPhantom" + name, step != 0 && Model.GetPhantom(n));  // at line level it is released and disabled
  // The list runs downwards: step 51 is entry 0 and step 1 is entry 50. At step 0, line level, its
  // entry says nothing and is left unchecked.
  if (step != 0) List("cmbLine" + name, 51 - step);
}

// The two name parts go around the purpose: "Comp" and a suffix give "CompRatio" with that suffix
// in the main window, while two empty ones give the plain "Ratio" of the dialog.
void Inspector::Compressor(const QString& before, const QString& after, ChannelIndex n) {
  const CompressorRecord record = Model.GetCompressor(n);
  // Thresholds are held 180 above the fader's position, here as in the gates.
  Fader(before + "Threshold" + after, record.Threshold - 180, FormatThresholdText);
  Fader(before + "Ratio" + after, record.Ratio, FormatRatioText);
  Fader(before + "Attack" + after, record.Attack, FormatTimeText);
  Fader(before + "Release" + after, record.Release, FormatTimeText);
}

// The auto mix and camera dialogs use the same control names, so the record alone tells them
// apart.
void Inspector::MixGate(const MixGateRecord& record) {
  Fader("Threshold", record.Threshold - 180, FormatThresholdText);
  Fader("Attack", record.Attack, FormatTimeText);
  Fader("Release", record.Release, FormatTimeText);
  Mask("btn%1Matrix", record.InputMask);
}

// `n` says whose values are expected and `graph` whose panel shows them. On the page of a linked
// channel these differ: the panel is that of the group's first channel.
void Inspector::Bands(const QString& page, ChannelIndex n, ChannelIndex graph) {
  auto& panel = Window.Find<TMyPEQAllpass>("peqPeq" + ChannelSuffix(graph));
  Same(panel.Name() + " visible", panel.isVisible(), true);
  for (int band = 0; band < BandCountOf(n); ++band) {
    const PeqBandRecord record = Model.GetPeqBand(n, band);
    const TMyPEQAllpass::Row& row = panel.RowOf(band);
    const QString name = QString("%1 band %2 ").arg(panel.Name()).arg(band);
    Same(name + "frequency", row.Frequency->Text(), FrequencyIndexText(record.Frequency));
    Same(name + "Q", row.Q->Text(), BandQText(record.Q));
    // Gain is in tenths of a dB with 120 as zero: 135 gives "1.5dB" and 150 gives "3dB", without a
    // decimal. The fader below writes the same 150 as "+3.0dB".
    Same(name + "gain", row.Gain->Text(), QString("%1dB").arg((record.Gain - 120) / 10.0));
    Same(name + "type", row.Type->ItemIndex(), int{record.Type});
    Same(name + "bypass", row.Bypass->Color() == TMyPEQAllpass::kBypassedColor, Model.IsPeqBandBypassed(n, band));
    // The page has one set of faders for all bands, and it follows the band selected in the panel.
    if (band != panel.GetNowIndex()) continue;
    Fader("EqFreq" + page, record.Frequency, FrequencyIndexText);
    Fader("EqBw" + page, record.Q, BandQText);
    Fader("EqGain" + page, record.Gain, QString::asprintf("%+.1fdB", (record.Gain - 120) / 10.0));
  }
}

void Inspector::Cut(const QString& cut, const QString& page, const CutFilterRecord& filter) {
  Fader(cut + "Freq" + page, filter.Frequency, FrequencyIndexText);
  Switch("btn" + cut + "Bypass" + page, filter.Type == 0);
  // Type 0 means bypassed and has no slope of its own, so the list is checked from type 1 on,
  // which is entry 0.
  if (filter.Type != 0) List("cmb" + cut + "Slop" + page, filter.Type - 1);
}

void Inspector::Input(ChannelIndex n) {
  const QString suffix = ChannelSuffix(n);
  const GateRecord gate = Model.GetGate(n);
  Fader("GateThreshold" + suffix, gate.Threshold - 180, FormatThresholdText);
  Fader("GateAttack" + suffix, gate.Attack, FormatTimeText);
  Fader("GateRelease" + suffix, gate.Release, FormatTimeText);
}

void Inspector::Output(ChannelIndex n) {
  // The text depends on the unit chosen for the whole device, and both the value box and the label
  // must show it.
  const QString suffix = ChannelSuffix(n), delay = FormatDelayText(Model.GetDelay(n), Model.GetDelayUnit());
  Compressor("Comp", suffix, n);
  Fader("Delay" + suffix, Model.GetDelay(n), delay);
  Label("lbFftDelayTime" + suffix, delay);
  Mask("btn%1Matrix" + suffix, Model.GetMatrixMask(n));
  // Bits 0 to 7 are the inputs, checked by Mask above; bit 8 is the effect bus.
  Switch("btnEffMatrix" + suffix, Model.GetMatrixMask(n) >> 8 & 1);
}

void Inspector::EffectBus() {
  Strip("Eff", kEffectBus);
  Mask("btn%1MatrixEff", Model.GetMatrixMask(kEffectBus));
  // Only the button of the current level is looked up; the others are not checked.
  Switch(QString("btnFbtLevel%1Eff").arg(Model.GetFbqLevel()), true);
  Switch("btnOnOffEff", Model.GetEffectOn());
  Switch("btnAutoMixOnOffEff", Model.GetAutoMix().On);
  Switch("btnCameraOnOffEff", Model.GetCameraTracking().On);
  Fader("CompThresholdEff", Model.GetCompressor(kEffectBus).Threshold - 180, FormatThresholdText);
}

}  // namespace

QStringList WronglyShown(Editor& editor) {
  const LUnitControl& model = editor.Model();
  Inspector shows{editor.Main(), model};
  for (const ChannelIndex n : kAllChannels) {
    const QString suffix = ChannelSuffix(n);
    shows.Strip("Backup" + suffix, n);
    IsInput(n) ? shows.Input(n) : shows.Output(n);
    shows.Label("lbMatrixChName" + suffix, ChannelNameText(model.GetChannelName(n)));
    // The first channel of the group, which is the channel itself when it is not linked.
    const ChannelIndex master = model.LinkGroupOf(n).front();
    // Numbers count from 1 within a half, so index 2 linked to 0 reads "3=1", and so does 10
    // linked to 8.
    shows.Label("btnMenu" + suffix,
                master == n ? ChannelShownName(n) : QString("%1=%2").arg(n % 8 + 1).arg(master % 8 + 1));
  }
  shows.EffectBus();
  shows.Switch(QString("btnUnit%1").arg(model.GetDelayUnit()), true);
  shows.Label("lbPstName", PresetNameText(model.GetPresetName()));
  // Taken from the device, not from the model, so this also checks that the editor knows which
  // preset is current.
  shows.Label("lbPstNum", PresetNumberText(editor.Device.State().CurrentPreset));
  // Exactly the items whose tag is the working status may be checked.
  for (const TMenuItem* item : editor.Find<TMenuItem>("WorkingStatus").Items())
    shows.Same(item->Name(), item->Checked(), item->Tag() == model.GetWorkingStatus());

  const PageIndex page = editor.Main().Pages().CurrentPage();
  if (page == pgEffect) shows.Bands("Eff", page, page);
  if (IsChannelPage(page)) {
    // The channels of a half share one set of page controls, named after the first of them.
    const QString shared = ChannelSuffix(FirstOfHalf(page));
    shows.Strip(shared, page);
    shows.Bands(shared, page, model.LinkGroupOf(page).front());
    shows.Cut("LowCut", shared, model.GetCutFilters(page).HighPass);
    shows.Cut("HighCut", shared, model.GetCutFilters(page).LowPass);
  }
  return shows.Wrong;
}

// Chosen by the dialog's name; for a name without a branch the list comes back empty.
QStringList WronglyShown(const TForm& dialog, const LUnitControl& model) {
  Inspector shows{dialog, model};
  if (dialog.Name() == "fmComp") {
    shows.Compressor("", "", kEffectBus);
  } else if (dialog.Name() == "fmAutoMix") {
    shows.MixGate(model.GetAutoMix());
    shows.List("cmbAutoMixSlop", model.GetAutoMixSlope());
  } else if (dialog.Name() == "fmCamera") {
    shows.MixGate(model.GetCameraTracking());
    // The model counts the default camera from 1, the list from 0.
    shows.List("cmbCameraDefault", model.GetCameraDefault() - 1);
  } else if (dialog.Name() == "fmRvb") {
    const EchoRecord echo = model.GetEcho();
    const ReverbRecord reverb = model.GetReverb();
    const std::pair<const char*, int> faders[] = {
        {"EchoGain", echo.Gain},         {"EchoRepeat", echo.Repeat},      {"EchoDelay", echo.Delay},
        {"EchoPreDelay", echo.PreDelay}, {"RvbGain", reverb.Gain},         {"RvbReflect", reverb.Reflect},
        {"RvbTime", reverb.Time},        {"RvbPreDelay", reverb.PreDelay}, {"EffectVol", model.GetEffectVolume()}};
    for (const auto& [name, position] : faders) shows.Fader(name, position);
  } else if (dialog.Name() == "fmSubCtrl") {
    // The names are in the order of the model's groups: 0 for the inputs, 1 for the outputs.
    for (int group = 0; const QString name : {"InSubCtrl", "OutSubCtrl"}) {
      const SubCtrlRecord record = model.GetSubCtrl(group++);
      shows.Fader(name + "Vol", record.Volume, QString::number(record.Volume) + '%');
      shows.Switch("btn" + name + "Mute", record.Mute);
      shows.Mask("btn" + name + "Sel%1", record.MemberMask);
    }
  } else if (dialog.Name() == "fmTest") {
    // Each radio button carries its source in its tag, so this finds a wrong one checked as well
    // as the right one left out.
    for (const TRadioButton* source : dialog.findChildren<TRadioButton*>())
      shows.Same(source->Name(), source->Checked(), source->Tag() == model.GetTestToneSource());
    shows.List("cbSineFreq", model.GetSineFrequency());
  }
  return shows.Wrong;
}
