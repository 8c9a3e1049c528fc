// The base of the channels. PlotChannelCustom.cpp holds the points and their statistics, PlotChannelDrawing.cpp the
// trace and the markers, PlotChannelCursor.cpp what a data cursor and the mouse find, PlotChannelInput.cpp the editing
// of points, and files/ChannelFiles.cpp its files.
#pragma once

#include <memory>

#include "widgets/plot/axes/PlotAxis.h"
#include "widgets/plot/data/PlotDataCustomList.h"
#include "widgets/plot/files/PlotLogFile.h"

class TPlotDataCursor;

PUBLISHED_ENUM(TPlotDataStyle, ipdsStandard, ipdsCompact, ipdsCompactInterval, ipdsFullFeature);
PUBLISHED_ENUM(TPlotChannelDataPointMoveStyle, ipcdpmsXandY, ipcdpmsXOnly, ipcdpmsYOnly);
PUBLISHED_ENUM(TPlotDataPointStatus, ipdpsValid, ipdpsNull, ipdpsEmpty);

/// Publishes a field of the point list's stored style. The channel's constructor gives it its first value.
#define PUBLISHED_POINT_STYLE(Type, Name, Field, Default) \
  PUBLISHED_ACCESSORS(Type, Name)                         \
  DECLARED_DEFAULT(Name, Default)                         \
  Type Name() const { return points->Stored.Field; }      \
  void Set##Name(Type value) { Store(points->Stored.Field, value); }

struct TPlotCursorReading {
  double X = 0;
  double Y = 0;
  TPlotDataPointStatus Status = ipdpsValid;

  bool operator==(const TPlotCursorReading&) const = default;
};

/// The extremes and the mean of the values taken in so far.
struct TPlotStatistics {
  double Min = kPlotValueLimit;
  double Max = -kPlotValueLimit;
  long double Total = 0;
  qint64 Count = 0;

  /// NaN is left out.
  void Add(double value);
  double Mean() const { return Count == 0 ? 0 : static_cast<double>(Total / Count); }
};

/// A named series of points, bound by name to an X and a Y axis.
class TPlotChannelCustom : public TPlotManagerObject {
  Q_OBJECT
  PUBLISHED(QString, TitleText, {})
  PUBLISHED(bool, VisibleInLegend, true)
  PUBLISHED(bool, ClipToAxes, false)
  PUBLISHED_THEN(bool, ShowDataPointHints, , false)
  PUBLISHED_THEN(bool, UserCanMoveDataPoints, , false)
  PUBLISHED_THEN(TPlotChannelDataPointMoveStyle, UserCanMoveDataPointsStyle, , ipcdpmsXandY)
  PUBLISHED_ACCESSORS(int, RingBufferSize)
  DECLARED_DEFAULT(RingBufferSize, 0)
  PUBLISHED(bool, TraceVisible, true)
  PUBLISHED_POINT_STYLE(TColor, Color, TraceLineColor, clRed)
  PUBLISHED_POINT_STYLE(TPlotLineStyle, TraceLineStyle, TraceLineStyle, iplsSolid)
  PUBLISHED_POINT_STYLE(int, TraceLineWidth, TraceLineWidth, 1)
  PUBLISHED(bool, MarkersAllowIndividual, false)
  PUBLISHED(bool, MarkersPenUseChannelColor, true)
  PUBLISHED(bool, MarkersBrushUseChannelColor, true)
  PUBLISHED_ALWAYS(int, MarkersTurnOffLimit, 0)  // no markers on a longer run of points; 0: no limit
  PUBLISHED_POINT_STYLE(bool, MarkersVisible, MarkerVisible, false)
  PUBLISHED_POINT_STYLE(int, MarkersSize, MarkerSize, 3)
  PUBLISHED_POINT_STYLE(TPlotMarkerStyle, MarkersStyle, MarkerStyle, ipmsCircle)
  PUBLISHED_POINT_STYLE(TColor, MarkersPenColor, MarkerPenColor, clRed)
  PUBLISHED_POINT_STYLE(TColor, MarkersBrushColor, MarkerBrushColor, clRed)
  PUBLISHED_POINT_STYLE(TPenStyle, MarkersPenStyle, MarkerPenStyle, psSolid)
  PUBLISHED_POINT_STYLE(int, MarkersPenWidth, MarkerPenWidth, 0)
  PUBLISHED_POINT_STYLE(TBrushStyle, MarkersBrushStyle, MarkerBrushStyle, bsSolid)
  PUBLISHED(TFont, MarkersFont, {.Color = clWhite, .Style = {fsBold}})
  PUBLISHED_THEN(QString, XAxisName, (xAxis.Reset(), DoChange()), {})
  PUBLISHED_THEN(QString, YAxisName, (yAxis.Reset(), DoChange()), {})
  PUBLISHED(bool, XAxisTrackingEnabled, true)
  PUBLISHED(bool, YAxisTrackingEnabled, true)
  PUBLISHED_WITH_SETTER(QString, LogFileName, {})
  PUBLISHED_THEN(int, LogBufferSize, , 0)
  Q_PROPERTY(bool LoggingActive READ LoggingActive)
  PUBLISHED_WITH_SETTER(TPlotDataStyle, DataStyle, ipdsStandard)  // a change drops the points
  NO_DECLARED_DEFAULT(DataStyle)
  // The user's own value. Streams and property files hold it when it is a number, a Boolean or a text.
  PUBLISHED(QVariant, Tag, {})
  NO_DECLARED_DEFAULT(Tag)

