#include "widgets/plot/output/PlotPreview.h"

#include "platform/Dialogs.h"
#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotUtilities.h"
#include "widgets/plot/editor/controls/EditorButton.h"
#include "widgets/plot/editor/controls/EditorChoices.h"
#include "widgets/plot/editor/controls/EditorEdit.h"
#include "widgets/plot/output/PlotOutputScope.h"

namespace {

constexpr QSize kLeastFormSize{500, 300};
constexpr int kSheetBorder = 20, kSheetShift = -5, kShadowShift = 7;
/// The printer drivers' numbers for Letter, Legal, A3, A4 and A5.
constexpr int kPaperCodes[] = {1, 5, 8, 9, 11};

struct MarginEdit {
  const char* Name;
  double TPlotPreviewForm::*Field;
};

constexpr MarginEdit kMarginEdits[] = {
    {"PrintMarginLeftEdit", &TPlotPreviewForm::PrintMarginLeft},
    {"PrintMarginTopEdit", &TPlotPreviewForm::PrintMarginTop},
    {"PrintMarginRightEdit", &TPlotPreviewForm::PrintMarginRight},
    {"PrintMarginBottomEdit", &TPlotPreviewForm::PrintMarginBottom},
};

/// Played at a whole multiple of its size and then shrunk, because any other scale drops some one-pixel lines.
QImage Rasterize(const QPicture& picture, QSize pixels) {
  const QSize size = picture.boundingRect().size();
  TBitmap whole(size.width(), size.height(), std::ceil(static_cast<double>(pixels.width()) / size.width()));
  TCanvas(whole).Painter().drawPicture(0, 0, picture);
  return whole.Image().scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

TPlotPreviewPage::TPlotPreviewPage(QSize box, QSizeF paper, const QMarginsF& margins) {
  const QSize room = box - QSize(kSheetBorder, kSheetBorder);
  if (room.isEmpty()) return;
  const double fit = std::min(room.width() / paper.width(), room.height() / paper.height());
  const int width = Round(fit * paper.width()), height = Round(fit * paper.height());
  Sheet = TRect::Bounds(box.width() / 2 + kSheetShift, box.height() / 2 + kSheetShift, 0, 0)
              .Inflated(width / 2, height / 2);

  // The limit keeps the sums within an int, whatever was typed as a margin.
  const auto pixels = [perInch = Round(width / paper.width())](double inches) {
    constexpr int kFarOutside = 1 << 20;
    return std::clamp(Round(inches * perInch), -kFarOutside, kFarOutside);
  };
  Printable = TRect::Bounds(Sheet.Left + pixels(margins.left()), Sheet.Top + pixels(margins.top()),
                            width - pixels(margins.left() + margins.right()),
                            height - pixels(margins.top() + margins.bottom()));
}

TPlotPreviewForm::TPlotPreviewForm(TPlotComponent& plot)
    : TForm(plot.window()),
      Instrument(plot),
      PrintMarginLeft(plot.PrintMarginLeft()),
      PrintMarginTop(plot.PrintMarginTop()),
      PrintMarginRight(plot.PrintMarginRight()),
      PrintMarginBottom(plot.PrintMarginBottom()),
      PrintOrientation(plot.PrintOrientation()),
      PrintDocumentName(plot.PrintDocumentName()),
      plot(&plot) {
  THandlers handlers;
  ADD_HANDLER(handlers, PreviewPaint);
  ADD_HANDLER(handlers, PrintButtonClick);
  ADD_HANDLER(handlers, SettingsButtonClick);
  Load("plot/Preview.xml", handlers);
  setMinimumSize(kLeastFormSize);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  ShowDocumentName();
  // A handler may delete the plot with deleteLater, which this form's own loop then runs: the preview ends with it.
  connect(&plot, &QObject::destroyed, this, [this] { Hide(); });
}

void TPlotPreviewForm::DoTranslation() {
  if (plot) plot->TranslateForm(*this);
}

void TPlotPreviewForm::ShowDocumentName() { SetCaption(PrintDocumentName + " (Preview)"); }

QSizeF TPlotPreviewForm::PaperInches() const {
  QSizeF paper;
  const bool listed = PrintSize >= 0 && PrintSize < std::ssize(kPaperCodes);
  iPaperSize(kPaperCodes[listed ? PrintSize : 0], paper.rwidth(), paper.rheight());
  return PrintOrientation == poLandscape ? paper.transposed() : paper;
}

void TPlotPreviewForm::PreviewPaint(TPlotPaintBox& box, TCanvas& canvas) {
  canvas.FillRect(box.ClientRect(), clBtnFace);
  if (!plot) return;
  try {
    {
      const TPlotOutputScope output(*plot);
      emit plot->OnBeforePrint(this);
      const TPlotPreviewPage page(
          box.size(), PaperInches(),
          {plot->PrintMarginLeft(), plot->PrintMarginTop(), plot->PrintMarginRight(), plot->PrintMarginBottom()});
      canvas.FillRect(page.Sheet.Offset(kShadowShift, kShadowShift), clBlack);
      canvas.Pen = {clBlack};
      canvas.Brush = {clWhite};
      canvas.Rectangle(page.Sheet);
      DrawPlot(canvas, page.Printable.Intersected(page.Sheet));
    }
    emit plot->OnAfterPrint(this);
  } catch (const std::exception& error) {
    // A message box would be painted over, and fail, again and again. A handler's own exception is shown alike.
    canvas.FillRect(box.ClientRect(), clBtnFace);
    canvas.DrawText(QString::fromUtf8(error.what()), box.ClientRect().Inflated(-kSheetBorder, -kSheetBorder),
                    dtWordBreak | dtNoPrefix);
  }
}

/// As large as fits, in the area's top left corner.
void TPlotPreviewForm::DrawPlot(TCanvas& canvas, const TRect& area) {
  if (area.IsEmpty() || plot->ClientRect().IsEmpty()) return;
  const QPicture& picture = plot->GetSnapShotPicture().Picture;
  const QSize size = picture.boundingRect().size().scaled(area.Width(), area.Height(), Qt::KeepAspectRatio);
  if (size.isEmpty()) return;
  canvas.Painter().drawImage(QRect(area.TopLeft().ToQt(), size), Rasterize(picture, size * devicePixelRatio()));
}

void TPlotPreviewForm::PrintButtonClick() {
  // The print dialog's loop may take this form, as a handler's deleteLater runs there.
  const QPointer<TPlotPreviewForm> self(this);
  if (plot) plot->PrintChart();
  if (self) Invalidate();
}

void TPlotPreviewForm::SettingsButtonClick() {
  // A handler may delete the plot, this form or its window while the settings are open, as their loop runs its
  // deleteLater. The settings form is this one's child, so it goes with it.
  const QPointer<TPlotPreviewForm> self(this);
  const bool confirmed = [this] {
    const THeldDialog<TPlotPreviewSettingsForm> settings(this);
    return settings->Execute(*this);
  }();
  if (!self || !confirmed || !plot) return;
  plot->SetPrintMarginLeft(PrintMarginLeft);
  plot->SetPrintMarginTop(PrintMarginTop);
  plot->SetPrintMarginRight(PrintMarginRight);
  plot->SetPrintMarginBottom(PrintMarginBottom);
  plot->SetPrintOrientation(PrintOrientation);
  plot->SetPrintDocumentName(PrintDocumentName);
  ShowDocumentName();
  Invalidate();
}

TPlotPreviewSettingsForm::TPlotPreviewSettingsForm(QWidget* parent) : TForm(parent) {
  Load("plot/PreviewSettings.xml");
}

bool TPlotPreviewSettingsForm::Execute(TPlotPreviewForm& preview) {
  auto& orientation = Find<TEditorRadioGroup>("PrintOrientationRadioGroup");
  auto& documentName = Find<TEditorEdit>("PrintDocumentNameEdit");
  auto& paperSize = Find<TEditorComboBox>("PaperSizeComboBox");
  for (const MarginEdit& margin : kMarginEdits) Find<TEditorEdit>(margin.Name).SetAsFloat(preview.*margin.Field);
  orientation.SetAsInteger(preview.PrintOrientation);
  documentName.SetAsString(preview.PrintDocumentName);
  paperSize.SetAsInteger(preview.PrintSize);
  static_cast<TPlotComponent&>(preview.Instrument).TranslateForm(*this);
  // This form is the preview's child: once the preview has gone, so has this form.
  const QPointer<TPlotPreviewForm> alive(&preview);
  if (ShowModal() != mrOk || !alive) return false;

  for (const MarginEdit& margin : kMarginEdits) preview.*margin.Field = Find<TEditorEdit>(margin.Name).AsFloat();
  preview.PrintOrientation = orientation.AsInteger() == poLandscape ? poLandscape : poPortrait;
  preview.PrintDocumentName = documentName.AsString();
  preview.PrintSize = paperSize.AsInteger();
  return true;
}
