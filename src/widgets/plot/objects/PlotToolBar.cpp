#include "widgets/plot/objects/PlotToolBar.h"

#include "widgets/plot/control/PlotComponent.h"

TPlotToolBar::TPlotToolBar(TPlotComponent& plot) : TPlotLayoutObject(plot, TPlotObjectKind::ToolBar) {
  FHorizontal = true;
}

void TPlotToolBar::SetZoomInOutFactor(double value) { Store(FZoomInOutFactor, std::max(1.0, value)); }

void TPlotToolBar::RunAction(TPlotToolBarButtonType button, const std::function<void()>& action) {
  bool cancel = false;
  Plot().Raise(&TPlotEvents::OnBeforeToolBarButtonClick, *this, button, cancel);
  if (cancel) return;
  action();
  DoInvalidateNow();
  Plot().Raise(&TPlotEvents::OnToolBarButtonClick, *this, button);
}

void TPlotToolBar::DoButtonClickSelect() {
  RunAction(iptbbtSelect, [this] {
    selectActive = !selectActive;
    zoomBoxActive = false;
    if (selectActive) Plot().DisableAllTracking();
  });
}

void TPlotToolBar::DoButtonClickZoomBox() {
  RunAction(iptbbtZoomBox, [this] {
    selectActive = false;
    zoomBoxActive = !zoomBoxActive;
  });
}
