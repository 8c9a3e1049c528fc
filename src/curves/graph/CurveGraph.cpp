/*
 * Holds a graph's curves by id, answers questions about them and draws them. Adding, replacing or
 * removing a curve runs FollowData, which refits the axes that scale themselves, and the kept plot
 * page is dropped when a curve on it is affected. Painting is split: DrawOnPlotPage puts all
 * curves but plotList.Oldest() on the kept page, and PaintPlotArea draws that one afresh at each
 * paint. Both go through DrawOnePlot.
 */
#include "curves/graph/CurveGraph.h"

#include <QMetaProperty>

#include "curves/CurveColours.h"
#include "curves/graph/CurveTrace.h"

namespace {

constexpr int kCurveWidth = 2;
constexpr int kMaxPointSize = 10;

template <class Read>
auto ReadCurve(const TPlotListMember* curve, Read read) {
  // An id that was not found arrives as null and gives an empty optional. `read` can be a member
  // pointer or a lambda, since std::invoke takes both.
  return curve ? std::optional(std::invoke(read, *curve)) : std::nullopt;
}

bool HasLine(TMyPlotStyle style) {
  using enum TMyPlotStyle;
  return style == Line || style == LineAndFilledSquares || style == LineAndHollowSquares;
}

bool HasFilledSquares(TMyPlotStyle style) {
  return style == TMyPlotStyle::FilledSquares || style == TMyPlotStyle::LineAndFilledSquares;
}

bool HasSquares(TMyPlotStyle style) {
  return HasFilledSquares(style) || style == TMyPlotStyle::HollowSquares || style == TMyPlotStyle::LineAndHollowSquares;
}

}  // namespace

void TCurveGraph::SetPointSize(int value) {
  FPointSize = std::clamp(value, 1, kMaxPointSize);
  PropertyChanged();
}

void TCurveGraph::PropertyChanged() {
  // The values at the pointer were read under ranges that may just have changed, so Paint leaves
  // them out from here on.
  coordinatesShown = false;
  TGraphFrame::PropertyChanged();
}

bool TCurveGraph::FFTDraw(std::span<const double> y, int id, TColor color, TMyPlotStyle style) {
  return FFTDraw({}, y, id, color, style);
}

bool TCurveGraph::FFTDraw(std::span<const double> x, std::span<const double> y, int id, TColor color,
                          TMyPlotStyle style) {
  return AddOrReplace(x, std::make_shared<TStoredPoints>(y), id, color, style);
}

bool TCurveGraph::FFTDraw(TSharedPoints y, int id, TColor color, TMyPlotStyle style) {
  return AddOrReplace({}, std::move(y), id, color, style);
}

bool TCurveGraph::AddOrReplace(std::span<const double> x, TSharedPoints y, int id, TColor color, TMyPlotStyle style) {
  const bool replaced = plotList.AddOrReplace(x, std::move(y), id, color, style);
  FollowData();
  // The oldest curve is not on the kept page, so new points for it leave that page valid. If a
  // range moved, FollowData has already dropped every page.
  if (plotList.Oldest()->Id != id) InvalidatePlotPage();
  return replaced;
}

bool TCurveGraph::FFTDraw(std::span<const double> y, double firstX, double lastX, int id, TColor color,
                          TMyPlotStyle style) {
  std::vector<double> x(y.size(), firstX);
  // Five points from 0 to 8 become 0, 2, 4, 6, 8. A single point stays at firstX, because the loop
  // starts at 1 and so never divides by zero.
  for (std::size_t i = 1; i < x.size(); ++i) x[i] += (lastX - firstX) * double(i) / double(x.size() - 1);
  return FFTDraw(x, y, id, color, style);
}

bool TCurveGraph::RemovePlot(int id) {
  if (!plotList.Remove(id)) return false;
  FollowData();
  // Needed for the oldest curve too: the one that takes its place is still on the kept page and
  // would be drawn twice.
  InvalidatePlotPage();
  return true;
}

bool TCurveGraph::SetPlotColor(TColor color, int id) {
  TPlotListMember* curve = plotList.Find(id);
  if (!curve) return false;
  curve->Color = color;
  Redraw();
  return true;
}

bool TCurveGraph::SetPlotStyle(TMyPlotStyle style, int id) {
  TPlotListMember* curve = plotList.Find(id);
  if (!curve) return false;
  curve->Style = style;
  InvalidatePlotPage();
  return true;
}

std::optional<TColor> TCurveGraph::GetPlotColor(int id) const {
  return ReadCurve(plotList.Find(id), &TPlotListMember::Color);
}

std::optional<TMyPlotStyle> TCurveGraph::GetPlotStyle(int id) const {
  return ReadCurve(plotList.Find(id), &TPlotListMember::Style);
}

std::optional<int> TCurveGraph::GetPlotNumPoints(int id) const {
  return ReadCurve(plotList.Find(id), &TPlotListMember::Count);
}

std::optional<std::vector<double>> TCurveGraph::GetPlotX(int id) const {
  return ReadCurve(plotList.Find(id), [](const TPlotListMember& curve) {
    std::vector<double> values(curve.Count());
    for (int i = 0; i < curve.Count(); ++i) values[i] = curve.X(i);
    return values;
  });
}

std::optional<std::vector<double>> TCurveGraph::GetPlotY(int id) const {
  return ReadCurve(plotList.Find(id), [](const TPlotListMember& curve) {
    // A response that still waits to be computed is computed by this read.
    const std::span<const double> values = curve.YValues();
    return std::vector(values.begin(), values.end());
  });
}

