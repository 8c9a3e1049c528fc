// The axes of a plot. PlotAxis.cpp holds the scale, the ticks and the texts, PlotAxisTracking.cpp what moves the scale,
// and PlotAxisInput.cpp the mouse and the keys.
#pragma once

#include "widgets/plot/axes/PlotTickPlan.h"
#include "widgets/plot/managers/PlotLayoutManager.h"

class TPlotDelivery;

PUBLISHED_ENUM(TPlotScaleType, ipstLinear, ipstLog10);
PUBLISHED_ENUM(TPlotAxisMode, ipamScroll, ipamZoom);
PUBLISHED_ENUM(TPlotCartesianStyle, ipcsNone, ipcsMaster, ipcsChild);
PUBLISHED_ENUM(TPlotTrackingStyle, iptsScaleMinMax, iptsScaleMax, iptsScaleMin, iptsScrollSmooth, iptsScrollPage,
               iptsExpandCollapse, iptsExpandCollapseFast, iptsExpandMinMax);
PUBLISHED_ENUM(TPlotTrackingIncrementStyle, iptisMinimum, iptisMajor, iptisMinor);
PUBLISHED_ENUM(TPlotAlignFirstStyle, ipafsMin, ipafsMax, ipafsAuto, ipafsNone);

/// The bound of axis values, and what stands for a missing minimum (or, negated, maximum).
constexpr double kPlotValueLimit = 1e300;

/// Maps values to pixels along one side of the data view, and draws that scale.
class TPlotAxis : public TPlotLayoutObject {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(double, Min, 0)
  PUBLISHED_WITH_SETTER(double, Span, 100)
  PUBLISHED(double, DesiredStart, 0)                  // the value that major ticks align to; 0: none
  PUBLISHED_WITH_SETTER(double, DesiredIncrement, 0)  // 0: automatic
  PUBLISHED(bool, ReverseScale, false)
  PUBLISHED_WITH_SETTER(TPlotScaleType, ScaleType, ipstLinear)
  PUBLISHED(int, MinorCount, 1)

  // Doubles that give a distance or a length count characters.
  PUBLISHED(double, LabelSeparation, 2)
  PUBLISHED(TPlotRotationAngle, LabelsRotation, ira000)
  PUBLISHED(bool, LabelsVisible, true)
  PUBLISHED(TFont, LabelsFont, {.Color = clWhite})
  PUBLISHED(double, LabelsMargin, 0.25)
  PUBLISHED(double, LabelsMinLength, 5)
  PUBLISHED(bool, LabelsMinLengthAutoAdjust, false)
  PUBLISHED(int, LabelsPrecision, 3)
  PUBLISHED(TPlotPrecisionStyle, LabelsPrecisionStyle, ipsSignificantDigits)
  PUBLISHED(TPlotTextFormat, LabelsFormatStyle, iptfValue)
  PUBLISHED(QString, DateTimeFormat, "hh:nn:ss")

  PUBLISHED(bool, CursorUseDefaultFormat, true)
  PUBLISHED(TPlotTextFormat, CursorFormatStyle, iptfValue)
  PUBLISHED(QString, CursorDateTimeFormat, "hh:nn:ss")
  PUBLISHED(TPlotPrecisionStyle, CursorPrecisionStyle, ipsSignificantDigits)
  PUBLISHED(int, CursorPrecision, 3)
  PUBLISHED(double, CursorMinLength, 5)
  PUBLISHED(bool, CursorMinLengthAutoAdjust, false)
  PUBLISHED(bool, LegendUseDefaultFormat, true)
  PUBLISHED(TPlotTextFormat, LegendFormatStyle, iptfValue)
  PUBLISHED(QString, LegendDateTimeFormat, "hh:nn:ss")
  PUBLISHED(TPlotPrecisionStyle, LegendPrecisionStyle, ipsSignificantDigits)
  PUBLISHED(int, LegendPrecision, 3)
  PUBLISHED(double, LegendMinLength, 5)
  PUBLISHED(bool, LegendMinLengthAutoAdjust, false)
  PUBLISHED(double, CursorScaler, 1)

  PUBLISHED(double, StackingEndsMargin, 0.5)
  PUBLISHED(int, InnerMargin, 5)
  PUBLISHED(int, OuterMargin, 5)
  PUBLISHED(int, MajorLength, 7)
  PUBLISHED(int, MinorLength, 3)
  PUBLISHED(bool, ScaleLineShow, true)
  PUBLISHED(bool, ScaleLinesShow, true)  // the scale line and the tick marks
  PUBLISHED(TColor, ScaleLinesColor, clWhite)
  PUBLISHED(bool, GridLinesVisible, true)
  PUBLISHED(QString, Title, {})
  PUBLISHED(bool, TitleShow, false)
  PUBLISHED(bool, TitleRotated, false)
  PUBLISHED(double, TitleMargin, 0.25)
  PUBLISHED(TFont, TitleFont, {.Name = "Arial", .Size = 10, .Color = clWhite, .Style = {fsBold}})

