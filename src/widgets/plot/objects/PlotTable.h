#pragma once

#include "widgets/plot/objects/PlotLayoutObject.h"
#include "widgets/plot/objects/PlotScrollButtons.h"

/// A table scrolls with the same two arrows as a legend.
using TPlotTableButton = TPlotScrollButton;

/// Widths and margins count the character "0". A change shows with the plot's next paint.
struct TPlotTableColumn {
  int WidthPixels = 0;  // written by the layout
  QString Title = {};
  double Width = 10;  // with AutoSize, written by the layout
  bool Visible = true;
  TPlotAlignmentHorizontal TitleAlignment = iahCenter;
  double TitleAlignmentMargin = 1;
  TColor TitleFontColor = clAqua;
  TPlotAlignmentHorizontal DataAlignment = iahCenter;
  double DataAlignmentMargin = 1;
  TColor DataFontColor = clWhite;
  bool AutoSize = true;
};

/// A grid of texts in a band beside the data view. Its columns and rows are never streamed.
class TPlotTable : public TPlotLayoutObject {
  Q_OBJECT
  // In widths and heights of "0" in the titles' font.
  PUBLISHED(double, MarginLeft, 1)
  PUBLISHED(double, MarginTop, 1)
  PUBLISHED(double, MarginRight, 1)
  PUBLISHED(double, MarginBottom, 1)
  PUBLISHED(TColor, GridBackGroundColor, clGray)
  PUBLISHED(bool, GridBackGroundTransparent, false)
  PUBLISHED_ALWAYS(TColor, GridLinesColor, clWhite)
  PUBLISHED_ALWAYS(bool, GridLinesShow, true)
  PUBLISHED(TFont, DataFont, {.Color = clWhite, .Style = {fsBold}})
  PUBLISHED(double, ColumnSpacing, 2)
  PUBLISHED(double, RowSpacing, 0.5)
  PUBLISHED_ALWAYS(int, RowsMax, 0)  // the most rows shown at once; 0: no limit
  PUBLISHED_ALWAYS(bool, ColumnTitlesVisible, true)
  PUBLISHED(TFont, ColumnTitlesFont, {.Color = clAqua, .Style = {fsBold}})

  explicit TPlotTable(TPlotComponent& plot);

  // Add answers the new index; a bad index throws EException.
  int ColumnCount() const { return static_cast<int>(columns.size()); }
  int AddColumn(const QString& title);
  TPlotTableColumn& Column(int index);
  /// The column's cells go with it, so that a column added later starts empty.
  void DeleteColumn(int index);
  void RemoveAllColumns();
  int RowCount() const { return static_cast<int>(rows.size()); }
  int AddRow();
  void DeleteRow(int index);
  void RemoveAllRows();
  QString CellText(int column, int row) const;
  void SetCellText(int column, int row, const QString& text);

  /// The first row shown, which each layout brings into range.
  int RowDisplayStartIndex() const { return firstRow; }
  void SetRowDisplayStartIndex(int value) { firstRow = value; }
  // As of the last layout.
  int RowsShown() const { return rowsShown; }
  const TRect& GridRect() const { return gridRect; }
  const TPlotScrollButtons& ScrollButtons() const { return buttons; }

  int GetRequiredWidth(TCanvas& canvas) override;
  void Draw(TCanvas& canvas, TColor backGroundColor) override;
  TPlotObject* GetMouseObject(int x, int y) override { return buttons.ObjectAt(x, y); }
  void DoMouseUp(const TPlotMouseData& mouse) override;

 private:
  bool HasCells() const { return !columns.empty() && !rows.empty(); }
  int RowTop(int shownIndex) const { return titlesBottom + shownIndex * rowHeight; }
  /// Answers the size that the table asks for.
  QSize LayOut();
  int MeasureColumns();
  int WidestText(int column) const;
  bool PlaceButtons();
  void Scroll(int step);
  void DrawGridLines(TCanvas& canvas) const;
  void DrawColumn(TCanvas& canvas, int index, int left) const;

  std::vector<TPlotTableColumn> columns;
  std::vector<QStringList> rows;  // a row may be shorter than the list of columns
  TPlotScrollButtons buttons;
  TRect gridRect;
  int titlesBottom = 0;
  int rowHeight = 1;
  int firstRow = 0;
  int rowsShown = 0;
};
