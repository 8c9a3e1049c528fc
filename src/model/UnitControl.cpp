/*
 * Keeps the present setting in one parameter image and turns edits into device commands. A setter
 * first stores its value, in every member of the link group where the parameter is linked, and
 * then raises a command for the edited channel. That order matters because ParameterCommands reads
 * the values back from the model. WithField finds the channel's record and skips kinds that lack
 * the field, so one line serves inputs, outputs and the effect bus. In the other direction, preset
 * bodies and complete packet streams are decoded over the image, while presets read from the
 * device's memory are kept as raw blocks.
 */
#include "model/UnitControl.h"

#include "link/protocol/Commands.h"
#include "model/Names.h"
#include "model/ParameterCommands.h"
#include "model/files/FileFormats.h"

namespace {

constexpr bool kAppend = true;

/// Calls `action` with channel n's field, if its kind of record has that field.
template <class Image, class Field, class Action>
void WithField(Image& image, ChannelIndex n, Field field, Action action) {
  // FIELD names the path in its return type, so for a record without that field the lambda is not
  // invocable and the branch is dropped instead of failing to compile. Gate, for instance, exists
  // in the inputs alone, so a call for an output does nothing.
  const auto visit = [&](auto& record) {
    if constexpr (std::is_invocable_v<Field, decltype(record)>) action(field(record));
  };
  if (IsInput(n)) visit(image.Inputs[IndexInHalf(n)]);
  if (IsOutput(n)) visit(image.Outputs[IndexInHalf(n)]);
  if (n == kEffectBus) visit(image.EffectBus);
}

/// Names a field of whichever channel records have it.
#define FIELD(path) [&](auto& record) -> decltype((record.path)) { return record.path; }

template <class Value, class Field>
Value Read(const ParameterImage& image, ChannelIndex n, Field field) {
  // Zeroed first, because this is the answer when the channel has no such field.
  Value value{};
  WithField(image, n, field, [&](const auto& stored) { value = stored; });
  return value;
}

template <class Field, class Value>
void Store(ParameterImage& image, ChannelIndex n, Field field, const Value& value) {
  WithField(image, n, field, [&](auto& stored) { stored = value; });
}

bool HasBand(ChannelIndex n, int band) {
  // The band number indexes an array and shifts a bypass word, and neither checks its range.
  return (IsInput(n) || IsOutput(n) || n == kEffectBus) && band >= 0 && band < BandCountOf(n);
}

PeqBandRecord BandOf(const ParameterImage& image, ChannelIndex n, int band) {
  return HasBand(n, band) ? Read<PeqBandRecord>(image, n, FIELD(Bands[band])) : PeqBandRecord{};
}

/// The effect bus's word lies between those of the inputs and the outputs.
int PeqBypassIndex(ChannelIndex n) { return IsInput(n) ? n : n == kEffectBus ? kChannelsPerHalf : n + 1; }

// With word 0101 and bits 0110, on gives 0111 and off gives 0001.
void SetBits(std::uint16_t& word, unsigned bits, bool on) { word = on ? word | bits : word & ~bits; }

}  // namespace

unsigned LUnitControl::LinkMaskOf(ChannelIndex n) const {
  if (!IsInput(n) && !IsOutput(n)) return 0;
  // Bits above the half name no channel. If they stayed, two words that share such a bit would
  // join unrelated channels.
  constexpr unsigned kHalf = (1 << kChannelsPerHalf) - 1;
  // A word from a file or the device may leave its own channel out, or name a channel that another word names too.
  // Every channel that a word names is linked with the word's channel, and so with all that are linked with it.
  unsigned group = ChannelBit(n);
  // One pass is not enough when a later word reaches back to an earlier one. Say word 0 is 011 and
  // word 2 is 110, and n is 2: the first pass skips word 0 and grows the group from 100 to 110,
  // the second adds word 0 for 111, and the third finds nothing new. Each growth adds at least one
  // bit, so the loop ends.
  for (bool grown = true; grown;) {
    grown = false;
    for (const ChannelIndex owner : ChannelsOfHalf(n)) {
      // The owner's bit is added because the word may be empty.
      const unsigned word = (GetLinkMask(owner) & kHalf) | ChannelBit(owner);
      if (!(word & group) || (word | group) == group) continue;
      group |= word;
      grown = true;
    }
  }
  return group;
}

