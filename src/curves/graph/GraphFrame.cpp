// Properties, ranges and layout. What the pages show is in GraphAxes.cpp.
#include "curves/graph/GraphFrame.h"

#include <map>
#include <numbers>

namespace {

constexpr int kRightMargin = 10;
constexpr int kTopMargin = 10;
// The y labels are far shorter than the longest number that their column is measured by.
constexpr int kYLabelOverhang = 30;

/// A logarithmic axis needs positive limits; `minShare` is the part of the maximum that a bad minimum becomes.
void KeepPositive(double& min, double& max, TMyAxisFormat format, double minShare) {
  if (format != TMyAxisFormat::Log) return;
  // The maximum is mended first, as the minimum is derived from it: with a share of 0.1, -5 to -1
  // becomes 1 to 10.
  if (max <= 0) max = 10;
  if (min <= 0) min = minShare * max;
}

void KeepApart(double min, double& max, TMyAxisFormat format) {
  // 5 to 5 becomes 5 to 6, or 5 to 50 on a logarithmic axis.
  if (max == min) max = format == TMyAxisFormat::Log ? min * 10 : max + 1;
}

void KeepValid(double& min, double& max, TMyAxisFormat format, double minShare) {
  // Must come before KeepApart, whose factor of 10 would leave a range of 0 to 0 as it is.
  KeepPositive(min, max, format, minShare);
  KeepApart(min, max, format);
}

/// On the change to a logarithmic axis, a range that does not suit it becomes one decade.
void EnterFormat(double& min, double& max, TMyAxisFormat format) {
  // Makes the minimum follow a maximum that is about to be replaced. Otherwise 20 to -1 would end
  // as 20 to 10 instead of 1 to 10.
  if (format == TMyAxisFormat::Log && max <= 0) min = 0;
  KeepValid(min, max, format, 0.1);
}

}  // namespace

TGraphFrame::TGraphFrame(QWidget* parent) : TPaintBox(parent) {
  FColor = clBlack;
  // Qt does not clear the background of such a widget, so Paint has to cover the whole area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetSize(500, 250);
}

void TGraphFrame::SetXAxisFormat(TMyAxisFormat value) {
  FXAxisFormat = value;
  FindMaxMin(Qt::Horizontal);
  EnterFormat(FXMin, FXMax, value);
  PropertyChanged();
}

void TGraphFrame::SetYAxisFormat(TMyAxisFormat value) {
  FYAxisFormat = value;
  // The format is set before this call, because the new limits are checked by it. An axis that
  // scales itself leaves here with a valid range, so EnterFormat has work to do only for fixed
  // limits.
  FindMaxMin(Qt::Vertical);
  EnterFormat(FYMin, FYMax, value);
  PropertyChanged();
}

void TGraphFrame::SetXAutoScale(bool value) {
  FXAutoScale = value;
  FindMaxMin(Qt::Horizontal);
  PropertyChanged();
}

void TGraphFrame::SetYAutoScale(bool value) {
  FYAutoScale = value;
  FindMaxMin(Qt::Vertical);
  PropertyChanged();
}

void TGraphFrame::SetVertTickLength(int value) {
  FVertTickLength = std::clamp(value, 0, Height());
  PropertyChanged();
}

void TGraphFrame::SetHorzTickLength(int value) {
  FHorzTickLength = std::clamp(value, 0, Width());
  PropertyChanged();
}

void TGraphFrame::SetNumVertGrid(int value) {
  FNumVertGrid = std::max(value, 0);
  PropertyChanged();
}

void TGraphFrame::SetNumHorzGrid(int value) {
  FNumHorzGrid = std::max(value, 0);
  PropertyChanged();
}

void TGraphFrame::SetXYMinMax(double xMin, double xMax, double yMin, double yMax) {
  // All four are stored before any check, so that no limit is compared with the old value of its
  // partner.
  std::tie(FXMin, FXMax, FYMin, FYMax) = {xMin, xMax, yMin, yMax};
  RangeChanged();
}

void TGraphFrame::RangeChanged() {
  KeepRangesValid();
  PropertyChanged();
}

void TGraphFrame::KeepRangesValid() {
  CalculateLogMaxMin();
  CompareMaxMin();
}

