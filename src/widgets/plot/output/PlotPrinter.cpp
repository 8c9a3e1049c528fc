/*
 * Prints a plot by moving its first X axis along, one span for each page, and drawing the plot
 * through a scaled painter. A print sets up the device, may ask through the dialog, notes the axis
 * range in the plot and then runs the job. The job measures the sheet before it draws, because the
 * page code reads that stored measure. Scope objects put the plot back afterwards, also when a
 * page throws.
 */
#include "widgets/plot/output/PlotPrinter.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotUtilities.h"
#include "widgets/plot/output/PlotOutputScope.h"

namespace {

/// Undoes the paging, and what the handlers of the print events did to fit the plot to the paper.
class ScreenLayout {
 public:
  explicit ScreenLayout(TPlotComponent& plot) : plot(plot) {}
  ScreenLayout(const ScreenLayout&) = delete;
  // Runs during unwinding too, where an escaping exception would end the program, so errors of the
  // size and axis setters are swallowed one by one and the later steps still run.
  ~ScreenLayout() {
    plot.SetOuterMarginLeft(margins.left());
    plot.SetOuterMarginTop(margins.top());
    plot.SetOuterMarginRight(margins.right());
    plot.SetOuterMarginBottom(margins.bottom());
    IgnoringErrors([this] { plot.SetSize(size.width(), size.height()); });
    if (axis) IgnoringErrors([this] { axis->SetMin(min); });
    if (axis) IgnoringErrors([this] { axis->SetSpan(span); });
  }

 private:
  TPlotComponent& plot;
  // Tracked, so that an axis deleted by a handler is skipped on restoring. It must stay declared
  // before min and span, whose initializers read it.
  QPointer<TPlotAxis> axis = &plot.GetXAxis(0);
  double min = axis->Min();
  double span = axis->Span();
  QSize size = plot.size();
  QMargins margins{plot.OuterMarginLeft(), plot.OuterMarginTop(), plot.OuterMarginRight(), plot.OuterMarginBottom()};
};

}  // namespace

TPlotPrinter::TPlotPrinter(TPlotComponent& plot) : plot(plot) {}

// An open print dialog goes first, while the printer that it shows still lives; its loop then ends.
TPlotPrinter::~TPlotPrinter() { delete dialog.data(); }

QPrinter& TPlotPrinter::Device() {
  if (!device) device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *device;
}

// Before the first job this sets the printer and orientation on the device itself. Once a job has
// measured its sheet, that measure is answered, even if the job failed later.
TPlotPaper TPlotPrinter::Paper() {
  if (lastPaper) return *lastPaper;
  SelectNamedPrinter();
  ApplyOrientation();
  return Measure();
}

void TPlotPrinter::SelectNamedPrinter() {
  const QString name = plot.PrinterName().trimmed();
  // A blank or unknown name leaves the device with the printer it has.
  if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name)) Device().setPrinterName(name);
}