// The result holds at least n itself, which LinkMasterOf relies on when it takes the first
// element.
std::vector<ChannelIndex> LUnitControl::LinkGroupOf(ChannelIndex n) const {
  if (!IsInput(n) && !IsOutput(n)) return {n};
  const unsigned mask = LinkMaskOf(n);
  std::vector<ChannelIndex> members;
  for (ChannelIndex member : ChannelsOfHalf(n))
    if (mask & ChannelBit(member)) members.push_back(member);
  return members;
}

int LUnitControl::GetGain(ChannelIndex n) const { return Read<int>(image, n, FIELD(Gain)); }
// A nonzero code of whatever value reads as true.
bool LUnitControl::GetPolarity(ChannelIndex n) const { return Read<bool>(image, n, FIELD(Polarity)); }
int LUnitControl::GetDelay(ChannelIndex n) const { return Read<int>(image, n, FIELD(Delay)); }
CutFilters LUnitControl::GetCutFilters(ChannelIndex n) const { return Read<CutFilters>(image, n, FIELD(Cuts)); }
GateRecord LUnitControl::GetGate(ChannelIndex n) const { return Read<GateRecord>(image, n, FIELD(Gate)); }
bool LUnitControl::GetPhantom(ChannelIndex n) const { return Read<bool>(image, n, FIELD(Phantom)); }
int LUnitControl::GetMicGainStep(ChannelIndex n) const { return Read<int>(image, n, FIELD(MicGainStep)); }
int LUnitControl::GetLinkMask(ChannelIndex n) const { return Read<int>(image, n, FIELD(LinkMask)); }
PeqBandRecord LUnitControl::GetPeqBand(ChannelIndex n, int band) const { return BandOf(image, n, band); }

PeqBandRecord LUnitControl::GetDefaultPeqBand(ChannelIndex n, int band) {
  return BandOf(DefaultParameterImage(), n, band);
}

bool LUnitControl::IsPeqBandBypassed(ChannelIndex n, int band) const {
  // Bit `band` of the channel's word is the flag: with word 00100, band 2 is bypassed and the
  // others are not.
  return HasBand(n, band) && (image.PeqBypassBits[PeqBypassIndex(n)] >> band & 1);
}

CompressorRecord LUnitControl::GetCompressor(ChannelIndex n) const {
  return Read<CompressorRecord>(image, n, FIELD(Compressor));
}

int LUnitControl::GetMatrixMask(ChannelIndex n) const {
  // The bus keeps its selection under another name than Routing. An input has neither and yields
  // 0.
  return n == kEffectBus ? image.EffectBus.InputSelection : Read<int>(image, n, FIELD(Routing));
}

ChannelNameBytes LUnitControl::GetChannelName(ChannelIndex n) const {
  return Read<ChannelNameBytes>(image, n, FIELD(Name));
}

void LUnitControl::Send(const LCmd& command, bool append) {
  if (!GetSuppressSend()) emit CommandReady(command, append);
}

template <class Field, class Value>
void LUnitControl::StoreLinked(ChannelIndex n, Field field, const Value& value) {
  // The group is worked out once, before the first store. A channel without links, or the effect
  // bus, is a group of one.
  for (ChannelIndex member : LinkGroupOf(n)) Store(image, member, field, value);
}

void LUnitControl::SetGain(ChannelIndex n, int code) {
  StoreLinked(n, FIELD(Gain), code);
  Send(ParameterCommands(*this).Gain(n));
}

