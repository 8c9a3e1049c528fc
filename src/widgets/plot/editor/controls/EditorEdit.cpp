/*
 * Gives an edit, a memo and a pair of step buttons access to text as values, and keeps the user's
 * changes apart from those made by code. The edit remembers its last committed text: Return, loss
 * of focus or a step commits, and OnUpdate is raised only if the text differs from it, while
 * Escape brings it back. The step buttons read the number of the associated edit and write the new
 * one through the path for user changes, repeating on a timer while the mouse is held.
 */
#include "widgets/plot/editor/controls/EditorEdit.h"

#include <QPlainTextEdit>
#include <QRegularExpression>

#include "widgets/plot/core/Instrument.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PropertyText.h"

REGISTER_CLASS(TEditorEdit);
REGISTER_CLASS(TEditorMemo);
REGISTER_CLASS(TPlotUpDown);

namespace {

constexpr int kFirstRepeatMs = 500;
constexpr int kRepeatMs = 50;

QString WithLineEnds(QString text, const QString& lineEnd) {
  // The pair is tried first, so that it counts as one line end.
  return text.replace(QRegularExpression("\r\n|\r|\n"), lineEnd);
}

}  // namespace

TEditorEdit::TEditorEdit(QWidget* parent) : TEdit(parent) { SetHeight(21); }

int TEditorEdit::AsInteger() const {
  std::int64_t value = 0;
  IgnoringErrors([&] { value = iTextToInteger(Text().trimmed()); });
  // Unreadable text leaves 0, and a number outside the range of int gives 0 as well.
  return std::in_range<int>(value) ? static_cast<int>(value) : 0;
}

double TEditorEdit::AsFloat() const {
  double value = 0;
  IgnoringErrors([&] { value = iTextToFloat(Text().trimmed()); });
  return std::isfinite(value) ? value : 0;
}

TDateTime TEditorEdit::AsDateTime() const {
  const QString text = Text().simplified();
  // A time alone is a fraction of a day: 12:00 gives 0.5. A date alone means its midnight.
  if (const QTime time = QTime::fromString(text, Qt::ISODateWithMs); time.isValid())
    return time.msecsSinceStartOfDay() / kMillisecondsPerDay;
  const QDate date = QDate::fromString(text.section(' ', 0, 0), Qt::ISODate);
  const QTime time = text.contains(' ') ? QTime::fromString(text.section(' ', 1), Qt::ISODateWithMs) : QTime(0, 0);
  if (!date.isValid() || !time.isValid()) throw EConvertError(QString("'%1' is not a valid date and time").arg(text));
  return EncodeDateTime(date, time);
}

void TEditorEdit::SetAsFloat(double value) { SetAsString(iFloatToText(value)); }

void TEditorEdit::SetAsString(const QString& value) {
  const QSignalBlocker silence(this);
  SetText(value);
  // Kept in step with the text, so that a later loss of focus does not report it as the user's
  // change.
  committed = Text();
}

void TEditorEdit::SetDoubleWithEvent(double value) { SetStringWithEvent(iFloatToText(value)); }

void TEditorEdit::SetStringWithEvent(const QString& value) {
  SetText(value);
  NotifyEditorForm(*this);
  CommitText();
}

void TEditorEdit::CommitText() {
  // `committed` is replaced before the signal, so a handler that commits the same text again ends
  // here.
  if (std::exchange(committed, Text()) == Text()) return;
  emit OnUpdate(this);
  NotifyEditorForm(*this);
}

void TEditorEdit::Disable() {
  SetAsString({});
  SetEnabled(false);
}

void TEditorEdit::KeyDown(int& key, TShiftState shift) {
  if (key != Qt::Key_Return && key != Qt::Key_Escape) return TEdit::KeyDown(key, shift);
  // The key is consumed in both cases. Escape restores the text without an event.
  std::exchange(key, 0) == Qt::Key_Return ? CommitText() : SetAsString(committed);
  SelectAll();
}

void TEditorEdit::FocusChanged(bool focused) {
  TEdit::FocusChanged(focused);
  if (!focused) CommitText();
}

