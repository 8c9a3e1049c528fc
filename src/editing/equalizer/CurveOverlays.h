#pragma once

#include "editing/equalizer/EqChannel.h"

class TLedToggleButton;

/// The total curves that a channel's graph shows of the other channels of its half, the two graphs of the Gain page,
/// and the switch between magnitude and phase. A changed total is copied to a graph only when that graph is shown.
class CurveOverlays {
 public:
  CurveOverlays(const EditContext& context, EqChannels& channels, THandlers& handlers);

  void MarkCurveDirty(ChannelIndex source);
  /// `graph` is an input, an output or one of the Gain page's graphs.
  void RefreshChannelOverlays(ChannelIndex graph);
  void RefreshGainPageCurves();
  /// Offers a channel's curve on the other graphs, or, for a member of a link group, takes it off them.
  void UpdateLinkedOverlayButtons(ChannelIndex source, bool visible);

 private:
  /// One channel's curve on one graph.
  struct Overlay {
    ChannelIndex Graph;
    ChannelIndex Source;
    Plot* Curves;
    int Section;
    TLedToggleButton* Toggle;
    bool Dirty = true;
  };

  void ledShowBInAClick(TLedToggleButton& toggle);
  void rbShowGainInAClick(TControl& button) { SwitchView(button, false); }
  void rbShowPhaseInAClick(TControl& button) { SwitchView(button, true); }

  void Draw(Overlay& overlay);
  void SwitchView(TControl& button, bool phase);

  const EditContext& context;
  EqChannels& channels;
  Plot gainPageInputs;
  Plot gainPageOutputs;
  std::vector<Overlay> overlays;
};
