/*
 * Lays choices out in a grid, draws them, and turns mouse and arrow keys into changes of
 * ItemIndex. ItemCenter and ItemAtPoint both build on ItemGrid, so drawing and hit testing agree
 * and must be changed together. A mouse press tracks pressedIndex until the release, which selects
 * through SetItemIndex with changedByUser set; the arrow keys call SetItemIndex without it.
 */
#include "widgets/plot/editor/controls/PlotRadioGroup.h"

#include <QScopedValueRollback>

#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PlotUtilities.h"

REGISTER_CLASS(TPlotRadioGroup);

namespace {

constexpr int kColumnStart = 14;
constexpr int kTextIndent = 12;

void DrawSunkenRing(QPainter& painter, QPointF center, TColor face) {
  // Qt counts arc angles in sixteenths of a degree, counterclockwise. Half a turn from 45 degrees
  // covers the upper left, and from 225 degrees the lower right.
  constexpr int kDegree = 16;
  const auto halves = [&](double radius, TColor upperLeft, TColor lowerRight) {
    const QRectF bounds(center - QPointF(radius, radius), center + QPointF(radius, radius));
    painter.setPen(ToQColor(upperLeft));
    painter.drawArc(bounds, 45 * kDegree, 180 * kDegree);
    painter.setPen(ToQColor(lowerRight));
    painter.drawArc(bounds, 225 * kDegree, 180 * kDegree);
  };
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(face));
  painter.drawEllipse(center, 4.5, 4.5);
  halves(4.5, cl3DDkShadow, clBtnFace);
  halves(5.5, clBtnShadow, clBtnHighlight);
}

}  // namespace

TPlotRadioGroup::TPlotRadioGroup(QWidget* parent) : TCustomInstrument(parent) {
  FCaption = "Radio Group";
  FTransparent = true;
  SetTabStop(true);
  SetSize(97, 17);
}

void TPlotRadioGroup::SetItemIndex(int value) {
  // With 4 items, 9 becomes 3. An empty list leaves only -1, so Items must be filled before an
  // index can be set.
  value = std::clamp(value, -1, Count() - 1);
  if (value == FItemIndex) return;
  // pressedIndex follows, so that while an arrow key is held the newly selected item is drawn as
  // pressed.
  FItemIndex = pressedIndex = value;
  InvalidateChange();
  DoChange();
}

void TPlotRadioGroup::SetColumns(int value) {
  if (value >= 1 && std::exchange(FColumns, value) != value) InvalidateChange();
}

void TPlotRadioGroup::ItemsChanged() {
  // A shorter list pulls the selection back without raising a change event: index 4 becomes 2 when
  // 3 items remain, and -1 when none do.
  FItemIndex = std::min(FItemIndex, Count() - 1);
  InvalidateChange();
}

void TPlotRadioGroup::DoChange() {
  if (Loading()) return;
  // A handler may delete the group with deleteLater, and a modal loop of its own free it: no event follows then.
  const QPointer<TPlotRadioGroup> alive(this);
  emit OnChangeProtected(this, "ItemIndex");
  if (alive) emit OnChange(this);
  if (alive && changedByUser) emit OnChangeUser(this);
}

TPlotRadioGroup::Grid TPlotRadioGroup::ItemGrid() const {
  const int line = FFont.TextHeight();
  // Text height 16, Height 100 and 3 rows give a spacing of (100 - 16 - 4) / 3 = 26 and a first
  // row at 16 + 13 = 29. The lower limit of 1 matters because ItemAtPoint divides by both
  // spacings.
  const int rowSpacing = std::max(1, (Height() - line - line / 4) / std::max(1, RowCount()));
  return {Round(line + rowSpacing / 2.0), rowSpacing, std::max(1, (Width() - kColumnStart) / FColumns)};
}

TPoint TPlotRadioGroup::ItemCenter(int index) const {
  const Grid grid = ItemGrid();
  const int rows = std::max(1, RowCount());
  // Five items in 2 columns make 3 rows, so index 4 lands in column 4 / 3 = 1 and row 4 % 3 = 1.
  return {kColumnStart + index / rows * grid.ColumnSpacing, grid.RowStart + index % rows * grid.RowSpacing};
}

int TPlotRadioGroup::ItemAtPoint(int x, int y) const {
  constexpr int kRingReach = 6;
  const Grid grid = ItemGrid();
  const int row = Round(static_cast<double>(y - grid.RowStart) / grid.RowSpacing);
  // The added reach counts the left part of a ring to its own column: with a column spacing of 41,
  // the second column starts at x = 49, 6 before its centre at 55. A single column ignores x.
  return FColumns == 1 ? row : row + (x - kColumnStart + kRingReach) / grid.ColumnSpacing * RowCount();
}

