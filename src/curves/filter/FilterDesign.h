// The kinds of filter section and their coefficients, by the bilinear transform at the device's sampling rate.
#pragma once

inline constexpr double kDesignSampleRate = 96000;

/// In the kinds named with A and B, s is normalised to the section's frequency.
enum TFilterKind : int {
  fkPeak = 1,
  fkLowShelf,
  fkHighShelf,
  fkHighPass2,
  fkLowPass2,
  fkBandPass,  // +6 dB at its frequency
  fkAllPass1,
  fkLowPass1,
  fkHighPass1,  // with inverted sign
  fkFlat,
  fkLowPass1A,    // 1 / (a s + 1)
  fkLowPass2A,    // 1 / (s² + a s + 1)
  fkLowPass2AB,   // 1 / (b s² + a s + 1)
  fkHighPass1A,   // s / (s + a)
  fkHighPass2A,   // s² / (s² + a s + 1)
  fkHighPass2AB,  // s² / (s² + a s + b)
  fkAllPass2,
};

struct FilterParameters {
  TFilterKind Kind = fkHighShelf;
  double Frequency = 1000;  // Hz
  double Gain = 0;          // dB
  double Q = 0.4;
  float A = 0;
  float B = 0;

  bool operator==(const FilterParameters&) const = default;
};

/// H(z) = (b0 + b1/z + b2/z²) / (1 + a1/z + a2/z²).
struct SectionCoefficients {
  double b0 = 1, b1 = 0, b2 = 0;
  double a1 = 0, a2 = 0;

  /// True when numerator and denominator cancel.
  bool IsFlat() const { return b0 == 1 && b1 == a1 && b2 == a2; }
};
