#include "widgets/plot/objects/PlotLegend.h"

void TPlotLegend::SetWrapColDesiredCount(int value) { Store(FWrapColDesiredCount, std::max(value, 1)); }

void TPlotLegend::SetWrapRowDesiredCount(int value) { Store(FWrapRowDesiredCount, std::max(value, 1)); }
