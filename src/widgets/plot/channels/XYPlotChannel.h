#pragma once

#include "widgets/plot/channels/OPCPlotChannel.h"

/// A channel that draws its points in the order of their arrival, whatever their X. A pair of OPC items can feed it.
class TXYPlotChannel : public TOPCPlotChannel {
  Q_OBJECT
  PUBLISHED_OPC_ITEM_SETTINGS()

  explicit TXYPlotChannel(TPlotComponent& plot) : TOPCPlotChannel(plot) {}

  /// The trace breaks at a null point and runs on over an empty one. Such a point at (0, 0) marks a gap only, and
  /// goes neither into the statistics, nor to the axes, nor into the log.
  int AddNull() { return AddBarePoint({.Null = true}); }
  int AddEmpty() { return AddBarePoint({.Empty = true}); }

  void OPCActivateSuspend();
  void OPCUpdateSuspend();
  void OPCUpdateResume();

 private:
  void OPCSubscribe() override { OPCSubscribePair(); }
};
