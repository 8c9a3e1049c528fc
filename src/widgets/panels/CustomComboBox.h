#pragma once

#include "platform/TextControls.h"

PUBLISHED_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable);
PUBLISHED_ENUM(TOwnerDrawStateKind, odSelected, odDisabled, odFocused, odComboBoxEdit);
PUBLISHED_SET(TOwnerDrawState, TOwnerDrawStateKind);

/// The plain combo box: items, a selection, a field and a list. It paints its field itself, and makes the list and the
/// line editor only when the user first needs them. Code that selects an item raises no event.
class TCustomComboBox : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(TComboBoxStyle, Style, StyleChanged(), csDropDown)
  PUBLISHED_THEN(bool, Sorted, SortItems(), false)
  PUBLISHED_WITH_SETTER(QStringList, Items, {})  // clears the selection
  PUBLISHED_WITH_SETTER(int, ItemIndex, -1)      // an index out of range selects nothing
  PUBLISHED_WITH_SETTER(QString, Text, {})       // a list style takes only the text of an item
  PUBLISHED_WITH_SETTER(int, ItemHeight, 0)      // of the owner-draw styles; 0 fits the font
  PUBLISHED(QString, TextHint, {})
  PUBLISHED_THEN(int, MaxLength, , 0)
  PUBLISHED_THEN(TEditCharCase, CharCase, , ecNormal)
  PUBLISHED_THEN(int, DropDownCount, , 8)
  PUBLISHED_THEN(int, DropDownWidth, , 0)  // 0 fits the widest item
  PUBLISHED_THEN(bool, AutoDropDown, , false)
  PUBLISHED_THEN(bool, AutoCloseUp, , false)
  PUBLISHED_THEN(bool, ReadOnly, ReadOnlyChanged(), false)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  static constexpr int kButtonWidth = 16;

  int Count() const { return static_cast<int>(FItems.size()); }
  /// -1 when no item equals the text.
  int IndexOf(const QString& item) const { return static_cast<int>(FItems.indexOf(item)); }
  /// The first item that begins with the text, in any case; -1 when there is none or the text is empty.
  int FindPrefix(const QString& text) const;
  /// Each selects the item that it finds.
  bool FindItem(const QString& item) { return SelectIfFound(IndexOf(item)); }
  bool FindClosestItem(const QString& prefix) { return SelectIfFound(FindPrefix(prefix)); }

  // The selection stays on its item. An index out of range throws EException.
  int Add(const QString& item) { return AddObject(item, {}); }
  int AddObject(const QString& item, const QVariant& data);
  void Insert(int index, const QString& item) { InsertObject(index, item, {}); }
  void InsertObject(int index, const QString& item, const QVariant& data);
  void Delete(int index);
  void ClearItems() { SetItems({}); }
  QVariant Object(int index) const { return objects.value(index); }

  /// The selection in the editor of csDropDown and csSimple; a new start selects nothing. The list styles have no
  /// editor: they answer 0 and ignore a new selection.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);

  /// Selects an item as the user does, with OnClick, OnSelect and OnChange.
  void Pick(int index);
  /// Raises OnChange. The user's changes of the selection and of the text come here, after Click where there is one.
  virtual void Change();
  bool DroppedDown() const { return droppedDown; }
  void DropDown();
  void CloseUp(bool accept);
  QListWidget& List();
  /// The editor of csDropDown and csSimple.
  QLineEdit& Edit();
  QLineEdit& Edit() const { return const_cast<TCustomComboBox*>(this)->Edit(); }

 signals:
  void OnChange(QObject* sender);
  void OnSelect(QObject* sender);
  void OnDropDown(QObject* sender);
  void OnCloseUp(QObject* sender);
  void OnSelEndOk(QObject* sender);
  void OnSelEndCancel(QObject* sender);
  /// An item with data is being removed.
  void OnDeleteItem(QObject* sender, const QVariant& data);
  void OnDrawItem(QObject* sender, TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);
  void OnMeasureItem(QObject* sender, int index, int& height);

 protected:
  explicit TCustomComboBox(QWidget* parent);
  ~TCustomComboBox() override;

  bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }
  TRect FieldRect() const;
  TRect ButtonRect() const;
  bool MouseOver() const { return mouseOver; }
  void ClickAndChange();
  void ScrollList(int rows);
  /// Shows a text in the editor and selects nothing, unless it is the selected item's.
  void ShowText(const QString& text);
  /// The key press that is being handled.
  QKeyEvent& CurrentKey() const { return *currentKey; }

  /// A key or a character that OnKeyDown or OnKeyPress has let pass.
  virtual void HandleKeyDown(int& key, TShiftState shift);
  virtual void HandleCharacter(QChar character);
  /// The user has changed the editor's text.
  virtual void TextEdited();
  /// Code has changed the text.
  virtual void TextAssigned() {}
  /// An item is going with data: raises OnDeleteItem with it, then clears it.
  virtual void DeleteItemData(QVariant& data);
  virtual void ReadOnlyChanged();

  void Paint(TCanvas& canvas) override;
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyDown(int& key, TShiftState shift) override;
  void KeyPress(QChar& character) override;
  void Resized() override;
  void FontChanged() override { ArrangeParts(); }
  void ColorChanged() override { ArrangeParts(); }
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  class ItemPainter;

  bool IsOwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  bool SelectIfFound(int index);
  void CheckIndex(int index, int count) const;
  void StyleChanged();
  void SortItems();
  void ItemsChanged();
  void StoreText(const QString& text);
  std::optional<int> NavigationTarget(int key) const;

  TRect TextRect() const;
  int RowHeight(int index);
  int ListWidth() const;
  void ArrangeParts();
  void FillList();
  bool HandleListMouse(const QMouseEvent& event);
  void DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state);

  QVariantList objects;
  QListWidget* list = nullptr;
  QLineEdit* edit = nullptr;
  QKeyEvent* currentKey = nullptr;
  int loadedIndex = -1;  // a form may give ItemIndex before Items
  bool droppedDown = false;
  bool mouseOver = false;
};
