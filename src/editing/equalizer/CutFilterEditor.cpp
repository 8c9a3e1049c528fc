/*
 * Connects the frequency faders, slope lists and bypass buttons of the two cut filters with the
 * model and the curves. An edit reads the shown controls back, stores them for the page's master
 * channel and then redraws. A chosen slope or bypass is drawn at once, while frequency moves wait
 * in one pending slot until the timer ticks or DrawPending is called.
 */
#include "editing/equalizer/CutFilterEditor.h"

#include "curves/FrequencyText.h"
#include "editing/equalizer/BandFaders.h"
#include "model/ValueCodes.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/faders/rounded/RoundedEdit.h"
#include "widgets/panels/UiBmpButton.h"

CutFilterEditor::CutFilterEditor(EditContext& context, EqChannels& channels, THandlers& handlers)
    : model(context.Model), channels(channels) {
  for (const ChannelIndex page : {kFirstInput, kFirstOutput}) {
    for (const CutSide side : kCutSides) {
      const QString cut = side == CutSide::LowCut ? "LowCut" : "HighCut";
      // The key is the first channel of a half, so all inputs share one set of controls and all
      // outputs another.
      pages[{page, side}] = {&context.Find<TFader>("is" + cut + "Freq", page),
                             &context.Find<TRoundedEdit>("cvd" + cut + "Freq", page),
                             &context.Find<TUiComboBox>("cmb" + cut + "Slop", page),
                             &context.Find<TUiBmpButton>("btn" + cut + "Bypass", page)};
    }
  }
  tmHpLpCurve.SetInterval(1);
  QObject::connect(&tmHpLpCurve, &TTimer::OnTimer, [this] { DrawPending(); });
  ADD_HANDLER(handlers, isLowCutFreqInAChange);
  ADD_HANDLER(handlers, isHighCutFreqInAChange);
  ADD_HANDLER(handlers, cmbLowCutSlopInAChange);
  ADD_HANDLER(handlers, cmbHighCutSlopInAChange);
  ADD_HANDLER(handlers, btnLowCutBypassInAClick);
  ADD_HANDLER(handlers, btnHighCutBypassInAClick);
  ADD_HANDLER(handlers, cmbLowCutSlopInAMouseWheel);
}

void CutFilterEditor::Load(ChannelIndex channel) {
  // Setting the fader runs its change handler. FrequencyMoved returns while sending is suppressed;
  // otherwise loading would store controls that are only half filled.
  const SuppressSendScope quiet(model);
  CutFilters filters = model.GetCutFilters(channel);
  for (const CutSide side : kCutSides) {
    const auto [type, frequency] = RecordOfCut(filters, side);
    const Controls& controls = ControlsOf(channel, side);
    controls.Frequency->SetPosition(frequency);
    controls.Box->SetText(FrequencyText(IndexToFreq(controls.Frequency->Position())));
    // A type beyond the list is drawn as no filter, and so shown as one that is off.
    const bool listed = type != kCutTypeOff && type <= controls.Slope->Count();
    controls.Bypass->SetDown(!listed);
    // Types count from 1 and list items from 0: type 3 selects item 2, and ShownType adds the 1
    // back.
    if (listed) controls.Slope->SetItemIndex(type - 1);
  }
}

int CutFilterEditor::ShownType(CutSide side) const {
  return Shown(side).Bypass->Down() ? kCutTypeOff : Shown(side).Slope->ItemIndex() + 1;
}

void CutFilterEditor::Store(CutSide side, int type) {
  const ChannelIndex channel = channels.PageMaster().Channel;
  // Both filters travel in one record, so the stored pair is read first and only this side is
  // changed in it.
  CutFilters filters = model.GetCutFilters(channel);
  RecordOfCut(filters, side).Type = type;
  RecordOfCut(filters, side).Frequency = Shown(side).Frequency->Position();
  side == CutSide::LowCut ? model.SetHighPass(channel, filters) : model.SetLowPass(channel, filters);
}

void CutFilterEditor::FrequencyMoved(CutSide side) {
  if (model.GetSuppressSend()) return;
  Shown(side).Box->SetText(EqFrequencyText(Shown(side).Frequency->Position()));
  Store(side, ShownType(side));
  DrawSoon(side);
}

void CutFilterEditor::TypeChosen(CutSide side) {
  if (model.GetSuppressSend()) return;
  Store(side, ShownType(side));
  channels.PageMaster().ShowCutFilter(side);
}

void CutFilterEditor::DragTo(CutSide side, int frequencyIndex) {
  // The fader's own handler has sent the filter once already, if the fader moved.
  Shown(side).Frequency->SetPosition(frequencyIndex);
  // Needed even after the fader's handler, which does not run when the index is the one already
  // shown.
  Store(side, ShownType(side));
  DrawSoon(side);
  Shown(side).Box->SetFontColor(TMyPEQAllpass::kSelectedColor);
}

void CutFilterEditor::EndDrag() {
  // Clears the boxes of both pages, so it does not matter which page is open when the drag ends.
  for (const Controls& controls : pages | std::views::values) controls.Box->SetFontColor(clText);
}

void CutFilterEditor::DrawSoon(CutSide side) {
  const std::pair moved(channels.PageMaster().Channel, side);
  // There is room for one waiting move. If the low cut still waits when the high cut moves, the
  // low cut is drawn now, because overwriting it would leave its curve behind the model.
  if (pending != moved) DrawPending();
  pending = moved;
  tmHpLpCurve.SetEnabled(true);
}

void CutFilterEditor::DrawPending() {
  tmHpLpCurve.SetEnabled(false);
  // The slot is emptied before drawing, so a second call does nothing. The stored channel is used,
  // not the present master, which may have changed since the move.
  if (const auto moved = std::exchange(pending, std::nullopt)) channels[moved->first].ShowCutFilter(moved->second);
}
