#pragma once

#include "widgets/panels/UiCustomComboBox.h"

/// A combo box whose items may each stand for a value. An item without one stands for its own text.
class TUiComboBox : public TUiCustomComboBox {
  Q_OBJECT
  PUBLISHED_EVENTS(OnChange, OnClick, OnCloseUp, OnContextPopup, OnDblClick, OnDeleteItem, OnDragDrop, OnDragOver,
                   OnDrawItem, OnDropDown, OnEndDock, OnEndDrag, OnEnter, OnExit, OnGesture, OnKeyDown, OnKeyPress,
                   OnKeyUp, OnMatch, OnMeasureItem, OnMouseEnter, OnMouseLeave, OnMouseWheel, OnMouseWheelUp,
                   OnMouseWheelDown, OnNotInList, OnSelect, OnSelEndCancel, OnSelEndOk, OnStartDock, OnStartDrag)
  UNPUBLISHED(Caption, DockSite, UseDockManager, OEMConvert)
  PUBLISHED_ABOUT()
  PUBLISHED_THEN(QStringList, Values, ValuesChanged(), {})
  PUBLISHED_ACCESSORS(QString, Value)
  DECLARED_DEFAULT(Value, {})

  explicit TUiComboBox(QWidget* parent = nullptr) : TUiCustomComboBox(parent) {}

  /// The selected item's value, or else the text.
  QString Value() const;
  /// Selects the first item with that value, unless the selected one has it; nothing when none has. Raises no event.
  void SetValue(const QString& value);
  QString ItemValue(int index) const;

  void ClearItemsValues();
  void AddItemValue(const QString& item, const QString& value);
  void InsertItemValue(int index, const QString& item, const QString& value);
  void DeleteItemValue(int index);

  // Value is read from the selection, so it has followed a new selection already when OnChange and OnClick come.
  /// Raises OnChange for the user's change of the selection or the text.
  void Change() override;
  /// Raises OnClick for the user's choice of an item.
  void Click() override;

 private:
  void PadValues();
  void ValuesChanged();
};
