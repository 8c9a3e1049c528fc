// What a data cursor and the mouse find in a channel.
#include "widgets/plot/channels/PlotChannelCustom.h"
#include "widgets/plot/control/PlotComponent.h"

// Turns cursor pointers into axis values and texts, and finds the point under the mouse. An update
// takes a reading first, then formats it through the axes, and reports to the cursor last. The
// reading and both texts stay in the channel for its accessors. The hit test is separate and
// leaves its result in the selected index and rectangle.
QString TPlotChannelCustom::GetXValueText(double value) const {
  return XAxis() ? XAxis()->GetCursorText(value) : TranslateString("No X-Axis");
}

QString TPlotChannelCustom::GetYValueText(double value) const {
  return YAxis() ? YAxis()->GetCursorText(value) : TranslateString("No Y-Axis");
}

// An axis that fills only part of the view needs the detour through pixels: on one spanning 50 to
// 100 percent, a pointer at 75 percent of the view lies halfway along the axis, not at three
// quarters.
double TPlotChannelCustom::PointerValue(const TPlotAxis& axis, double percent) const {
  const TPlotDataView* view = Plot().Master().DataViewManager.First();
  const bool coversView = axis.StartPercent() == 0 && axis.StopPercent() == 100;
  if (coversView || !view) return axis.PercentToPosition(percent / 100);
  return axis.PixelsToPosition(axis.IsHorz() ? view->PositionPercentToPixelsX(percent)
                                             : view->PositionPercentToPixelsY(percent));
}

// Dereferences both axes, so the caller checks them first. Status keeps its default, valid.
TPlotCursorReading TPlotChannelCustom::ReadAtCursor(const TPlotDataCursor& cursor) const {
  const double x1 = PointerValue(*XAxis(), cursor.Pointer1Position());
  const double x2 = PointerValue(*XAxis(), cursor.Pointer2Position());
  const double y1 = PointerValue(*YAxis(), cursor.Pointer1Position());
  const double y2 = PointerValue(*YAxis(), cursor.Pointer2Position());
  switch (cursor.Style()) {
    case ipcsValueXY:
      // X comes from the first pointer and Y from the second.
      return {x1, y2};
    case ipcsValueX:
      return {x1, 0};
    case ipcsValueY:
      return {0, y2};
    case ipcsDeltaX:
      return {std::abs(x1 - x2), 0};
    case ipcsDeltaY:
      return {0, std::abs(y1 - y2)};
    default:
      const double period = std::abs(XAxis()->CursorScaler() * (x1 - x2));
      // With a scaler of 1, pointers at 2 and 2.5 give a period of 0.5 and so a frequency of 2.
      // Coinciding pointers give infinity, which CursorXText shows as a word.
      return {period == 0 ? std::numeric_limits<double>::infinity() : 1 / period, 0};
  }
}

QString TPlotChannelCustom::CursorXText(bool isFrequency) const {
  if (!XAxis() || !isFrequency) return GetXValueText(cursorReading.X);
  return cursorReading.X < 1e301 ? CursorFrequencyText(cursorReading.X) : TranslateString("Infinite");
}

QString TPlotChannelCustom::CursorYText(bool isDistance) const {
  // A difference belongs to no single point, so the status is not consulted.
  if (!YAxis() || isDistance) return GetYValueText(cursorReading.Y);
  if (cursorReading.Status == ipdpsValid) return CursorPointText(cursorReading.Y);
  return TranslateString(cursorReading.Status == ipdpsNull ? "Null" : "Empty");
}

void TPlotChannelCustom::UpdateDataCursor(TPlotDataCursor& cursor) {
  cursorReading = XAxis() && YAxis() ? ReadAtCursor(cursor) : TPlotCursorReading{};
  const TPlotDataCursorStyle style = cursor.Style();
  // Without an X axis this is false for every style, so the X text is shown and names the missing
  // axis.
  const bool showsY = XAxis() && (style == ipcsValueXY || style == ipcsValueY || style == ipcsDeltaY);
  const bool showsX = !showsY || style == ipcsValueXY;
  // The texts pass through the axes' label event, whose handler may delete the plot.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  const QString xText = showsX ? CursorXText(style == ipcsInverseDeltaX) : QString();
  if (!delivery.MayGoOn()) return;
  // Assigned only after the check, because the member may have gone with the plot.
  cursorXText = xText;
  const QString yText = showsY ? CursorYText(style == ipcsDeltaY) : QString();
  if (!delivery.MayGoOn()) return;
  cursorYText = yText;
  cursor.Report(cursorReading, cursorXText + (showsX && showsY ? ", " : "") + cursorYText);
}

bool TPlotChannelCustom::iMouseHitTest(const TPlotMouseData& mouse) {
  // A hit on the legend leaves this at -1, which tells it from a hit on a point.
  selectDataIndex = -1;
  if (FVisibleInLegend && LegendRect.Contains(mouse.Point())) return true;
  if (!Plot().GetSelectActive() || Count() == 0 || !XAxis() || !YAxis()) return false;
  CalcDrawRange();
  // The range may start at -1; where hit rectangles overlap, the lowest index wins.
  for (int i = std::max(startIndex, 0); i <= stopIndex; ++i) {
    const std::optional<TRect> rect = PointIsValid(i) ? PointHitRect(i) : std::nullopt;
    if (!rect || !rect->Contains(mouse.Point())) continue;
    selectDataIndex = i;
    selectHitTestRect = *rect;
    return true;
  }
  return false;
}
