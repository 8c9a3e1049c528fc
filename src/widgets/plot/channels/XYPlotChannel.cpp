/*
 * Suspends and resumes group 0 of the OPC manager; without a manager both calls do nothing.
 */
#include "widgets/plot/channels/XYPlotChannel.h"

#include "widgets/plot/opc/OPCManager.h"

void TXYPlotChannel::OPCActivateSuspend() {
  OPCActivate();
  OPCUpdateSuspend();
}

void TXYPlotChannel::OPCUpdateSuspend() {
  if (opcManager) opcManager->Group(0).Suspend();
}

void TXYPlotChannel::OPCUpdateResume() {
  if (opcManager) opcManager->Group(0).Resume();
}
