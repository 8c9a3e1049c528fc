/*
 * Spreads each level reply over the meters and lamps, which are found by names built from a kind
 * and a channel suffix. A channel's own meter is always written; the shared meter of a page is
 * written only when the context says that this channel is on show there.
 */
#include "editing/Meters.h"

#include "curves/LevelBar.h"

void Meters::OnLevelReply(const LevelReport& levels) {
  Show("pbLevelEff", levels.EffectPosition);
  for (const ChannelIndex input : kInputChannels) {
    ShowOnStrips("pbLevel", input, levels.Positions[input]);
    ShowGateLevel(input, levels.Positions[input]);
  }
  for (const ChannelIndex output : kOutputChannels) {
    // The lamp takes this as position 0 or 1. With a ratio of 0 it stays dark, whatever the device
    // reports.
    const bool limiting =
        levels.OutputCompressing[IndexInHalf(output)] && context.Model.GetCompressor(output).Ratio != 0;
    ShowOnStrips("pbLevel", output, levels.Positions[output]);
    ShowOnStrips("pbLimit", output, limiting);
    ShowOnCompPage("pbLevel", output, levels.Positions[output]);
    ShowOnCompPage("pbLimit", output, limiting);
  }
}

void Meters::OnGateLevelReply(const GateLevelReport& levels) {
  for (const ChannelIndex input : kInputChannels) ShowGateLevel(input, levels.Positions[input]);
}

void Meters::ResetLevelMeters() {
  // An empty report takes the normal path, so the channels' own meters and lamps are reset as
  // well.
  OnLevelReply({});
  // That path reaches a channel page's meter only for the channel on show, so the other half's
  // would keep its last level.
  for (const char* channelPageMeter : {"pbLevelInA", "pbLevelOut1", "pbLimitOut1"}) Show(channelPageMeter, 0);
  // Back to the light caption that every switch face carries; a dark one would vanish on the grey face of one off.
  for (const ChannelIndex input : kInputChannels)
    context.Window.Find<TControl>(QString("btn%1MatrixEff").arg(ChannelLetter(input))).SetFontColor(clWhite);
}

void Meters::ShowGateLevel(ChannelIndex input, int position) {
  Show("pbLevelGate" + ChannelSuffix(input), position);
  if (input == context.GatePageChannel) Show("pbLevelGateIn", position);
}

void Meters::ShowOnStrips(const QString& kind, ChannelIndex channel, int position) {
  Show(kind + "Backup" + ChannelSuffix(channel), position);
  // Each half has one page meter, named after its first channel: with Out3 on show, its level goes
  // to the meter of Out1.
  if (channel == context.ShownChannel) Show(kind + ChannelSuffix(FirstOfHalf(channel)), position);
}

void Meters::ShowOnCompPage(const QString& kind, ChannelIndex output, int position) {
  Show(kind + "Comp" + ChannelSuffix(output), position);
  if (output == context.CompPageChannel) Show(kind + "CompOut", position);
}

void Meters::Show(const QString& name, int position) { context.Window.Find<LProgressBar>(name).SetPosition(position); }