  /// Null when no axis has the name.
  TPlotXAxis* XAxis() const { return xAxis.Get(); }
  TPlotYAxis* YAxis() const { return yAxis.Get(); }

  /// Answers the new point's index.
  virtual int AddXY(double x, double y) { return AddDataPoint({x, y}); }
  void AddXYArrays(std::span<const double> x, std::span<const double> y);
  void AddXYArray(std::span<const TDoublePoint> data);
  /// The path of every point: statistics, axis tracking and the log.
  int AddDataPoint(const TPlotDataPoint& point);
  /// Adds and logs a point that neither the statistics nor the axes see.
  int AddUntrackedPoint(const TPlotDataPoint& point);
  /// Adds a null or an empty point as the kind of channel does.
  virtual int AddGap(const TPlotDataPoint& point) { return AddBarePoint(point); }
  /// Throws EException if AddXY would refuse these points for the order of their X. The base takes any.
  virtual void CheckXOrder(std::span<const TPlotDataPoint>) const {}
  /// Removes the `size` oldest points; throws EException when there are fewer.
  void DeletePoints(int size);
  /// Also ends the log. When the log cannot write out what it holds, the points still go and its failure is thrown.
  void Clear();

  const TPlotDataCustomList& Points() const { return *points; }
  int Count() const { return points->Count(); }
  int Capacity() const { return points->Capacity(); }
  int DataPointSize() const { return points->DataPointSize(); }
  int MaxDataPoints() const { return points->MaxDataPoints(); }
  /// Bytes.
  int MemoryUsed() const { return points->MemoryUsed(); }
  /// Sets the capacity, which drops the newest points when it is smaller.
  void SetCount(int value);
  int RingBufferSize() const { return points->RingBufferSize(); }
  void SetRingBufferSize(int value);
  // Each is -1 for a channel without points.
  int IndexFirst() const { return Count() == 0 ? -1 : 0; }
  int IndexLast() const { return Count() - 1; }
  double XFirst() const { return Count() == 0 ? -1 : GetPointX(0); }
  double YFirst() const { return Count() == 0 ? -1 : GetPointY(0); }
  double XLast() const { return Count() == 0 ? -1 : GetPointX(IndexLast()); }
  double YLast() const { return Count() == 0 ? -1 : GetPointY(IndexLast()); }

  TPlotDataPoint GetPoint(int index) const { return points->GetPoint(index); }
  double GetPointX(int index) const { return GetPoint(index).X; }
  double GetPointY(int index) const { return GetPoint(index).Y; }
  bool GetPointNull(int index) const { return GetPoint(index).Null; }
  bool GetPointEmpty(int index) const { return GetPoint(index).Empty; }
  bool PointIsValid(int index) const { return GetPoint(index).IsValid(); }
  TPlotPointStyle GetPointStyle(int index) const { return points->GetStyle(index); }
  void GetXYEmptyNull(int index, double& x, double& y, bool& empty, bool& null) const {
    points->GetXYEmptyNull(index, x, y, empty, null);
  }
  // One value of a point's style, as its list keeps it.
  bool GetPointMarkerVisible(int index) const { return points->GetMarkerVisible(index); }
  TPlotMarkerStyle GetPointMarkerStyle(int index) const { return points->GetMarkerStyle(index); }
  TColor GetPointMarkerBrushColor(int index) const { return points->GetMarkerBrushColor(index); }
  TBrushStyle GetPointMarkerBrushStyle(int index) const { return points->GetMarkerBrushStyle(index); }
  TColor GetPointMarkerPenColor(int index) const { return points->GetMarkerPenColor(index); }
  TPenStyle GetPointMarkerPenStyle(int index) const { return points->GetMarkerPenStyle(index); }
  int GetPointMarkerPenWidth(int index) const { return points->GetMarkerPenWidth(index); }
  int GetPointMarkerSize(int index) const { return points->GetMarkerSize(index); }
  QChar GetPointMarkerCharacter(int index) const { return points->GetMarkerCharacter(index); }
  TColor GetPointTraceLineColor(int index) const { return points->GetTraceLineColor(index); }
  TPlotLineStyle GetPointTraceLineStyle(int index) const { return points->GetTraceLineStyle(index); }
  int GetPointTraceLineWidth(int index) const { return points->GetTraceLineWidth(index); }
  void SetPointX(int index, double value);
  void SetPointY(int index, double value);
  void SetPointNull(int index, bool value);
  void SetPointEmpty(int index, bool value);
  void SetPointStyle(int index, const TPlotPointStyle& style);

