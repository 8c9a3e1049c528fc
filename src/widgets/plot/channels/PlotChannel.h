#pragma once

#include "widgets/plot/channels/PlotChannelCustom.h"

/// The channel of a time plot.
class TPlotChannel : public TPlotChannelCustom {
  Q_OBJECT

 public:
  explicit TPlotChannel(TPlotComponent& plot) : TPlotChannelCustom(plot) {}
};
