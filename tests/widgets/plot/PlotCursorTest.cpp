/*
 * Drives a plot's data cursor through its setters, simulated mouse and keys, and its context menu,
 * then checks the text, the painted lines, the box and the events that come back. One fixture
 * template serves both plot types: on an XY plot the pointers stand free of the data, while on a
 * time plot they read, snap to and interpolate the trace. After a change the tests lay the plot
 * out again before they read the box or the text, since both are results of the layout.
 */
#include <QApplication>

#include "PlotFixture.h"
#include "widgets/plot/TimePlot.h"

namespace {

// The base depends on Plot, so its members are found only through this->; the tests derive from a
// finished type and name them directly.
template <class Plot>
struct CursorFixtureOf : PlotFixtureOf<Plot> {
  CursorFixtureOf() {
    this->view.SetGridShow(false);
    // The cursor starts out in its channel's color, so the tests look for its lines in lime.
    this->channel.SetColor(clLime);
    cursor.SetVisible(true);
    this->plot.ReCalcLayout();
  }

  QString Reading() {
    this->plot.ReCalcLayout();
    return cursor.DisplayText();
  }
  /// Right-clicks a pointer and lists the menu; "*" marks a checked item and "~" a disabled one.
  QString OpenMenu() {
    this->plot.ReCalcLayout();
    MouseClick(this->plot, {this->view.PositionPercentToPixelsX(cursor.Pointer1Position()), 30}, Qt::RightButton);
    // The items stay in ObjectMenu after the popup has closed, so they can still be listed and
    // clicked.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    return Listed(this->plot.ObjectMenu().Items());
  }
  // Calls itself for submenus, which gives texts such as "Art(*Value X|Period)". Hidden items are
  // left out, and a checked item shows "*" even if it is disabled, because the check is tested
  // first.
  static QString Listed(const std::vector<TMenuItem*>& items) {
    QStringList texts;
    for (const TMenuItem* item : items) {
      if (!item->Visible()) continue;
      texts += (item->Checked() ? "*" : item->Enabled() ? "" : "~") + item->Caption();
      if (!item->Items().empty()) texts.last() += '(' + Listed(item->Items()) + ')';
    }
    return texts.join('|');
  }
  // Opens the menu first so that its items match the cursor's present state. The search goes into
  // submenus and takes the first item with the caption, so a caption used twice reaches just one
  // of them.
  void Choose(const QString& caption) {
    OpenMenu();
    for (TMenuItem* item : this->plot.ObjectMenu().template findChildren<TMenuItem*>())
      if (item->Caption() == caption) return item->Click();
    ADD_FAILURE() << "no menu item " << caption.toStdString();
  }

