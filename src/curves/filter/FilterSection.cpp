/*
 * Turns filter parameters into a curve of decibels or phase over a fixed logarithmic grid. Setting
 * parameters designs the coefficients at once but only wraps the evaluation in a LazyResponse,
 * which runs when the curve is first read. Finished curves are constant and shared by pointer
 * among sections, sums and copies. Flat sections share a single response, so that flatness is a
 * comparison of pointers and sums can leave such sections out.
 */
#include "curves/filter/FilterSection.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr double kTopFrequency = kDesignSampleRate / 2;

struct GridPoint {
  double Frequency;
  std::complex<double> Delay1, Delay2;  // 1/z and 1/z²
};

// Built on first use and then kept, so the powers and rotations are not worked out again for each
// response.
const std::vector<GridPoint>& Grid() {
  static const auto grid = [] {
    std::vector<GridPoint> points;
    points.reserve(kResponsePoints);
    for (int i = 0; i < kResponsePoints; ++i) {
      const double frequency = FrequencyOfPoint(i), omega = std::numbers::pi * frequency / kTopFrequency;
      points.push_back({frequency, std::polar(1.0, -omega), std::polar(1.0, -2 * omega)});
    }
    return points;
  }();
  return grid;
}

// Counts evaluations of designed filters only; sums, wrapped curves and the flat response do not
// add to it.
long computedResponses = 0;

/// Moves a phase from the two quadrants of the arctangent to the ones that the kind of filter really reaches.
double CorrectPhase(double phase, const FilterParameters& filter, double frequency) {
  // Half a turn leaves the tangent as it is, so either angle fits the arctangent: minus a tenth of
  // a turn may stand for plus four tenths.
  const double leading = phase < 0 ? phase + kHalfTurn : phase;
  const double lagging = phase > 0 ? phase - kHalfTurn : phase;
  switch (filter.Kind) {
    case fkHighPass2:
    case fkAllPass1:
    case fkHighPass2A:
    case fkHighPass2AB:
      return leading;
    case fkLowPass2:
    case fkLowPass2A:
    case fkLowPass2AB:
      return lagging;
    case fkAllPass2:
      // This phase falls through a whole turn. Past the filter's frequency it has gone beyond
      // minus half a turn and is shown from plus half a turn downwards.
      return frequency > filter.Frequency ? lagging + kHalfTurn : lagging;
    case fkLowShelf:
      return filter.Gain > 0 ? lagging : leading;
    case fkHighShelf:
      return filter.Gain > 0 ? leading : lagging;
    default:
      return phase;
  }
}

double SquaredLength(std::complex<double> value) { return value.real() * value.real() + value.imag() * value.imag(); }

}  // namespace

// Point 0 is 1 Hz and point kResponsePoints is 48000 Hz; halfway lies the square root, about 219
// Hz.
double FrequencyOfPoint(double point) { return std::pow(kTopFrequency, point / kResponsePoints); }

double PointOfFrequency(double frequency) {
  // The inverse of FrequencyOfPoint. The frequency must be above 0, and one below 1 Hz gives a
  // negative point.
  return kResponsePoints * std::log10(frequency) / std::log10(kTopFrequency);
}

void FilterSection::SetParameter(double gain, double frequency, double q, TFilterKind kind) {
  // A and B are handed on unchanged, so the comparison with the present parameters does not fail
  // on account of them.
  SetPrototypeParameter(gain, frequency, q, kind, parameters.A, parameters.B);
}

void FilterSection::SetPrototypeParameter(double gain, double frequency, double q, TFilterKind kind, float a, float b) {
  const FilterParameters wanted{kind, frequency, gain, q, a, b};
  // Equal parameters are not enough to keep the curve: it may have been replaced by a copy or a
  // sum, or computed in the other mode.
  if (!replaced && wanted == parameters && responseIsPhase == phaseMode) return;
  parameters = wanted;
  CalcResponse();
}

