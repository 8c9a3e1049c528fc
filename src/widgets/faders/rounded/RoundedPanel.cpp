/*
 * Paints a rounded panel and runs a row of small side buttons inside and outside its two ends. A
 * change to the buttons or the image list leads to UpdateControls(), which measures the buttons,
 * sets the indents of the rounded area and lets a descendant move its content. Painting and hit
 * testing share LayoutControls(), so a button answers where it is drawn. Mouse input moves each
 * button between the normal, hover and down states, and a release over the pressed button raises
 * the click.
 */
#include "widgets/faders/rounded/RoundedPanel.h"

#include <QHelpEvent>
#include <QScopedValueRollback>

#include "widgets/faders/fill/Fill.h"

REGISTER_CLASS(TRoundedPanel);
REGISTER_CLASS(TRoundedControlPanel);

using enum TRoundedControl::TControlState;

namespace {

constexpr int kButtonGap = 2;
constexpr int kDropDownRoom = 7;
constexpr int kMenuOverlap = 3;

/// A button's picture, or else an image of the list, whose size is `imageSize`.
QSize FaceOf(const TRoundedControl& button, QSize imageSize) {
  return button.Picture().Empty() ? imageSize : button.Picture().Size();
}

}  // namespace

TRoundedPanel::TRoundedPanel(QWidget* parent) : TControl(parent) {
  FColor = clWindow;
  SetSize(200, 100);
}

void TRoundedPanel::Paint(TCanvas& canvas) {
  TGPGraphics graphics(canvas);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  TGDIPFill fill;
  fill.SetColors(FColor, FColor, FColor, FColor, FBorderColor);
  fill.SetRounding(FRounding);
  const int right = Width() - indentRight;
  // The extra pixel taken from width and height keeps the right and bottom border inside the
  // control: a 200 by 100 panel without indents fills 199 by 99.
  fill.Fill(graphics, TGPRectF(indentLeft, 0, right - indentLeft - 1, Height() - 1));
  if (FShadowColor == clNone) return;
  const TGPPen shadow(OpaqueArgb(FShadowColor));
  graphics.DrawLine(shadow, TGPPoint(indentLeft + FRounding, 1), TGPPoint(right - FRounding, 1));
  graphics.DrawArc(shadow, TGPRectF(right - FRounding - 3, 1, FRounding, FRounding), -90, 90);
}

TRoundedControl::TRoundedControl() {
  // A new picture may change the button's width, so it is handled like any changed property.
  for (const TKeyedPicture* picture : {&FPicture, &FPictureHover, &FPictureDown})
    connect(picture, &TPersistent::OnChange, this, &TRoundedControl::PropertyChanged);
}

void TRoundedControl::Assign(const QObject* source) {
  const auto* other = qobject_cast<const TRoundedControl*>(source);
  if (!other) return;
  // The pictures and the menu stay this button's own.
  SetHint(other->FHint);
  SetImageIndex(other->FImageIndex);
  SetImageIndexDown(other->FImageIndexDown);
  SetImageIndexHover(other->FImageIndexHover);
  SetPosition(other->FPosition);
  SetDropDown(other->FDropDown);
}

void TRoundedControl::DefineProperties(TFiler& filer) {
  // On reading, only the name is kept, since the menu itself may not be loaded yet; Loaded() looks
  // it up. The last argument keeps the writer from running, and so from using a null pointer, when
  // there is no menu.
  filer.DefineProperty(
      "PopupMenu", [this](const TValue& value) { storedMenuName = value.AsString(); },
      [this] { return TValue::Ident(PopupMenu->Name()); }, !PopupMenu.isNull());
}

TRoundedControlPanel::TRoundedControlPanel(QWidget* parent) : TRoundedPanel(parent) {
  connect(&buttons, &TPersistent::OnChange, this, &TRoundedControlPanel::UpdateControls);
}

void TRoundedControlPanel::Loaded() {
  for (int i = 0; i < buttons.Count(); ++i)
    if (const QString name = std::exchange(buttons[i].storedMenuName, {}); !name.isEmpty())
      buttons[i].PopupMenu = &Of(window())->Find<TPopupMenu>(name);
  UpdateControls();
}

