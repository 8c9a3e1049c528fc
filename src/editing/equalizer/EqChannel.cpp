/*
 * Keeps one channel's band panel, band buttons and graph in step. Band values go from the model
 * into the panel and from there into the curve sections, while cut filters go straight from the
 * model to their sections. Sections are designed before the total curve is drawn, so the methods
 * that show something end with ShowTotal. EqChannels holds one such object for each channel and
 * finds the one that the open page edits.
 */
#include "editing/equalizer/EqChannel.h"

#include "model/ValueCodes.h"
#include "widgets/panels/UiBmpButton.h"

namespace {

/// What a panel's current band is while none is selected.
constexpr int kNoBand = 15;

// Caps a stored index at the top of the range, so that a larger code is shown as the highest
// frequency.
double ShownFrequency(int index) { return IndexToFreq(std::min(index, kMaxFrequencyIndex)); }

}  // namespace

EqChannel::EqChannel(const EditContext& context, ChannelIndex channel)
    : Channel(channel),
      Panel(context.Find<TMyPEQAllpass>("peqPeq", channel)),
      Graph(context.Find<LMyFFTDrawPhase>("fftDraw", channel)),
      Curves(Graph),
      model(context.Model),
      keyHint(context.Find("lbFftParam", channel)) {
  // Curves is built from Graph and BandCount() asks Panel, so both references must be bound before
  // this point. Button names count from 1: band 0 has btnEq1.
  for (int band = 0; band < BandCount(); ++band)
    bandButtons.push_back(&context.Find<TUiBmpButton>("btnEq" + QString::number(band + 1), channel));
}

std::optional<int> EqChannel::SelectedBand() const {
  const int band = Panel.GetNowIndex();
  // An index at or past the band count means that no band is selected; kNoBand relies on this and
  // must not be lower than the count.
  return band < BandCount() ? std::optional(band) : std::nullopt;
}

PeqBandRecord EqChannel::BandRecord(int band) const {
  // Starting from the stored record keeps its type when the panel reports a negative one.
  PeqBandRecord record = model.GetPeqBand(Channel, band);
  record.Gain = GainToIndex(Panel.GetGainValue(band));
  record.Frequency = FreqToIndex(Panel.GetFreqValue(band));
  record.Q = QToIndex(Panel.GetQValue(band));
  if (const int type = Panel.GetTypeValue(band); type >= 0) record.Type = type;
  return record;
}

void EqChannel::LoadFromModel() {
  for (int band = 0; band < BandCount(); ++band) {
    const PeqBandRecord record = model.GetPeqBand(Channel, band);
    // Keeps the panel from signalling, so that filling it is not taken for an edit.
    const QSignalBlocker noEdit(Panel);
    Panel.SetEqParamValue(band, ShownFrequency(record.Frequency), record.Q,
                          IndexToGain(std::min<int>(record.Gain, kMaxGainIndex)), record.Type,
                          model.IsPeqBandBypassed(Channel, band));
  }
  // Must follow the loop, because DesignBand reads the bands from the panel and not from the
  // model.
  RecomputeCurves();
  ShowBypassWord();
}

void EqChannel::MarkBand(int band) {
  bandButtons.at(band)->SetDown(true);
  Panel.SetNowIndex(band);
  // The panel colours a band only when the selection moves, not when it returns after UnmarkBand.
  for (int row = 0; row < BandCount(); ++row)
    Panel.SetColor(row, row == band ? TMyPEQAllpass::kSelectedColor : clDefault);
}

void EqChannel::UnmarkBand() {
  Panel.SetNowIndex(-1);
  for (TUiBmpButton* button : bandButtons) button->SetDown(false);
}

void EqChannel::ClearSelection() {
  // UnmarkBand alone would leave the band selected, so the selection is first moved to an index
  // that SelectedBand treats as none.
  Panel.SetNowIndex(kNoBand);
  UnmarkBand();
  Graph.SetCurveDisplay(false);
  Graph.UpdateCurvePage();
}

