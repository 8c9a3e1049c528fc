// The channels: points, statistics, the trace and markers, the log, and what a cursor and the mouse find.
#include <QTemporaryDir>

#include "PlotFixture.h"
#include "platform/Files.h"

namespace {

using PlotChannel = PlotFixture;

// A point whose X is not a number is passed over like an empty one, so the trace joins point 0
// straight to point 3. A null point breaks the trace instead of being bridged.
TEST_F(PlotChannel, TheTraceRunsOverEmptyPointsAndBreaksAtNullOnes) {
  channel.AddXY(10, 55);
  channel.AddEmpty();
  channel.AddXY(std::nan(""), 5);
  channel.AddXY(90, 55);
  const TBitmap picture = plot.CreateBitmap();
  // The line is level and one pixel thick, so its red count is its length. The plain distance is
  // expected, not the distance plus one, because one end pixel stays unpainted.
  EXPECT_EQ(CountPixels(picture, clRed), At(90, 55).X - At(10, 55).X);
  EXPECT_TRUE(Shows(clRed, 50, 55));

  // The empty mark comes off first so that the null mark alone decides. Points 0 and 3 are then
  // left without a neighbour to join, and a lone point paints no trace.
  channel.SetPointEmpty(1, false);
  channel.SetPointNull(1, true);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), 0);
}

TEST_F(PlotChannel, SegmentsKeepTheirSlopeWhenCutAndFollowExchangedAxes) {
  // Both ends lie far outside the view, so the segment has to be cut before it is painted. The cut
  // line must still pass through the places where X equals Y.
  channel.AddXY(1e6, 1e6);
  channel.AddXY(-1e6, -1e6);
  EXPECT_TRUE(Shows(clRed, 25, 25));
  EXPECT_TRUE(Shows(clRed, 75, 75));

  channel.Clear();
  // The Y axis fills only the lower half of the view, so its value 150 falls at three quarters of
  // the view's height: past the end of the axis, yet still inside the view. Clipping to the axes
  // removes the trace there and keeps it at 50.
  channel.AddXYArrays(std::array{33.0, 33.0}, std::array{-500.0, 500.0});
  y.SetStopPercent(50);
  plot.AddYAxis();
  EXPECT_TRUE(Shows(clRed, 33, 150));
  channel.SetClipToAxes(true);
  EXPECT_FALSE(Shows(clRed, 33, 150));
  EXPECT_TRUE(Shows(clRed, 33, 50));

  plot.SetXYAxesReverse(true);
  const TBitmap picture = plot.CreateBitmap();
  // With the axes exchanged, the Y axis gives the horizontal pixel and the X axis the vertical
  // one, so At() cannot be used here.
  EXPECT_EQ(picture.Pixel(y.PositionToPixels(50), x.PositionToPixels(33)), clRed);
}

TEST_F(PlotChannel, MarkersFollowTheirLimitAndEachPointsOwnStyle) {
  channel.SetDataStyle(ipdsFullFeature);
  channel.SetTraceVisible(false);
  channel.SetMarkersVisible(true);
  channel.SetMarkersSize(9);
  // Each point takes the marker style that the channel has when the point is added. The index of a
  // point equals the value of its style, which is why the styles serve as indexes below.
  for (int i = ipmsCircle; i <= ipmsCharacter; ++i) {
    channel.SetMarkersStyle(TPlotMarkerStyle(i));
    channel.AddXY(6 + 8 * i, 55);
  }
  TPlotPointStyle last = channel.GetPointStyle(ipmsCharacter);
  last.MarkerCharacter = 'W';
  channel.SetPointStyle(ipmsCharacter, last);
  channel.SetMarkersAllowIndividual(true);
  SaveSheet(plot, "plot-markers");
  const TBitmap picture = plot.CreateBitmap();
  // The box reaches 12 pixels to the left of and above the point, while a marker of size 9 reaches
  // 9, so a whole marker fits with 3 pixels to spare.
  const auto around = [&](int i, TColor color = clRed) {
    const TPoint at = At(6 + 8 * i, 55);
    return CountPixels(picture, color, TRect::Bounds(at.X - 12, at.Y - 12, 24, 24));
  };
  // Size 9 gives a marker 18 pixels across, hence 18 * 18 for the square. The plus is two strokes
  // of 18 pixels that share the one where they cross: 35.
  EXPECT_EQ(around(ipmsSquare), 18 * 18);
  EXPECT_EQ(around(ipmsPlus), 2 * 18 - 1);
  EXPECT_EQ(around(ipmsVerticalLine), 18);
  EXPECT_GT(around(ipmsCircle), around(ipmsDiamond));
  EXPECT_GT(around(ipmsCharacter, clWhite), 0);

  // The same points are shown at limit 11 and hidden at limit 10, so the limit is compared with
  // the number of points.
  channel.SetMarkersTurnOffLimit(11);
  EXPECT_TRUE(Shows(clRed, 6, 55));
  channel.SetMarkersTurnOffLimit(10);
  EXPECT_FALSE(Shows(clRed, 6, 55));

  TBitmap sample(40, 40);
  {
    TCanvas canvas(sample);
    // Index -1 stands for a sample without a point. Both samples go to the same place, and the
    // final count of 12 * 12 shows that such a square is 12 pixels across, although size 9 gave 18
    // in the plot.
    channel.DrawMarker(canvas, -1, {20, 20});  // a character, but of no point
    channel.SetMarkersStyle(ipmsSquare);
    channel.DrawMarker(canvas, -1, {20, 20});
  }
  EXPECT_EQ(CountPixels(sample, clRed), 12 * 12);
}

