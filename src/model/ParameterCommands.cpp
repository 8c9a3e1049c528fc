/*
 * Builds the device commands that carry the model's settings. The methods for single settings read
 * the model at the moment of the call and address the command to `id`; nothing is sent here.
 * WholePreset joins them into the list for a full transfer, which has to be sent in its order,
 * because link groups are dissolved at the start and restored at the end.
 */
#include "model/ParameterCommands.h"

#include "link/protocol/Commands.h"

namespace {

template <class Record>
auto WordsOf(const Record& record) {
  // The words follow the record's layout in memory, so moving or adding a member changes what the
  // device receives. A record with an odd size does not compile: 7 bytes would give 3 words, which
  // hold only 6.
  return std::bit_cast<std::array<std::uint16_t, sizeof(Record) / 2>>(record);
}

std::vector<ChannelIndex> ChannelsInFileOrder() {
  std::vector<ChannelIndex> channels(kAllChannels.begin(), kAllChannels.end());
  // Puts the effect bus between inputs and outputs. If kFirstOutput is 8, the bus becomes entry 8
  // and the first output moves to entry 9.
  channels.insert(channels.begin() + kFirstOutput, kEffectBus);
  return channels;
}

}  // namespace

LCmd ParameterCommands::ChannelName(ChannelIndex n) const {
  return CM_MCS_CHANNEL_NAME(id, n, model.GetChannelName(n));
}

LCmd ParameterCommands::Gain(ChannelIndex n) const { return CM_MCS_GAIN(id, n, model.GetGain(n)); }

LCmd ParameterCommands::Polarity(ChannelIndex n) const { return CM_MCS_POLARITY(id, n, model.GetPolarity(n)); }

LCmd ParameterCommands::PeqBand(ChannelIndex n, int band) const {
  // The names bind by position, not by name: reordering the record's members would still compile
  // here and send values in the wrong places.
  const auto [gain, frequency, q, type] = model.GetPeqBand(n, band);
  // The model keeps the bypass apart from the band, but both travel in one command.
  return CM_MCS_PEQ(id, n, band, gain, frequency, q, type, model.IsPeqBandBypassed(n, band));
}

LCmd ParameterCommands::HighPass(ChannelIndex n) const {
  // The record has the type first, the command the frequency.
  const auto [type, frequency] = model.GetCutFilters(n).HighPass;
  return CM_MCS_HIGH_PASS(id, n, frequency, type);
}

LCmd ParameterCommands::LowPass(ChannelIndex n) const {
  const auto [type, frequency] = model.GetCutFilters(n).LowPass;
  return CM_MCS_LOW_PASS(id, n, frequency, type);
}

LCmd ParameterCommands::Compressor(ChannelIndex n) const {
  const auto [ratio, attack, release, threshold] = model.GetCompressor(n);
  return CM_MCS_COMP(id, n, ratio, attack, release, threshold);
}

LCmd ParameterCommands::Gate(ChannelIndex n) const {
  const auto [attack, release, threshold] = model.GetGate(n);
  return CM_MCS_GATE(id, n, attack, release, threshold);
}

LCmd ParameterCommands::Phantom(ChannelIndex n) const {
  // Inputs alone have this field; the test keeps any other channel from indexing past them and
  // sends 0 for it.
  return CM_MCS_CMD(id, ccSetPhantom, n, IsInput(n) ? model.Image().Inputs[n].Phantom : 0);
}

LCmd ParameterCommands::MicGainStep(ChannelIndex n) const {
  return CM_MCS_CMD(id, ccSetMicGainStep, n, model.GetMicGainStep(n));
}

LCmd ParameterCommands::LinkMask(ChannelIndex n) const {
  return CM_MCS_CMD(id, ccSetLinkMask, n, model.GetLinkMask(n));
}

LCmd ParameterCommands::SubCtrl(int group) const {
  const auto [volume, mute, members] = model.GetSubCtrl(group);
  return CM_MCS_DSP_SUB_CTRL(id, group, volume, mute, members);
}

LCmd ParameterCommands::FbqLevel() const { return CM_MCS_CMD(id, ccSetFbqLevel, model.GetFbqLevel()); }

LCmd ParameterCommands::EffectOnVolume() const {
  return CM_MCS_CMD(id, ccSetEffectOnVolume, model.GetEffectOn(), model.GetEffectVolume());
}

LCmd ParameterCommands::CameraDefault() const { return CM_MCS_CMD(id, ccSetCameraDefault, model.GetCameraDefault()); }

LCmd ParameterCommands::AutoMixSlope() const { return CM_MCS_CMD(id, ccSetAutoMixSlope, model.GetAutoMixSlope()); }

LCmd ParameterCommands::MixGate(ChannelIndex group) const {
  // Any group but kCameraTracking gets the auto-mix gate; WholePreset passes kEffectBus for it.
  return CM_MCS_MIX_GATE(id, group, WordsOf(group == kCameraTracking ? model.GetCameraTracking() : model.GetAutoMix()));
}

LCmd ParameterCommands::Echo() const { return CM_MCS_ECHO(id, WordsOf(model.GetEcho())); }

LCmd ParameterCommands::Reverb() const { return CM_MCS_RVB(id, WordsOf(model.GetReverb())); }

// `busSelection` comes from the caller, because the model's image keeps only the low byte of that
// word.
std::vector<LCmd> ParameterCommands::WholePreset(int busSelection) const {
  std::vector<LCmd> commands;
  // A braced list is evaluated from left to right, so the commands stand in the order in which
  // they are written below.
  const auto add = [&](std::initializer_list<LCmd> more) { commands.insert(commands.end(), more); };

  // The device applies a channel's parameters to the channel's whole link group. While every channel stands alone,
  // each takes only its own; the file's groups come last, when every channel holds what the file gives it.
  for (ChannelIndex n : kAllChannels) add({CM_MCS_CMD(id, ccSetLinkMask, n, ChannelBit(n))});
  add({CM_MCS_PRESETNAME(id, model.GetPresetName())});
  for (ChannelIndex n : kInputChannels)
    add({ChannelName(n), Phantom(n), MicGainStep(n), Gate(n), HighPass(n), LowPass(n), Gain(n), Polarity(n)});
  add({ChannelName(kEffectBus), CM_MCS_MATRIX(id, kEffectBus, busSelection), FbqLevel(), EffectOnVolume(),
       CameraDefault(), AutoMixSlope(), MixGate(kEffectBus), MixGate(kCameraTracking), Echo(), Reverb(),
       Compressor(kEffectBus), Gain(kEffectBus)});
  for (ChannelIndex n : kOutputChannels)
    add({ChannelName(n), CM_MCS_MATRIX(id, n, model.GetMatrixMask(n)), HighPass(n), LowPass(n), Compressor(n), Gain(n),
         Polarity(n), CM_MCS_DELAY(id, n, model.GetDelay(n))});
  for (ChannelIndex n : ChannelsInFileOrder()) add({CM_MCS_MUTE(id, n, model.GetMute(n))});
  // The number of bands depends on the channel, so inputs and outputs can add different numbers of
  // commands.
  for (ChannelIndex n : ChannelsInFileOrder())
    for (int band = 0; band < BandCountOf(n); ++band) add({PeqBand(n, band)});
  add({SubCtrl(0), SubCtrl(1)});
  // From here on a command to one channel reaches its whole group again, so no channel setting may
  // be added after this line.
  for (ChannelIndex n : kAllChannels) add({LinkMask(n)});
  return commands;
}
