/*
 * Places an editor's controls in rows and stacked columns, by heights and weights taken from the
 * kind of each control. Loading comes first: caption elements are folded into their neighbours,
 * and companions are tied to the edit before them. After that, showing or resizing a box runs
 * Arrange over its visible children, and a nested box arranges its own children when its size
 * changes. NeededHeight and Arrange use the same helpers, so a change to how one counts a control
 * must hold for the other.
 */
#include "widgets/plot/editor/controls/EditorLayout.h"

#include "widgets/plot/editor/controls/EditorChoices.h"
#include "widgets/plot/editor/controls/EditorListBox.h"
#include "widgets/plot/editor/controls/EditorPageControl.h"
#include "widgets/plot/editor/controls/ValueConverterEdit.h"

REGISTER_CLASS(TEditorCaption);
REGISTER_CLASS(TEditorRow);
REGISTER_CLASS(TEditorColumn);
REGISTER_CLASS(TEditorGroupBox);

namespace {

constexpr int kLineHeight = 21;
constexpr int kCheckBoxHeight = 17;
constexpr int kLineGap = 2;
constexpr int kColumnGap = 10;
constexpr int kLabelGap = 6;
constexpr int kDefaultWeight = 10;
constexpr double kLeastLabelShare = 0.4;

template <class... Types>
bool IsOneOf(const TControl* control) {
  return (qobject_cast<const Types*>(control) || ...);
}

bool HasLabel(const TControl* control) {
  return IsOneOf<TEditorEdit, TEditorMemo, TEditorComboBox, TEditorColorPicker, TEditorDateTimePicker>(control) &&
         !control->Caption().isEmpty();
}

// A picker shares the line only while its caption is exactly "..."; with another caption it gets a
// line of its own.
bool SharesLine(const TControl* control) {
  return IsOneOf<TPlotUpDown>(control) || (IsOneOf<TEditorPicker>(control) && control->Caption() == "...");
}

bool TakesRest(const TControl* control) {
  return IsOneOf<TEditorListBox, TEditorMemo, TEditorPageControl>(control) ||
         control->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
}

// A control that takes the rest counts as 0, which leaves its height to the spare room in
// TEditorColumn::Arrange. A radio group of 3 rows needs 21 + 3 * 17 = 72.
int HeightOf(const TControl* control) {
  if (TakesRest(control)) return 0;
  if (const auto* box = qobject_cast<const TEditorBox*>(control)) return box->NeededHeight();
  if (const auto* group = qobject_cast<const TPlotRadioGroup*>(control))
    return kLineHeight + group->RowCount() * kCheckBoxHeight;
  return IsOneOf<TPlotCheckBox, TLabel>(control) ? kCheckBoxHeight : kLineHeight;
}

int WeightOf(const TControl* control) {
  const auto* box = qobject_cast<const TEditorBox*>(control);
  return box ? box->Weight() : kDefaultWeight;
}

void Place(TControl& control, const TRect& cell) {
  // Only the box and the caption of a check box answer the mouse.
  const int width = IsOneOf<TPlotCheckBox>(&control) ? control.Width() : cell.Width();
  control.SetBounds(cell.Left, cell.Top, width, cell.Height());
}

template <class Companion>
void Associate(TControl* control, TEditorEdit& edit, const char* nameEnding) {
  auto* companion = qobject_cast<Companion*>(control);
  if (!companion) return;
  companion->SetAssociate(&edit);
  // A name that is already set is kept; otherwise an edit named Low would give its up-down the
  // name LowUpDown.
  if (companion->Name().isEmpty()) companion->setObjectName(edit.Name() + nameEnding);
}

}  // namespace

std::vector<TControl*> TEditorBox::VisibleControls() const {
  std::vector<TControl*> controls = Controls();
  std::erase_if(controls, std::not_fn(&TControl::Visible));
  return controls;
}

void TEditorBox::Loaded() {
  // The list is a copy, so deleting captions does not disturb the loop. A caption with nothing
  // after it is simply dropped.
  const std::vector<TControl*> children = Controls();
  for (std::size_t i = 0; i < children.size(); ++i) {
    auto* caption = qobject_cast<TEditorCaption*>(children[i]);
    if (!caption) continue;
    if (i + 1 < children.size()) children[i + 1]->SetCaption(caption->Caption());
    delete caption;
  }
}

void TEditorBox::Resized() {
  Arrange();
  TControl::Resized();
}

int TEditorRow::NeededHeight() const {
  int height = 0;
  for (const TControl* child : VisibleControls()) height = std::max(height, HeightOf(child));
  return height + 2 * FMargin;
}