TEST_F(PlotChannel, StatisticsSeeOnlyValidPointsAndDoNotSpoilEachOther) {
  EXPECT_EQ(channel.XFirst(), -1);
  EXPECT_EQ(channel.AddXY(20, -40), 0);
  channel.AddNull();
  channel.AddXY(10, 10);
  channel.AddXY(30, 60);
  // The null point counts for nothing: the mean Y is (-40 + 10 + 60) / 3 = 10.
  EXPECT_EQ(channel.RunningXMin(), 10);
  EXPECT_EQ(channel.RunningYMean(), 10);

  // Deletion starts at the oldest point, (20, -40). The running values still remember it, while
  // the Get functions look only at the points that are left: lowest Y 10, mean X (10 + 30) / 2 =
  // 20.
  channel.DeletePoints(1);
  EXPECT_EQ(channel.RunningYMin(), -40);
  EXPECT_EQ(channel.GetYMin(), 10);
  EXPECT_EQ(channel.GetXMean(), 20);
  channel.AddXY(50, 10);
  // The X value lies midway between the lowest X 10 and the highest 50; the plain mean of the four
  // added would be 27.5. The Y value is that plain mean, deleted point included: (-40 + 10 + 60 +
  // 10) / 4 = 10.
  EXPECT_EQ(channel.RunningXMean(), 30);
  EXPECT_EQ(channel.RunningYMean(), 10);
  EXPECT_EQ(channel.GetDrawMaxX(), 50);
  channel.SetMarkersVisible(true);
  // A visible marker widens the range by 3 pixels, which the X span of 100 turns into 300 / width
  // units.
  EXPECT_NEAR(channel.GetDrawMaxX(), 50 + 300.0 / view.DrawRect.Width(), 1e-9);
  // After the deletion the null point has become index 0.
  EXPECT_EQ(ErrorOf([&] { channel.GetTrackingXHigh(0); }), "Data Point Null");
  channel.SetYAxisName("none");
  // Without a Y axis of that name there is nothing to draw, and the maximum is -1e300, the same
  // value that stands for no data below.
  EXPECT_EQ(channel.GetDrawMaxX(), -1e300);

  // Four points are left, so five is one too many.
  EXPECT_EQ(ErrorOf([&] { channel.DeletePoints(5); }), "Delete size out of Range");
  EXPECT_EQ(ErrorOf([&] { channel.AddXYArrays(std::array{1.0}, {}); }),
            "X-Data and Y-Data hogh bound dimension must match");
  // Deleting the last points also resets the running values, unlike the change of data style in
  // the log test.
  channel.DeletePoints(4);
  EXPECT_EQ(channel.Count(), 0);
  EXPECT_EQ(channel.RunningXMax(), -1e300);
}

TEST_F(PlotChannel, AnEmptyPointsYIsTrackedOnlyWithMarkers) {
  y.SetTrackingEnabled(true);
  // The axis now covers 40 to 60, so the empty point at 10 would pull the minimum down if it were
  // tracked.
  y.SetMinSpan(40, 20);
  channel.AddXY(1, 50);
  channel.AddDataPoint({.X = 2, .Y = 10, .Empty = true});
  EXPECT_EQ(y.Min(), 40);
  channel.SetMarkersVisible(true);
  channel.AddXY(3, 70);
  EXPECT_GT(y.Max(), 70) << "with room for the marker";
  channel.AddDataPoint({.X = 4, .Y = 10, .Empty = true});
  // The minimum falls below 10, not just to it, because the marker of the empty point needs room
  // as well. A null point has no marker and moves nothing.
  EXPECT_LT(y.Min(), 10);
  const double min = y.Min();
  channel.AddDataPoint({.X = 5, .Y = -30, .Null = true});
  EXPECT_EQ(y.Min(), min);
}

