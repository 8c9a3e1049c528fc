#pragma once

#include <functional>

#include "platform/TextControls.h"

/// Who draws the rows: the list itself as plain texts, or the owner, at one height for all.
PUBLISHED_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable);

/// A handler of OnGetData: it may change whether the row shows a colour box, its colour and its text.
using TPlotListBoxGetDataEvent =
    std::function<void(QObject* sender, int index, bool& drawColorBox, TColor& color, QString& text)>;

/// A list whose rows carry objects. It asks for each row's text and colour, and its rows can be dragged into order.
/// The reordering drag is the list's own, whatever DragMode says; a variable height is asked of nobody, so
/// lbOwnerDrawVariable draws as lbOwnerDrawFixed does.
class TEditorListBox : public TListBox {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnDblClick, OnGetData, OnItemMove, OnDrawItem)
  INHERITED_PUBLISHED(Enabled, Font, TabOrder, TabStop, Visible, DragMode, Items)
  PUBLISHED_THEN(TListBoxStyle, Style, Repaint(), lbOwnerDrawFixed)
  PUBLISHED_WITH_SETTER(bool, Sorted, false)

  explicit TEditorListBox(QWidget* parent = nullptr);
  void AddObject(const QString& text, QObject* object);
  /// Null or -1 when there is no such row.
  QObject* Object(int index) const;
  int IndexOfObject(const QObject* object) const;
  QObject* SelectedObject() const { return Object(ItemIndex()); }
  int ItemHeight() const { return FFont.TextHeight() + 4; }

  void SelectLast() { SetItemIndex(Count() - 1); }
  /// Deletes the selected row, if there is one, and hands its object to FreeObject.
  void DeleteSelectedObject();
  /// Deletes the object's row and leaves the object alone. The selection keeps its index as far as it can.
  void DeleteObjectIndex(const QObject* object);
  void Repaint();
  void DrawItem(TCanvas& canvas, int index, const TRect& rect);

  std::function<void(QObject*)> FreeObject = std::default_delete<QObject>();

 signals:
  void OnGetData(QObject* sender, int index, bool& drawColorBox, TColor& color, QString& text);
  /// With a handler, the list draws nothing of its rows itself.
  void OnDrawItem(QObject* sender, TCanvas& canvas, int index, const TRect& rect);
  void OnItemMove(QObject* sender);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void EnabledChanged() override { SetColor(FEnabled ? clWindow : clBtnFace); }

 private:
  int RowAt(int y) const;
  void DeleteRow(int index);
  void DropAt(int y);

  bool dragging = false;
};