  TPlotDataCursor& cursor = this->plot.GetDataCursor(0);
};

using PlotCursor = CursorFixtureOf<TXYPlot>;

TEST_F(PlotCursor, EachStyleLaysItsPointersAndReadsThem) {
  cursor.SetPointer1Position(25);
  cursor.SetPointer2Position(75);
  x.SetCursorScaler(0.001);  // milliseconds, so that a period of 50 is 20 Hz
  // Lines names the places where a line must be painted: pointer 1 stands at 25 and pointer 2 at
  // 75, and the style decides which axis each one marks.
  const struct {
    TPlotDataCursorStyle Style;
    const char* Lines;
    const char* Text;
  } cases[] = {{ipcsValueXY, "x25 y75", "25, 75"}, {ipcsValueX, "x25", "25"},     {ipcsValueY, "y75", "75"},
               {ipcsDeltaX, "x25 x75", "50"},      {ipcsDeltaY, "y25 y75", "50"}, {ipcsInverseDeltaX, "x25 x75", "20"}};
  for (bool reversed : {false, true}) {
    plot.SetXYAxesReverse(reversed);
    for (const auto& test : cases) {
      cursor.SetStyle(test.Style);
      EXPECT_EQ(Reading(), test.Text);
      const TBitmap picture = plot.CreateBitmap();
      QStringList lines;
      // Probes x25, x75, y25 and y75 in this order, the order used in Lines. Each probe sits at 5
      // on the other axis, clear of any crossing line.
      for (bool onX : {true, false}) {
        for (int value : {25, 75}) {
          const TPoint at = onX ? At(value, 5) : At(5, value);
          // With the axes swapped, X positions run along the screen's height, so the two
          // coordinates change places.
          const TRect spot = reversed ? TRect::Bounds(at.Y, at.X, 1, 1) : TRect::Bounds(at.X, at.Y, 1, 1);
          if (CountPixels(picture, clLime, spot.Inflated(1, 1))) lines += (onX ? "x" : "y") + QString::number(value);
        }
      }
      EXPECT_EQ(lines.join(' '), test.Lines) << test.Style << reversed;
      // A box that equals its own intersection with the data view lies wholly inside it.
      EXPECT_EQ(cursor.HintRect().Intersected(view.DrawRect), cursor.HintRect());
      if (!reversed) SaveSheet(plot, QString("cursor-%1").arg(test.Style));
    }
  }
  // The loop leaves the inverse style set; with both pointers at 25 the period is 0, which must
  // read as a word instead of a division by zero.
  cursor.SetPointer2Position(25);
  EXPECT_EQ(Reading(), "Infinite");
}

TEST_F(PlotCursor, PointersAndBoxAreDragged) {
  Record(&TPlotEvents::OnDataCursorChange, "change");
  Record(&TPlotEvents::OnClickDataCursor, "click");
  MouseMoveTo(plot, At(50, 10));
  EXPECT_EQ(plot.Cursor(), crHandPoint);
  // Taken off centre, a pointer keeps its distance from the mouse.
  MouseDrag(plot, {At(50, 10).X + 4, 200}, {At(20, 10).X + 4, 220});
  // Grabbed 4 pixels to the right of its line and let go 4 pixels to the right of 20, the pointer
  // lands on 20; the tolerance covers whole pixels.
  EXPECT_NEAR(cursor.ValueX(), 20, 0.2);
  EXPECT_EQ(cursor.Pointer2Position(), 60);
  EXPECT_TRUE(TakeEvents().endsWith("change 0, click 0"));
  EXPECT_TRUE(cursor.UserSelected() && channel.UserSelected());

  // The mouse ends above the plot, so pointer 2 stops at its upper limit of 100, and a release out
  // there makes no click.
  MouseDrag(plot, At(80, 60), {300, -50});
  EXPECT_EQ(cursor.Pointer2Position(), 100);
  EXPECT_FALSE(TakeEvents().contains("click"));

  plot.ReCalcLayout();
  const TRect box = cursor.HintRect();
  MouseDrag(plot, box.Center(), {box.Center().X + 40, box.Center().Y + 30});
  plot.ReCalcLayout();
  // The box follows the mouse in height only; sideways it stays tied to its pointer.
  EXPECT_EQ(cursor.HintRect(), box.Offset(0, 30));
  SaveSheet(plot, "cursor-selected");

  MouseClick(plot, At(80, 30));
  EXPECT_FALSE(cursor.UserSelected());
}

TEST_F(PlotCursor, TheBoxChangesSidesAtTheEdges) {
  // The order matters: at 98 the box has no room on the right and flips, at 50 it stays flipped
  // although both sides have room, and at 2 it must flip back.
  const std::pair<double, TPlotOrientationSide> walk[] = {
      {50, iosBottomRight}, {98, iosTopLeft}, {50, iosTopLeft}, {2, iosBottomRight}};
  for (const auto& [position, side] : walk) {
    cursor.SetPointer1Position(position);
    plot.ReCalcLayout();
    const int pointer = view.PositionPercentToPixelsX(position);
    EXPECT_EQ(cursor.HintOrientationSide(), side) << position;
    EXPECT_EQ(side == iosTopLeft ? pointer - cursor.HintRect().Right : cursor.HintRect().Left - pointer, 5);
  }
  cursor.SetHintPosition(100);
  plot.ReCalcLayout();
  EXPECT_EQ(cursor.HintRect().Top, view.DrawRect.Top);

  cursor.SetHintHideOnRelease(true);
  const auto boxShows = [&] { return plot.ReCalcLayout(), !cursor.HintRect().IsEmpty(); };
  EXPECT_FALSE(boxShows());
  // The walk left pointer 1 at 2, so this press takes hold of it and the box shows for as long as
  // the button is down.
  MousePress(plot, At(2, 20));
  EXPECT_TRUE(boxShows());
  MouseRelease(plot, At(2, 20));
  EXPECT_FALSE(boxShows());
}

TEST_F(PlotCursor, OutlivesItsChannelAndItsDataView) {
  QString seen;
  // The exchange keeps the text as the plot offered it in seen and hands back a longer one, which
  // must make the box taller.
  QObject::connect(&plot, &TPlotEvents::OnDataCursorCustomizeHint, &listener,
                   [&](QObject*, int, QString& text) { seen = std::exchange(text, text + "\nsecond line"); });
  const int oneLine = cursor.HintRect().Height();
  plot.DeleteChannel(0);
  EXPECT_TRUE(Shows(clYellow, 50, 10));
  EXPECT_EQ(seen, "No Channel");
  EXPECT_GT(cursor.HintRect().Height(), oneLine + 8);
  SaveSheet(plot, "cursor-no-channel");

  // The data view goes in the middle of a drag. The rest of the drag and the key must leave the
  // pointer at 50, and the mouse is given in plain pixels from here on.
  MousePress(plot, At(50, 10));
  plot.DeleteDataView(0);
  MouseMoveTo(plot, {100, 100});
  MouseRelease(plot, {100, 100});
  KeyClick(plot, Qt::Key_End);
  EXPECT_EQ(cursor.Pointer1Position(), 50);
  EXPECT_FALSE(cursor.HitTest(cursor.HintRect().Left, cursor.HintRect().Top));
}

TEST_F(PlotCursor, KeysMoveThePointersAndTheBox) {
  MouseClick(plot, At(50, 10));
  // One pixel as a percentage of the view: at a width of 400 pixels it would be 0.25, and the page
  // keys move five times that.
  const double px = 100.0 / view.DrawRect.Width(), py = 100.0 / view.DrawRect.Height();
  const struct {
    Qt::Key Key;
    bool Ctrl;
    std::array<double, 3> Positions;
  } cases[] = {{Qt::Key_Left, false, {50 - px, 60, 50}},        {Qt::Key_PageUp, false, {50 + 5 * px, 60, 50}},
               {Qt::Key_Up, false, {50, 60, 50 + py}},          {Qt::Key_End, false, {100, 60, 50}},
               {Qt::Key_Down, true, {50, 60 - py, 50}},         {Qt::Key_Right, true, {50, 60, 50}},
               {Qt::Key_PageDown, true, {50, 60 - 5 * py, 50}}, {Qt::Key_Home, true, {50, 0, 50}}};
  for (const auto& test : cases) {
    cursor.SetPointer1Position(50);
    cursor.SetPointer2Position(60);
    cursor.SetHintPosition(50);
    KeyClick(plot, test.Key, test.Ctrl ? Qt::ControlModifier : Qt::NoModifier);
    // The inner parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_THAT((std::array{cursor.Pointer1Position(), cursor.Pointer2Position(), cursor.HintPosition()}),
                testing::Pointwise(testing::DoubleNear(1e-9), test.Positions))
        << "case " << &test - cases;
  }
  // This style has no second pointer to move, so Ctrl+End leaves it at the 0 that the last case,
  // Ctrl+Home, gave it.
  cursor.SetStyle(ipcsValueX);
  KeyClick(plot, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(cursor.Pointer2Position(), 0);
}

TEST_F(PlotCursor, TheMenuPicksChannelStyleAndOptions) {
  // The title matches a submenu's caption. The translation renames the submenu but not the
  // channel, so Choose("Style") below can only mean the channel.
  plot.GetChannel(plot.AddChannel()).SetTitleText("Style");
  plot.GetChannel(plot.AddChannel()).SetVisible(false);
  plot.AddTranslation("Style", "Art");
  cursor.SetMenuItemVisibleValueY(false);
  EXPECT_EQ(OpenMenu(),
            "Channel(<All>|*Channel 1|Style)|Art(*Value X-Y|Value X|Period|Peak-Peak|Frequency)|"
            "Options(*Use Channel Color|Hide Hint On Release|Flip Alignment)|Edit...");
  Choose("Flip Alignment");
  EXPECT_EQ(cursor.HintOrientationSide(), iosTopLeft);
  Choose("Use Channel Color");
  EXPECT_TRUE(Shows(clYellow, 50, 10));
  Choose("Style");
  EXPECT_EQ(cursor.ChannelName(), "Channel 2");
  EXPECT_TRUE(plot.GetChannel(1).UserSelected());

  // Selected, it follows the selected channel.
  channel.SetUserSelected(true);
  EXPECT_EQ(cursor.ChannelName(), "Channel 1");
  Choose("<All>");
  EXPECT_FALSE(channel.UserSelected());
  Choose("Period");
  EXPECT_THAT(OpenMenu().toStdString(), testing::ContainsRegex(R"(\*<All>.*\*Period.*~Flip)"));
}

TEST_F(PlotCursor, DoesNotSnapOrInterpolateOnAnXYPlot) {
  channel.AddXY(10, 10);
  channel.AddXY(80, 80);
  cursor.SetSnapToDataPoint(true);
  MouseClick(plot, At(50, 10));
  // With snapping on, an XY plot neither steps to the point at 80 nor moves by a pixel.
  KeyClick(plot, Qt::Key_Right);
  EXPECT_EQ(cursor.Pointer1Position(), 50);
  // Starts away from 0 so that the 0 expected below shows that the call wrote it.
  double value = 1;
  EXPECT_EQ(cursor.GetInterpolatedYValue(channel.Name(), value, 45), ipdpsNull);
  EXPECT_EQ(value, 0);
}

struct TimePlotCursor : CursorFixtureOf<TTimePlot> {
  /// Y is half of X.
  void HavePoints(std::initializer_list<double> positions) {
    channel.Clear();
    for (double position : positions) channel.AddXY(position, position / 2);
    plot.ReCalcLayout();
  }
  double PointerX() { return channel.PointerValue(x, cursor.Pointer1Position()); }
};

TEST_F(TimePlotCursor, OnePointerReadsTheTrace) {
  HavePoints({0, 100});
  x.SetLabelsPrecision(2);
  y.SetLabelsPrecision(2);
  EXPECT_EQ(Reading(), "50, 25");
  // On a time plot this style draws no line for pointer 2, which stands at 60; the trace itself is
  // at 45 here.
  EXPECT_FALSE(Shows(clLime, 90, 60));
  SaveSheet(plot, "cursor-time");
}

TEST_F(TimePlotCursor, SnapsToTheNearestPointWhicheverWayTheDataRun) {
  plot.AddChannel();  // stays without points
  Choose("Snap to Data-Point");
  for (const char* source : {"Channel 1", "<All>"}) {
    cursor.SetChannelName(source);
    for (bool ascending : {true, false}) {
      ascending ? HavePoints({10, 30, 40, 80}) : HavePoints({80, 40, 30, 10});
      // The axis runs from 0 to 100, so positions equal X values. The turning points are midway,
      // at 20 and 60, and 35, as far from 30 as from 40, goes to 40 in either data order.
      for (const auto& [from, to] : {std::pair(2, 10), {19, 10}, {21, 30}, {35, 40}, {59, 40}, {61, 80}, {99, 80}}) {
        cursor.SetPointer1Position(from);
        cursor.DoSnapToDataPoint();
        EXPECT_DOUBLE_EQ(cursor.Pointer1Position(), to) << source << ascending << from;
      }
    }
  }
  // The cursor still reads "<All>", so the second channel counts: from 50, its point at 55 is
  // nearer than the first channel's at 40.
  plot.GetChannel(1).AddXY(55, 5);
  MouseDrag(plot, At(80, 90), At(50, 90));
  EXPECT_DOUBLE_EQ(cursor.Pointer1Position(), 55);
}

TEST_F(TimePlotCursor, SnapsOntoThePointOnALogarithmicAxis) {
  x.SetScaleType(ipstLog10);
  // Covers 1 to 10000, four decades, so 10 lies at 25 percent and 1000 at 75.
  x.SetMinSpan(1, 9999);
  HavePoints({10, 1000});
  cursor.SetSnapToDataPoint(true);
  cursor.SetPointer1Position(70);
  cursor.DoSnapToDataPoint();
  EXPECT_NEAR(cursor.Pointer1Position(), 75, 0.3);
}

TEST_F(TimePlotCursor, KeysStepFromPointToPointAndScrollTheAxis) {
  HavePoints({-50, 10, 20, 30, 40, 52, 60, 200});
  cursor.SetSnapToDataPoint(true);
  MouseClick(plot, At(50, 90));
  // The click snapped the pointer from 50 to 52. PageDown goes five points back to -50, and the
  // axis scrolls until the point is 2.5 inside its edge; at either end of the data further steps
  // change nothing.
  const std::tuple<Qt::Key, double, double> walk[] = {{Qt::Key_Left, 40, 0},          {Qt::Key_Right, 52, 0},
                                                      {Qt::Key_PageDown, -50, -52.5}, {Qt::Key_Left, -50, -52.5},
                                                      {Qt::Key_End, 200, 102.5},      {Qt::Key_PageUp, 200, 102.5},
                                                      {Qt::Key_Home, -50, -52.5},     {Qt::Key_Up, -50, -52.5}};
  for (const auto& [key, point, axisMin] : walk) {
    KeyClick(plot, key);
    EXPECT_NEAR(PointerX(), point, 1e-6) << key;
    EXPECT_DOUBLE_EQ(x.Min(), axisMin) << key;
  }
  EXPECT_GT(cursor.HintPosition(), 50);

  // On a reversed axis Left leads to greater X values: Home goes to -50, then Left to 10.
  x.SetReverseScale(true);
  KeyClick(plot, Qt::Key_Home);
  KeyClick(plot, Qt::Key_Left);
  EXPECT_NEAR(PointerX(), 10, 1e-6);
}

TEST_F(TimePlotCursor, InterpolatesAndLeavesEverythingAsItWas) {
  HavePoints({0, 100, 400});
  plot.AddChannel();
  cursor.SetVisible(false);
  cursor.SetStyle(ipcsDeltaY);
  cursor.SetChannelName("Channel 2");
  Record(&TPlotEvents::OnXAxisMinChange, "min");
  // Y is half of X up to 400. Without the cache 300 is found beyond the visible 0 to 100, with it
  // the answer is empty, and 500 lies past the last point.
  const std::tuple<bool, bool, double, TPlotDataPointStatus, double> cases[] = {
      {false, false, 33, ipdpsValid, 16.5}, {false, false, 300, ipdpsValid, 150}, {false, true, 300, ipdpsValid, 150},
      {false, false, 500, ipdpsEmpty, 0},   {true, false, 33, ipdpsValid, 16.5},  {true, false, 300, ipdpsEmpty, 0}};
  for (const auto& [cached, reverseScale, at, status, expected] : cases) {
    cursor.SetUseCachedInterpolatedData(cached);
    x.SetReverseScale(reverseScale);
    double value = -1;
    EXPECT_EQ(cursor.GetInterpolatedYValue("Channel 1", value, at), status) << cached << at;
    EXPECT_NEAR(value, expected, 0.1) << cached << at;
    EXPECT_EQ(std::tuple(x.Min(), cursor.Visible(), cursor.Style(), cursor.ChannelName(), cursor.Pointer1Position()),
              std::tuple(0.0, false, ipcsDeltaY, QString("Channel 2"), 50.0));
  }
  EXPECT_EQ(TakeEvents(), "");
  double value = 0;
  EXPECT_EQ(cursor.GetInterpolatedYValue("nobody", value, 10), ipdpsNull);
}

}  // namespace
