/*
 * Follows one press at a time, by the left mouse button or by Space, and paints two kinds of
 * button from its state. Mouse, key, focus and capture events change that state through SetPress
 * alone. A release ends the press first and then answers whether it counts as a click. The face is
 * built in an off-screen bitmap and copied to the screen at the end. Event handlers may delete the
 * button, so the press methods check a QPointer before they go on.
 */
#include "widgets/faders/led/LedButtons.h"

REGISTER_CLASS(TLedToggleButton);
REGISTER_CLASS(TLedPushButton);

/// The hand pointer "LEDCURSORHANDPOINT", which a control shows when its Cursor is set to this number. The system's
/// own pointing hand stands in for a cursor picture of the program's.
constexpr int kLedCursorHandPoint = 99;
[[maybe_unused]] static const bool kRegisteredHandCursor =
    RegisterScreenCursor(kLedCursorHandPoint, Qt::PointingHandCursor);

TLedButtonControl::TLedButtonControl(QWidget* parent) : TControl(parent) {
  ClickEvents = false;
  DoubleClicks = false;
}

// An unmatched call does not take the count below zero, and in nested updates only the outermost
// EndUpdate gets a repaint through.
void TLedButtonControl::EndUpdate() {
  if (updateCount > 0) --updateCount;
  RepaintControl();
}

void TLedButtonControl::RepaintControl() {
  if (!Loading() && updateCount == 0) Invalidate();
}

bool TLedButtonControl::DialogChar(QChar character) {
  if (!FEnabled || !IsAccelerator(character, FCaption)) return false;
  Click();
  return true;
}

// Repaints only when Down() flips, so moving about inside or outside the button during a press
// costs nothing.
void TLedButtonControl::SetPress(PressKind kind, bool isOutside) {
  const bool wasDown = Down();
  press = kind;
  outside = isOutside;
  if (Down() != wasDown) RepaintControl();
}

void TLedButtonControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Taking the focus raises OnEnter, whose handler may delete the button.
  const QPointer<TControl> alive(this);
  if (button == mbLeft) {
    SetPress(PressKind::Mouse);
    if (FTabStop) SetFocus();
  }
  if (alive) TControl::MouseDown(button, shift, x, y);
}

// Leaving the button lifts it but keeps the press under way, so coming back pushes it down again.
void TLedButtonControl::MouseMove(TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseMove(shift, x, y);
  if (alive && press == PressKind::Mouse) SetPress(press, !ClientRect().Contains(x, y));
}

// The press ends even when the release lies outside; only the answer differs. It goes by the
// release point, not by the last move.
bool TLedButtonControl::EndMousePress(TMouseButton button, TPoint at) {
  if (button != mbLeft || press != PressKind::Mouse) return false;
  SetPress(PressKind::None);
  return ClientRect().Contains(at);
}

void TLedButtonControl::CaptureLost() {
  // A press cut off before its release ends here without a click; a release that comes later finds
  // no press to complete.
  if (press == PressKind::Mouse) SetPress(PressKind::None);
  TControl::CaptureLost();
}

void TLedButtonControl::KeyDown(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TControl::KeyDown(key, shift);
  // The key is tested after the inherited call, which takes it by reference and may change it.
  // Asking for no press under way ignores the repeats of a held Space and leaves a mouse press
  // alone.
  if (alive && key == Qt::Key_Space && press == PressKind::None) SetPress(PressKind::Key);
}

bool TLedButtonControl::EndKeyPress(int key) {
  if (key != Qt::Key_Space || press != PressKind::Key) return false;
  SetPress(PressKind::None);
  return true;
}

void TLedButtonControl::FocusChanged(bool focused) {
  // Space's release would go to another control, so the press is dropped without a click. A mouse
  // press does not depend on the focus and stays.
  if (!focused && press == PressKind::Key) SetPress(PressKind::None);
  // The outline changes colour with the focus, so a repaint is due even without a press.
  RepaintControl();
}

TRect TLedButtonControl::PaintOutline(TCanvas& canvas) const {
  const TColor color = Focused() ? FFocusColor : FOutlineColor;
  return DrawBevelFrame(canvas, ClientRect(), color, color, FOutlineWidth);
}

TLedToggleButton::TLedToggleButton(QWidget* parent) : TLedButtonImageControl(parent) {
  SetSize(125, 25);
  UpdateLayout(false);
  // New LED colours move nothing, so a repaint without a new layout is enough.
  connect(&FPalette, &TPersistent::OnChange, this, &TLedToggleButton::RepaintControl);
}

void TLedToggleButton::UpdateLayout(bool repaint) {
  places = Arrange();
  if (repaint) RepaintControl();
}

void TLedToggleButton::TextChanged() {
  // The layout comes before the event, so a handler of OnTextChanged already reads the new
  // ImageRect and TextBounds.
  UpdateLayout(true);
  DoTextChanged();
}

void TLedToggleButton::FontChanged() {
  UpdateLayout(true);
  DoFontChanged();
}

void TLedToggleButton::Resized() {
  UpdateLayout(false);
  TLedButtonImageControl::Resized();
}

TLedAndCaption TLedToggleButton::Arrange() const {
  // At the default widths the frame takes 2 + 1 = 3 pixels on each side, which leaves 119 by 19 of
  // a 125 by 25 button.
  const int frame = FBevelWidth + FOutlineWidth;
  const TRect client = ClientRect().Inflated(-frame, -frame);
  const TRect caption = FCaption.isEmpty() ? TRect{} : TCanvas::MeasureText(FFont, FCaption, client, dtLeft);
  return LayoutLedAndCaption(client, caption.ToQt().size(), FLayout, FMargin, FSpacing, {FLedWidth, FLedHeight});
}