void TRoundedControlPanel::SetImages(TImageList* list) {
  if (images) images->disconnect(&buttons);
  images = list;
  // The QPointer is already null when destroyed is emitted, so sizes worked out from then on count
  // the list's images as (0, 0).
  if (list) connect(list, &QObject::destroyed, &buttons, &TNotifyingPersistent::Changed);
  UpdateControls();
}

QSize TRoundedControls::ControlSize(int index) const {
  const TRoundedControl& button = (*this)[index];
  return FaceOf(button, ImageListImageSize) + QSize(button.DropDown() ? kDropDownRoom : kButtonGap, 0);
}

void TRoundedControls::UpdateSizes() {
  sizes = {};
  // The inner right side starts with its own gap: two 16-pixel buttons there sum to 2 + 18 + 18 =
  // 38.
  sizes[cpRightInControl] = kButtonGap;
  for (int i = 0; i < Count(); ++i) sizes[(*this)[i].Position()] += ControlSize(i).width();
}

QSize TRoundedControlPanel::FaceSize(const TRoundedControl& button) const {
  return FaceOf(button, buttons.ImageListImageSize);
}

void TRoundedControlPanel::UpdateControls() {
  // The order matters: button sizes need the image size, the indents need the sums, and
  // UpdateEditBounds() reads the sums through SideWidth().
  buttons.ImageListImageSize = images ? QSize(images->Width(), images->Height()) : QSize(0, 0);
  buttons.UpdateSizes();
  indentLeft = buttons.LeftSize();
  indentRight = buttons.RightSize();
  UpdateEditBounds();
  Invalidate();
}

std::array<int, 4> TRoundedControlPanel::ControlStarts() const {
  const int rightEnd = Width() - indentRight;
  // The order is that of TControlPosition. With a width of 200, a rounding of 8 and one 16-pixel
  // button on each right side, the indent is 18 and the rounded area ends at 182. The inner button
  // starts at 182 - 20 - 4 = 158, and the outer one at 184, so that its picture ends at 200.
  return {indentLeft + FRounding / 2, rightEnd - buttons.RightControlSize() - FRounding / 2, 0, rightEnd + kButtonGap};
}

TRoundedControlPanel::TControlHit TRoundedControlPanel::LayoutControls(int x, TCanvas* canvas) const {
  // Each position has its own running edge, so buttons of different positions may be mixed in the
  // collection.
  std::array<int, 4> running = ControlStarts();
  TControlHit hit;
  for (int i = 0; i < buttons.Count(); ++i) {
    int& left = running[buttons[i].Position()];
    const QSize size = buttons.ControlSize(i);
    if (canvas) DrawControl(*canvas, {left, (Height() - size.height()) / 2}, buttons[i]);
    // The left edge itself does not count as a hit, and neither does the right one.
    if (x > left && x < left + size.width()) hit = {i, left};
    left += size.width();
  }
  return hit;
}

TRect TRoundedControlPanel::SideButtonRect(int index) const {
  const TControlPosition position = buttons[index].Position();
  int left = ControlStarts()[position];
  // This must add up the same widths as LayoutControls(), or the rectangle would not match the
  // drawn button. The index has to be a valid one.
  for (int i = 0; i < index; ++i)
    if (buttons[i].Position() == position) left += buttons.ControlSize(i).width();
  const QSize size = buttons.ControlSize(index);
  return TRect::Bounds(left, (Height() - size.height()) / 2, size.width(), size.height());
}

int TRoundedControlPanel::SideButtonAt(int x) const { return LayoutControls(x).Index; }

QString TRoundedControlPanel::HintAt(int x) const {
  const int index = SideButtonAt(x);
  return index >= 0 && !buttons[index].Hint().isEmpty() ? buttons[index].Hint() : FHint;
}

void TRoundedControlPanel::Paint(TCanvas& canvas) {
  TRoundedPanel::Paint(canvas);
  LayoutControls(-1, &canvas);
}

