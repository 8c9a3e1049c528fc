// One section's response, against the plain formula evaluated point by point in the same run.
#include <cmath>
#include <numbers>

#include "Measure.h"
#include "curves/filter/FilterSection.h"

namespace {

// Compared with the summed times of all iterations for one kind, so a single slow iteration weighs
// little.
constexpr double kLeastSpeedUp = 4;
constexpr double kToleranceDb = 0.001;
// At or below this level a point is left out of the error, because close to a zero of the filter
// the logarithm magnifies tiny rounding differences.
constexpr double kLowestComparedDb = -100;

/// A power, four sines and cosines and two roots for each point.
void PlainResponse(const FilterParameters& filter, TResponse& response) {
  FilterSection section;
  section.SetPrototypeParameter(filter.Gain, filter.Frequency, filter.Q, filter.Kind, filter.A, filter.B);
  const SectionCoefficients& c = section.Coefficients();
  for (int i = 0; i < kResponsePoints; ++i) {
    // The points are spaced logarithmically: point i stands for 48000^(i / kResponsePoints) Hz,
    // from 1 Hz at i = 0 to just under 48000 Hz, so omega stays below pi.
    const double omega = std::numbers::pi * std::pow(10, std::log10(48000.0) * i / kResponsePoints) / 48000;
    const double cos1 = std::cos(omega), sin1 = std::sin(omega), cos2 = std::cos(2 * omega), sin2 = std::sin(2 * omega);
    // The magnitude of k0 + k1/z + k2/z² on the unit circle. The sign of the imaginary part is
    // dropped, since only its square counts.
    const auto length = [&](double k0, double k1, double k2) {
      const double real = k0 + k1 * cos1 + k2 * cos2, imaginary = k1 * sin1 + k2 * sin2;
      return std::sqrt(real * real + imaginary * imaginary);
    };
    // The a terms are the denominator of the filter; the minus sign turns the inverted quotient
    // back into a gain.
    response[i] = -20 * std::log10(length(1, c.a1, c.a2) / length(c.b0, c.b1, c.b2));
  }
}

void SectionResponse(benchmark::State& state) {
  FilterParameters filter{TFilterKind(state.range(0)), 0, 6, 2, 1.3617f, 0.618f};
  FilterSection section;
  TResponse plain;
  double sectionTime = 0, plainTime = 0, error = 0;
  // Steps 0 to 299 sweep from 20 Hz to about 20 kHz, thirty to the octave, and then begin again.
  int step = 0;
  for (auto _ : state) {
    // Never the same frequency twice running, which would cost nothing.
    filter.Frequency = 20 * std::exp2(step++ % 300 / 30.0);
    const double time = Seconds([&] {
      section.SetPrototypeParameter(filter.Gain, filter.Frequency, filter.Q, filter.Kind, filter.A, filter.B);
      benchmark::DoNotOptimize(section.Response().data());
    });
    state.SetIterationTime(time);
    sectionTime += time;
    plainTime += Seconds([&] { PlainResponse(filter, plain); });
    for (int i = 0; i < kResponsePoints; ++i)
      if (plain[i] > kLowestComparedDb) error = std::max(error, std::abs(section.Response()[i] - plain[i]));
  }
  state.counters["speed_up"] = plainTime / sectionTime;
  state.counters["error_dB"] = error;
  // Or-ing keeps a miss by an earlier kind when a later one passes.
  limitMissed |= plainTime < kLeastSpeedUp * sectionTime || error > kToleranceDb;
}

BENCHMARK(SectionResponse)
    ->ArgName("kind")
    ->ArgsProduct({{fkPeak, fkLowShelf, fkLowPass2, fkHighPass2AB}})
    ->Iterations(3000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv); }
