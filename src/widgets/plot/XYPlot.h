#pragma once

#include "widgets/plot/channels/XYPlotChannel.h"
#include "widgets/plot/control/PlotComponent.h"

/// A plot of arbitrary curves: its channels draw their points in the order of their arrival.
class TXYPlot : public TPlotComponent {
  Q_OBJECT

 public:
  explicit TXYPlot(QWidget* parent = nullptr);
  TXYPlotChannel& GetChannel(int index) const {
    return static_cast<TXYPlotChannel&>(TPlotComponent::GetChannel(index));
  }
};
