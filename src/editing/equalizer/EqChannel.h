// The graphs, band panels and band buttons of the inputs, the outputs and the effect bus.
#pragma once

#include <map>

#include "curves/panel/BandPanel.h"
#include "editing/EditContext.h"
#include "editing/equalizer/CutFilterDesign.h"

class TUiBmpButton;

/// Shows one channel's equaliser. Its band curves follow its panel and its cut curves the model; it edits neither the
/// model nor the device.
class EqChannel {
 public:
  EqChannel(const EditContext& context, ChannelIndex channel);

  const ChannelIndex Channel;
  TMyPEQAllpass& Panel;
  LMyFFTDrawPhase& Graph;
  Plot Curves;

  int BandCount() const { return Panel.ChannelNumber(); }
  bool HasCutFilters() const { return Channel != kEffectBus; }
  std::optional<int> SelectedBand() const;
  /// The band as the panel holds it. While the panel shows no type, the type is the stored one.
  PeqBandRecord BandRecord(int band) const;

  /// Fills the panel from the model, with codes beyond their range shown as its ends, and recomputes all curves.
  void LoadFromModel();
  /// Latches the band's button and colours its row.
  void MarkBand(int band);
  /// Takes that marking off; the band stays the selected one.
  void UnmarkBand();
  void ClearSelection();
  void ApplyLanguage(const LanguageTexts& texts);
  void ShowKeyHint() { keyHint.SetVisible(true); }

  /// Sets the band's section from the panel and places its handle.
  void DesignBand(int band);
  /// Redraws the graph with the band, as the panel holds it, as the one whose parameters are shown.
  void ShowBand(int band);
  /// Redraws the graph with that filter as the one whose parameters are shown.
  void ShowCutFilter(CutSide side);
  /// Writes "BYPASS" over the graph, or takes it off, as the model says.
  void ShowBypassWord();
  /// Switches the graph between magnitude and phase.
  void SetPhaseView(bool phase);

 private:
  void DesignCutFilter(CutSide side);
  void RecomputeCurves();
  void ShowTotal();

  const LUnitControl& model;
  TControl& keyHint;
  std::vector<TUiBmpButton*> bandButtons;
};

/// All of them, and which one the open page edits.
class EqChannels {
 public:
  explicit EqChannels(const EditContext& context);

  EqChannel& operator[](ChannelIndex channel) { return channels.at(channel); }
  auto All() { return channels | std::views::values; }
  /// The channel whose graph and band panel are shown, and to which the page's edits go: the head of the link group.
  EqChannel& PageMaster() { return channels.at(context.ShownGraphChannel); }

 private:
  const EditContext& context;
  std::map<ChannelIndex, EqChannel> channels;
};

inline CutFilterRecord& RecordOfCut(CutFilters& filters, CutSide side) {
  return side == CutSide::LowCut ? filters.HighPass : filters.LowPass;
}
