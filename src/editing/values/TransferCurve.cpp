#include "editing/values/TransferCurve.h"

#include <QPointF>

#include "editing/values/ValueTexts.h"
#include "widgets/plot/XYPlot.h"

namespace {

constexpr double kTopDb = 20;
constexpr double kBottomDb = -100;
/// Where the threshold's marker belongs, kept on the plot so that it can be placed again once the plot is laid out.
constexpr char kMarkerProperty[] = "thresholdMarker";
constexpr char kFollowsLayoutProperty[] = "thresholdMarkerFollowsLayout";

/// How far the marker's centre keeps from the edges of the plot's frame, in the units of that axis: its radius, half
/// its pen and a pixel. Nothing while the axis has not been laid out.
double MarginOn(const TPlotAxis& axis, const TXYPlotChannel& marker) {
  const int pixels = marker.MarkersSize() + (marker.MarkersPenWidth() + 1) / 2 + 1;
  if (std::abs(axis.MaxPixels() - axis.MinPixels()) <= 2 * pixels) return 0;
  return std::abs(axis.PixelsToPosition(axis.MinPixels() + (axis.MaxPixels() > axis.MinPixels() ? pixels : -pixels)) -
                  axis.Min());
}

/// The frame clips what lies beyond it, so a threshold at an end of the range puts the marker just inside, whole.
void PlaceMarker(const TXYPlot& plot) {
  TXYPlotChannel& marker = plot.GetChannel(1);
  const QPointF wanted = plot.property(kMarkerProperty).toPointF();
  double x = wanted.x(), y = wanted.y();
  if (const TPlotAxis* axis = marker.XAxis()) {
    const double margin = MarginOn(*axis, marker);
    x = std::clamp(x, axis->Min() + margin, axis->Max() - margin);
  }
  if (const TPlotAxis* axis = marker.YAxis()) {
    const double margin = MarginOn(*axis, marker);
    y = std::clamp(y, axis->Min() + margin, axis->Max() - margin);
  }
  if (marker.Count() == 1 && marker.GetPointX(0) == x && marker.GetPointY(0) == y) return;
  marker.Clear();
  marker.AddXY(x, y);
}

/// From the top of the input range through the knee down to the bottom of the output range.
void DrawCurve(TXYPlot& plot, double outputAtTop, double knee, double inputAtBottom) {
  TXYPlotChannel& curve = plot.GetChannel(0);
  curve.Clear();
  curve.AddXY(kTopDb, outputAtTop);
  curve.AddXY(knee, knee);
  curve.AddXY(inputAtBottom, kBottomDb);

  plot.setProperty(kMarkerProperty, QPointF(knee + 0.2, knee - 0.4));
  PlaceMarker(plot);
  // The margins depend on the plot's size, which is known only once it has been painted, and changes with the window.
  if (!plot.property(kFollowsLayoutProperty).toBool()) {
    plot.setProperty(kFollowsLayoutProperty, true);
    QObject::connect(&plot, &TPlotEvents::OnAfterPaint, &plot, [&plot] { PlaceMarker(plot); });
  }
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
