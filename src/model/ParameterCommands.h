#pragma once

#include "model/UnitControl.h"

/// Builds the commands that carry the model's present values to the device.
class ParameterCommands {
 public:
  explicit ParameterCommands(const LUnitControl& model) : model(model), id(model.GetDeviceId()) {}

  LCmd ChannelName(ChannelIndex n) const;
  LCmd Gain(ChannelIndex n) const;
  LCmd Polarity(ChannelIndex n) const;
  LCmd PeqBand(ChannelIndex n, int band) const;
  LCmd HighPass(ChannelIndex n) const;
  LCmd LowPass(ChannelIndex n) const;
  LCmd Compressor(ChannelIndex n) const;
  LCmd Gate(ChannelIndex n) const;
  LCmd Phantom(ChannelIndex n) const;
  LCmd MicGainStep(ChannelIndex n) const;
  LCmd LinkMask(ChannelIndex n) const;
  LCmd SubCtrl(int group) const;
  LCmd FbqLevel() const;
  LCmd EffectOnVolume() const;
  LCmd CameraDefault() const;
  LCmd AutoMixSlope() const;
  /// kEffectBus for the automatic mixer, or kCameraTracking.
  LCmd MixGate(ChannelIndex group) const;
  LCmd Echo() const;
  LCmd Reverb() const;

  /// One command for each parameter of a preset file, in the file's order but for the link masks: every channel is
  /// unlinked first, and the file's masks follow the rest. The effect bus's input selection is handed in because the
  /// model keeps only its low byte.
  std::vector<LCmd> WholePreset(int busSelection) const;

 private:
  const LUnitControl& model;
  int id;
};
