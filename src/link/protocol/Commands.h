// One class for each command with a payload of its own. The device ID comes first, then the values in payload order;
// they are the device's codes and indexes, not engineering units.
#pragma once

#include <array>

#include "link/protocol/LCmd.h"

/// Any command whose payload is none, one, two or four plain bytes.
struct CM_MCS_CMD : LCmd {
  CM_MCS_CMD(int deviceId, std::uint8_t code) : LCmd(deviceId, code) {}
  CM_MCS_CMD(int deviceId, std::uint8_t code, int b) : LCmd(deviceId, code) { AddBytes({b}); }
  CM_MCS_CMD(int deviceId, std::uint8_t code, int b1, int b2) : LCmd(deviceId, code) { AddBytes({b1, b2}); }
  CM_MCS_CMD(int deviceId, std::uint8_t code, int b1, int b2, int b3, int b4) : LCmd(deviceId, code) {
    AddBytes({b1, b2, b3, b4});
  }
};

struct CM_MCS_MCU_RESET : LCmd {
  explicit CM_MCS_MCU_RESET(int deviceId);
};

/// The unit is 0 for ms, 1 for m, 2 for ft.
struct CM_MCS_DELAYUNIT : LCmd {
  CM_MCS_DELAYUNIT(int deviceId, int unit);
};

struct CM_MCS_READ_EEPROM : LCmd {
  CM_MCS_READ_EEPROM(int deviceId, int address, int length);
};

/// At most 127 bytes are sent.
struct CM_MCS_WRITE_EEPROM : LCmd {
  CM_MCS_WRITE_EEPROM(int deviceId, int address, ByteSpan data);
};

struct CM_MCS_DOWNLOAD : LCmd {
  CM_MCS_DOWNLOAD(int deviceId, int packet, int preset, ByteSpan data);
};

/// The name is cut or padded with blanks to 14 bytes.
struct CM_MCS_PRESETNAME : LCmd {
  CM_MCS_PRESETNAME(int deviceId, ByteSpan name);
};

/// Kind 0 is the operation lock. A password has four bytes.
struct CM_MCS_PASS_SUBMIT : LCmd {
  CM_MCS_PASS_SUBMIT(int deviceId, int kind, ByteSpan password);
};

struct CM_MCS_SET_LOCK : LCmd {
  CM_MCS_SET_LOCK(int deviceId, ByteSpan password);
};

struct CM_MCS_COMP : LCmd {
  CM_MCS_COMP(int deviceId, int channel, int ratio, int attack, int release, int threshold);
};

/// The high-cut filter.
struct CM_MCS_LOW_PASS : LCmd {
  CM_MCS_LOW_PASS(int deviceId, int channel, int frequency, int type);
};

/// The low-cut filter.
struct CM_MCS_HIGH_PASS : LCmd {
  CM_MCS_HIGH_PASS(int deviceId, int channel, int frequency, int type);
};

struct CM_MCS_PEQ : LCmd {
  CM_MCS_PEQ(int deviceId, int channel, int band, int gain, int frequency, int q, int type, bool bypass);
};

struct CM_MCS_GAIN : LCmd {
  CM_MCS_GAIN(int deviceId, int channel, int gain);
};

struct CM_MCS_MUTE : LCmd {
  CM_MCS_MUTE(int deviceId, int channel, bool mute);
};

struct CM_MCS_POLARITY : LCmd {
  CM_MCS_POLARITY(int deviceId, int channel, bool inverted);
};

struct CM_MCS_DELAY : LCmd {
  CM_MCS_DELAY(int deviceId, int channel, int samples);
};

/// The test tone: source 0 is the analog input, 1 pink noise, 2 white noise, 3 a sine.
struct CM_MCS_WORK_MODE : LCmd {
  CM_MCS_WORK_MODE(int deviceId, int source, int frequency);
};

struct CM_MCS_MATRIX : LCmd {
  CM_MCS_MATRIX(int deviceId, int channel, int routing);
};

/// The name is cut or padded with NULs to 8 bytes.
struct CM_MCS_CHANNEL_NAME : LCmd {
  CM_MCS_CHANNEL_NAME(int deviceId, int channel, ByteSpan name);
};

struct CM_MCS_GATE : LCmd {
  CM_MCS_GATE(int deviceId, int channel, int attack, int release, int threshold);
};

/// Group 0 is the inputs, 1 the outputs.
struct CM_MCS_DSP_SUB_CTRL : LCmd {
  CM_MCS_DSP_SUB_CTRL(int deviceId, int group, int volume, int mute, int members);
};

struct CM_MCS_RVB : LCmd {
  CM_MCS_RVB(int deviceId, const std::array<std::uint16_t, 4>& values);
};

struct CM_MCS_ECHO : LCmd {
  CM_MCS_ECHO(int deviceId, const std::array<std::uint16_t, 4>& values);
};

/// Group 18 is automatic mixing, 19 camera tracking.
struct CM_MCS_MIX_GATE : LCmd {
  CM_MCS_MIX_GATE(int deviceId, int group, const std::array<std::uint16_t, 5>& values);
};
