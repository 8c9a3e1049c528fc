#pragma once

#include "widgets/plot/channels/PlotChannelCustom.h"

PUBLISHED_ENUM(TPlotDataCursorStyle, ipcsValueXY, ipcsValueX, ipcsValueY, ipcsDeltaX, ipcsDeltaY, ipcsInverseDeltaX);

/// One or two pointer lines across the data view, and the values that a channel reads under them.
class TPlotDataCursor : public TPlotObject {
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

  void ApplyKindDefaults() override;

 protected:
  void VisibleChanged() override;

 private:
  TPlotLink<TPlotChannelCustom> channel{*this, TPlotObjectKind::Channel, FChannelName};
  TPlotCursorReading reading;
  QString displayText;
};
