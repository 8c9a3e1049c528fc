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

/// The settings of the two items that both kinds of channel publish, each after its own properties.
#define PUBLISHED_OPC_ITEM_SETTINGS()                                       \
  PUBLISHED_OPC_SETTING(QString, OPCComputerName, 0, ComputerName, "Local") \
  PUBLISHED_OPC_SETTING(QString, OPCServerName, 0, ServerName, {})          \
  PUBLISHED_OPC_SETTING(QString, OPCItemName, 0, ItemName, {})              \
  PUBLISHED_OPC_SETTING(QString, OPCItem2Name, 1, ItemName, {})             \
  PUBLISHED_OPC_SETTING(int, OPCUpdateRate, 0, UpdateRate, 500)             \
  PUBLISHED_OPC_SETTING(double, OPCScalar, 0, Scalar, 0)                    \
  PUBLISHED_OPC_SETTING(double, OPCOffset, 0, Offset, 0)                    \
  PUBLISHED_OPC_SETTING(double, OPCScalar2, 1, Scalar, 0)                   \
  PUBLISHED_OPC_SETTING(double, OPCOffset2, 1, Offset, 0)                   \
  PUBLISHED_OPC_SETTING(bool, OPCAutoConnect, 0, AutoConnect, true)

/// A channel with two OPC items that can feed it. As a pair, the first gives X and the second Y. It publishes none of
/// their settings, so that each kind of channel can put them in its own place.
class TOPCPlotChannel : public TPlotChannelCustom {
  Q_OBJECT

 public:
  ~TOPCPlotChannel() override;

  bool OPCActive() const { return opcItems.Item(0).Active(); }
  bool OPCQualityGood() const { return opcItems.Item(0).QualityGood(); }
  /// From now on every update adds a point.
  void OPCActivate();
  void OPCDeactivate();
  /// The pair's group has been updated: while active, the channel adds the first item's value as X and the second's
  /// as Y.
  void OPCGroupUpdate();

  void DoInsert() override;

 protected:
  explicit TOPCPlotChannel(TPlotComponent& plot);

  /// Activates the items, both of which are idle.
  virtual void OPCSubscribe() = 0;
  /// Puts both items into a new group of the channel's own, whose updates add the points.
  void OPCSubscribePair();

  std::unique_ptr<TOPCManager> opcManager;  // holds the pair's group
  TOPCItemManager opcItems;
};
