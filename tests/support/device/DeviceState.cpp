/*
 * Answers the requests made to a simulated device from state held in memory. Execute() tries
 * Query() first; what that leaves unanswered goes to Command(), and the reply is then an
 * acknowledgement whether or not the command succeeded. Some exchanges span several requests: a
 * stored preset is selected before its packets are read, and download packets gather in a buffer
 * until the last one fills the slot. Nothing here locks, so calls must not overlap.
 */
#include "support/device/DeviceState.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace {

constexpr std::size_t kNameSize = 14;
constexpr std::size_t kPasswordSize = 4;
constexpr std::size_t kPacketSize = 50;
constexpr int kLastPacket = 25;
constexpr int kLastDownloadPacket = 24;
// Marks a filled slot, both in the directory and as the first byte of a preset's stream.
constexpr std::uint8_t kStored = 0xFF;

bool IsUserPreset(int preset) { return preset >= 1 && preset <= DeviceState::kPresetCount; }

ByteVector Joined(ByteVector head, ByteSpan tail) {
  for (std::uint8_t byte : tail) head.push_back(byte);
  return head;
}

// The stream is the mark, a zero and the body, brought to a fixed size with zeros. Packet 0
// therefore holds 48 bytes of the body, and packet 3 starts at stream byte 150, which is body byte
// 148. The packet number precedes the data.
ByteVector StreamPacket(std::uint8_t mark, ByteSpan body, int packet) {
  ByteVector stream = Joined({mark, 0}, body);
  stream.resize(2 + SimulatedSetting::kSize);
  // The offset must lie within the stream, or subspan() is undefined; the callers limit the packet
  // to kLastPacket.
  const ByteSpan rest = ByteSpan(stream).subspan(packet * kPacketSize);
  return Joined({std::uint8_t(packet)}, rest.first(std::min(rest.size(), kPacketSize)));
}

// The password ends at the first zero byte, so one of fewer than four characters is filled up with
// zeros.
std::string PasswordOf(ByteSpan bytes) { return {bytes.begin(), std::ranges::find(bytes, 0)}; }

}  // namespace

ByteVector DeviceState::FactoryEeprom() {
  ByteVector bytes(19);
  std::iota(bytes.begin(), bytes.end(), 0xA0);
  return bytes;
}

// Each level takes three bytes, and the lowest eight bits of the float are dropped. 1.0 is
// 0x3F800000 and becomes 80 3F 00. With the indicators that makes 17 * 3 + 4 = 55 bytes.
ByteVector DeviceState::LevelPayload(const std::array<float, 17>& levels,
                                     const std::array<std::uint8_t, 4>& indicators) {
  ByteVector payload;
  for (float level : levels)
    for (int shift : {16, 24, 8}) payload.push_back(std::bit_cast<std::uint32_t>(level) >> shift);
  return Joined(payload, indicators);
}

ByteVector DeviceState::MovingLevels() {
  const int tick = levelPolls++;
  std::array<float, 17> levels;
  // Each level swings between -50 and -2 dB, about 0.003 to 0.79 linear, and is out of step with
  // its neighbour.
  for (int i = 0; float& level : levels) level = std::pow(10.0, (-26 + 24 * std::sin(0.7 * tick + 1.3 * i++)) / 20);
  // The gate bits are active low; one input after the other is speaking.
  const int speaker = tick / 4 % 8;
  // Each speaker lasts four polls. Tick 9 gives speaker 2: the bit is 0x04, its complement 0xFB
  // and the last byte 0x31.
  const std::uint8_t bit = 1 << speaker;
  return LevelPayload(levels,
                      {bit, std::uint8_t(~bit), std::uint8_t(~bit), std::uint8_t((speaker + 1) << 4 | tick % 4)});
}

// The name is cut or padded with spaces to 14 characters and replaces the start of the stored
// body. A preset outside 1 to 21 makes at() throw. CurrentPreset stays as it was.
void DeviceState::StorePreset(int preset, std::string name) {
  name.resize(kNameSize, ' ');
  ByteVector& body = Presets.at(preset - 1) = Setting.PresetBody();
  std::ranges::copy(name, body.begin());
}

LCmd DeviceState::Execute(const LCmd& request) {
  const std::uint8_t code = request.GetCode();
  if (const auto reply = Query(code, request.GetPayload()))
    return {DeviceId, code == ccGetParameterPacket ? std::uint8_t{ccParameterPacket} : code, *reply};
  if (!Command(code, request.GetPayload())) ++Malformed;
  // DeviceId is read after the command has run, so the acknowledgement of ccSetDeviceId already
  // carries the new ID.
  return {DeviceId, ccAck};
}

