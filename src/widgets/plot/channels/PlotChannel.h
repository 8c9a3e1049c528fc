// The channel of a time plot. PlotChannel.cpp holds its adds and its searches, PlotChannelReadings.cpp the values
// between its points, and TPlotChannelPainter draws it.
#pragma once

#include "platform/DateTime.h"
#include "widgets/plot/channels/OPCPlotChannel.h"

PUBLISHED_ENUM(TPlotInterpolationStyle, ipistStraightLine, ipistCubicSpline, ipistPolynomial, ipistRational,
               ipistDifferential, ipistDifferentialTerminated);
PUBLISHED_ENUM(TPlotHighLowStyle, iphlsOpenClose, iphlsCandleStick);
PUBLISHED_ENUM(TPlotDigitalReferenceStyle, ipdrScale, ipdrPercent);
PUBLISHED_ENUM(TOPCXValueSourceStyle, iopcxvsOPCServerTimeStamp, iopcxvsSystemTimeStamp, iopcxvsElapsedTime,
               iopcxvsElapsedSeconds, iopcxvsOPCItem);

/// What a curve was drawn at in one pixel column along the X axis.
struct TPlotPixelPoint {
  bool Null = true;  // nothing was drawn there
  int XPixel = 0;
  double YValue = 0;
};

/// A channel whose X values rise or fall throughout, so that it finds the visible points without reading the others.
class TPlotChannel : public TOPCPlotChannel {
  Q_OBJECT
  PUBLISHED(bool, FastDrawEnabled, true)  // one pen, and one stroke for all the points of a pixel column
  PUBLISHED_THEN(bool, AllowOutOfOrderXValues, , true)
  PUBLISHED(bool, DrawOutOfOrderXValues, false)
  PUBLISHED_THEN(bool, ResetStartTimeOnFirstDataPoint, , false)
  PUBLISHED(TPlotInterpolationStyle, InterpolationStyle, ipistStraightLine)

  PUBLISHED(bool, FillEnabled, false)
  PUBLISHED(double, FillReference, 0)
  PUBLISHED(TBrushStyle, FillStyle, bsSolid)
  PUBLISHED(TColor, FillColor, clBlack)
  PUBLISHED(bool, FillUseChannelColor, true)

  PUBLISHED(bool, DigitalEnabled, false)  // a point is high unless its Y is 0
  PUBLISHED(TPlotDigitalReferenceStyle, DigitalReferenceStyle, ipdrScale)
  PUBLISHED(double, DigitalReferenceLow, 10)
  PUBLISHED(double, DigitalReferenceHigh, 90)

  // Widths and heights are in axis values.
  PUBLISHED(TPlotHighLowStyle, HighLowStyle, iphlsOpenClose)
  PUBLISHED(bool, HighLowEnabled, false)
  PUBLISHED(TColor, HighLowBarColor, clAqua)
  PUBLISHED(double, HighLowBarWidth, 0.5)
  PUBLISHED(bool, HighLowOpenShow, true)
  PUBLISHED(bool, HighLowCloseShow, true)
  PUBLISHED(TColor, HighLowOpenColor, clLime)
  PUBLISHED(TColor, HighLowCloseColor, clRed)
  PUBLISHED(double, HighLowOpenWidth, 1)
  PUBLISHED(double, HighLowOpenHeight, 1)
  PUBLISHED(double, HighLowCloseWidth, 1)
  PUBLISHED(double, HighLowCloseHeight, 1)
  PUBLISHED(TColor, HighLowShadowColor, clGray)
  PUBLISHED(TColor, HighLowBullishColor, clWhite)
  PUBLISHED(TColor, HighLowBearishColor, clGray)

  PUBLISHED(bool, BarEnabled, false)
  PUBLISHED(bool, BarPenUseChannelColor, true)
  PUBLISHED(bool, BarBrushUseChannelColor, true)
  PUBLISHED_POINT_STYLE(double, BarReference, BarReference, 0)
  PUBLISHED_POINT_STYLE(double, BarWidth, BarWidth, 5)
  PUBLISHED_POINT_STYLE(TColor, BarPenColor, BarPenColor, clRed)
  PUBLISHED_POINT_STYLE(TColor, BarBrushColor, BarBrushColor, clRed)
  PUBLISHED_POINT_STYLE(int, BarPenWidth, BarPenWidth, 0)
  PUBLISHED_POINT_STYLE(TPenStyle, BarPenStyle, BarPenStyle, psSolid)
  PUBLISHED_POINT_STYLE(TBrushStyle, BarBrushStyle, BarBrushStyle, bsSolid)

  PUBLISHED_OPC_SETTING(QString, OPCGroupName, 0, GroupName, {})
  PUBLISHED_OPC_ITEM_SETTINGS()
  // With any source but the item pair, the first item gives Y.
  PUBLISHED_THEN(TOPCXValueSourceStyle, OPCXValueSource, , iopcxvsOPCServerTimeStamp)

