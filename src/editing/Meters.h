#pragma once

#include "editing/EditContext.h"

/// The level meters and limit lamps of the main window. Each channel has its own; the channel, gate and compressor
/// pages have one more, which follows the channel on show.
class Meters {
 public:
  explicit Meters(const EditContext& context) : context(context) {}

  void OnLevelReply(const LevelReport& levels);
  void OnGateLevelReply(const GateLevelReport& levels);
  void ResetLevelMeters();

 private:
  void ShowGateLevel(ChannelIndex input, int position);
  void ShowOnStrips(const QString& kind, ChannelIndex channel, int position);
  void ShowOnCompPage(const QString& kind, ChannelIndex output, int position);
  void Show(const QString& name, int position);

  const EditContext& context;
};
