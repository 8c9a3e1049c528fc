// Adding points to an XY plot and painting them must take time in proportion to their number.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <cmath>
#include <map>

#include "widgets/plot/XYPlot.h"

namespace {

constexpr int kFewest = 10'000, kMost = 1'000'000;
constexpr double kMostGrowthPerPoint = 2;

std::map<int, double> nanosecondsPerPoint;

void AddAndPaint(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  TXYPlot plot;
  plot.SetSize(800, 400);
  double best = std::numeric_limits<double>::max();
  for (auto _ : state) {
    plot.ClearAllData();
    QElapsedTimer clock;
    clock.start();
    // The axes track the growing spiral, and every segment is a few pixels long.
    for (int i = 0; i < count; ++i) {
      const double radius = 100.0 * i / count;
      plot.GetChannel(0).AddXY(100 + radius * std::cos(i / 50.0), 100 + radius * std::sin(i / 50.0));
    }
    benchmark::DoNotOptimize(plot.CreateBitmap());
    best = std::min(best, static_cast<double>(clock.nsecsElapsed()) / count);
  }
  state.counters["ns_per_point"] = nanosecondsPerPoint[count] = best;
  state.SetComplexityN(count);
}

BENCHMARK(AddAndPaint)
    ->RangeMultiplier(10)
    ->Range(kFewest, kMost)
    ->Iterations(3)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  const bool measured = nanosecondsPerPoint.contains(kFewest) && nanosecondsPerPoint.contains(kMost);
  return measured && nanosecondsPerPoint[kMost] > kMostGrowthPerPoint * nanosecondsPerPoint[kFewest] ? 1 : 0;
}