  // Of the valid points added since the last Clear, also those deleted since.
  double RunningXMin() const { return runningX.Min; }
  double RunningXMax() const { return runningX.Max; }
  double RunningXMean() const { return runningX.Mean(); }
  double RunningYMin() const { return runningY.Min; }
  double RunningYMax() const { return runningY.Max; }
  double RunningYMean() const { return runningY.Mean(); }
  void ReCalcRunningMinMaxMean();
  // Each scans the points held now, and puts its result in the place of the running one.
  double GetXMin() { return runningX.Min = Scan(&TPlotDataPoint::X).Min; }
  double GetXMax() { return runningX.Max = Scan(&TPlotDataPoint::X).Max; }
  double GetXMean() { return RescanMean(runningX, &TPlotDataPoint::X); }
  double GetYMin() { return runningY.Min = Scan(&TPlotDataPoint::Y).Min; }
  double GetYMax() { return runningY.Max = Scan(&TPlotDataPoint::Y).Max; }
  double GetYMean() { return RescanMean(runningY, &TPlotDataPoint::Y); }

  // A point's value with the room that its marker takes.
  double GetTrackingXHigh(int index) const { return TrackedPoint(index).X + MarkerMarginX(); }
  double GetTrackingXLow(int index) const { return TrackedPoint(index).X - MarkerMarginX(); }
  double GetTrackingYHigh(int index) const { return TrackedPoint(index).Y + MarkerMarginY(); }
  double GetTrackingYLow(int index) const { return TrackedPoint(index).Y - MarkerMarginY(); }
  /// The extremes of what the channel draws; -1e300 for a maximum and 1e300 for a minimum when that is nothing.
  virtual double GetDrawMaxX() { return DrawExtremes(&TPlotDataPoint::X).Max; }
  virtual double GetDrawMinX() { return DrawExtremes(&TPlotDataPoint::X).Min; }
  virtual double GetDrawMaxY() { return DrawExtremes(&TPlotDataPoint::Y).Max; }
  virtual double GetDrawMinY() { return DrawExtremes(&TPlotDataPoint::Y).Min; }

  // Each throws EException, and a load that fails has changed nothing.
  void SavePropertiesToFile(const QString& fileName);
  void LoadPropertiesFromFile(const QString& fileName);
  /// Empty points are left out.
  void SaveDataToFile(const QString& fileName) const;
  /// Also ends the log.
  void LoadDataFromFile(const QString& fileName, bool clearPreviousData);

  bool LoggingActive() const { return log.Active(); }
  void LogActivate(bool append) { log.Activate(FLogFileName, append); }
  void LogDeactivate() { log.Deactivate(); }
  void FlushLog() { log.Flush(); }
  /// Writes out the buffered points; a failure ends the log before it is thrown, so that it blocks nothing later.
  void FlushLogOrEnd() { log.FlushOrEnd(); }

  QString GetXValueText(double value) const;
  QString GetYValueText(double value) const;
  /// Reads the values under the cursor's pointers, keeps them and reports them to the cursor.
  void UpdateDataCursor(TPlotDataCursor& cursor);
  /// The axis value under a pointer at `percent` of the data view.
  double PointerValue(const TPlotAxis& axis, double percent) const;
  double DataCursorXValue() const { return cursorReading.X; }
  double DataCursorYValue() const { return cursorReading.Y; }
  TPlotDataPointStatus DataCursorStatus() const { return cursorReading.Status; }
  const QString& DataCursorXText() const { return cursorXText; }
  const QString& DataCursorYText() const { return cursorYText; }

  /// The range of points that the last paint drew.
  int DrawStartIndex() const { return startIndex; }
  int DrawStopIndex() const { return stopIndex; }
  bool CanDraw() const { return canDraw; }
  void DrawSetup(TCanvas& canvas) override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  /// Index -1 draws the legend's sample.
  void DrawMarker(TCanvas& canvas, int index, TPoint centre) const;
  /// Where the legend drew this channel's name.
  TRect LegendRect;

