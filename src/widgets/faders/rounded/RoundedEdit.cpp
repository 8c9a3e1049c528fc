/*
 * Wraps an inner line edit in a rounded panel and creates it on demand through Edit(). Until then
 * the text and settings rest in the box's own fields and in forEdit; Edit() copies them over and
 * then connects the signals, which are raised again with the box as sender. From then on a changed
 * property makes ApplyToEdit() push the published settings again, and the bounds follow the side
 * buttons and the rounding. The inner edit also remembers its selection across focus changes.
 */
#include "widgets/faders/rounded/RoundedEdit.h"

#include <QLineEdit>

REGISTER_CLASS(TRoundedEdit);

namespace {

constexpr int kEditTop = 5;
constexpr int kEditHeight = 18;
// Undoes Qt's own side margins, and lifts the text to the middle of the box.
constexpr QMargins kTextMargins{-2, 0, -2, 4};
constexpr int kEmptyTextLeft = 3;

}  // namespace

TEmptyEdit::TEmptyEdit(QWidget* parent) : TEdit(parent) { ClickEvents = true; }

void TEmptyEdit::FocusChanged(bool focused) {
  const QLineEdit& line = Body();
  caret = line.cursorPosition();
  // The caret sits at one end of the selection, so the sum of both ends less the caret is the
  // other end: 2 to 5 with the caret at 2 gives 5. This runs before the base class handles the
  // change, because RestoreSelection() relies on both values.
  anchor = !line.hasSelectedText() ? caret : line.selectionStart() + line.selectionEnd() - caret;
  TEdit::FocusChanged(focused);
}

void TEmptyEdit::RestoreSelection() {
  // A negative length selects backwards, so the caret returns to the end it was on: anchor 5 and
  // caret 2 become setSelection(5, -3).
  anchor == caret ? Body().setCursorPosition(caret) : Body().setSelection(anchor, caret - anchor);
}

void TEmptyEdit::DoEnter() {
  AutoSelect ? SelectAll() : RestoreSelection();
  TEdit::DoEnter();
}

void TEmptyEdit::DoExit() {
  if (!HideSelection) RestoreSelection();
  TEdit::DoExit();
}

bool TEmptyEdit::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint || EmptyText.isEmpty() || !Text().isEmpty())
    return TEdit::eventFilter(watched, event);
  // The line paints itself first, through a direct call that passes no event filter, and the grey
  // text goes on top. Returning true then keeps Qt from delivering the same paint event again,
  // which would draw over the text.
  Body().event(event);
  TCanvas canvas(&Body());
  canvas.Font.Color = clGray;
  canvas.TextOut(kEmptyTextLeft, 0, EmptyText);
  return true;
}

TRoundedEdit::TRoundedEdit(QWidget* parent) : TRoundedControlPanel(parent) {
  ClickEvents = false;
  DoubleClicks = false;
  SetSize(100, kHeight);
  if (isVisible()) Edit();
}

TEmptyEdit& TRoundedEdit::Edit() {
  if (edit) return *edit;
  edit = new TEmptyEdit(this);
  edit->SetBorder(false);
  edit->SetTabStop(false);
  edit->Body().setTextMargins(kTextMargins);
  // The text goes in before RelayEvents() connects OnChange, so creating the edit does not report
  // a change.
  edit->SetText(FText);
  edit->SetDragCursor(forEdit.DragCursor);
  edit->SetDragKind(forEdit.DragKind);
  edit->SetDragMode(forEdit.DragMode);
  edit->SetImeMode(forEdit.ImeMode);
  edit->SetImeName(forEdit.ImeName);
  edit->SetOEMConvert(forEdit.OEMConvert);
  ApplyToEdit();
  RelayEvents();
  setFocusProxy(edit);
  edit->show();
  return *edit;
}

template <class... Args>
void TRoundedEdit::Relay(void (TControl::*event)(QObject*, Args...)) {
  // Args is deduced from the signal, so an argument that it passes by reference stays a reference
  // for the box's handlers.
  connect(edit, event, this, [this, event](QObject*, Args... args) { emit(this->*event)(this, args...); });
}

