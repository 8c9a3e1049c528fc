// A channel's trace and markers.
#include "widgets/plot/channels/PlotChannelCustom.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

// MarkerSize reaches from the centre outwards, so a marker drawn for a negative index extends at
// most 6 pixels to either side.
constexpr int kLargestLegendMarker = 6;

/// Thin pens set exact pixels; the edges of wide ones are smoothed for as long as this lives.
class SmoothWhenWide {
 public:
  // The pen's width is read once, here, so the pen has to be set before the object is built. A
  // null painter records that there is nothing to undo.
  explicit SmoothWhenWide(TCanvas& canvas) : painter(canvas.Pen.Width > 1 ? &canvas.Painter() : nullptr) {
    if (painter) painter->setRenderHint(QPainter::Antialiasing, true);
  }
  SmoothWhenWide(const SmoothWhenWide&) = delete;
  ~SmoothWhenWide() {
    if (painter) painter->setRenderHint(QPainter::Antialiasing, false);
  }

 private:
  QPainter* painter;
};

/// Moves the ends along the segment until their coordinate `cut` lies in the axis's range; false when none of it does.
bool CutToAxis(TDoublePoint& a, TDoublePoint& b, double TDoublePoint::*cut, const TPlotAxis& axis) {
  // Only a segment wholly on one side is dropped; one with its ends beyond opposite limits still
  // crosses the range and goes on to be cut.
  if (std::max(a.*cut, b.*cut) < axis.Min() || std::min(a.*cut, b.*cut) > axis.Max()) return false;
  // Both cuts are measured against these copies, because `a` and `b` change inside the loop.
  const TDoublePoint from = a, to = b;
  for (TDoublePoint* end : {&a, &b}) {
    const double limit = std::clamp(end->*cut, axis.Min(), axis.Max());
    if (limit == end->*cut) continue;
    // The divisor can't be zero: this end lies outside the range and the other one isn't beyond
    // the same limit, so the two differ. With an axis from 0 to 10, the segment (-5, 0) to (5, 20)
    // gives 0.5 for its first end, which moves to (0, 10).
    const double part = (limit - from.*cut) / (to.*cut - from.*cut);
    *end = {std::lerp(from.X, to.X, part), std::lerp(from.Y, to.Y, part)};
    // Interpolation may miss the limit by a rounding error, so the cut coordinate is pinned to it.
    end->*cut = limit;
  }
  return true;
}

// Pen, brush and font come from the caller. A triangle touches the point with its tip and lies to
// one side of it: with size 4 at (10, 10), ipmsTriangleUp has the corners (6, 14), (10, 10) and
// (14, 14).
void DrawMarkerShape(TCanvas& canvas, const TPlotPointStyle& style, TPoint centre) {
  const auto [x, y] = centre;
  const int r = style.MarkerSize;
  switch (style.MarkerStyle) {
    case ipmsCircle:
      return canvas.Ellipse({x - r, y - r, x + r, y + r});
    case ipmsSquare:
      return canvas.Rectangle({x - r, y - r, x + r, y + r});
    case ipmsDiamond:
      return canvas.Polygon({{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}});
    case ipmsCross:
      canvas.Line(x + r, y + r, x - r, y - r);
      return canvas.Line(x + r, y - r, x - r, y + r);
    case ipmsPlus:
      canvas.Line(x, y + r, x, y - r);
      return canvas.Line(x + r, y, x - r, y);
    case ipmsTriangleUp:
      return canvas.Polygon({{x - r, y + r}, {x, y}, {x + r, y + r}});
    case ipmsTriangleDown:
      return canvas.Polygon({{x - r, y - r}, {x, y}, {x + r, y - r}});
    case ipmsTriangleLeft:
      return canvas.Polygon({{x + r, y - r}, {x, y}, {x + r, y + r}});
    case ipmsTriangleRight:
      return canvas.Polygon({{x - r, y - r}, {x, y}, {x - r, y + r}});
    case ipmsVerticalLine:
      return canvas.Line(x, y - r, x, y + r);
    case ipmsHorizontalLine:
      return canvas.Line(x - r, y, x + r, y);
    case ipmsCharacter:
      // The text rectangle has no extent: centring both ways puts the character on the point, and
      // itfNoClip lets it reach beyond the rectangle.
      if (!style.MarkerCharacter.isNull())
        iDrawText(canvas, style.MarkerCharacter, TRect{x, y, x, y}, clBtnFace, true,
                  {itfCenter, itfVCenter, itfSingleLine, itfNoClip});
  }
}

}  // namespace

