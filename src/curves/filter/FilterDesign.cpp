/*
 * Turns a section's parameters into digital filter coefficients. Each kind is written as a
 * quotient of polynomials in s, with s = j at the section's frequency, and the bilinear transform
 * then carries it over to z. The result is stored in the section for its response to be computed
 * from.
 */
#include <cmath>
#include <numbers>
#include <optional>

#include "curves/filter/FilterSection.h"

namespace {

/// s2·s² + s1·s + s0
struct Polynomial {
  double s2, s1, s0;
};

/// Substitutes s = (1 - 1/z) / (k (1 + 1/z)).
SectionCoefficients SecondOrder(double k, Polynomial top, Polynomial bottom) {
  // Both polynomials are multiplied by k²(1 + 1/z)², which cancels in the quotient; what remains
  // are the factors of 1, 1/z and 1/z².
  const auto z0 = [k](Polynomial p) { return p.s2 + p.s1 * k + p.s0 * k * k; };
  const auto z1 = [k](Polynomial p) { return 2 * (p.s0 * k * k - p.s2); };
  const auto z2 = [k](Polynomial p) { return p.s2 - p.s1 * k + p.s0 * k * k; };
  const double a0 = z0(bottom);
  return {z0(top) / a0, z1(top) / a0, z2(top) / a0, z1(bottom) / a0, z2(bottom) / a0};
}

SectionCoefficients FirstOrder(double k, Polynomial top, Polynomial bottom) {
  // Here the common factor is k(1 + 1/z). s2 is not read, and the terms in 1/z² stay 0.
  const double a0 = bottom.s0 * k + bottom.s1;
  return {(top.s0 * k + top.s1) / a0, (top.s0 * k - top.s1) / a0, 0, (bottom.s0 * k - bottom.s1) / a0, 0};
}

}  // namespace

bool FilterSection::DesignCoefficients() {
  const FilterParameters& filter = parameters;
  constexpr Polynomial kLowPass{0, 0, 1}, kHighPass{1, 0, 0};
  // The tangent makes up for the frequency warping of the transform, so the filter meets its
  // frequency exactly. The frequency has to lie between 0 and half the sampling rate.
  const double k = std::tan(std::numbers::pi * filter.Frequency / kDesignSampleRate);
  const double damping = 1 / filter.Q, a = filter.A, b = filter.B;
  const Polynomial resonance{1, damping, 1};

  // A cut is the boost of the same size turned upside down.
  const double v = std::pow(10, 0.05 * std::abs(filter.Gain));
  // At gain 0, v is exactly 1 and both polynomials are equal, which is what lets the exact
  // comparisons in IsFlat succeed.
  const auto boostOrCut = [&](Polynomial boost) {
    return filter.Gain >= 0 ? SecondOrder(k, boost, resonance) : SecondOrder(k, resonance, boost);
  };

  const std::optional<SectionCoefficients> designed = [&]() -> std::optional<SectionCoefficients> {
    switch (filter.Kind) {
      case fkPeak:
        return boostOrCut({1, v * damping, 1});
      case fkLowShelf:
        // At s = 0 the quotient is v, about 2 for +6 dB; turned over for -6 dB it is about 1/2.
        return boostOrCut({1, std::sqrt(v) * damping, v});
      case fkHighShelf:
        return boostOrCut({v, std::sqrt(v) * damping, 1});
      case fkHighPass2:
        return SecondOrder(k, kHighPass, resonance);
      case fkLowPass2:
        // At 24000 Hz k is 1. With Q = 0.5 the divisor a0 is 1 + 2 + 1 = 4, giving b = 1/4, 1/2,
        // 1/4 and a1 = a2 = 0, so the gain at 0 Hz is 1.
        return SecondOrder(k, kLowPass, resonance);
      case fkBandPass:
        return SecondOrder(k, {0, 2 * damping, 0}, resonance);
      case fkAllPass1:
        return FirstOrder(k, {0, 1, -1}, {0, 1, 1});
      case fkLowPass1:
        return FirstOrder(k, kLowPass, {0, 1, 1});
      case fkHighPass1:
        return FirstOrder(k, {0, -1, 0}, {0, 1, 1});
      case fkFlat:
        return SectionCoefficients{};
      case fkLowPass1A:
        return FirstOrder(k, kLowPass, {0, a, 1});
      case fkLowPass2A:
        return SecondOrder(k, kLowPass, {1, a, 1});
      case fkLowPass2AB:
        return SecondOrder(k, kLowPass, {b, a, 1});
      case fkHighPass1A:
        return FirstOrder(k, {0, 1, 0}, {0, 1, a});
      case fkHighPass2A:
        return SecondOrder(k, kHighPass, {1, a, 1});
      case fkHighPass2AB:
        return SecondOrder(k, kHighPass, {1, a, b});
      case fkAllPass2:
        return SecondOrder(k, {1, -damping, 1}, resonance);
    }
    return std::nullopt;
  }();
  // An unknown kind is flat.
  coefficients = designed.value_or(SectionCoefficients{});
  return designed.has_value();
}