std::pair<double, double> TCurveGraph::DataRange(Qt::Orientation axis) const {
  std::optional<std::pair<double, double>> range;
  for (const TPlotListMember& curve : plotList) {
    // The y values are not touched for the horizontal axis, as reading them would compute
    // responses that could wait for the paint.
    const std::span<const double> y = axis == Qt::Horizontal ? std::span<const double>() : curve.YValues();
    for (int i = 0; i < curve.Count(); ++i) {
      const double value = axis == Qt::Horizontal ? curve.X(i) : y[i];
      // NaN and infinities are passed over, so 3, NaN, -2 gives the range -2 to 3.
      if (!std::isfinite(value)) continue;
      const auto [low, high] = range.value_or(std::pair(value, value));
      range = {std::min(low, value), std::max(high, value)};
    }
  }
  return range.value_or(std::pair(-1.0, 1.0));
}

void TCurveGraph::Initialize() {
  CleanUp();
  // With no curves left, an axis that scales itself goes to -1 to 1, or on a logarithmic x axis to
  // 0.1 to 1.
  FollowData();
  LayoutChanged();
}

void TCurveGraph::AssignPlot(const TCurveGraph& other) {
  Initialize();
  // The properties come before the curves, so that FollowData fits the axes by the copied formats
  // and scaling.
  AssignPlotProperties(other);
  AssignPlotData(other);
}

void TCurveGraph::AssignPlotProperties(const TCurveGraph& other) {
  const TSampleRate ownRate = SampleRate();
  const std::array limits{other.XMin(), other.XMax(), other.YMin(), other.YMax()};
  // Starting at TGraphFrame's first own property leaves out those of its base classes, such as the
  // position of the control.
  for (int i = TGraphFrame::staticMetaObject.propertyOffset(); i < metaObject()->propertyCount(); ++i) {
    const QMetaProperty own = metaObject()->property(i);
    // A name that the other graph lacks gives an invalid value and is skipped, so graphs of
    // different classes can be copied. Writing a read-only property such as MouseX has no effect.
    if (const QVariant value = other.property(own.name()); value.isValid()) own.write(this, value);
  }
  SetSampleRate(ownRate);
  // Set one by one, a limit may have been moved off the old value of its partner.
  SetXYMinMax(limits[0], limits[1], limits[2], limits[3]);
}

void TCurveGraph::AssignPlotData(const TCurveGraph& other) {
  plotList = TPlotList(other.plotList);
  FollowData();
  LayoutChanged();
}

void TCurveGraph::AppendPlotData(const TCurveGraph& other) {
  plotList.AppendFrom(other.plotList);
  FollowData();
  LayoutChanged();
}

void TCurveGraph::DrawOnPlotPage(TCanvas& canvas) const {
  for (const TPlotListMember& curve : plotList)
    if (&curve != plotList.Oldest()) DrawOnePlot(canvas, curve);
}

void TCurveGraph::PaintPlotArea(TCanvas& canvas) {
  // TGraphFrame::Paint has already clipped the canvas and moved its origin to the plot area.
  if (plotList.Oldest() && !IsCleared()) DrawOnePlot(canvas, *plotList.Oldest());
}

void TCurveGraph::DrawOnePlot(TCanvas& canvas, const TPlotListMember& curve) const {
  const double width = GetPlotWidth(), height = GetPlotHeight();
  // Two plot sizes beyond each edge: for a plot 400 wide, x runs from -800 to 1200.
  const QRectF drawable(-2 * width, -2 * height, 5 * width, 5 * height);
  // The zero line lies on whole pixels; a flat curve must cover it sharply.
  const double snap = std::floor(ScreenY(0)) - ScreenY(0);
  canvas.Pen = {ReadableOn(curve.Color, FColor), psSolid, kCurveWidth};
  canvas.Brush = {HasFilledSquares(curve.Style) ? canvas.Pen.Color : FColor, bsSolid};

  CurveTrace trace;
  // Ends the current run of points. The trace is taken before the test, so that it is empty for
  // the next run even when no line is drawn.
  const auto stroke = [&, &painter = canvas.Painter()] {
    const QPolygonF line = trace.Take();
    if (line.size() < 2 || !HasLine(curve.Style)) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(canvas.Pen.ToQt());
    painter.drawPolyline(line);
    painter.setRenderHint(QPainter::Antialiasing, false);
  };
  std::vector<TRect> squares;
  const bool marked = HasSquares(curve.Style);
  const std::span<const double> y = curve.YValues();
  for (int i = 0; i < std::ssize(y); ++i) {
    // If the zero line falls at 100.6, `snap` is -0.6 and the whole curve moves up by that much.
    const QPointF point(ScreenX(curve.X(i)), ScreenY(y[i]) + snap);
    const bool finite = std::isfinite(point.x()) && std::isfinite(point.y());
    if (!finite || !drawable.contains(point)) {
      stroke();  // the pen only moves to such a point
    } else if (marked) {
      squares.push_back(TRect::Bounds(Trunc(point.x()), Trunc(point.y()), 0, 0).Inflated(FPointSize, FPointSize));
    }
    // A finite point outside `drawable` begins the next run, so a segment can start there though
    // none ends there. After a NaN, the run begins with the next finite point.
    if (finite) trace.Add(point);
  }
  stroke();
  // Squares come after the line, so hollow ones, filled with the background colour, cover it.
  for (const TRect& square : squares) canvas.Rectangle(square);
}

void TCurveGraph::Paint(TCanvas& canvas) {
  TGraphFrame::Paint(canvas);
  if (coordinatesShown) DrawMouseCoord(canvas);
  if (gesture == Gesture::ZoomBox && FMouseControl) DrawZoomBox(canvas);
}
