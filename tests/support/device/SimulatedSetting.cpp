#include "support/device/SimulatedSetting.h"

#include <algorithm>
#include <map>
#include <string>

#include "link/protocol/CommandCode.h"

namespace {

constexpr int kBus = 18;
constexpr int kCamera = 19;
constexpr int kNone = -1;

/// Offsets within the record of one kind of channel.
struct Layout {
  int Bands, BandCount, Gain;
  int HighPass = kNone, LowPass = kNone, Polarity = kNone, Link = kNone;
  int Phantom = kNone, MicStep = kNone, Gate = kNone;
  int Routing = kNone, Compressor = kNone, Delay = kNone;
};
// clang-format off
constexpr Layout kInput = {.Bands = 16, .BandCount = 5, .Gain = 54, .HighPass = 46, .LowPass = 50, .Polarity = 56,
                           .Link = 58, .Phantom = 8, .MicStep = 9, .Gate = 10};
constexpr Layout kOutput = {.Bands = 18, .BandCount = 7, .Gain = 68, .HighPass = 10, .LowPass = 14, .Polarity = 70,
                            .Link = 74, .Routing = 8, .Compressor = 60, .Delay = 72};
constexpr Layout kEffect = {.Bands = 40, .BandCount = 5, .Gain = 94, .Routing = 8, .Compressor = 86};

// Offsets within the body.
enum : int {
  kFbqAt = 504, kEffectOnAt = 506, kCameraDefaultAt = 510, kSlopeAt = 512, kAutoMixAt = 514, kCameraAt = 524,
  kEchoAt = 564, kReverbAt = 572, kMuteAt = 1198, kBandBypassAt = 1204, kGroupsAt = 1238, kTestToneAt = 1246,
  kDelayUnitAt = 1250, kWorkingStatusAt = 1252, kEqBypassAt = 1254
};

const std::map<std::uint8_t, std::size_t> kPayloadSizes = {
    {ccDelayUnit, 1}, {ccPresetName, 14}, {ccCopyChannel, 2}, {ccComp, 9}, {ccLowPass, 4}, {ccHighPass, 4}, {ccPeq, 9},
    {ccGain, 3}, {ccMute, 2}, {ccPolarity, 2}, {ccDelay, 3}, {ccWorkMode, 2}, {ccMatrix, 3}, {ccSetLinkMask, 2},
    {ccSetEqBypass, 2}, {ccChannelName, 9}, {ccGate, 7}, {ccSetMicGainStep, 2}, {ccSetPhantom, 2},
    {ccSetCameraDefault, 1}, {ccSetAutoMixSlope, 1}, {ccDspSubCtrl, 5}, {ccReverb, 8}, {ccSetFbqLevel, 1}, {ccEcho, 8},
    {ccSetEffectOnVolume, 2}, {ccMixGate, 11}, {ccWorkingStatus, 1}};
// clang-format on

const Layout& LayoutOf(int channel) { return channel == kBus ? kEffect : channel < 8 ? kInput : kOutput; }
int RecordAt(int channel) { return channel == kBus ? 494 : channel < 8 ? 14 + 60 * channel : 590 + 76 * (channel - 8); }
/// Mute and equaliser bypass are three words each: inputs, bus, outputs.
int SwitchWordAt(int first, int channel) { return first + (channel == kBus ? 2 : channel < 8 ? 0 : 4); }
int BandBypassAt(int channel) {
  return kBandBypassAt + 2 * (channel == kBus ? 8 : channel < 8 ? channel : channel + 1);
}

}  // namespace

