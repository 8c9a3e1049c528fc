// Every processing parameter of the device, in the byte layout that the device and the files share.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "common/Channels.h"

/// NUL-padded; a full name has no terminator.
using ChannelNameBytes = std::array<std::uint8_t, 8>;
/// Padded with blanks.
using PresetNameBytes = std::array<std::uint8_t, 14>;

inline constexpr int kUserPresetCount = 21;
inline constexpr char kDefaultPresetName[] = "Default Preset";

/// Whether the band is bypassed is a bit of the channel's PeqBypassBits.
struct PeqBandRecord {
  std::uint16_t Gain;
  std::uint16_t Frequency;
  std::uint8_t Q;
  std::uint8_t Type;
  bool operator==(const PeqBandRecord&) const = default;
};

struct CutFilterRecord {
  std::uint16_t Type;  // 0 is off, 1 to 20 the slopes
  std::uint16_t Frequency;
  bool operator==(const CutFilterRecord&) const = default;
};

struct CutFilters {
  CutFilterRecord HighPass;  // the low cut
  CutFilterRecord LowPass;   // the high cut
  bool operator==(const CutFilters&) const = default;
};

struct CompressorRecord {
  std::uint16_t Ratio, Attack, Release, Threshold;
  bool operator==(const CompressorRecord&) const = default;
};

struct GateRecord {
  std::uint16_t Attack, Release, Threshold;
  bool operator==(const GateRecord&) const = default;
};

struct MixGateRecord {
  std::uint16_t Attack, Release, Threshold, InputMask, On;
  bool operator==(const MixGateRecord&) const = default;
};

struct SubCtrlRecord {
  std::uint16_t Volume, Mute, MemberMask;
  bool operator==(const SubCtrlRecord&) const = default;
};

struct EchoRecord {
  std::uint16_t PreDelay, Delay, Repeat, Gain;
  bool operator==(const EchoRecord&) const = default;
};

struct ReverbRecord {
  std::uint16_t PreDelay, Reflect, Time, Gain;
  bool operator==(const ReverbRecord&) const = default;
};

struct InputChannelRecord {
  ChannelNameBytes Name;
  std::uint8_t Phantom;
  std::uint8_t MicGainStep;  // 0 is line level
  GateRecord Gate;
  std::array<PeqBandRecord, kInputBandCount> Bands;
  CutFilters Cuts;
  std::uint16_t Gain;
  std::uint16_t Polarity;
  std::uint16_t LinkMask;
  bool operator==(const InputChannelRecord&) const = default;
};

struct EffectBusRecord {
  ChannelNameBytes Name;
  std::uint8_t InputSelection;
  std::uint8_t Spare1;
  std::uint16_t FbqLevel;
  std::uint8_t EffectOn;
  std::uint8_t EffectVolume;
  std::uint8_t CameraDefault;
  std::uint8_t Spare2;
  std::uint16_t AutoMixSlope;
  MixGateRecord AutoMix;
  MixGateRecord CameraTracking;
  std::array<PeqBandRecord, kInputBandCount> Bands;
  EchoRecord Echo;
  ReverbRecord Reverb;
  CompressorRecord Compressor;
  std::uint16_t Gain;
  bool operator==(const EffectBusRecord&) const = default;
};

struct OutputChannelRecord {
  ChannelNameBytes Name;
  std::uint16_t Routing;  // bits 0 to 7 are the inputs, bit 8 the effect bus
  CutFilters Cuts;
  std::array<PeqBandRecord, kOutputBandCount> Bands;
  CompressorRecord Compressor;
  std::uint16_t Gain;
  std::uint16_t Polarity;
  std::uint16_t Delay;  // samples
  std::uint16_t LinkMask;
  bool operator==(const OutputChannelRecord&) const = default;
};

/// A switch of every channel: one bit for each input and output, and a whole word for the effect bus.
struct ChannelBits {
  std::uint16_t Inputs, EffectBus, Outputs;
  bool operator==(const ChannelBits&) const = default;

  std::uint16_t& WordOf(ChannelIndex n) { return IsInput(n) ? Inputs : n == kEffectBus ? EffectBus : Outputs; }
  std::uint16_t WordOf(ChannelIndex n) const { return ChannelBits(*this).WordOf(n); }
  bool IsSet(ChannelIndex n) const { return n == kEffectBus ? EffectBus : WordOf(n) & ChannelBit(n); }
};

struct ParameterImage {
  std::uint16_t Spare;
  PresetNameBytes PresetName;
  std::array<InputChannelRecord, kChannelsPerHalf> Inputs;
  EffectBusRecord EffectBus;
  std::array<OutputChannelRecord, kChannelsPerHalf> Outputs;
  ChannelBits MuteBits;
  std::array<std::uint16_t, kChannelCount + 1> PeqBypassBits;  // the inputs, the effect bus, the outputs
  std::array<SubCtrlRecord, 2> SubCtrl;                        // the input group, the output group
  std::uint16_t TestToneSource;
  std::uint16_t SineFrequency;
  std::uint16_t DelayUnit;
  std::uint16_t WorkingStatus;
  ChannelBits EqBypassBits;
  bool operator==(const ParameterImage&) const = default;
};

static_assert(std::endian::native == std::endian::little, "the records are copied to and from the wire as they are");
static_assert(sizeof(InputChannelRecord) == 60 && sizeof(EffectBusRecord) == 94 && sizeof(OutputChannelRecord) == 76);
static_assert(sizeof(ParameterImage) == 1264);

/// The factory setting.
const ParameterImage& DefaultParameterImage();
