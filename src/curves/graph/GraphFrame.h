// The lowest layer of the response graphs: their properties, ranges and layout, and all that is drawn around curves.
#pragma once

#include "curves/graph/GraphScale.h"
#include "curves/graph/LabelFormat.h"
#include "curves/graph/PaintPage.h"
#include "platform/BasicControls.h"

PUBLISHED_SCOPED_ENUM(TMyAxisStyle, Box, Centered, CenteredBox, LB, None);
PUBLISHED_ENUM(TFFTNumber, n256, n512, n1024, n2048, n4096);
PUBLISHED_ENUM(TSampleRate, n48000, n96000, n192000);

/// A text and the place of its top left corner on a page.
struct TGraphText {
  QString Text;
  TPoint At;
  TFont Font;
};

/// An x value is the index of a point of a response that is spread logarithmically from 1 Hz to half the sample
/// rate, so the linear x format reads as a logarithmic frequency axis.
///
/// Nothing is drawn outside a paint event: a change marks the pages that it affects, and a hidden graph holds no
/// pictures at all.
class TGraphFrame : public TPaintBox {
  Q_OBJECT
  PUBLISHED(bool, AutoRedraw, true)  // off: changes wait for the next paint
  PUBLISHED(TColor, AxisColor, TColor(0x008C00))
  PUBLISHED(TMyAxisStyle, AxisStyle, TMyAxisStyle::CenteredBox)
  PUBLISHED_WITH_SETTER(TMyAxisFormat, XAxisFormat, TMyAxisFormat::Linear)
  PUBLISHED_WITH_SETTER(TMyAxisFormat, YAxisFormat, TMyAxisFormat::Linear)
  PUBLISHED_THEN(bool, ShowXLabel, LayoutChanged(), true)
  PUBLISHED_THEN(bool, ShowYLabel, LayoutChanged(), true)
  PUBLISHED_WITH_SETTER(bool, YAutoScale, true)
  PUBLISHED_WITH_SETTER(bool, XAutoScale, true)
  PUBLISHED_THEN(double, YMax, RangeChanged(), 18)
  PUBLISHED_THEN(double, YMin, RangeChanged(), -18)
  PUBLISHED_THEN(double, XMax, RangeChanged(), 4130)
  PUBLISHED_THEN(double, XMin, RangeChanged(), 1030)
  PUBLISHED(bool, ShowCoordinates, true)
  PUBLISHED_THEN(int, YLabelPrecision, LayoutChanged(), 5)
  PUBLISHED_THEN(int, XLabelPrecision, LayoutChanged(), 4)
  PUBLISHED_THEN(int, XLabelDigits, LayoutChanged(), 4)
  PUBLISHED_THEN(int, YLabelDigits, LayoutChanged(), 4)
  PUBLISHED_THEN(TStringFloatFormat, YLabelFormat, LayoutChanged(), sffGeneral)
  PUBLISHED_THEN(TStringFloatFormat, XLabelFormat, LayoutChanged(), sffGeneral)
  PUBLISHED(bool, ShowVertGrid, true)
  PUBLISHED(bool, ShowHorzGrid, true)
  PUBLISHED(bool, ShowVertTicks, true)
  PUBLISHED(bool, ShowHorzTicks, true)
  PUBLISHED_WITH_SETTER(int, VertTickLength, 0)
  PUBLISHED_WITH_SETTER(int, HorzTickLength, 0)
  PUBLISHED_WITH_SETTER(int, NumVertGrid, 10)  // per decade, in the logarithmic x format only
  PUBLISHED_WITH_SETTER(int, NumHorzGrid, 11)
  PUBLISHED(TColor, GridColor, TColor(0x004800))
  PUBLISHED_THEN(bool, ShowXTitle, LayoutChanged(), false)
  PUBLISHED_THEN(bool, ShowYTitle, LayoutChanged(), false)
  PUBLISHED_THEN(bool, ShowPlotTitle, LayoutChanged(), false)
  PUBLISHED(QString, XTitle, "Frequency ")
  PUBLISHED(QString, YTitle, "dB")
  PUBLISHED(QString, PlotTitle, "Frequency Response")
  PUBLISHED_THEN(TFont, PlotTitleFont, LayoutChanged(), {.Color = clLime})
  PUBLISHED_THEN(TFont, AxisTitleFont, LayoutChanged(), {.Color = clLime})
  PUBLISHED_THEN(TFont, AxisLabelFont, LayoutChanged(), {.Color = clYellow})
  PUBLISHED_THEN(TFont, MouseCoordFont, LayoutChanged(), {.Color = clLime})
  PUBLISHED(TFFTNumber, FFTNuimber, n4096)
  PUBLISHED(TSampleRate, SampleRate, n48000)
  DECLARED_DEFAULT(Color, clBlack)

  /// The areas of the control, each drawn as a picture of its own.
  enum Page {
    PlotPage,
    XLabelPage,
    YLabelPage,
    XTitlePage,
    YTitlePage,
    PlotTitlePage,
    RightMarginPage,
    CoordPage,  // the values under the pointer, over the top right corner of the plot area
    PageCount
  };

  explicit TGraphFrame(QWidget* parent);

  void SetXYMinMax(double xMin, double xMax, double yMin, double yMax);

