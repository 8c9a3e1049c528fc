// The numbering of channels and pages that control tags, the model and the commands share.
#pragma once

#include <QString>
#include <ranges>

#include "platform/Color.h"

/// 0 to 7 are the inputs A to H and 8 to 15 the outputs 1 to 8; the rest are named below.
using ChannelIndex = int;

inline constexpr int kChannelsPerHalf = 8;
inline constexpr int kChannelCount = 16;
inline constexpr ChannelIndex kFirstInput = 0;
inline constexpr ChannelIndex kFirstOutput = 8;
inline constexpr ChannelIndex kGainPageInputGraph = 16;
inline constexpr ChannelIndex kGainPageOutputGraph = 17;
inline constexpr ChannelIndex kEffectBus = 18;  // in the mix-gate command: the automatic mixer
inline constexpr ChannelIndex kCameraTracking = 19;

inline constexpr auto kInputChannels = std::views::iota(kFirstInput, kFirstOutput);
inline constexpr auto kOutputChannels = std::views::iota(kFirstOutput, kChannelCount);
inline constexpr auto kAllChannels = std::views::iota(kFirstInput, kChannelCount);

constexpr bool IsInput(ChannelIndex channel) { return channel >= kFirstInput && channel < kFirstOutput; }
constexpr bool IsOutput(ChannelIndex channel) { return channel >= kFirstOutput && channel < kChannelCount; }
/// 0 to 7: the place of an input among the inputs or of an output among the outputs, and so its bit in a mask.
constexpr int IndexInHalf(ChannelIndex channel) { return channel % kChannelsPerHalf; }
constexpr unsigned ChannelBit(ChannelIndex channel) { return 1u << IndexInHalf(channel); }
constexpr ChannelIndex FirstOfHalf(ChannelIndex channel) { return IsOutput(channel) ? kFirstOutput : kFirstInput; }
/// All inputs for an input, all outputs for an output.
constexpr auto ChannelsOfHalf(ChannelIndex channel) { return IsOutput(channel) ? kOutputChannels : kInputChannels; }

inline constexpr int kInputBandCount = 5;  // the effect bus has as many
inline constexpr int kOutputBandCount = 7;
constexpr int BandCountOf(ChannelIndex channel) { return IsOutput(channel) ? kOutputBandCount : kInputBandCount; }

/// The ending of a channel's control names: "InA" to "InH", "Out1" to "Out8", "Eff".
QString ChannelSuffix(ChannelIndex channel);
/// The last character of that ending: 'A' to 'H', '1' to '8'.
QChar ChannelLetter(ChannelIndex channel);
/// "In1" to "In8", "Out1" to "Out8", "Aux".
QString ChannelShownName(ChannelIndex channel);
/// The colour of a channel's curve; white for anything but an input or an output.
TColor ChannelColour(ChannelIndex channel);

/// The tag of a page button: an input's or output's ChannelIndex, or one of the function pages.
using PageIndex = int;

inline constexpr PageIndex pgComp = 16;
inline constexpr PageIndex pgDelay = 17;
inline constexpr PageIndex pgEffect = 18;
inline constexpr PageIndex pgMatrix = 19;
inline constexpr PageIndex pgGate = 20;
inline constexpr PageIndex pgGain = 21;
inline constexpr int kPageCount = 22;

constexpr bool IsChannelPage(PageIndex page) { return IsInput(page) || IsOutput(page); }