  PUBLISHED_WITH_SETTER(bool, TrackingEnabled, true)
  PUBLISHED_ALWAYS(TPlotTrackingStyle, TrackingStyle, iptsScaleMinMax)
  PUBLISHED(TPlotTrackingIncrementStyle, TrackingIncrementStyle, iptisMinimum)
  PUBLISHED_ALWAYS(TPlotAlignFirstStyle, TrackingAlignFirstStyle, ipafsNone)
  // In axis values; 0 means off.
  PUBLISHED(double, TrackingScrollCompressMax, 0)
  PUBLISHED(double, TrackingSpanMinimum, 0)
  PUBLISHED(double, TrackingMaxMargin, 0)
  PUBLISHED(double, TrackingMinMargin, 0)
  PUBLISHED(bool, RestoreValuesOnResume, true)
  PUBLISHED(bool, ScrollMinMaxEnabled, false)
  PUBLISHED(double, ScrollMin, 0)
  PUBLISHED(double, ScrollMax, 100)
  PUBLISHED(bool, MasterUIInput, false)  // its mouse and key input also goes to the other axes of its direction

  PUBLISHED(TPlotCartesianStyle, CartesianStyle, ipcsNone)
  PUBLISHED_THEN(QString, CartesianChildRefAxisName, (cartesianRefAxis.Reset(), DoChange()), "<None>")
  PUBLISHED(double, CartesianChildRefValue, 0)
  PUBLISHED_THEN(QString, AlignRefAxisName, (alignRefAxis.Reset(), DoChange()), "<None>")
  PUBLISHED_THEN(bool, ForceStacking, DoLayoutChange(), false)

  bool IsXAxis() const { return Kind() == TPlotObjectKind::XAxis; }
  double Max() const { return FMin + FSpan; }
  double Mid() const { return FMin + FSpan / 2; }
  /// Sets both with one round of events.
  void SetMinSpan(double newMin, double newSpan);
  /// While set, changes of Min and Span raise no events.
  bool BlockMinSpanEvents = false;

  // The mapping, valid from the first layout on.
  int PositionToPixels(double value) const;
  double PixelsToPosition(int pixels) const;
  int WidthToPixels(double width) const { return std::abs(PositionToPixels(FMin + width) - MinPixels()); }
  int MinPixels() const { return PositionToPixels(FMin); }
  int MaxPixels() const { return PositionToPixels(Max()); }
  bool PointOnScale(double value) const;
  bool ValueOnScale(double value) const { return PointOnScale(value); }
  /// These two work in fractions of 1.
  double PositionToPercent(double value) const { return (FReverseScale ? Max() - value : value - FMin) / FSpan; }
  double PercentToPosition(double fraction) const;

  /// With TickListCustom the list holds what TickListAdd put there; otherwise every paint builds it anew.
  bool TickListCustom = false;
  int TickListAdd(const QString& text, TPlotTickType type, double position);
  void TickListClear();
  /// Empties the tick list without a notice.
  void FreeTicks() { ticks.clear(); }
  int TickListCount() const { return static_cast<int>(ticks.size()); }
  const std::vector<TPlotTickObject>& Ticks() const { return ticks; }
  double MajorIncrement() const { return majorIncrement; }
  double MinorIncrement() const { return minorIncrement; }
  void BuildTickList(TCanvas& canvas);
  void UpdateTickPixels();

  QString GetLabelText(double value);
  /// A label text that, with LabelsMinLengthAutoAdjust, widens LabelsMinLength to its own length.
  QString GetProbeLabelText(double value);
  // These three give one line.
  QString GetCursorText(double value);
  QString GetCursorValueText(double value);
  QString GetLegendText(double value);
  /// The room that a value column reserves.
  int GetCursorTextWidth(const TFont& font) const;
  int GetLegendTextWidth(const TFont& font) const;
  /// Inside the plot's CustomizeLabel event: the text being made, and a way to replace it.
  const QString& CustomizeLabelEventText() const { return eventText; }
  void SetCustomizeLabelEventText(const QString& text);

  void CalcScaleRect(TCanvas& canvas);
  const TRect& ScaleRect() const { return scaleRect; }
  TPlotQuadSide QuadSide() const;
  /// True when the labels read along the scale, so that their width is what must fit.
  bool LabelsAlongScale() const { return IsHorz() == (FLabelsRotation == ira000 || FLabelsRotation == ira180); }
  int GetMaxLabelWidth(TCanvas& canvas);
  /// Lines across the rectangle at the shown ticks, unless GridLinesVisible is off; no pen draws no lines of that kind.
  /// A styled pen's gaps take the background.
  void DrawGridLines(TCanvas& canvas, const TRect& rect, const std::optional<TPen>& minor,
                     const std::optional<TPen>& major, TColor backGroundColor) const;
  TPlotAxis* GetCartesianRefAxis() const { return cartesianRefAxis.Get(); }
  TPlotAxis* GetAlignRefAxis() const { return alignRefAxis.Get(); }
  int GetRequiredWidth(TCanvas& canvas) override;
  int GetRequiredEndMargin(TCanvas& canvas) override;
  bool ForcesStacking() const override { return FForceStacking; }
  bool IsCartesian() const override { return FCartesianStyle != ipcsNone; }
  void DrawSetup(TCanvas& canvas) override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;

