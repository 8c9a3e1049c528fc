#pragma once

#include "editing/EditContext.h"
#include "editing/dialogs/BusCompressor.h"
#include "editing/dialogs/EchoReverb.h"
#include "editing/dialogs/MixGates.h"
#include "platform/Deferred.h"

/// The effect bus, apart from its equaliser, with the four dialogs that its Set buttons open.
class EffectPage {
 public:
  EffectPage(EditContext& context, THandlers& handlers);

  void Refresh();
  /// The lamps of the page and of its dialogs, shown or not.
  void ShowActivity(const LevelReport& levels);

 private:
  void btnAMatrixEffClick(TUiBmpButton& button);
  void btnFbtLevel0EffClick(TUiBmpButton& button);
  void btnOnOffEffClick(TUiBmpButton& button);
  void btnAutoMixOnOffEffClick(TUiBmpButton& button);
  void btnCameraOnOffEffClick(TUiBmpButton& button);
  void isCompThresholdEffChange(TFader& fader);
  void isGainEffChange(TFader& fader);
  void btnMuteEffClick(TUiBmpButton& button) { model.SetMute(kEffectBus, button.Down()); }
  void btnCompSetEffClick() { fmComp->ShowModal(); }
  void btnEffectSetEffClick() { fmRvb->ShowModal(); }
  void btnAutoMixSetEffClick() { fmAutoMix->ShowModal(); }
  void btnCameraSetEffClick() { fmCamera->ShowModal(); }

  void ShowInputs();
  void ShowSwitches();
  void ShowFaders();

  EditContext& context;
  LUnitControl& model;
  // The dialogs fill themselves and clear their lamps each time they open.
  TDeferred<TfmComp> fmComp{[this] { return std::make_unique<TfmComp>(context); }};
  TDeferred<TfmRvb> fmRvb{[this] { return std::make_unique<TfmRvb>(context); }};
  TDeferred<TfmAutoMix> fmAutoMix{[this] { return std::make_unique<TfmAutoMix>(context); }};
  TDeferred<TfmCamera> fmCamera{[this] { return std::make_unique<TfmCamera>(context); }};
};