SimulatedSetting::SimulatedSetting() : body(kSize) {
  const auto putText = [&](int at, const std::string& text) { std::ranges::copy(text, &body[at]); };
  const auto putChannel = [&](int channel, const std::string& name, std::initializer_list<int> frequencies) {
    const int at = RecordAt(channel);
    const Layout& layout = LayoutOf(channel);
    putText(at, name);
    for (int band = 0; int frequency : frequencies) PutWords(at + layout.Bands + 6 * band++, {120, frequency, 25});
    if (layout.Gate != kNone) PutWords(at + layout.Gate, {998});
    if (layout.LowPass != kNone) PutWords(at + layout.LowPass, {0, 300});
    if (layout.Link != kNone) PutWords(at + layout.Link, {1 << channel % 8});
    if (layout.Routing != kNone) PutWords(at + layout.Routing, {channel == kBus ? 1 : 1 << channel % 8});
    if (layout.Compressor != kNone) PutWords(at + layout.Compressor, {0, 49, 199, 220, 280});  // and the gain after it
  };
  putText(0, "Default Preset");
  for (int i = 0; i < 8; ++i) {
    putChannel(i, "In" + std::to_string(i + 1), {49, 101, 148, 200, 255});
    putChannel(8 + i, "Out" + std::to_string(i + 1), {31, 71, 118, 161, 200, 240, 270});
  }
  putChannel(kBus, "Aux Mix", {49, 101, 148, 200, 255});
  PutWords(kFbqAt, {1, 0, 55, 1, 0});
  PutWords(kAutoMixAt, {499, 99, 180, 1, 0});
  PutWords(kCameraAt, {999, 2999, 180, 1, 0});
  PutWords(kEchoAt, {10, 200, 60, 80});
  PutWords(kReverbAt, {50, 12, 139, 30});
  PutWords(kGroupsAt, {100, 0, 100, 0});
  PutWords(kWorkingStatusAt, {1});
}

void SimulatedSetting::Load(ByteSpan bytes) { Put(0, bytes.first(std::min(bytes.size(), kSize))); }

void SimulatedSetting::Put(int at, ByteSpan bytes) { std::ranges::copy(bytes, &body[at]); }

void SimulatedSetting::PutWords(int at, std::initializer_list<int> words) {
  for (int word : words) {
    body[at++] = word;
    body[at++] = word >> 8;
  }
}

void SimulatedSetting::PutBit(int at, int bit, bool on) { body[at] = (body[at] & ~(1 << bit)) | on << bit; }

std::vector<int> SimulatedSetting::Group(int channel) const {
  if (channel == kBus) return {kBus};
  const int first = channel / 8 * 8;
  const auto names = [&](int i, int j) { return body[RecordAt(first + i) + LayoutOf(first).Link] >> j & 1; };
  // The device links a channel with every channel that its word names and every channel whose word names it, and
  // follows those links on.
  std::vector<bool> in(8);
  in[channel % 8] = true;
  for (bool grown = true; grown;) {
    grown = false;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j)
        if (in[i] && !in[j] && (names(i, j) || names(j, i))) grown = in[j] = true;
  }
  std::vector<int> members;
  for (int i = 0; i < 8; ++i)
    if (in[i]) members.push_back(first + i);
  return members;
}

bool SimulatedSetting::Apply(std::uint8_t code, ByteSpan payload) {
  const auto size = kPayloadSizes.find(code);
  if (size == kPayloadSizes.end() || payload.size() != size->second) return false;
  if (ApplyGlobal(code, payload)) return true;

  const int channel = payload[0];
  if (channel > 15 && channel != kBus) return false;
  if (code == ccCopyChannel) return Copy(channel, payload[1]);
  const bool linked = code != ccChannelName && code != ccMatrix && code != ccSetLinkMask;
  return std::ranges::all_of(linked ? Group(channel) : std::vector{channel},
                             [&](int member) { return ApplyToChannel(code, member, payload.subspan(1)); });
}

