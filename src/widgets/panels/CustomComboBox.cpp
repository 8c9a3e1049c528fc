// The combo box's items, selection and input.
#include "widgets/panels/CustomComboBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <numeric>

namespace {

// Items that differ only in case count as equal; the stable sorts then keep them in their earlier
// order.
bool SortsBefore(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; }

}  // namespace

TCustomComboBox::TCustomComboBox(QWidget* parent) : TControl(parent) {
  ClickEvents = DoubleClicks = false;
  FColor = clWindow;
  SetTabStop(true);
  SetSize(145, 22);
}

TCustomComboBox::~TCustomComboBox() {
  droppedDown = false;  // the list's last events must raise nothing
  delete std::exchange(list, nullptr);
}

void TCustomComboBox::Loaded() {
  // Applies the index that SetItemIndex noted during loading, when the items may not have been
  // there yet.
  if (loadedIndex >= 0) SetItemIndex(loadedIndex);
}

void TCustomComboBox::StyleChanged() {
  CloseUp(false);
  delete std::exchange(list, nullptr);
  if (!HasEdit()) {
    delete std::exchange(edit, nullptr);
    // Without an editor the text can only be that of the selected item, and is empty when none is
    // selected.
    FText = FItems.value(FItemIndex);
  }
  if (HasEdit() && hasFocus()) Edit();
  ArrangeParts();
}

void TCustomComboBox::ReadOnlyChanged() {
  if (FReadOnly) CloseUp(false);
  ArrangeParts();
}

void TCustomComboBox::SetItemHeight(int value) {
  // Other styles ignore the value, except while loading, when the style may still be to come.
  if (value > 0 && (IsOwnerDrawn() || Loading())) FItemHeight = value;
}

void TCustomComboBox::SetItems(QStringList value) {
  // The new list starts with one invalid entry per item, which keeps objects parallel to FItems.
  // The old data is held back until the new items are in place, so handlers of OnDeleteItem see
  // the finished state.
  const QVariantList removed = std::exchange(objects, QVariantList(value.size()));
  if (FSorted) std::ranges::stable_sort(value, SortsBefore);
  FItems = std::move(value);
  // Clears the text only if it belonged to a selected item; free text in the editor stays.
  if (std::exchange(FItemIndex, -1) >= 0) StoreText({});
  ItemsChanged();
  for (QVariant data : removed)
    if (data.isValid()) DeleteItemData(data);
}

/// Each item keeps its data, and the selection its item.
void TCustomComboBox::SortItems() {
  if (!FSorted) return;
  // order[i] is the old index of the item that moves to i. For C, A, B it becomes 1, 2, 0, so a
  // selected C goes from index 0 to 2. No selection, -1, matches nothing and stays.
  std::vector<int> order(Count());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, SortsBefore, [this](int index) { return FItems.at(index); });
  const QStringList oldItems = FItems;
  const QVariantList oldObjects = objects;
  const int selected = FItemIndex;
  for (int index = 0; index < Count(); ++index) {
    FItems[index] = oldItems[order[index]];
    objects[index] = oldObjects[order[index]];
    if (order[index] == selected) FItemIndex = index;
  }
  ItemsChanged();
}

int TCustomComboBox::AddObject(const QString& item, const QVariant& data) {
  // Goes behind equal items: in A, C a new "b" gets index 1 and a new "c" index 2. The binary
  // search relies on the items being in order already.
  const int index = FSorted ? std::ranges::upper_bound(FItems, item, SortsBefore) - FItems.begin() : Count();
  InsertObject(index, item, data);
  return index;
}

void TCustomComboBox::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count) throw EException(QString("List index out of bounds (%1)").arg(index));
}

void TCustomComboBox::InsertObject(int index, const QString& item, const QVariant& data) {
  // One more than Count, since inserting at the end is allowed: with three items, index 3 appends
  // and 4 throws.
  CheckIndex(index, Count() + 1);
  FItems.insert(index, item);
  objects.insert(index, data);
  // The selection follows its item: with index 2 selected, inserting at 2 makes it 3. Without a
  // selection, -1, the test never holds.
  if (index <= FItemIndex) ++FItemIndex;
  ItemsChanged();
}

void TCustomComboBox::Delete(int index) {
  CheckIndex(index, Count());
  // Deselects while the index is still valid, which also clears the text. An item removed ahead of
  // the selection only moves the index down.
  if (index == FItemIndex) SetItemIndex(-1);
  if (index < FItemIndex) --FItemIndex;
  FItems.removeAt(index);
  QVariant data = objects.takeAt(index);
  ItemsChanged();
  // Raised last, when items, data and selection agree again; an item without data raises nothing.
  if (data.isValid()) DeleteItemData(data);
}

void TCustomComboBox::DeleteItemData(QVariant& data) {
  emit OnDeleteItem(this, data);
  data = {};
}

