// Bars, high-low bars and candlesticks.
#include "widgets/plot/channels/PlotChannelPainter.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

/// The far edge of a span, moved on by a pixel when the span would be empty.
int FarEdge(int nearEdge, int farEdge) { return farEdge == nearEdge ? farEdge + 1 : farEdge; }

}  // namespace

// The empty span is widened before the axes are swapped, so it works the same in both
// orientations: Y from 50 to 50 becomes 50 to 51. Pixels may fall as values rise, hence the
// normalizing at the end.
TRect TPlotChannelPainter::ToScreen(int x1, int y1, int x2, int y2) const {
  const TPoint a = iPointXY(channel.XYAxesReversed(), x1, y1);
  const TPoint b = iPointXY(channel.XYAxesReversed(), FarEdge(x1, x2), FarEdge(y1, y2));
  return TRect{a.X, a.Y, b.X, b.Y}.Normalized();
}

void TPlotChannelPainter::DrawBars() {
  WalkVisible([this](int index, TDoublePoint) {
    const TPlotPointStyle style = channel.GetPointStyle(index);
    // Each point can hide its own bar, whatever colors the channel imposes on the others.
    if (!style.BarVisible) return;
    canvas.Pen = {channel.BarPenUseChannelColor() ? channel.Color() : style.BarPenColor, style.BarPenStyle,
                  style.BarPenWidth};
    canvas.Brush = {channel.BarBrushUseChannelColor() ? channel.Color() : style.BarBrushColor, style.BarBrushStyle};
    canvas.Rectangle(channel.BarRect(index));
  });
}

void TPlotChannelPainter::DrawTick(int fromX, int toX, double value, double height, TColor color) {
  const int y = yAxis.PositionToPixels(value), pixels = yAxis.WidthToPixels(height);
  // Splits the height around the value: 5 pixels at 100 run from 98 to 102. A height of 1 starts
  // and ends at 100, and ToScreen widens it to 101.
  canvas.FillRect(ToScreen(fromX, y - pixels / 2, toX, y + pixels - pixels / 2 - 1), color);
}

void TPlotChannelPainter::DrawOpenClose(int x, const TPlotHighLow& values) {
  const int width = xAxis.WidthToPixels(channel.HighLowBarWidth());
  // A width that rounds to 0 pixels still gives a bar one pixel wide.
  const int left = x - width / 2, right = FarEdge(left, left + width);
  const int centre = (left + right) / 2;
  if (channel.HighLowOpenShow())
    DrawTick(centre - xAxis.WidthToPixels(channel.HighLowOpenWidth()) + 1, centre, values.Open,
             channel.HighLowOpenHeight(), channel.HighLowOpenColor());
  if (channel.HighLowCloseShow())
    DrawTick(centre, centre + xAxis.WidthToPixels(channel.HighLowCloseWidth()) - 1, values.Close,
             channel.HighLowCloseHeight(), channel.HighLowCloseColor());
  // Both ticks start at the centre, so the bar is painted last and covers their inner ends.
  canvas.FillRect(ToScreen(left, yAxis.PositionToPixels(values.Low), right, yAxis.PositionToPixels(values.High)),
                  channel.HighLowBarColor());
}

void TPlotChannelPainter::DrawCandleStick(int x, const TPlotHighLow& values) {
  const TPoint high = iPointXY(channel.XYAxesReversed(), x, yAxis.PositionToPixels(values.High));
  const TPoint low = iPointXY(channel.XYAxesReversed(), x, yAxis.PositionToPixels(values.Low));
  canvas.Pen = {channel.HighLowShadowColor()};
  // The line spans the whole range from high to low; the body is drawn over it afterwards.
  canvas.Line(high.X, high.Y, low.X, low.Y);
  const int half = xAxis.WidthToPixels(channel.HighLowBarWidth()) / 2;
  // Equal opening and closing values count as bullish, and ToScreen still gives the body one pixel
  // of height.
  canvas.Brush = {values.Open > values.Close ? channel.HighLowBearishColor() : channel.HighLowBullishColor()};
  canvas.Rectangle(
      ToScreen(x - half, yAxis.PositionToPixels(values.Open), x + half + 1, yAxis.PositionToPixels(values.Close)));
}