void TGraphFrame::CalculateLogMaxMin() {
  // A bad minimum costs x one decade and y two: 0 to 100 becomes 10 to 100 on x, but 1 to 100 on
  // y.
  KeepPositive(FXMin, FXMax, FXAxisFormat, 0.1);
  KeepPositive(FYMin, FYMax, FYAxisFormat, 0.01);
}

void TGraphFrame::CompareMaxMin() {
  KeepApart(FXMin, FXMax, FXAxisFormat);
  KeepApart(FYMin, FYMax, FYAxisFormat);
}

void TGraphFrame::DrawAndShow(std::initializer_list<Page> shown) {
  for (const Page page : shown) {
    pages[page].Invalidate();
    UpdatePaintPage(page);
  }
}

void TGraphFrame::FindMaxMin(Qt::Orientation axis) {
  const bool isX = axis == Qt::Horizontal;
  // For fixed limits DataRange is not called, so responses that wait to be computed are left
  // waiting.
  if (!(isX ? FXAutoScale : FYAutoScale)) return;
  (isX ? std::tie(FXMin, FXMax) : std::tie(FYMin, FYMax)) = DataRange(axis);
  KeepRangesValid();
}

void TGraphFrame::FollowData() {
  const std::array before{FXMin, FXMax, FYMin, FYMax};
  FindMaxMin(Qt::Horizontal);
  FindMaxMin(Qt::Vertical);
  // New data within the same limits leaves grid and labels valid; dropping the plot page is then
  // up to the caller.
  if (before != std::array{FXMin, FXMax, FYMin, FYMax} || IsCleared()) PropertyChanged();
}

double TGraphFrame::PlotX(int x) const {
  return XScale().ValueAt(static_cast<double>(x - PlotRect().Left) / std::max(GetPlotWidth(), 1));
}

double TGraphFrame::PlotY(int y) const {
  // Rows count downwards, so the share is taken from the bottom: between 100 and 300, row 250
  // gives 0.25. The lower limit of 1 avoids a division by zero for an empty plot area.
  return YScale().ValueAt(static_cast<double>(PlotRect().Bottom - y) / std::max(GetPlotHeight(), 1));
}

bool TGraphFrame::SetPlotWidth(int width) {
  // Only the plot page changes; the next ResizePaintPage derives its width from the control again.
  pages[PlotPage].SetRect(TRect::Bounds(PlotRect().Left, PlotRect().Top, width, GetPlotHeight()));
  return true;
}

int TGraphFrame::WidestNumber(const TFont& font, TStringFloatFormat format, int precision, int digits) {
  // Measuring takes milliseconds, and all graphs of a window ask the same question.
  static std::map<std::tuple<QString, int, std::uint32_t, int, int, int>, int> known;
  // A new entry starts at 0 and is raised by the loop. Whatever affects the measured text must be
  // part of the key.
  const auto [entry, isNew] = known.try_emplace({font.Name, font.Size, font.Style.Bits(), format, precision, digits});
  if (isNew) {
    for (int exponent = -100; exponent <= 100; ++exponent) {
      const QString text = FormatLabel(format, precision, digits, std::numbers::pi * std::pow(10, exponent));
      entry->second = std::max(entry->second, font.TextWidth(text));
    }
  }
  return entry->second;
}

