/*
 * Keeps a grid of texts and paints as many rows of it as fit into the table's rectangle. LayOut
 * measures the columns, counts the rows that fit, brings firstRow into range and places the scroll
 * buttons. GetRequiredWidth and Draw both run it, and the drawing helpers rely on the gridRect,
 * rowHeight and rowsShown that it leaves behind. Changes of rows and cells call DoChange, while
 * column changes and scroll steps just store values for the next layout.
 */
#include "widgets/plot/objects/PlotTable.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/objects/PlotCharUnits.h"

namespace {

constexpr int kButtonGap = 5;
constexpr int kButtonSize = TPlotScrollButton::kSize;

// The cell is a copy, so narrowing it leaves the caller's rectangle alone. A centred text ignores
// the margin.
void DrawCell(TCanvas& canvas, const QString& text, TRect cell, TPlotAlignmentHorizontal alignment, double margin) {
  if (alignment == iahLeft) cell.Left += CharWidths(canvas.Font, margin);
  if (alignment == iahRight) cell.Right -= CharWidths(canvas.Font, margin);
  iDrawText(canvas, text, cell, clBtnFace, true, {iAlignmentFlag(alignment), itfVCenter, itfSingleLine});
}

}  // namespace

TPlotTable::TPlotTable(TPlotComponent& plot)
    : TPlotLayoutObject(plot, TPlotObjectKind::Table),
      buttons(*this, "PlotTable", [this](int step) { Scroll(step); }) {}

// The colours are copied from the two fonts at this moment. A later change of a font's colour does
// not reach the columns that exist, because DrawColumn paints with the column's own colours.
int TPlotTable::AddColumn(const QString& title) {
  columns.push_back({.Title = title, .TitleFontColor = FColumnTitlesFont.Color, .DataFontColor = FDataFont.Color});
  return ColumnCount() - 1;
}

TPlotTableColumn& TPlotTable::Column(int index) {
  iCheckIndex(index, ColumnCount());
  return columns[index];
}

void TPlotTable::DeleteColumn(int index) {
  iCheckIndex(index, ColumnCount());
  columns.erase(columns.begin() + index);
  // The cells go with their column, so that the next one keeps its own texts.
  for (QStringList& row : rows)
    if (index < row.size()) row.removeAt(index);
}

void TPlotTable::RemoveAllColumns() {
  while (ColumnCount() > 0) DeleteColumn(0);
}

int TPlotTable::AddRow() {
  // A row starts with no cells and grows as SetCellText writes to it.
  rows.emplace_back();
  DoChange();
  return RowCount() - 1;
}

void TPlotTable::DeleteRow(int index) {
  iCheckIndex(index, RowCount());
  rows.erase(rows.begin() + index);
  DoChange();
}

void TPlotTable::RemoveAllRows() {
  rows.clear();
  DoChange();
}

QString TPlotTable::CellText(int column, int row) const {
  iCheckIndex(column, ColumnCount());
  iCheckIndex(row, RowCount());
  // For a column past the end of a short row, value answers an empty string, so a cell that was
  // not written reads as empty.
  return rows[row].value(column);
}

void TPlotTable::SetCellText(int column, int row, const QString& text) {
  // CellText also checks both indexes, so a bad one throws before the row is touched. Writing an
  // empty text to an unset cell ends here and leaves the row short.
  if (CellText(column, row) == text) return;
  if (rows[row].size() <= column) rows[row].resize(column + 1);
  rows[row][column] = text;
  DoChange();
}

void TPlotTable::Scroll(int step) {
  // This bound stops a step from leaving the rows; LayOut narrows it further. With 10 rows of
  // which 4 fit, a step can lead as far as 9, but the layout brings it back to 6.
  if (step < 0 ? firstRow > 0 : firstRow < RowCount() - 1) firstRow += step;
}

int TPlotTable::WidestText(int column) const {
  // Spacing is measured in the font of the text itself, plus one more character: a ColumnSpacing
  // of 2 adds three widths of "0".
  const auto padded = [this](const TFont& font, int width) {
    return width + CharWidths(font, FColumnSpacing) + CharWidths(font, 1);
  };
  int widestCell = 0;
  // All rows count, not just those shown, so that the columns keep their widths while the table
  // scrolls.
  for (const QStringList& row : rows) widestCell = std::max(widestCell, FDataFont.TextWidth(row.value(column)));
  return std::max(padded(FDataFont, widestCell),
                  padded(FColumnTitlesFont, FColumnTitlesFont.TextWidth(columns[column].Title)));
}

int TPlotTable::MeasureColumns() {
  int total = 0;
  for (int i = 0; i < ColumnCount(); ++i) {
    TPlotTableColumn& column = columns[i];
    if (!column.Visible) continue;
    // The lower bound of 0 keeps a negative Width from moving the next columns to the left.
    column.WidthPixels = std::max(column.AutoSize ? WidestText(i) : CharWidths(FDataFont, column.Width), 0);
    // The divisor is at least 1, so a font without a width cannot cause a division by zero. At 8
    // pixels a character, 72 pixels are written back as 9.
    if (column.AutoSize) column.Width = column.WidthPixels / std::max(CharWidths(FDataFont, 1), 1);
    total += column.WidthPixels;
  }
  return total;
}

