#include "widgets/plot/channels/XYPlotChannel.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/opc/OPCManager.h"

TXYPlotChannel::TXYPlotChannel(TPlotComponent& plot) : TPlotChannelCustom(plot) {
  connect(&opcItems, &TOPCItemManager::OnGetDesigning, this,
          [this](QObject*, bool& designing) { designing = Plot().GetDesigning(); });
  for (int i = 0; i < 2; ++i) opcItems.Item(opcItems.Add()).SetPropertyName("Data");
}

TXYPlotChannel::~TXYPlotChannel() = default;

void TXYPlotChannel::Inserted() {
  if (OPCAutoConnect() && !OPCItemName().trimmed().isEmpty()) OPCActivate();
}

void TXYPlotChannel::OPCActivate() {
  if (OPCLibraryMissing() || Plot().GetDesigning()) return;
  OPCDeactivate();
  opcManager = std::make_unique<TOPCManager>();
  connect(opcManager.get(), &TOPCManager::OnAfterGroupUpdate, this, [this] {
    if (OPCActive()) AddXY(opcItems.Item(0).Data().toDouble(), opcItems.Item(1).Data().toDouble());
  });
  // The address makes the name unique among all channels.
  const QString group = QString::asprintf("%p", static_cast<void*>(opcManager.get()));
  opcManager->GroupAdd(group, OPCComputerName(), OPCServerName(), OPCUpdateRate());
  for (int i = 0; i < opcItems.Count(); ++i) {
    opcItems.Item(i).SetGroupName(group);
    opcItems.Item(i).Activate();
  }
}

void TXYPlotChannel::OPCActivateSuspend() {
  OPCActivate();
  OPCUpdateSuspend();
}

void TXYPlotChannel::OPCDeactivate() {
  for (int i = 0; i < opcItems.Count(); ++i) opcItems.Item(i).Deactivate();
}

void TXYPlotChannel::OPCUpdateSuspend() {
  if (opcManager) opcManager->Group(0).Suspend();
}

void TXYPlotChannel::OPCUpdateResume() {
  if (opcManager) opcManager->Group(0).Resume();
}
