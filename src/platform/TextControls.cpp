#include "platform/TextControls.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTreeWidget>

#include "platform/Files.h"

REGISTER_CLASS(TEdit);
REGISTER_CLASS(TMemo);
REGISTER_CLASS(TListBox);
REGISTER_CLASS(TListView);

namespace {

bool Scroll(const QAbstractScrollArea& area, int wheelDelta) {
  QScrollBar& bar = *area.verticalScrollBar();
  bar.setValue(bar.value() - wheelDelta * 3 * bar.singleStep() / 120);
  return true;
}

/// Raises the control's click for each row that the user picks, by mouse or by key.
void ReportPicks(QAbstractItemView& view, TControl& control, const bool& selecting) {
  QObject::connect(&view, &QAbstractItemView::clicked, &control, [&control] { control.Click(); });
  QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, &control, [&] {
    if (!selecting && !control.MouseCapture()) control.Click();
  });
}

int SelectedRow(const QAbstractItemView& view) {
  const QModelIndexList rows = view.selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void SelectRow(QAbstractItemView& view, int row, bool& selecting) {
  const QScopedValueRollback guard(selecting, true);
  view.selectionModel()->setCurrentIndex(view.model()->index(row, 0),
                                         QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

}  // namespace

/// Applies the edit's limits to what is typed or pasted.
class TEdit::Validator : public QValidator {
 public:
  explicit Validator(TEdit& edit) : QValidator(&edit), edit(edit) {}

  State validate(QString& text, int& position) const override {
    // An edit that is destroyed with the focus validates once more, when only its QWidget is left.
    if (!qobject_cast<const TEdit*>(parent())) return Acceptable;
    if (edit.assigning || text == accepted) {
      accepted = text;
      return Acceptable;
    }
    // A longer text that code assigned may still be shortened; of a long paste, what fits is kept.
    const qsizetype limit = edit.MaxLength() > 0 ? std::max<qsizetype>(edit.MaxLength(), accepted.size()) : text.size();
    if (const qsizetype excess = text.size() - limit; excess > 0) {
      if (excess > position) return Invalid;
      position -= static_cast<int>(excess);
      text.remove(position, excess);
    }
    if (edit.NumbersOnly() && !std::ranges::all_of(text, [](QChar c) { return c >= '0' && c <= '9'; })) return Invalid;
    for (QChar& c : text)
      c = edit.CharCase() == ecUpperCase ? c.toUpper() : edit.CharCase() == ecLowerCase ? c.toLower() : c;
    accepted = text;
    return Acceptable;
  }

 private:
  TEdit& edit;
  mutable QString accepted;
};

TEdit::TEdit(QWidget* parent) : TControl(parent), line(new QLineEdit(this)) {
  ClickEvents = false;
  FColor = clWindow;
  FTabStop = true;
  SetSize(121, 24);
  line->setValidator(new Validator(*this));
  Embed(line);
  connect(line, &QLineEdit::textChanged, this, [this] { emit OnChange(this); });
}

QString TEdit::Text() const { return line->text(); }

void TEdit::SetText(const QString& text) {
  if (text == line->text()) return;
  // OnChange comes before the assignment ends, and its handler may delete the edit.
  const QPointer<TEdit> alive(this);
  const TGuardedRollback rollback(*this, assigning, true);
  line->setText(text);
  if (alive && !Focused()) line->setCursorPosition(0);
}

void TEdit::SelectAll() { line->selectAll(); }

void TEdit::Apply() {
  line->setReadOnly(FReadOnly);
  line->setFrame(FBorder);
  line->setAlignment(Qt::AlignVCenter | (FAlignment == taCenter         ? Qt::AlignHCenter
                                         : FAlignment == taRightJustify ? Qt::AlignRight
                                                                        : Qt::AlignLeft));
  line->setEchoMode(FPassword ? QLineEdit::Password : QLineEdit::Normal);
}

TMemo::TMemo(QWidget* parent) : TControl(parent), text(new QPlainTextEdit(this)) {
  FColor = clWindow;
  FTabStop = true;
  text->setTabChangesFocus(true);
  Embed(text);
  connect(text, &QPlainTextEdit::textChanged, this, [this] { emit OnChange(this); });
}

QStringList TMemo::Lines() const { return SplitLines(text->toPlainText()); }

void TMemo::SetLines(const QStringList& lines) { text->setPlainText(lines.join('\n')); }

void TMemo::Add(const QString& line) { text->appendPlainText(line); }

bool TMemo::DoMouseWheel(TShiftState, int wheelDelta, TPoint) { return Scroll(*text, wheelDelta); }

void TMemo::Apply() {
  text->setReadOnly(FReadOnly);
  text->setLineWrapMode(FWordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

TListBox::TListBox(QWidget* parent) : TControl(parent), list(new QListWidget(this)) {
  ClickEvents = false;
  FColor = clWindow;
  FTabStop = true;
  Embed(list);
  ReportPicks(*list, *this, selecting);
}

QStringList TListBox::Items() const {
  QStringList items;
  for (int i = 0; i < Count(); ++i) items.append(Item(i));
  return items;
}

void TListBox::SetItems(const QStringList& items) {
  const QScopedValueRollback guard(selecting, true);
  list->clear();
  list->addItems(items);
}

int TListBox::Count() const { return list->count(); }

QString TListBox::Item(int index) const { return list->item(index) ? list->item(index)->text() : QString(); }

void TListBox::Add(const QString& text) { list->addItem(text); }

int TListBox::ItemIndex() const { return SelectedRow(*list); }

void TListBox::SetItemIndex(int index) { SelectRow(*list, index, selecting); }

bool TListBox::DoMouseWheel(TShiftState, int wheelDelta, TPoint) { return Scroll(*list, wheelDelta); }

TListView::TListView(QWidget* parent) : TControl(parent), tree(new QTreeWidget(this)) {
  ClickEvents = false;
  FColor = clWindow;
  FTabStop = true;
  tree->setRootIsDecorated(false);
  tree->setAllColumnsShowFocus(true);
  tree->header()->setSectionsMovable(false);
  Embed(tree);
  ReportPicks(*tree, *this, selecting);
}

QStringList TListView::Columns() const {
  QStringList titles;
  for (int i = 0; i < tree->columnCount(); ++i) titles.append(tree->headerItem()->text(i));
  return titles;
}

void TListView::SetColumns(const QStringList& titles) {
  tree->setHeaderLabels(titles);
  tree->setColumnWidth(0, FFirstColumnWidth);
}

int TListView::Count() const { return tree->topLevelItemCount(); }

void TListView::Add(const QStringList& cells) {
  constexpr int kRowPadding = 4;
  auto* item = new QTreeWidgetItem(tree, cells);
  item->setSizeHint(0, {0, tree->fontMetrics().height() + kRowPadding});
}

void TListView::Clear() {
  const QScopedValueRollback guard(selecting, true);
  tree->clear();
}

QString TListView::Cell(int row, int column) const {
  return tree->topLevelItem(row) ? tree->topLevelItem(row)->text(column) : QString();
}

void TListView::SetCell(int row, int column, const QString& text) {
  if (QTreeWidgetItem* item = tree->topLevelItem(row); item && column < tree->columnCount())
    item->setText(column, text);
}

int TListView::ItemIndex() const { return SelectedRow(*tree); }

void TListView::SetItemIndex(int row) { SelectRow(*tree, row, selecting); }

bool TListView::DoMouseWheel(TShiftState, int wheelDelta, TPoint) { return Scroll(*tree, wheelDelta); }