void TRoundedControlPanel::DrawControl(TCanvas& canvas, TPoint at, const TRoundedControl& button) const {
  TGPGraphics graphics(canvas);
  if (!button.Picture().Empty()) {
    const TKeyedPicture& touched = button.State == csDown ? button.PictureDown() : button.PictureHover();
    // A missing hover or down picture falls back to the normal one, just as a negative image index
    // does below.
    const TKeyedPicture& picture = button.State == csNormal || touched.Empty() ? button.Picture() : touched;
    picture.GDIPDraw(graphics, TRect::Bounds(at.X, at.Y, picture.Width(), picture.Height()));
  } else if (images) {
    const int touched = button.State == csDown ? button.ImageIndexDown() : button.ImageIndexHover();
    images->Draw(canvas, at.X, at.Y, button.State == csNormal || touched < 0 ? button.ImageIndex() : touched);
  }
  if (!button.DropDown()) return;
  graphics.SetSmoothingMode(SmoothingModeHighQuality);
  const QPolygonF triangle({{0, 5}, {6, 5}, {3, 9}});
  // The triangle is 6 pixels wide and fits the 7 that ControlSize() adds. It is placed by the
  // normal face, so it stays put when a hover or down picture has another width.
  graphics.FillPolygon(TGPSolidBrush(OpaqueArgb(clBlack)), triangle.translated(at.X + FaceSize(button).width(), at.Y));
}

void TRoundedControlPanel::PressSideButton(int x) {
  const TControlHit hit = LayoutControls(x);
  if (hit.Index < 0) return;
  TRoundedControl& button = buttons[hit.Index];
  button.State = csDown;
  Invalidate();
  if (!button.DropDown() || !button.PopupMenu) return;
  // The menu opens at the button's left edge, 3 pixels above the panel's bottom: at y = 21 in a
  // panel 24 high.
  button.PopupMenu->Popup(TPoint::From(mapToGlobal(QPoint(hit.Left, Height() - kMenuOverlap))));
}

void TRoundedControlPanel::HoverSideButton(int x) {
  const int index = SideButtonAt(x);
  if (index < 0 || buttons[index].State == csHover) return;
  ResetSideButtons(csHover);
  // A pressed button stays down when the pointer moves over it, because ReleaseSideButton()
  // recognises a click by that state.
  if (buttons[index].State != csNormal) return;
  buttons[index].State = csHover;
  Invalidate();
}

void TRoundedControlPanel::ReleaseSideButton(int x) {
  const int index = SideButtonAt(x);
  // The click is decided before the reset clears the down state. The event comes last, since its
  // handler may delete the panel.
  const bool clicked = index >= 0 && buttons[index].State == csDown;
  ResetSideButtons(csDown);
  if (clicked) DoControlClick(index);
}

void TRoundedControlPanel::ResetSideButtons(TRoundedControl::TControlState state) {
  for (int i = 0; i < buttons.Count(); ++i) {
    if (buttons[i].State != state) continue;
    buttons[i].State = csNormal;
    Invalidate();
  }
}

// The handler of each mouse event may delete the panel, and then its side buttons are gone with it.
void TRoundedControlPanel::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TRoundedPanel::MouseDown(button, shift, x, y);
  if (alive) PressSideButton(x);
}

void TRoundedControlPanel::MouseMove(TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TRoundedPanel::MouseMove(shift, x, y);
  if (alive) HoverSideButton(x);
}

void TRoundedControlPanel::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TRoundedPanel::MouseUp(button, shift, x, y);
  if (alive) ReleaseSideButton(x);
}

void TRoundedControlPanel::MouseLeave() {
  const QPointer<TControl> alive(this);
  TRoundedPanel::MouseLeave();
  if (alive) ResetSideButtons(csHover);
}

void TRoundedControlPanel::CaptureLost() {
  // A press that loses the mouse capture is dropped here, so a later release does not count as a
  // click.
  ResetSideButtons(csDown);
  TRoundedPanel::CaptureLost();
}

bool TRoundedControlPanel::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return TRoundedPanel::event(event);
  // The button's hint stands in for the panel's while the base class handles the event; the
  // rollback puts the panel's own back on return.
  const QScopedValueRollback hint(FHint, HintAt(static_cast<QHelpEvent*>(event)->x()));
  return TRoundedPanel::event(event);
}
