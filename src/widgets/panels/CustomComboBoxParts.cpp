// What the combo box shows: its field, its list and its line editor.
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "widgets/panels/CustomComboBox.h"
#include "widgets/panels/UiFrames.h"

namespace {

constexpr int kTextIndent = 4;
constexpr int kRowPadding = 6;

}  // namespace

class TCustomComboBox::ItemPainter : public QStyledItemDelegate {
 public:
  ItemPainter(TCustomComboBox& combo, QObject* owner) : QStyledItemDelegate(owner), combo(combo) {}

  // Draws a row through the combo box's own DrawItem, so rows and field share one look. Of the
  // view's state it passes on odSelected alone; without odComboBoxEdit a row takes its text from
  // FItems and shows no hint.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    TOwnerDrawState state;
    state.Include(odSelected, option.state.testFlag(QStyle::State_Selected));
    TCanvas canvas(*painter);
    combo.DrawItem(canvas, index.row(), TRect::From(option.rect), state);
  }

  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
    return {1, combo.RowHeight(index.row())};
  }

 private:
  TCustomComboBox& combo;
};

// With a text height of 13 the field is 21 high: a csSimple box 42 high leaves 21 for the list,
// while at 41 the field takes the whole height and ArrangeParts finds no room for a list.
TRect TCustomComboBox::FieldRect() const {
  // A simple combo box with room for it shows its list beneath the field.
  const int field = FFont.TextHeight() + 8;
  return {0, 0, Width(), FStyle == csSimple && Height() >= 2 * field ? field : Height()};
}

TRect TCustomComboBox::ButtonRect() const {
  if (FStyle == csSimple) return {};
  return TRect::Bounds(isRightToLeft() ? 2 : Width() - kButtonWidth - 2, 2, kButtonWidth, Height() - 4);
}

// Left to right, a box 100 wide has its text from 2 to 82, where the button begins; a read-only
// box gives the button's room to the text.
TRect TCustomComboBox::TextRect() const {
  const int button = FReadOnly ? 0 : ButtonRect().Width();
  return InsetSides(FieldRect().Inflated(-2, -2), {isRightToLeft() ? sdLeft : sdRight}, button);
}

int TCustomComboBox::RowHeight(int index) {
  int height = IsOwnerDrawn() && FItemHeight > 0 ? FItemHeight : FFont.TextHeight() + kRowPadding;
  // The handler gets the default height and may change it. It runs during DropDown and whenever
  // the list asks for a size hint, so it can be called repeatedly for one row.
  if (FStyle == csOwnerDrawVariable) emit OnMeasureItem(this, index, height);
  return height;
}

void TCustomComboBox::Paint(TCanvas& canvas) {
  const bool active = hasFocus() || droppedDown, hot = mouseOver && !FReadOnly;
  canvas.FillRect(ClientRect(), FColor);
  canvas.FrameRect(FieldRect(), !isEnabled() ? clCardEdge : active ? clAccent : hot ? clWindowFrame : clCardEdge);
  canvas.Brush.Color = FColor;
  if (!FReadOnly && FStyle != csSimple) PaintDropDownArrow(canvas, ButtonRect(), TUiArrowStyle::Classic, isEnabled());
  if (edit) return;
  TOwnerDrawState state{odComboBoxEdit};
  state.Include(odFocused, hasFocus());
  state.Include(odDisabled, !isEnabled());
  DrawItem(canvas, FItemIndex, TextRect(), state);
}

void TCustomComboBox::DrawItem(TCanvas& canvas, int index, const TRect& rect, TOwnerDrawState state) {
  const TCanvas::Clip clip(canvas, rect);
  const bool selected = state.Contains(odSelected), inField = state.Contains(odComboBoxEdit);
  const bool hint = inField && FText.isEmpty();
  canvas.Font = FFont;
  if (selected) canvas.Font.Color = clHighlightText;
  if (hint || state.Contains(odDisabled)) canvas.Font.Color = FReadOnly && !hint ? clSecondaryText : clGrayText;
  canvas.Brush = {selected ? clHighlight : FColor};
  canvas.FillRect(rect);
  // Without a connected handler, or with nothing selected, the owner-draw styles fall through to
  // the plain text below.
  if (index >= 0 && IsOwnerDrawn() && isSignalConnected(QMetaMethod::fromSignal(&TCustomComboBox::OnDrawItem))) {
    emit OnDrawItem(this, canvas, index, rect, state);
    if (selected) canvas.DrawFocusRect(rect);
    return;
  }
  const unsigned format = dtSingleLine | dtVCenter | dtNoPrefix | (isRightToLeft() ? dtRight : dtLeft);
  // The field draws FText rather than the item, so text that matches no item still shows.
  canvas.DrawText(hint      ? FTextHint
                  : inField ? FText
                            : FItems.value(index),
                  InsetSides(rect, {isRightToLeft() ? sdRight : sdLeft}, kTextIndent), format);
}

QLineEdit& TCustomComboBox::Edit() {
  if (edit) return *edit;
  edit = new QLineEdit(FText, this);
  edit->setFrame(false);
  edit->setTextMargins(kTextIndent - 2, 0, 0, 0);
  // Focus given to the editor goes to the combo box instead, and eventFilter sends on the keys
  // that the editor still gets.
  edit->setFocusProxy(this);
  edit->setContextMenuPolicy(Qt::NoContextMenu);
  edit->setAcceptDrops(false);
  edit->installEventFilter(this);
  // Qt raises textEdited for the user's edits but not for setText, so text set by code does not
  // run TextEdited.
  connect(edit, &QLineEdit::textEdited, this, &TCustomComboBox::TextEdited);
  ArrangeParts();
  edit->show();
  return *edit;
}

