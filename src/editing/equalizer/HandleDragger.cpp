#include "editing/equalizer/HandleDragger.h"

#include "model/ValueCodes.h"

namespace {

constexpr int kReachPixels = 5;
constexpr double kReachDecibels = 2;

/// How many decibels a point of the graph lies below the plot area's top edge.
double DepthOf(const LMyFFTDrawPhase& graph, int y) {
  const double pixels = y - graph.PlotRect().Top;
  return pixels / std::max(graph.GetPlotHeight(), 1) * (graph.YMax() - graph.YMin());
}

/// A band that cuts is held one decibel below the pointer.
double GainAt(const LMyFFTDrawPhase& graph, double depth, double presentGain) {
  return graph.YMax() - depth - (presentGain < 0 ? 1 : 0);
}

/// The handle at a point of the graph. The cut filters come first, then the band with the lowest number. A `strictness`
/// above 1 narrows the reach sideways.
std::optional<int> HandleAt(const EqChannel& eq, TPoint point, double strictness = 1) {
  const LMyFFTDrawPhase& graph = eq.Graph;
  const auto isAt = [&](int handle, double gain) {
    // At an end of the range a handle is drawn just inside the plot area, and it can be taken where it is drawn too.
    const auto acrossFrom = [&](int x) {
      return Trunc(strictness * (point.X - graph.PlotRect().Left)) - Trunc(strictness * x);
    };
    const int across =
        std::min(std::abs(acrossFrom(graph.GetBlockPos(handle).X)), std::abs(acrossFrom(graph.HandleCentre(handle).X)));
    const double up = GainAt(graph, std::trunc(DepthOf(graph, point.Y)), gain) - gain;
    return std::abs(across) < kReachPixels && std::abs(up) < kReachDecibels;
  };
  for (const int cut : {Plot::kHighCut, Plot::kLowCut})
    if (eq.HasCutFilters() && isAt(cut, 0)) return cut;
  for (int band = 0; band < eq.BandCount(); ++band)
    if (isAt(band, eq.Panel.GetGainValue(band))) return band;
  return std::nullopt;
}

}  // namespace

HandleDragger::HandleDragger(EqChannels& channels, BandEditor& bands, CutFilterEditor& cuts, THandlers& handlers)
    : channels(channels), bands(bands), cuts(cuts) {
  tmMouseEqCurve.SetInterval(1);
  QObject::connect(&tmMouseEqCurve, &TTimer::OnTimer, [this] { DrawPending(); });
  ADD_HANDLER(handlers, fftDrawInAMouseDown);
  ADD_HANDLER(handlers, fftDrawInAMouseMove);
  ADD_HANDLER(handlers, fftDrawInAMouseUp);
}

void HandleDragger::fftDrawInAMouseDown(TControl& graph, TMouseButton button, TShiftState, int x, int y) {
  EqChannel& eq = channels[graph.Tag()];
  lastMove = {x, y};
  grabbedNode = button == mbLeft ? HandleAt(eq, {x, y}) : std::nullopt;
  if (grabbedNode && *grabbedNode < eq.BandCount()) bands.SelectBand(eq, *grabbedNode);
}

void HandleDragger::fftDrawInAMouseMove(TControl& graph, TShiftState, int x, int y) {
  if (std::exchange(lastMove, {x, y}) == TPoint{x, y}) return;
  EqChannel& eq = channels[graph.Tag()];
  if (!grabbedNode) {
    const double strictness = graph.logicalDpiX() == 96 ? 1.5 : 1;
    return graph.SetCursor(HandleAt(eq, {x, y}, strictness) ? crCross : crDefault);
  }
  const double point = std::clamp<double>(eq.Graph.PlotX(x), 0, kResponsePoints);
  const int frequencyIndex = std::clamp(FreqToIndex(FrequencyOfPoint(point)), 0, kMaxFrequencyIndex);
  if (*grabbedNode < eq.BandCount()) return DragBand(eq, *grabbedNode, frequencyIndex, y);
  cuts.DragTo(*grabbedNode == Plot::kLowCut ? CutSide::LowCut : CutSide::HighCut, frequencyIndex);
  eq.UnmarkBand();
}

void HandleDragger::fftDrawInAMouseUp() {
  grabbedNode.reset();
  DrawPending();
  cuts.EndDrag();
}

void HandleDragger::DragBand(EqChannel& eq, int band, int frequencyIndex, int y) {
  const double gain = GainAt(eq.Graph, DepthOf(eq.Graph, y), eq.Panel.GetGainValue(band));
  {
    const QSignalBlocker oneEdit(eq.Panel);
    eq.Panel.SetFreqValue(band, IndexToFreq(frequencyIndex));
    eq.Panel.SetGainValue(band, IndexToGain(std::clamp(GainToIndex(gain), 0, kMaxGainIndex)));
  }
  bands.StoreBand(eq, band);
  pendingBand = {eq.Channel, band};
  tmMouseEqCurve.SetEnabled(true);
}

void HandleDragger::DrawPending() {
  tmMouseEqCurve.SetEnabled(false);
  if (const auto moved = std::exchange(pendingBand, std::nullopt))
    bands.ShowSelection(channels[moved->first], moved->second);
}
