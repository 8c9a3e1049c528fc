/*
 * Supplies the compressor's storing, column and curve steps, which the base class calls in its own
 * order.
 */
#pragma once

#include "editing/pages/DynamicsPage.h"

/// The compressor of each output.
class CompressorPage : public DynamicsPage {
 public:
  CompressorPage(EditContext& context, THandlers& handlers);

 private:
  void SendParam(ChannelIndex output, const TFader& fader) override;
  void ShowColumn(ChannelIndex output) override;
  void ShowCurve(ChannelIndex output) override;
};