void EqChannel::ApplyLanguage(const LanguageTexts& texts) {
  for (int type = 0; type < kBandTypeCount; ++type)
    Panel.SetEqTypeString(texts.LookupText("SID_EQ_TYPE" + QString::number(type)), type);
  Panel.SetBypassString(texts.LookupText("SID_EQ_BYPASS"));
  Panel.ChangeLanguage();
}

void EqChannel::DesignBand(int band) {
  const bool bypassed = Panel.GetBypassValue(band);
  const double gain = Panel.GetGainValue(band);
  // A bypassed band is flat but its handle stays at the set gain: at 6 dB the section gets gain 0
  // and fkFlat, while the handle below is still placed at 6.
  Curves.Section(band).SetParameter(bypassed ? 0 : gain, Panel.GetFreqValue(band), Panel.GetQValue(band),
                                    bypassed ? fkFlat : PeqBandKind(Panel.GetTypeValue(band)));
  Curves.DrawSectionBlock(band, static_cast<float>(gain), THandleStyle::NumberedCircle);
}

void EqChannel::DesignCutFilter(CutSide side) {
  CutFilters filters = model.GetCutFilters(Channel);
  const CutFilterRecord& filter = RecordOfCut(filters, side);
  ComputeCutCurve(Curves, side, filter.Type, ShownFrequency(filter.Frequency));
}

void EqChannel::RecomputeCurves() {
  for (int band = 0; band < BandCount(); ++band) DesignBand(band);
  // The effect bus has no cut filters, so none are read from the model for it.
  if (HasCutFilters())
    for (const CutSide side : kCutSides) DesignCutFilter(side);
  const auto band = SelectedBand();
  band ? ShowBand(*band) : ShowTotal();
}

void EqChannel::ShowBand(int band) {
  // Designed again because the panel may have changed since the last design, and the total below
  // takes this section in.
  DesignBand(band);
  // The Q of the panel's table, which the box beside it and the page's fader show too.
  Curves.ShowBandParameter(Panel.GetTypeValue(band), band, static_cast<float>(Panel.GetGainValue(band)),
                           static_cast<float>(Panel.GetQValue(band)), true);
  ShowTotal();
}

void EqChannel::ShowCutFilter(CutSide side) {
  DesignCutFilter(side);
  // The graph knows only band types; these two are filled down to the bottom edge and show no gain.
  Curves.ShowBandParameter(side == CutSide::LowCut ? ptAllpass1 : ptAllpass2, SectionOfCut(side), 0, 0, true);
  ShowTotal();
}

void EqChannel::ShowTotal() {
  Curves.DrawTotalCurve(Channel);
  Graph.UpdateCurvePage();
}

void EqChannel::ShowBypassWord() {
  constexpr int kFontSize = 60;
  // The position depends on the graph's size, so the word has to be placed again after a resize.
  // In a graph of 600 by 400 it starts at 200, 100.
  Graph.DrawTextA(Graph.Width() / 3, Graph.Height() / 4, kFontSize, clGrayText, "Times New Roman",
                  model.IsEqBypassed(Channel) ? "BYPASS" : "");
  Graph.UpdateCurvePage();
}

void EqChannel::SetPhaseView(bool phase) {
  // Phase curves use a unit in which kHalfTurn stands for 180 degrees; only the axis labels are
  // converted.
  constexpr double kDegreesPerUnit = 180 / kHalfTurn;
  Curves.SetPhaseMode(phase);
  Graph.SetNumHorzGrid(phase ? 7 : 11);  // every 45 degrees, or every 3 dB
  Graph.SetYLabel(phase ? "°" : "dB");
  Graph.SetYLabelScale(phase ? kDegreesPerUnit : 1);
  // The sections were drawn for the former view, so all of them are designed again once the new
  // mode is set.
  RecomputeCurves();
}

EqChannels::EqChannels(const EditContext& context) : context(context) {
  // Built in place, since a channel holds references and cannot be assigned. Map nodes do not
  // move, so references to a channel stay valid as long as the map lives.
  for (const ChannelIndex channel : kAllChannels) channels.try_emplace(channel, context, channel);
  channels.try_emplace(kEffectBus, context, kEffectBus);
}
