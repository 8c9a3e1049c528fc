#pragma once

#include <functional>
#include <vector>

#include "widgets/plot/axes/PlotValueText.h"

PUBLISHED_ENUM(TPlotTickType, ipttMajor, ipttMinor);

struct TPlotTickObject {
  TPlotTickType TickType = ipttMajor;
  double Position = 0;
  int PositionPixels = 0;
  QString Text = {};  // of a major tick
  bool Show = false;  // it lies on the scale
};

struct TPlotTickRequest {
  double Min = 0;
  double Span = 100;
  int MaxTicks = 1;  // the number of labels that fit
  int LengthPixels = 0;
  int MinorCount = 0;
  double DesiredStart = 0;      // 0: no alignment
  double DesiredIncrement = 0;  // 0: automatic
  bool Logarithmic = false;
  bool LabelsVisible = true;
  TPlotTextFormat Format = iptfValue;
};

/// Chooses the step between a scale's ticks and says where they fall.
class TPlotTickPlan {
 public:
  explicit TPlotTickPlan(const TPlotTickRequest& request);

  /// In months or years for the longest date-time steps; 0 when the ticks are powers of ten.
  double MajorIncrement() const { return major; }
  double MinorIncrement() const { return major / (scale.MinorCount + 1.0); }
  /// The scale, narrowed to what the calendar holds when the steps are months or years.
  double Min() const { return scale.Min; }
  double Span() const { return scale.Span; }

  using TFilter = std::function<bool(double position)>;
  /// The ticks that `onScale` accepts, ascending and without texts. Too fine a step leaves one tick in the middle.
  std::vector<TPlotTickObject> Ticks(const TFilter& onScale) const;

 private:
  enum class TUnit { Value, Month, Year, Decade };

  double Max() const { return scale.Min + scale.Span; }
  double Decades() const;
  void ChooseIncrement();
  int TakeDesiredIncrement();
  int ChooseLinearIncrement();
  int ChoosePrice32ndsIncrement();
  int ChooseDateTimeIncrement();
  void FitToCalendar();

  double FirstPosition() const;
  double MajorPosition(double first, int index) const;
  bool CollectSteps(std::vector<TPlotTickObject>& ticks, const TFilter& onScale) const;
  void CollectDecades(std::vector<TPlotTickObject>& ticks, const TFilter& onScale) const;

  TPlotTickRequest scale;
  TUnit unit = TUnit::Value;
  double major = 0;
};