  /// Offers a new data value, which the scale follows by TrackingStyle.
  void NewTrackingData(double value);
  void ResetFirstAlign() { firstAlignDone = false; }
  void UpdateResumeValues() { resume = {FMin, FSpan, FLabelsMinLength}; }
  void SnapToTrackingIncrement();
  /// Above 1 zooms out. On a logarithmic scale the factor counts decades.
  void Zoom(double factor);
  /// One step zooms in tenfold.
  void ZoomSteps(double steps);
  /// By a fraction of the scale's length.
  void ScrollBy(double fraction);
  void ZoomToFit();
  /// As ZoomToFit, from the channels' running extremes.
  void ZoomToFitFast();
  void ZoomToPixelRect(const TRect& rect);

  TPlotAxisMode Mode() const { return mode; }
  void SetMode(TPlotAxisMode value) { Store(mode, value); }
  /// Ctrl exchanges the two modes.
  TPlotAxisMode GetEffectiveMode(TShiftState shift) const;

  void ApplyKindDefaults() override { SetTitle(FName); }
  void DefineProperties(TFiler& filer) override;
  void NotificationSetFocus(TPlotObject& sender) override;
  bool iMouseHitTest(const TPlotMouseData& mouse) override { return FocusRect().Contains(mouse.Point()); }
  void DoMouseHint(const TPlotMouseData& mouse, TPlotHintData& hint) override;
  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseMove(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;
  bool DoMouseWheel(int wheelDelta, const TPlotMouseData& mouse) override;
  void iKeyDown(int key, TShiftState shift) override;
  void AddMenuItems(TPopupMenu& menu) override;

 protected:
  TPlotAxis(TPlotComponent& plot, TPlotObjectKind kind, TPlotObjectKind crossingKind);
  TCursor PreferredCursor(TPoint) override;

 private:
  struct TRange {
    double Min = 0;
    double Span = 0;
    bool operator==(const TRange&) const = default;
  };
  struct TDrag {
    TPoint LastPoint;
    TRange RangeAtPress;
  };
  struct TResumeValues {
    double Min = 0;
    double Span = 100;
    double LabelsMinLength = 5;
  };

  TRange Range() const { return {FMin, FSpan}; }
  void ChangeRange(double newMin, double newSpan);
  bool IsLog() const { return FScaleType == ipstLog10; }
  /// A logarithmic scale computes with 1 in place of a Min that is not positive.
  double ScaleMin() const { return IsLog() && FMin <= 0 ? 1 : FMin; }
  double Decades() const;
  double FractionToPosition(double fraction) const;
  /// The pixels of Min and Max.
  std::pair<int, int> ScaleEnds() const;
  int ScaleLength() const { return IsHorz() ? scaleRect.Width() : scaleRect.Height(); }
  TRect FocusRect() const;
  int LabelSlots(TCanvas& canvas);

  TPlotValueFormat LabelFormat() const;
  TPlotValueFormat CursorFormat() const;
  QString FormatValueText(const TPlotValueFormat& format, double value);

  void AlignFirst(double value);
  // Called under the delivery of NewTrackingData, which they ask.
  void Follow(double value, const TPlotDelivery& delivery);
  void ScrollToShow(double value);
  void KeepTrackingMargins(double value, const TPlotDelivery& delivery);
  void FitChannels(bool fast);

  void Mirror(const std::function<void(TPlotAxis&)>& input);
  void ReportFinished(TRange before);

  TPlotLink<TPlotAxis> cartesianRefAxis;
  TPlotLink<TPlotAxis> alignRefAxis;
  std::vector<TPlotTickObject> ticks;
  double majorIncrement = 0;
  double minorIncrement = 0;
  TRect scaleRect;
  int endMargin = 0;
  int requiredWidth = 0;
  QString eventText;
  bool eventTextModified = false;
  TPlotAxisMode mode = ipamScroll;
  bool firstAlignDone = false;
  TResumeValues resume;
  std::optional<TDrag> drag;
};

class TPlotXAxis : public TPlotAxis {
  Q_OBJECT

 public:
  explicit TPlotXAxis(TPlotComponent& plot);
};

class TPlotYAxis : public TPlotAxis {
  Q_OBJECT

 public:
  explicit TPlotYAxis(TPlotComponent& plot) : TPlotAxis(plot, TPlotObjectKind::YAxis, TPlotObjectKind::XAxis) {}
};

/// The pixel rectangle between the ends of two crossing axes.
TRect AxesPixelRect(const TPlotAxis& xAxis, const TPlotAxis& yAxis);
