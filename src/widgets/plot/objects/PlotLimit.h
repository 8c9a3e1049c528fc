#pragma once

#include "widgets/plot/axes/PlotAxis.h"

PUBLISHED_ENUM(TPlotLimitStyle, iplsLineX, iplsLineY, iplsBandX, iplsBandY, iplsPolyBandX, iplsPolyBandY);

/// A line or a band that marks a limit inside the data view.
class TPlotLimit : public TPlotObject {
  Q_OBJECT
  PUBLISHED_ALWAYS(TColor, Color, clRed)
  PUBLISHED_ALWAYS(TPenStyle, LineStyle, psSolid)
  PUBLISHED_ALWAYS(int, LineWidth, 0)
  PUBLISHED_ALWAYS(TBrushStyle, FillStyle, bsSolid)
  PUBLISHED_THEN(QString, XAxisName, (xAxis.Reset(), DoChange()), {})
  PUBLISHED_THEN(QString, YAxisName, (yAxis.Reset(), DoChange()), {})
  PUBLISHED_ALWAYS(TPlotLimitStyle, Style, iplsLineY)
  PUBLISHED_WITH_SETTER(double, Line1Position, 50)
  PUBLISHED_WITH_SETTER(double, Line2Position, 50)
  PUBLISHED_ALWAYS(bool, UserCanMove, false)
  PUBLISHED_ALWAYS(bool, SelectModeOnlyInteraction, true)
  PUBLISHED_ALWAYS(bool, ClipToAxes, false)

  explicit TPlotLimit(TPlotComponent& plot) : TPlotObject(plot, TPlotObjectKind::Limit) {}

  TPlotAxis* XAxis() const { return xAxis.Get(); }
  TPlotAxis* YAxis() const { return yAxis.Get(); }
  /// Filled bands lie beneath the grid.
  bool IsBackground() const;

  void ApplyKindDefaults() override;

 private:
  TPlotLink<TPlotAxis> xAxis{*this, TPlotObjectKind::XAxis, FXAxisName};
  TPlotLink<TPlotAxis> yAxis{*this, TPlotObjectKind::YAxis, FYAxisName};
};
