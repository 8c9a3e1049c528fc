// The legend and the table.
#include "PlotFixture.h"
#include "platform/Properties.h"
#include "widgets/plot/objects/PlotLegendLayout.h"

namespace {

using Column = TPlotLegendLayout;

// Relies on the order of construction: the plot of the base comes first, then the legend taken
// from it, then the buttons taken from the legend. The constructor body runs after all of them.
struct PlotLegend : PlotFixture {
  PlotLegend() { legend.SetVisible(true); }

  // Counts the channels that are already there and never removes one. The layout runs even if
  // nothing was added, so the rectangles are current afterwards.
  void HaveChannels(int count) {
    while (plot.ChannelCount() < count) plot.AddChannel();
    plot.ReCalcLayout();
  }
  // The place from the last layout or paint, which a later change does not move by itself. It is
  // empty for a name that is scrolled out of sight.
  TRect NameRect(int index) const { return plot.GetChannel(index).LegendRect; }
  /// "stacks x rows" of the names that a fresh paint draws.
  QString Arrangement() {
    plot.ReCalcLayout();
    // Names in one stack share their left edge and names in one row their top, so the distinct
    // edges give the arrangement. Seven names in stacks of two count as 4x2, though the last place
    // is vacant.
    std::set<int> lefts, tops;
    for (const TPlotChannelCustom* each : plot.Channels()) {
      if (each->LegendRect.IsEmpty()) continue;
      lefts.insert(each->LegendRect.Left);
      tops.insert(each->LegendRect.Top);
    }
    return QString("%1x%2").arg(lefts.size()).arg(tops.size());
  }
  // Measures the legend afresh, apart from the painting. The bitmap only lends its canvas for
  // measuring text, so one pixel is enough.
  TPlotLegendLayout Layout() {
    plot.ReCalcLayout();
    TBitmap scratch(1, 1);
    TCanvas canvas(scratch);
    return {legend, canvas};
  }
  QString TextsOf(int item) {
    // A copy, because the layout it is read from is a temporary that is gone after this line.
    // Texts are indexed by column, and those before the name are skipped.
    const auto texts = Layout().Items.at(item).Texts;
    return QStringList(texts.begin() + Column::Name, texts.end()).join('|');
  }
  void ShowEveryColumn() {
    // The properties are set by name. QObject takes a name that is not declared as a dynamic
    // property, so a misspelt one would show nothing instead of failing to compile.
    for (const char* name : {"Marker", "XAxisTitle", "YAxisTitle", "XValue", "YValue", "YMax", "YMin", "YMean"})
      legend.setProperty(QByteArray("ShowColumn") + name, true);
    legend.SetColumnTitlesVisible(true);
  }
  // The click aims at the rectangle from the last layout; the layout afterwards brings the effect
  // into the rectangles and the state of the buttons.
  void Click(const TPlotButton& button) {
    MouseClick(plot, button.DrawRect.Center());
    plot.ReCalcLayout();
  }

