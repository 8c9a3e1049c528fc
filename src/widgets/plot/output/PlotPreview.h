// The print preview of a plot, and its settings dialog.
#pragma once

#include <QMarginsF>

#include "widgets/plot/editor/controls/EditorForm.h"

class TPlotComponent;
class TPlotPaintBox;

/// Where a preview shows the sheet, and the part of it inside the margins, which may be empty.
struct TPlotPreviewPage {
  /// Fits a sheet into a box of that many pixels. The paper and its margins are in inches.
  TPlotPreviewPage(QSize box, QSizeF paper, const QMarginsF& margins);

  TRect Sheet;
  TRect Printable;
};

/// Shows the plot as it will lie on a sheet of paper.
class TPlotPreviewForm : public TCustomEditorForm {
  Q_OBJECT

 public:
  explicit TPlotPreviewForm(TPlotComponent& plot);

 private:
  void PreviewPaint(TPlotPaintBox& box, TCanvas& canvas);
  void PrintButtonClick();
  void SettingsButtonClick();
  void ShowDocumentName();
  QSizeF PaperInches() const;
  void DrawPlot(TCanvas& canvas, const TRect& area);

  TPlotComponent& plot;
  int printSize = 0;  // an item of the settings' paper list; it shapes the previewed sheet only
};

/// Edits a plot's margins, orientation and document name, and the preview's paper size.
class TPlotPreviewSettingsForm : public TCustomEditorForm {
  Q_OBJECT

 public:
  explicit TPlotPreviewSettingsForm(QWidget* parent);
  /// Shows the form modally. It changes nothing and answers false unless the user confirms.
  bool Execute(TPlotComponent& plot, int& printSize);
};
