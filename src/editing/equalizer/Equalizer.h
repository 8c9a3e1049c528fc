#pragma once

#include <set>

#include "editing/equalizer/CurveOverlays.h"
#include "editing/equalizer/HandleDragger.h"

/// Everything in the main window that shows or edits a frequency response: the band panels and their faders, the cut
/// filters, and the graphs with their handles and overlays.
class Equalizer : public QObject {
 public:
  Equalizer(EditContext& context, THandlers& handlers);

  /// Shows the model everywhere, with the first band of every channel selected. Sends nothing.
  void Refresh();
  /// Prepares the context's page, which is about to appear. Sends only a fader move that was still waiting.
  void ShowPage();
  /// Leaves the inputs and the outputs without a selected band.
  void ResetPeqSelection();

 private:
  void CurveEdited(ChannelIndex channel);
  void ApplyLanguage();
  void LoadPage();

  EditContext& context;
  EqChannels channels;
  BandFaders faders;
  BandEditor bands;
  CutFilterEditor cuts;
  HandleDragger dragger;
  CurveOverlays overlays;
  /// Channels that an edit of their link group has changed in the model only.
  std::set<ChannelIndex> staleChannels;
};