void LUnitControl::SetMute(ChannelIndex n, std::uint8_t flag) {
  if (n == kEffectBus) image.MuteBits.EffectBus = flag;
  // The group mask and the mute word count bits within the same half, so one operation sets all
  // members: word 0001 with group 0110 becomes 0111 when muted.
  if (IsInput(n) || IsOutput(n)) SetBits(image.MuteBits.WordOf(n), LinkMaskOf(n), flag);
  Send(CM_MCS_CMD(GetDeviceId(), ccMute, n, flag));  // the flag travels as it was given
}

void LUnitControl::SetPolarity(ChannelIndex n, std::uint8_t flag) {
  StoreLinked(n, FIELD(Polarity), flag);
  Send(ParameterCommands(*this).Polarity(n));
}

// The command takes the samples from the argument, since the model has no field to read back for
// an input.
void LUnitControl::SetDelay(ChannelIndex n, int samples) {
  StoreLinked(n, FIELD(Delay), samples);
  Send(CM_MCS_DELAY(GetDeviceId(), n, samples));
}

void LUnitControl::SetPeqBand(ChannelIndex n, int band, const PeqBandRecord& values, bool bypass) {
  if (!HasBand(n, band)) return;
  StoreLinked(n, FIELD(Bands[band]), values);
  // The bypass flag is not part of the band record, so it has to be spread over the group
  // separately.
  for (ChannelIndex member : LinkGroupOf(n)) SetBits(image.PeqBypassBits[PeqBypassIndex(member)], 1 << band, bypass);
  Send(ParameterCommands(*this).PeqBand(n, band));
  emit CurveDirty(n);
}

void LUnitControl::SetHighPass(ChannelIndex n, const CutFilters& filters) {
  StoreLinked(n, FIELD(Cuts.HighPass), filters.HighPass);
  Send(ParameterCommands(*this).HighPass(n));
  emit CurveDirty(n);
}

void LUnitControl::SetLowPass(ChannelIndex n, const CutFilters& filters) {
  StoreLinked(n, FIELD(Cuts.LowPass), filters.LowPass);
  Send(ParameterCommands(*this).LowPass(n));
  emit CurveDirty(n);
}

void LUnitControl::SetCompressor(ChannelIndex n, const CompressorRecord& values) {
  StoreLinked(n, FIELD(Compressor), values);
  Send(ParameterCommands(*this).Compressor(n));
}

void LUnitControl::SetGate(ChannelIndex n, const GateRecord& values) {
  StoreLinked(n, FIELD(Gate), values);
  Send(ParameterCommands(*this).Gate(n));
}

void LUnitControl::SetPhantom(ChannelIndex n, std::uint8_t flag) {
  StoreLinked(n, FIELD(Phantom), flag);
  // Emitted directly and not through Send, which would drop it while sending is suppressed.
  emit CommandReady(ParameterCommands(*this).Phantom(n), !kAppend);
}

void LUnitControl::SetMicGainStep(ChannelIndex n, int step) {
  StoreLinked(n, FIELD(MicGainStep), step);
  // This corrects the model alone and raises no phantom command, since the device clears its own
  // flag at line level. Other steps leave the stored flag as it is.
  if (step == 0) StoreLinked(n, FIELD(Phantom), 0);
  // If a later step took the place of this one, the device would keep its phantom power.
  emit CommandReady(ParameterCommands(*this).MicGainStep(n), step == 0);
}

void LUnitControl::SetMatrixMask(ChannelIndex n, int mask) {
  // Does nothing for the bus, whose record has no Routing; the branch below serves it.
  Store(image, n, FIELD(Routing), mask);
  if (n == kEffectBus) {
    image.EffectBus.InputSelection = mask;
    // With an automatic mixer mask of 0110, a new selection of 0011 leaves 0010. Selecting the
    // dropped input again later does not bring its bit back.
    image.EffectBus.AutoMix.InputMask &= mask;
    image.EffectBus.CameraTracking.InputMask &= mask;
  }
  // The device has to see every selection of the bus in order to drop the same inputs from the two masks.
  Send(CM_MCS_MATRIX(GetDeviceId(), n, mask), n == kEffectBus);
}