TEST_F(PlotChannel, TheLogKeepsEveryRowAcrossAChangeOfDataStyle) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("channel.log");
  channel.SetLogFileName(path);
  channel.SetLogBufferSize(3);
  channel.SetRingBufferSize(5);
  channel.SetColor(clLime);
  // The folder is new and holds no such file yet. Activating with true fails for that reason,
  // while false starts the log.
  EXPECT_THROW(channel.LogActivate(true), EFileError);
  channel.LogActivate(false);
  channel.AddXY(1.5, 2);
  channel.AddNull();
  channel.AddEmpty();
  // The change of style drops the points while the row 1.5, 2 still waits in the log buffer. That
  // row, the ring size and the colour must carry over.
  channel.SetDataStyle(ipdsCompact);
  EXPECT_EQ(ReadFile(path), "");
  EXPECT_EQ(channel.Count(), 0);
  EXPECT_EQ(channel.RunningXMax(), 1.5) << "the statistics outlive the points";
  EXPECT_EQ(channel.RunningYMean(), 2);
  EXPECT_EQ(channel.RingBufferSize(), 5);
  EXPECT_EQ(channel.Color(), clLime);

  channel.AddXY(3, 4);
  EXPECT_EQ(ReadFile(path), "") << "gaps are not logged, so two rows wait";
  // This is the third row, which fills the buffer, so the waiting rows are written together.
  channel.AddXY(5, 6);
  EXPECT_EQ(ReadFile(path), "1.5\t2\r\n3\t4\r\n5\t6\r\n");
  EXPECT_EQ(ErrorOf([&] { channel.SetLogFileName("other"); }),
            "Log File Name can not be changed while logging is active.");
  // This row waits alone in the buffer; deleting the channel has to write it out.
  channel.AddXY(7, 8);
  plot.DeleteChannel(0);
  EXPECT_TRUE(ReadFile(path).endsWith("5\t6\r\n7\t8\r\n"));
}

TEST_F(PlotChannel, ACursorReadsItsPointersOnAnyAxis) {
  TPlotDataCursor& cursor = plot.GetDataCursor(0);
  plot.AddTranslation("Infinite", "Unendlich");
  // The first pointer stands at 50 and the second at 60. The X value is read at the first, the Y
  // value at the second, and 1 / 10 is shown as 0 because the text has no decimals.
  const std::pair<TPlotDataCursorStyle, const char*> cases[] = {{ipcsValueX, "50"}, {ipcsValueY, "60"},
                                                                {ipcsDeltaX, "10"}, {ipcsInverseDeltaX, "0"},
                                                                {ipcsDeltaY, "10"}, {ipcsValueXY, "50, 60"}};
  for (const auto& [style, text] : cases) {
    cursor.SetStyle(style);
    plot.ReCalcLayout();
    EXPECT_EQ(cursor.DisplayText(), text) << style;
  }
  Record(&TPlotEvents::OnDataCursorChange, "change");
  // A layout that leaves the values as they were raises no change event.
  plot.ReCalcLayout();
  EXPECT_EQ(TakeEvents(), "");

  // Axes over the first half of the view only, read on the very paint that lays them out.
  plot.AddXAxis();
  plot.AddYAxis();
  x.SetStopPercent(50);
  x.SetReverseScale(true);
  y.SetStopPercent(50);
  y.SetScaleType(ipstLog10);
  y.SetSpan(99);
  cursor.SetPointer1Position(10);
  cursor.SetPointer2Position(25);
  plot.ReCalcLayout();
  // Position 10 of the view is 20 percent along the half-length axis, and the reversed scale makes
  // that 80. Position 25 is the middle of the Y axis, and halfway from 1 to 100 on a log scale is
  // 10.
  EXPECT_NEAR(cursor.ValueX(), 80, 1);
  EXPECT_NEAR(cursor.ValueY(), 10, 0.5);
  EXPECT_EQ(TakeEvents(), "change 0");

  cursor.SetStyle(ipcsInverseDeltaX);
  // Both pointers now stand at 25, so the difference is zero and its inverse is shown as the
  // translated word for infinite.
  cursor.SetPointer1Position(25);
  cursor.SetVisible(true);
  EXPECT_EQ(cursor.DisplayText(), "Unendlich");
  plot.RemoveAllDataViews();
  plot.RemoveAllXAxes();
  cursor.Update();
  EXPECT_EQ(cursor.DisplayText(), "No X-Axis");
}

