// Where a data cursor's pointers and its value box lie, and how they are drawn.
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

constexpr int kHintGap = 5;

/// Where it cannot fit, the right and bottom edges win.
TRect ShiftedInto(TRect rect, const TRect& area) {
  // The second shift has the last word. In an area from 0 to 20, a box from -5 to 25 first moves
  // to 0 to 30 and then to -10 to 20.
  rect = rect.Offset(std::max(area.Left - rect.Left, 0), std::max(area.Top - rect.Top, 0));
  return rect.Offset(std::min(area.Right - rect.Right, 0), std::min(area.Bottom - rect.Bottom, 0));
}

}  // namespace

bool TPlotDataCursor::Shows(TPart part) const {
  if (part == TPart::Hint) {
    // Under hide-on-release the box shows only while a pointer is dragged. Dragging the box itself
    // does not count.
    const bool pointerHeld = drag && drag->Part != TPart::Hint;
    return FHintShow && !ReadsAllChannels() && (!FHintHideOnRelease || pointerHeld);
  }
  if (IsDelta()) return true;
  // On a time plot the channel finds the Y for the pointer's X.
  if (Plot().IsTimePlot()) return part == TPart::Pointer1;
  // Pointer 1 marks X and pointer 2 marks Y here. Each is hidden only by the style that reads the
  // other value alone, so the X-Y style shows both.
  return FStyle != (part == TPart::Pointer1 ? ipcsValueY : ipcsValueX);
}

bool TPlotDataCursor::MovesSideways(TPart part) const {
  // The box slides along its pointer's line, at right angles to the way the pointer moves.
  // HintPointer never returns the hint, so the call goes one level deep.
  if (part == TPart::Hint) return !MovesSideways(HintPointer());
  const bool marksY = IsDelta() ? FStyle == ipcsDeltaY : part == TPart::Pointer2;
  // A pointer on X moves sideways on normal axes, and one on Y does so on reversed axes. The
  // comparison covers both cases.
  return marksY == XYAxesReversed();
}

int TPlotDataCursor::PixelsOf(TPart part) const {
  return MovesSideways(part) ? DataView()->PositionPercentToPixelsX(PositionOf(part))
                             : DataView()->PositionPercentToPixelsY(PositionOf(part));
}

TRect TPlotDataCursor::GrabRect(TPart pointer) const {
  const TRect& view = DataView()->DrawRect;
  // The strip lies around the line: with a grab distance of 3 and the pointer at 100 it runs from
  // 97 to 104.
  const int from = PixelsOf(pointer) - kPlotGrabDistance, to = PixelsOf(pointer) + kPlotGrabDistance + 1;
  return MovesSideways(pointer) ? TRect{from, view.Top, to, view.Bottom} : TRect{view.Left, from, view.Right, to};
}

void TPlotDataCursor::Draw(TCanvas& canvas, TColor) {
  // Cleared before the early returns, so that a cursor that is not drawn leaves no old box for
  // PartAt to hit.
  hintRect = {};
  if (!FVisible || !DataView()) return;
  // The handlers of the update and of the hint may delete the data view, or the plot with all in it.
  const TPlotMasterManager::Delivery delivery(Plot().Master());
  // Reads the values for the present positions first, so that text and lines belong together.
  Update();
  if (!delivery.MayGoOn()) return;
  QString text = Channel() ? displayText : TranslateString("No Channel");
  if (Shows(TPart::Hint)) text = Plot().DoDataCursorCustomizeHint(*this, text);
  if (!delivery.MayGoOn() || !DataView()) return;

  const bool inChannelColor = FUseChannelColor && Channel();
  const TColor color = inChannelColor ? Channel()->Color() : FColor;
  const TRect& view = DataView()->DrawRect;
  for (TPart pointer : {TPart::Pointer1, TPart::Pointer2}) {
    if (!Shows(pointer)) continue;
    canvas.Pen = {color, psSolid, drag && drag->Part == pointer ? 0 : FPointerPenWidth};
    const int at = PixelsOf(pointer);
    MovesSideways(pointer) ? canvas.Line(at, view.Top, at, view.Bottom) : canvas.Line(view.Left, at, view.Right, at);
  }
  // Drawn after the pointers, so that the box covers them.
  if (Shows(TPart::Hint)) DrawHint(canvas, text, color, inChannelColor ? color : clBlack);
}

void TPlotDataCursor::DrawHint(TCanvas& canvas, const QString& text, TColor pointerColor, TColor frameColor) {
  // Set before any measuring, because the text sizes below depend on the canvas's font.
  canvas.Font = FFont;
  canvas.Font.Color = clInfoText;
  const int textHeight = iTextHeight(canvas, text);
  PlaceHint({iTextWidthMultiLine(canvas, text), textHeight}, canvas.TextWidth("A"));
  // A dotted line joins the two pointers at the level of the box's centre. It is drawn before the
  // box is filled, which hides the part behind the text.
  if (IsDelta()) {
    canvas.Pen = {pointerColor, psDot};
    const bool flat = MovesSideways(TPart::Pointer1);
    const int level = flat ? hintRect.Center().Y : hintRect.Center().X;
    canvas.Polyline(
        {iPointXY(!flat, PixelsOf(TPart::Pointer1), level), iPointXY(!flat, PixelsOf(TPart::Pointer2), level)});
  }
  canvas.FillRect(hintRect, clInfoBk);
  // Centres the text in height: for a box with top 10 and height 21 and a text 14 high, this gives
  // 10 + 1 + 3 = 14.
  const int top = hintRect.Top + 1 + (hintRect.Height() - 1 - textHeight) / 2;
  iDrawText(canvas, text, {hintRect.Left + 2, top, hintRect.Right, hintRect.Bottom}, clInfoBk, true, {itfLeft});
  canvas.FrameRect(hintRect, frameColor);
  if (UserSelected()) canvas.DrawFocusRect(hintRect.Inflated(2, 2));
}

/// Works in the pointer's own directions: "across" is the way it moves, "along" the way the box slides on it.
void TPlotDataCursor::PlaceHint(QSize text, int padding) {
  const TRect& view = DataView()->DrawRect;
  const bool upright = MovesSideways(HintPointer());
  const int width = text.width() + padding, height = text.height() + padding / 2;
  const int across = upright ? width : height, along = upright ? height : width;
  const int pointer = PixelsOf(HintPointer());

  const int room = upright ? width + kHintGap : text.height() + padding;
  // Changes the property itself, so the box stays on its new side until the other edge gets too
  // close. In a view from 0 to 400 with the pointer at 380 and a box 60 wide, 380 + 65 passes 400,
  // and the box goes to 315 to 375. If neither side has room, the next test wins.
  if (pointer + room > (upright ? view.Right : view.Bottom)) FHintOrientationSide = iosTopLeft;
  if (pointer - room < (upright ? view.Left : view.Top)) FHintOrientationSide = iosBottomRight;

  int start = FHintOrientationSide == iosTopLeft ? pointer - kHintGap - across : pointer + kHintGap;
  int stop = start + across;
  // A delta's box ignores the side and lies midway between the pointers.
  if (IsDelta()) {
    const int middle = (PixelsOf(TPart::Pointer1) + PixelsOf(TPart::Pointer2) + 1) / 2;
    start = middle - across / 2;
    stop = middle + across / 2;
  }
  // The hint's position sets only the centre along the pointer. Near an end of the view the shift
  // below pushes the box back inside.
  const int centre = PixelsOf(TPart::Hint);
  hintRect = ShiftedInto(iNormalizedRectXY(!upright, start, centre - along / 2, stop, centre + along / 2), view);
}