  TPlotLegend& legend = plot.GetLegend(0);
  const TPlotScrollButtons& buttons = legend.ScrollButtons();
};

TEST_F(PlotLegend, SaysWhatEachChannelHolds) {
  plot.SetWidth(640);
  HaveChannels(4);
  ShowEveryColumn();
  x.SetTitle("Time");
  // A blank title counts as none, so the legend falls back to "Y-Axis 1", just as the empty title
  // of the second channel becomes "Channel 2".
  y.SetTitle(" ");
  channel.SetTitleText("Left & right");
  channel.SetMarkersVisible(true);
  // The last point gives the X and Y values 90 and 35. The others follow from all three: maximum
  // 80, minimum 20 and mean (20 + 80 + 35) / 3 = 45.
  for (const auto& [px, py] : {std::pair(10, 20), {50, 80}, {90, 35}}) channel.AddXY(px, py);
  plot.GetChannel(1).SetTitleText("");
  plot.GetChannel(1).SetTraceLineStyle(iplsDashDot);
  plot.GetChannel(2).AddXY(1, 2);
  // No axis has this name, so the axis column says "None" and the Y values cannot be given, while
  // the X value 1 still can.
  plot.GetChannel(2).SetYAxisName("nowhere");
  plot.GetChannel(3).SetVisibleInLegend(false);
  plot.AddTranslation("Empty", "Leer");

  EXPECT_EQ(TextsOf(0), "Left & right|Time|Y-Axis 1|90|35|80|20|45");
  EXPECT_EQ(TextsOf(1), "Channel 2|Time|Y-Axis 1|Leer|Leer|Leer|Leer|Leer");
  EXPECT_EQ(TextsOf(2), "Channel 3|Time|None|1|N/A|N/A|N/A|N/A");
  const TPlotLegendLayout layout = Layout();
  EXPECT_EQ(layout.Items.size(), 3u);
  // Starts at the second column, since each is compared with the one before it. Columns follow
  // each other with a gap of 3 pixels.
  for (int kind = Column::Marker; kind < Column::ColumnCount; ++kind) {
    const auto &before = layout.Columns[kind - 1], &column = layout.Columns[kind];
    EXPECT_EQ(column.Start, before.Start + before.Width + 3) << kind;
    EXPECT_GE(column.Width, legend.Font().TextWidth(layout.Items[0].Texts[kind])) << kind;
  }
  EXPECT_EQ(legend.DrawRect.Width(), 6 + layout.Columns.back().Start + layout.Columns.back().Width + 6);
  channel.SetUserSelected(true);
  SaveSheet(plot, "legend-columns");

  // Without an item to show, the legend takes no width at all.
  for (TPlotChannelCustom* each : plot.Channels()) each->SetVisibleInLegend(false);
  plot.ReCalcLayout();
  EXPECT_EQ(legend.DrawRect.Width(), 0);
}

TEST_F(PlotLegend, ShowsTheReadingsOfACursorOnAllChannels) {
  HaveChannels(2);
  TPlotDataCursor& cursor = plot.GetDataCursor(0);
  cursor.SetChannelName("<All>");
  // Columns that are off leave their text empty but keep their separator, so positions still
  // count. The X and Y values are the fourth and fifth, and the visible cursor fills them with 50
  // and 60.
  EXPECT_EQ(TextsOf(1), "Channel 2|||||||");
  cursor.SetVisible(true);
  EXPECT_EQ(TextsOf(1), "Channel 2|||50|60|||");
  EXPECT_TRUE(cursor.HintRect().IsEmpty());
  SaveSheet(plot, "legend-cursor");
}

TEST_F(PlotLegend, WrapsItsItemsIntoStacks) {
  HaveChannels(7);
  // Each row lays out the seven names in a new legend. StopPercent limits its length, the settings
  // limit stacks and rows, and the result is what Arrangement counts: three desired columns give
  // 3x3, filled as 3, 3 and 1.
  const struct {
    bool Horizontal;
    double StopPercent;
    QVariantMap Settings;
    const char* Expected;
  } cases[] = {
      {false, 100, {}, "1x7"},
      {false, 22, {}, "1x3"},  // room for two rows, but the buttons need three
      {false, 22, {{"WrapColAutoCountEnabled", true}}, "4x2"},
      {false, 35, {{"WrapColDesiredCount", 5}, {"WrapColAutoCountMax", 2}}, "2x4"},
      {false, 100, {{"WrapRowAutoCountEnabled", false}}, "1x5"},
      {true, 100, {}, "1x7"},
      {true, 100, {{"WrapColDesiredCount", 3}}, "3x3"},
      {true, 100, {{"WrapColAutoCountEnabled", true}}, "4x2"},
      // What would divide by zero.
      {true, 100, {{"WrapColAutoCountEnabled", true}, {"WrapColAutoCountMax", 0}, {"WrapRowAutoCountMax", 0}}, "1x3"},
      {false,
       100,
       {{"WrapColAutoCountMax", -4}, {"WrapRowDesiredCount", 0}, {"WrapRowAutoCountEnabled", false}},
       "1x3"},
      {false, 100, {{"RowSpacing", -1}}, "1x1"},
      {true, 100, {{"WrapColDesiredCount", 1 << 30}, {"WrapColSpacingMin", 1e300}, {"MarginLeft", -1e300}}, "2x4"},
  };
  for (const auto& test : cases) {
    // Starts each case from the defaults, so no setting carries over. The legend of the fixture
    // goes too, so legend and buttons must not be used from here on.
    plot.RemoveAllLegends();
    TPlotLegend& fresh = plot.GetLegend(plot.AddLegend());
    fresh.SetHorizontal(test.Horizontal);
    fresh.SetZOrder(9);
    fresh.SetStopPercent(test.StopPercent);
    for (const auto& [name, value] : test.Settings.asKeyValueRange()) fresh.setProperty(name.toLatin1(), value);
    // The index comes from the address of the case, which works only because the loop binds a
    // reference into the array.
    EXPECT_EQ(Arrangement(), test.Expected) << "case " << &test - cases;
  }
}

TEST_F(PlotLegend, KnowsTheStackAndRowOfEachItem) {
  HaveChannels(7);
  legend.SetStopPercent(22);
  legend.SetWrapColAutoCountEnabled(true);
  // Stops the test here if there are fewer stacks, since four left edges are read below.
  ASSERT_EQ(Arrangement(), "4x2");
  QStringList places;
  for (const TPlotLegendItem& item : Layout().Items)
    places.append(QString("%1,%2 at %3").arg(item.ACol).arg(item.ARow).arg(item.ALeft));
  const TPlotLegendLayout layout = Layout();
  const auto left = [&](int stack) { return QString::number(layout.StackLefts.at(stack)); };
  // Columns and rows count from 1, while StackLefts counts from 0. The items fill a stack
  // downwards before the next one starts, so the seventh stands alone in the fourth.
  EXPECT_EQ(places.join(", "), QString("1,1 at %1, 1,2 at %1, 2,1 at %2, 2,2 at %2, 3,1 at %3, 3,2 at %3, 4,1 at %4")
                                   .arg(left(0), left(1), left(2), left(3)));
}

TEST_F(PlotLegend, SpreadsItsItemsWhenAsked) {
  HaveChannels(4);
  legend.SetWrapRowSpacingAuto(true);
  plot.ReCalcLayout();
  const int line = legend.Font().TextHeight();
  // With automatic spacing the names spread over the whole height: the first starts one text line
  // below the top and the last ends one line above the bottom.
  EXPECT_EQ(NameRect(0).Top, legend.DrawRect.Top + line);
  EXPECT_NEAR(NameRect(3).Bottom, legend.DrawRect.Bottom - line, 2);

  legend.SetHorizontal(true);
  // Four names in two columns make two rows, which puts the last name in the lower right corner.
  legend.SetWrapColDesiredCount(2);
  legend.SetColumnTitlesVisible(true);
  legend.SetBackGroundTransparent(false);
  legend.SetChannelNameColorStyle(iplcncsChannelColor);
  plot.ReCalcLayout();
  EXPECT_NEAR(NameRect(3).Right, legend.DrawRect.Right - 6 - 25, 1);
  EXPECT_EQ(NameRect(3).Bottom, legend.DrawRect.Bottom - line);
  SaveSheet(plot, "legend-horizontal");
}

TEST_F(PlotLegend, WrapsLongNamesAtWords) {
  HaveChannels(3);
  legend.SetChannelNameMaxWidth(10);
  channel.SetTitleText("Gain reduction left");
  plot.GetChannel(1).SetTitleText("Uninterruptibility");
  plot.GetChannel(2).SetTitleText("");
  plot.ReCalcLayout();
  EXPECT_EQ(NameRect(0).Width(), 61);
  // The first name has blanks and breaks into at least two lines; the 2 pixels allow for the
  // border around the text.
  EXPECT_GE(NameRect(0).Height(), 2 * NameRect(1).Height() - 2);
  EXPECT_GE(NameRect(1).Top, NameRect(0).Bottom);
  // "Uninterruptibility" has no blank to break at and stays on one line, as high as the short
  // fallback name of the untitled channel.
  EXPECT_EQ(NameRect(2).Height(), NameRect(1).Height());
  SaveSheet(plot, "legend-wrapped");
}

TEST_F(PlotLegend, DrawsASampleOfTheTrace) {
  channel.SetColor(clFuchsia);
  // Style, width of the column and the number of inked steps along it. The channel has no points,
  // so all pixels of its colour belong to the sample: 4 * 13 = 52 for a solid line, 4 * 6 = 24 for
  // a dotted one.
  const std::tuple<TPlotLineStyle, int, int> cases[] = {{iplsSolid, 13, 13},     {iplsDash, 13, 10},
                                                        {iplsDot, 13, 6},        {iplsDashDot, 13, 7},
                                                        {iplsDashDotDot, 13, 9}, {iplsSolid, 20, 20}};
  for (const auto& [style, width, inked] : cases) {
    channel.SetTraceLineStyle(style);
    legend.SetLineColumnWidth(width);
    EXPECT_EQ(CountPixels(plot.CreateBitmap(), clFuchsia), 4 * inked) << style;
  }
  channel.SetTraceLineStyle(iplsDot);
  // At this width only the presence of both ink and gaps is checked: some pixels, but fewer than
  // the 80 of a solid line.
  EXPECT_THAT(CountPixels(plot.CreateBitmap(), clFuchsia), testing::AllOf(testing::Gt(0), testing::Lt(4 * 20)));
}

TEST_F(PlotLegend, ScrollsWithItsButtons) {
  legend.SetWrapRowAutoCountMax(4);
  HaveChannels(4);
  // Four names fit the limit of four rows, so this is the width without buttons. Showing them for
  // seven names adds 25 pixels.
  const int plainWidth = legend.DrawRect.Width();
  HaveChannels(7);
  EXPECT_EQ(legend.DrawRect.Width(), plainWidth + 25);
  EXPECT_FALSE(buttons.Up.Enabled());
  SaveSheet(plot, "legend-scrolling");
  const TRect firstPlace = NameRect(0);
  Click(buttons.Down);
  // Scrolling down by one moves the second name into the place of the first, whose own rectangle
  // becomes empty.
  EXPECT_EQ(NameRect(1), firstPlace);
  EXPECT_TRUE(NameRect(0).IsEmpty());

  // Held, the button repeats until the last item shows.
  MousePress(plot, buttons.Down.DrawRect.Center());
  // The layout has to run inside the condition because it updates the state of the button; the
  // comma passes on only the second value.
  EXPECT_TRUE(WaitFor([&] { return plot.ReCalcLayout(), !buttons.Down.Enabled(); }));
  MouseRelease(plot, buttons.Down.DrawRect.Center());
  // Of seven items four show, so the last start is 7 - 4 = 3 and the view ends at index 6.
  EXPECT_EQ(legend.ViewStartIndex(), 3);
  EXPECT_EQ(legend.ViewStopIndex(), 6);
  Click(buttons.Up);
  EXPECT_EQ(legend.ViewStartIndex(), 2);

  // A disabled legend cannot be scrolled, so it goes back to the first item and hides its buttons.
  legend.SetEnabled(false);
  EXPECT_EQ(Arrangement(), "1x4");
  EXPECT_EQ(legend.ViewStartIndex(), 0);
  EXPECT_FALSE(buttons.Down.Visible());

  // Where a hidden button was, there is only the legend.
  legend.SetEnabled(true);
  legend.SetWrapRowAutoCountMax(100);
  plot.ReCalcLayout();
  Record(&TPlotEvents::OnClickLegend, "legend");
  // All names fit now and the button is hidden, but it still has a rectangle to aim at. The click
  // goes to the legend.
  Click(buttons.Down);
  EXPECT_EQ(TakeEvents(), "legend 0");
}

TEST_F(PlotLegend, SelectsChannelsAndForgetsThoseThatGo) {
  HaveChannels(3);
  Record(&TPlotEvents::OnClickLegend, "click");
  Record(&TPlotEvents::OnDblClickLegend, "double");
  // A point near the lower edge, below the names, so that the clicks meet the legend and not a
  // channel.
  const TPoint blank{legend.DrawRect.Center().X, legend.DrawRect.Bottom - 5};
  MouseDoubleClick(plot, blank);
  EXPECT_EQ(TakeEvents(), "click 0, double 0");
  // The release falls outside the legend, so the press does not become a click.
  MouseDrag(plot, blank, At(50, 50));
  EXPECT_EQ(TakeEvents(), "");

  MouseClick(plot, NameRect(1).Center());
  EXPECT_TRUE(plot.GetChannel(1).UserSelected());
  EXPECT_FALSE(legend.UserSelected());
  // The corner of the name's rectangle is clear of letters and shows the background of a selected
  // channel.
  EXPECT_EQ(plot.CreateBitmap().Pixel(NameRect(1).Right - 1, NameRect(1).Top), clYellow);

  // Taken before the channel goes. No layout runs in between, so the lookup must manage without
  // the deleted channel and return the legend.
  const TPoint third = NameRect(2).Center();
  plot.DeleteChannel(2);
  EXPECT_EQ(legend.GetMouseObject(third.X, third.Y), &legend);

  const TPoint first = NameRect(0).Center();
  legend.SetVisible(false);
  plot.ReCalcLayout();
  MouseClick(plot, first);
  EXPECT_FALSE(channel.UserSelected());
}

// Three columns without rows to begin with. The buttons come from the table, so the table has to
// be declared before them.
struct PlotTable : PlotFixture {
  PlotTable() {
    table.SetZOrder(5);
    for (const char* title : {"Band", "Frequency", "Gain"}) table.AddColumn(title);
  }

