/*
 * Draws the total curves of channels on the graphs of other channels and on the gain page. The
 * constructor lists each pairing of graph and source with its toggle. A change of a source only
 * marks its overlays as dirty, and they are redrawn when their graph is refreshed; a click on a
 * toggle draws at once.
 */
#include "editing/equalizer/CurveOverlays.h"

#include "widgets/faders/led/LedButtons.h"

CurveOverlays::CurveOverlays(const EditContext& context, EqChannels& channels, THandlers& handlers)
    : context(context),
      channels(channels),
      gainPageInputs(context.Window.Find<LMyFFTDrawPhase>("fftDrawGainIn")),
      gainPageOutputs(context.Window.Find<LMyFFTDrawPhase>("fftDrawGainOut")) {
  for (const ChannelIndex source : kAllChannels) {
    const auto toggle = [&](const QString& suffix) {
      return &context.Window.Find<TLedToggleButton>("ledShow" + (ChannelLetter(source) + suffix));
    };
    overlays.push_back({IsInput(source) ? kGainPageInputGraph : kGainPageOutputGraph, source,
                        IsInput(source) ? &gainPageInputs : &gainPageOutputs, source, toggle("Gain")});
    for (const ChannelIndex graph : ChannelsOfHalf(source)) {
      if (graph == source) continue;
      // Overlay sections follow the source's place in its half: the third channel uses
      // kFirstOverlay + 2 on the other graphs, and the section for its place stays unused on its
      // own.
      overlays.push_back({graph, source, &channels[graph].Curves, Plot::kFirstOverlay + IndexInHalf(source),
                          toggle(ChannelSuffix(graph))});
    }
  }
  ADD_HANDLER(handlers, ledShowBInAClick);
  ADD_HANDLER(handlers, rbShowGainInAClick);
  ADD_HANDLER(handlers, rbShowPhaseInAClick);
}

void CurveOverlays::MarkCurveDirty(ChannelIndex source) {
  // The mark is added to any earlier one, so a change of another source never clears an overlay
  // that still waits.
  for (Overlay& overlay : overlays) overlay.Dirty |= overlay.Source == source;
}

void CurveOverlays::Draw(Overlay& overlay) {
  Plot& plot = *overlay.Curves;
  if (overlay.Toggle->Active()) {
    // The curve is a copy of the source's total response, so it goes stale when the source changes
    // and has to be marked dirty.
    plot.Section(overlay.Section).CopyResponse(channels[overlay.Source].Curves.Section(Plot::kTotal));
    plot.DrawSectionCurve(overlay.Section, ChannelColour(overlay.Source));
  } else {
    plot.RemoveSectionCurve(overlay.Section);
  }
  plot.Graph().UpdateCurvePage();
  // Cleared for a hidden overlay too, because switching its toggle on draws it with a fresh copy.
  overlay.Dirty = false;
}

void CurveOverlays::RefreshChannelOverlays(ChannelIndex graph) {
  for (Overlay& overlay : overlays)
    if (overlay.Graph == graph && overlay.Dirty) Draw(overlay);
}

void CurveOverlays::RefreshGainPageCurves() {
  RefreshChannelOverlays(kGainPageInputGraph);
  RefreshChannelOverlays(kGainPageOutputGraph);
}

void CurveOverlays::UpdateLinkedOverlayButtons(ChannelIndex source, bool visible) {
  for (Overlay& overlay : overlays) {
    if (overlay.Source != source) continue;
    overlay.Toggle->SetVisible(visible);
    if (visible) continue;
    // Hiding a button also switches it off and removes its curve, which could otherwise not be
    // switched off. Showing the button again leaves it off.
    overlay.Toggle->SetActive(false);
    Draw(overlay);
  }
}

void CurveOverlays::ledShowBInAClick(TLedToggleButton& toggle) {
  // Relies on the clicked toggle being one of those listed by the constructor, since the search
  // result is used without a test.
  Draw(*std::ranges::find(overlays, &toggle, &Overlay::Toggle));
}

void CurveOverlays::SwitchView(TControl& button, bool phase) {
  EqChannel& eq = channels[button.Tag()];
  if (eq.Curves.PhaseMode() == phase) return;
  button.SetFontColor(clYellow);
  context.Find(phase ? "rbShowGain" : "rbShowPhase", eq.Channel).SetFontColor(clSilver);
  eq.SetPhaseView(phase);
  // Only marks the overlays that take their curve from this channel; they are redrawn at the next
  // refresh of their graphs.
  MarkCurveDirty(eq.Channel);
}