void TPlotChannelCustom::DrawSetup(TCanvas&) {
  canDraw = false;
  // CalcDrawRange is reached only with both axes and at least one point; otherwise canDraw stays
  // false and Draw stops.
  if (!XAxis() || !YAxis() || !FVisible || Count() == 0) return;
  CalcDrawRange();
  // An index of -1 means that no range of points was found.
  canDraw = startIndex != -1 && stopIndex != -1;
}

// The layer's color is kept because DrawSegment needs it later to fill the gaps of a broken pen.
void TPlotChannelCustom::Draw(TCanvas& canvas, TColor layerColor) {
  // An event handler may have taken points or an axis away since the plot began to paint.
  backGroundColor = layerColor;
  DrawSetup(canvas);
  if (!canDraw) return;
  // Declared out here so that the clipping lasts until DrawLayers has returned.
  std::optional<TCanvas::Clip> clip;
  if (FClipToAxes) clip.emplace(canvas, AxesPixelRect(*XAxis(), *YAxis()));
  DrawLayers(canvas);
}

void TPlotChannelCustom::DrawLayers(TCanvas& canvas) {
  // The trace goes first so that the markers lie on top of it.
  DrawTrace(canvas);
  DrawMarkers(canvas);
}

// X always goes through its axis. With `yIsPercent`, Y is a share of the first data view instead
// of a value on the Y axis, and runs horizontally when the axes are reversed. The axes in use must
// exist.
TPoint TPlotChannelCustom::PointToPixels(TDoublePoint point, bool yIsPercent) const {
  const int along = XAxis()->PositionToPixels(point.X);
  if (!yIsPercent) return iPointXY(XYAxesReversed(), along, YAxis()->PositionToPixels(point.Y));
  const TPlotDataView& view = Plot().GetDataView(0);
  return XYAxesReversed() ? TPoint{view.PositionPercentToPixelsX(point.Y), along}
                          : TPoint{along, view.PositionPercentToPixelsY(point.Y)};
}

void TPlotChannelCustom::DrawTrace(TCanvas& canvas) const {
  if (!FTraceVisible) return;
  std::optional<TDoublePoint> previous;
  for (int i = startIndex; i <= stopIndex; ++i) {
    const TPlotDataPoint point = GetPoint(i);
    // A null point breaks the line, an empty one is passed over. With a null third point of five,
    // 1-2 and 4-5 are joined; with an empty one, 2-4 is joined as well.
    if (point.Null && !point.Empty) previous.reset();
    if (!point.IsDrawable()) continue;
    if (previous) {
      // A segment takes the pen of the point at its end, so the style of the first point colors no
      // line.
      canvas.Pen = GetPointStyle(i).TracePen();
      DrawSegment(canvas, *previous, {point.X, point.Y});
    }
    previous = {point.X, point.Y};
  }
}

