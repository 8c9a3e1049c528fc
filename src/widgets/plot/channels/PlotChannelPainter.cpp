/*
 * Paints one time channel in layers: fill, bars, trace, markers and finally the high-low figures.
 * The points are visited through Walk, whose callbacks gather them into quads, pixel columns,
 * levels or runs to suit the kind of trace. Curves are sampled once per pixel, and steps and
 * digital traces share one routine for their levels. Pen and brush live in the canvas and are
 * changed by each layer, so a layer sets what it needs before it draws.
 */
#include "widgets/plot/channels/PlotChannelPainter.h"

#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PlotMath.h"

namespace {

/// Points by rising X, as the interpolations take them.
struct TKnots {
  // X[i] and Y[i] belong to the same point. The sort isn't stable, so points with equal X may come
  // out in either order.
  explicit TKnots(std::vector<TDoublePoint> points) {
    std::ranges::sort(points, {}, &TDoublePoint::X);
    for (const TDoublePoint& point : points) {
      X.push_back(point.X);
      Y.push_back(point.Y);
    }
  }

  std::vector<double> X;
  std::vector<double> Y;
};

}  // namespace

// Both axes are dereferenced here and must exist. Pen and brush are copies of the shared style;
// pens of single points show only where the channel draws a straight trace itself.
TPlotChannelPainter::TPlotChannelPainter(TPlotChannel& channel, TCanvas& canvas)
    : channel(channel),
      canvas(canvas),
      xAxis(*channel.XAxis()),
      yAxis(*channel.YAxis()),
      tracePen(channel.Points().Stored.TracePen()),
      fillBrush{channel.FillUseChannelColor() ? channel.Color() : channel.FillColor(), channel.FillStyle()} {}

void TPlotChannelPainter::Draw() {
  // Stepped, digital and curved traces fill themselves while they are drawn, so their fill
  // disappears together with a hidden trace. Only the straight line is filled here, independently
  // of its trace.
  if (Fills() && channel.InterpolationStyle() == ipistStraightLine && !channel.DigitalEnabled()) DrawFill();
  if (channel.BarEnabled()) DrawBars();
  if (channel.TraceVisible()) DrawTrace();
  DrawMarkers();
  if (!channel.HighLowEnabled()) return;
  WalkVisible([this](int index, TDoublePoint point) {
    const int x = xAxis.PositionToPixels(point.X);
    const TPlotHighLow values = channel.Points().GetHighLow(index);
    channel.HighLowStyle() == iphlsOpenClose ? DrawOpenClose(x, values) : DrawCandleStick(x, values);
  });
}

// Sets the brush but leaves the outline to the caller: DrawFill switches it off, DrawLevels gives
// it the fill's color.
void TPlotChannelPainter::FillUnder(TDoublePoint from, TDoublePoint to, bool yIsPercent) {
  const double base = channel.FillReference();
  canvas.Brush = fillBrush;
  channel.FillQuad(canvas, {from.X, base}, from, to, {to.X, base}, yIsPercent);
}

void TPlotChannelPainter::DrawFill() {
  // With an outline, each quad would show its borders inside the filled area.
  canvas.Pen.Style = psClear;
  std::optional<TDoublePoint> previous;
  WalkVisible(
      [&](int, TDoublePoint point) {
        // The first point after a gap only starts a new area.
        if (previous) FillUnder(*previous, point);
        previous = point;
      },
      [&](double) { previous.reset(); });
}

void TPlotChannelPainter::DrawTrace() {
  canvas.Pen = tracePen;
  // The digital mode outranks any interpolation style.
  if (channel.DigitalEnabled()) return DrawDigital();
  switch (channel.InterpolationStyle()) {
    case ipistStraightLine:
      return channel.FastDrawEnabled() ? DrawFast() : channel.DrawTrace(canvas);
    case ipistCubicSpline:
      return DrawSplines();
    case ipistPolynomial:
      return DrawFit(PolynomialInterpolate);
    case ipistRational:
      return DrawFit(RationalInterpolate);
    default:
      return DrawDifferential();
  }
}