void TPlotRadioGroup::DrawToCanvas(TCanvas& canvas) {
  PaintBackGround(canvas, FBackGroundColor);
  canvas.Font = FFont;
  DrawFrame(canvas);
  for (int index = 0; index < Count(); ++index) DrawItem(canvas, index);
}

void TPlotRadioGroup::DrawFrame(TCanvas& canvas) {
  const int top = canvas.TextHeight() / 2;
  TRect caption = TRect::Bounds(canvas.TextWidth("A"), 0, canvas.TextWidth(FCaption), canvas.TextHeight());
  canvas.FrameRect({1, top + 1, Width(), Height()}, clBtnHighlight);
  // Drawn over the highlight, which is offset by one pixel, this makes the frame look etched.
  canvas.FrameRect({0, top, Width() - 1, Height() - 1}, clBtnShadow);
  // The caption stands in a box of the window colour, which also cuts the frame's top line.
  canvas.FillRect(caption, clWindow);
  iDrawText(canvas, FCaption, caption, FBackGroundColor, FEnabled, {itfLeft, itfVCenter});
}

void TPlotRadioGroup::DrawItem(TCanvas& canvas, int index) {
  const auto [x, y] = ItemCenter(index);
  const bool pressed = (mouseDown || keyDown) && pressedIndex == index;
  QPainter& painter = canvas.Painter();
  // Antialiasing, pen and brush are for the ring only; the text and later items get the former
  // state back.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  DrawSunkenRing(painter, QPointF(x + 1, y), pressed ? clBtnFace : clWindow);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(clWindowText));
  if (index == FItemIndex) painter.drawEllipse(QPointF(x + 1, y), 2.5, 2.5);
  painter.restore();

  const TRect text =
      TRect::Bounds(x + kTextIndent, y - canvas.TextHeight() / 2, canvas.TextWidth(FItems[index]), canvas.TextHeight());
  iDrawText(canvas, FItems[index], TRect(text), FBackGroundColor, FEnabled, {itfLeft, itfVCenter, itfNoClip});
  // During a mouse press the focus rectangle follows the pressed item rather than the selected
  // one.
  if (HasFocus() && index == (mouseDown ? pressedIndex : FItemIndex))
    iDrawFocusRect(canvas, {text.Left - 1, text.Top - 1, text.Right + 1, text.Bottom + 3});
}

void TPlotRadioGroup::iDoKillFocus() {
  mouseDown = keyDown = false;
  TCustomInstrument::iDoKillFocus();
}

void TPlotRadioGroup::iKeyDown(int& key, TShiftState) {
  keyDown = true;
  InvalidateChange();
  const bool next = key == Qt::Key_Right || key == Qt::Key_Down;
  if (!next && key != Qt::Key_Left && key != Qt::Key_Up) return;
  key = 0;
  // Both directions wrap around: with 4 items, 3 goes on to 0 and 0 back to 3. From -1, forward
  // selects the first item and backward does nothing.
  if (next)
    SetItemIndex(FItemIndex + 1 < Count() ? FItemIndex + 1 : 0);
  else if (FItemIndex >= 0)
    SetItemIndex(FItemIndex > 0 ? FItemIndex - 1 : Count() - 1);
}

void TPlotRadioGroup::iKeyUp(int&, TShiftState) {
  keyDown = false;
  InvalidateChange();
}

void TPlotRadioGroup::iMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button != mbLeft) return;
  iSetFocus(*this);
  // Must be set before iMouseMove, which otherwise returns without taking the pressed item.
  mouseDown = true;
  iMouseMove(shift, x, y);
}

void TPlotRadioGroup::iMouseMove(TShiftState, int x, int y) {
  if (!mouseDown) return;
  pressedIndex = ItemAtPoint(x, y);
  InvalidateChange();
}

void TPlotRadioGroup::iMouseUp(TMouseButton, TShiftState, int x, int y) {
  if (!std::exchange(mouseDown, false)) return;
  InvalidateChange();
  const QScopedValueRollback byUser(changedByUser, true);
  // The press counts only if released over the same item. The range is tested because SetItemIndex
  // would clamp an index past the end and select the last item.
  if (pressedIndex >= 0 && pressedIndex < Count() && ItemAtPoint(x, y) == pressedIndex) SetItemIndex(pressedIndex);
}
