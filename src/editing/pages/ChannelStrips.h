#pragma once

#include "editing/EditContext.h"
#include "platform/BasicControls.h"
#include "widgets/faders/fader/Fader.h"
#include "widgets/panels/UiBmpButton.h"

/// Gain, mute, polarity, microphone level and phantom power. Every channel has a strip on the Gain page, whose names
/// contain "Backup"; the channel page has one more, which stands for ShownChannel and is filled when the page opens.
///
/// A gain is sent for the edited channel only. A switch is sent for it and then for each channel of its link group.
class ChannelStrips {
 public:
  ChannelStrips(EditContext& context, THandlers& handlers);

  void Refresh();
  /// Fills the channel page's strip from ShownChannel.
  void LoadChannelPage();

 private:
  void isGainInAChange(TFader& fader);
  void isGainBackupInAChange(TFader& fader);
  void btnMuteInAClick(TUiBmpButton& button);
  void btnPhaseInAClick(TUiBmpButton& button);
  void btnLineInAClick(TUiBmpButton& button);
  void btnPhantomInAClick(TUiBmpButton& button);
  void udLineInAChangingEx(TUpDown& arrows, TUDBtnType direction);

  ChannelIndex ChannelOf(const TControl& control) const;
  void EditGain(ChannelIndex channel, int position);
  void EditSwitch(const TUiBmpButton& button, void (LUnitControl::*set)(ChannelIndex, std::uint8_t));
  void EditInputLevel(ChannelIndex input, int step);

  void ShowStrip(ChannelIndex channel, const QString& name);
  void ShowGain(ChannelIndex channel, const QString& name);
  void ShowInputLevel(ChannelIndex input, const QString& name);

  EditContext& context;
  LUnitControl& model;
};