void TLedButtonImageControl::ClearBitmap() {
  // The old canvas still draws on the old bitmap, so it has to go before that bitmap is replaced.
  bitmapCanvas.reset();
  bitmapImage = TBitmap(Width(), Height(), scale);
  bitmapCanvas = std::make_unique<TCanvas>(bitmapImage);
  bitmapCanvas->FillRect(ClientRect(), FColor);
}

void TLedButtonImageControl::Paint(TCanvas& canvas) {
  // The bitmap gets the screen's pixel density, so that the face stays sharp on scaled displays.
  scale = canvas.Painter().device() ? canvas.Painter().device()->devicePixelRatio() : 1;
  ClearBitmap();
  TCanvas& face = BitmapCanvas();
  face.Font = canvas.Font;
  face.Brush = canvas.Brush;
  face.Pen = canvas.Pen;
  PaintImage(face);
  bitmapCanvas.reset();  // ends the drawing on the picture
  canvas.Draw(0, 0, bitmapImage);
}

void TLedToggleButton::PaintImage(TCanvas& canvas) {
  if (Down()) {
    // While held down, the outline is drawn as part of the sunken edge, and the focus colour does
    // not show.
    const TRect inside = DrawBevelFrame(canvas, ClientRect(), FOutlineColor, FHighlightColor, FOutlineWidth);
    DrawBevelFrame(canvas, inside, FShadowColor, FOutlineColor, FBevelWidth);
  } else {
    DrawBevelFrame(canvas, PaintOutline(canvas), FHighlightColor, FShadowColor, FBevelWidth);
  }
  DrawLed(canvas, places.Led);
  DrawCaptionText(canvas, FCaption, places.Caption, FEnabled);
}

void TLedToggleButton::DrawLed(TCanvas& canvas, const TRect& rect) const {
  const TRect socket = canvas.Frame3D(rect, FShadowColor, FHighlightColor);
  // Two frames of one pixel surround the light, so an LED of 12 by 12 lights 8 by 8. FActive
  // serves as the index: false gives Low, true gives High.
  canvas.FillRect(canvas.Frame3D(socket, clBlack, clBlack), FEnabled ? FPalette.GetColor(FActive) : FColor);
}

void TLedToggleButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The handler of OnMouseUp may delete the button, and then there is nothing left to click.
  const QPointer<TControl> alive(this);
  const bool completed = EndMousePress(button, {x, y});
  // Active switches before the inherited call and Click, so their handlers see the new state.
  if (completed) SetActive(!FActive);
  TLedButtonControl::MouseUp(button, shift, x, y);
  if (alive && completed) Click();
}

void TLedToggleButton::KeyUp(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TLedButtonControl::KeyUp(key, shift);
  if (!alive || !EndKeyPress(key)) return;
  SetActive(!FActive);
  Click();
}

TLedPushButton::TLedPushButton(QWidget* parent) : TLedButtonImageControl(parent) {
  SetSize(150, 25);
  connect(&FFont3D, &TPersistent::OnChange, this, &TLedPushButton::RepaintControl);
}

void TLedPushButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  // Calls TControl directly, because TLedButtonControl::MouseDown would begin the press before the
  // event.
  TControl::MouseDown(button, shift, x, y);
  if (alive && button == mbLeft) Press(x, y);
}

void TLedPushButton::Press(int x, int y) {
  // A mouse press during Space's would otherwise take it over, and Space's release would then click nothing.
  if (Pressed() || !ClientRect().Contains(x, y)) return;
  SetPress(PressKind::Mouse);
  // Taking the focus stays last, as a handler of OnEnter may delete the button.
  if (FTabStop) SetFocus();
}

void TLedPushButton::PaintImage(TCanvas& canvas) {
  // The tables follow the order of TTextAlignment, three columns to a row: vtaBottomRight is 8, so
  // 8 % 3 = 2 gives dtRight and 8 / 3 = 2 gives dtBottom. A change to the enum must be made here
  // too.
  constexpr unsigned kColumns[] = {dtLeft, dtCenter, dtRight}, kRows[] = {dtVCenter, dtTop, dtBottom};
  // Held down, the tiles and the caption move one pixel down and to the right, while outline and
  // bevel stay.
  const int shift = Down() ? 1 : 0;
  TileBitmapOverRect(canvas, ClientRect().Offset(shift, shift), FBitmap);
  const TRect inside = PaintOutline(canvas);
  if (Down())
    DrawBevelFrame(canvas, inside, FShadowColor, FHighlightColor, FBevelWidth);
  else if (!FFlat || hasMouse)
    DrawBevelFrame(canvas, inside, FHighlightColor, FShadowColor, FBevelWidth);

  canvas.Font = hasMouse && FEnabled ? FFontEnter : FFontLeave;
  // Must follow the choice of font, which would otherwise bring its own colour back.
  if (!FEnabled) canvas.Font.Color = FDisabledTextColor;
  FFont3D.Paint(canvas, inside.Inflated(-FBevelWidth, -FBevelWidth).Offset(shift, shift), FCaption,
                dtSingleLine | kColumns[FTextAlignment % 3] | kRows[FTextAlignment / 3]);
}

void TLedPushButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  // Here OnClick comes before the inherited MouseUp, the reverse of the toggle button's order.
  if (EndMousePress(button, {x, y})) Click();
  if (alive) TLedButtonControl::MouseUp(button, shift, x, y);
}

void TLedPushButton::KeyUp(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TLedButtonControl::KeyUp(key, shift);
  if (alive && EndKeyPress(key)) Click();
}

void TLedPushButton::MouseEnter() {
  hasMouse = true;
  RepaintControl();
  TLedButtonControl::MouseEnter();
}

void TLedPushButton::MouseLeave() {
  hasMouse = false;
  RepaintControl();
  TLedButtonControl::MouseLeave();
}
