/*
 * Draws the box and its caption, and turns a left click or the space key into a toggle. A press
 * only sets a flag and repaints; the matching release clears the flag and calls ToggleAsUser. That
 * goes through SetChecked like a change by the program, but with changedByUser set, so that
 * DoChange also raises OnChangeUser.
 */
#include "widgets/plot/editor/controls/PlotCheckBox.h"

#include <QScopedValueRollback>

#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PlotUtilities.h"

REGISTER_CLASS(TPlotCheckBox);

namespace {

constexpr int kBoxSize = 13;
constexpr int kCaptionIndent = 18;
constexpr TPoint kPadding{20, 4};  // around the caption, with the box

}  // namespace

TPlotCheckBox::TPlotCheckBox(QWidget* parent) : TCustomInstrument(parent) {
  ClickEvents = false;
  FCaption = "Caption";
  FTransparent = true;
  SetTabStop(true);
  SetSize(97, 17);
}

void TPlotCheckBox::SetChecked(bool value) {
  if (value == FChecked) return;
  bool canEdit = true;
  // A handler can refuse the change by clearing canEdit; the old value then stays and no change
  // event follows.
  emit OnRequestEdit(this, "Checked", canEdit);
  if (!canEdit) return;
  FChecked = value;
  InvalidateChange();
  const QPointer<TPlotCheckBox> alive(this);
  DoChange();
  // This is reached during loading too, when DoChange returns without raising its events.
  if (alive) OPCPropertyChanged("Checked", value);
}

void TPlotCheckBox::DoChange() {
  if (Loading()) return;
  // A handler may delete the box with deleteLater, and a modal loop of its own free it: no event follows then.
  const QPointer<TPlotCheckBox> alive(this);
  emit OnChangeProtected(this, "Checked");
  if (alive) emit OnChange(this);
  if (alive && changedByUser) emit OnChangeUser(this);
}

void TPlotCheckBox::ToggleAsUser() {
  const QScopedValueRollback byUser(changedByUser, true);
  SetChecked(!FChecked);
}

void TPlotCheckBox::Loaded() {
  TCustomInstrument::Loaded();
  // While properties load, AdjustSize only repaints, so the size is worked out here.
  AdjustSize();
}

void TPlotCheckBox::AdjustSize() {
  InvalidateChange();
  if (!FAutoSize || Loading()) return;
  const int newWidth = FFont.TextWidth(FCaption) + kPadding.X;
  // With the box at the right, the right edge stays put: Left 10 and Width 97 shrunk to 80 give
  // Left 27, and both end at 107.
  const int newLeft = FAlignment == taLeftJustify ? Left() + Width() - newWidth : Left();
  SetBounds(newLeft, Top(), newWidth, FFont.TextHeight() + kPadding.Y);
}

void TPlotCheckBox::DrawToCanvas(TCanvas& canvas) {
  PaintBackGround(canvas, FBackGroundColor);
  canvas.Font = FFont;
  const bool boxAtRight = FAlignment == taLeftJustify;
  const int middle = Height() / 2;
  const TRect box = TRect::Bounds(boxAtRight ? Width() - kBoxSize : 0, middle - 7, kBoxSize, kBoxSize);
  canvas.FillRect(box, mouseDown || keyDown || !FEnabled ? FBackGroundColor : clWindow);
  iDrawEdge(canvas, box, iesSunken);

  const TRect caption = TRect::Bounds(boxAtRight ? 1 : kCaptionIndent, middle - canvas.TextHeight() / 2 - 1,
                                      canvas.TextWidth(FCaption), canvas.TextHeight());
  iDrawText(canvas, FCaption, TRect(caption), FBackGroundColor, FEnabled, {itfLeft, itfVCenter});

  canvas.Pen = {clWindowText};
  // Three lines, each one pixel lower, make a thick tick. When unchecked, the condition fails at
  // once and nothing is drawn.
  for (int y = middle - 2; FChecked && y <= middle; ++y)
    canvas.Polyline({{box.Left + 3, y}, {box.Left + 5, y + 2}, {box.Left + 10, y - 3}});

  if (!HasFocus()) return;
  const TRect focus{caption.Left - 1, caption.Top - 1, caption.Right + 1, caption.Bottom + 2};
  iDrawFocusRect(canvas, focus.Intersected({0, 0, Width() - 1, Height() - 1}));
}

void TPlotCheckBox::iDoKillFocus() {
  // The release may never arrive once the focus is gone; a flag left set would keep the box
  // looking pressed.
  mouseDown = keyDown = false;
  TCustomInstrument::iDoKillFocus();
}

void TPlotCheckBox::iKeyDown(int& key, TShiftState) {
  if (key != Qt::Key_Space) return;
  keyDown = true;
  // The key takes over from a mouse press, so releasing the button afterwards does not toggle as
  // well.
  mouseDown = false;
  InvalidateChange();
}

void TPlotCheckBox::iKeyUp(int& key, TShiftState) {
  // Releasing another key while space is held ends the press without a toggle.
  if (!std::exchange(keyDown, false)) return;
  InvalidateChange();
  if (key == Qt::Key_Space) ToggleAsUser();
}

void TPlotCheckBox::iMouseDown(TMouseButton button, TShiftState, int, int) {
  if (button != mbLeft) return;
  iSetFocus(*this);
  mouseDown = true;
  InvalidateChange();
}

void TPlotCheckBox::iMouseUp(TMouseButton, TShiftState, int x, int y) {
  if (!std::exchange(mouseDown, false)) return;
  // Repaints before the toggle, because a release outside or a refused change must also remove the
  // pressed look.
  InvalidateChange();
  if (ClientRect().Contains(x, y)) ToggleAsUser();
}