void TEditorRow::Arrange() {
  const std::vector<TControl*> children = VisibleControls();
  const TRect room = ClientRect().Inflated(-FMargin, -FMargin);
  int weights = 0, passed = 0;
  for (const TControl* child : children) weights += WeightOf(child);
  // One gap is added to the width because each cell gives up a gap at its right, the last one
  // included. With 190 pixels and two children of weight 10, the edges are 0, 100 and 200, so the
  // cells are 0 to 90 and 100 to 190. The max avoids a division by zero when all weights are 0.
  const auto edge = [&] { return room.Left + (room.Width() + kColumnGap) * passed / std::max(weights, 1); };
  for (TControl* child : children) {
    // Must be read before the child's weight is added, since edge() depends on the running sum.
    const int left = edge();
    passed += WeightOf(child);
    const bool fills = IsOneOf<TEditorBox>(child) || TakesRest(child);
    Place(*child, {left, room.Top, edge() - kColumnGap, fills ? room.Bottom : room.Top + HeightOf(child)});
  }
}

int TEditorColumn::NeededHeight() const {
  // Starts one gap short, since n lines have n - 1 gaps between them: two edits give -2 + 23 + 23
  // = 44. Without children it stays at -2, which the max below turns into 0.
  int height = -kLineGap;
  for (const TControl* child : VisibleControls())
    if (!SharesLine(child)) height += HeightOf(child) + kLineGap;
  return Padding().top() + std::max(height, 0) + Padding().bottom();
}

// Labels get at least 40% of the room, and more if a caption needs it: in 200 pixels that is 80,
// but a caption 90 wide makes it 96.
int TEditorColumn::LabelWidth(int room) const {
  int width = Round(room * kLeastLabelShare);
  for (const TControl* child : VisibleControls())
    if (HasLabel(child)) width = std::max(width, FFont.TextWidth(child->Caption()) + kLabelGap);
  return width;
}

void TEditorColumn::Arrange() {
  const TRect room = TRect::From(rect().marginsRemoved(Padding()));
  const int labelWidth = LabelWidth(room.Width());
  // NeededHeight has already counted the gap of a stretching child, though not its height, so this
  // is exactly what that child can take.
  const int spare = std::max(0, Height() - NeededHeight());
  TControl* previous = nullptr;
  for (TControl* child : VisibleControls()) {
    if (previous && SharesLine(child)) {
      // The control before it is narrowed to make place, with one pixel between them. An edit from
      // 80 to 200 with a 21 wide button ends at 178, and the button starts at 179. `previous`
      // stays the edit, so the next line goes below it.
      const int width = IsOneOf<TPlotUpDown>(child) ? child->Width() : kLineHeight;
      previous->SetWidth(previous->Width() - width - 1);
      child->SetBounds(room.Right - width, previous->Top(), width, previous->Height());
      continue;
    }
    const int top = previous ? previous->BoundsRect().Bottom + kLineGap : room.Top;
    const int left = HasLabel(child) || IsOneOf<TEditorFontPicker>(child) ? room.Left + labelWidth : room.Left;
    Place(*child, {left, top, room.Right, top + (TakesRest(child) ? spare : HeightOf(child))});
    previous = child;
  }
  // The labels are painted by the column itself, so they must be redrawn when the children move.
  Invalidate();
}

// A label is centred on the first line of its control, however tall that control is.
void TEditorColumn::Paint(TCanvas& canvas) {
  for (const TControl* child : VisibleControls())
    if (HasLabel(child))
      canvas.DrawText(child->Caption(), {Padding().left(), child->Top(), child->Left(), child->Top() + kLineHeight},
                      dtSingleLine | dtVCenter | dtNoPrefix);
}

void TEditorColumn::Loaded() {
  // Must come first: a caption element still standing between an edit and its companion would keep
  // them from being neighbours.
  TEditorBox::Loaded();
  TEditorEdit* edit = nullptr;
  for (TControl* child : Controls()) {
    if (edit) {
      Associate<TPlotUpDown>(child, *edit, "UpDown");
      Associate<TEditorValueConverterPicker>(child, *edit, "Picker");
    }
    // Becomes null after any other control, so only the control directly after an edit is tied to
    // it.
    edit = qobject_cast<TEditorEdit*>(child);
  }
}

// The frame starts at about half the height of the caption. The caption's background is filled
// after the frame, to interrupt the line behind the text.
void TEditorGroupBox::Paint(TCanvas& canvas) {
  const int line = canvas.TextHeight();
  canvas.FrameRect({0, line / 2 + 1, Width(), Height()}, clCardEdge);
  TEditorColumn::Paint(canvas);
  canvas.Font.Color = clSecondaryText;
  const TRect caption = TRect::Bounds(Padding().left(), 1, canvas.TextWidth(FCaption), line);
  canvas.FillRect(caption.Inflated(3, 0), FColor);
  canvas.TextOut(caption.Left, caption.Top, FCaption);
}