// The ends are taken by value, so the swap and the cuts leave the caller's points alone. The pen
// has to be set beforehand.
void TPlotChannelCustom::DrawSegment(TCanvas& canvas, TDoublePoint from, TDoublePoint to, bool yIsPercent) const {
  if (to.X < from.X) std::swap(from, to);
  if (!CutToAxis(from, to, &TDoublePoint::X, *XAxis())) return;
  // The cut to the X axis is unconditional, this one applies only to a clipped channel. A
  // percentage isn't on the scale of the Y axis and can't be compared with its limits.
  if (FClipToAxes && !yIsPercent && !CutToAxis(from, to, &TDoublePoint::Y, *YAxis())) return;
  const TPoint a = PointToPixels(from, yIsPercent), b = PointToPixels(to, yIsPercent);
  const SmoothWhenWide smooth(canvas);
  const TPenGapsFilled gaps(canvas, backGroundColor);
  canvas.Line(a.X, a.Y, b.X, b.Y);
}

// Hit tests ask this too, outside of painting, so the axes are checked here again. `index` must
// name an existing point.
bool TPlotChannelCustom::MarkerDrawable(int index) const {
  const TPlotDataPoint point = GetPoint(index);
  if (!MarkersVisible() || !point.IsDrawable() || !XAxis() || !YAxis()) return false;
  if (FMarkersAllowIndividual && !GetPointStyle(index).MarkerVisible) return false;
  return !FClipToAxes || (XAxis()->ValueOnScale(point.X) && YAxis()->ValueOnScale(point.Y));
}

void TPlotChannelCustom::DrawMarkers(TCanvas& canvas) const {
  // The limit is compared with the difference of the indexes: at 100, the points 0 to 100 still
  // get their markers and one more turns them off. Zero or less sets no limit.
  if (!MarkersVisible() || (FMarkersTurnOffLimit > 0 && stopIndex - startIndex > FMarkersTurnOffLimit)) return;
  canvas.Font = FMarkersFont;
  for (int i = startIndex; i <= stopIndex; ++i)
    if (MarkerDrawable(i)) DrawMarker(canvas, i, PointToPixels({GetPointX(i), GetPointY(i)}));
}

// A negative index asks for the legend's marker, which has no point behind it and so takes the
// shared style.
TPlotPointStyle TPlotChannelCustom::MarkerStyleOf(int index) const {
  TPlotPointStyle style = FMarkersAllowIndividual && index >= 0 ? GetPointStyle(index) : points->Stored;
  if (index < 0) style.MarkerSize = std::min(style.MarkerSize, kLargestLegendMarker);
  // The character belongs to the point even where individual styles are off and the rest of the
  // style is shared.
  if (index >= 0 && style.MarkerStyle == ipmsCharacter) style.MarkerCharacter = GetPointStyle(index).MarkerCharacter;
  // The channel's color is applied last and so overrides shared and individual styles alike.
  if (FMarkersPenUseChannelColor) style.MarkerPenColor = Color();
  if (FMarkersBrushUseChannelColor) style.MarkerBrushColor = Color();
  return style;
}

void TPlotChannelCustom::DrawMarker(TCanvas& canvas, int index, TPoint centre) const {
  if (!MarkersVisible()) return;
  const TPlotPointStyle style = MarkerStyleOf(index);
  // Must come before SmoothWhenWide, which decides by the width of this pen.
  canvas.Pen = {style.MarkerPenColor, style.MarkerPenStyle, style.MarkerPenWidth};
  canvas.Brush = {style.MarkerBrushColor, style.MarkerBrushStyle};
  const SmoothWhenWide smooth(canvas);
  DrawMarkerShape(canvas, style, centre);
}

// A point whose marker isn't drawn has no area to hit.
std::optional<TRect> TPlotChannelCustom::PointHitRect(int index) const {
  if (!MarkerDrawable(index)) return std::nullopt;
  return MarkerRect(index);
}

// Uses the size that DrawMarker uses, so the area matches the marker: size 4 at (50, 30) gives 46,
// 26 to 54, 34. Both axes must exist.
TRect TPlotChannelCustom::MarkerRect(int index) const {
  const auto [x, y] = PointToPixels({GetPointX(index), GetPointY(index)});
  const int size = MarkerStyleOf(index).MarkerSize;
  return TRect{x - size, y - size, x + size, y + size};
}
