// What TGraphFrame draws on its pages: grid, ticks, axis lines, labels and titles.
#include "curves/graph/GraphFrame.h"

namespace {

/// A narrow graph labels only the first few.
constexpr double kLabelFrequencies[] = {20, 100, 1000, 10000, 20000, 50, 200, 500, 2000, 5000};
// That is 20 Hz, 100 Hz, 1 kHz and 10 kHz, so the order of the list matters.
constexpr int kLabelsWhenNarrow = 4;
constexpr int kWideGraph = 800;

}  // namespace

double TGraphFrame::PointOfLogFrequency(double logFrequency) const {
  // Each step of FFFTNuimber doubles the points, and each step of FSampleRate doubles the top
  // frequency. With both at 0, 1000 Hz lies at 256 * 3 / 4.38, about point 175.
  const int points = 256 << FFFTNuimber, topFrequency = 24000 << FSampleRate;
  return points * logFrequency / std::log10(topFrequency);
}

std::vector<int> TGraphFrame::HorizontalLines() const {
  // Grid and ticks both take their rows from here, so a tick always meets its grid line.
  std::vector<int> lines;
  for (double value : YScale().GridValues(FNumHorzGrid)) lines.push_back(Trunc(ScreenY(value)));
  return lines;
}

std::vector<TGraphFrame::GridLine> TGraphFrame::VerticalLines() const {
  constexpr int kLastDecade = 14;
  std::vector<GridLine> lines;
  if (XScale().IsLog()) {
    for (double value : XScale().GridValues(FNumVertGrid)) lines.push_back({Trunc(ScreenX(value)), false});
    return lines;
  }
  // This axis counts points, so the lines are placed by the logarithm of their frequency, and
  // FNumVertGrid has no say.
  for (int decade = 1; decade <= kLastDecade; ++decade) {
    for (int multiple = 1; multiple < 10; ++multiple) {
      // Decade 3 and multiple 2 give 3.301, the line of 2000 Hz.
      const int x = Trunc(ScreenX(PointOfLogFrequency(decade + std::log10(multiple))));
      // The loops run far past the top frequency, and this test drops what lies outside the plot
      // area.
      if (x >= 0 && x < GetPlotWidth()) lines.push_back({x, multiple == 1});
    }
  }
  return lines;
}

void TGraphFrame::DrawPage(Page page, TCanvas& canvas) const {
  switch (page) {
    case PlotPage:
      // The order matters: axis lines cover the grid, and curves cover both.
      DrawGrid(canvas);
      DrawTicks(canvas);
      DrawAxis(canvas);
      return DrawOnPlotPage(canvas);
    case XLabelPage:
      return DrawTexts(canvas, XAxisLabels());
    case YLabelPage:
      return DrawTexts(canvas, YAxisLabels());
    case RightMarginPage:
    case CoordPage:
    case PageCount:
      return;
    default:
      return DrawTexts(canvas, {Title(page)});
  }
}

void TGraphFrame::DrawTexts(TCanvas& canvas, const std::vector<TGraphText>& texts) {
  for (const TGraphText& text : texts) {
    canvas.Font = text.Font;
    canvas.TextOut(text.At.X, text.At.Y, text.Text);
  }
}

void TGraphFrame::DrawGrid(TCanvas& canvas) const {
  canvas.Pen.Color = FGridColor;
  if (FShowHorzGrid)
    for (int y : HorizontalLines()) canvas.Line(0, y, GetPlotWidth(), y);
  if (!FShowVertGrid) return;
  for (const auto [x, isDecade] : VerticalLines()) {
    // Set for each line, because full decades take the axis colour between lines in the grid
    // colour.
    canvas.Pen.Color = isDecade ? FAxisColor : FGridColor;
    canvas.Line(x, 0, x, GetPlotHeight());
  }
}

void TGraphFrame::DrawTicks(TCanvas& canvas) const {
  const int bottom = GetPlotHeight();
  canvas.Pen.Color = FAxisColor;
  if (FShowHorzTicks)
    for (int y : HorizontalLines()) canvas.Line(0, y, FHorzTickLength, y);
  if (FShowVertTicks)
    for (const GridLine& line : VerticalLines())
      canvas.Line(line.Position, bottom, line.Position, bottom - FVertTickLength - 2);
}

