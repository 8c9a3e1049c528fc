/*
 * Registers a plot with TPlotChannel channels, its default objects added once the base is built.
 */
#include "widgets/plot/TimePlot.h"

REGISTER_CLASS(TTimePlot);

TTimePlot::TTimePlot(QWidget* parent) : TPlotComponent(parent, MakePlotObject<TPlotChannel>) { AddDefaultObjects(); }
