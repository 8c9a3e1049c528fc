/*
 * Hides a plot's toolbars for the life of a scope object and then restores them.
 */
#include "widgets/plot/output/PlotOutputScope.h"

#include "widgets/plot/control/PlotComponent.h"

TPlotOutputScope::TPlotOutputScope(TPlotComponent& plot) : plot(&plot), wasUpdating(plot.UpdateActive()) {
  plot.BeginUpdate();
  // Recorded before ShowToolBars hides them, or each would be restored as hidden.
  for (TPlotToolBar* toolBar : plot.ToolBars()) visibilities.emplace_back(toolBar, toolBar->Visible());
  plot.Master().ShowToolBars(false);
}

TPlotOutputScope::~TPlotOutputScope() {
  for (const auto& [toolBar, visible] : visibilities)
    if (toolBar) toolBar->SetVisible(visible);
  if (plot && !wasUpdating) plot->EndUpdate();
}
