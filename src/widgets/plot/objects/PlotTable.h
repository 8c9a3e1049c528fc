#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"

/// A grid of texts in a band beside the data view.
class TPlotTable : public TPlotLayoutObject {
  Q_OBJECT

 public:
  explicit TPlotTable(TPlotComponent& plot) : TPlotLayoutObject(plot, TPlotObjectKind::Table) {}
};
