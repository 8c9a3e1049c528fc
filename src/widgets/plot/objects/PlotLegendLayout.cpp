/*
 * Works out the place of everything in a legend, all within the constructor, for drawing and
 * measuring to read. It picks the columns, turns each visible channel into an item with its texts,
 * and measures them to get the size of one item. From that size and the legend's DrawRect follow
 * the numbers of rows and stacks, a stack being one run of items from top to bottom, then whether
 * the legend scrolls and where the items go. Each step reads members that earlier steps filled, so
 * their order must stay.
 */
#include "widgets/plot/objects/PlotLegendLayout.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

// A horizontal legend keeps this width free even when it does not scroll, because whether it
// scrolls is known only after the stacks have been counted.
constexpr int kScrollButtonsRoom = 25;
constexpr int kSamplePadding = 3;
/// Two scroll buttons need this many rows.
constexpr int kFewestScrollingRows = 3;
// Also keeps rows * stacks far from overflow: at most 1000 * 1000.
constexpr int kLargestCount = 1000;

int BoundedCount(int count) { return std::clamp(count, 1, kLargestCount); }

// Rounds up: 7 items over 3 rows need 3 stacks. The divisor must be above 0.
int DivideUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

/// How many things of one size fit into `room` with gaps between them; at least one.
int FittingCount(int room, int size, int gap) { return std::max((room + gap) / std::max(size + gap, 1), 1); }

// A title of blanks alone counts as missing; any other title is returned with its blanks.
QString TitleOrName(const QString& title, const TPlotObject& object) {
  return title.trimmed().isEmpty() ? object.Name() : title;
}

// Every column that is not about X belongs to the Y axis, extremes and mean included. The result
// may be null.
TPlotAxis* AxisOf(const TPlotChannelCustom& channel, TPlotLegendLayout::TColumnKind kind) {
  if (kind == TPlotLegendLayout::XName || kind == TPlotLegendLayout::XValue) return channel.XAxis();
  return channel.YAxis();
}

// The array must keep the order of the column kinds from XValue on; an earlier kind would index
// before its start.
double ValueOf(const TPlotChannelCustom& channel, TPlotLegendLayout::TColumnKind kind) {
  const double values[] = {channel.XLast(), channel.YLast(), channel.RunningYMax(), channel.RunningYMin(),
                           channel.RunningYMean()};
  return values[kind - TPlotLegendLayout::XValue];
}

}  // namespace

TPlotLegendLayout::TPlotLegendLayout(const TPlotLegend& legend, TCanvas& canvas)
    : legend(legend),
      margins(legend, legend.Font()),
      rowSpacing(CharHeights(legend.Font(), legend.RowSpacing())),
      wrapSpacing(CharHeights(legend.Font(), legend.WrapColSpacingMin())) {
  ChooseColumns();
  for (TPlotChannelCustom* channel : legend.Plot().Channels())
    if (channel->VisibleInLegend()) AddItem(*channel);
  // Without items the row count could come out as 0, and ChooseCounts would divide by it.
  if (Items.empty()) return;
  MeasureNames(canvas);
  MeasureColumns();
  LineUpColumns();

  const int titlesHeight = legend.ColumnTitlesVisible() ? legend.ColumnTitlesFont().TextHeight() : 0;
  // Adds a quarter of the title height as a gap: 16 pixels of text take 20. Without titles both
  // are 0 and the items start at the top margin.
  const int titlesRoom = titlesHeight + titlesHeight / 4;
  TitlesRect = ItemsRect = margins.Inside(legend.DrawRect);
  TitlesRect.Bottom = TitlesRect.Top + titlesHeight;
  ItemsRect.Top += titlesRoom;

  ChooseCounts();
  // A disabled legend does not scroll: it shows items from the first one on and leaves out those
  // that do not fit.
  Scrolls = rows * stacks < Count() && legend.Enabled();
  PlaceItems();
  // One gap fewer than stacks: 3 stacks of 80 with gaps of 10 need 3 * 90 - 10 = 260. The required
  // size counts the least gaps, not the wider ones that PlaceItems may choose.
  const int itemsWidth = stacks * (itemWidth + wrapSpacing) - wrapSpacing;
  const int itemsHeight = rows * (itemHeight + rowSpacing) - rowSpacing;
  RequiredWidth = std::max(margins.Left + itemsWidth + margins.Right + (Scrolls ? kScrollButtonsRoom : 0), 0);
  RequiredHeight = std::max(margins.Top + titlesRoom + itemsHeight + margins.Bottom, 0);
}

// Column starts are relative to the item, so the same call serves items and the titles above a
// stack.
TRect TPlotLegendLayout::CellRect(TPoint item, TColumnKind kind, int height) const {
  return TRect::Bounds(item.X + Columns[kind].Start, item.Y, Columns[kind].Width, height);
}

