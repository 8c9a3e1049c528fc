#pragma once

#include <QPointer>
#include <vector>

class TPlotComponent;
class TPlotToolBar;

/// While one lives, the plot has no toolbars on it and holds its repaints back, so that a picture can be taken of it.
/// Each toolbar gets its own visibility back.
class TPlotOutputScope {
 public:
  explicit TPlotOutputScope(TPlotComponent& plot);
  TPlotOutputScope(const TPlotOutputScope&) = delete;
  ~TPlotOutputScope();

 private:
  QPointer<TPlotComponent> plot;  // a handler may delete it, and a modal loop run that
  bool wasUpdating;
  std::vector<std::pair<QPointer<TPlotToolBar>, bool>> visibilities;
};
