// Controls with a Qt widget as their body: edit, memo, list and list with columns.
#pragma once

#include "platform/Control.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;

PUBLISHED_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase);

/// One line of editable text. MaxLength, CharCase and NumbersOnly bind what the user enters, not what code assigns.
/// OnChange is raised for both.
class TEdit : public TControl {
  Q_OBJECT
  PUBLISHED_ACCESSORS(QString, Text)
  DECLARED_DEFAULT(Text, {})
  PUBLISHED_THEN(int, MaxLength, , 0)
  PUBLISHED_THEN(TEditCharCase, CharCase, , ecNormal)
  PUBLISHED_THEN(bool, NumbersOnly, , false)
  PUBLISHED_THEN(bool, ReadOnly, Apply(), false)
  PUBLISHED_THEN(bool, Password, Apply(), false)  // shows '*' for every character
  PUBLISHED_THEN(bool, Border, Apply(), true)
  PUBLISHED_THEN(TAlignment, Alignment, Apply(), taLeftJustify)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  explicit TEdit(QWidget* parent = nullptr);
  QString Text() const;
  void SetText(const QString& text);
  void SelectAll();
  QLineEdit& Body() const { return *line; }

 signals:
  void OnChange(QObject* sender);

 private:
  class Validator;
  void Apply();

  QLineEdit* line;
  bool assigning = false;
};

/// Many lines of plain text.
class TMemo : public TControl {
  Q_OBJECT
  PUBLISHED_ACCESSORS(QStringList, Lines)
  PUBLISHED_THEN(bool, ReadOnly, Apply(), false)
  PUBLISHED_THEN(bool, WordWrap, Apply(), true)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  explicit TMemo(QWidget* parent = nullptr);
  QStringList Lines() const;
  void SetLines(const QStringList& lines);
  void Add(const QString& line);
  void Clear() { SetLines({}); }
  QPlainTextEdit& Body() const { return *text; }
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) override;

 signals:
  void OnChange(QObject* sender);

 private:
  void Apply();

  QPlainTextEdit* text;
};

/// A list of texts with one selected. OnClick is raised when the user clicks a row or moves the selection by key.
class TListBox : public TControl {
  Q_OBJECT
  PUBLISHED_ACCESSORS(QStringList, Items)
  PUBLISHED_ACCESSORS(int, ItemIndex)
  DECLARED_DEFAULT(ItemIndex, -1)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  explicit TListBox(QWidget* parent = nullptr);
  QStringList Items() const;
  /// Clears the selection.
  void SetItems(const QStringList& items);
  int Count() const;
  QString Item(int index) const;
  void Add(const QString& text);
  int ItemIndex() const;
  /// An index out of range selects nothing.
  void SetItemIndex(int index);
  QListWidget& Body() const { return *list; }
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) override;

 private:
  QListWidget* list;
  bool selecting = false;
};

/// Rows of texts under column titles, with one row selected. OnClick is raised as by TListBox.
class TListView : public TControl {
  Q_OBJECT
  PUBLISHED_ACCESSORS(QStringList, Columns)
  PUBLISHED_THEN(int, FirstColumnWidth, SetColumns(Columns()), 80)
  DECLARED_DEFAULT(Color, clWindow)
  DECLARED_DEFAULT(TabStop, true)

  explicit TListView(QWidget* parent = nullptr);
  QStringList Columns() const;
  void SetColumns(const QStringList& titles);
  int Count() const;
  void Add(const QStringList& cells);
  void Clear();
  /// Cells out of range read empty and ignore writes.
  QString Cell(int row, int column) const;
  void SetCell(int row, int column, const QString& text);
  int ItemIndex() const;
  void SetItemIndex(int row);
  QTreeWidget& Body() const { return *tree; }
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint screenPosition) override;

 private:
  QTreeWidget* tree;
  bool selecting = false;
};