bool SimulatedSetting::ApplyGlobal(std::uint8_t code, ByteSpan payload) {
  switch (code) {
    case ccPresetName:
      Put(0, payload);
      break;
    case ccEcho:
      Put(kEchoAt, payload);
      break;
    case ccReverb:
      Put(kReverbAt, payload);
      break;
    case ccSetFbqLevel:
      PutWords(kFbqAt, {payload[0]});
      break;
    case ccSetEffectOnVolume:
      PutWords(kEffectOnAt, {payload[0], payload[1]});
      break;
    case ccSetCameraDefault:
      PutWords(kCameraDefaultAt, {payload[0]});
      break;
    case ccSetAutoMixSlope:
      PutWords(kSlopeAt, {payload[0]});
      break;
    case ccWorkMode:
      PutWords(kTestToneAt, {payload[0], payload[1]});
      break;
    case ccDelayUnit:
      PutWords(kDelayUnitAt, {payload[0]});
      break;
    case ccWorkingStatus:
      PutWords(kWorkingStatusAt, {payload[0]});
      break;
    case ccDspSubCtrl:
      Put(kGroupsAt + (payload[0] ? 4 : 0), payload.subspan(1));
      break;
    case ccMixGate:
      if (payload[0] != kBus && payload[0] != kCamera) return false;
      Put(payload[0] == kBus ? kAutoMixAt : kCameraAt, payload.subspan(1));
      break;
    default:
      return false;
  }
  return true;
}

bool SimulatedSetting::ApplyToChannel(std::uint8_t code, int channel, ByteSpan values) {
  const Layout& layout = LayoutOf(channel);
  const auto put = [&](int field, ByteSpan bytes) {
    if (field != kNone) Put(RecordAt(channel) + field, bytes);
    return field != kNone;
  };
  const auto putSwitch = [&](int first) {
    if (channel == kBus)
      PutWords(SwitchWordAt(first, channel), {values[0]});
    else
      PutBit(SwitchWordAt(first, channel), channel % 8, values[0]);
    return true;
  };
  switch (code) {
    case ccChannelName:
      return put(0, values);
    case ccGain:
      return put(layout.Gain, values);
    case ccComp:
      return put(layout.Compressor, values);
    case ccGate:
      return put(layout.Gate, values);
    case ccSetPhantom:
      return put(layout.Phantom, values);
    case ccPolarity:
      return put(layout.Polarity, ByteVector{values[0], 0});
    case ccSetLinkMask:
      return put(layout.Link, ByteVector{values[0], 0});
    case ccHighPass:
      return put(layout.HighPass, ByteVector{values[2], 0, values[0], values[1]});
    case ccLowPass:
      return put(layout.LowPass, ByteVector{values[2], 0, values[0], values[1]});
    case ccDelay:
      return channel < 8 || put(layout.Delay, values);  // the setting has no room for an input's delay
    case ccMute:
      return putSwitch(kMuteAt);
    case ccSetEqBypass:
      return putSwitch(kEqBypassAt);
    case ccSetMicGainStep:
      if (values[0] == 0) put(layout.Phantom, values);
      return put(layout.MicStep, values);
    case ccPeq:
      if (values[0] >= layout.BandCount) return false;
      PutBit(BandBypassAt(channel), values[0], values[7]);
      return put(layout.Bands + 6 * values[0], values.subspan(1, 6));
    case ccMatrix:
      if (channel == kBus) {
        for (int maskAt : {kAutoMixAt + 6, kCameraAt + 6})
          for (int i : {0, 1}) body[maskAt + i] &= values[i];
      }
      return put(layout.Routing, values);
    default:
      return false;
  }
}

bool SimulatedSetting::Copy(int source, int target) {
  if (target > 15 || source / 8 != target / 8) return false;
  const int first = source < 8 ? kInput.Phantom : kOutput.HighPass;
  const ByteVector before = body;
  const ByteSpan old(before);
  for (int member : Group(target)) {
    Put(RecordAt(member) + first, old.subspan(RecordAt(source) + first, LayoutOf(source).Link - first));
    Put(BandBypassAt(member), old.subspan(BandBypassAt(source), 2));
    for (int at : {SwitchWordAt(kMuteAt, source), SwitchWordAt(kEqBypassAt, source)})
      PutBit(at, member % 8, old[at] >> source % 8 & 1);
  }
  return true;
}