void FilterSection::CalcResponse() {
  responseIsPhase = phaseMode;
  replaced = false;
  // Designing is cheap, and tells a flat section from the others without evaluating its response.
  DesignCoefficients();
  // Flat means 0 dB and also phase 0, so one response serves both modes.
  if (coefficients.IsFlat()) return void(response = SharedFlatResponse());
  // The function holds its own copies of parameters, coefficients and mode, so a later change to
  // the section cannot alter a curve that others still share.
  response = std::make_shared<const LazyResponse>(
      [filter = parameters, c = coefficients, phase = phaseMode](TResponse& values) {
        // Ten times the decimal logarithm of a power ratio, written with the natural one: a ratio
        // of 4 gives about 6 dB. Squared lengths spare the square roots.
        constexpr double kDecibelsPerLogPower = 10 / std::numbers::ln10;
        ++computedResponses;
        double* value = values.data();
        for (const GridPoint& point : Grid()) {
          const auto top = c.b0 + c.b1 * point.Delay1 + c.b2 * point.Delay2;
          const auto bottom = 1.0 + c.a1 * point.Delay1 + c.a2 * point.Delay2;
          if (phase) {
            // Multiplying by the conjugate gives the angle of top / bottom without the division.
            // The arctangent of the ratio then loses the quadrant, which CorrectPhase restores.
            const auto turned = top * std::conj(bottom);
            const double angle = std::atan(turned.imag() / turned.real()) * kHalfTurn / std::numbers::pi;
            *value++ = CorrectPhase(angle, filter, point.Frequency);
          } else {
            *value++ = kDecibelsPerLogPower * std::log(SquaredLength(top) / SquaredLength(bottom));
          }
        }
      });
}

const TResponse& LazyResponse::Response() const {
  if (!values) {
    // The values start at zero. The flat response stays that way, and SumResponses adds onto it.
    values = std::make_unique<TResponse>();
    // What it was made of is let go once it has been used.
    if (compute) std::exchange(compute, {})(*values);
  }
  return *values;
}

const std::shared_ptr<const LazyResponse>& FilterSection::SharedFlatResponse() {
  static const auto flat = std::make_shared<const LazyResponse>(nullptr);
  return flat;
}

long FilterSection::ComputedResponses() { return computedResponses; }

// Compares identity and not values: another response that happens to be all zeros does not count
// as flat.
bool FilterSection::IsFlat() const { return response == SharedFlatResponse(); }

void FilterSection::Replace(std::shared_ptr<const LazyResponse> values) {
  response = std::move(values);
  // Makes the next SetParameter compute again, even with the parameters that the section already
  // has.
  replaced = true;
}

void FilterSection::CopyResponse(const FilterSection& source) { Replace(source.response); }

void FilterSection::SumResponses(std::span<const FilterSection> stages) {
  // Holding the pointers keeps the parts alive and fixed until the sum is read, even if their
  // sections are set anew in the meantime.
  std::vector<std::shared_ptr<const LazyResponse>> parts;
  for (const FilterSection& stage : stages)
    if (!stage.IsFlat()) parts.push_back(stage.response);
  if (parts.empty()) return Replace(SharedFlatResponse());
  Replace(std::make_shared<const LazyResponse>([parts = std::move(parts)](TResponse& sum) {
    for (const auto& part : parts) {
      const TResponse& values = part->Response();
      for (int i = 0; i < kResponsePoints; ++i) sum[i] += values[i];
    }
  }));
}

void FilterSection::WrapPhase() {
  constexpr double kTurn = 2 * kHalfTurn;
  if (IsFlat()) return Replace(SharedFlatResponse());
  // The present response is captured before Replace overwrites it, so the new one reads the old
  // one and not itself.
  Replace(std::make_shared<const LazyResponse>([phases = response](TResponse& wrapped) {
    wrapped = phases->Response();
    for (double& phase : wrapped) {
      const double excess = std::abs(phase) - kHalfTurn;
      // Takes off as many whole turns as bring the phase back within half a turn. For 1.6 turns
      // the excess is 1.1, which rounds up to 2 and leaves -0.4; negative phases mirror this.
      if (excess > 0) phase -= std::copysign(kTurn * std::ceil(excess / kTurn), phase);
    }
  }));
}