  void ApplyKindDefaults() override;
  void NotificationSetFocus(TPlotObject& sender) override;
  bool iMouseHitTest(const TPlotMouseData& mouse) override;
  /// The point that the last hit test found, or -1.
  int SelectDataIndex() const { return selectDataIndex; }
  void DoMouseHint(const TPlotMouseData& mouse, TPlotHintData& hint) override;
  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseMove(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;

 protected:
  explicit TPlotChannelCustom(TPlotComponent& plot);

  /// Puts the point into the list, and does no more.
  int StorePoint(const TPlotDataPoint& point);
  /// Stores the point and reports the change; neither the statistics, the axes nor the log see it.
  int AddBarePoint(const TPlotDataPoint& point);
  /// Sets startIndex and stopIndex to the points that the axes may show, or to -1.
  void CalcDrawRange() {
    CalcStartIndex();
    CalcStopIndex();
  }
  // The base takes all points.
  virtual void CalcStartIndex() { startIndex = 0; }
  virtual void CalcStopIndex() { stopIndex = Count() - 1; }
  /// The base reads the pointers' own positions on the axes, both of which exist.
  virtual TPlotCursorReading ReadAtCursor(const TPlotDataCursor& cursor) const;
  // The cursor's texts for a valid point and for the inverse of a period; the axis in question exists.
  virtual QString CursorPointText(double y) const { return GetYValueText(y); }
  virtual QString CursorFrequencyText(double frequency) const { return GetXValueText(frequency); }
  /// Where the mouse finds a valid point; nothing for one that shows no marker.
  virtual std::optional<TRect> PointHitRect(int index) const;
  /// The square that the point's marker covers; both axes exist.
  TRect MarkerRect(int index) const;
  std::optional<TPoint> KeyboardMenuPoint() const override { return LegendRect.Center(); }
  TCursor PreferredCursor(TPoint) override { return crHandPoint; }

  // Drawing needs both axes.
  virtual void DrawLayers(TCanvas& canvas);
  void DrawTrace(TCanvas& canvas) const;
  void DrawMarkers(TCanvas& canvas) const;
  /// Cut to the X axis's range, and with ClipToAxes to the Y axis's. With `yIsPercent`, Y is in percent of the view.
  /// A styled pen's gaps take the background of the paint.
  void DrawSegment(TCanvas& canvas, TDoublePoint from, TDoublePoint to, bool yIsPercent = false) const;
  bool MarkerDrawable(int index) const;
  TPoint PointToPixels(TDoublePoint point, bool yIsPercent = false) const;

  std::unique_ptr<TPlotDataCustomList> points;
  int startIndex = 0;
  int stopIndex = 0;
  bool canDraw = false;
  TColor backGroundColor = clNone;  // of the layer that the channel is being drawn on
  int selectDataIndex = -1;
  TRect selectHitTestRect;

 private:
  using TCoordinate = double TPlotDataPoint::*;
  /// The point under the left button, as it was at the press.
  struct TPointPress {
    qint64 Serial;  // how many points were added before it: unlike its index, this stays while older points go
    TPlotDataPoint Point;
    TRect Rect;
    TPoint AxisPixels;
  };

  /// Called under the delivery of AddDataPoint, which it asks.
  void TrackPoint(const TPlotDataPoint& point, const TPlotDelivery& delivery);
  /// Last on every path of a point, because the write may fail: the point is whole by then, and its row stays buffered.
  void LogPoint(const TPlotDataPoint& point);
  /// The part of LogPoint that cannot fail, which a tracked point takes before its tracking.
  void BufferLogRow(const TPlotDataPoint& point);
  TPlotDataPoint TrackedPoint(int index) const;
  double MarkerMargin(const TPlotAxis* axis, const char* missingText) const;
  double MarkerMarginX() const { return MarkerMargin(XAxis(), "X-Axis not assigned"); }
  double MarkerMarginY() const { return MarkerMargin(YAxis(), "Y-Axis not assigned"); }
  TPlotStatistics Scan(TCoordinate coordinate) const;
  double RescanMean(TPlotStatistics& running, TCoordinate coordinate) const;
  TPlotStatistics DrawExtremes(TCoordinate coordinate) const;
  void ForgetPoints();
  TPlotPointStyle MarkerStyleOf(int index) const;
  QString CursorXText(bool isFrequency) const;
  QString CursorYText(bool isDistance) const;
  bool IsOverSelectedPoint(const TPlotMouseData& mouse) const;
  /// -1 when no point is pressed, or when it is gone.
  int PressedIndex() const;

  TPlotLink<TPlotXAxis> xAxis{*this, TPlotObjectKind::XAxis, FXAxisName};
  TPlotLink<TPlotYAxis> yAxis{*this, TPlotObjectKind::YAxis, FYAxisName};
  TPlotStatistics runningX;
  TPlotStatistics runningY;
  TPlotLogFile log;
  qint64 storedPoints = 0;  // all that were ever added
  std::optional<TPointPress> press;
  TPlotCursorReading cursorReading;
  QString cursorXText;
  QString cursorYText;
};
