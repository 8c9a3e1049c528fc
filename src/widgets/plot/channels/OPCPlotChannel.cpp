#include "widgets/plot/channels/OPCPlotChannel.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/opc/OPCManager.h"

TOPCPlotChannel::TOPCPlotChannel(TPlotComponent& plot) : TPlotChannelCustom(plot) {
  connect(&opcItems, &TOPCItemManager::OnGetDesigning, this,
          [this](QObject*, bool& designing) { designing = Plot().GetDesigning(); });
  for (int i = 0; i < 2; ++i) opcItems.Item(opcItems.Add()).SetPropertyName("Data");
}

TOPCPlotChannel::~TOPCPlotChannel() = default;

void TOPCPlotChannel::DoInsert() {
  const TOPCItem& first = opcItems.Item(0);
  if (first.AutoConnect() && !first.ItemName().trimmed().isEmpty()) OPCActivate();
}

void TOPCPlotChannel::OPCActivate() {
  if (OPCLibraryMissing() || Plot().GetDesigning()) return;
  OPCDeactivate();
  // The group goes, and the first item must not go on naming it.
  if (opcManager && opcManager->GetGroupIndex(opcItems.Item(0).GroupName()) >= 0) opcItems.Item(0).SetGroupName({});
  opcManager.reset();
  OPCSubscribe();
}

void TOPCPlotChannel::OPCSubscribePair() {
  opcManager = std::make_unique<TOPCManager>();
  connect(opcManager.get(), &TOPCManager::OnAfterGroupUpdate, this, &TOPCPlotChannel::OPCGroupUpdate);
  // The address makes the name unique among all channels.
  const QString group = QString::asprintf("%p", static_cast<void*>(opcManager.get()));
  const TOPCItem& first = opcItems.Item(0);
  opcManager->GroupAdd(group, first.ComputerName(), first.ServerName(), first.UpdateRate());
  for (int i = 0; i < opcItems.Count(); ++i) {
    opcItems.Item(i).SetGroupName(group);
    opcItems.Item(i).Activate();
  }
}

void TOPCPlotChannel::OPCGroupUpdate() {
  // A deactivated pair keeps its group until the next activation, and adds nothing meanwhile.
  if (OPCActive()) AddXY(opcItems.Item(0).Data().toDouble(), opcItems.Item(1).Data().toDouble());
}

void TOPCPlotChannel::OPCDeactivate() {
  for (int i = 0; i < opcItems.Count(); ++i) opcItems.Item(i).Deactivate();
}