void LUnitControl::SetLinkMask(ChannelIndex n, int mask) {
  // Only this channel's word changes. The values of newly linked channels stay as they are until
  // the next linked edit.
  Store(image, n, FIELD(LinkMask), mask);
  Send(ParameterCommands(*this).LinkMask(n), kAppend);
}

void LUnitControl::SetChannelName(ChannelIndex n, const ChannelNameBytes& name) {
  Store(image, n, FIELD(Name), name);
  Send(ParameterCommands(*this).ChannelName(n), kAppend);
}

void LUnitControl::SetSubCtrl(int group, const SubCtrlRecord& record) {
  // The comparison keeps the index at 0 or 1 for whatever group number comes in.
  image.SubCtrl[group != 0] = record;
  Send(ParameterCommands(*this).SubCtrl(group));
}

void LUnitControl::SetDelayUnit(int unit) {
  image.DelayUnit = unit;
  Send(CM_MCS_DELAYUNIT(GetDeviceId(), unit));
}

void LUnitControl::SetTestTone(int source, int sineFrequency) {
  image.TestToneSource = source;
  image.SineFrequency = sineFrequency;
  // One command carries both values, so a caller that changes one has to pass the present value of
  // the other.
  Send(CM_MCS_WORK_MODE(GetDeviceId(), source, sineFrequency), kAppend);
}

void LUnitControl::SetFbqLevel(int level) {
  image.EffectBus.FbqLevel = level;
  Send(ParameterCommands(*this).FbqLevel());
}

void LUnitControl::SetEffectOnVolume(int on, int volume) {
  image.EffectBus.EffectOn = on;
  image.EffectBus.EffectVolume = volume;
  Send(ParameterCommands(*this).EffectOnVolume());
}

void LUnitControl::SetAutoMix(const MixGateRecord& record) {
  image.EffectBus.AutoMix = record;
  Send(ParameterCommands(*this).MixGate(kEffectBus));
}

void LUnitControl::SetCameraTracking(const MixGateRecord& record) {
  image.EffectBus.CameraTracking = record;
  Send(ParameterCommands(*this).MixGate(kCameraTracking));
}

void LUnitControl::SetAutoMixSlope(int slope) {
  image.EffectBus.AutoMixSlope = slope;
  Send(ParameterCommands(*this).AutoMixSlope());
}

void LUnitControl::SetCameraDefault(int camera) {
  image.EffectBus.CameraDefault = camera;
  Send(ParameterCommands(*this).CameraDefault());
}

void LUnitControl::CopyChannel(ChannelIndex source, ChannelIndex target) {
  const auto copyRecord = [&](auto& records) {
    auto& kept = records[IndexInHalf(target)];
    // The whole record is copied by value and the target's own fields are put back before it is
    // stored, so a field added to the record is copied without further work here.
    auto copy = records[IndexInHalf(source)];
    copy.Name = kept.Name;
    copy.LinkMask = kept.LinkMask;
    // Outputs alone have a routing, and the check lets the same lambda compile for inputs.
    if constexpr (requires { copy.Routing; }) copy.Routing = kept.Routing;
    kept = copy;
  };
  if (IsInput(source) && IsInput(target))
    copyRecord(image.Inputs);
  else if (IsOutput(source) && IsOutput(target))
    copyRecord(image.Outputs);
  else
    return;
  // The bypass and mute switches live outside the channel records and have to be carried over one
  // by one.
  image.PeqBypassBits[PeqBypassIndex(target)] = image.PeqBypassBits[PeqBypassIndex(source)];
  for (ChannelBits* bits : {&image.MuteBits, &image.EqBypassBits})
    SetBits(bits->WordOf(target), ChannelBit(target), bits->IsSet(source));
}

