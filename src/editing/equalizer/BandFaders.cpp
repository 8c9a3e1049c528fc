/*
 * Links three faders and their value boxes on each page to the selected band of the page's master
 * channel. A move shows its text at once but only notes the position and starts a timer;
 * ApplyPending later writes the noted positions to the panel. In the other direction,
 * ShowPeqValues loads the faders with sending suppressed, which keeps that loading from being
 * noted as a move.
 */
#include "editing/equalizer/BandFaders.h"

#include "curves/FrequencyText.h"
#include "curves/panel/BandValues.h"
#include "model/ValueCodes.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"

QString EqFrequencyText(int index) {
  const double hertz = IndexToFreq(index);
  // Pads values below 1000 Hz with a space, so 800 Hz gets one and 1000 Hz does not.
  return (hertz < 1000 ? " " : "") + FrequencyText(hertz);
}

BandFaders::BandFaders(EditContext& context, EqChannels& channels, THandlers& handlers)
    : model(context.Model), channels(channels) {
  // A page is filed under the first channel of its half, or under the effect bus. PageOf maps a
  // channel to the same key, and Shown() throws if there is no such page.
  for (const ChannelIndex page : {kFirstInput, kFirstOutput, kEffectBus}) {
    // The names must stay in the order of Kind, because the counter that runs along with them is
    // the index by which the controls are found later.
    for (int kind = 0; const QString name : {"EqFreq", "EqBw", "EqGain"}) {
      pages[page].Faders[kind] = &context.Find<TFader>("is" + name, page);
      pages[page].Boxes[kind++] = &context.Find<TRoundedEdit>("cvd" + name, page);
    }
  }
  tmEqCurve.SetInterval(1);
  QObject::connect(&tmEqCurve, &TTimer::OnTimer, [this] { ApplyPending(); });
  ADD_HANDLER(handlers, isEqFreqInAChange);
  ADD_HANDLER(handlers, isEqBwInAChange);
  ADD_HANDLER(handlers, isEqGainInAChange);
  ADD_HANDLER(handlers, cvdEqFreqInAKeyDown);
}

void BandFaders::ShowText(Kind kind) {
  const int position = Shown().Faders[kind]->Position();
  Shown().Boxes[kind]->SetText(kind == Frequency ? EqFrequencyText(position)
                               : kind == Q       ? BandQText(position)
                                                 : QString::asprintf("%+.1fdB", IndexToGain(position)));
}

void BandFaders::ShowPeqValues() {
  const SuppressSendScope quiet(model);
  const auto band = channels.PageMaster().SelectedBand();
  // Without a selected band the faders show the values of band 0, but disabled.
  const PeqBandRecord record = channels.PageMaster().BandRecord(band.value_or(0));
  for (const auto& [kind, position] :
       {std::pair<Kind, int>(Frequency, record.Frequency), {Q, record.Q}, {Gain, record.Gain}}) {
    Shown().Faders[kind]->SetPosition(position);
    Shown().Faders[kind]->SetEnabled(band.has_value());
    ShowText(kind);
  }
}

void BandFaders::FocusEqFreqBox() {
  if (TRoundedEdit& box = *Shown().Boxes[Frequency]; box.CanFocus()) box.SetFocus();
}

void BandFaders::isEqBwInAChange(TFader& fader) {
  const TMyPEQAllpass& panel = channels.PageMaster().Panel;
  const bool tooHigh = fader.Position() > kMaxShelfQIndex && HasLimitedQ(panel.GetTypeValue(panel.GetNowIndex()));
  // Pushes the fader back to the limit, so a shelf dragged to 40 stands at 35 before the position
  // is noted. During a fill the position is left as loaded.
  if (tooHigh && !model.GetSuppressSend()) fader.SetPosition(kMaxShelfQIndex);
  Moved(Q);
}

void BandFaders::Moved(Kind kind) {
  const auto band = channels.PageMaster().SelectedBand();
  if (model.GetSuppressSend() || !band) return;
  ShowText(kind);
  // The first move of a burst fixes the channel and the band. Later moves only replace positions,
  // so ten moves of one fader leave a single value to apply.
  if (!pending) pending = PendingCurveEdit{channels.PageMaster().Channel, *band};
  pending->Positions[kind] = Shown().Faders[kind]->Position();
  tmEqCurve.SetEnabled(true);
}

void BandFaders::ApplyPending() {
  tmEqCurve.SetEnabled(false);
  // Emptied before the panel is touched, because a panel change leads back here through BandEditor
  // and must find nothing left to apply.
  const auto edit = std::exchange(pending, std::nullopt);
  if (!edit) return;
  TMyPEQAllpass& panel = channels[edit->Channel].Panel;
  // Selects the band for which the moves were made, as another may have been selected since. Only
  // the kinds that were moved are then written.
  panel.SetNowIndex(edit->Band);
  if (const auto index = edit->Positions[Frequency]) panel.SetFreqValue(edit->Band, IndexToFreq(*index));
  if (const auto index = edit->Positions[Q]) panel.SetQValue(edit->Band, *index);
  if (const auto index = edit->Positions[Gain]) panel.SetGainValue(edit->Band, IndexToGain(*index));
}

void BandFaders::cvdEqFreqInAKeyDown(TControl&, int& key) {
  // The plus and minus keys count with and without Shift.
  constexpr std::tuple<Qt::Key, Kind, int> kSteps[] = {
      {Qt::Key_Left, Frequency, -1}, {Qt::Key_Right, Frequency, 1}, {Qt::Key_Down, Gain, -1}, {Qt::Key_Up, Gain, 1},
      {Qt::Key_Minus, Q, -1},        {Qt::Key_Underscore, Q, -1},   {Qt::Key_Plus, Q, 1},     {Qt::Key_Equal, Q, 1}};
  for (const auto& [stepKey, kind, step] : kSteps) {
    TFader& fader = *Shown().Faders[kind];
    // A disabled fader means that no band is selected, so the key has no effect.
    if (key == stepKey && fader.Enabled()) fader.SetPosition(fader.Position() + step);
  }
}
