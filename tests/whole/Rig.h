// The whole editor with its device on any of the three links, and the dice that the long tests throw.
#pragma once

#include <random>

#include "Script.h"
#include "support/device/HidDeviceServer.h"
#include "support/editor/Editor.h"

inline constexpr LinkKind kAllLinks[] = {LinkKind::Net, LinkKind::Serial, LinkKind::Usb};
std::string LinkName(LinkKind link);
inline void PrintTo(LinkKind link, std::ostream* out) { *out << LinkName(link); }

/// Seeded, and the same with every standard library.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine(seed) {}

  int Below(std::size_t limit) { return static_cast<int>(engine() % limit); }
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  bool OneIn(int count) { return Below(count) == 0; }
  template <class Range>
  auto Pick(const Range& choices) {
    return choices[Below(std::size(choices))];
  }
  ByteVector Bytes(std::size_t count);
  /// A setting of the device in which many codes, or all, are anywhere within their range.
  ByteVector SoundSetting();
  /// A sound setting in link groups of its own, whose members hold what their group's lowest channel holds. A member's
  /// mask may be empty or name that channel, and that channel's mask may name the member or not.
  ByteVector LinkedSetting();
  /// A setting of the device in which many codes, or all, are out of their range.
  ByteVector HostileSetting();

 private:
  std::mt19937 engine;
};

class Rig : public Editor {
 public:
  /// No level polls and no keep-alives in the pauses, so that the device's log is exact.
  static LinkTimes QuietTimes();

  /// Connects to a device in which U02 and U05 are stored.
  explicit Rig(LinkKind kind, LinkTimes times = QuietTimes());

  /// Puts the device back on its link after a cut.
  void Replug();
  /// Connected, with the parameters read and no sequence under way.
  bool IsReady();
  /// The scan dialog waits for the user.
  bool IsScanOffered();
  void Reconnect();
  /// Through the link button.
  void Disconnect();
  /// Waits until the editor has closed the link and the device has heard of it.
  void AwaitFarewell();

  /// Waits until the device has answered all that is queued, by a request that leaves a ccKeepAlive in its log.
  Script& AwaitAnswers(Script& script);
  /// Picks a preset, 1 to 21, in the store list or the recall list, and confirms it.
  Script& ChoosePreset(Script& script, bool storing, int preset);
  /// Waits for the file dialog and chooses `path`; an empty one cancels.
  static Script& ChooseFile(Script& script, const QString& path);
  /// The requests of a connection, as the protocol lays them down.
  ByteVector ConnectionCodes() const;
  /// A whole-unit file of the device's presets as they are now.
  QByteArray UnitFileOfDevice();
  static QByteArray PresetFileOf(const ByteVector& setting);

  /// Byte for byte. Says where they differ first.
  testing::AssertionResult ModelEqualsDevice();
  /// Only the main window is on the screen, and it and its link button take input.
  testing::AssertionResult IsUnblocked();

  const LinkKind Kind;

 private:
  const std::shared_ptr<FakeHidBackend> usb = std::make_shared<FakeHidBackend>();
  std::optional<PtyDeviceServer> serial;
  std::optional<HidDeviceServer> hid;
};
