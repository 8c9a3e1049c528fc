/*
 * Builds the factory setting on the first call and hands out the same constant image from then on.
 * Each record starts zeroed, so a field that its builder leaves out is 0. The band, filter and
 * compressor constants are shared by the builders of the records that have such fields.
 */
#include "model/ParameterImage.h"

#include "model/Names.h"
#include "model/ValueCodes.h"

namespace {

// Both filters are off, with their frequencies at the outer ends of the range.
constexpr CutFilters kOpenCuts = {{.Type = 0, .Frequency = 0}, {.Type = 0, .Frequency = kMaxFrequencyIndex}};
constexpr CompressorRecord kIdleCompressor = {.Ratio = 0, .Attack = 49, .Release = 199, .Threshold = 220};

// The number of arguments becomes the array's size, which must equal the record's band count or
// the assignment to Bands does not compile.
template <class... Index>
constexpr auto FlatBands(Index... frequencies) {
  return std::array{
      PeqBandRecord{.Gain = kFlatGainIndex, .Frequency = std::uint16_t(frequencies), .Q = 25, .Type = 0}...};
}
constexpr auto kInputBands = FlatBands(49, 101, 148, 200, 255);
constexpr auto kOutputBands = FlatBands(31, 71, 118, 161, 200, 240, 270);

InputChannelRecord DefaultInput(ChannelIndex n) {
  InputChannelRecord input{};  // gain code 0: an input starts fully attenuated
  input.Name = EncodeChannelName(ChannelShownName(n));
  input.Gate.Attack = 998;
  input.Bands = kInputBands;
  input.Cuts = kOpenCuts;
  // A mask with just its own bit links the input with no other.
  input.LinkMask = ChannelBit(n);
  return input;
}

EffectBusRecord DefaultEffectBus() {
  EffectBusRecord bus{};
  bus.Name = EncodeChannelName(u"Aux Mix");
  bus.InputSelection = 1;
  bus.FbqLevel = 1;
  bus.EffectVolume = 55;
  bus.CameraDefault = 1;
  // Both input masks lie within InputSelection, the rule that LUnitControl::SetMatrixMask keeps up
  // later.
  bus.AutoMix = {.Attack = 499, .Release = 99, .Threshold = kZeroDbThresholdCode, .InputMask = 1, .On = 0};
  bus.CameraTracking = {.Attack = 999, .Release = 2999, .Threshold = kZeroDbThresholdCode, .InputMask = 1, .On = 0};
  bus.Bands = kInputBands;
  bus.Echo = {.PreDelay = 10, .Delay = 200, .Repeat = 60, .Gain = 80};
  bus.Reverb = {.PreDelay = 50, .Reflect = 12, .Time = 139, .Gain = 30};
  bus.Compressor = kIdleCompressor;
  bus.Gain = kZeroDbGainCode;
  return bus;
}

OutputChannelRecord DefaultOutput(ChannelIndex n) {
  OutputChannelRecord output{};
  output.Name = EncodeChannelName(ChannelShownName(n));
  // Bit k of the routing is input k, so each output starts with the input of the same position as
  // its one source.
  output.Routing = output.LinkMask = ChannelBit(n);
  output.Cuts = kOpenCuts;
  output.Bands = kOutputBands;
  output.Compressor = kIdleCompressor;
  output.Gain = kZeroDbGainCode;
  return output;
}

}  // namespace

const ParameterImage& DefaultParameterImage() {
  static const ParameterImage defaults = [] {
    ParameterImage image{};
    image.PresetName = EncodePresetName(QString(kDefaultPresetName));
    for (ChannelIndex n : kInputChannels) image.Inputs[IndexInHalf(n)] = DefaultInput(n);
    image.EffectBus = DefaultEffectBus();
    for (ChannelIndex n : kOutputChannels) image.Outputs[IndexInHalf(n)] = DefaultOutput(n);
    image.SubCtrl.fill({.Volume = 100, .Mute = 0, .MemberMask = 0});
    image.WorkingStatus = 1;
    return image;
  }();
  return defaults;
}
