#pragma once

#include "widgets/plot/channels/PlotChannel.h"
#include "widgets/plot/control/PlotComponent.h"

/// A plot of values over time, whose X axes scroll with the data.
class TTimePlot : public TPlotComponent {
  Q_OBJECT

 public:
  explicit TTimePlot(QWidget* parent = nullptr);
  /// Throws EInvalidCast for a channel of another class.
  TPlotChannel& GetChannel(int index) const { return PlotObjectCast<TPlotChannel>(TPlotComponent::GetChannel(index)); }
  bool IsTimePlot() const override { return true; }
};