void TGraphFrame::DrawAxis(TCanvas& canvas) const {
  using enum TMyAxisStyle;
  const int right = GetPlotWidth(), bottom = GetPlotHeight();
  canvas.Pen.Color = FAxisColor;
  if (FAxisStyle == Box || FAxisStyle == CenteredBox) canvas.FrameRect(pages[PlotPage].LocalRect(), FAxisColor);
  if (FAxisStyle == Centered || FAxisStyle == CenteredBox) {
    // The lines cross where both values are 0, which need not be the middle of the plot area.
    const int x = Trunc(ScreenX(0)), y = Trunc(ScreenY(0));
    canvas.Line(0, y, right, y);
    canvas.Line(x, 0, x, bottom);
  }
  if (FAxisStyle == LB) {
    canvas.Line(0, 0, 0, bottom - 1);
    canvas.LineTo(right, bottom - 1);
  }
}

std::vector<TGraphText> TGraphFrame::XAxisLabels() const {
  std::vector<TGraphText> labels;
  if (!FShowXLabel) return labels;
  const std::span<const double> all = kLabelFrequencies;
  for (double frequency : Width() >= kWideGraph ? all : all.first(kLabelsWhenNarrow)) {
    const QString text = frequency < 1000 ? FormatX(frequency) + "Hz" : FormatX(frequency / 1000) + "KHz";
    // Takes the same path as the lines that VerticalLines places by decade, so the label is
    // centred below its line.
    const double centre = ScreenX(PointOfLogFrequency(std::log10(frequency)));
    labels.push_back({text, {Trunc(centre - 0.5 * FAxisLabelFont.TextWidth(text)), 1}, FAxisLabelFont});
  }
  return labels;
}

std::vector<TGraphText> TGraphFrame::YAxisLabels() const {
  std::vector<TGraphText> labels;
  if (!FShowYLabel) return labels;
  const int textHeight = FAxisLabelFont.TextHeight();
  const double factor = YLabelFactor();
  const auto add = [&](const QString& number, double top) {
    const QString text = number + YLabelUnit();
    // Aligned to the right, two pixels short of the plot area.
    const int left = pages[YLabelPage].Width() - FAxisLabelFont.TextWidth(text) - 2;
    labels.push_back({text, {left, Trunc(top)}, FAxisLabelFont});
  };
  // The sign is tested after the factor, and zero gets no plus.
  const auto withSign = [&](double value) { return (value * factor > 0 ? "+" : "") + FormatY(value * factor); };
  const auto centredOn = [&](double value) { return ScreenY(value) - std::floor(textHeight / 2.0); };

  // On a logarithmic axis the factor acts as a power: with factor 2, the decade 100 is labelled
  // 10000. Decades at or below the minimum get no label.
  if (YScale().IsLog()) {
    for (double decade : YScale().GridValues(0))
      if (decade > FYMin) add(FormatY(std::pow(decade, factor)), centredOn(decade));
    return labels;
  }
  // The minimum stands above the bottom edge and the maximum below the top edge, so neither is
  // centred on its value as the others are.
  add(FormatY(FYMin * factor), ScreenY(FYMin) - textHeight);
  const std::vector<double> lines = YScale().GridValues(FNumHorzGrid);
  // Every second line is labelled: of seven lines, those with index 1, 3 and 5.
  for (std::size_t i = 1; i < lines.size(); i += 2) add(withSign(lines[i]), centredOn(lines[i]));
  add(withSign(FYMax), 0);
  return labels;
}

TGraphText TGraphFrame::Title(Page page) const {
  const TFont& font = page == PlotTitlePage ? FPlotTitleFont : FAxisTitleFont;
  if (page == YTitlePage)
    return {FYTitle, {font.TextHeight() / 2, (GetPlotHeight() - font.TextWidth(FYTitle)) / 2}, font};
  const QString& text = page == PlotTitlePage ? FPlotTitle : FXTitle;
  // The plot title's page starts at the left edge of the control, so the distance to the plot area
  // is added. With the plot at 50, 400 wide, and a text of 100, the title starts at 200.
  const int plotLeft = PlotRect().Left - pages[page].ScreenRect().Left;
  const int left = plotLeft + (GetPlotWidth() - font.TextWidth(text)) / 2;
  // On a page two text heights high, this leaves half a text height above and below.
  return {text, {left, pages[page].Height() - 3 * font.TextHeight() / 2}, font};
}