QString TEditorMemo::AsString() const { return WithLineEnds(Body().toPlainText(), "\r\n"); }

void TEditorMemo::SetAsString(const QString& value) {
  const QSignalBlocker silence(this);
  // An equal text is left alone, so that the caret stays where the user is typing.
  if (const QString text = WithLineEnds(value, "\n"); text != Body().toPlainText()) Body().setPlainText(text);
}

void TEditorMemo::Disable() {
  SetAsString({});
  SetEnabled(false);
}

void PlaceBesideEdit(TControl& control, const TEditorEdit* edit) {
  if (edit) control.SetBounds(edit->BoundsRect().Right, edit->Top(), control.Width(), edit->Height());
}

TPlotUpDown::TPlotUpDown(QWidget* parent) : TControl(parent) {
  ClickEvents = DoubleClicks = false;
  SetSize(15, 21);
  connect(&repeat, &TTimer::OnTimer, this, &TPlotUpDown::RepeatStep);
}

void TPlotUpDown::RepeatStep() {
  // The press sets 500 ms for the first repeat; from then on it is 50.
  repeat.SetInterval(kRepeatMs);
  Step();
}

double TPlotUpDown::Limited(double value) const {
  // Both limits at 0 mean no limits. The minimum is applied last, so it wins if the two cross.
  return FMin == 0 && FMax == 0 ? value : std::max<double>(std::min<double>(value, FMax), FMin);
}

void TPlotUpDown::SetValue(double value, bool byUser) {
  if (!FAssociate) return;
  byUser ? FAssociate->SetDoubleWithEvent(Limited(value)) : FAssociate->SetAsFloat(Limited(value));
}

void TPlotUpDown::Step() {
  if (!FAssociate) return;
  // The fraction is cut off before the step: with an increment of 1, 2.7 goes up to 3 or down to
  // 1.
  const double whole = std::trunc(FAssociate->AsFloat());
  SetValue(IsPressed(true) ? whole + FIncrement : whole - FIncrement, true);
}

void TPlotUpDown::Disable() {
  SetEnabled(false);
  if (FAssociate) FAssociate->Disable();
}

void TPlotUpDown::Enable() {
  SetEnabled(true);
  if (FAssociate) FAssociate->Enable();
}

std::pair<TRect, TRect> TPlotUpDown::LayoutButtons() const {
  // A height of 21 gives two halves of 10 with one pixel between them.
  const int half = (Height() - 1) / 2;
  return {TRect::Bounds(0, 0, Width(), half), TRect::Bounds(0, Height() - half, Width(), half)};
}

void TPlotUpDown::Paint(TCanvas& canvas) {
  // Whole-number division: 21 high and 15 wide gives 10 / 7 = 1, an arrow 4 wide and 2 high.
  const int size = std::min(Height() / 2, Width()) / 7;
  for (const bool up : {true, false}) {
    iDrawEdge(canvas, Half(up), IsPressed(up) ? iesSunken : iesRaised);
    const TColor color = FEnabled ? clBtnText : clGray;
    canvas.Pen = {color};
    canvas.Brush = {color};
    const auto [x, y] = Half(up).Center();
    const int base = up ? size : -size;
    canvas.Polygon({{x - 2 * size, y + base}, {x, y - base}, {x + 2 * size, y + base}});
  }
}

void TPlotUpDown::MouseDown(TMouseButton button, TShiftState, int x, int y) {
  if (button != mbLeft) return;
  pointer = TPoint{x, y};
  repeat.SetInterval(kFirstRepeatMs);
  repeat.Restart();
  Invalidate();
  Step();
}

void TPlotUpDown::MouseMove(TShiftState, int x, int y) {
  // The pointer is set only between press and release, so mere hovering is ignored.
  if (!pointer) return;
  pointer = TPoint{x, y};
  Invalidate();
}

void TPlotUpDown::MouseUp(TMouseButton, TShiftState, int, int) { Release(); }

void TPlotUpDown::Release() {
  pointer.reset();
  repeat.SetEnabled(false);
  Invalidate();
}
