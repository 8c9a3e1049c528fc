// What the benchmarks share: timing, and holding a ratio against its limit.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

/// Whether any benchmark of this program has missed its limit; main() turns it into the exit status.
inline bool limitMissed = false;

template <class Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Samples of some work and of its floor, taken in turns so that both meet the same machine.
class Comparison {
 public:
  void Add(double work, double floor) {
    works.push_back(work);
    floors.push_back(floor);
  }

  /// Shows both medians, multiplied by `scale`, and their ratio.
  void Show(benchmark::State& state, const std::string& unit, double scale) {
    state.counters[unit] = Median(works) * scale;
    state.counters[unit + "_floor"] = Median(floors) * scale;
    state.counters[unit + "_ratio"] = Median(works) / Median(floors);
  }

  /// Shows them as above and holds the ratio to `mostRatio`.
  void Report(benchmark::State& state, const std::string& unit, double scale, double mostRatio) {
    Show(state, unit, scale);
    state.counters[unit + "_ratio_limit"] = mostRatio;
    if (Median(works) <= mostRatio * Median(floors)) return;
    state.SetLabel("OVER THE LIMIT");
    limitMissed = true;
  }

 private:
  static double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
  }

  std::vector<double> works, floors;
};

inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return limitMissed ? 1 : 0;
}
