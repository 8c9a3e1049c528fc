// One filter section and its response on the logarithmic frequency grid of the graphs.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "curves/filter/FilterDesign.h"

inline constexpr int kResponsePoints = 4096;
/// Phase is held in units of ten degrees, so that it shares the graphs' range of ±18 with the magnitude in dB.
inline constexpr double kHalfTurn = 18;

using TResponse = std::array<double, kResponsePoints>;

/// The grid runs from 1 Hz at point 0 to half the sampling rate at point kResponsePoints.
double FrequencyOfPoint(double point);
double PointOfFrequency(double frequency);

/// A response is computed when it is first read, and never changes afterwards, so sections can share one. All flat
/// sections do, which is most of them.
class FilterSection {
 public:
  void SetParameter(double gain, double frequency, double q, TFilterKind kind);
  void SetPrototypeParameter(double gain, double frequency, double q, TFilterKind kind, float a, float b);
  const FilterParameters& Parameters() const { return parameters; }
  /// Chooses between phase and dB from the next setting of parameters on.
  void SetPhaseMode(bool phase) { phaseMode = phase; }

  /// Valid until the section is next changed. An unknown kind is flat.
  const TResponse& Response() const { return *SharedResponse(); }

  // These replace the response and leave the parameters alone.
  void CopyResponse(const FilterSection& source);
  /// The response of `stages` in cascade.
  void SumResponses(std::span<const FilterSection> stages);
  /// Brings every point within half a turn by whole turns.
  void WrapPhase();

 private:
  const std::shared_ptr<const TResponse>& SharedResponse() const;
  void Replace(std::shared_ptr<const TResponse> values);

  FilterParameters parameters;
  bool phaseMode = false;
  bool responseIsPhase = false;
  bool replaced = false;
  mutable std::shared_ptr<const TResponse> response;
};