QByteArray LUnitControl::SerializePreset() const {
  const ByteVector body = EncodeStreamBody(image);
  // The encoded body has 1260 bytes. The file takes the first 1246, which leaves out the test
  // tone, delay unit, working status and EQ bypass words.
  return kFileHeader.toByteArray().append(QByteArrayView(body).first(kPresetBodySize));
}

void LUnitControl::LoadPresetBody(ByteSpan body) {
  Q_ASSERT(body.size() == kPresetBodySize);
  // The body ends before the stream's last 14 bytes, so the fields carried there keep their
  // present values.
  DecodeStreamBody(body, image);
  // Read from the raw body, low byte first, because the image has room for the low byte alone:
  // bytes 01 01 give 257, where the image holds 1.
  const int busSelection = body[kBusSelectionAt] | body[kBusSelectionAt + 1] << 8;
  for (const LCmd& command : ParameterCommands(*this).WholePreset(busSelection)) emit CommandReady(command, kAppend);
  // The step follows the phantom flag on the wire, and line level clears that flag.
  for (auto& input : image.Inputs)
    if (input.MicGainStep == 0) input.Phantom = 0;
}

bool LUnitControl::WriteUnitFile(const UnitFile& unit) const {
  return SaveFileAs(UnitFile::kExtension, unit.Serialize());
}

void LUnitControl::SetPresetSlotUsed(int slot) {
  // The check also keeps the bitset from throwing on a position out of range.
  if (IsSlot(slot)) presetSlotFlags.set(slot);
}

bool LUnitControl::SetPresetSlotFlags(ByteSpan payload) {
  // One byte per slot is expected. The length is checked before the first flag changes, so a short
  // reply leaves the directory whole.
  if (payload.size() < kUserPresetCount) return false;
  for (int slot = 0; slot < kUserPresetCount; ++slot) presetSlotFlags[slot] = payload[slot] == kStoredMark;
  return true;
}

void LUnitControl::FillDefaultPresetNames() {
  // Names are passed on by signal and not kept in the model.
  for (int slot = 0; slot < kUserPresetCount; ++slot) emit PresetNameRead(slot, kDefaultPresetName);
}

bool LUnitControl::ShowPresetName(ByteSpan payload) {
  PresetNameBytes name;
  // The slot byte and a 14-byte name need 15 bytes, so a payload of 14 is already too short.
  if (payload.size() <= name.size() || !IsSlot(payload[0])) return false;
  std::copy_n(&payload[1], name.size(), name.begin());
  emit PresetNameRead(payload[0], PresetNameText(name));
  return true;
}

bool LUnitControl::SetEepromInfo(ByteSpan payload) {
  if (payload.size() < eepromInfo.size()) return false;
  std::copy_n(payload.begin(), eepromInfo.size(), eepromInfo.begin());
  return true;
}

PacketResult LUnitControl::StoreParameterPacket(ByteSpan payload) {
  const PacketResult result = staging.Stage(payload);
  // Decoding waits for the complete stream, so a broken transfer leaves the image untouched. No
  // command is raised, since the values came from the device.
  if (result == PacketResult::Complete) DecodeStreamBody(staging.Stream().subspan(kStreamBodyAt), image);
  return result;
}

PacketResult LUnitControl::StorePresetPacket(int preset, ByteSpan payload) {
  if (!IsSlot(preset - 1)) return PacketResult::Ignored;
  // The staging buffer is shared with StoreParameterPacket, so the two kinds of read must not
  // overlap: packet 0 of either one discards what the other has gathered.
  const PacketResult result = staging.Stage(payload);
  if (result == PacketResult::Complete) {
    StoredPresetBlock& block = storedPresets[preset - 1];
    block[0] = preset;
    // The block is the preset number and then 1258 of the stream's 1262 bytes, its two leading
    // bytes included.
    std::copy_n(staging.Stream().begin(), block.size() - 1, &block[1]);
  }
  return result;
}