  // Adds only the rows that are lacking and leaves the others alone. The second column doubles
  // from row to row: 31 Hz, 62 Hz, 124 Hz.
  void HaveRows(int count) {
    while (table.RowCount() < count) {
      const int row = table.AddRow();
      table.SetCellText(0, row, QString::number(row + 1));
      table.SetCellText(1, row, QString("%1 Hz").arg(31 << row));
    }
    plot.ReCalcLayout();
  }
  void Click(const TPlotButton& button) {
    MouseClick(plot, button.DrawRect.Center());
    plot.ReCalcLayout();
  }
  /// The pixels of the first row shown.
  QImage TopRow() {
    // Painting comes first because it refreshes the layout, so the grid read next belongs to this
    // picture even after a change of settings.
    const TBitmap picture = plot.CreateBitmap();
    const TRect& grid = table.GridRect();
    return picture.Image().copy(grid.Left, grid.Top + table.ColumnTitlesFont().TextHeight(), grid.Width(), 18);
  }

  TPlotTable& table = plot.GetTable(plot.AddTable());
  const TPlotScrollButtons& buttons = table.ScrollButtons();
};

TEST_F(PlotTable, HoldsCellsAndSizesItsColumns) {
  // Columns alone give the table no width; it needs rows.
  plot.ReCalcLayout();
  EXPECT_EQ(table.DrawRect.Width(), 0);
  HaveRows(4);
  table.SetCellText(2, 1, "a very long text");
  EXPECT_EQ(table.CellText(2, 0), "");
  // Three columns and four rows have indexes up to 2 and 3, so one past the end throws.
  EXPECT_THROW(table.SetCellText(3, 0, "x"), EException);
  EXPECT_THROW(table.DeleteRow(4), EException);
  // The rows below move up, which brings the text of row 1 to row 0.
  table.DeleteRow(0);
  EXPECT_EQ(table.CellText(2, 0), "a very long text");
  EXPECT_THROW(table.DeleteColumn(3), EException);

  // Without automatic sizing the width counts in zeros of the data font. An automatic column takes
  // its widest text, title or cell, plus three zeros.
  table.Column(0).AutoSize = false;
  table.Column(0).Width = 8;
  table.Column(0).DataAlignment = table.Column(0).TitleAlignment = iahLeft;
  table.Column(1).DataAlignment = iahRight;
  table.Column(table.AddColumn("Hidden")).Visible = false;
  plot.ReCalcLayout();
  const TFont& font = table.DataFont();
  const int zero = font.TextWidth("0");
  EXPECT_EQ(table.Column(0).WidthPixels, 8 * zero);
  EXPECT_EQ(table.Column(1).WidthPixels, font.TextWidth("Frequency") + 3 * zero);
  EXPECT_EQ(table.Column(2).WidthPixels, font.TextWidth("a very long text") + 3 * zero);
  // The ten zeros are the 8 of the first column and 2 for the margins. The hidden column adds
  // nothing.
  EXPECT_EQ(table.DrawRect.Width(), table.Column(1).WidthPixels + table.Column(2).WidthPixels + 10 * zero);

  const TBitmap picture = plot.CreateBitmap();
  // A copy, since the height before the change to horizontal is needed again below.
  const TRect grid = table.GridRect();
  EXPECT_EQ(picture.Pixel(grid.Left + 8 * zero, grid.Bottom - 2), clWhite);
  EXPECT_EQ(picture.Pixel(grid.Right, grid.Bottom), clWhite);
  EXPECT_EQ(picture.Pixel(grid.Right - 2, grid.Bottom - 2), clGray);
  SaveSheet(plot, "table");

  table.SetHorizontal(true);
  plot.ReCalcLayout();
  EXPECT_EQ(table.RowsShown(), 3);
  EXPECT_EQ(table.DrawRect.Height(), grid.Height() + 2 * font.TextHeight());
  SaveSheet(plot, "table-horizontal");
}

TEST_F(PlotTable, TheCellsGoWithTheirColumn) {
  HaveRows(2);
  table.SetCellText(2, 0, "+3 dB");
  // The cells to the right move along with their columns, so the gain becomes column 1.
  table.DeleteColumn(1);
  EXPECT_EQ(table.ColumnCount(), 2);
  const auto row = [&](int index) { return table.CellText(0, index) + '|' + table.CellText(1, index); };
  EXPECT_EQ(row(0), "1|+3 dB");
  EXPECT_EQ(row(1), "2|");
  // A new column at the index of a deleted one must start empty, without the old "+3 dB".
  table.DeleteColumn(1);
  table.AddColumn("Gain");
  EXPECT_EQ(row(0), "1|");

  table.SetCellText(0, 1, "stale");
  // The rows outlive their columns, but their texts do not.
  table.RemoveAllColumns();
  EXPECT_EQ(table.RowCount(), 2);
  table.AddColumn("New");
  EXPECT_EQ(table.CellText(0, 0), "");
  EXPECT_EQ(table.CellText(0, 1), "");
}

TEST_F(PlotTable, ScrollsWithItsButtons) {
  table.SetRowsMax(3);
  HaveRows(10);
  EXPECT_FALSE(buttons.Up.Enabled());
  const QImage atStart = TopRow();
  Click(buttons.Down);
  EXPECT_NE(TopRow(), atStart);
  SaveSheet(plot, "table-scrolling");
  // More clicks than needed: with three of ten rows shown, the start stops at 10 - 3 = 7.
  for (int i = 0; i < 10; ++i) Click(buttons.Down);
  EXPECT_EQ(table.RowDisplayStartIndex(), 7);
  EXPECT_FALSE(buttons.Down.Enabled());
  Click(buttons.Up);
  EXPECT_EQ(table.RowDisplayStartIndex(), 6);

  // Beside a single row both buttons can still be reached.
  table.SetRowsMax(1);
  plot.ReCalcLayout();
  Click(buttons.Down);
  EXPECT_EQ(table.RowDisplayStartIndex(), 7);

  // Zero lifts the limit. All ten rows show again from the first, and a click where the button was
  // meets the table.
  table.SetRowsMax(0);
  EXPECT_EQ(TopRow(), atStart);
  const TPoint gone = buttons.Down.DrawRect.Center();
  EXPECT_EQ(table.GetMouseObject(gone.X, gone.Y), &table);
}

TEST_F(PlotTable, ShowsNoRowsWhereThereIsNoRoom) {
  HaveRows(10);
  table.SetStopPercent(2);
  // Two percent leaves no room for even one row, and buttons would have nothing to scroll.
  plot.ReCalcLayout();
  EXPECT_EQ(table.RowsShown(), 0);
  EXPECT_FALSE(buttons.Down.Visible());

  table.SetStopPercent(100);
  table.SetRowSpacing(-1);
  // A negative maximum acts like zero, as no limit, so all ten rows show despite the negative
  // spacing.
  table.SetRowsMax(-2);
  plot.ReCalcLayout();
  EXPECT_EQ(table.RowsShown(), 10);
}

TEST_F(PlotTable, StreamsKeepWhatDiffersFromANewObject) {
  table.SetColumnTitlesVisible(false);
  plot.GetLegend(0).SetLineColumnHeight(13);
  plot.GetLegend(0).SetMarginLeft(0);
  plot.GetDataCursor(0).SetVisible(true);
  TXYPlot copy;
  // The copy starts as a new plot, so it can only get these values from the stream. False and zero
  // must be written too where they differ from a new object. The columns added by the fixture do
  // not come along, so the copied table has none.
  ReadProperties(copy, WriteProperties(plot));
  EXPECT_FALSE(copy.GetTable(0).ColumnTitlesVisible());
  EXPECT_EQ(copy.GetTable(0).ColumnCount(), 0);
  EXPECT_EQ(copy.GetLegend(0).LineColumnHeight(), 13);
  EXPECT_EQ(copy.GetLegend(0).MarginLeft(), 0);
  EXPECT_TRUE(copy.GetDataCursor(0).Visible());
}

}  // namespace
