/*
 * Adapts a check box, a radio group and a combo box to an editor that must set a control without
 * this passing for a user's change. The value setters are kept quiet by a flag, by a signal
 * blocker or, in the combo box, by listening only to signals that Qt sends for user input. A
 * toggled box or a picked item goes to NotifyEditorForm first and then raises its event.
 */
#include "widgets/plot/editor/controls/EditorChoices.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

REGISTER_CLASS(TEditorCheckBox);
REGISTER_CLASS(TEditorRadioGroup);
REGISTER_CLASS(TEditorComboBox);

namespace {

/// Flat like an edit, with a list that is wide enough for its items.
class ComboBody : public QComboBox {
 public:
  explicit ComboBody(TEditorComboBox& owner) : QComboBox(&owner), owner(owner) { setMaxVisibleItems(16); }

  void showPopup() override {
    // Comes before the width is measured, because a handler may replace the items.
    emit owner.OnDropDown(&owner);
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + kArrowWidth);
    QComboBox::showPopup();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    TCanvas canvas(this);
    const TRect bounds = TRect::From(rect());
    canvas.FillRect(bounds, owner.Color());
    canvas.FrameRect(bounds, hasFocus() ? clAccent : clCardEdge);
    canvas.Font = owner.Font();
    // An editable combo shows its text in the line edit, which draws itself.
    if (!isEditable())
      canvas.DrawText(currentText(), {4, 0, width() - kArrowWidth, height()},
                      dtSingleLine | dtVCenter | dtNoPrefix | dtEndEllipsis);
    const TColor arrow = isEnabled() ? clSecondaryText : clGrayText;
    const int x = width() - kArrowWidth / 2 - 1, y = height() / 2;
    canvas.Pen = {arrow};
    canvas.Brush = {arrow};
    canvas.Polygon({{x - 3, y - 1}, {x + 3, y - 1}, {x, y + 2}});
  }

 private:
  static constexpr int kArrowWidth = 15;
  TEditorComboBox& owner;
};

}  // namespace

void TEditorCheckBox::SetAsBoolean(bool value) {
  // A flag and not a signal blocker, because the base DoChange still has to run with its signals.
  // The previous value returns at the end of the scope.
  const QScopedValueRollback silence(silent, true);
  SetChecked(value);
}

void TEditorCheckBox::Disable() {
  SetEnabled(false);
  SetAsBoolean(false);
}

void TEditorCheckBox::DoChange() {
  TPlotCheckBox::DoChange();
  if (silent || Loading()) return;
  NotifyEditorForm(*this);
  Click();
}

void TEditorRadioGroup::SetAsInteger(int value) {
  const QSignalBlocker silence(this);
  SetItemIndex(value);
}

void TEditorRadioGroup::Disable() {
  SetEnabled(false);
  SetItemIndex(-1);
}

void TEditorRadioGroup::Click() {
  TPlotRadioGroup::Click();
  NotifyEditorForm(*this);
}

TEditorComboBox::TEditorComboBox(QWidget* parent) : TControl(parent), combo(new ComboBody(*this)) {
  ClickEvents = false;
  FColor = clWindow;
  FTabStop = true;
  SetSize(121, 21);
  Embed(combo);
  connect(combo, &QComboBox::activated, this, [this] {
    NotifyEditorForm(*this);
    emit OnChange(this);
  });
}

void TEditorComboBox::SetEditable(bool value) {
  if (std::exchange(FEditable, value) == value) return;
  combo->setEditable(value);
  // Turning editing off deletes the line edit, so the setup below is needed each time it is turned
  // on.
  if (!value) return;
  // Typed text does not become an item, and nothing is completed.
  combo->setInsertPolicy(QComboBox::NoInsert);
  combo->setCompleter(nullptr);
  connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this] { emit OnChange(this); });
}

QStringList TEditorComboBox::Items() const {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
  return items;
}

void TEditorComboBox::SetItems(const QStringList& items) {
  // Equal items leave the selection and the caret alone.
  if (items == Items()) return;
  // Both are read before the clear, which loses them.
  const int index = AsInteger();
  const QString text = AsString();
  combo->clear();
  combo->addItems(items);
  // With an old index of 4 and only three new items, no item is selected.
  FEditable ? SetAsString(text) : SetAsInteger(index);
}

int TEditorComboBox::AsInteger() const { return combo->currentIndex(); }

void TEditorComboBox::SetAsInteger(int value) { combo->setCurrentIndex(value); }

QString TEditorComboBox::AsString() const { return combo->currentText(); }

void TEditorComboBox::SetAsString(const QString& value) {
  if (FEditable && combo->lineEdit()->hasFocus() && value == AsString()) return;  // the caret stays
  // Names are compared without case, but of two that differ only in case the exact one is meant.
  const int exact = combo->findText(value);
  SetAsInteger(exact >= 0 ? exact : combo->findText(value, Qt::MatchFixedString));
  if (!FEditable) return;
  // The text need not be an item; it is shown even where no index was found.
  combo->setEditText(value);
  combo->lineEdit()->setCursorPosition(0);
}

void TEditorComboBox::Disable() {
  SetEnabled(false);
  SetAsString({});
  SetAsInteger(-1);
}