TEST_F(PlotChannel, MarkersAreHitOnlyInSelectModeAndTheLegendEntryAlways) {
  channel.SetMarkersVisible(true);
  channel.AddXYArrays(std::array{20.0, 70.0}, std::array{20.0, 70.0});
  channel.LegendRect = {1, 1, 9, 9};
  const TPoint marker = At(70, 70);
  EXPECT_TRUE(channel.HitTest(4, 4));
  EXPECT_FALSE(channel.HitTest(marker.X, marker.Y));
  plot.SetSelectActive(true);
  // A marker covers one pixel less to the right than to the left: with 3 pixels to each side of
  // the centre, offset 2 still hits and offset 3 misses.
  EXPECT_FALSE(channel.HitTest(marker.X + 3, marker.Y));
  EXPECT_TRUE(channel.HitTest(marker.X + 2, marker.Y));
  EXPECT_EQ(channel.SelectDataIndex(), 1);

  Record(&TPlotEvents::OnGotFocusChannel, "focus");
  Record(&TPlotEvents::OnMouseDownChannel, "down");
  Record(&TPlotEvents::OnMouseUpChannel, "up");
  Record(&TPlotEvents::OnMouseWheelChannel, "wheel");
  MouseClick(plot, marker);
  MouseWheel(plot, 1);
  // The wheel is recorded too, yet it raises no channel event although the click gave the channel
  // the focus.
  EXPECT_EQ(TakeEvents(), "focus 0, down 0, up 0");
}

/// Three markers that the mouse can drag, and a record of the events about points.
struct PlotPointEditing : PlotFixture {
  PlotPointEditing() {
    // Markers can be hit only in select mode, so without this no press would reach a point.
    plot.SetSelectActive(true);
    channel.SetMarkersVisible(true);
    channel.SetUserCanMoveDataPoints(true);
    AddPoints();
    RecordPoint(&TPlotEvents::OnMouseDownDataPoint, "down");
    RecordPoint(&TPlotEvents::OnMouseUpDataPoint, "up");
    RecordPoint(&TPlotEvents::OnClickDataPoint, "click");
    RecordPoint(&TPlotEvents::OnDblClickDataPoint, "double");
    QObject::connect(&plot, &TPlotEvents::OnDataPointMoved, &listener,
                     [this](QObject*, int, int index, double oldX, double oldY, double newX, double newY) {
                       events << QString::asprintf("moved %d %.0f/%.0f %.0f/%.0f", index, oldX, oldY, newX, newY);
                     });
  }
  void AddPoints() { channel.AddXYArrays(std::array{20.0, 50.0, 80.0}, std::array{20.0, 50.0, 80.0}); }
  // The events share the form object, channel, point index. Only the point index is noted, and -1
  // in it means that no point was meant.
  template <class Event>
  void RecordPoint(Event event, const QString& name) {
    QObject::connect(&plot, event, &listener,
                     [this, name](QObject*, int, int index) { events << name + ' ' + QString::number(index); });
  }
};

TEST_F(PlotPointEditing, ADragMovesThePointAlongTheAxesThatItMayMoveOn) {
  const std::pair<TPlotChannelDataPointMoveStyle, const char*> cases[] = {
      {ipcdpmsXandY, "60/30"}, {ipcdpmsXOnly, "60/50"}, {ipcdpmsYOnly, "50/30"}};
  for (const auto& [style, place] : cases) {
    channel.SetUserCanMoveDataPointsStyle(style);
    MouseDrag(plot, At(50, 50), At(60, 30));
    EXPECT_EQ(TakeEvents(), QString("down 1, up 1, moved 1 50/50 ") + place);
    // The drag has changed the data, so the points are set up afresh for the next style.
    channel.Clear();
    AddPoints();
  }

  // Here the X of each point but the first follows from its index.
  channel.SetDataStyle(ipdsCompactInterval);
  // Setting the data style has emptied the channel, so the points are added without a Clear. Point
  // 1 then keeps X 50 even though both directions are allowed.
  channel.SetUserCanMoveDataPointsStyle(ipcdpmsXandY);
  AddPoints();
  MouseDrag(plot, At(50, 50), At(60, 30));
  EXPECT_EQ(TakeEvents(), "down 1, up 1, moved 1 50/50 50/30");

  plot.SetXYAxesReverse(true);
  plot.ReCalcLayout();
  // The mouse positions are swapped by hand because the X axis now runs vertically. Point 0 is the
  // one whose X is free, so it moves both ways.
  MouseDrag(plot, {At(20, 20).Y, At(20, 20).X}, {At(10, 70).Y, At(10, 70).X});
  EXPECT_EQ(TakeEvents(), "down 0, up 0, moved 0 20/20 10/70");
}

