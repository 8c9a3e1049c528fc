/*
 * Decodes a preset body into a parameter image and holds its codes against the range of each
 * setting. One RangeCheck collects the verdict over inputs, effect bus, outputs, mutes, bypass
 * bits and sub groups. A single code out of range settles the result, but the checks run on to the
 * end and do not tell which field failed.
 */
#include "model/CodeRanges.h"

#include <span>

#include "model/ValueCodes.h"

namespace {

// The highest codes. Each lowest is 0 but for the few that are given.
constexpr int kHighestFlag = 1;
constexpr int kHighestMicGainStep = 51;     // 50 dB
constexpr int kHighestGainCode = 400;       // +12 dB
constexpr int kHighestBandType = 6;         // all-pass of the second order
constexpr int kHighestCutType = 20;         // Linkwitz-Riley 48 dB per octave
constexpr int kHighestRatio = 15;           // limiting
constexpr int kHighestThresholdCode = 220;  // +20 dB
constexpr int kHighestTimeCode = 998;       // 999 ms
constexpr int kHighestBusAttackCode = 199;  // 200 ms
constexpr int kHighestMixGateTimeCode = 4999;
// 100 codes make 50 dB here, so one code is half a decibel.
constexpr int kLowestMixGateThresholdCode = kZeroDbThresholdCode - 100;  // -50 dB
// 32640 samples in 680 ms are 48 per millisecond, which is a rate of 48 kHz.
constexpr int kHighestDelay = 32640;                                     // samples, 680 ms
constexpr int kHighestChannelMask = 0xFF;
// One bit more than a channel mask: 0x100 passes as a routing but fails as a link mask.
constexpr int kHighestRouting = 0x1FF;  // the inputs and the effect bus
constexpr int kHighestFbqLevel = 4;
constexpr int kHighestPercent = 100;
constexpr int kFirstCamera = 1, kLastCamera = 8;
constexpr int kHighestSlope = 3;  // -6 dB
constexpr int kHighestEchoDelay = 400, kHighestPreDelay = 250, kHighestReverbTime = 199;

// Gathers many range checks into one answer. It starts out true, so a check that never sees a code
// holds.
class RangeCheck {
 public:
  // Both limits belong to the range: with a highest of 51, 51 passes and 52 fails. An earlier
  // failure is kept, whatever follows. The highest comes before the lowest, so that the lowest can
  // be left out.
  void operator()(int code, int highest, int lowest = 0) { holds = holds && code >= lowest && code <= highest; }
  bool Holds() const { return holds; }

  void Bands(std::span<const PeqBandRecord> bands) {
    for (const PeqBandRecord& band : bands) {
      (*this)(band.Gain, kMaxGainIndex);
      (*this)(band.Frequency, kMaxFrequencyIndex);
      (*this)(band.Q, kMaxQIndex);
      (*this)(band.Type, kHighestBandType);
    }
  }
  void Cuts(const CutFilters& cuts) {
    for (const CutFilterRecord& cut : {cuts.HighPass, cuts.LowPass}) {
      (*this)(cut.Type, kHighestCutType);
      (*this)(cut.Frequency, kMaxFrequencyIndex);
    }
  }
  // The attack limit is the caller's, because the effect bus stops earlier than the outputs: a
  // code of 500 passes for an output and fails for the bus.
  void Compressor(const CompressorRecord& compressor, int highestAttack) {
    (*this)(compressor.Ratio, kHighestRatio);
    (*this)(compressor.Attack, highestAttack);
    (*this)(compressor.Release, kHighestTimeCode);
    (*this)(compressor.Threshold, kHighestThresholdCode);
  }
  // Unlike the other thresholds, this one has a floor above 0 and ends at 0 dB, so it spans 101
  // codes. The times reach further than those of an input's gate: 1000 passes here and fails
  // there.
  void MixGate(const MixGateRecord& gate) {
    (*this)(gate.Attack, kHighestMixGateTimeCode);
    (*this)(gate.Release, kHighestMixGateTimeCode);
    (*this)(gate.Threshold, kZeroDbThresholdCode, kLowestMixGateThresholdCode);
    (*this)(gate.InputMask, kHighestChannelMask);
    (*this)(gate.On, kHighestFlag);
  }

