/*
 * Declares the legend's published look and the little state it keeps between paints. LayOut builds
 * a TPlotLegendLayout from the properties and the current DrawRect, and both GetRequiredWidth and
 * Draw go through it. It leaves its findings in the item count, the view indexes and the buttons,
 * so Scroll can work without a canvas, from the figures of the last layout.
 */
#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"
#include "widgets/plot/objects/PlotScrollButtons.h"

// A declaration is enough for a function that returns the type by value; only the code that
// defines or calls LayOut needs the full class.
class TPlotLegendLayout;

/// A legend scrolls with the same two arrows as a table.
using TPlotLegendButton = TPlotScrollButton;

// Chooses the colour of the channel names alone. The two axis styles take the colour of the labels
// on the channel's own axis, and the choice also applies to selected names.
PUBLISHED_ENUM(TPlotLegendChannelNameColorStyle, iplcncsFont, iplcncsChannelColor, iplcncsXAxisFontColor,
               iplcncsYAxisFontColor);

/// The band that lists the plot's channels.
class TPlotLegend : public TPlotLayoutObject {
  Q_OBJECT
  // In widths and heights of "0".
  PUBLISHED(double, MarginLeft, 1)
  PUBLISHED(double, MarginTop, 1)
  PUBLISHED(double, MarginRight, 1)
  PUBLISHED(double, MarginBottom, 1)
  PUBLISHED(TColor, BackGroundColor, clGray)
  PUBLISHED(bool, BackGroundTransparent, true)
  PUBLISHED(TColor, SelectedItemBackGroundColor, clYellow)
  PUBLISHED(TFont, SelectedItemFont, {.Color = clBlack})
  PUBLISHED(bool, ShowColumnLine, true)
  PUBLISHED(bool, ShowColumnMarker, false)
  PUBLISHED(bool, ShowColumnXAxisTitle, false)
  PUBLISHED(bool, ShowColumnYAxisTitle, false)
  PUBLISHED(bool, ShowColumnXValue, false)
  PUBLISHED(bool, ShowColumnYValue, false)
  PUBLISHED(bool, ShowColumnYMax, false)
  PUBLISHED(bool, ShowColumnYMin, false)
  PUBLISHED(bool, ShowColumnYMean, false)
  PUBLISHED(QString, CaptionColumnTitle, "Title")
  PUBLISHED(QString, CaptionColumnXAxisTitle, "X-Axis")
  PUBLISHED(QString, CaptionColumnYAxisTitle, "Y-Axis")
  PUBLISHED(QString, CaptionColumnXValue, "X")
  PUBLISHED(QString, CaptionColumnYValue, "Y")
  PUBLISHED(QString, CaptionColumnYMax, "Y-Max")
  PUBLISHED(QString, CaptionColumnYMin, "Y-Min")
  PUBLISHED(QString, CaptionColumnYMean, "Y-Mean")
  PUBLISHED(TFont, Font, {.Color = clWhite})
  PUBLISHED(double, ColumnSpacing, 0.5)
  PUBLISHED(double, RowSpacing, 0.25)
  PUBLISHED_WITH_SETTER(int, WrapColDesiredCount, 1)
  NO_DECLARED_DEFAULT(WrapColDesiredCount)
  PUBLISHED_ALWAYS(bool, WrapColAutoCountEnabled, false)
  PUBLISHED_ALWAYS(int, WrapColAutoCountMax, 100)
  PUBLISHED(double, WrapColSpacingMin, 2)
  PUBLISHED_ALWAYS(bool, WrapColSpacingAuto, true)
  PUBLISHED_WITH_SETTER(int, WrapRowDesiredCount, 5)
  NO_DECLARED_DEFAULT(WrapRowDesiredCount)
  PUBLISHED_ALWAYS(bool, WrapRowAutoCountEnabled, true)
  PUBLISHED_ALWAYS(int, WrapRowAutoCountMax, 100)
  PUBLISHED_ACCESSORS(double, WrapRowSpacingMin)  // a second name for RowSpacing
  PUBLISHED_ALWAYS(bool, WrapRowSpacingAuto, false)
  PUBLISHED(bool, ColumnTitlesVisible, false)
  PUBLISHED(TFont, ColumnTitlesFont, {.Color = clAqua, .Style = {fsBold}})
  PUBLISHED(double, ChannelNameMaxWidth, 0)
  PUBLISHED(TPlotLegendChannelNameColorStyle, ChannelNameColorStyle, iplcncsFont)
  PUBLISHED(int, LineColumnWidth, 13)
  PUBLISHED_ALWAYS(int, LineColumnHeight, 3)

  explicit TPlotLegend(TPlotComponent& plot);

  // There is no field of its own behind this property: it reads FRowSpacing and sets it through
  // SetRowSpacing, so a change to either name shows in both.
  double WrapRowSpacingMin() const { return FRowSpacing; }
  void SetWrapRowSpacingMin(double value) { SetRowSpacing(value); }

  /// Set by each paint: a cursor reads all channels, and the value columns show its readings.
  bool CursorAllChannels = false;

  /// The first item shown, which each layout brings into range.
  int ViewStartIndex() const { return viewStartIndex; }
  // Takes any value, since only a layout knows the valid range. The next one clamps it to the
  // existing items, or sets it to 0 when the legend does not scroll.
  void SetViewStartIndex(int value) { Store(viewStartIndex, value); }
  /// The last item that the last layout placed.
  int ViewStopIndex() const { return viewStopIndex; }
  const TPlotScrollButtons& ScrollButtons() const { return buttons; }

  // Lays the legend out as a side effect, so it also moves the scroll buttons and updates the view
  // indexes.
  int GetRequiredWidth(TCanvas& canvas) override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  // Answers with a scroll button, else the channel whose painted name is hit, else the legend
  // itself.
  TPlotObject* GetMouseObject(int x, int y) override;
  void DoMouseUp(const TPlotMouseData& mouse) override;

 private:
  TPlotLegendLayout LayOut(TCanvas& canvas);
  // `step` counts items, not rows or pages; a negative one goes towards the first item.
  void Scroll(int step);

  TPlotScrollButtons buttons;
  // These three hold the results of the last layout. Of them only the start is also an input,
  // which Scroll and SetViewStartIndex change and the next layout reads.
  int itemCount = 0;
  int viewStartIndex = 0;
  int viewStopIndex = 0;
};