void TCustomComboBox::ItemsChanged() {
  // A closed drop-down list is not refilled here; only a list in view has to follow at once.
  if (list && (droppedDown || FStyle == csSimple)) FillList();
  update();
}

int TCustomComboBox::FindPrefix(const QString& text) const {
  // Empty text finds nothing, though every string starts with it.
  for (int index = 0; index < Count() && !text.isEmpty(); ++index)
    if (FItems[index].startsWith(text, Qt::CaseInsensitive)) return index;
  return -1;
}

bool TCustomComboBox::SelectIfFound(int index) {
  if (index >= 0) SetItemIndex(index);
  return index >= 0;
}

void TCustomComboBox::SetItemIndex(int value) {
  // Noted before the range check, which would turn the index into -1 while the items are not
  // loaded.
  if (Loading()) loadedIndex = value;
  if (value < 0 || value >= Count()) value = -1;
  if (std::exchange(FItemIndex, value) == value) return;
  StoreText(FItems.value(value));
  if (list) list->setCurrentRow(value);
}

void TCustomComboBox::SetText(QString value) {
  if (FText == value) return;
  // Without an editor the text cannot be free, so it is looked up among the items and selects one.
  if (!HasEdit()) return SetItemIndex(IndexOf(value));
  ShowText(value);
  TextAssigned();
}

void TCustomComboBox::ShowText(const QString& text) {
  // The comparison minds case: editing a selected "Red" to "red" drops the selection. The index is
  // set directly because SetItemIndex would replace the text as well.
  if (text != FItems.value(FItemIndex)) FItemIndex = -1;
  StoreText(text);
}

void TCustomComboBox::StoreText(const QString& text) {
  FText = text;
  // Text that came from the editor is not written back, since setText would move the cursor to the
  // end and clear the undo history.
  if (edit && edit->text() != text) edit->setText(text);
  update();
}

void TCustomComboBox::TextEdited() {
  ShowText(edit->text());
  Change();
}

int TCustomComboBox::SelStart() const {
  if (!HasEdit()) return 0;
  const QLineEdit& line = Edit();
  // Qt reports a selection start of -1 when nothing is selected, so the cursor position stands in.
  return line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
}

void TCustomComboBox::SetSelStart(int start) {
  if (HasEdit()) Edit().setCursorPosition(start);
}

int TCustomComboBox::SelLength() const { return HasEdit() ? Edit().selectionLength() : 0; }

void TCustomComboBox::SetSelLength(int length) {
  if (!HasEdit()) return;
  const int start = SelStart();
  // Cut to what follows the start: in a text of 5 characters, start 3 and length 10 select 2.
  Edit().setSelection(start, std::clamp(length, 0, static_cast<int>(FText.size()) - start));
}

void TCustomComboBox::Change() { emit OnChange(this); }

// Each handler may delete the box, and then the events after it are not raised.
void TCustomComboBox::ClickAndChange() {
  const QPointer<TControl> alive(this);
  Click();
  if (alive) Change();
}

// Selects as the user's input does: after SetItemIndex come Click, OnSelect and OnChange, in that
// order and only while the box still exists.
void TCustomComboBox::Pick(int index) {
  const QPointer<TControl> alive(this);
  SetItemIndex(index);
  if (edit && hasFocus()) edit->selectAll();
  Click();
  if (alive) emit OnSelect(this);
  if (alive) Change();
}

// The index a key leads to, not yet limited to the list; nothing if the key does not navigate.
// With an editor, Left, Right, Home and End are left to it.
std::optional<int> TCustomComboBox::NavigationTarget(int key) const {
  // One item of the old page stays in view: a drop-down count of 8 moves by 7, and a count of 1
  // still moves by 1.
  const int page = std::max(1, FDropDownCount - 1);
  if (key == Qt::Key_Up || (key == Qt::Key_Left && !HasEdit())) return FItemIndex - 1;
  if (key == Qt::Key_Down || (key == Qt::Key_Right && !HasEdit())) return FItemIndex + 1;
  if (key == Qt::Key_PageUp) return FItemIndex - page;
  if (key == Qt::Key_PageDown) return FItemIndex + page;
  if (key == Qt::Key_Home && !HasEdit()) return 0;
  if (key == Qt::Key_End && !HasEdit()) return Count() - 1;
  return std::nullopt;
}

void TCustomComboBox::KeyDown(int& key, TShiftState shift) {
  if (FReadOnly && !HasEdit()) return;
  const QPointer<TControl> alive(this);
  TControl::KeyDown(key, shift);
  // A handler called by the base class may have set the key to 0 to swallow it, or deleted the
  // box.
  if (alive && key != 0) HandleKeyDown(key, shift);
}

