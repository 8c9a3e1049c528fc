/*
 * Keeps a device setting as raw bytes at fixed offsets and edits it by parameter commands. A
 * command first passes a length check, then is tried as a global one, and otherwise goes to one
 * channel or its whole link group through the layout of that kind of channel. The same offsets
 * serve the factory values and the list of field ranges, and some writes rely on fields lying next
 * to each other, so an offset cannot be moved alone. Words are stored low byte first.
 */
#include "support/device/SimulatedSetting.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "link/protocol/CommandCode.h"

namespace {

// Channels 0 to 7 are inputs and 8 to 15 outputs; the bus has a number of its own, and kCamera is
// taken only by ccMixGate.
constexpr int kBus = 18;
constexpr int kCamera = 19;
// Marks a field that this kind of channel lacks. It cannot be 0, which is the offset of the
// channel's name.
constexpr int kNone = -1;

/// Offsets within the record of one kind of channel.
struct Layout {
  // Bands is where BandCount records of 6 bytes begin: a gain word, a frequency word, a Q byte and
  // a type byte. For an input they fill 16 to 45, right up to the high-pass at 46.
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
  // The offsets up to kReverbAt lie inside the bus's record, which runs from 494 to 589, in the
  // gaps that kEffect leaves. Those from kTestToneAt on lie beyond the 1246 bytes of a preset.
  kFbqAt = 504, kEffectOnAt = 506, kCameraDefaultAt = 510, kSlopeAt = 512, kAutoMixAt = 514, kCameraAt = 524,
  kEchoAt = 564, kReverbAt = 572, kMuteAt = 1198, kBandBypassAt = 1204, kGroupsAt = 1238, kTestToneAt = 1246,
  kDelayUnitAt = 1250, kWorkingStatusAt = 1252, kEqBypassAt = 1254
};

// Lengths include the leading channel byte where there is one. The exact match is what lets the
// code below index the payload without further checks.
const std::map<std::uint8_t, std::size_t> kPayloadSizes = {
    {ccDelayUnit, 1}, {ccPresetName, 14}, {ccCopyChannel, 2}, {ccComp, 9}, {ccLowPass, 4}, {ccHighPass, 4}, {ccPeq, 9},
    {ccGain, 3}, {ccMute, 2}, {ccPolarity, 2}, {ccDelay, 3}, {ccWorkMode, 2}, {ccMatrix, 3}, {ccSetLinkMask, 2},
    {ccSetEqBypass, 2}, {ccChannelName, 9}, {ccGate, 7}, {ccSetMicGainStep, 2}, {ccSetPhantom, 2},
    {ccSetCameraDefault, 1}, {ccSetAutoMixSlope, 1}, {ccDspSubCtrl, 5}, {ccReverb, 8}, {ccSetFbqLevel, 1}, {ccEcho, 8},
    {ccSetEffectOnVolume, 2}, {ccMixGate, 11}, {ccWorkingStatus, 1}};
// clang-format on

const Layout& LayoutOf(int channel) { return channel == kBus ? kEffect : channel < 8 ? kInput : kOutput; }
// Records follow one another without a gap: input 7 ends at 14 + 60 * 8 = 494, where the bus
// begins, and the outputs begin at 590. Channel 9 is at 590 + 76 = 666.
int RecordAt(int channel) { return channel == kBus ? 494 : channel < 8 ? 14 + 60 * channel : 590 + 76 * (channel - 8); }
/// Mute and equaliser bypass are three words each: inputs, bus, outputs.
int SwitchWordAt(int first, int channel) { return first + (channel == kBus ? 2 : channel < 8 ? 0 : 4); }
int BandBypassAt(int channel) {
  // The bus's word sits between inputs and outputs and shifts the outputs by one: channel 8 has
  // word 9, at 1204 + 18 = 1222.
  return kBandBypassAt + 2 * (channel == kBus ? 8 : channel < 8 ? channel : channel + 1);
}

}  // namespace

