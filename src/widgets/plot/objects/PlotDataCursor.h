// The data cursor. PlotDataCursor.cpp holds its readings, its snapping and its menu, PlotDataCursorDrawing.cpp its
// geometry, and PlotDataCursorInput.cpp the mouse and the keys.
#pragma once

#include "widgets/plot/channels/PlotChannelCustom.h"

class TPlotDataView;

PUBLISHED_ENUM(TPlotDataCursorStyle, ipcsValueXY, ipcsValueX, ipcsValueY, ipcsDeltaX, ipcsDeltaY, ipcsInverseDeltaX);

/// One or two pointer lines across the data view, and the values that a channel reads under them.
class TPlotDataCursor : public TPlotManagerObject {
  Q_OBJECT
  NO_DECLARED_DEFAULT(Visible)
  PUBLISHED_THEN(QString, ChannelName, (channel.Reset(), DoChange()), {})  // or kAllChannels
  PUBLISHED_ALWAYS(bool, ChannelAllowAll, true)
  PUBLISHED_ALWAYS(bool, ChannelShowAllInLegend, true)
  PUBLISHED_ALWAYS(TPlotDataCursorStyle, Style, ipcsValueXY)
  PUBLISHED(TFont, Font, {})
  PUBLISHED_ALWAYS(TColor, Color, clYellow)
  PUBLISHED_ALWAYS(bool, UseChannelColor, true)
  PUBLISHED_ALWAYS(bool, HintShow, true)
  PUBLISHED_ALWAYS(bool, HintHideOnRelease, false)
  PUBLISHED_ALWAYS(TPlotOrientationSide, HintOrientationSide, iosBottomRight)
  // In percent of the data view.
  PUBLISHED(double, HintPosition, 50)
  PUBLISHED_WITH_SETTER(double, Pointer1Position, 50)
  PUBLISHED_WITH_SETTER(double, Pointer2Position, 60)
  PUBLISHED_ALWAYS(int, PointerPenWidth, 1)
  PUBLISHED(bool, MenuUserCanChangeOptions, true)
  PUBLISHED(bool, SnapToDataPoint, false)
  PUBLISHED(bool, UseCachedInterpolatedData, false)
  PUBLISHED_ALWAYS(bool, MenuItemVisibleValueXY, true)
  PUBLISHED_ALWAYS(bool, MenuItemVisibleValueX, true)
  PUBLISHED_ALWAYS(bool, MenuItemVisibleValueY, true)
  PUBLISHED_ALWAYS(bool, MenuItemVisibleDeltaX, true)
  PUBLISHED_ALWAYS(bool, MenuItemVisibleDeltaY, true)
  PUBLISHED_ALWAYS(bool, MenuItemVisibleInverseDeltaX, true)
  PUBLISHED(QString, MenuItemCaptionValueXY, "Value X-Y")
  PUBLISHED(QString, MenuItemCaptionValueX, "Value X")
  PUBLISHED(QString, MenuItemCaptionValueY, "Value Y")
  PUBLISHED(QString, MenuItemCaptionDeltaX, "Period")
  PUBLISHED(QString, MenuItemCaptionDeltaY, "Peak-Peak")
  PUBLISHED(QString, MenuItemCaptionInverseDeltaX, "Frequency")

  static constexpr QStringView kAllChannels = u"<All>";

  explicit TPlotDataCursor(TPlotComponent& plot);

  bool ReadsAllChannels() const { return FChannelName == kAllChannels; }
  /// Null for all channels, and when no channel has the name.
  TPlotChannelCustom* Channel() const { return channel.Get(); }

  /// Lets its channel, or every channel, read the values under the pointers.
  void Update();
  /// A channel's answer to Update().
  void Report(const TPlotCursorReading& newReading, const QString& text);
  double ValueX() const { return reading.X; }
  double ValueY() const { return reading.Y; }
  TPlotDataPointStatus Status() const { return reading.Status; }
  const QString& DisplayText() const { return displayText; }

  /// Moves both pointers onto the nearest points. Only with SnapToDataPoint, and only on a time plot.
  void DoSnapToDataPoint();
  /// Reads a channel of a time plot at any X, and leaves the cursor's settings and the axis as they were.
  /// With UseCachedInterpolatedData it paints nothing, and an X off the axis is empty.
  TPlotDataPointStatus GetInterpolatedYValue(const QString& channelName, double& yValue, double xValue);
  /// The value box of the last paint; empty when it showed none.
  const TRect& HintRect() const { return hintRect; }

  void ApplyKindDefaults() override;
  /// A selected cursor follows the selected channel.
  void NotificationSetFocus(TPlotObject& sender) override;
  /// Every pointer turns with the axes, so the cursor is drawn anew.
  void SetXYAxesReversed(bool value) override {
    if (value == XYAxesReversed()) return;
    TPlotManagerObject::SetXYAxesReversed(value);
    DoChange();
  }
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  bool iMouseHitTest(const TPlotMouseData& mouse) override { return PartAt(mouse.Point()).has_value(); }
  void DoMouseLeft(const TPlotMouseData& mouse) override;
  void DoMouseMove(const TPlotMouseData& mouse) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;
  void iKeyDown(int key, TShiftState shift) override;
  void AddMenuItems(TPopupMenu& menu) override;

 protected:
  void VisibleChanged() override;
  void DoGotFocus() override;
  TCursor PreferredCursor(TPoint) override { return crHandPoint; }

 private:
  /// What can be moved. Each has one position, in percent of the data view.
  enum class TPart { Pointer1, Pointer2, Hint };
  struct TDrag {
    TPart Part;
    int Pixels;  // the part's position at the press
    TPoint Press;
  };
  struct TSnapTarget {
    TPlotChannelCustom* Channel;
    int Index;
  };

  /// Null when the plot has none.
  const TPlotDataView* DataView() const;
  std::vector<TPlotChannelCustom*> ChannelsRead() const;
  bool IsDelta() const { return FStyle == ipcsDeltaX || FStyle == ipcsDeltaY || FStyle == ipcsInverseDeltaX; }
  bool Shows(TPart part) const;
  bool MovesSideways(TPart part) const;
  TPart HintPointer() const { return Shows(TPart::Pointer1) ? TPart::Pointer1 : TPart::Pointer2; }
  double PositionOf(TPart part) const;
  void SetPosition(TPart part, double percent);
  /// The position that puts a pointer on a value of the axis.
  double PercentAt(const TPlotAxis& axis, double value) const;
  std::optional<TPart> PartAt(TPoint point) const;

  // These need a data view.
  int PixelsOf(TPart part) const;
  TRect GrabRect(TPart pointer) const;
  void PlaceHint(QSize text, int padding);
  void DrawHint(TCanvas& canvas, const QString& text, TColor pointerColor, TColor frameColor);
  void Nudge(TPart part, int pixels);
  void StepByPixels(TPart pointer, int key);
  void StepByPoints(TPart pointer, int key);

  std::optional<TSnapTarget> NearestPoint(TPart pointer) const;
  /// Moves the pointer onto the nearest point, or onto the one that `chooseIndex` picks from there.
  void Snap(TPart pointer, const std::function<int(const TSnapTarget&)>& chooseIndex = &TSnapTarget::Index);

  void AddChannelItems(TMenuItem& submenu);
  void AddStyleItems(TMenuItem& submenu);
  void AddOptionItems(TMenuItem& submenu);

  TPlotLink<TPlotChannelCustom> channel{*this, TPlotObjectKind::Channel, FChannelName};
  TPlotCursorReading reading;
  QString displayText;
  TRect hintRect;
  std::optional<TDrag> drag;
};
