#pragma once

#include <array>
#include <string>

#include "link/protocol/LCmd.h"
#include "support/device/SimulatedSetting.h"

/// All that a simulated KORVEX44 remembers, and its answer to each request.
struct DeviceState {
  static constexpr int kPresetCount = 21;

  std::uint8_t DeviceId = 1;
  std::string Identity = "ZELKKORVEX44 V012";
  std::array<std::uint8_t, 4> IpAddress = {127, 0, 0, 1};
  SimulatedSetting Setting;
  /// The preset bodies of U01 to U21; an unused slot is empty.
  std::array<ByteVector, kPresetCount> Presets;
  int CurrentPreset = 0;
  ByteVector Eeprom = FactoryEeprom();
  /// While it is locked the device acknowledges edits without making them. The right password unlocks it.
  bool Locked = false;
  std::string Password = "7391";
  /// The payload of the level reply. While it is empty the levels move by themselves.
  ByteVector Levels;
  /// Requests that were unknown, of a wrong length or out of range. They are acknowledged all the same.
  int Malformed = 0;

  /// Carries out a request, to whatever ID it is addressed, and answers the reply's code and payload.
  LCmd Execute(const LCmd& request);
  /// Stores the current setting, under `name`, as user preset 1 to 21. The setting keeps its own name.
  void StorePreset(int preset, std::string name);
  /// 17 linear levels (inputs, outputs, effect bus) and the four indicator bytes, as a level reply holds them.
  static ByteVector LevelPayload(const std::array<float, 17>& levels,
                                 const std::array<std::uint8_t, 4>& indicators = {0, 0xFF, 0xFF, 0});
  static ByteVector FactoryEeprom();

 private:
  std::optional<ByteVector> Query(std::uint8_t code, ByteSpan payload);
  bool Command(std::uint8_t code, ByteSpan payload);
  std::optional<ByteVector> PresetQuery(std::uint8_t code, int index) const;
  bool Download(ByteSpan payload);
  ByteVector MovingLevels();

  int selectedPreset = 0;
  int levelPolls = 0;
  ByteVector downloaded;
};