QListWidget& TCustomComboBox::List() {
  if (list) return *list;
  list = new QListWidget(this);
  if (FStyle != csSimple) {
    list->setWindowFlags(Qt::Popup);
    list->setAttribute(Qt::WA_NoMouseReplay);  // the click that closes it must not also move a fader
  }
  list->setFocusPolicy(Qt::NoFocus);
  list->setMouseTracking(true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setItemDelegate(new ItemPainter(*this, list));
  // Keys and hiding arrive at the list itself, mouse events over the rows at its viewport, so both
  // are watched.
  list->installEventFilter(this);
  list->viewport()->installEventFilter(this);
  FillList();
  return *list;
}

void TCustomComboBox::FillList() {
  list->clear();
  list->addItems(FItems);
  list->setCurrentRow(FItemIndex);
}

void TCustomComboBox::ArrangeParts() {
  update();
  if (edit) {
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, ToQColor(FColor));
    // The Disabled group is left out, so a disabled editor does not take the font's colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
      colors.setColor(group, QPalette::Text, ToQColor(FFont.Color));
    edit->setPalette(colors);
    edit->setFont(FFont.ToQt());
    edit->setReadOnly(FReadOnly);
    edit->setPlaceholderText(FTextHint);
    edit->setGeometry(TextRect().ToQt());
  }
  setAttribute(Qt::WA_InputMethodEnabled, edit && !FReadOnly);
  const TRect below{0, FieldRect().Bottom, Width(), Height()};
  // A missing list is not made until there is room for it, but an existing one goes on, so that
  // the last line can hide it when the box becomes too low.
  if (FStyle != csSimple || !isVisible() || (!list && below.IsEmpty())) return;
  List().setGeometry(below.ToQt());
  list->setVisible(!below.IsEmpty());
}

int TCustomComboBox::ListWidth() const {
  if (FDropDownWidth > 0) return std::max(Width(), FDropDownWidth);
  int widest = 0;
  for (const QString& item : FItems) widest = std::max(widest, FFont.TextWidth(item));
  // With the widest item at 90 and 12 items against a DropDownCount of 8, the list needs 90 + 16
  // for the scroll bar + 8 = 114; a wider box wins.
  return std::max(Width(), widest + (Count() > FDropDownCount ? kButtonWidth : 0) + 2 * kTextIndent);
}

void TCustomComboBox::DropDown() {
  if (droppedDown || FReadOnly || FStyle == csSimple || !isVisible() || !isEnabled()) return;
  const QPointer<TControl> alive(this);
  // Raised before anything is measured, so the handler may still fill or change the items.
  emit OnDropDown(this);
  if (!alive) return;  // the handler deleted the box
  int height = 2 * List().frameWidth();
  for (int row = 0; row < std::max(1, std::min(Count(), FDropDownCount)); ++row) height += RowHeight(row);
  QRect place(mapToGlobal(QPoint(0, Height())), QSize(ListWidth(), height));
  const QRect desktop = screen()->availableGeometry();
  // The list moves above the box: with the box's top at 700, its height 20 and a list 130 high,
  // the top goes from 720 to 570, but not above the top of the screen.
  if (place.bottom() > desktop.bottom()) place.moveTop(std::max(desktop.top(), place.top() - Height() - height));
  if (place.right() > desktop.right()) place.moveRight(desktop.right());
  droppedDown = true;
  // List() fills a list when it makes it; one kept from an earlier opening needs the current items
  // and selection.
  FillList();
  list->setGeometry(place);
  list->show();
  list->scrollToItem(list->currentItem(), QAbstractItemView::PositionAtCenter);
  update();
}

void TCustomComboBox::CloseUp(bool accept) {
  // The flag falls before hide(), whose Hide event makes eventFilter call CloseUp(false); that
  // nested call must return here instead of raising OnSelEndCancel.
  if (!std::exchange(droppedDown, false)) return;
  list->hide();
  update();
  const QPointer<TControl> alive(this);
  accept ? emit OnSelEndOk(this) : emit OnSelEndCancel(this);
  if (alive) emit OnCloseUp(this);
}

void TCustomComboBox::ScrollList(int rows) {
  QScrollBar& bar = *List().verticalScrollBar();
  bar.setValue(bar.value() + rows);
}

// Answers true on every path, so the viewport's own mouse handling never runs. Hovering moves the
// highlight of an open list; the selection changes when the left button is released, through Pick.
bool TCustomComboBox::HandleListMouse(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  const int row = list->viewport()->rect().contains(at) ? list->indexAt(at).row() : -1;
  if (row < 0 || FReadOnly) return true;
  if (droppedDown) list->setCurrentRow(row);
  if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton) {
    // The handlers of closing, and of the focus on its way, may delete the box.
    const QPointer<TControl> alive(this);
    CloseUp(true);
    if (alive) SetFocus();
    if (alive) Pick(row);
  }
  return true;
}

bool TCustomComboBox::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    QCoreApplication::sendEvent(this, event);  // an open list has the keyboard
    return true;
  }
  // A handler that deletes the box takes the list and the edit with it, so the event must go no further.
  const QPointer<TControl> alive(this);
  // An open list also gets the presses outside it, and unlike other widgets does not close itself on them.
  if (watched == list &&
      (type == QEvent::Hide || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick))
    CloseUp(false);
  if (!alive) return true;
  if (type == QEvent::MouseButtonDblClick && watched == edit) DblClick();
  if (!alive) return true;
  // Qt numbers press, release, double click and move consecutively, so the range covers these
  // four.
  const bool isMouse = type >= QEvent::MouseButtonPress && type <= QEvent::MouseMove;
  return isMouse && list && watched == list->viewport() && HandleListMouse(*static_cast<QMouseEvent*>(event));
}