void TPlotPrinter::ApplyOrientation() {
  Device().setPageOrientation(plot.PrintOrientation() == poLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

TPlotPaper TPlotPrinter::Measure() {
  TPlotPaper paper;
  iPrinterPaperSize(Device(), paper.WidthInches, paper.HeightInches);
  // At 600 dots per inch, 8.5 inches become 5100 pixels.
  paper.WidthPixels = Round(Device().logicalDpiX() * paper.WidthInches);
  paper.HeightPixels = Round(Device().logicalDpiY() * paper.HeightInches);
  return paper;
}

void TPlotPrinter::Print() {
  PrefixingErrors("Error Printing : ", [this] {
    // A print event handler that calls Print again ends here, as the outer job's painter is still
    // active.
    if (Device().paintingActive()) throw EException("Printing in progress");
    ApplyOrientation();
    Device().setDocName(plot.PrintDocumentName());
    // After a false answer this object may be gone, so nothing of it may be touched any more.
    if (plot.PrintShowDialog() && !Choose()) return;
    // PrintPages reads these after OnBeforePrint, so a handler of that event can still change the
    // range.
    plot.PrintXStart = plot.GetXAxis(0).Min();
    plot.PrintXStop = plot.GetXAxis(0).Max();
    PrintJob();
  });
}

bool TPlotPrinter::Choose() {
  // A handler may delete the plot inside the dialog's loop, and this printer with it.
  const QPointer<TPlotComponent> alive(&plot);
  dialog = new QPrintDialog(&Device(), &plot);
  const bool accepted = dialog->exec() == QDialog::Accepted;
  // This test comes before any use of the dialog member, which died with the plot.
  if (!alive) return false;
  delete dialog.data();
  return accepted;
}

void TPlotPrinter::PrintJob() {
  SelectNamedPrinter();
  Device().setFullPage(true);  // margins count from the edge of the sheet, not of its printable area
  lastPaper = Measure();
  QPainter painter;
  if (!painter.begin(&Device())) throw EException("The print job could not be started");
  {
    // Destroyed in reverse order: the screen layout returns while the output scope still holds,
    // and both are done before the painter ends.
    const TPlotOutputScope output(plot);
    const ScreenLayout screenLayout(plot);
    plot.Master().DeSelectAll();
    plot.RaiseOwn(&TPlotEvents::OnBeforePrint);
    PrintPages(painter);
    plot.RaiseOwn(&TPlotEvents::OnAfterPrint);
  }
  if (!painter.end() || Device().printerState() == QPrinter::Error)
    throw EException("The print job could not be finished");
}

void TPlotPrinter::PrintPages(QPainter& painter) {
  const TPlotMasterManager::Delivery delivery(plot.Master());
  TPlotAxis& axis = plot.GetXAxis(0);
  // Evaluated anew at each call, since handlers and the loop move the axis. For a range of 0 to 25
  // and a span of 10, pages start at 0, 10 and 20; the third is the last, as its Max of 30 reaches
  // 25.
  const auto isLastPage = [&] { return axis.Max() >= plot.PrintXStop; };
  axis.SetMin(plot.PrintXStart);
  for (int page = 1; axis.Min() < plot.PrintXStop; ++page) {
    plot.RaiseOwn(&TPlotEvents::OnBeforePrintPage, page, isLastPage());
    PrintPage(painter);
    // A span too small to change Min would print one page for ever.
    if (axis.Max() <= axis.Min() || isLastPage()) break;
    // Asked for only when another page follows, so the job does not end with a blank sheet.
    if (!Device().newPage()) throw EException("A new page could not be started");
    axis.SetMin(axis.Max());
  }
}

void TPlotPrinter::PrintPage(QPainter& painter) {
  const int dpiX = Device().logicalDpiX(), dpiY = Device().logicalDpiY();
  const double width = lastPaper->WidthPixels - (plot.PrintMarginLeft() + plot.PrintMarginRight()) * dpiX;
  const double height = lastPaper->HeightPixels - (plot.PrintMarginTop() + plot.PrintMarginBottom()) * dpiY;
  // Put as a negation so that a margin that is not a number fails as well.
  if (!(width > 0 && height > 0)) throw EException("The margins leave no room on the paper");
  if (plot.ClientRect().IsEmpty()) return;
  // The smaller ratio keeps the plot's shape: 600 by 300 in a room of 4800 by 6300 gives 8, not
  // 21.
  const double scale = std::min(width / plot.Width(), height / plot.Height());
  plot.ReCalcLayout();
  // Without this, each page would add its shift and scale to those of the page before.
  painter.resetTransform();
  painter.translate(Round(dpiX * plot.PrintMarginLeft()), Round(dpiY * plot.PrintMarginTop()));
  painter.scale(scale, scale);
  TCanvas canvas(painter);
  const TCanvas::Clip clip(canvas, plot.ClientRect());
  plot.DrawToCanvas(canvas);
}