// The entries must follow the order of TColumnKind, as they are looked up by it. A cursor that
// reads all channels brings in both value columns even when they are switched off.
void TPlotLegendLayout::ChooseColumns() {
  Columns = {{{legend.ShowColumnLine()},
              {legend.ShowColumnMarker()},
              {true, legend.CaptionColumnTitle()},
              {legend.ShowColumnXAxisTitle(), legend.CaptionColumnXAxisTitle()},
              {legend.ShowColumnYAxisTitle(), legend.CaptionColumnYAxisTitle()},
              {legend.ShowColumnXValue() || legend.CursorAllChannels, legend.CaptionColumnXValue()},
              {legend.ShowColumnYValue() || legend.CursorAllChannels, legend.CaptionColumnYValue()},
              {legend.ShowColumnYMax(), legend.CaptionColumnYMax()},
              {legend.ShowColumnYMin(), legend.CaptionColumnYMin()},
              {legend.ShowColumnYMean(), legend.CaptionColumnYMean()}}};
  for (int kind = Name; kind < ColumnCount; ++kind)
    Columns[kind].Caption = legend.TranslateString(Columns[kind].Caption);
}

// The reference into Items holds only until the next item is added, as the vector may then move.
// Hidden columns get no text.
void TPlotLegendLayout::AddItem(TPlotChannelCustom& channel) {
  TPlotLegendItem& item = Items.emplace_back(TPlotLegendItem{&channel});
  for (int kind = Name; kind < ColumnCount; ++kind)
    if (Columns[kind].Shown) item.Texts[kind] = TextOf(channel, static_cast<TColumnKind>(kind));
}

// The order of the checks matters: names need no data, and cursor readings come before the test
// for an empty channel, so "Empty" appears only for the channel's own values.
QString TPlotLegendLayout::TextOf(const TPlotChannelCustom& channel, TColumnKind kind) const {
  if (kind == Name) return TitleOrName(channel.TitleText(), channel);
  TPlotAxis* axis = AxisOf(channel, kind);
  if (kind == XName || kind == YName) return axis ? TitleOrName(axis->Title(), *axis) : legend.TranslateString("None");
  if (legend.CursorAllChannels && kind == XValue) return channel.DataCursorXText();
  if (legend.CursorAllChannels && kind == YValue) return channel.DataCursorYText();
  if (channel.Count() == 0) return legend.TranslateString("Empty");
  return axis ? axis->GetLegendText(ValueOf(channel, kind)) : legend.TranslateString("N/A");
}

/// Makes room for each name in both fonts, so that selecting a channel moves nothing.
void TPlotLegendLayout::MeasureNames(TCanvas& canvas) {
  // A maximum width other than 0 fixes the column and lets names wrap to more lines; with 0 the
  // column grows to the widest name and each name keeps one line.
  const bool wraps = legend.ChannelNameMaxWidth() != 0;
  int& width = Columns[Name].Width;
  if (wraps) width = std::max(CharWidths(legend.Font(), legend.ChannelNameMaxWidth()), 0);
  for (TPlotLegendItem& item : Items) {
    item.MaxHeight = wraps ? 0 : legend.Font().TextHeight();
    for (const TFont* font : {&legend.Font(), &legend.SelectedItemFont()}) {
      canvas.Font = *font;
      if (wraps)
        item.MaxHeight = std::max(item.MaxHeight, iTextHeightWrapped(canvas, item.Texts[Name], width));
      else
        width = std::max(width, canvas.TextWidth(item.Texts[Name]));
    }
    // All items share the height of the tallest, so one long wrapped name makes every row higher.
    itemHeight = std::max(itemHeight, item.MaxHeight);
  }
}

void TPlotLegendLayout::MeasureColumns() {
  // Line and marker columns share one width, taken from the line setting: 13 gives 16.
  Columns[Line].Width = Columns[Marker].Width = std::max(BoundedPixels(legend.LineColumnWidth()) + kSamplePadding, 0);
  for (int kind = Name; kind < ColumnCount; ++kind) {
    TColumn& column = Columns[kind];
    if (!column.Shown) continue;
    if (legend.ColumnTitlesVisible())
      column.Width = std::max(column.Width, legend.ColumnTitlesFont().TextWidth(column.Caption));
    // The name column was measured before, in both fonts; measuring its texts again here would
    // undo a fixed wrapping width.
    if (kind == Name) continue;
    for (const TPlotLegendItem& item : Items)
      column.Width = std::max(column.Width, TextRoom(item, static_cast<TColumnKind>(kind)));
  }
}

