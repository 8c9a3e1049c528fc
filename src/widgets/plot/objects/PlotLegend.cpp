/*
 * Paints the legend, scrolls it and finds what lies under the mouse. Measuring and painting each
 * build a fresh layout through LayOut, which also copies the visible range and the item count into
 * the legend and places the scroll buttons. Painting stores each drawn name's rectangle in its
 * channel, and GetMouseObject tests these rectangles, so hit testing follows what was painted.
 * Scroll only moves the start index; the next layout turns it into positions.
 */
#include "widgets/plot/objects/PlotLegend.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/objects/PlotLegendLayout.h"

namespace {

using Layout = TPlotLegendLayout;

/// A sample of this length shows a pattern made to measure, which a pen's own dashes would be too coarse for.
constexpr int kPatternLength = 13;
/// In the order of TPlotLineStyle.
constexpr std::string_view kPatterns[] = {"#############", "#####...#####", "##..##..##...", "#####..##....",
                                          "#####..##..##"};

// The style is clamped because it indexes kPatterns. The extra row in `bottom` keeps a sample of
// thickness 0 visible: a thickness of 3 at Y 20 covers rows 19 to 22.
void DrawLineSample(TCanvas& canvas, const TPlotChannelCustom& channel, TPoint start, int length, int thickness) {
  const int style = std::clamp<int>(channel.TraceLineStyle(), iplsSolid, iplsDashDotDot);
  const int top = start.Y - thickness / 2, bottom = top + thickness + 1;
  // Each pattern has exactly kPatternLength characters, one for each pixel column, so only this
  // length can use them.
  if (length == kPatternLength) {
    for (int i = 0; i < length; ++i)
      if (kPatterns[style][i] == '#') canvas.FillRect({start.X + i, top, start.X + i + 1, bottom}, channel.Color());
    return;
  }
  // The cast needs the pen styles to have the same order as the trace line styles.
  canvas.Pen = {channel.Color(), static_cast<TPenStyle>(style)};
  for (int y = top; y < bottom; ++y) canvas.Line(start.X, y, start.X + length, y);
}

void DrawCell(TCanvas& canvas, const QString& text, TRect rect, TPlotDrawTextFlag alignment) {
  iDrawText(canvas, text, rect, clBtnFace, true, {alignment, itfVCenter, itfSingleLine, itfNoClip});
}

// Starts at Name because the line and marker columns have no caption. The titles are repeated
// above every stack, at the same column offsets as the items below.
void DrawTitles(TCanvas& canvas, const TPlotLegend& legend, const Layout& layout) {
  canvas.Font = legend.ColumnTitlesFont();
  for (int left : layout.StackLefts) {
    for (int i = Layout::Name; i < Layout::ColumnCount; ++i) {
      const auto kind = static_cast<Layout::TColumnKind>(i);
      if (!layout.Columns[kind].Shown) continue;
      const TRect cell = layout.CellRect({left, layout.TitlesRect.Top}, kind, layout.TitlesRect.Height());
      // Relies on the order of the columns: the name comes first, the axis names follow, and
      // everything from XValue on is a number and sits at the right.
      const TPlotDrawTextFlag alignment = kind == Layout::Name ? itfLeft : kind < Layout::XValue ? itfCenter : itfRight;
      DrawCell(canvas, layout.Columns[kind].Caption, cell, alignment);
    }
  }
}

// Selection chooses the font, then the colour style may replace its colour. When the channel lacks
// the axis in question, the font keeps its own colour.
TFont NameFont(const TPlotLegend& legend, const TPlotChannelCustom& channel) {
  TFont font = channel.UserSelected() ? legend.SelectedItemFont() : legend.Font();
  const TPlotLegendChannelNameColorStyle style = legend.ChannelNameColorStyle();
  if (style == iplcncsChannelColor) font.Color = channel.Color();
  if (style == iplcncsXAxisFontColor && channel.XAxis()) font.Color = channel.XAxis()->LabelsFont().Color;
  if (style == iplcncsYAxisFontColor && channel.YAxis()) font.Color = channel.YAxis()->LabelsFont().Color;
  return font;
}

void DrawItem(TCanvas& canvas, const TPlotLegend& legend, const Layout& layout, const TPlotLegendItem& item) {
  TPlotChannelCustom& channel = *item.Channel;
  // These cells are one text line high, not the item's full height, so that samples and values
  // stay level with the first line of a wrapped name.
  const auto cell = [&](int kind) {
    return layout.CellRect(item.Position(), static_cast<Layout::TColumnKind>(kind), legend.Font().TextHeight());
  };
  if (const TRect sample = cell(Layout::Line); legend.ShowColumnLine())
    DrawLineSample(canvas, channel, {sample.Left, sample.Center().Y}, BoundedPixels(legend.LineColumnWidth()),
                   BoundedPixels(legend.LineColumnHeight()));
  if (legend.ShowColumnMarker()) channel.DrawMarker(canvas, -1, cell(Layout::Marker).Center());

  // The name alone gets the full height of its wrapped text. This rectangle is also the area that
  // selects the channel with the mouse and that the selection colour fills.
  TRect name = layout.CellRect(item.Position(), Layout::Name, item.MaxHeight);
  ++name.Right;
  channel.LegendRect = name;
  if (channel.UserSelected()) canvas.FillRect(name, legend.SelectedItemBackGroundColor());
  canvas.Font = NameFont(legend, channel);
  iDrawText(canvas, item.Texts[Layout::Name], name, clBtnFace, true, {itfLeft, itfTop, itfWordBreak, itfWordEllipsis});

  // The name may have been drawn in another font or colour, so the font is set again for the other
  // columns.
  canvas.Font = legend.Font();
  for (int kind = Layout::XName; kind < Layout::ColumnCount; ++kind)
    if (layout.Columns[kind].Shown)
      DrawCell(canvas, item.Texts[kind], cell(kind), kind < Layout::XValue ? itfLeft : itfRight);
}

}  // namespace