  /// The plot area within the control. Its origin depends on the label font.
  const TRect& PlotRect() const { return pages[PlotPage].ScreenRect(); }
  int GetPlotWidth() const { return PlotRect().Width(); }
  int GetPlotHeight() const { return PlotRect().Height(); }
  bool SetPlotWidth(int width);
  /// From values to pixels within the plot area.
  double ScreenX(double x) const { return GetPlotWidth() * XScale().Fraction(x); }
  double ScreenY(double y) const { return GetPlotHeight() - GetPlotHeight() * YScale().Fraction(y); }
  // The same for the points of curves.
  double FFTScreenX(double x) const { return ScreenX(x); }
  double FFTScreenY(double y) const { return ScreenY(y); }
  /// From pixels within the control to values.
  double PlotX(int x) const;
  double PlotY(int y) const;

  /// Placed on the band under the plot area and on the column left of it.
  std::vector<TGraphText> XAxisLabels() const;
  std::vector<TGraphText> YAxisLabels() const;

  /// Shares the control out among the pages, dropping the labels and titles for which there is no room.
  void ResizePaintPage();
  /// Draws everything anew and shows it.
  void Redraw();
  /// Shows the pages as they are.
  void RedrawScreen() { update(); }
  /// Blanks the pages until they are next drawn; the curves are kept.
  void ClearPlot();
  /// Shows the plot area. Changes of curves and overlays wait for this, so that several cost one paint.
  void UpdateCurvePage() { UpdatePaintPage(PlotPage); }
  /// Shows a page as it is now, drawing it first if it is not up to date.
  void UpdatePaintPage(Page page) { Invalidate(pages[page].ScreenRect()); }
  const TPaintPage& PaintPage(Page page) const { return pages[page]; }

  // Each has its pages drawn anew. The plot area waits for UpdateCurvePage(); the labels and titles are shown.
  void DrawAllPlots() { pages[PlotPage].Invalidate(); }
  void DrawXAxisLabels() { DrawAndShow({XLabelPage}); }
  void DrawYAxisLabels() { DrawAndShow({YLabelPage}); }
  void DrawTitles() { DrawAndShow({PlotTitlePage, XTitlePage, YTitlePage, RightMarginPage}); }
  void DrawPlotsAndLabelsNoUpdate() {
    DrawAllPlots();
    DrawAndShow({XLabelPage, YLabelPage});
  }
  /// As DrawPlotsAndLabelsNoUpdate(), and shows the plot area too.
  void DrawPlotsAndLabels() { DrawAndShow({PlotPage, XLabelPage, YLabelPage}); }

  // Keep the ranges usable: on a logarithmic axis both limits are positive, and no range is empty.
  void CalculateLogMaxMin();
  void CompareMaxMin();
  /// The axis that scales itself takes the range of the data.
  void FindXMaxMin() { FindMaxMin(Qt::Horizontal); }
  void FindYMaxMin() { FindMaxMin(Qt::Vertical); }
  bool HoldsPictures() const;

 protected:
  TGraphScale XScale() const { return {FXMin, FXMax, FXAxisFormat}; }
  TGraphScale YScale() const { return {FYMin, FYMax, FYAxisFormat}; }
  QString FormatX(double value) const { return FormatLabel(FXLabelFormat, FXLabelPrecision, FXLabelDigits, value); }
  QString FormatY(double value) const { return FormatLabel(FYLabelFormat, FYLabelPrecision, FYLabelDigits, value); }
  /// The width of the longest text that a number format can give.
  static int WidestNumber(const TFont& font, TStringFloatFormat format, int precision, int digits);
  static void DrawTexts(TCanvas& canvas, const std::vector<TGraphText>& texts);

  /// Fits the axes that scale themselves to the data. To be called after a change of the data.
  void FollowData();
  void LayoutChanged();
  void InvalidatePlotPage() { pages[PlotPage].Invalidate(); }
  bool IsCleared() const { return pages[PlotPage].IsErased(); }
  /// Copies a page to the control; `draw` draws it first, from the page's font, when it is not up to date.
  void ShowPage(Page page, TCanvas& canvas, const std::function<void(TCanvas&)>& draw) {
    pages[page].Show(canvas, FColor, draw);
  }
  void InvalidatePage(Page page) { pages[page].Invalidate(); }

  /// The least and the greatest value of the data along one axis.
  virtual std::pair<double, double> DataRange(Qt::Orientation axis) const = 0;
  /// Draws what seldom changes over the grid, on the grid's page. InvalidatePlotPage() has it drawn again.
  virtual void DrawOnPlotPage(TCanvas& canvas) const = 0;
  /// Draws over that page at every paint, in the plot area's coordinates and clipped to it.
  virtual void PaintPlotArea(TCanvas& canvas) = 0;
  virtual void PagesResized() {}
  virtual double YLabelFactor() const { return 1; }
  virtual QString YLabelUnit() const { return "dB"; }

  void Paint(TCanvas& canvas) override;
  void PropertyChanged() override;
  void ColorChanged() override { PropertyChanged(); }
  void Resized() override;
  void Loaded() override { ResizePaintPage(); }
  void hideEvent(QHideEvent* event) override;

 private:
  struct GridLine {
    int Position;
    bool IsDecade;
  };

  void RangeChanged();
  void KeepRangesValid();
  void DrawAndShow(std::initializer_list<Page> shown);
  void FindMaxMin(Qt::Orientation axis);
  double PointOfLogFrequency(double logFrequency) const;

  std::vector<int> HorizontalLines() const;
  std::vector<GridLine> VerticalLines() const;
  void DrawPage(Page page, TCanvas& canvas) const;
  void DrawGrid(TCanvas& canvas) const;
  void DrawTicks(TCanvas& canvas) const;
  void DrawAxis(TCanvas& canvas) const;
  TGraphText Title(Page page) const;

  std::array<TPaintPage, PageCount> pages;
  bool laidOut = false;
};
