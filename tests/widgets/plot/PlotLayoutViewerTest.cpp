/*
 * Drives the editor's layout viewer with simulated mouse and menu input and checks what becomes of
 * the plot it edits. Block paints the viewer and then reads the rectangle stored in the layout
 * object, so gestures aim at the current picture. A drop can move other rows too, so a position
 * kept from before it may be stale. Results are read from the objects' z-orders and percents, from
 * the editor's controls and from a count of change events that runs from the start of a test.
 */
#include "widgets/plot/editor/PlotLayoutViewer.h"

#include "PlotEditorFixture.h"

namespace {

using Span = std::pair<double, double>;

Span SpanOf(const TPlotLayoutObject& object) { return {object.StartPercent(), object.StopPercent()}; }

struct LayoutViewer : PlotEditorFixtureOf<TXYPlot> {
  TRect Block(const TPlotLayoutObject& object) {
    viewer.CreateBitmap();
    return object.LayoutRect;
  }
  void Drag(const TPlotLayoutObject& object, TPoint to) {
    MouseMoveTo(viewer, Block(object).Center());
    MouseDrag(viewer, Block(object).Center(), to);
  }
  /// The pop-up menu's enabled items for an object, after a press on its block.
  QString MenuFor(const TPlotLayoutObject& object) {
    MouseClick(viewer, Block(object).Center());
    return EnabledItems();
  }
  QString EnabledItems() {
    // Raises the menu's event by hand, so that the items are enabled or disabled for the pressed
    // object without a menu opening on the screen.
    emit viewer.PopupMenu()->OnPopup(nullptr);
    QStringList items;
    for (const char* name : {"Delete", "Visible", "Edit"})
      if (Item(name).Enabled()) items.append(name);
    return items.join(' ');
  }
  TMenuItem& Item(const QString& name) { return Editor().Find<TMenuItem>(name + "MenuItem"); }