  explicit TPlotChannel(TPlotComponent& plot);

  /// What the elapsed times count from.
  TDateTime ElapsedStartTime = Now();
  void ResetElapsedStartTime() { ElapsedStartTime = Now(); }

  // Each answers the new point's index. These four check the order of X first.
  int AddXY(double x, double y) override { return AddInOrder({x, y}); }
  int AddXNull(double x) { return AddInOrder({.X = x, .Null = true}); }
  int AddXEmpty(double x) { return AddInOrder({.X = x, .Empty = true}); }
  /// Only ipdsFullFeature keeps the four values. Neither the statistics nor the log see the point.
  int AddHighLow(double x, double high, double low, double open, double close);
  int AddYNow(double y);
  /// X counts days.
  int AddYElapsedTime(double y) { return AddYElapsed(y, 1); }
  int AddYElapsedSeconds(double y) { return AddYElapsed(y, kMillisecondsPerDay / 1000); }
  /// The first value lies one interval after the last point, or at 0.
  void AddYArray(double xInterval, std::span<const double> yData);
  int AddGap(const TPlotDataPoint& point) override { return AddInOrder(point); }
  void CheckXOrder(std::span<const TPlotDataPoint> newPoints) const override;

  /// Decided by the first two points.
  bool XIncreasing() const { return Count() < 2 || GetPointX(1) >= GetPointX(0); }
  /// The point with the smallest X not below the target; -1 for a target outside the data, and without an X axis.
  int CalcIndex(double targetValue) const;
  /// The Y of the straight or the digital trace; false where there is none.
  bool GetYInterpolated(double xValue, double& yValue) const;
  /// The trace in its own style at `x`. Curves are read from the last paint.
  TPlotCursorReading GetCursorYValue(double x) const;

  double GetDrawMaxX() override;
  double GetDrawMinX() override;
  /// Of the points that the X axis shows.
  double GetDrawMaxY() override { return VisibleYExtremes().Max; }
  double GetDrawMinY() override { return VisibleYExtremes().Min; }

  void OPCActivateSuspend() { opcItems.Item(0).ActivateSuspend(); }
  void OPCUpdateSuspend() { opcItems.Item(0).UpdateSuspend(); }
  void OPCUpdateResume() { opcItems.Item(0).UpdateResume(); }

  void DrawSetup(TCanvas& canvas) override;
  /// Keeps the Y that a curve was drawn at in this pixel column along the X axis, for the data cursor to read. Throws
  /// EException for a column outside the axis.
  void SetPixelY(int pixel, double y);
  /// Fills the four-cornered shape through these values with the canvas's pen and brush. With `innerInPercent`, the
  /// Y of the second and third corners is in percent of the data view.
  void FillQuad(TCanvas& canvas, TDoublePoint p1, TDoublePoint p2, TDoublePoint p3, TDoublePoint p4,
                bool innerInPercent = false) const;
  /// The pixels of a rectangle of values, left above right and top above bottom, with the axes as they are placed.
  TRect ValueRectToPixels(double x1, double y1, double x2, double y2) const;
  /// The right button also finds the trace.
  bool iMouseHitTest(const TPlotMouseData& mouse) override;

 private:
  friend class TPlotChannelPainter;

  /// The points on either side of an X, in the order of their arrival; empty ones are passed over.
  struct TNeighbours {
    std::optional<TPlotDataPoint> Earlier;
    std::optional<TPlotDataPoint> Later;  // may lie on that X
  };

  void CalcStartIndex() override;
  void CalcStopIndex() override;
  void DrawLayers(TCanvas& canvas) override;
  std::optional<TRect> PointHitRect(int index) const override;
  TPlotCursorReading ReadAtCursor(const TPlotDataCursor& cursor) const override;
  QString CursorPointText(double y) const override;
  QString CursorFrequencyText(double frequency) const override;
  void OPCSubscribe() override;

  void BeginAdd();
  int AddInOrder(const TPlotDataPoint& point);
  int AddYElapsed(double y, double unitsPerDay);
  void OPCItemNewData(const TOPCItem& item);

  bool IsStepped() const;
  bool DataSpans(double x) const;
  /// How many points come before `x` in the data's direction, without or with those that lie on it.
  int CountBefore(double x, bool includeEqual = false) const;
  /// The first point on the X axis's scale, or the last point.
  int FirstOnScale() const;
  /// The first valid point from the end with the largest X, or from the other.
  std::optional<int> OutermostValidIndex(bool largestX) const;
  TPlotStatistics VisibleYExtremes();
  TRect BarRect(int index) const;

  TNeighbours NeighboursOf(double x) const;
  std::optional<double> EndPointY(double x) const;
  TPlotCursorReading ReadCurve(double x) const;
  TPlotCursorReading ReadStep(double x) const;

  /// The Y that a curve was drawn at, for each pixel along the X axis.
  std::vector<TPlotPixelPoint> pixelList;
  int pixelListStart = 0;
};