void TGraphFrame::ResizePaintPage() {
  // The layout works inwards from the edges. With a height of 300, an axis title font 15 high and
  // labels 10 high, the title takes 30, labelBottom is 270 and the plot area ends at 258.
  const int titleSize = FShowXTitle || FShowYTitle ? 2 * FAxisTitleFont.TextHeight() : 0;
  const int labelBottom = Height() - (FShowXTitle ? titleSize : 0);
  const int bottom = FShowXLabel ? Trunc(labelBottom - 1.2 * FAxisLabelFont.TextHeight()) : labelBottom;
  const int top = FShowPlotTitle ? 2 * FPlotTitleFont.TextHeight() : kTopMargin;
  const int titleRight = FShowYTitle ? titleSize : 0;
  int left = titleRight;
  if (FShowYLabel) {
    const int widest = WidestNumber(FAxisLabelFont, FXLabelFormat, std::max(FXLabelPrecision, FYLabelPrecision),
                                    std::max(FXLabelDigits, FYLabelDigits));
    // A widest number of 70 pixels makes a column of 44.
    left += std::max(widest + 4 - kYLabelOverhang, 0);
  } else if (FShowYTitle) {
    left -= kYLabelOverhang;  // the title's column reaches under the plot area as the labels' column would
  }

  // Without room in height, titles and x labels are switched off and the layout starts over. It
  // recurses only once for this, as the flags are then false, and they stay false when the graph
  // grows again.
  if (top > bottom && (FShowPlotTitle || FShowXLabel || FShowXTitle)) {
    FShowPlotTitle = FShowXLabel = FShowXTitle = false;
    return ResizePaintPage();
  }
  if (left > Width() && (FShowYLabel || FShowYTitle)) {
    FShowYLabel = FShowYTitle = false;
    return ResizePaintPage();
  }
  // If there is still no room for a plot area, the pages keep their former rectangles.
  if (top < bottom && left < Width()) {
    const int right = Width() - kRightMargin;
    pages[PlotPage].SetRect({left, top, right, bottom});
    pages[XLabelPage].SetRect({left, bottom, right, labelBottom});
    pages[XTitlePage].SetRect({left, labelBottom, right, Height()});
    pages[YLabelPage].SetRect({titleRight, top, left, Height()});
    pages[YTitlePage].SetRect({0, top, titleRight, Height()});
    pages[PlotTitlePage].SetRect({0, 0, right, FShowPlotTitle ? top : 0});
    pages[RightMarginPage].SetRect({right, 0, Width(), Height()});
  }
  const int coordWidth =
      FMouseCoordFont.TextWidth("x = ") + WidestNumber(FMouseCoordFont, FYLabelFormat, FYLabelPrecision, FYLabelDigits);
  // Read after the plot page has been placed, since the coordinates hang from its top edge.
  const int coordTop = PlotRect().Top + 4;
  pages[CoordPage].SetRect(
      TRect::Bounds(Width() - coordWidth - 5, coordTop, coordWidth, 2 * FMouseCoordFont.TextHeight() + 8));
  pages[PlotPage].SetFont(FAxisLabelFont);
  pages[XLabelPage].SetFont(FAxisLabelFont);
  pages[YLabelPage].SetFont(FAxisLabelFont);
  pages[XTitlePage].SetFont(FAxisTitleFont);
  pages[YTitlePage].SetFont(FAxisTitleFont);
  pages[PlotTitlePage].SetFont(FPlotTitleFont);
  pages[CoordPage].SetFont(FMouseCoordFont);
  laidOut = true;
  PagesResized();
}

void TGraphFrame::LayoutChanged() {
  if (!Loading()) ResizePaintPage();
  PropertyChanged();
}

void TGraphFrame::Resized() {
  // Before the first layout there is nothing to adjust; LayoutChanged or the first Paint makes it.
  if (laidOut) ResizePaintPage();
  TPaintBox::Resized();
}

void TGraphFrame::PropertyChanged() {
  // The pages are dropped even without FAutoRedraw, which only decides whether a repaint is
  // requested.
  for (TPaintPage& page : pages) page.Invalidate();
  if (FAutoRedraw) update();
}

void TGraphFrame::Redraw() {
  PropertyChanged();
  RedrawScreen();
}

void TGraphFrame::ClearPlot() {
  for (TPaintPage& page : pages) page.Erase();
}

bool TGraphFrame::HoldsPictures() const { return std::ranges::any_of(pages, &TPaintPage::IsAllocated); }

void TGraphFrame::hideEvent(QHideEvent*) {
  // A hidden graph gives up its pictures; Paint passes DrawPage to each page, so they can be drawn
  // again.
  for (TPaintPage& page : pages) page.Release();
}

void TGraphFrame::Paint(TCanvas& canvas) {
  if (!laidOut) ResizePaintPage();
  canvas.FillRect(ClientRect(), FColor);
  // The values under the pointer are drawn over everything, only while they are shown.
  for (int page = 0; page < CoordPage; ++page)
    pages[page].Show(canvas, FColor, [&](TCanvas& pageCanvas) { DrawPage(Page(page), pageCanvas); });
  if (!PlotRect().IsEmpty()) {
    // Curves may reach far outside the plot area, so they are clipped to it. The shift lets
    // PaintPlotArea use the same coordinates as the plot page.
    const TCanvas::Clip clip(canvas, PlotRect());
    canvas.Painter().translate(PlotRect().TopLeft().ToQt());
    PaintPlotArea(canvas);
  }
  TPaintBox::Paint(canvas);
}