// Reduces all points in one pixel column to a vertical line from the lowest to the highest Y, and
// joins the columns from last to first value. Values 3, 9 and 5 at pixel 40, then 6 at pixel 41,
// give a line from 5 to 6 and a vertical from 3 to 9.
void TPlotChannelPainter::DrawFast() {
  TPlotMinMaxPoint column;
  const auto finishColumn = [&] {
    // A column of one value needs no vertical; the lines to its neighbours already pass through
    // it.
    if (!column.Empty && column.YMin != column.YMax)
      channel.DrawSegment(canvas, {column.XValue, column.YMin}, {column.XValue, column.YMax});
    column.Clear();
  };
  WalkVisible(
      [&](int, TDoublePoint point) {
        const int pixel = xAxis.PositionToPixels(point.X);
        if (!column.Empty && pixel != column.XPixels) {
          // Has to precede finishColumn, which clears the column's last value.
          channel.DrawSegment(canvas, {column.XValue, column.YLast}, point);
          finishColumn();
        }
        column.AddData(point.X, point.Y, pixel);
      },
      [&](double) { finishColumn(); });
  // No further point follows to close the last column.
  finishColumn();
}

void TPlotChannelPainter::DrawLevels(const std::vector<TLevel>& levels, bool filled, bool yIsPercent) {
  // All the fills come first, because the outline of each would cover the edge before it.
  canvas.Pen.Color = fillBrush.Color;
  if (filled)
    for (const TLevel& level : levels) FillUnder({level.FromX, level.Y}, {level.ToX, level.Y}, yIsPercent);
  canvas.Pen = tracePen;
  for (const auto& [fromX, toX, y, nextY] : levels) {
    channel.DrawSegment(canvas, {fromX, y}, {toX, y}, yIsPercent);
    // Equal values mean that no edge follows: the stretch ends at a gap or at the last point.
    if (nextY != y) channel.DrawSegment(canvas, {toX, y}, {toX, nextY}, yIsPercent);
  }
}

void TPlotChannelPainter::DrawDifferential() {
  std::vector<TLevel> levels;
  std::optional<TDoublePoint> previous;
  WalkVisible(
      [&](int, TDoublePoint point) {
        // A point's value holds until the X of the next one: (1, 5) and (3, 8) give a level at 5
        // from 1 to 3 and an edge up to 8.
        if (previous) levels.push_back({previous->X, point.X, previous->Y, point.Y});
        previous = point;
      },
      [&](double x) {
        // A null point ends the level at its own X, without an edge.
        if (previous) levels.push_back({previous->X, x, previous->Y, previous->Y});
        previous.reset();
      });
  DrawLevels(levels, Fills(), false);
  if (channel.InterpolationStyle() == ipistDifferentialTerminated) return;

  // The last level holds to the end of the axis, also when no point is in view.
  if (channel.stopIndex == -1)
    Walk(
        0, channel.IndexLast(), [&](int, TDoublePoint point) { previous = point; }, [](double) {});
  // Also empty when the visible range ends in a null point, and then nothing is held on.
  if (!previous) return;
  // The limit is never taken before the point itself: with a last X of 12 and an axis up to 10,
  // the end is 12 and the line doesn't run backwards.
  const double end = channel.XIncreasing() ? std::max(xAxis.Max(), previous->X) : std::min(xAxis.Min(), previous->X);
  channel.DrawSegment(canvas, *previous, {end, previous->Y});
}

double TPlotChannelPainter::DigitalLevel(bool high) const {
  return high ? channel.DigitalReferenceHigh() : channel.DigitalReferenceLow();
}

// Joins neighbouring points of the same state into one run; any Y other than 0 is high. High
// points at 1, 2 and 3 and low ones at 4 and 5 give a high level from 1 to 4 with an edge down,
// and a low one from 4 to 5.
void TPlotChannelPainter::DrawDigital() {
  std::vector<TLevel> levels;
  TDigitalSequenceData run;
  const auto finishRun = [&] {
    const double y = DigitalLevel(run.StartYValue);
    // A run of a single point without a successor has neither flag set and leaves no level.
    if (run.TransitionSet)
      levels.push_back({run.StartXValue, run.TransitionXValue, y, DigitalLevel(!run.StartYValue)});
    else if (run.StopSet)
      levels.push_back({run.StartXValue, run.StopXValue, y, y});
    run.Clear();
  };
  WalkVisible(
      [&](int, TDoublePoint point) {
        const bool high = point.Y != 0;
        if (run.StartSet && high == run.StartYValue) {
          run.StopSet = true;
          run.StopXValue = point.X;
          return;
        }
        // False for the first point of a run after a gap or at the start, so finishRun adds
        // nothing for it.
        run.TransitionSet = run.StartSet;
        run.TransitionXValue = point.X;
        finishRun();
        run = {.StartSet = true, .StartXValue = point.X, .StartYValue = high};
      },
      [&](double) { finishRun(); });
  finishRun();
  DrawLevels(levels, channel.FillEnabled(), channel.DigitalReferenceStyle() == ipdrPercent);
}

