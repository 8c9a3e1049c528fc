#pragma once

#include "editing/equalizer/BandEditor.h"
#include "editing/equalizer/CutFilterEditor.h"

/// Dragging the handles on a graph: a band in frequency and gain, a cut filter in frequency. The model and the device
/// follow every move of the mouse; the curve follows a moment later, once for a burst of them.
class HandleDragger {
 public:
  HandleDragger(EqChannels& channels, BandEditor& bands, CutFilterEditor& cuts, THandlers& handlers);

  /// Draws a band's move that still waits for its curve.
  void DrawPending();

 private:
  void fftDrawInAMouseDown(TControl& graph, TMouseButton button, TShiftState shift, int x, int y);
  void fftDrawInAMouseMove(TControl& graph, TShiftState shift, int x, int y);
  void fftDrawInAMouseUp();

  void DragBand(EqChannel& eq, int band, int frequencyIndex, int y);

  EqChannels& channels;
  BandEditor& bands;
  CutFilterEditor& cuts;
  std::optional<int> grabbedNode;
  TPoint lastMove;
  std::optional<std::pair<ChannelIndex, int>> pendingBand;
  TTimer tmMouseEqCurve;
};
