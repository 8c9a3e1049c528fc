/*
 * Draws a set of simple controls on a TCanvas and turns mouse and key input into steps of a
 * position or a choice within a group. Smooth shapes go through BeginSmooth, which leaves the
 * painter's pen, brush and antialiasing set for the draw call that follows. Both SetPosition
 * methods clamp through Bound. The mouse and key handlers also call those of TControl, and a key
 * that has been used is set to 0.
 */
#include "platform/BasicControls.h"

REGISTER_CLASS(TLabel);
REGISTER_CLASS(TShape);
REGISTER_CLASS(TImage);
REGISTER_CLASS(TPaintBox);
REGISTER_CLASS(TProgressBar);
REGISTER_CLASS(TUpDown);
REGISTER_CLASS(TRadioButton);

namespace {

/// Prepares the painter for a smooth shape, and answers the rectangle that centres a pen on the edge pixels of `rect`.
QRectF BeginSmooth(TCanvas& canvas, const TRect& rect, const TPen& pen, const TBrush& brush) {
  QPainter& painter = canvas.Painter();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen.ToQt());
  painter.setBrush(brush.ToQt());
  // A pen is centred on its path, so the path moves in by half the pen's width: with a 1-pixel
  // pen, a box from 0 to 10 is outlined from 0.5 to 9.5. Without a pen the fill takes the whole
  // rectangle.
  const double inset = painter.pen().style() == Qt::NoPen ? 0 : pen.Width / 2.0;
  return rect.ToQtF().adjusted(inset, inset, -inset, -inset);
}

void DrawRounded(TCanvas& canvas, const TRect& rect, TColor edge, TColor face, int radius) {
  canvas.Painter().drawRoundedRect(BeginSmooth(canvas, rect, {edge}, {face}), radius, radius);
}

// A range with min above max gives min, where std::clamp would be undefined: Bound(5, 8, 3) is 8.
int Bound(int value, int min, int max) { return std::max(min, std::min(value, max)); }

}  // namespace

TLabel::TLabel(QWidget* parent) : TControl(parent) { SetSize(65, 17); }

unsigned TLabel::TextFormat() const {
  const unsigned across = FAlignment == taCenter ? dtCenter : FAlignment == taRightJustify ? dtRight : dtLeft;
  return across | (FWordWrap ? dtWordBreak : 0u) | (FShowAccelChar ? 0u : dtNoPrefix);
}

TRect TLabel::TextBounds() const { return TCanvas::MeasureText(FFont, FCaption, ClientRect(), TextFormat()); }

void TLabel::TextChanged() {
  if (!Loading()) AdjustBounds();
  update();
}

void TLabel::AdjustBounds() {
  if (!FAutoSize) return;
  const TRect text = TextBounds();
  // A right-aligned label keeps its right edge: at left 10 and width 50, a text 30 wide moves the
  // left to 10 + 50 - 30 = 30, and the edge stays at 60.
  SetBounds(Left() + (FAlignment == taRightJustify ? Width() - text.Width() : 0), Top(), text.Width(), text.Height());
}

void TLabel::Paint(TCanvas& canvas) {
  TRect rect = ClientRect();
  if (!FTransparent) canvas.FillRect(rect);
  if (FCaption.isEmpty()) return;
  // Centred text gets half of the spare height above it, bottom text all of it: with 40 for the
  // control and 20 for the text, Top moves by 10 or by 20.
  if (FLayout != tlTop) rect.Top += (rect.Height() - TextBounds().Height()) / (FLayout == tlCenter ? 2 : 1);
  if (!isEnabled()) canvas.Font.Color = clGrayText;
  canvas.DrawText(FCaption, rect, TextFormat());
}

