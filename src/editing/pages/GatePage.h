/*
 * Gives DynamicsPage its steps for the inputs' gates; the handlers and the shown channel stay in
 * the base.
 */
#pragma once

#include "editing/pages/DynamicsPage.h"

/// The noise gate of each input.
class GatePage : public DynamicsPage {
 public:
  GatePage(EditContext& context, THandlers& handlers);

 private:
  void SendParam(ChannelIndex input, const TFader& fader) override;
  void ShowColumn(ChannelIndex input) override;
  void ShowCurve(ChannelIndex input) override;
};