  TPlotLayoutViewer& viewer = Field<TPlotLayoutViewer>("PlotLayoutViewer");
  SignalCounter changes{viewer, &TPlotLayoutViewer::OnChange};
  TPlotLegend& legend = plot.GetLegend(0);
  TPlotLabel& title = plot.GetLabel(0);
};

TEST_F(LayoutViewer, DrawsOneBandForEachRowAndHatchesWhatIsHidden) {
  const int cell = Block(x).Height(), right = viewer.Width() - 5, bottom = viewer.Height() - 5;
  EXPECT_EQ(Block(plot.GetToolBar(0)), (TRect{5, 5, right, 5 + cell}));
  // The toolbar and the title take a row each above the view, the X axis one below, and the Y axis
  // and the legend a column each at the sides, within a margin of 5 pixels.
  EXPECT_EQ(Block(view), (TRect{5 + cell, 5 + 2 * cell, right - cell, bottom - cell}));
  EXPECT_EQ(Block(x), (TRect{5 + cell, bottom - cell, right - cell, bottom}));
  const auto silver = [&] { return CountPixels(viewer.CreateBitmap(), clSilver, Block(title)); };
  const int hidden = silver();
  title.SetVisible(true);
  EXPECT_GT(hidden, 0);
  EXPECT_GT(silver(), 2 * hidden);
}

TEST_F(LayoutViewer, FindsTheBandThatADropWouldGoTo) {
  EXPECT_EQ(viewer.Master, &plot.Master());
  const TRect bar = Block(plot.GetToolBar(0)), data = Block(view);
  EXPECT_FALSE(viewer.GetMouseOverBlock2(bar.Center().X, bar.Top + 1)) << "the upper half of the toolbar's band";
  const auto below = viewer.GetMouseOverBlock2(bar.Center().X, bar.Bottom - 2);
  ASSERT_TRUE(below);
  EXPECT_TRUE(below->ToolBar && below->Horizontal);
  EXPECT_FALSE(viewer.GetMouseOverBlock2(data.Center().X, data.Center().Y)) << "the middle of the data view";
  const auto edge = viewer.GetMouseOverBlock2(data.Left + 1, data.Center().Y);
  ASSERT_TRUE(edge);
  EXPECT_TRUE(edge->DataView && !edge->Horizontal);
  EXPECT_EQ(edge->ARect, data);
}

TEST_F(LayoutViewer, AxesMergeSwapAndPartAgain) {
  TPlotXAxis& second = plot.GetXAxis(plot.AddXAxis());
  MousePress(viewer, Block(second).Center());
  MouseMoveTo(viewer, Block(x).Center());
  SaveSheet(Editor(), "layout-drag");
  EXPECT_EQ(viewer.EditMode(), ilemDrag);
  MouseRelease(viewer, Block(x).Center());
  EXPECT_EQ(viewer.EditMode(), ilemNone);
  EXPECT_EQ(second.ZOrder(), x.ZOrder());
  EXPECT_EQ(SpanOf(x), Span(0, 50));
  EXPECT_EQ(SpanOf(second), Span(50, 100));
  // 50 is the start of the second axis, while the first starts at 0, so the editor shows the axis
  // that was dragged.
  EXPECT_EQ(Editor().Find<TEditorEdit>("XAxisStartPercent").AsString(), "50");

  Drag(second, Block(x).Center());
  EXPECT_EQ(SpanOf(x), Span(50, 100));
  EXPECT_EQ(SpanOf(second), Span(0, 50));

  // Two pixels inside the view's upper edge is the band above it: the axis gets a row of its own
  // there and its full length back, and the title moves out by one.
  Drag(second, {Block(view).Center().X, Block(view).Top + 2});
  EXPECT_EQ(second.ZOrder(), plot.DataViewZHorz() + 1);
  EXPECT_EQ(title.ZOrder(), second.ZOrder() + 1);
  EXPECT_EQ(SpanOf(second), Span(0, 100));
  EXPECT_EQ(changes.Count, 3);
}

TEST_F(LayoutViewer, AnEndIsSizedInStepsOfOneAndAQuarter) {
  const auto pull = [&](TPoint from, TPoint by) {
    MouseMoveTo(viewer, from);
    MousePress(viewer, from);
    EXPECT_EQ(viewer.EditMode(), ilemSize);
    MouseMoveTo(viewer, {from.X + by.X, from.Y + by.Y});
    MouseRelease(viewer, {from.X + by.X, from.Y + by.Y});
  };
  // 3 percent is 2.4 steps of 1.25, which rounds to 2 steps or 2.5 percent.
  pull({Block(x).Left + 6, Block(x).Center().Y}, {Block(view).Width() * 3 / 100, 0});
  EXPECT_EQ(SpanOf(x), Span(2.5, 100));
  pull({Block(y).Center().X, Block(y).Top + 1}, {0, Block(view).Height() / 10});
  EXPECT_EQ(SpanOf(y), Span(0, 90));

  // The margins, the Y axis and the legend use up this width, so the view is 0 pixels wide and a
  // pull cannot be turned into percent. The span has to stay as it is.
  viewer.SetWidth(10 + Block(y).Width() + Block(legend).Width());
  ASSERT_EQ(Block(view).Width(), 0);
  pull({Block(title).Left + 1, Block(title).Center().Y}, {10, 0});
  EXPECT_EQ(SpanOf(title), Span(0, 100));
}

TEST_F(LayoutViewer, ALegendTurnsButNothingElseGoesWhereItDoesNotBelong) {
  const TRect toolBar = Block(plot.GetToolBar(0));
  Drag(y, Block(x).Center());
  Drag(x, Block(view).Center());
  Drag(x, {toolBar.Center().X, toolBar.Top + 2});
  Drag(plot.GetToolBar(0), Block(x).Center());
  EXPECT_EQ(changes.Count, 0);

  // With a gap in the numbers of the rows, the outermost band holds nothing.
  plot.GetToolBar(0).SetZOrder(9);
  // A stop of 40 would show it if a refused drop still reset the axis to its full length.
  x.SetStopPercent(40);
  Drag(legend, {toolBar.Center().X, toolBar.Bottom - 1});
  Drag(x, {toolBar.Center().X, toolBar.Bottom - 1});
  EXPECT_EQ(changes.Count, 0);
  EXPECT_EQ(SpanOf(x), Span(0, 40));

  Drag(legend, {Block(title).Center().X, Block(title).Bottom - 1});
  EXPECT_TRUE(legend.Horizontal());
  EXPECT_EQ(legend.ZOrder(), title.ZOrder() - 1);
}

TEST_F(LayoutViewer, TheMenuActsOnThePressedObjectWhileItExists) {
  EXPECT_EQ(MenuFor(view), "Edit");
  EXPECT_EQ(MenuFor(title), "Visible Edit");
  Item("Visible").Click();
  EXPECT_TRUE(Editor().Find<TEditorCheckBox>("ControlTitleVisible").Checked());

  Item("AddLabel").Click();
  EXPECT_EQ(MenuFor(plot.GetLabel(1)), "Delete Visible Edit");
  Item("Delete").Click();
  // The label is gone after the first click, so the second Delete and the Visible after it must
  // find no object and leave the title alone.
  Item("Delete").Click();
  Item("Visible").Click();
  EXPECT_EQ(plot.LabelCount(), 1);
  EXPECT_EQ(EnabledItems(), "");

  Item("XYAxesReverse").Click();
  Item("AddYAxis").Click();
  EXPECT_EQ(MenuFor(y), "Delete Visible Edit");
  EXPECT_TRUE(y.Horizontal() && Item("XYAxesReverse").Checked());
  Item("Edit").Click();
  EXPECT_TRUE(Editor().Find<TEditorListBox>("YAxisListBox").isVisible());
  EXPECT_EQ(List("YAxis").SelectedObject(), &y);
}

}  // namespace
