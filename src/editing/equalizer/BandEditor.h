#pragma once

#include "platform/Deferred.h"

#include "common/QuestionDialog.h"
#include "editing/equalizer/BandFaders.h"

class TLedToggleButton;
class TUiBmpButton;

/// Asks before a channel's equaliser is reset.
class TfmPeqRst : public TQuestionDialog {
 public:
  TfmPeqRst(const LanguageTexts& texts, QWidget* parent);
  void SetChannel(ChannelIndex value) { channel = value; }
  ChannelIndex Channel() const { return channel; }

 private:
  ChannelIndex channel = kFirstInput;
};

/// Carries every change in a band panel to the graph, the model and the device, and serves the buttons that act on a
/// whole equaliser.
class BandEditor {
 public:
  BandEditor(EditContext& context, EqChannels& channels, BandFaders& faders, THandlers& handlers);

  /// Selects a band and gives it the arrow keys. Neither the model nor the device is touched.
  void SelectBand(EqChannel& eq, int band);
  /// Stores and sends a band as its panel holds it.
  void StoreBand(const EqChannel& eq, int band);
  /// Shows a band as the selected one: on the graph, in the faders and with the hint at the keys.
  void ShowSelection(EqChannel& eq, int band);
  /// Gives every band its default, in the channel's whole link group.
  void ResetChannelPeq(ChannelIndex channel);

 private:
  void peqPeqInAChange(TMyPEQAllpass& panel);
  void peqPeqInAEditMouseDown(TMyPEQAllpass& panel);
  void peqPeqInAPeqTypeMouseWheel(TControl&, TShiftState, int, TPoint, bool& handled) { handled = true; }
  void btnEq1InAClick(TUiBmpButton& button);
  void ledEqResetInAClick(TControl& button);
  void ledEqBypassInAClick(TControl& button);
  void ledEqShowAllInAClick(TLedToggleButton& button);

  /// The Q index that the band's type forces on it, if it does not have it already.
  std::optional<int> RequiredQ(const EqChannel& eq, int band) const;

  LUnitControl& model;
  DeviceLink& link;
  EqChannels& channels;
  BandFaders& faders;
  TDeferred<TfmPeqRst> fmPeqRst;
};