TPlotLegend::TPlotLegend(TPlotComponent& plot)
    : TPlotLayoutObject(plot, TPlotObjectKind::Legend),
      buttons(*this, "PlotLegend", [this](int step) { Scroll(step); }) {}

// A count below 1 is stored as 1.
void TPlotLegend::SetWrapColDesiredCount(int value) { Store(FWrapColDesiredCount, std::max(value, 1)); }

void TPlotLegend::SetWrapRowDesiredCount(int value) { Store(FWrapRowDesiredCount, std::max(value, 1)); }

// Checks against the item count of the last layout. With 8 items, a step of 1 from index 7 or of
// -1 from index 0 does nothing.
void TPlotLegend::Scroll(int step) {
  if (step < 0 ? viewStartIndex > 0 : viewStartIndex < itemCount - 1) SetViewStartIndex(viewStartIndex + step);
}

// Not const, because it writes the corrected view range back. When everything fits, the start
// returns to 0, and a start beyond the last item is pulled back to it.
TPlotLegendLayout TPlotLegend::LayOut(TCanvas& canvas) {
  constexpr int kSize = TPlotScrollButton::kSize;
  TPlotLegendLayout layout(*this, canvas);
  itemCount = static_cast<int>(layout.Items.size());
  viewStartIndex = layout.FirstShown;
  viewStopIndex = layout.LastShown;
  if (const TRect& items = layout.ItemsRect; layout.Scrolls)
    buttons.Show(TRect::Bounds(items.Right - kSize, items.Top, kSize, kSize),
                 TRect::Bounds(items.Right - kSize, items.Bottom - kSize, kSize, kSize));
  else
    buttons.Hide();
  // The buttons follow the range just laid out: up needs a hidden item before it, down needs one
  // after it.
  buttons.Up.SetEnabled(viewStartIndex > 0);
  buttons.Down.SetEnabled(viewStopIndex < itemCount - 1);
  return layout;
}

// The thickness across the side is the height for a horizontal legend. The counts behind it depend
// on DrawRect, so the result follows the rectangle the legend has at the time of the call.
int TPlotLegend::GetRequiredWidth(TCanvas& canvas) {
  const TPlotLegendLayout layout = LayOut(canvas);
  return IsHorz() ? layout.RequiredHeight : layout.RequiredWidth;
}

void TPlotLegend::Draw(TCanvas& canvas, TColor) {
  if (!FVisible) return;
  // Laid out again rather than kept from measuring, since DrawRect may have changed in between.
  const TPlotLegendLayout layout = LayOut(canvas);
  // Without items nothing is painted, not even the background.
  if (layout.Items.empty()) return;
  if (!FBackGroundTransparent) canvas.FillRect(DrawRect, FBackGroundColor);
  if (FColumnTitlesVisible) DrawTitles(canvas, *this, layout);
  for (int i = layout.FirstShown; i <= layout.LastShown; ++i) DrawItem(canvas, *this, layout, layout.Items[i]);
  buttons.Draw(canvas);
  // Shrinks the focus frame by 2 pixels across the band only; its ends stay at full length.
  if (UserSelected()) canvas.DrawFocusRect(IsHorz() ? DrawRect.Inflated(0, -2) : DrawRect.Inflated(-2, 0));
}

TPlotObject* TPlotLegend::GetMouseObject(int x, int y) {
  // ObjectAt gives back the legend itself when no button is hit. The buttons are asked first, so
  // they win over a name that reaches under them.
  if (TPlotObject* button = buttons.ObjectAt(x, y); button != this) return button;
  for (TPlotChannelCustom* channel : Plot().Channels())
    if (channel->VisibleInLegend() && channel->LegendRect.Contains(x, y)) return channel;
  return this;
}

void TPlotLegend::DoMouseUp(const TPlotMouseData& mouse) {
  // Counts as a click only when the press is still on record and the release lies inside DrawRect.
  if (MouseDown() && iMouseHitTest(mouse)) Plot().DoClickEvent(*this);
}
