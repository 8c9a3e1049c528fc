// The print preview of a plot, and its settings dialog.
#pragma once

#include <QMarginsF>
#include <QPointer>

#include "platform/Form.h"
#include "widgets/plot/control/PlotComponent.h"

class TPlotPaintBox;

/// Where a preview shows the sheet, and the part of it inside the margins, which may be empty.
struct TPlotPreviewPage {
  /// Fits a sheet into a box of that many pixels. The paper and its margins are in inches.
  TPlotPreviewPage(QSize box, QSizeF paper, const QMarginsF& margins);

  TRect Sheet;
  TRect Printable;
};

/// Shows the plot as it will lie on a sheet of paper. It starts from the plot's print settings, and its settings
/// dialog changes them in the form and in the plot alike.
class TPlotPreviewForm : public TForm {
  Q_OBJECT

 public:
  explicit TPlotPreviewForm(TPlotComponent& plot);

  /// Translates the form's texts by the plot's pairs.
  void DoTranslation();

  TInstrument& Instrument;
  // In inches.
  double PrintMarginLeft;
  double PrintMarginTop;
  double PrintMarginRight;
  double PrintMarginBottom;
  TPrinterOrientation PrintOrientation;
  QString PrintDocumentName;
  /// An item of the settings' paper list: Letter, Legal, A3, A4, A5. It shapes the previewed sheet only.
  int PrintSize = 0;

 private:
  void PreviewPaint(TPlotPaintBox& box, TCanvas& canvas);
  void PrintButtonClick();
  void SettingsButtonClick();
  void ShowDocumentName();
  QSizeF PaperInches() const;
  void DrawPlot(TCanvas& canvas, const TRect& area);

  QPointer<TPlotComponent> plot;
};

/// Edits a plot's margins, orientation and document name, and the preview's paper size.
class TPlotPreviewSettingsForm : public TForm {
  Q_OBJECT

 public:
  explicit TPlotPreviewSettingsForm(QWidget* parent);
  /// Shows the form modally with the preview's settings. It changes nothing and answers false unless the user
  /// confirms.
  bool Execute(TPlotPreviewForm& preview);
};