void TCustomComboBox::HandleKeyDown(int& key, TShiftState shift) {
  const bool isArrow = key == Qt::Key_Up || key == Qt::Key_Down;
  if (key == Qt::Key_F4 || (isArrow && shift.Contains(ssAlt))) {
    droppedDown ? CloseUp(true) : DropDown();
  } else if (const auto target = NavigationTarget(key)) {
    // The upper limit is applied last, so an empty list gives -1, which equals the index and picks
    // nothing. On the last of three items, Down asks for 3, gets 2 and also picks nothing.
    const int index = std::min(std::max(*target, 0), Count() - 1);
    if (!FReadOnly && index != FItemIndex) Pick(index);
  } else if (droppedDown && (key == Qt::Key_Return || key == Qt::Key_Escape)) {
    CloseUp(key == Qt::Key_Return);
  } else {
    // Returns with the key still set, so that Tab can go on to move the focus.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return CloseUp(true);
    // Typed characters come back through KeyPress; moving, selecting and the clipboard are the editor's.
    const bool isEditing =
        key == Qt::Key_Delete || currentKey->text().isEmpty() || (shift.Contains(ssCtrl) && !shift.Contains(ssAlt));
    if (!HasEdit() || !isEditing || key == Qt::Key_Backspace) return;
    Edit().event(currentKey);
    // A key the editor did not accept stays set for others to handle.
    if (!currentKey->isAccepted()) return;
  }
  key = 0;
}

void TCustomComboBox::KeyPress(QChar& character) {
  if (FReadOnly) return;
  const auto isTyped = [&character] { return character == '\b' || character.isPrint(); };
  // At the limit a character is refused unless it replaces selected text; a limit of 0 means none.
  if (HasEdit() && character.isPrint() && FMaxLength > 0 && FText.size() >= FMaxLength && !Edit().hasSelectedText())
    return QApplication::beep();
  // The handlers of OnKeyPress, OnDropDown and of the pick may delete the box.
  const QPointer<TControl> alive(this);
  TControl::KeyPress(character);
  // Tested after the base call, because a handler may have changed or cleared the character.
  if (!alive || !isTyped()) return;
  if (FAutoDropDown && character != '\b') DropDown();
  if (!alive) return;
  // Cleared to mark the character as used before it is handled.
  const QChar typed = std::exchange(character, QChar());
  HandleCharacter(FCharCase == ecUpperCase ? typed.toUpper() : FCharCase == ecLowerCase ? typed.toLower() : typed);
  if (alive && FAutoCloseUp && FItemIndex >= 0) CloseUp(true);
}

// Without an editor the search starts behind the selection and wraps round: in Ada, Ann, Bob with
// Ann selected, "a" tries Bob and then picks Ada. From -1 it starts at the first item.
void TCustomComboBox::HandleCharacter(QChar character) {
  if (HasEdit()) return character == '\b' ? Edit().backspace() : Edit().insert(character);
  // The next item with that initial.
  for (int step = 1; step <= Count(); ++step)
    if (const int index = (FItemIndex + step) % Count(); FItems[index].startsWith(character, Qt::CaseInsensitive))
      return Pick(index);
}

void TCustomComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const QPointer<TControl> alive(this);
  TControl::MouseDown(button, shift, x, y);
  if (!alive || button != mbLeft || FReadOnly) return;
  SetFocus();
  // With an editor only the button opens the list; without one the whole box does. Clicking again
  // closes it as Escape does.
  if (alive && (!HasEdit() || ButtonRect().Contains(x, y))) droppedDown ? CloseUp(false) : DropDown();
}

void TCustomComboBox::MouseEnter() {
  mouseOver = true;
  update();
  TControl::MouseEnter();
}

void TCustomComboBox::MouseLeave() {
  mouseOver = false;
  update();
  TControl::MouseLeave();
}

void TCustomComboBox::Resized() {
  ArrangeParts();
  TControl::Resized();
}

bool TCustomComboBox::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      // Kept for HandleKeyDown, which needs the event's text and passes the event itself to the
      // editor; it is meant for use only while this event is handled.
      currentKey = static_cast<QKeyEvent*>(event);
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::InputMethod:
      // The combo box keeps the focus, so the editor learns of it from here.
      if (HasEdit()) Edit().event(event);
      break;
    case QEvent::Show:
      if (FStyle == csSimple) ArrangeParts();
      break;
    case QEvent::Hide:
    case QEvent::EnabledChange:
      // A box that is hidden or disabled must not leave its list open.
      CloseUp(false);
      break;
    default:
      break;
  }
  return TControl::event(event);
}

QVariant TCustomComboBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Input methods ask the widget with the focus, which is the box, so the editor's answers are
  // passed on.
  return edit ? edit->inputMethodQuery(query) : TControl::inputMethodQuery(query);
}
