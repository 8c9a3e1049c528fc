#include "editing/values/TransferCurve.h"

#include "editing/values/ValueTexts.h"
#include "widgets/plot/XYPlot.h"

namespace {

constexpr double kTopDb = 20;
constexpr double kBottomDb = -100;

/// From the top of the input range through the knee down to the bottom of the output range.
void DrawCurve(const TXYPlot& plot, double outputAtTop, double knee, double inputAtBottom) {
  TXYPlotChannel& curve = plot.GetChannel(0);
  curve.Clear();
  curve.AddXY(kTopDb, outputAtTop);
  curve.AddXY(knee, knee);
  curve.AddXY(inputAtBottom, kBottomDb);

  TXYPlotChannel& marker = plot.GetChannel(1);
  marker.Clear();
  marker.AddXY(knee + 0.2, knee - 0.4);
}

}  // namespace

void DrawCompressorCurve(const TControl& window, int threshold, int ratio) {
  const double knee = threshold * 0.5;
  const double rise = ratio == kLimiterRatio ? 0 : (kTopDb - knee) / RatioValue(ratio);
  DrawCurve(window.Find<TXYPlot>("ipComp"), knee + rise, knee, kBottomDb);
}

void DrawGateCurve(const TControl& window, int threshold) {
  const double knee = threshold * 0.5;
  DrawCurve(window.Find<TXYPlot>("ipGate"), kTopDb, knee, knee);
}