/// Each run between null points is one spline through all its points: every point shapes it, however far away.
void TPlotChannelPainter::DrawSplines() {
  // One run exists from the start, so `back()` is valid before any gap. Adjacent null points leave
  // empty runs, which the size check drops.
  std::vector<TRun> runs(1);
  Walk(
      0, channel.IndexLast(), [&](int, TDoublePoint point) { runs.back().push_back(point); },
      [&](double) { runs.emplace_back(); });
  for (TRun& run : runs) {
    if (run.size() < 2) continue;
    const TKnots knots(std::move(run));
    // Curves wholly out of view are dropped before their derivatives are worked out.
    if (knots.X.back() < xAxis.Min() || knots.X.front() > xAxis.Max()) continue;
    const std::vector<double> bends = SplineSecondDerivatives(knots.X, knots.Y, kNaturalSplineEnd, kNaturalSplineEnd);
    DrawCurve(knots.X.front(), knots.X.back(), [&](double x) { return SplineEvaluate(knots.X, knots.Y, bends, x); });
  }
}

/// One function through all the valid points.
template <class Interpolate>
void TPlotChannelPainter::DrawFit(Interpolate interpolate) {
  TRun all;
  // Takes all the points, not just the visible ones, since those out of view shape the function
  // too. Null points are left out but don't divide it.
  Walk(
      0, channel.IndexLast(), [&](int, TDoublePoint point) { all.push_back(point); }, [](double) {});
  if (all.size() < 2) return;
  const TKnots knots(std::move(all));
  DrawCurve(knots.X.front(), knots.X.back(), [&](double x) { return interpolate(knots.X, knots.Y, x).Value; });
}

// Expects `firstX` not to exceed `lastX`, and samples only the part within the axis.
void TPlotChannelPainter::DrawCurve(double firstX, double lastX, const std::function<double(double)>& valueAt) {
  if (lastX < xAxis.Min() || firstX > xAxis.Max()) return;
  const int from = xAxis.PositionToPixels(std::max(firstX, xAxis.Min()));
  const int to = xAxis.PositionToPixels(std::min(lastX, xAxis.Max()));
  TRun samples;
  // On an axis that runs the other way the smaller X has the larger pixel, hence the minimum and
  // maximum.
  for (int pixel = std::min(from, to); pixel <= std::max(from, to); ++pixel) {
    const double x = xAxis.PixelsToPosition(pixel), y = valueAt(x);
    // A value that isn't finite reaches neither the channel nor the samples; the samples on both
    // sides of it are joined directly.
    if (!std::isfinite(y)) continue;
    channel.SetPixelY(pixel, y);
    samples.push_back({x, y});
  }
  canvas.Pen.Color = fillBrush.Color;
  // The fill is one line per sample, from the reference to the curve, and comes before the trace
  // so that it can't cover it.
  if (Fills())
    for (const TDoublePoint& sample : samples) channel.DrawSegment(canvas, {sample.X, channel.FillReference()}, sample);
  canvas.Pen = tracePen;
  for (std::size_t i = 1; i < samples.size(); ++i) channel.DrawSegment(canvas, samples[i - 1], samples[i]);
}

void TPlotChannelPainter::DrawMarkers() {
  if (!channel.DigitalEnabled()) return channel.DrawMarkers(canvas);
  if (!channel.MarkersVisible()) return;
  canvas.Font = channel.MarkersFont();
  const bool inPercent = channel.DigitalReferenceStyle() == ipdrPercent;
  WalkVisible([&](int index, TDoublePoint point) {
    // The marker sits on the drawn level, not at the point's own Y: with Y 7 it goes to the high
    // level. The point's own values still decide whether it is within both axes.
    if (channel.GetPointStyle(index).MarkerVisible && xAxis.ValueOnScale(point.X) && yAxis.ValueOnScale(point.Y))
      channel.DrawMarker(canvas, index, channel.PointToPixels({point.X, DigitalLevel(point.Y != 0)}, inPercent));
  });
}
