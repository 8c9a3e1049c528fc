// The level replies, decoded into meter positions and indicator states.
#pragma once

#include <QString>
#include <array>
#include <bitset>

#include "common/Channels.h"
#include "link/protocol/DeviceFrame.h"

/// The reply to ccGetLevels. A position is the number of lit segments: up to 9, on an output up to 8. The bit sets are
/// indexed by IndexInHalf.
struct LevelReport {
  /// Nothing for a payload that is too short.
  static std::optional<LevelReport> Decode(ByteSpan payload);

  /// "-3.0dB": the attenuation that the automatic mixer applies, given its slope setting.
  QString AutoMixGainText(int slope) const;
  /// "In3", or "None".
  QString CameraPositionText() const;

  std::array<int, kChannelCount> Positions = {};
  int EffectPosition = 0;
  /// The device sets these whatever the ratio; an indicator lights only when the ratio index is not 0.
  std::bitset<kChannelsPerHalf> OutputCompressing;
  bool EffectCompressing = false;
  std::bitset<kChannelsPerHalf> AutoMixGateOpen;
  std::bitset<kChannelsPerHalf> CameraGateOpen;
  int AutoMixSteps = 0;
  int CameraPosition = 0;  // an input's number, or 0
};

/// The ccGateLevels reply: the meter position of each input's gate.
struct GateLevelReport {
  static std::optional<GateLevelReport> Decode(ByteSpan payload);

  std::array<int, kChannelsPerHalf> Positions = {};
};
