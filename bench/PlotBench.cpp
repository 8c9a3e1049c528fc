// Adding points to an XY plot and painting them must take time in proportion to their number, and painting a time plot
// must not depend on how many points lie outside its view. The exit code is 1 when either fails.
// The cost of one added point at a fixed count is shown too, with the same points added untracked as its floor; it has
// no limit, since it is there to compare one build with another.
#include <QApplication>
#include <cmath>
#include <vector>

#include "Measure.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/XYPlot.h"

namespace {

constexpr int kFewest = 10'000, kMost = 1'000'000;
constexpr int kVisible = 1'000;
constexpr double kMostGrowth = 2;

void Paint(TPlotComponent& plot) { benchmark::DoNotOptimize(plot.CreateBitmap()); }

/// The axes track a growing spiral whose segments are all a few pixels long.
double SecondsPerPoint(int count) {
  TXYPlot plot;
  plot.SetSize(800, 400);
  const double seconds = Seconds([&] {
    for (int i = 0; i < count; ++i) {
      const double radius = 100.0 * i / count;
      plot.GetChannel(0).AddXY(100 + radius * std::cos(i / 50.0), 100 + radius * std::sin(i / 50.0));
    }
    Paint(plot);
  });
  return seconds / count;
}

void AddAndPaint(benchmark::State& state) {
  Comparison perPoint;
  for (auto _ : state) perPoint.Add(SecondsPerPoint(kMost), SecondsPerPoint(kFewest));
  perPoint.Report(state, "ns_per_point", 1e9, kMostGrowth);
}
BENCHMARK(AddAndPaint)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr int kRows = 20'000;

/// The seconds that one `AddXY` takes: a row of points at a time, one for each of `channels` channels, each on a
/// spiral of its own that the axes track.
double SecondsPerXYPoint(int channels, bool tracking) {
  TXYPlot plot;
  plot.SetSize(800, 400);
  while (plot.ChannelCount() < channels) plot.AddChannel();
  if (!tracking) plot.DisableAllTracking();
  std::vector<TXYPlotChannel*> lines;
  for (int c = 0; c < channels; ++c) lines.push_back(&plot.GetChannel(c));
  const double seconds = Seconds([&] {
    for (int i = 0; i < kRows; ++i) {
      const double radius = 100.0 * i / kRows;
      for (int c = 0; c < channels; ++c) {
        const double angle = i / 50.0 + c;
        lines[c]->AddXY(100 + radius * std::cos(angle), 100 + radius * std::sin(angle));
      }
    }
  });
  return seconds / (kRows * channels);
}

void AddXYPerPoint(benchmark::State& state) {
  const int channels = static_cast<int>(state.range(0));
  Comparison perPoint;
  for (auto _ : state) perPoint.Add(SecondsPerXYPoint(channels, true), SecondsPerXYPoint(channels, false));
  perPoint.Show(state, "ns_per_point", 1e9);
}
BENCHMARK(AddXYPerPoint)->Arg(1)->Arg(8)->Iterations(15)->Unit(benchmark::kMillisecond);

/// The seconds that one `AddYNow` takes on a time plot whose axes track it.
double SecondsPerNowPoint(bool tracking) {
  TTimePlot plot;
  plot.SetSize(800, 400);
  if (!tracking) plot.DisableAllTracking();
  TPlotChannel& channel = plot.GetChannel(0);
  const double seconds = Seconds([&] {
    for (int i = 0; i < kRows; ++i) channel.AddYNow(50 + 40 * std::sin(i / 20.0) + i / 100.0);
  });
  return seconds / kRows;
}

void AddYNowPerPoint(benchmark::State& state) {
  Comparison perPoint;
  for (auto _ : state) perPoint.Add(SecondsPerNowPoint(true), SecondsPerNowPoint(false));
  perPoint.Show(state, "ns_per_point", 1e9);
}
BENCHMARK(AddYNowPerPoint)->Iterations(15)->Unit(benchmark::kMillisecond);

void HoldAndShowTheMiddle(TTimePlot& plot, int count) {
  plot.SetSize(800, 400);
  plot.DisableAllTracking();
  plot.GetDataCursor(0).SetVisible(true);
  for (int i = 0; i < count; ++i) plot.GetChannel(0).AddXY(i, 50 + 40 * std::sin(i / 20.0));
  plot.GetXAxis(0).SetMinSpan(count / 2, kVisible - 1);
}

void PaintPartOfTimeChannel(benchmark::State& state) {
  TTimePlot large, small;
  HoldAndShowTheMiddle(large, kMost);
  HoldAndShowTheMiddle(small, kFewest);
  Comparison paint;
  for (auto _ : state) paint.Add(Seconds([&] { Paint(large); }), Seconds([&] { Paint(small); }));
  paint.Report(state, "us", 1e6, kMostGrowth);
  state.counters["drawn"] = large.GetChannel(0).DrawStopIndex() - large.GetChannel(0).DrawStartIndex() + 1;
}
BENCHMARK(PaintPartOfTimeChannel)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  return RunBenchmarks(argc, argv);
}
