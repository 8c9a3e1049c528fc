#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"

PUBLISHED_ENUM(TPlotToolBarButtonType, iptbbtResume, iptbbtPause, iptbbtScrollAxesMode, iptbbtZoomAxesMode,
               iptbbtSelect, iptbbtZoomBox, iptbbtZoomOut, iptbbtZoomIn, iptbbtCursor, iptbbtEdit, iptbbtCopy,
               iptbbtSave, iptbbtPrint, iptbbtPreview);

/// The row of command buttons. The first toolbar's latched buttons are the plot's interaction modes.
class TPlotToolBar : public TPlotLayoutObject {
  Q_OBJECT
  NO_DECLARED_DEFAULT(Horizontal)
  PUBLISHED(bool, ShowResumeButton, true)
  PUBLISHED(bool, ShowPauseButton, true)
  PUBLISHED(bool, ShowAxesModeButtons, true)
  PUBLISHED(bool, ShowZoomInOutButtons, true)
  PUBLISHED(bool, ShowSelectButton, false)
  PUBLISHED(bool, ShowZoomBoxButton, true)
  PUBLISHED(bool, ShowCursorButton, true)
  PUBLISHED(bool, ShowEditButton, true)
  PUBLISHED(bool, ShowCopyButton, true)
  PUBLISHED(bool, ShowSaveButton, true)
  PUBLISHED(bool, ShowPrintButton, true)
  PUBLISHED(bool, ShowPreviewButton, false)
  PUBLISHED_WITH_SETTER(double, ZoomInOutFactor, 2)
  PUBLISHED(bool, FlatBorder, false)
  PUBLISHED(bool, FlatButtons, false)
  PUBLISHED(bool, SmallButtons, false)

  explicit TPlotToolBar(TPlotComponent& plot);

  bool SelectActive() const { return selectActive; }
  bool ZoomBoxActive() const { return zoomBoxActive; }
  void DoButtonClickSelect();
  void DoButtonClickZoomBox();

  int GetRequiredWidth(TCanvas&) override { return FSmallButtons ? 28 : 36; }

 private:
  /// Runs a button's action between the plot's two toolbar events, unless the first cancels it.
  void RunAction(TPlotToolBarButtonType button, const std::function<void()>& action);

  bool selectActive = false;
  bool zoomBoxActive = false;
};