QSize TPlotTable::LayOut() {
  if (!HasCells()) {
    rowsShown = 0;
    buttons.Hide();
    return {0, 0};
  }
  const TPlotMargins margins(*this, FColumnTitlesFont);
  const TRect room = margins.Inside(DrawRect);
  const int titlesHeight = FColumnTitlesVisible ? FColumnTitlesFont.TextHeight() : 0;
  titlesBottom = room.Top + titlesHeight;
  // At least 1, because the row count below divides by it and a negative RowSpacing could cancel
  // the text's height.
  rowHeight = std::max(FDataFont.TextHeight() + CharHeights(FDataFont, FRowSpacing), 1);

  const int rowsWanted = FRowsMax > 0 ? std::min(FRowsMax, RowCount()) : RowCount();
  // A row that fits only in part is left out: 95 pixels at 20 a row show 4. A rectangle too low
  // for the titles gives a negative quotient, which becomes 0.
  rowsShown = std::clamp((room.Bottom - titlesBottom) / rowHeight, 0, rowsWanted);
  firstRow = std::clamp(firstRow, 0, RowCount() - rowsShown);
  // MeasureColumns also writes each visible column's WidthPixels, which Draw needs. PlaceButtons
  // reads gridRect, so it has to come after this line.
  gridRect = {room.Left, room.Top, room.Left + MeasureColumns(), RowTop(rowsShown)};

  const int width = gridRect.Width() + (PlaceButtons() ? kButtonGap + kButtonSize : 0);
  // The height asked for counts the wanted rows, not the shown ones; otherwise a table in a low
  // rectangle would never ask for more room. The product is a double, as an int could overflow
  // with many rows.
  const int height = titlesHeight + BoundedPixels(static_cast<double>(rowsWanted) * rowHeight);
  return QSize(margins.Left + width + margins.Right, margins.Top + height + margins.Bottom).expandedTo({0, 0});
}

/// Answers whether they show.
bool TPlotTable::PlaceButtons() {
  buttons.Up.SetEnabled(firstRow > 0);
  buttons.Down.SetEnabled(firstRow + rowsShown < RowCount());
  // With every row in view there is nothing to scroll, and with none there is no row to set the
  // buttons beside.
  if (!FEnabled || rowsShown == 0 || rowsShown == RowCount()) {
    buttons.Hide();
    return false;
  }
  const auto centredAt = [this](int y) {
    return TRect::Bounds(gridRect.Right + kButtonGap, y - kButtonSize / 2, kButtonSize, kButtonSize);
  };
  const int first = RowTop(0) + rowHeight / 2, last = RowTop(rowsShown) - rowHeight / 2;
  // Beside a single row the two would cover each other.
  const int overlap = std::max(kButtonSize - (last - first), 0);
  // The buttons move apart by the overlap, split between them. If first equals last, the overlap
  // is 17: the upper one moves up by 8 and the lower one down by 9, so that they just touch.
  buttons.Show(centredAt(first - overlap / 2), centredAt(last + overlap - overlap / 2));
  return true;
}

int TPlotTable::GetRequiredWidth(TCanvas&) {
  const QSize size = LayOut();
  // A horizontal table lies above or below, so the extent asked for is its height.
  return IsHorz() ? size.height() : size.width();
}

void TPlotTable::Draw(TCanvas& canvas, TColor) {
  if (!FVisible || !HasCells()) return;
  // Rows may have gone and DrawRect may have changed since the last layout, and DrawColumn indexes
  // the rows from firstRow without a check.
  LayOut();
  if (!FGridBackGroundTransparent) canvas.FillRect(gridRect, FGridBackGroundColor);
  if (FGridLinesShow) DrawGridLines(canvas);
  for (int i = 0, left = gridRect.Left; i < ColumnCount(); ++i) {
    if (!columns[i].Visible) continue;
    DrawColumn(canvas, i, left);
    left += columns[i].WidthPixels;
  }
  buttons.Draw(canvas);
  if (UserSelected()) canvas.DrawFocusRect(IsHorz() ? DrawRect.Inflated(0, -2) : DrawRect);
}

void TPlotTable::DrawGridLines(TCanvas& canvas) const {
  canvas.Pen = {FGridLinesColor};
  const auto upright = [&](int x) { canvas.Line(x, gridRect.Top, x, gridRect.Bottom); };
  const auto across = [&](int y) { canvas.Line(gridRect.Left, y, gridRect.Right + 1, y); };
  int x = gridRect.Left;
  upright(x);
  for (const TPlotTableColumn& column : columns)
    if (column.Visible) upright(x += column.WidthPixels);
  across(gridRect.Top);
  // One line more than there are rows: the first separates the titles from the cells, the last
  // closes the grid.
  for (int i = 0; i <= rowsShown; ++i) across(RowTop(i));
}

void TPlotTable::DrawColumn(TCanvas& canvas, int index, int left) const {
  const TPlotTableColumn& column = columns[index];
  const int right = left + column.WidthPixels;
  if (FColumnTitlesVisible) {
    canvas.Font = FColumnTitlesFont;
    canvas.Font.Color = column.TitleFontColor;
    DrawCell(canvas, column.Title, {left, gridRect.Top, right, titlesBottom}, column.TitleAlignment,
             column.TitleAlignmentMargin);
  }
  canvas.Font = FDataFont;
  canvas.Font.Color = column.DataFontColor;
  for (int i = 0; i < rowsShown; ++i)
    DrawCell(canvas, rows[firstRow + i].value(index), {left, RowTop(i), right, RowTop(i + 1)}, column.DataAlignment,
             column.DataAlignmentMargin);
}

void TPlotTable::DoMouseUp(const TPlotMouseData& mouse) {
  // A release counts as a click only if the table still holds the press and the mouse is over it.
  if (MouseDown() && iMouseHitTest(mouse)) Plot().DoClickEvent(*this);
}
