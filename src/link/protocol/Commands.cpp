#include "link/protocol/Commands.h"

#include <algorithm>

namespace {

constexpr std::size_t kPresetNameBytes = 14;
constexpr std::size_t kChannelNameBytes = 8;
constexpr std::size_t kPasswordBytes = 4;
constexpr std::size_t kMaxEepromWrite = 127;  // the length is a signed byte

}  // namespace

CM_MCS_MCU_RESET::CM_MCS_MCU_RESET(int deviceId) : LCmd(deviceId, ccMcuReset) {}

CM_MCS_DELAYUNIT::CM_MCS_DELAYUNIT(int deviceId, int unit) : LCmd(deviceId, ccDelayUnit) { AddBytes({unit}); }

CM_MCS_READ_EEPROM::CM_MCS_READ_EEPROM(int deviceId, int address, int length) : LCmd(deviceId, ccReadEeprom) {
  AddWords({address});
  AddBytes({length});
}

CM_MCS_WRITE_EEPROM::CM_MCS_WRITE_EEPROM(int deviceId, int address, ByteSpan data) : LCmd(deviceId, ccWriteEeprom) {
  const ByteSpan written = data.first(std::min(data.size(), kMaxEepromWrite));
  AddWords({address});
  AddBytes({static_cast<int>(written.size())});
  AddData(written);
}

CM_MCS_DOWNLOAD::CM_MCS_DOWNLOAD(int deviceId, int packet, int preset, ByteSpan data) : LCmd(deviceId, ccDownload) {
  AddBytes({packet, preset});
  AddData(data);
}

CM_MCS_PRESETNAME::CM_MCS_PRESETNAME(int deviceId, ByteSpan name) : LCmd(deviceId, ccPresetName) {
  AddField(name, kPresetNameBytes, ' ');
}

CM_MCS_PASS_SUBMIT::CM_MCS_PASS_SUBMIT(int deviceId, int kind, ByteSpan password) : LCmd(deviceId, ccPassSubmit) {
  AddBytes({kind});
  AddField(password, kPasswordBytes, 0);
}

CM_MCS_SET_LOCK::CM_MCS_SET_LOCK(int deviceId, ByteSpan password) : LCmd(deviceId, ccSetLock) {
  AddField(password, kPasswordBytes, 0);
}

CM_MCS_COMP::CM_MCS_COMP(int deviceId, int channel, int ratio, int attack, int release, int threshold)
    : LCmd(deviceId, ccComp) {
  AddBytes({channel});
  AddWords({ratio, attack, release, threshold});
}

CM_MCS_LOW_PASS::CM_MCS_LOW_PASS(int deviceId, int channel, int frequency, int type) : LCmd(deviceId, ccLowPass) {
  AddBytes({channel});
  AddWords({frequency});
  AddBytes({type});
}

CM_MCS_HIGH_PASS::CM_MCS_HIGH_PASS(int deviceId, int channel, int frequency, int type) : LCmd(deviceId, ccHighPass) {
  AddBytes({channel});
  AddWords({frequency});
  AddBytes({type});
}

CM_MCS_PEQ::CM_MCS_PEQ(int deviceId, int channel, int band, int gain, int frequency, int q, int type, bool bypass)
    : LCmd(deviceId, ccPeq) {
  AddBytes({channel, band});
  AddWords({gain, frequency});
  AddBytes({q, type, bypass});
}

CM_MCS_GAIN::CM_MCS_GAIN(int deviceId, int channel, int gain) : LCmd(deviceId, ccGain) {
  AddBytes({channel});
  AddWords({gain});
}

CM_MCS_MUTE::CM_MCS_MUTE(int deviceId, int channel, bool mute) : LCmd(deviceId, ccMute) { AddBytes({channel, mute}); }

CM_MCS_POLARITY::CM_MCS_POLARITY(int deviceId, int channel, bool inverted) : LCmd(deviceId, ccPolarity) {
  AddBytes({channel, inverted});
}

CM_MCS_DELAY::CM_MCS_DELAY(int deviceId, int channel, int samples) : LCmd(deviceId, ccDelay) {
  AddBytes({channel});
  AddWords({samples});
}

CM_MCS_WORK_MODE::CM_MCS_WORK_MODE(int deviceId, int source, int frequency) : LCmd(deviceId, ccWorkMode) {
  AddBytes({source, frequency});
}

CM_MCS_MATRIX::CM_MCS_MATRIX(int deviceId, int channel, int routing) : LCmd(deviceId, ccMatrix) {
  AddBytes({channel});
  AddWords({routing});
}

CM_MCS_CHANNEL_NAME::CM_MCS_CHANNEL_NAME(int deviceId, int channel, ByteSpan name) : LCmd(deviceId, ccChannelName) {
  AddBytes({channel});
  AddField(name, kChannelNameBytes, 0);
}

CM_MCS_GATE::CM_MCS_GATE(int deviceId, int channel, int attack, int release, int threshold) : LCmd(deviceId, ccGate) {
  AddBytes({channel});
  AddWords({attack, release, threshold});
}

CM_MCS_DSP_SUB_CTRL::CM_MCS_DSP_SUB_CTRL(int deviceId, int group, int volume, int mute, int members)
    : LCmd(deviceId, ccDspSubCtrl) {
  AddBytes({group, volume, mute});
  AddWords({members});
}

CM_MCS_RVB::CM_MCS_RVB(int deviceId, const std::array<std::uint16_t, 4>& values) : LCmd(deviceId, ccReverb) {
  for (const int value : values) AddWords({value});
}

CM_MCS_ECHO::CM_MCS_ECHO(int deviceId, const std::array<std::uint16_t, 4>& values) : LCmd(deviceId, ccEcho) {
  for (const int value : values) AddWords({value});
}

CM_MCS_MIX_GATE::CM_MCS_MIX_GATE(int deviceId, int group, const std::array<std::uint16_t, 5>& values)
    : LCmd(deviceId, ccMixGate) {
  AddBytes({group});
  for (const int value : values) AddWords({value});
}