void TRoundedEdit::RelayEvents() {
  connect(edit, &TEdit::OnChange, this, [this] {
    // FText is updated first, so it already holds the new text when the handlers run.
    FText = edit->Text();
    emit OnChange(this);
  });
  // A click focuses the edit whether or not the box is a tab stop.
  connect(edit, &TControl::OnMouseDown, edit, &TControl::SetFocus);
  for (const auto event : {&TControl::OnClick, &TControl::OnDblClick, &TControl::OnEnter, &TControl::OnExit,
                           &TControl::OnMouseEnter, &TControl::OnMouseLeave})
    Relay(event);
  Relay(&TControl::OnKeyDown);
  Relay(&TControl::OnKeyUp);
  Relay(&TControl::OnKeyPress);
  Relay(&TControl::OnMouseDown);
  Relay(&TControl::OnMouseMove);
  Relay(&TControl::OnMouseUp);
}

void TRoundedEdit::ApplyToEdit() {
  edit->SetFont(FFont);
  edit->SetColor(FColor);
  edit->SetAlignment(FAlignment);
  edit->SetCharCase(FCharCase);
  edit->SetMaxLength(FMaxLength);
  edit->SetNumbersOnly(FNumbersOnly);
  edit->SetReadOnly(FReadOnly);
  edit->SetPassword(!FPasswordChar.isNull());
  edit->AutoSelect = FAutoSelect;
  edit->HideSelection = FHideSelection;
  edit->EmptyText = FEmptyText;
  QLineEdit& line = edit->Body();
  line.setPlaceholderText(FTextHint);
  // With NoContextMenu Qt leaves the request to the parent, which is this box, instead of showing
  // the line's own menu.
  line.setContextMenuPolicy(PopupMenu() ? Qt::NoContextMenu : Qt::DefaultContextMenu);
  // Only a style sheet can choose the character, and it also takes the place of the palette.
  const auto name = [](TColor color) { return ToQColor(color).name(); };
  line.setStyleSheet(FPasswordChar.isNull()
                         ? QString()
                         : QString("lineedit-password-character: %1; color: %2; background: %3; border: none")
                               .arg(QString::number(FPasswordChar.unicode()), name(FFont.Color), name(FColor)));
  UpdateEditBounds();
}

void TRoundedEdit::SetText(QString value) {
  // The edit's own OnChange updates FText and raises the box's signal, so doing either here as
  // well would repeat it.
  if (edit) return edit->SetText(value);
  if (std::exchange(FText, value) != value) emit OnChange(this);
}

void TRoundedEdit::SetDragCursor(TCursor value) {
  // The value is stored and also forwarded, as in the five setters below; the getters read the
  // edit once it exists.
  forEdit.DragCursor = value;
  if (edit) edit->SetDragCursor(value);
}

void TRoundedEdit::SetDragKind(TDragKind value) {
  forEdit.DragKind = value;
  if (edit) edit->SetDragKind(value);
}

void TRoundedEdit::SetDragMode(TDragMode value) {
  forEdit.DragMode = value;
  if (edit) edit->SetDragMode(value);
}

void TRoundedEdit::SetImeMode(TImeMode value) {
  forEdit.ImeMode = value;
  if (edit) edit->SetImeMode(value);
}

void TRoundedEdit::SetImeName(const QString& value) {
  forEdit.ImeName = value;
  if (edit) edit->SetImeName(value);
}

void TRoundedEdit::SetOEMConvert(bool value) {
  forEdit.OEMConvert = value;
  if (edit) edit->SetOEMConvert(value);
}

void TRoundedEdit::SetFocus() {
  if (!CanFocus()) throw EException("Cannot focus a disabled or invisible window");
  Edit().SetFocus();
}

void TRoundedEdit::SetBounds(int left, int top, int width, int /*height*/) {
  TRoundedControlPanel::SetBounds(left, top, width, kHeight);
}

void TRoundedEdit::PropertyChanged() {
  if (edit) ApplyToEdit();
  Invalidate();
}

void TRoundedEdit::UpdateEditBounds() {
  if (!edit) return;
  // With a width of 100, a rounding of 8 and no buttons, the edit runs from 8 to 90: the inner
  // right side counts 2 pixels even when empty, once the sizes have been summed.
  const int left = SideWidth(cpLeft) + FRounding + SideWidth(cpLeftInControl);
  const int right = Width() - SideWidth(cpRight) - FRounding - SideWidth(cpRightInControl);
  edit->SetBounds(left, kEditTop, right - left, kEditHeight);
}

void TRoundedEdit::Resized() {
  const QPointer<TControl> alive(this);
  TRoundedControlPanel::Resized();  // raises OnResize, whose handler may delete the box
  if (alive) UpdateEditBounds();
}