TEST_F(PlotPointEditing, ClicksReportTheirPointOrTheLegendEntry) {
  channel.SetUserCanMoveDataPoints(false);
  // The release far from the point still reports point 2, but it makes no click, and the point
  // stays where it is.
  MouseDrag(plot, At(80, 80), At(60, 30));
  EXPECT_EQ(TakeEvents(), "down 2, up 2");
  MouseDoubleClick(plot, At(80, 80));
  EXPECT_EQ(TakeEvents(), "down 2, up 2, click 2, down 2, up 2, double 2");

  plot.GetLegend(0).SetVisible(true);
  plot.ReCalcLayout();
  Record(&TPlotEvents::OnClickChannel, "channel");
  // The legend entry belongs to the channel and to no point, hence index -1 and a click on the
  // channel instead of on a point.
  MouseClick(plot, channel.LegendRect.Center());
  EXPECT_EQ(TakeEvents(), "down -1, up -1, channel 0");
}

TEST_F(PlotPointEditing, ADragFollowsItsPointThroughARingAndEndsWhenThatIsGone) {
  channel.SetRingBufferSize(3);
  MousePress(plot, At(50, 50));
  // The full ring drops its oldest point, so the dragged point slides from index 1 to index 0, and
  // the drag must follow it there.
  channel.AddXY(90, 90);
  MouseMoveTo(plot, At(50, 30));
  EXPECT_NEAR(channel.GetPointY(0), 30, 0.5);
  // Now the dragged point itself is dropped. The later moves must not touch the point that took
  // over its index: the lowest Y stays 80, no move is reported, and the release names no point.
  channel.AddXY(95, 95);
  MouseMoveTo(plot, At(50, 10));
  MouseRelease(plot, At(50, 10));
  EXPECT_EQ(TakeEvents(), "down 1, up -1");
  EXPECT_EQ(channel.GetYMin(), 80);

  // The channel disappears inside its own click event, so the rest of the click must do without
  // it.
  QObject::connect(&plot, &TPlotEvents::OnClickDataPoint, &listener, [this] { plot.DeleteChannel(0); });
  MouseClick(plot, At(80, 80));
  EXPECT_EQ(plot.ChannelCount(), 0);
}

TEST_F(PlotPointEditing, AHintNamesThePointAndStaysInsideTheView) {
  const TPlotHintData& hint = plot.Input().Hints().Data();
  MouseMoveTo(plot, At(50, 50));
  EXPECT_EQ(hint.Text, "");
  channel.SetShowDataPointHints(true);
  QObject::connect(&plot, &TPlotEvents::OnDataPointCustomizeHint, &listener,
                   [](QObject*, int, int index, QString& text) { text += QString(" #%1").arg(index); });
  MouseMoveTo(plot, At(80, 80));
  EXPECT_EQ(hint.Text, "80, 80 #2");
  EXPECT_LT(hint.Top + hint.Height, At(80, 80).Y);

  // These points lie close to the edges, where a hint in its usual place above the point may not
  // fit. The box has to shift, yet must not cover the point it describes.
  for (const TDoublePoint edge : {TDoublePoint{1, 99}, {50, 99}, {99, 1}}) {
    channel.AddXY(edge.X, edge.Y);
    MouseMoveTo(plot, At(edge.X, edge.Y));
    const TRect box = TRect::Bounds(hint.Left, hint.Top, hint.Width, hint.Height);
    EXPECT_TRUE(hint.Text.startsWith(QString::number(edge.X))) << edge.X;
    EXPECT_EQ(view.DrawRect.Intersected(box), box) << edge.X;
    EXPECT_FALSE(box.Contains(At(edge.X, edge.Y))) << edge.X;
  }
}

}  // namespace
