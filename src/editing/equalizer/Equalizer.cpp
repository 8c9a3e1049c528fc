/*
 * Coordinates the equaliser's parts when the model is reloaded, a page opens or a curve changes.
 * An edit marks the overlays of its whole link group as changed and notes the other members as
 * stale; their panels and curves are reloaded when a page is next shown. Both Refresh and ShowPage
 * settle waiting moves first and end in LoadPage.
 */
#include "editing/equalizer/Equalizer.h"

Equalizer::Equalizer(EditContext& context, THandlers& handlers)
    : context(context),
      channels(context),
      faders(context, channels, handlers),
      bands(context, channels, faders, handlers),
      cuts(context, channels, handlers),
      dragger(channels, bands, cuts, handlers),
      overlays(context, channels, handlers) {
  ApplyLanguage();
  connect(&context.Texts, &LanguageTexts::LanguageChanged, this, &Equalizer::ApplyLanguage);
  connect(&context.Model, &LUnitControl::CurveDirty, this, &Equalizer::CurveEdited);
  for (EqChannel& eq : channels.All()) connect(&eq.Graph, &TControl::OnResize, this, [&eq] { eq.ShowBypassWord(); });
}

void Equalizer::ApplyLanguage() {
  for (EqChannel& eq : channels.All()) eq.ApplyLanguage(context.Texts);
}

void Equalizer::CurveEdited(ChannelIndex channel) {
  for (const ChannelIndex member : context.Model.LinkGroupOf(channel)) {
    overlays.MarkCurveDirty(member);
    // The edited channel is left out, because its own panel already holds the edit; the other
    // members have it in the model only.
    if (member != channel) staleChannels.insert(member);
  }
}

void Equalizer::Refresh() {
  // A move that still waits was made on values that the model no longer holds.
  faders.DiscardPending();
  cuts.DrawPending();
  dragger.DrawPending();
  // Every channel is reloaded below, which covers the stale ones too.
  staleChannels.clear();
  for (EqChannel& eq : channels.All()) {
    eq.MarkBand(0);
    eq.LoadFromModel();
    eq.ShowBand(0);
    overlays.MarkCurveDirty(eq.Channel);
    overlays.UpdateLinkedOverlayButtons(eq.Channel, context.Model.LinkMasterOf(eq.Channel) == eq.Channel);
  }
  LoadPage();
}

void Equalizer::ShowPage() {
  // Comes before the stale channels are taken: an edit made here can add link group members to the
  // set, and the loop below then reloads them.
  faders.ApplyPending();
  cuts.DrawPending();
  dragger.DrawPending();
  for (const ChannelIndex channel : std::exchange(staleChannels, {})) channels[channel].LoadFromModel();
  LoadPage();
}

void Equalizer::LoadPage() {
  faders.ShowPeqValues();
  if (context.CurrentPage == pgGain) overlays.RefreshGainPageCurves();
  if (!IsChannelPage(context.CurrentPage)) return;
  EqChannel& master = channels.PageMaster();
  cuts.Load(master.Channel);
  master.Graph.SetPlotColor(ChannelColour(context.CurrentPage), Plot::kTotal);
  master.ShowBypassWord();
  overlays.RefreshChannelOverlays(master.Channel);
}

void Equalizer::ResetPeqSelection() {
  // Applied while the bands are still selected, before the loop takes the selection away.
  faders.ApplyPending();
  for (const ChannelIndex channel : kAllChannels) channels[channel].ClearSelection();
  faders.ShowPeqValues();
}
