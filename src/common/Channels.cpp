/*
 * Derives a channel's names and curve colour from its half and its place in that half. Input 2 has
 * the suffix "InC" but the shown name "In3", while channel 10 is "Out3" in both.
 */
#include "common/Channels.h"

#include <array>

QChar ChannelLetter(ChannelIndex channel) { return QChar((IsInput(channel) ? u'A' : u'1') + IndexInHalf(channel)); }

QString ChannelSuffix(ChannelIndex channel) {
  // The bus is tested first: 18 % 8 is 2, so the line below would call it "Out3".
  if (channel == kEffectBus) return "Eff";
  return QString(IsInput(channel) ? "In" : "Out") + ChannelLetter(channel);
}

QString ChannelShownName(ChannelIndex channel) {
  if (channel == kEffectBus) return "Aux";
  return (IsInput(channel) ? "In" : "Out") + QString::number(IndexInHalf(channel) + 1);
}

TColor ChannelColour(ChannelIndex channel) {
  static constexpr std::array<TColor, kChannelCount> kColours = {
      clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, Rgb(58, 110, 165), clGray,
      clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clSkyBlue,         clCream};
  return IsInput(channel) || IsOutput(channel) ? kColours[channel] : clWhite;
}
