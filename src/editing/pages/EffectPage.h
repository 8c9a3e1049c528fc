#pragma once

#include "editing/EditContext.h"
#include "editing/dialogs/BusCompressor.h"
#include "editing/dialogs/EchoReverb.h"
#include "editing/dialogs/MixGates.h"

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
  void btnCompSetEffClick() { fmComp.ShowModal(); }
  void btnEffectSetEffClick() { fmRvb.ShowModal(); }
  void btnAutoMixSetEffClick() { fmAutoMix.ShowModal(); }
  void btnCameraSetEffClick() { fmCamera.ShowModal(); }

  void ShowInputs();
  void ShowSwitches();
  void ShowFaders();

  EditContext& context;
  LUnitControl& model;
  TfmComp fmComp{context};
  TfmRvb fmRvb{context};
  TfmAutoMix fmAutoMix{context};
  TfmCamera fmCamera{context};
};