/// The live values get a least width from their axis, so that the legend keeps still while they change.
int TPlotLegendLayout::TextRoom(const TPlotLegendItem& item, TColumnKind kind) const {
  const TFont& font = legend.Font();
  const QString& text = item.Texts[kind];
  if (kind != XValue && kind != YValue) return font.TextWidth(text);
  const TPlotAxis* axis = AxisOf(*item.Channel, kind);
  // Cursor readings are sized by their number of characters rather than their actual width, so
  // changing digits do not shift the columns.
  if (legend.CursorAllChannels)
    return std::max(CharWidths(font, text.size()), axis ? BoundedPixels(axis->GetCursorTextWidth(font)) : 0);
  return std::max(font.TextWidth(text), axis ? BoundedPixels(axis->GetLegendTextWidth(font)) : 0);
}

// Hidden columns take neither width nor gap. With widths of 16, 60 and 40 and a gap of 4, the
// starts are 0, 20 and 84, and itemWidth is 124, without a gap after the last column.
void TPlotLegendLayout::LineUpColumns() {
  const int spacing = CharWidths(legend.Font(), legend.ColumnSpacing());
  int next = 0;
  for (TColumn& column : Columns) {
    if (!column.Shown) continue;
    column.Start = next;
    itemWidth = next + column.Width;
    next = itemWidth + spacing;
  }
}

void TPlotLegendLayout::ChooseCounts() {
  const bool autoStacks = legend.WrapColAutoCountEnabled(), autoRows = legend.WrapRowAutoCountEnabled();
  const int stacksMax = BoundedCount(legend.WrapColAutoCountMax());
  const int rowLimit = BoundedCount(autoRows ? legend.WrapRowAutoCountMax() : legend.WrapRowDesiredCount());
  stacks = autoStacks ? stacksMax : BoundedCount(legend.WrapColDesiredCount());
  if (legend.IsHorz()) {
    // In a horizontal legend the width limits the stacks first, and the rows follow: 10 items in 4
    // stacks need 3 rows, unless the row limit is lower.
    stacks = std::min(stacks, FittingCount(ItemsRect.Width() - kScrollButtonsRoom, itemWidth, wrapSpacing));
    rows = autoRows ? std::min(DivideUp(Count(), stacks), rowLimit) : rowLimit;
  } else {
    // In a vertical legend the height limits the rows first. With room for 4 rows, 10 items need 3
    // automatic stacks, again up to the maximum.
    const int fittingRows = FittingCount(ItemsRect.Height(), itemHeight, rowSpacing);
    stacks = std::min(autoStacks ? DivideUp(Count(), fittingRows) : stacks, stacksMax);
    rows = std::min({fittingRows, Count(), rowLimit});
  }
  // May raise the rows above what fits or what was asked for. It can also make scrolling needless:
  // 6 items in 2 rows and 2 stacks become 3 rows, which hold them all.
  if (rows * stacks < Count()) rows = std::max(rows, kFewestScrollingRows);
  // Rounding the rows up can leave stacks empty: 5 items in 4 stacks take 2 rows, and then 3
  // stacks are enough.
  if (legend.IsHorz() && autoStacks) stacks = std::min(stacks, DivideUp(Count(), rows));
}

void TPlotLegendLayout::PlaceItems() {
  // The start may go as far as the last item, so a legend scrolled to its end can show a single
  // one.
  FirstShown = Scrolls ? std::clamp(legend.ViewStartIndex(), 0, Count() - 1) : 0;
  const int shown = std::min(Count() - FirstShown, rows * stacks);
  LastShown = FirstShown + shown - 1;

  int stackGap = wrapSpacing, rowGap = rowSpacing;
  // Spreads the stacks over the whole width: 400 usable pixels and 3 stacks of 100 give gaps of
  // 50. A single stack has no gap and would divide by 0.
  if (legend.IsHorz() && legend.WrapColSpacingAuto() && stacks > 1)
    stackGap = (ItemsRect.Width() - kScrollButtonsRoom - stacks * itemWidth) / (stacks - 1);
  // Counts only the rows really in use, so a few items still spread over the full height of a
  // vertical legend.
  if (const int filled = std::min(shown, rows); legend.IsVert() && legend.WrapRowSpacingAuto() && filled > 1)
    rowGap = (ItemsRect.Height() - filled * itemHeight) / (filled - 1);

  for (int i = 0; i < shown; ++i) {
    // Items fill a stack from top to bottom before the next one begins: with 3 rows, item 4 lands
    // in stack 1, row 1, counted from 0.
    const int stack = i / rows, row = i % rows;
    // Runs at the first item of each stack, so the last entry of StackLefts is always the current
    // stack's left edge. The titles use the same list.
    if (row == 0) StackLefts.push_back(ItemsRect.Left + stack * (itemWidth + stackGap));
    TPlotLegendItem& item = Items[FirstShown + i];
    item.ALeft = StackLefts.back();
    item.ATop = ItemsRect.Top + row * (itemHeight + rowGap);
    // Row and column numbers are stored counted from 1, unlike the local ones.
    item.ARow = row + 1;
    item.ACol = stack + 1;
  }
}