SimulatedSetting::SimulatedSetting() : body(kSize) {
  const auto putText = [&](int at, const std::string& text) { std::ranges::copy(text, &body[at]); };
  const auto putChannel = [&](int channel, const std::string& name, std::initializer_list<int> frequencies) {
    const int at = RecordAt(channel);
    const Layout& layout = LayoutOf(channel);
    putText(at, name);
    // The word 25 covers two byte fields: Q becomes 25 and the type, in the high byte, 0.
    for (int band = 0; int frequency : frequencies) PutWords(at + layout.Bands + 6 * band++, {120, frequency, 25});
    if (layout.Gate != kNone) PutWords(at + layout.Gate, {998});
    if (layout.LowPass != kNone) PutWords(at + layout.LowPass, {0, 300});
    // The link word names just the channel itself, so it starts out unlinked.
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
  // Five words in a row from 504: feedback suppression 1, effect off, effect volume 55, default
  // camera 1 and slope 0.
  PutWords(kFbqAt, {1, 0, 55, 1, 0});
  PutWords(kAutoMixAt, {499, 99, 180, 1, 0});
  PutWords(kCameraAt, {999, 2999, 180, 1, 0});
  PutWords(kEchoAt, {10, 200, 60, 80});
  PutWords(kReverbAt, {50, 12, 139, 30});
  PutWords(kGroupsAt, {100, 0, 100, 0});
  PutWords(kWorkingStatusAt, {1});
}

std::vector<CodedField> SimulatedSetting::CodedFields() {
  std::vector<CodedField> fields;
  const auto add = [&](const std::string& name, int at, int highest, int lowest = 0, int size = 2) {
    fields.push_back({name, at, size, highest, lowest});
  };
  const auto addByte = [&](const std::string& name, int at, int highest, int lowest = 0) {
    add(name, at, highest, lowest, 1);
  };
  const auto addBands = [&](const std::string& channel, int at, int count) {
    for (int band = 0; band < count; ++band, at += 6) {
      const std::string name = channel + " band " + std::to_string(band);
      add(name + " gain", at, 240);
      add(name + " frequency", at + 2, 300);
      addByte(name + " Q", at + 4, 100);
      addByte(name + " type", at + 5, 6);
    }
  };
  const auto addCuts = [&](const std::string& channel, int at) {
    for (const char* cut : {" high-pass", " low-pass"}) {
      add(channel + cut + " type", at, 20);
      add(channel + cut + " frequency", at + 2, 300);
      at += 4;
    }
  };
  const auto addCompressor = [&](const std::string& channel, int at, int highestAttack) {
    add(channel + " ratio", at, 15);
    add(channel + " attack", at + 2, highestAttack);
    add(channel + " release", at + 4, 998);
    add(channel + " compressor threshold", at + 6, 220);
  };
  const auto addMixGate = [&](const std::string& name, int at) {
    add(name + " attack", at, 4999);
    add(name + " release", at + 2, 4999);
    add(name + " threshold", at + 4, 180, 80);
    add(name + " inputs", at + 6, 0xFF);
    add(name + " on", at + 8, 1);
  };

  for (int n = 0; n < 8; ++n) {
    const std::string name = "In" + std::to_string(n + 1);
    const int at = RecordAt(n);
    addByte(name + " +48 V", at + kInput.Phantom, 1);
    addByte(name + " microphone step", at + kInput.MicStep, 51);
    add(name + " gate attack", at + kInput.Gate, 998);
    add(name + " gate release", at + kInput.Gate + 2, 998);
    add(name + " gate threshold", at + kInput.Gate + 4, 220);
    addBands(name, at + kInput.Bands, kInput.BandCount);
    addCuts(name, at + kInput.HighPass);
    add(name + " gain", at + kInput.Gain, 400);
    add(name + " polarity", at + kInput.Polarity, 1);
    add(name + " link mask", at + kInput.Link, 0xFF);
  }

  const int bus = RecordAt(kBus);
  add("bus inputs", bus + kEffect.Routing, 0xFF);  // a word, of which the device takes both bytes
  add("feedback suppression", kFbqAt, 4);
  addByte("effect on", kEffectOnAt, 1);
  addByte("effect volume", kEffectOnAt + 2, 100);
  addByte("default camera", kCameraDefaultAt, 8, 1);
  add("automatic mixer's slope", kSlopeAt, 3);
  addMixGate("automatic mixer", kAutoMixAt);
  addMixGate("camera tracking", kCameraAt);
  addBands("bus", bus + kEffect.Bands, kEffect.BandCount);
  const std::tuple<const char*, int, int> effects[] = {
      {"echo pre-delay", kEchoAt, 250},     {"echo delay", kEchoAt + 2, 400},
      {"echo repeat", kEchoAt + 4, 100},    {"echo gain", kEchoAt + 6, 100},
      {"reverb pre-delay", kReverbAt, 250}, {"reverb reflection", kReverbAt + 2, 100},
      {"reverb time", kReverbAt + 4, 199},  {"reverb gain", kReverbAt + 6, 100}};
  for (const auto& [name, at, highest] : effects) add(name, at, highest);
  addCompressor("bus", bus + kEffect.Compressor, 199);
  add("bus gain", bus + kEffect.Gain, 400);

  for (int k = 0; k < 8; ++k) {
    const std::string name = "Out" + std::to_string(k + 1);
    const int at = RecordAt(8 + k);
    add(name + " routing", at + kOutput.Routing, 0x1FF);
    addCuts(name, at + kOutput.HighPass);
    addBands(name, at + kOutput.Bands, kOutput.BandCount);
    addCompressor(name, at + kOutput.Compressor, 998);
    add(name + " gain", at + kOutput.Gain, 400);
    add(name + " polarity", at + kOutput.Polarity, 1);
    add(name + " delay", at + kOutput.Delay, 32640);
    add(name + " link mask", at + kOutput.Link, 0xFF);
  }

  add("input mutes", SwitchWordAt(kMuteAt, 0), 0xFF);  // any word but 0 mutes the bus
  add("output mutes", SwitchWordAt(kMuteAt, 8), 0xFF);
  // One bit per band: an input with 5 bands allows up to 31, an output with 7 up to 127.
  for (int channel = 0; channel < 16; ++channel)
    add("band bypass of channel " + std::to_string(channel), BandBypassAt(channel),
        (1 << LayoutOf(channel).BandCount) - 1);
  add("band bypass of the bus", BandBypassAt(kBus), (1 << kEffect.BandCount) - 1);
  for (int group = 0; group < 2; ++group) {
    const std::string name = group ? "output group" : "input group";
    addByte(name + " volume", kGroupsAt + 4 * group, 100);
    addByte(name + " mute", kGroupsAt + 4 * group + 1, 1);
    add(name + " members", kGroupsAt + 4 * group + 2, 0xFF);
  }
  return fields;
}

bool SimulatedSetting::HoldsCodesInRange(ByteSpan presetBody) {
  return std::ranges::all_of(CodedFields(), [&](const CodedField& field) {
    // The shift binds tighter than the bar, so bytes 2C 01 give 0x2C | 0x100 = 300. The last field
    // takes bytes 1244 and 1245, so the caller must pass at least a whole preset body.
    const int code = field.Size == 1 ? presetBody[field.At] : presetBody[field.At] | presetBody[field.At + 1] << 8;
    return code >= field.Lowest && code <= field.Highest;
  });
}

void SimulatedSetting::Load(ByteSpan bytes) { Put(0, bytes.first(std::min(bytes.size(), kSize))); }

void SimulatedSetting::Put(int at, ByteSpan bytes) { std::ranges::copy(bytes, &body[at]); }

void SimulatedSetting::PutWords(int at, std::initializer_list<int> words) {
  for (int word : words) {
    body[at++] = word;
    body[at++] = word >> 8;
  }
}

// As on is a bool, any payload byte but 0 sets exactly one bit. The bit must be 0 to 7, since only
// the one byte is touched.
void SimulatedSetting::PutBit(int at, int bit, bool on) { body[at] = (body[at] & ~(1 << bit)) | on << bit; }

std::vector<int> SimulatedSetting::Group(int channel) const {
  if (channel == kBus) return {kBus};
  const int first = channel / 8 * 8;
  const auto names = [&](int i, int j) { return body[RecordAt(first + i) + LayoutOf(first).Link] >> j & 1; };
  // The device links a channel with every channel that its word names and every channel whose word names it, and
  // follows those links on.
  std::vector<bool> in(8);
  in[channel % 8] = true;
  // Passes repeat until one adds nothing, and members are never removed, so the loop ends. If the
  // words of 0 and 2 both name 1, the group of 0 takes in 1 and, through it, 2.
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
  // False also comes back for a ccMixGate with another channel; it then fails below, as
  // ApplyToChannel() has no case for that code.
  if (ApplyGlobal(code, payload)) return true;

  const int channel = payload[0];
  if (channel > 15 && channel != kBus) return false;
  if (code == ccCopyChannel) return Copy(channel, payload[1]);
  // Name, routing and link mask stay with the one channel; the other channel parameters go to all
  // that are linked with it.
  const bool linked = code != ccChannelName && code != ccMatrix && code != ccSetLinkMask;
  // Members of a group share one layout, so a refusal comes at the first member, before anything
  // is written.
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
  // Answers false where the layout lacks the field, which is how a command for the wrong kind of
  // channel is refused.
  const auto put = [&](int field, ByteSpan bytes) {
    if (field != kNone) Put(RecordAt(channel) + field, bytes);
    return field != kNone;
  };
  const auto putSwitch = [&](int first) {
    // The bus has a word to itself that takes the value as it is, while inputs and outputs have
    // one bit each in a shared word: channel 11 is bit 3 of the word at first + 4.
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
      // The command carries the frequency before the type, the setting the type word before the
      // frequency: 2C 01 0A is stored as 0A 00 2C 01.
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
      // Step 0 also switches the phantom supply off, by writing the same 0 there.
      if (values[0] == 0) put(layout.Phantom, values);
      return put(layout.MicStep, values);
    case ccPeq:
      // Checked before the bypass bit is written, so a refused band changes nothing.
      if (values[0] >= layout.BandCount) return false;
      PutBit(BandBypassAt(channel), values[0], values[7]);
      return put(layout.Bands + 6 * values[0], values.subspan(1, 6));
    case ccMatrix:
      // An input taken off the bus also leaves the input masks of both mix gates, but one added to
      // the bus does not enter them: mask 07 with new routing 0D becomes 05.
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
  // Copies stay within the inputs or within the outputs. The bus as source is refused too, since
  // 18 / 8 = 2 matches no target up to 15.
  if (target > 15 || source / 8 != target / 8) return false;
  // The copied range ends before the link word, so names, link masks and an output's routing stay
  // as they were in the target.
  const int first = source < 8 ? kInput.Phantom : kOutput.HighPass;
  // Reads come from a snapshot, as the source may itself be in the target's group and would
  // otherwise be copied onto itself.
  const ByteVector before = body;
  const ByteSpan old(before);
  for (int member : Group(target)) {
    Put(RecordAt(member) + first, old.subspan(RecordAt(source) + first, LayoutOf(source).Link - first));
    Put(BandBypassAt(member), old.subspan(BandBypassAt(source), 2));
    // Source and target share each word and differ only in the bit: from channel 1 to 3, bit 1 of
    // the old word goes to bit 3.
    for (int at : {SwitchWordAt(kMuteAt, source), SwitchWordAt(kEqBypassAt, source)})
      PutBit(at, member % 8, old[at] >> source % 8 & 1);
  }
  return true;
}