// An empty vector is a valid reply without payload; nullopt means no answer and sends the request
// on to Command().
std::optional<ByteVector> DeviceState::Query(std::uint8_t code, ByteSpan payload) {
  switch (code) {
    case ccHandshake:
      return ByteVector{};
    case ccIdentify:
      return ByteVector(Identity.begin(), Identity.end());
    case ccGetPresetNumber:
      return ByteVector{std::uint8_t(CurrentPreset)};
    case ccGetIpAddress:
      return Joined({}, IpAddress);
    case ccGetLockStatus:
      return ByteVector{0, 0, 0, 0, 0, Locked};
    case ccGetLevels:
      return Levels.empty() ? MovingLevels() : Levels;
    case ccStartUpload: {
      ByteVector directory;
      for (const ByteVector& preset : Presets) directory.push_back(preset.empty() ? 0 : kStored);
      return directory;
    }
    case ccPassSubmit: {
      if (payload.size() != 1 + kPasswordSize) return {};
      const bool accepted = PasswordOf(payload.subspan(1)) == Password;
      if (accepted) Locked = false;
      return ByteVector{payload[0], accepted};
    }
    case ccReadEeprom:
      // The payload is start, zero, count. Of the 19 factory bytes, start 16 with count 3 just
      // fits, and count 4 is refused.
      if (payload.size() != 3 || payload[1] != 0 || payload[0] + payload[2] > std::ssize(Eeprom)) return {};
      return Joined({}, ByteSpan(Eeprom).subspan(payload[0], payload[2]));
    case ccDownload:
      return Download(payload) ? std::optional(ByteVector{payload[0]}) : std::nullopt;
    default:
      return payload.size() == 1 ? PresetQuery(code, payload[0]) : std::nullopt;
  }
}

std::optional<ByteVector> DeviceState::PresetQuery(std::uint8_t code, int index) const {
  if (code == ccGetParameterPacket && index <= kLastPacket) return StreamPacket(0, Setting.Body(), index);
  // Needs an earlier ccSelectStoredPreset; until then selectedPreset is 0, which is no user
  // preset.
  if (code == ccGetStoredPresetPacket && index <= kLastPacket && IsUserPreset(selectedPreset)) {
    const ByteVector& body = Presets[selectedPreset - 1];
    return StreamPacket(body.empty() ? 0 : kStored, body, index);
  }
  if (code == ccGetPresetName && index < kPresetCount) {
    const ByteVector body = Presets[index].empty() ? SimulatedSetting().Body() : Presets[index];
    return Joined({std::uint8_t(index)}, ByteSpan(body).first(kNameSize));
  }
  return {};
}

bool DeviceState::Download(ByteSpan payload) {
  if (payload.size() < 2) return false;
  const int packet = payload[0], slot = payload[1];
  // Packet 0 discards what was gathered, so a broken download can start again.
  if (packet == 0) downloaded.clear();
  const std::size_t size = packet == kLastDownloadPacket ? 48 : kPacketSize;
  // Packets must come in order: packet 3 is taken only when 150 bytes are there, so a skipped or
  // repeated one is refused and the gathered bytes stay.
  if (slot >= kPresetCount || payload.size() != 2 + size || downloaded.size() != packet * kPacketSize) return false;
  downloaded = Joined(downloaded, payload.subspan(2));
  // Packets 0 to 23 bring 50 bytes each and packet 24 brings 48, 1248 in all. The first two are
  // not part of the body, which leaves 1246. The slot named in the last packet is the one that is
  // filled, counted from 0.
  if (packet == kLastDownloadPacket && downloaded[0] == kStored)
    Presets[slot].assign(downloaded.begin() + 2, downloaded.end());
  return true;
}

bool DeviceState::Command(std::uint8_t code, ByteSpan payload) {
  if (code == ccKeepAlive || code == ccDisconnect || code == ccMcuReset) return payload.empty();
  // Returns before any check, so edits sent while locked are not counted as malformed either.
  if (Locked) return true;
  // -1 stands for a payload that is not one byte long; the range checks below refuse it.
  const int number = payload.size() == 1 ? payload[0] : -1;
  switch (code) {
    case ccRecallPreset:
      if (number != 0 && !IsUserPreset(number)) return false;
      // Preset 0 and empty slots load a default setting, yet CurrentPreset still takes the
      // requested number.
      Setting.Load(number == 0 || Presets[number - 1].empty() ? SimulatedSetting().PresetBody() : Presets[number - 1]);
      CurrentPreset = number;
      return true;
    case ccStorePreset:
      if (!IsUserPreset(number)) return false;
      Presets[number - 1] = Setting.PresetBody();
      CurrentPreset = number;
      return true;
    case ccSelectStoredPreset:
      // Stored even when out of range, which is why PresetQuery() checks it again.
      selectedPreset = number;
      return IsUserPreset(number);
    case ccFactoryReset:
      Setting = {};
      Presets = {};
      CurrentPreset = 0;
      Eeprom = FactoryEeprom();
      return true;
    case ccWriteEeprom:
      // The payload is start, zero, count and then the data. The length is tested first, so that
      // the bytes read after it exist.
      if (payload.size() < 3 || payload[1] != 0 || payload.size() != 3u + payload[2] ||
          payload[0] + payload[2] > std::ssize(Eeprom))
        return false;
      std::ranges::copy(payload.subspan(3), Eeprom.begin() + payload[0]);
      return true;
    case ccSetLock:
      if (payload.size() != kPasswordSize) return false;
      Password = PasswordOf(payload);
      Locked = true;
      return true;
    case ccSetIpAddress:
      if (payload.size() != IpAddress.size()) return false;
      std::ranges::copy(payload, IpAddress.begin());
      return true;
    case ccSetDeviceId:
      if (number < 1 || number > 250) return false;
      DeviceId = number;
      return true;
    default:
      // Any other code is taken for an edit of the setting, and Apply() decides whether it is well
      // formed.
      return Setting.Apply(code, payload);
  }
}
