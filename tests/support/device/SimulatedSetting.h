#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "link/protocol/DeviceFrame.h"

/// A field of a setting that holds a code, and the codes that the device takes for it. Its offset is in the body.
struct CodedField {
  std::string Name;
  int At;
  int Size;  // 1 or 2 bytes
  int Highest;
  int Lowest = 0;
};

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
  /// Every field of a preset body that has a range, with its range.
  static std::vector<CodedField> CodedFields();
  /// Whether every field of the preset body lies within its range.
  static bool HoldsCodesInRange(ByteSpan presetBody);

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
