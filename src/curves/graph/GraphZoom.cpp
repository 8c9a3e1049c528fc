// TCurveGraph's panning, zooming and display of the values under the pointer.
#include "curves/graph/CurveGraph.h"

void TCurveGraph::MouseDown1(TMouseButton button, TShiftState shift, int x, int y) {
  MouseDown(button, shift, x, y);
  // The first move measures its distance from here.
  lastMouse = {x, y};
  if (button != mbLeft) return;
  if (shift == TShiftState{ssAlt, ssLeft} || shift == TShiftState{ssAlt, ssRight}) {
    gesture = Gesture::Stretch;
  } else if (shift == TShiftState{ssCtrl, ssLeft}) {
    gesture = Gesture::ZoomBox;
    zoomBox = TRect::Bounds(x, y, 2, 2);
    RedrawScreen();
  } else {
    gesture = Gesture::Pan;
  }
}

void TCurveGraph::MouseMove1(TShiftState shift, int x, int y) {
  MouseMove(shift, x, y);
  const bool movesRanges = gesture == Gesture::Pan || gesture == Gesture::Stretch;
  // Comes before lastMouse and mouseValue are renewed: the shift is measured from the old
  // position, and the value under the pointer is read from the new ranges. An empty plot area
  // would make MoveRanges() divide by zero.
  if (movesRanges && FMouseControl && !PlotRect().IsEmpty()) MoveRanges({x, y});
  zoomBox.Right = x;
  zoomBox.Bottom = y;
  lastMouse = {x, y};
  mouseValue = {PlotX(x), PlotY(y)};
  InvalidatePage(CoordPage);
  coordinatesShown = FShowCoordinates && !movesRanges;
  RedrawScreen();
}

// Works in fractions of the old ranges. On a linear x axis from 0 to 100 that is 200 pixels wide,
// 20 pixels to the right make 0.1: a pan then gives -10 to 90, a stretch 10 to 90.
void TCurveGraph::MoveRanges(TPoint to) {
  const double right = static_cast<double>(to.X - lastMouse.X) / GetPlotWidth();
  const double up = static_cast<double>(lastMouse.Y - to.Y) / GetPlotHeight();
  // The upper limits always go with the mouse; a stretch moves the lower ones against it.
  const double lower = gesture == Gesture::Pan ? -1 : 1;
  SetXYMinMax(XScale().ValueAt(lower * right), XScale().ValueAt(1 - right), YScale().ValueAt(lower * up),
              YScale().ValueAt(1 - up));
}

void TCurveGraph::MouseUp1(TMouseButton button, TShiftState shift, int x, int y) {
  MouseUp(button, shift, x, y);
  // The gesture ends here even when FMouseControl is off.
  if (std::exchange(gesture, Gesture::None) != Gesture::ZoomBox || !FMouseControl) return;
  // The box may have been dragged in any direction. Its bottom gives the lower y limit, since
  // pixels count downwards.
  const TRect box = zoomBox.Normalized();
  SetXYMinMax(PlotX(box.Left), PlotX(box.Right), PlotY(box.Bottom), PlotY(box.Top));
  RedrawScreen();
}

void TCurveGraph::DblClick1() {
  DblClick();
  if (!FMouseControl) return;
  FollowData();
  Redraw();
}

void TCurveGraph::DrawMouseCoord(TCanvas& canvas) {
  ShowPage(CoordPage, canvas, [this](TCanvas& page) {
    page.TextOut(0, 0, "x = " + FormatX(MouseX()));
    page.TextOut(0, page.TextHeight() + 3, "y = " + FormatY(MouseY()));
  });
}

void TCurveGraph::DrawZoomBox(TCanvas& canvas) const {
  const TCanvas::Clip restoresMode(canvas, ClientRect());
  // White in this mode inverts what lies beneath, so the box shows on a black ground as well as on
  // bright curves.
  canvas.Painter().setCompositionMode(QPainter::CompositionMode_Difference);
  canvas.Pen = {clWhite, psDot, 1};
  canvas.Brush.Style = bsClear;
  canvas.Rectangle(zoomBox);
}