 private:
  bool holds = true;
};

}  // namespace

bool HasCodesInRange(ByteSpan presetBody) {
  // Must come before first(), which is undefined for more bytes than there are. A longer body is
  // accepted and its tail ignored.
  if (presetBody.size() < kPresetBodySize) return false;
  // Begins with the defaults, so whatever the decoding does not set still holds a defined value.
  ParameterImage image = DefaultParameterImage();
  DecodeStreamBody(presetBody.first(kPresetBodySize), image);
  RangeCheck check;

  for (const InputChannelRecord& input : image.Inputs) {
    check(input.Phantom, kHighestFlag);
    check(input.MicGainStep, kHighestMicGainStep);
    check(input.Gate.Attack, kHighestTimeCode);
    check(input.Gate.Release, kHighestTimeCode);
    check(input.Gate.Threshold, kHighestThresholdCode);
    check.Bands(input.Bands);
    check.Cuts(input.Cuts);
    check(input.Gain, kHighestGainCode);
    check(input.Polarity, kHighestFlag);
    check(input.LinkMask, kHighestChannelMask);
  }

  // The input selection is put together from the raw bytes, low byte first: 0x05 followed by 0x01
  // gives 0x105 and fails, although the image would show a harmless 0x05.
  const EffectBusRecord& bus = image.EffectBus;
  // The image keeps only the low byte of the selection, but its whole word goes to the device.
  check(presetBody[kBusSelectionAt] | presetBody[kBusSelectionAt + 1] << 8, kHighestChannelMask);
  check(bus.FbqLevel, kHighestFbqLevel);
  check(bus.EffectOn, kHighestFlag);
  check(bus.EffectVolume, kHighestPercent);
  // Cameras count from 1, so a code of 0 fails here, unlike in most fields.
  check(bus.CameraDefault, kLastCamera, kFirstCamera);
  check(bus.AutoMixSlope, kHighestSlope);
  check.MixGate(bus.AutoMix);
  check.MixGate(bus.CameraTracking);
  check.Bands(bus.Bands);
  check(bus.Echo.PreDelay, kHighestPreDelay);
  check(bus.Echo.Delay, kHighestEchoDelay);
  check(bus.Echo.Repeat, kHighestPercent);
  check(bus.Echo.Gain, kHighestPercent);
  check(bus.Reverb.PreDelay, kHighestPreDelay);
  check(bus.Reverb.Reflect, kHighestPercent);
  check(bus.Reverb.Time, kHighestReverbTime);
  check(bus.Reverb.Gain, kHighestPercent);
  check.Compressor(bus.Compressor, kHighestBusAttackCode);
  check(bus.Gain, kHighestGainCode);

  for (const OutputChannelRecord& output : image.Outputs) {
    check(output.Routing, kHighestRouting);
    check.Cuts(output.Cuts);
    check.Bands(output.Bands);
    check.Compressor(output.Compressor, kHighestTimeCode);
    check(output.Gain, kHighestGainCode);
    check(output.Polarity, kHighestFlag);
    check(output.Delay, kHighestDelay);
    check(output.LinkMask, kHighestChannelMask);
  }

  // Any word but 0 mutes the effect bus; the halves have a bit for each channel.
  check(image.MuteBits.Inputs, kHighestChannelMask);
  check(image.MuteBits.Outputs, kHighestChannelMask);
  // Each word has one bit per band, so the highest value is all of them set: 5 bands would allow
  // up to 31, and 32 would name a sixth. The word at kChannelsPerHalf itself is still held to the
  // input band count; the output count applies from the next one on.
  for (std::size_t word = 0; word < image.PeqBypassBits.size(); ++word) {
    const bool isOutput = word > kChannelsPerHalf;
    check(image.PeqBypassBits[word], (1 << (isOutput ? kOutputBandCount : kInputBandCount)) - 1);
  }
  for (const SubCtrlRecord& group : image.SubCtrl) {
    check(group.Volume, kHighestPercent);
    check(group.Mute, kHighestFlag);
    check(group.MemberMask, kHighestChannelMask);
  }
  return check.Holds();
}
