#pragma once

#include "widgets/plot/channels/XYPlotChannel.h"
#include "widgets/plot/control/PlotComponent.h"

/// A plot of arbitrary curves: its channels draw their points in the order of their arrival.
class TXYPlot : public TPlotComponent {
  Q_OBJECT

 public:
  explicit TXYPlot(QWidget* parent = nullptr);
  /// Throws EInvalidCast for a channel of another class.
  TXYPlotChannel& GetChannel(int index) const {
    return PlotObjectCast<TXYPlotChannel>(TPlotComponent::GetChannel(index));
  }
};
