/*
 * Holds the settings and the mouse state of the area that the channels draw into. Painting is
 * split into FillBackground, Draw and DrawZoomBox, so a caller can paint other objects between
 * these steps. The mouse handlers get a new TPlotMouseData for each event, so what must last from
 * one event to the next lives in the private fields at the end. Two links stand for the axes that
 * the grid follows, and setting a grid axis name resets its link before DoChange(), so that a
 * repaint cannot start from the old axis.
 */
#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"

// Only pointers and links to axes appear in this header, so the forward declaration is enough.
class TPlotAxis;

// Used both for the settings that tie dragging and the wheel to axes and for the private
// directionLock.
PUBLISHED_ENUM(TPlotAxesControlStyle, ipacsXAxis, ipacsYAxis, ipacsBoth, ipacsNone);
PUBLISHED_ENUM(TPlotGridLineStyle, ipglsSolid, ipglsDash, ipglsDot);

/// The area that the axes surround and the channels draw into: its background and grid, positions in percent of it,
/// and dragging, wheeling and zoom-boxing the axes from inside it.
class TPlotDataView : public TPlotLayoutObject {
  Q_OBJECT
  PUBLISHED(QString, Title, {})
  PUBLISHED(bool, BackgroundTransparent, true)
  PUBLISHED(TColor, BackgroundColor, clTeal)
  // "<ALL>" stands for every axis of that direction.
  PUBLISHED_THEN(QString, GridXAxisName, (gridXAxis.Reset(), DoChange()), {})
  PUBLISHED_THEN(QString, GridYAxisName, (gridYAxis.Reset(), DoChange()), {})
  PUBLISHED(bool, GridShow, true)
  PUBLISHED(TColor, GridLineColor, clGreen)
  PUBLISHED(bool, GridLineShowLeft, true)
  PUBLISHED(bool, GridLineShowTop, true)
  PUBLISHED(bool, GridLineShowRight, true)
  PUBLISHED(bool, GridLineShowBottom, true)
  PUBLISHED(bool, GridLineShowXMajors, true)
  PUBLISHED(bool, GridLineShowYMajors, true)
  PUBLISHED(bool, GridLineShowXMinors, false)
  PUBLISHED(bool, GridLineShowYMinors, false)
  PUBLISHED(TPlotGridLineStyle, GridLineMajorStyle, ipglsSolid)
  PUBLISHED(TPlotGridLineStyle, GridLineMinorStyle, ipglsSolid)
  PUBLISHED(bool, GridLineXMajorCustom, false)
  PUBLISHED(bool, GridLineXMinorCustom, false)
  PUBLISHED(bool, GridLineYMajorCustom, false)
  PUBLISHED(bool, GridLineYMinorCustom, false)
  PUBLISHED(TColor, GridLineXMajorColor, clGreen)
  PUBLISHED(TColor, GridLineXMinorColor, clGreen)
  PUBLISHED(TColor, GridLineYMajorColor, clGreen)
  PUBLISHED(TColor, GridLineYMinorColor, clGreen)
  PUBLISHED(int, GridLineXMajorWidth, 0)
  PUBLISHED(int, GridLineXMinorWidth, 0)
  PUBLISHED(int, GridLineYMajorWidth, 0)
  PUBLISHED(int, GridLineYMinorWidth, 0)
  PUBLISHED(TPlotGridLineStyle, GridLineXMajorStyle, ipglsSolid)
  PUBLISHED(TPlotGridLineStyle, GridLineXMinorStyle, ipglsSolid)
  PUBLISHED(TPlotGridLineStyle, GridLineYMajorStyle, ipglsSolid)
  PUBLISHED(TPlotGridLineStyle, GridLineYMinorStyle, ipglsSolid)
  PUBLISHED_THEN(bool, AxesControlEnabled, , false)
  PUBLISHED_THEN(TPlotAxesControlStyle, AxesControlMouseStyle, , ipacsBoth)
  PUBLISHED_THEN(TPlotAxesControlStyle, AxesControlWheelStyle, , ipacsXAxis)
  PUBLISHED(bool, AxesControlAllowInSelectMode, false)

  enum class TMouseMode { None, ZoomBox, Select, AxesControl };

  explicit TPlotDataView(TPlotComponent& plot) : TPlotLayoutObject(plot, TPlotObjectKind::DataView) {}

  // Percent 0 is the left and the bottom edge.
  double PixelsXToPositionPercent(int x) const;
  // Pixel rows count downwards while percent counts upwards, so a larger y gives a smaller
  // percent.
  double PixelsYToPositionPercent(int y) const;
  // The result is a whole pixel, so converting it back need not give exactly the same percent.
  int PositionPercentToPixelsX(double percent) const;
  int PositionPercentToPixelsY(double percent) const;

  TPlotAxis* GetGridXAxis() const;
  TPlotAxis* GetGridYAxis() const;
  TMouseMode GetMouseMode() const;
  void ZoomToRect(TRect rect);

  void FillBackground(TCanvas& canvas) const;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  void DrawZoomBox(TCanvas& canvas) const;

  void ApplyKindDefaults() override;
  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseRight(const TPlotMouseData& mouse) override;
  void DoMouseMove(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;
  bool DoMouseWheel(int wheelDelta, const TPlotMouseData& mouse) override;
  void iKeyDown(int key, TShiftState shift) override;

 protected:
  TCursor PreferredCursor(TPoint) override;

 private:
  void DrawGrid(TCanvas& canvas, TColor backGroundColor) const;
  void DrawFrame(TCanvas& canvas, TColor color, bool allEdges) const;
  void StartZoomBox(TPoint corner);
  void DragAxes(const TPlotMouseData& mouse);
  // Returns a list because a style can cover both directions and a plot can have several axes in
  // each.
  std::vector<TPlotAxis*> AxesOf(TPlotAxesControlStyle style) const;

  // Both links must stay below the published names: members are built in order of declaration, and
  // these initialisers use FGridXAxisName and FGridYAxisName.
  TPlotLink<TPlotAxis> gridXAxis{*this, TPlotObjectKind::XAxis, FGridXAxisName};
  TPlotLink<TPlotAxis> gridYAxis{*this, TPlotObjectKind::YAxis, FGridYAxisName};
  // Being optional, it can tell "no button" from every real button value.
  std::optional<TMouseButton> heldButton;
  bool zoomBoxActive = false;
  TPoint pressPoint;
  TPoint movePoint;
  // Starts as ipacsBoth, which rules out neither direction.
  TPlotAxesControlStyle directionLock = ipacsBoth;
};
