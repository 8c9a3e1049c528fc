// Moving a data cursor with the mouse and the keys.
#include "widgets/plot/control/PlotComponent.h"

namespace {

/// Pixels, or points while the cursor snaps.
constexpr int kPageStep = 5;

/// 1 for the arrow that points towards greater percents, -1 for its opposite, and 0 for every other key.
int ArrowStep(int key, bool sideways) {
  // Up means greater, because vertical percents count from the bottom of the view.
  if (key == (sideways ? Qt::Key_Right : Qt::Key_Up)) return 1;
  return key == (sideways ? Qt::Key_Left : Qt::Key_Down) ? -1 : 0;
}

int PageStep(int key) { return key == Qt::Key_PageUp ? kPageStep : key == Qt::Key_PageDown ? -kPageStep : 0; }

}  // namespace

std::optional<TPlotDataCursor::TPart> TPlotDataCursor::PartAt(TPoint point) const {
  if (!FVisible || !DataView()) return std::nullopt;
  // The box is tested first because it is painted over the pointers. Where the strips of both
  // pointers overlap, pointer 1 wins.
  if (hintRect.Contains(point)) return TPart::Hint;
  for (TPart pointer : {TPart::Pointer1, TPart::Pointer2})
    if (Shows(pointer) && GrabRect(pointer).Contains(point)) return pointer;
  return std::nullopt;
}

void TPlotDataCursor::DoMouseLeft(const TPlotMouseData& mouse) {
  drag.reset();
  const std::optional<TPart> part = PartAt(mouse.Point());
  if (!part) return;
  // Keeps where the part and the mouse were at the press, so each move is worked out from there
  // and rounding does not add up.
  drag = TDrag{*part, PixelsOf(*part), mouse.Point()};
  DoInvalidateNow();
  // Moving the box changes no reading, so only a pointer needs the update.
  if (part != TPart::Hint) Update();
}

void TPlotDataCursor::DoMouseMove(const TPlotMouseData& mouse) {
  if (!drag || !DataView()) return;
  // The part keeps its offset from the mouse: a pointer at 200, pressed at 203 and dragged to 233,
  // goes to 230.
  SetPosition(drag->Part, MovesSideways(drag->Part)
                              ? DataView()->PixelsXToPositionPercent(drag->Pixels + mouse.X - drag->Press.X)
                              : DataView()->PixelsYToPositionPercent(drag->Pixels + mouse.Y - drag->Press.Y));
  Update();
  DoInvalidateNow();
}

void TPlotDataCursor::DoMouseUp(const TPlotMouseData& mouse) {
  if (!drag) return;
  // Settled before the snap below, which may move the pointer away from under the mouse.
  const bool clicked = MouseDown() && iMouseHitTest(mouse);
  // The drag ends before the snap and the repaint, so a box that hides on release is gone in that
  // repaint.
  const TPart part = std::exchange(drag, std::nullopt)->Part;
  if (part != TPart::Hint) Snap(part);
  DoInvalidateNow();
  if (clicked) Plot().DoClickEvent(*this);
}

void TPlotDataCursor::iKeyDown(int key, TShiftState shift) {
  TPlotObject::iKeyDown(key, shift);
  const TPart pointer = shift.Contains(ssCtrl) ? TPart::Pointer2 : TPart::Pointer1;
  // A hidden pointer 1 is let through, because its arrow keys also slide the value box.
  if (!DataView() || (pointer == TPart::Pointer2 && !Shows(pointer))) return;
  FSnapToDataPoint ? StepByPoints(pointer, key) : StepByPixels(pointer, key);
  DoInvalidateNow();
}

void TPlotDataCursor::Nudge(TPart part, int pixels) {
  const int extent = MovesSideways(part) ? DataView()->DrawRect.Width() : DataView()->DrawRect.Height();
  // In a view 400 pixels wide, 5 pixels are 1.25 percent. A view without extent is left alone, as
  // it would divide by zero.
  if (pixels != 0 && extent > 0) SetPosition(part, PositionOf(part) + 100.0 * pixels / extent);
}

void TPlotDataCursor::StepByPixels(TPart pointer, int key) {
  if (key == Qt::Key_Home || key == Qt::Key_End) return SetPosition(pointer, key == Qt::Key_Home ? 0 : 100);
  Nudge(pointer, PageStep(key) + (Shows(pointer) ? ArrowStep(key, MovesSideways(pointer)) : 0));
  // These are the two arrows that do not move the pointer, so each arrow key moves either the
  // pointer or its box.
  if (pointer == TPart::Pointer1 && FHintShow) Nudge(TPart::Hint, ArrowStep(key, MovesSideways(TPart::Hint)));
}

void TPlotDataCursor::StepByPoints(TPart pointer, int key) {
  const int steps = PageStep(key) + ArrowStep(key, !XYAxesReversed());
  const bool toEnd = key == Qt::Key_Home || key == Qt::Key_End;
  const int hintPixels = ArrowStep(key, XYAxesReversed());
  // Other keys must not reach Snap, which would pull the pointer onto a point even for zero steps.
  if (steps == 0 && !toEnd && hintPixels == 0) return;
  Nudge(TPart::Hint, hintPixels);
  Snap(pointer, [=](const TSnapTarget& from) {
    if (toEnd) return key == Qt::Key_Home ? 0 : from.Channel->IndexLast();
    // On a reversed scale greater X lie the other way, so the sign turns to keep the arrow's
    // direction on the screen. Snap bounds the result.
    return from.Index + (from.Channel->XAxis()->ReverseScale() ? -steps : steps);
  });
}
