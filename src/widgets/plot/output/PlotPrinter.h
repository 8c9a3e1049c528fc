#pragma once

#include <QPointer>
#include <memory>
#include <optional>

class QPainter;
class QPrintDialog;
class QPrinter;
class TPlotComponent;

/// A sheet as it is turned.
struct TPlotPaper {
  static constexpr double kCentimetersPerInch = 2.54;

  double WidthInches = 0;
  double HeightInches = 0;
  int WidthPixels = 0;
  int HeightPixels = 0;
};

/// Prints a plot, one span of its first X axis on each page.
class TPlotPrinter {
 public:
  explicit TPlotPrinter(TPlotComponent& plot);
  ~TPlotPrinter();

  /// Made on first use, because that asks the system for its printers. It keeps what the print dialog chose.
  QPrinter& Device();
  /// The sheet of the last print; before the first, the one that the plot's settings would print on.
  TPlotPaper Paper();
  void Print();

 private:
  void SelectNamedPrinter();
  void ApplyOrientation();
  TPlotPaper Measure();
  /// Shows the print dialog; false when it was cancelled or the plot went meanwhile.
  bool Choose();
  void PrintJob();
  void PrintPages(QPainter& painter);
  void PrintPage(QPainter& painter);

  TPlotComponent& plot;
  std::unique_ptr<QPrinter> device;
  std::optional<TPlotPaper> lastPaper;
  QPointer<QPrintDialog> dialog;
};
