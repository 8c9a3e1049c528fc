#include "widgets/panels/UiComboBox.h"

REGISTER_CLASS(TUiComboBox);

QString TUiComboBox::ItemValue(int index) const {
  const QString value = FValues.value(index);
  return value.isEmpty() ? FItems.value(index) : value;
}

QString TUiComboBox::Value() const {
  const QString value = FValues.value(FItemIndex >= 0 || FText.isEmpty() ? FItemIndex : IndexOf(FText));
  return value.isEmpty() ? FText : value;
}

void TUiComboBox::SetValue(const QString& value) {
  if (FItemIndex >= 0 && ItemValue(FItemIndex) == value) return;
  int index = 0;
  while (index < Count() && ItemValue(index) != value) ++index;
  SetItemIndex(index);
}

void TUiComboBox::Change() { TUiCustomComboBox::Change(); }

void TUiComboBox::Click() { TUiCustomComboBox::Click(); }

void TUiComboBox::ValuesChanged() {
  if (!Loading() && !FText.isEmpty()) SetValue(Value());
}

void TUiComboBox::PadValues() { FValues.resize(std::max(FValues.size(), FItems.size())); }

void TUiComboBox::ClearItemsValues() {
  FValues.clear();
  ClearItems();
}

void TUiComboBox::AddItemValue(const QString& item, const QString& value) {
  PadValues();
  FValues.insert(Add(item), value);
}

void TUiComboBox::InsertItemValue(int index, const QString& item, const QString& value) {
  PadValues();
  Insert(index, item);
  FValues.insert(index, value);
}

void TUiComboBox::DeleteItemValue(int index) {
  PadValues();
  Delete(index);
  FValues.removeAt(index);
}