TShape::TShape(QWidget* parent) : TControl(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void TShape::Paint(TCanvas& canvas) {
  if (FShape == stRectangle) {
    canvas.Pen = FPen;
    // Keeps a wide solid outline within the bounds. Other styles stay as set, since the
    // inside-frame style draws a solid line and would lose their pattern.
    if (FPen.Style == psSolid) canvas.Pen.Style = psInsideFrame;
    canvas.Brush = FBrush;
    return canvas.Rectangle(ClientRect());
  }
  const QRectF outline = BeginSmooth(canvas, ClientRect(), FPen, FBrush);
  if (FShape == stEllipse)
    canvas.Painter().drawEllipse(outline);
  else
    canvas.Painter().drawRoundedRect(outline, FRadius, FRadius);
}

void TImage::Paint(TCanvas& canvas) {
  if (FStretch)
    canvas.StretchDraw(ClientRect(), FPicture);
  else if (FCenter)
    canvas.Draw((Width() - FPicture.Width()) / 2, (Height() - FPicture.Height()) / 2, FPicture);
  else
    canvas.Draw(0, 0, FPicture);
}

void TProgressBar::SetPosition(int value) {
  FPosition = Bound(value, FMin, FMax);
  update();
}

void TProgressBar::Paint(TCanvas& canvas) {
  DrawRounded(canvas, ClientRect(), clCardEdge, clWell, 3);
  // An empty range has no share to show and would divide by zero below.
  if (FMax <= FMin) return;
  TRect bar = ClientRect().Inflated(-2, -2);
  // The factor 1.0 makes the subtractions and the division floating-point, so a wide range cannot
  // overflow an int. At 50 in a range of 0 to 200, a bar 100 wide is filled to 25.
  bar.Right = bar.Left + Round(bar.Width() * (1.0 * FPosition - FMin) / (1.0 * FMax - FMin));
  if (!bar.IsEmpty()) DrawRounded(canvas, bar, clNone, clAccent, 2);
}

TUpDown::TUpDown(QWidget* parent) : TControl(parent) {
  ClickEvents = DoubleClicks = false;
  SetSize(17, 24);
  connect(&repeat, &TTimer::OnTimer, this, [this] {
    // The first repeat comes 400 ms after the press, as MouseDown sets it, and the following ones
    // 100 ms apart.
    repeat.SetInterval(100);
    if (pressed) Step(*pressed);
  });
}

void TUpDown::SetPosition(int value) { FPosition = Bound(value, FMin, FMax); }

void TUpDown::Step(TUDBtnType button) {
  // SetPosition clamps the new value, but OnStep is emitted even if the position was already at
  // its limit and has not moved.
  SetPosition(Trunc(1.0 * FPosition + (button == btNext ? FIncrement : -FIncrement)));
  emit OnStep(this, button);
}

void TUpDown::Paint(TCanvas& canvas) {
  const int middle = Height() / 2;
  for (const TUDBtnType button : {btNext, btPrev}) {
    // One row between the halves stays free: a height of 24 gives rows 0 to 11 and 13 to 23.
    const TRect half = button == btNext ? TRect{0, 0, Width(), middle} : TRect{0, middle + 1, Width(), Height()};
    DrawRounded(canvas, half, Focused() ? clAccent : clNone,
                !isEnabled()        ? Rgb(0x2E, 0x33, 0x3B)
                : pressed == button ? clHighlight
                                    : clCardEdge,
                2);
    const QPointF center = BeginSmooth(canvas, half, {clNone}, {isEnabled() ? clText : clGrayText}).center();
    // In the upper half the base lies 2 below the centre and the tip 2 above it, so the arrow
    // points up; the other sign turns it over.
    const double tip = button == btNext ? -2 : 2;
    canvas.Painter().drawPolygon(
        QPolygonF{center + QPointF(-3.5, -tip), center + QPointF(3.5, -tip), center + QPointF(0, tip)});
  }
}

void TUpDown::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  // The free row belongs to the lower half: at a height of 24, y = 11 is btNext and y = 12 is
  // btPrev.
  pressed = y < Height() / 2 ? btNext : btPrev;
  repeat.SetInterval(400);
  repeat.Restart();
  update();
  Step(*pressed);
}

void TUpDown::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Release();
  TControl::MouseUp(button, shift, x, y);
}

void TUpDown::CaptureLost() {
  // A lost capture may mean that no MouseUp arrives, and the repeat would then go on stepping.
  Release();
  TControl::CaptureLost();
}

