// Adding points to an XY plot and painting them must take time in proportion to their number, and painting a time plot
// must not depend on how many points lie outside its view. The exit code is 1 when either fails.
#include <QApplication>
#include <cmath>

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
