/*
 * Registers a plot whose channel factory makes TXYPlotChannel objects.
 */
#include "widgets/plot/XYPlot.h"

REGISTER_CLASS(TXYPlot);

TXYPlot::TXYPlot(QWidget* parent) : TPlotComponent(parent, MakePlotObject<TXYPlotChannel>) { AddDefaultObjects(); }