void TUpDown::Release() {
  pressed.reset();
  repeat.SetEnabled(false);
  update();
}

void TUpDown::KeyDown(int& key, TShiftState shift) {
  TControl::KeyDown(key, shift);
  // The exchange marks the key as used before Step runs, while its old value still picks the
  // direction.
  if (key == Qt::Key_Up || key == Qt::Key_Down) Step(std::exchange(key, 0) == Qt::Key_Up ? btNext : btPrev);
}

TRadioButton::TRadioButton(QWidget* parent) : TControl(parent) {
  ClickEvents = false;
  SetTabStop(true);
  SetSize(113, 20);
}

void TRadioButton::SetChecked(bool value) {
  // Setting the same value again does nothing, so choosing the chosen button raises no second
  // Click. A button that is switched on first switches the others off; those calls return before
  // the loop, which ends the recursion, and Click is called just for the new choice, once the
  // others are off.
  if (std::exchange(FChecked, value) == value) return;
  update();
  if (!value) return;
  for (TRadioButton* other : Group())
    if (other != this) other->SetChecked(false);
  Click();
}

std::vector<TRadioButton*> TRadioButton::Group() const {
  std::vector<TRadioButton*> group;
  // Without a parent the group is empty and lacks even this button. Otherwise its order is that of
  // the parent's controls, which the arrow keys follow.
  if (Parent())
    for (TControl* sibling : Parent()->Controls())
      if (auto* radio = qobject_cast<TRadioButton*>(sibling)) group.push_back(radio);
  return group;
}

void TRadioButton::Paint(TCanvas& canvas) {
  const TRect ring = TRect::Bounds(1, (Height() - 14) / 2, 14, 14);
  const TColor lit = isEnabled() ? clAccent : clGrayText;
  canvas.Painter().drawEllipse(BeginSmooth(canvas, ring, {FChecked ? lit : clGrayText}, {clWell}));
  if (FChecked) canvas.Painter().drawEllipse(BeginSmooth(canvas, ring.Inflated(-3, -3), {clNone}, {lit}));
  // BeginSmooth has left antialiasing on, so it is switched off before the caption and the focus
  // frame.
  canvas.Painter().setRenderHint(QPainter::Antialiasing, false);
  if (!isEnabled()) canvas.Font.Color = clGrayText;
  TRect text{22, 0, std::min(Width(), 22 + canvas.TextWidth(FCaption)), Height()};
  canvas.DrawText(FCaption, text, dtSingleLine | dtVCenter | dtNoPrefix);
  if (Focused()) canvas.DrawFocusRect(text.Inflated(2, -1));
}

void TRadioButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // A choice takes a left press and a release inside the control. A left release outside drops the
  // press, and pressing another button in between cancels it.
  if (button == mbLeft && std::exchange(pressed, false) && ClientRect().Contains(x, y)) SetChecked(true);
  TControl::MouseUp(button, shift, x, y);
}

void TRadioButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  pressed = button == mbLeft;
  SetFocus();
  TControl::MouseDown(button, shift, x, y);
}

void TRadioButton::KeyDown(int& key, TShiftState shift) {
  TControl::KeyDown(key, shift);
  if (key == Qt::Key_Space) {
    key = 0;
    return SetChecked(true);
  }
  // The arrows move the focus only: choosing may switch a test tone on, so it takes Space.
  const int step = (key == Qt::Key_Down || key == Qt::Key_Right) - (key == Qt::Key_Up || key == Qt::Key_Left);
  const std::vector<TRadioButton*> group = Group();
  if (step == 0 || group.empty()) return;
  key = 0;
  const auto index = std::ranges::find(group, this) - group.begin();
  // Adding the size keeps the index from going negative and lets the focus wrap: in a group of 3,
  // up from 0 gives (0 - 1 + 3) % 3 = 2, and down from 2 gives (2 + 1 + 3) % 3 = 0.
  group[(index + step + std::ssize(group)) % std::ssize(group)]->SetFocus();
}
