#pragma once

#include "widgets/plot/channels/PlotChannelCustom.h"
#include "widgets/plot/opc/OPCItem.h"

class TOPCManager;

/// Publishes a property of the channel's OPC item at `Index`.
#define PUBLISHED_OPC_SETTING(Type, Name, Index, Setting, Default) \
  PUBLISHED_ACCESSORS(Type, Name)                                  \
  DECLARED_DEFAULT(Name, Default)                                  \
  Type Name() const { return opcItems.Item(Index).Setting(); }     \
  void Set##Name(const Type& value) { opcItems.Item(Index).Set##Setting(value); }

/// A channel that draws its points in the order of their arrival, whatever their X. A pair of OPC items can feed it.
class TXYPlotChannel : public TPlotChannelCustom {
  Q_OBJECT
  PUBLISHED_OPC_SETTING(QString, OPCComputerName, 0, ComputerName, "Local")
  PUBLISHED_OPC_SETTING(QString, OPCServerName, 0, ServerName, {})
  PUBLISHED_OPC_SETTING(QString, OPCItemName, 0, ItemName, {})   // gives X
  PUBLISHED_OPC_SETTING(QString, OPCItem2Name, 1, ItemName, {})  // gives Y
  PUBLISHED_OPC_SETTING(int, OPCUpdateRate, 0, UpdateRate, 500)
  PUBLISHED_OPC_SETTING(double, OPCScalar, 0, Scalar, 0)
  PUBLISHED_OPC_SETTING(double, OPCOffset, 0, Offset, 0)
  PUBLISHED_OPC_SETTING(double, OPCScalar2, 1, Scalar, 0)
  PUBLISHED_OPC_SETTING(double, OPCOffset2, 1, Offset, 0)
  PUBLISHED_OPC_SETTING(bool, OPCAutoConnect, 0, AutoConnect, true)

  explicit TXYPlotChannel(TPlotComponent& plot);
  ~TXYPlotChannel() override;

  /// The trace breaks at a null point and runs on over an empty one.
  int AddNull() { return AddUntrackedPoint({.Null = true}); }
  int AddEmpty() { return AddUntrackedPoint({.Empty = true}); }

  bool OPCActive() const { return opcItems.Item(0).Active(); }
  bool OPCQualityGood() const { return opcItems.Item(0).QualityGood(); }
  /// From now on every update of the two items adds a point.
  void OPCActivate();
  void OPCActivateSuspend();
  void OPCDeactivate();
  void OPCUpdateSuspend();
  void OPCUpdateResume();

  void Inserted() override;

 private:
  std::unique_ptr<TOPCManager> opcManager;  // holds one group, from the first activation on
  TOPCItemManager opcItems;
};
