// One filter section and its response on the logarithmic frequency grid of the graphs.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>

#include "curves/filter/FilterDesign.h"
#include "curves/graph/CurvePoints.h"

inline constexpr int kResponsePoints = 4096;
/// Phase is held in units of ten degrees, so that it shares the graphs' range of ±18 with the magnitude in dB.
inline constexpr double kHalfTurn = 18;

using TResponse = std::array<double, kResponsePoints>;

/// The grid runs from 1 Hz at point 0 to half the sampling rate at point kResponsePoints.
double FrequencyOfPoint(double point);
double PointOfFrequency(double frequency);

/// A response that is computed when it is first read, and never changes afterwards, so that sections and graphs can
/// share it. A graph reads it when it is painted, so nothing is computed for a graph that nobody sees.
class LazyResponse final : public TCurvePoints {
 public:
  /// Fills a response that starts at 0 everywhere.
  using Compute = std::function<void(TResponse&)>;

  explicit LazyResponse(Compute compute) : compute(std::move(compute)) {}

  const TResponse& Response() const;
  int Count() const override { return kResponsePoints; }
  std::span<const double> Values() const override { return Response(); }

 private:
  mutable Compute compute;  // holds what the response is made of until it has been computed
  mutable std::unique_ptr<TResponse> values;
};

/// One section of a graph: its parameters and its response. All flat sections share one response, and most are flat.
class FilterSection {
 public:
  void SetParameter(double gain, double frequency, double q, TFilterKind kind);
  void SetPrototypeParameter(double gain, double frequency, double q, TFilterKind kind, float a, float b);
  const FilterParameters& Parameters() const { return parameters; }
  /// Chooses between phase and dB from the next setting of parameters on.
  void SetPhaseMode(bool phase) { phaseMode = phase; }

  /// Designs the coefficients of the parameters as they stand. False, and flat, for a value that is not a TFilterKind.
  bool DesignCoefficients();
  /// Designs the coefficients and then the response, in phase or in dB as the section is set. The response is
  /// evaluated when it is first read.
  void CalcResponse();
  /// As the last design left them.
  const SectionCoefficients& Coefficients() const { return coefficients; }

  /// Valid until the section is next changed. An unknown kind is flat.
  const TResponse& Response() const { return response->Response(); }
  /// The same, computed only when it is first read.
  const std::shared_ptr<const LazyResponse>& SharedResponse() const { return response; }

  // These replace the response and leave the parameters alone. Nothing is computed before the result is read.
  void CopyResponse(const FilterSection& source);
  /// The response of `stages` in cascade, as they are now.
  void SumResponses(std::span<const FilterSection> stages);
  /// Brings every point within half a turn by whole turns.
  void WrapPhase();

  /// How many responses sections have computed from their parameters in this run.
  static long ComputedResponses();

 private:
  bool IsFlat() const;
  void Replace(std::shared_ptr<const LazyResponse> values);

  FilterParameters parameters;
  SectionCoefficients coefficients;
  bool phaseMode = false;
  bool responseIsPhase = false;
  bool replaced = false;
  std::shared_ptr<const LazyResponse> response = SharedFlatResponse();

  static const std::shared_ptr<const LazyResponse>& SharedFlatResponse();
};
