#pragma once

#include "widgets/plot/axes/PlotAxis.h"
#include "widgets/plot/core/PlotClasses.h"

PUBLISHED_ENUM(TPlotLimitStyle, iplsLineX, iplsLineY, iplsBandX, iplsBandY, iplsPolyBandX, iplsPolyBandY);

/// A line or a band that marks a limit inside the data view.
class TPlotLimit : public TPlotObject {
  Q_OBJECT
  PUBLISHED_ALWAYS(TColor, Color, clRed)
  PUBLISHED_ALWAYS(TPenStyle, LineStyle, psSolid)
  PUBLISHED_ALWAYS(int, LineWidth, 0)
  PUBLISHED_ALWAYS(TBrushStyle, FillStyle, bsSolid)
  PUBLISHED_THEN(QString, XAxisName, (xAxis.Reset(), DoChange()), {})
  PUBLISHED_THEN(QString, YAxisName, yAxis.Reset(), {})  // the next paint finds the new axis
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

  /// Appends a station of a poly band; they come in ascending order. Throws EException when the limits are crossed.
  void AddBandElement(double position, double upperLimit, double lowerLimit);
  void ClearAllElements();

  void ApplyKindDefaults() override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  bool iMouseHitTest(const TPlotMouseData& mouse) override;
  TCursor GetMouseCursor(TPoint point) override;
  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseMove(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;

 protected:
  TCursor PreferredCursor(TPoint) override;

 private:
  enum class TLine { First, Second };

  bool IsXStyle() const { return FStyle == iplsLineX || FStyle == iplsBandX || FStyle == iplsPolyBandX; }
  bool IsBand() const { return FStyle == iplsBandX || FStyle == iplsBandY; }
  bool IsPolyBand() const { return FStyle == iplsPolyBandX || FStyle == iplsPolyBandY; }
  bool IsDrawable() const { return FVisible && XAxis() && YAxis(); }
  bool Shows(TLine line) const;
  std::optional<TLine> LineAt(TPoint point) const;

  // These need both axes. The limit's values lie on the value axis, and its lines run along the cross axis.
  const TPlotAxis& ValueAxis() const { return IsXStyle() ? *XAxis() : *YAxis(); }
  const TPlotAxis& CrossAxis() const { return IsXStyle() ? *YAxis() : *XAxis(); }
  TPoint PointAt(double value, int crossPixels) const;
  /// The area between two values, over the whole length of the cross axis.
  TRect Stretch(double from, double to) const;
  void DrawLine(TCanvas& canvas, double value) const;
  void DrawBand(TCanvas& canvas) const;
  void DrawPolyBand(TCanvas& canvas) const;

  TPlotLimitDataList elements;
  std::optional<TLine> heldLine;
  TPlotLink<TPlotAxis> xAxis{*this, TPlotObjectKind::XAxis, FXAxisName};
  TPlotLink<TPlotAxis> yAxis{*this, TPlotObjectKind::YAxis, FYAxisName};
};
