#pragma once

#include <initializer_list>

#include "link/protocol/DeviceFrame.h"

/// The simulated device's current setting: the 1260-byte stream body, edited in place by the parameter commands. It
/// shares no layout with the editor's model, so that each can be checked against the other.
class SimulatedSetting {
 public:
  static constexpr std::size_t kSize = 1260;
  /// The part that a preset holds.
  static constexpr std::size_t kPresetSize = 1246;

  /// The factory setting.
  SimulatedSetting();

  const ByteVector& Body() const { return body; }
  ByteVector PresetBody() const { return {body.begin(), body.begin() + kPresetSize}; }
  /// Overwrites as much as is given.
  void Load(ByteSpan bytes);
  /// False, and no change, unless it is a parameter command with the right length and a channel that has the parameter.
  bool Apply(std::uint8_t code, ByteSpan payload);

 private:
  bool ApplyGlobal(std::uint8_t code, ByteSpan payload);
  bool ApplyToChannel(std::uint8_t code, int channel, ByteSpan values);
  bool Copy(int source, int target);
  std::vector<int> Group(int channel) const;
  void Put(int at, ByteSpan bytes);
  void PutWords(int at, std::initializer_list<int> words);
  void PutBit(int at, int bit, bool on);

  ByteVector body;
};
