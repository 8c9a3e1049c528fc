#pragma once

#include <optional>

#include "curves/graph/GraphFrame.h"
#include "curves/graph/PlotList.h"

/// The layer of the response graphs that holds curves by id and draws them, and that can pan and zoom. The
/// curve on top is the one that is edited, so it alone is drawn at every paint; the others are kept with the grid.
class TCurveGraph : public TGraphFrame {
  Q_OBJECT
  Q_PROPERTY(double MouseX READ MouseX)
  Q_PROPERTY(double MouseY READ MouseY)
  PUBLISHED_WITH_SETTER(int, PointSize, 2)  // half the side of a marker square
  PUBLISHED_THEN(bool, MouseControl, , true)

  using TGraphFrame::TGraphFrame;

  // Each copies the points into the curve `id` and answers whether that curve existed; one that did keeps its colour
  // and style. The change is shown by UpdateCurvePage().
  bool FFTDraw(std::span<const double> y, int id, TColor color, TMyPlotStyle style);
  bool FFTDraw(std::span<const double> x, std::span<const double> y, int id, TColor color, TMyPlotStyle style);
  /// With the points spread evenly from `firstX` to `lastX`.
  bool FFTDraw(std::span<const double> y, double firstX, double lastX, int id, TColor color, TMyPlotStyle style);
  /// Shares the points, which need not be computed before the graph is painted.
  bool FFTDraw(TSharedPoints y, int id, TColor color, TMyPlotStyle style);
  bool RemovePlot(int id);

  // These answer false, or nothing, for an id that the graph does not have.
  bool SetPlotColor(TColor color, int id);
  bool SetPlotStyle(TMyPlotStyle style, int id);
  std::optional<TColor> GetPlotColor(int id) const;
  std::optional<TMyPlotStyle> GetPlotStyle(int id) const;
  std::optional<int> GetPlotNumPoints(int id) const;
  std::optional<std::vector<double>> GetPlotX(int id) const;
  std::optional<std::vector<double>> GetPlotY(int id) const;
  const TPlotList& PlotList() const { return plotList; }

  /// Drops every curve.
  void CleanUp() { plotList.Clear(); }
  /// Lays the empty graph's pages out anew.
  void Initialize();
  /// Becomes a copy of the other graph, curves included.
  void AssignPlot(const TCurveGraph& other);
  /// Takes over everything but the curves, the sample rate and the properties of a plain control.
  void AssignPlotProperties(const TCurveGraph& other);
  void AssignPlotData(const TCurveGraph& other);
  void AppendPlotData(const TCurveGraph& other);

  // Panning, stretching (with Alt) and a zoom box (with Ctrl), for an owner that hands its mouse input to them.
  void MouseDown1(TMouseButton button, TShiftState shift, int x, int y);
  void MouseMove1(TShiftState shift, int x, int y);
  void MouseUp1(TMouseButton button, TShiftState shift, int x, int y);
  /// Fits the axes that scale themselves to the curves again.
  void DblClick1();
  /// The values under the pointer at the last MouseMove1.
  double MouseX() const { return mouseValue.x(); }
  double MouseY() const { return mouseValue.y(); }

  void Change() { emit OnChange(this); }

 signals:
  void OnChange(QObject* sender);

 protected:
  void DrawOnPlotPage(TCanvas& canvas) const override;
  void PaintPlotArea(TCanvas& canvas) override;
  std::pair<double, double> DataRange(Qt::Orientation axis) const override;
  void Paint(TCanvas& canvas) override;
  void PropertyChanged() override;

 private:
  enum class Gesture { None, Pan, Stretch, ZoomBox };

  bool AddOrReplace(std::span<const double> x, TSharedPoints y, int id, TColor color, TMyPlotStyle style);
  void DrawOnePlot(TCanvas& canvas, const TPlotListMember& curve) const;
  void MoveRanges(TPoint to);
  /// Shows the values under the pointer on their page, over the top right corner of the plot area.
  void DrawMouseCoord(TCanvas& canvas);
  void DrawZoomBox(TCanvas& canvas) const;

  TPlotList plotList;
  Gesture gesture = Gesture::None;
  TPoint lastMouse;
  TRect zoomBox;
  QPointF mouseValue;
  bool coordinatesShown = false;
};
