/*
 * Adds objects, owner drawing and reordering by mouse to a Qt list widget. Each object pointer is
 * stored in its row's item, so it travels with the row when the list is sorted or a row is
 * dragged. A press selects a row and starts a drag, and the release drops that row. Deleting and
 * dropping both clear the selection before they touch the rows and set it again afterwards.
 */
#include "widgets/plot/editor/controls/EditorListBox.h"

#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>

REGISTER_CLASS(TEditorListBox);

namespace {

class RowPainter : public QStyledItemDelegate {
 public:
  explicit RowPainter(TEditorListBox& list) : QStyledItemDelegate(&list), list(list) {}

  // RowAt divides by this same height, so the rows must all be equally tall.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {1, list.ItemHeight()}; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    if (list.Style() == lbStandard) return QStyledItemDelegate::paint(painter, option, index);
    TCanvas canvas(*painter);
    list.DrawItem(canvas, index.row(), TRect::From(option.rect));
  }

 private:
  TEditorListBox& list;
};

}  // namespace

TEditorListBox::TEditorListBox(QWidget* parent) : TListBox(parent) {
  Body().setItemDelegate(new RowPainter(*this));
  Body().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void TEditorListBox::SetSorted(bool value) {
  FSorted = value;
  Body().setSortingEnabled(value);
  if (value) Body().sortItems();
}

void TEditorListBox::AddObject(const QString& text, QObject* object) {
  auto* row = new QListWidgetItem(text);
  row->setData(Qt::UserRole, QVariant::fromValue<void*>(object));
  Body().addItem(row);
}

QObject* TEditorListBox::Object(int index) const {
  const QListWidgetItem* row = Body().item(index);
  return row ? static_cast<QObject*>(row->data(Qt::UserRole).value<void*>()) : nullptr;
}

int TEditorListBox::IndexOfObject(const QObject* object) const {
  // A null object matches no row, even if some rows carry null.
  for (int index = 0; object && index < Count(); ++index)
    if (Object(index) == object) return index;
  return -1;
}

void TEditorListBox::DeleteSelectedObject() {
  // Read before the row goes, because the index then means another row. The object is freed last,
  // so that no row still points to it.
  QObject* const object = SelectedObject();
  DeleteRow(ItemIndex());
  if (object) FreeObject(object);
}

void TEditorListBox::DeleteObjectIndex(const QObject* object) { DeleteRow(IndexOfObject(object)); }

void TEditorListBox::DeleteRow(int index) {
  const int selected = ItemIndex();
  if (index < 0) return;
  SetItemIndex(-1);  // or the list would move the selection, as if the user had
  delete Body().takeItem(index);
  // With 5 rows and the last selected, deleting one leaves index 4 out of range, so 3 is selected.
  // If nothing was selected, the last row becomes so; an emptied list gets -1.
  SetItemIndex(selected >= 0 && selected < Count() ? selected : Count() - 1);
}

void TEditorListBox::Repaint() { Body().viewport()->update(); }

void TEditorListBox::DrawItem(TCanvas& canvas, int index, const TRect& rect) {
  canvas.Font = FFont;
  // A handler replaces the drawing below entirely, and OnGetData is then not raised.
  if (isSignalConnected(QMetaMethod::fromSignal(&TEditorListBox::OnDrawItem)))
    return emit OnDrawItem(this, canvas, index, rect);
  // These are the values a row gets if no handler of OnGetData changes them.
  bool drawColorBox = true;
  TColor color = clRed;
  QString text = Item(index);
  emit OnGetData(this, index, drawColorBox, color, text);
  const bool selected = index == ItemIndex();
  canvas.FillRect(rect, selected ? clTeal : clWindow);
  canvas.Font.Color = selected ? clWhite : clWindowText;
  canvas.DrawText(text, {rect.Left + (drawColorBox ? 22 : 2), rect.Top, rect.Right, rect.Bottom},
                  dtSingleLine | dtVCenter | dtNoPrefix | dtEndEllipsis);
  if (!drawColorBox) return;
  canvas.Pen = {clBlack};
  canvas.Brush = {color};
  canvas.Rectangle({rect.Left + 2, rect.Top + 1, rect.Left + 18, rect.Bottom - 1});
}

bool TEditorListBox::eventFilter(QObject* watched, QEvent* event) {
  // The mouse is handled here alone: Qt's list would move the selection along with a drag.
  const bool isMouse = watched == Body().viewport() && dynamic_cast<QMouseEvent*>(event);
  // The base filter must be called first: with isMouse in front, the || would skip it for mouse
  // events.
  return TListBox::eventFilter(watched, event) || isMouse;
}

// The scroll bar's value is taken as the number of rows above the view. With value 3, a frame of 1
// and rows 20 high, y = 45 gives 3 + 44 / 20 = 5. The result may lie past the last row, so callers
// check it.
int TEditorListBox::RowAt(int y) const {
  return Body().verticalScrollBar()->value() + (y - Body().frameWidth()) / ItemHeight();
}

void TEditorListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TListBox::MouseDown(button, shift, x, y);
  dragging = button == mbLeft && RowAt(y) < Count();
  if (!dragging) return;
  SetItemIndex(RowAt(y));
  Click();
}

void TEditorListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  // The flag is cleared in either case, so a release outside the list ends the drag without a
  // move.
  if (std::exchange(dragging, false) && ClientRect().Contains(x, y)) DropAt(y);
  TListBox::MouseUp(button, shift, x, y);
}

void TEditorListBox::DropAt(int y) {
  const int source = ItemIndex(), target = std::min(RowAt(y), Count() - 1);
  if (source < 0 || source == target) return;
  SetItemIndex(-1);
  QListWidgetItem* const row = Body().takeItem(source);
  // As the row is already taken out, target is its final index: moving B from 1 to 3 in A B C D
  // gives A C D B.
  Body().insertItem(target, row);
  // Asked of the list, since a sorted one may put the row elsewhere than at target.
  SetItemIndex(Body().row(row));
  emit OnItemMove(this);
}
