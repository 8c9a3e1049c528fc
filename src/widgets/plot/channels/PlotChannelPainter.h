// PlotChannelPainter.cpp holds the fill, the traces and the markers, PlotChannelPainterBars.cpp the three kinds of bar.
#pragma once

#include "widgets/plot/channels/PlotChannel.h"

/// Draws a time channel once. The channel has both its axes and has found its range of points.
class TPlotChannelPainter {
 public:
  TPlotChannelPainter(TPlotChannel& channel, TCanvas& canvas);

  void Draw();

 private:
  using TRun = std::vector<TDoublePoint>;
  /// A flat stretch of a stepped or digital trace, and the Y that the edge at its end leads to.
  struct TLevel {
    double FromX;
    double ToX;
    double Y;
    double NextY;
  };

  /// Calls `point` for each drawable point of the range, and `gap` with the X of each null point.
  template <class Point, class Gap>
  void Walk(int first, int last, Point point, Gap gap) const {
    for (int i = std::max(first, 0); i <= last; ++i) {
      const TPlotDataPoint each = channel.GetPoint(i);
      if (each.IsDrawable()) point(i, TDoublePoint{each.X, each.Y});
      if (each.Null && !each.Empty) gap(each.X);
    }
  }
  template <class Point, class Gap>
  void WalkVisible(Point point, Gap gap) const {
    Walk(channel.startIndex, channel.stopIndex, point, gap);
  }
  template <class Point>
  void WalkVisible(Point point) const {
    WalkVisible(point, [](double) {});
  }

  bool Fills() const { return channel.FillEnabled() && channel.FillStyle() != bsClear; }
  void FillUnder(TDoublePoint from, TDoublePoint to, bool yIsPercent = false);
  void DrawFill();

  void DrawTrace();
  void DrawFast();
  void DrawLevels(const std::vector<TLevel>& levels, bool filled, bool yIsPercent);
  void DrawDifferential();
  void DrawDigital();
  double DigitalLevel(bool high) const;

  void DrawSplines();
  template <class Interpolate>
  void DrawFit(Interpolate interpolate);
  void DrawCurve(double firstX, double lastX, const std::function<double(double)>& valueAt);

  void DrawMarkers();

  void DrawBars();
  void DrawOpenClose(int x, const TPlotHighLow& values);
  void DrawTick(int fromX, int toX, double value, double height, TColor color);
  void DrawCandleStick(int x, const TPlotHighLow& values);
  /// From pixels along the X and the Y axis.
  TRect ToScreen(int x1, int y1, int x2, int y2) const;

  TPlotChannel& channel;
  TCanvas& canvas;
  const TPlotAxis& xAxis;
  const TPlotAxis& yAxis;
  const TPen tracePen;
  const TBrush fillBrush;
};
