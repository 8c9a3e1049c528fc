/*
 * Draws a push button and turns Space and Return into Click, which hands the modal result to the
 * form. The mouse handlers keep `pressed`, which Paint reads for the face, and pass the event on
 * to TControl. Losing the capture clears it too, so that the button does not stay down.
 */
#include "widgets/plot/editor/controls/EditorButton.h"

REGISTER_CLASS(TEditorButton);
REGISTER_CLASS(TPlotPaintBox);

namespace {

constexpr TColor kDisabledFace = Rgb(0x2E, 0x33, 0x3B);
constexpr double kCornerRadius = 3;

}  // namespace

TEditorButton::TEditorButton(QWidget* parent) : TControl(parent) {
  DoubleClicks = false;
  SetTabStop(true);
  SetSize(75, 25);
  // Makes Qt repaint on entering and leaving, which the hover face in Paint relies on.
  setAttribute(Qt::WA_Hover);
}

void TEditorButton::Click() {
  // Set before the base method runs, so whatever that triggers already finds the result.
  if (FModalResult != mrNone && ParentForm()) ParentForm()->SetModalResult(FModalResult);
  TControl::Click();
}

void TEditorButton::Paint(TCanvas& canvas) {
  const bool isDefault = ParentForm() && ParentForm()->DefaultControl() == this;
  QColor face = ToQColor(!isEnabled() ? kDisabledFace : isDefault ? clHighlight : clCardEdge);
  if (isEnabled() && (pressed || underMouse())) face = pressed ? face.darker(125) : face.lighter(120);
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Focused() ? ToQColor(clAccent) : face);
  painter.setBrush(face);
  // Half a pixel inwards, so that the one-pixel outline falls on whole pixels.
  painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
  painter.restore();
  canvas.Draw((Width() - FGlyph.Width()) / 2, (Height() - FGlyph.Height()) / 2, FGlyph);
  canvas.Font = CaptionFont();
  if (!isEnabled()) canvas.Font.Color = clGrayText;
  canvas.DrawText(FCaption, ClientRect(), dtSingleLine | dtCenter | dtVCenter | dtNoPrefix);
}

void TEditorButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  pressed = button == mbLeft;
  if (pressed) SetFocus();
  Invalidate();
  TControl::MouseDown(button, shift, x, y);
}

void TEditorButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  pressed = false;
  Invalidate();
  TControl::MouseUp(button, shift, x, y);
}

void TEditorButton::CaptureLost() {
  pressed = false;
  Invalidate();
  TControl::CaptureLost();
}

void TEditorButton::KeyDown(int& key, TShiftState shift) {
  // The base goes first and may change the key, in which case no click follows.
  TControl::KeyDown(key, shift);
  if (key != Qt::Key_Space && key != Qt::Key_Return) return;
  key = 0;
  Click();
}
