/*
 * Carries edits from the band panels to the model, the device, the graph and the faders. A panel
 * change is first corrected for Q, then stored, and then shown. Moves that still wait in the
 * faders are applied before another band is shown or a channel is reset, so that they reach the
 * band they were made for. Reset and bypass act on a whole channel and send their own commands.
 */
#include "editing/equalizer/BandEditor.h"

#include "model/ParameterCommands.h"
#include "model/ValueCodes.h"
#include "widgets/faders/led/LedButtons.h"
#include "widgets/panels/UiBmpButton.h"

namespace {

/// 0.71, which gives a shelf or a cut no overshoot.
constexpr int kFlatShelfQIndex = 10;

}  // namespace

TfmPeqRst::TfmPeqRst(const LanguageTexts& texts, QWidget* parent)
    : TQuestionDialog(texts, parent,
                      {.Name = "fmPeqRst",
                       .MessageKey = "SID_PEQRST_RESET",
                       .TitleKey = "SID_PEQRST",
                       .OkKey = "SID_PEQRST_OK",
                       .CancelKey = "SID_PEQRST_CANCEL",
                       .MessageLabel = "lbReset",
                       .CancelButton = "btnCancel"}) {}

BandEditor::BandEditor(EditContext& context, EqChannels& channels, BandFaders& faders, THandlers& handlers)
    : model(context.Model), link(context.Link), channels(channels), faders(faders), fmPeqRst([&context] {
        return std::make_unique<TfmPeqRst>(context.Texts, &context.Window);
      }) {
  fmPeqRst.WhenBuilt([this](TfmPeqRst& dialog) {
    // The channel is read when the user confirms, because the same dialog is used for whichever
    // channel was set last.
    QObject::connect(&dialog, &TQuestionDialog::Confirmed, [this] { ResetChannelPeq(fmPeqRst->Channel()); });
  });
  ADD_HANDLER(handlers, peqPeqInAChange);
  ADD_HANDLER(handlers, peqPeqInAEditMouseDown);
  ADD_HANDLER(handlers, peqPeqInAPeqTypeMouseWheel);
  ADD_HANDLER(handlers, btnEq1InAClick);
  ADD_HANDLER(handlers, ledEqResetInAClick);
  ADD_HANDLER(handlers, ledEqBypassInAClick);
  ADD_HANDLER(handlers, ledEqShowAllInAClick);
}

// Finds a type change by comparing the panel with the model, so it must run before StoreBand makes
// the two equal. A band newly turned into a shelf gets Q index 10, and one newly turned into
// another type gets its default Q. If the type is unchanged, a shelf at index 50 is brought down
// to 35, while one at 20 needs nothing.
std::optional<int> BandEditor::RequiredQ(const EqChannel& eq, int band) const {
  const PeqBandRecord shown = eq.BandRecord(band);
  int required = shown.Q;
  if (shown.Type != model.GetPeqBand(eq.Channel, band).Type)
    required = HasLimitedQ(shown.Type) ? kFlatShelfQIndex : LUnitControl::GetDefaultPeqBand(eq.Channel, band).Q;
  else if (HasLimitedQ(shown.Type))
    required = std::min(required, kMaxShelfQIndex);
  return required != shown.Q ? std::optional(required) : std::nullopt;
}

void BandEditor::peqPeqInAChange(TMyPEQAllpass& panel) {
  EqChannel& eq = channels[panel.Tag()];
  const auto band = eq.SelectedBand();
  if (!band) return;
  // The panel reports the corrected Q at once, so such a change is sent twice.
  if (const auto q = RequiredQ(eq, *band)) panel.SetQValue(*band, *q);
  // While the controls are being filled, the Q is still corrected in the panel, but nothing is
  // stored or sent.
  if (model.GetSuppressSend()) return;
  StoreBand(eq, *band);
  faders.ApplyPending();
  eq.MarkBand(*band);
  eq.ShowBand(*band);
  faders.ShowPeqValues();
}

void BandEditor::StoreBand(const EqChannel& eq, int band) {
  model.SetPeqBand(eq.Channel, band, eq.BandRecord(band), eq.Panel.GetBypassValue(band));
}

void BandEditor::ShowSelection(EqChannel& eq, int band) {
  // Must come before the marking, because applying waiting moves sets the panel back to the band
  // they belong to.
  faders.ApplyPending();
  eq.MarkBand(band);
  eq.ShowBand(band);
  eq.ShowKeyHint();
  faders.ShowPeqValues();
}

void BandEditor::SelectBand(EqChannel& eq, int band) {
  // The focus moves first: a box that it leaves commits its text, which selects that box's band.
  faders.FocusEqFreqBox();
  ShowSelection(eq, band);
}

// GroupIndex counts channels from 1, so 3 stands for channel index 2. The Tag is the band.
void BandEditor::btnEq1InAClick(TUiBmpButton& button) { SelectBand(channels[button.GroupIndex() - 1], button.Tag()); }

void BandEditor::peqPeqInAEditMouseDown(TMyPEQAllpass& panel) {
  ShowSelection(channels[panel.Tag()], panel.GetNowIndex());
}

void BandEditor::ledEqResetInAClick(TControl& button) {
  fmPeqRst->SetChannel(button.Tag());
  fmPeqRst->ShowModal();
}

void BandEditor::ResetChannelPeq(ChannelIndex channel) {
  // Otherwise the timer could fire after the reset and write an old fader position over a default.
  faders.ApplyPending();
  EqChannel& eq = channels[channel];
  eq.Panel.SetNowIndex(0);
  // Each change of the panel sends the selected band again, so the first band must be the last to be reset.
  for (int band = eq.BandCount() - 1; band >= 0; --band) {
    const PeqBandRecord initial = LUnitControl::GetDefaultPeqBand(channel, band);
    {
      // Stored quietly, because the command for the band is sent explicitly below. The scope ends
      // before the panel changes, and the model already has the default type by then, so RequiredQ
      // does not take the reset for a change of type.
      const SuppressSendScope quiet(model);
      model.SetPeqBand(channel, band, initial, false);
    }
    link.SendCommand(ParameterCommands(model).PeqBand(channel, band), Queueing::Append);
    // The panel takes frequency and gain as real values but Q as an index, hence two conversions
    // and not three.
    eq.Panel.SetEqParamValue(band, IndexToFreq(initial.Frequency), initial.Q, IndexToGain(initial.Gain), initial.Type,
                             false);
    eq.DesignBand(band);
  }
}

void BandEditor::ledEqBypassInAClick(TControl& button) {
  const ChannelIndex channel = button.Tag();
  const bool bypass = !model.IsEqBypassed(channel);
  if (channel == kEffectBus) {
    model.SetEqBypassBits(channel, bypass);
  } else {
    const int word = model.GetEqBypass(channel), group = static_cast<int>(model.LinkMaskOf(channel));
    // Sets or clears the bits of the whole link group and keeps the others: with group 0110, word
    // 0001 becomes 0111 on bypass and 0001 again afterwards.
    model.SetEqBypassBits(channel, bypass ? word | group : word & ~group);
  }
  channels[channel].ShowBypassWord();
  // The command carries the channel and its new state, not the word stored above.
  link.SendCommand(CM_MCS_CMD(link.GetDeviceId(), ccSetEqBypass, channel, bypass), Queueing::Replace);
}

void BandEditor::ledEqShowAllInAClick(TLedToggleButton& button) {
  LMyFFTDrawPhase& graph = channels[button.Tag()].Graph;
  graph.SetParameterDisplay(button.Active());
  graph.UpdateCurvePage();
}
