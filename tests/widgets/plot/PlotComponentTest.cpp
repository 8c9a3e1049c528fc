// The plot as an owner: its objects, their layout, the order of painting, and input outside the axes.
#include <QTemporaryDir>

#include "PlotFixture.h"
#include "widgets/plot/TimePlot.h"
#include "widgets/plot/objects/PlotButton.h"

namespace {

using PlotObjects = PlotFixture;
using PlotLayout = PlotFixture;
using PlotDataView = PlotFixture;

// The order of the names is the order in the list of all objects, and other tests count on it, for
// example that the X axis comes before the Y axis. The title is a label, the one with index 0.
TEST(PlotDefaults, APlotStartsWithOneObjectOfEachKindThatItNeeds) {
  TXYPlot plot;
  QStringList names;
  for (const TPlotObject* object : plot.Master().Objects()) names.append(object->Name());
  EXPECT_EQ(names.join('|'), "Toolbar 1|Legend 1|X-Axis 1|Y-Axis 1|Channel 1|Data View 1|Cursor 1|Title");
  const TPlotLayoutManager& layout = plot.Master().LayoutManager;
  // The title has its place in the top side's list before the toolbar, and the two form separate
  // rows, which is what the unique count of 2 says.
  EXPECT_THAT(layout.SideList(iqsTop), testing::ElementsAre(&plot.GetLabel(0), &plot.GetToolBar(0)));
  EXPECT_THAT(layout.SideList(iqsRight), testing::ElementsAre(&plot.GetLegend(0)));
  EXPECT_EQ(layout.UniqueCount(iqsTop), 2);
  EXPECT_EQ(plot.TitleText(), "Untitled");
  EXPECT_EQ(plot.GetDataCursor(0).Channel(), &plot.GetChannel(0));
  EXPECT_EQ(plot.GetXAxis(0).TrackingStyle(), iptsScaleMinMax);
  EXPECT_EQ(TTimePlot().GetXAxis(0).TrackingStyle(), iptsScrollSmooth);

  plot.ReCalcLayout();
  EXPECT_EQ(plot.GetToolBar(0).DrawRect, (TRect{2, 2, 497, 38}));
  // The toolbar is more than decoration: the plot paints nothing without one, and the data view
  // does not respond to dragging either.
  plot.RemoveAllToolBars();
  TBitmap picture(500, 200);
  TCanvas canvas(picture);
  plot.DrawToCanvas(canvas);
  EXPECT_EQ(picture.Pixel(250, 100), clNone) << "without a toolbar nothing is drawn";
}

TEST_F(PlotObjects, GetFreeNamesColoursAndDefaults) {
  plot.GetChannel(plot.AddChannel()).SetName("channel 7");
  plot.GetChannel(plot.AddChannel()).SetName("Channel x");
  // The next name takes the highest number found after the prefix, in any case of letters, plus
  // one: "channel 7" leads to 8, and "Channel x" has no number to count.
  EXPECT_EQ(plot.GetChannel(plot.AddChannel()).TitleText(), "Channel 8");
  EXPECT_EQ(plot.GetChannel(1).Color(), clYellow);
  EXPECT_EQ(plot.GetChannel(2).Color(), clBlue);
  EXPECT_EQ(plot.GetChannelIndexByName("CHANNEL X"), 2);
  EXPECT_EQ(plot.GetChannelByName("none"), nullptr);
  // The four channels have indexes 0 to 3. A wrong index throws, whereas an unknown name above
  // just gives a null pointer.
  EXPECT_THROW(plot.GetChannel(4), EException);

  plot.SetAnnotationDefaultPenColor(clLime);
  // The setting reaches the channel that exists already as well as the annotation added
  // afterwards.
  plot.SetUserCanEditObjects(false);
  const TPlotAnnotation& note = plot.GetAnnotation(plot.AddAnnotation());
  EXPECT_EQ(note.PenColor(), clLime);
  EXPECT_EQ(note.Name(), "");
  EXPECT_FALSE(note.UserCanEdit || channel.UserCanEdit);

  // The title does not use up a number, so the second label is still called "Label 1".
  EXPECT_EQ(plot.GetLabel(plot.AddLabel()).Caption(), "Label 1");
  EXPECT_EQ(ErrorOf([&] { plot.DeleteLabel(0); }), "Label Index 0 can not be Deleted (Resevered for Title)");
  plot.RemoveAllLabels();
  EXPECT_EQ(plot.LabelCount(), 1);
  // The plot's own removal spares the title, but clearing the manager takes it too. Setting the
  // title text must then do nothing instead of reaching for label 0.
  plot.Master().LabelManager.Clear();
  plot.SetTitleText("lost");
  EXPECT_EQ(plot.TitleText(), "");
}

TEST_F(PlotObjects, TheListOfAllObjectsHandsInputToEverySelectedOneAndMakesNothing) {
  TPlotMasterManager& master = plot.Master();
  EXPECT_EQ(master.ChannelManager.XAxisManager, &master.XAxisManager);
  EXPECT_EQ(master.DataCursorManager.ChannelManager, &master.ChannelManager);
  EXPECT_EQ(ErrorOf([&] { master.ObjectManager.CreateObject(); }),
            "Object Manager does not support creation of objects");
  // The channel is already in the list, so a second insertion is refused and the count stays 1.
  EXPECT_FALSE(master.ChannelManager.InsertObject(channel));
  EXPECT_EQ(master.ChannelManager.Count(), 1);
  EXPECT_FALSE(master.LimitManager.DoWriteToStream());
  EXPECT_TRUE(master.ChannelManager.DoWriteToStream());

  MouseClick(plot, x.DrawRect.Center());
  // The Control key adds the Y axis to the selection; a plain click would leave only the Y axis
  // selected.
  MouseClick(plot, y.DrawRect.Center(), Qt::LeftButton, Qt::ControlModifier);
  ASSERT_TRUE(x.UserSelected() && y.UserSelected());
  // One notch of a wheel is 120 units. The result tells whether an object took it, which is why
  // the same call returns false once nothing is selected.
  EXPECT_TRUE(master.ObjectManager.MouseWheelFocusObjects(120, {}));
  EXPECT_NE(x.Min(), 0);
  EXPECT_NE(y.Min(), 0) << "the wheel goes on after an object has taken it";
  master.ObjectManager.KeyDownFocusObjects(Qt::Key_Home, {});
  // The wheel has moved the minimum to 5, and Home then takes off one span of 100.
  EXPECT_EQ(x.Min(), 5 - 100) << "Home scrolls one span down";
  master.ObjectManager.ClearAllUserSelections();
  EXPECT_FALSE(x.UserSelected() || y.UserSelected());
  EXPECT_FALSE(master.ObjectManager.MouseWheelFocusObjects(120, {}));

  int changes = 0;
  QObject::connect(&master, &TPlotMasterManager::OnChange, [&] { ++changes; });
  // After the shutdown a change of an object is no longer passed on to the master manager's
  // listeners.
  master.ObjectManager.ShutDownSetup();
  channel.SetTitleText("unheard");
  EXPECT_EQ(changes, 0);
}

TEST_F(PlotObjects, ReferencesFollowARenameAndEndWithTheirObject) {
  // The channel and the view refer to their axis by name, so a rename has to update both, or the
  // trace would lose its axis.
  x.SetName("Time");
  EXPECT_EQ(channel.XAxisName(), "Time");
  EXPECT_EQ(view.GridXAxisName(), "Time");
  channel.AddXYArrays(std::array{0.0, 100.0}, std::array{55.0, 55.0});
  EXPECT_TRUE(Shows(clRed, 50, 55));

  QString removedName;
  QObject::connect(&plot, &TPlotEvents::OnRemoveXAxis,
                   [&](QObject*, int index) { removedName = plot.GetXAxis(index).Name(); });
  plot.DeleteXAxis(0);
  EXPECT_EQ(removedName, "Time");
  EXPECT_EQ(channel.XAxis(), nullptr);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), 0);
  EXPECT_FALSE(view.DrawRect.IsEmpty());
  // The channel has kept the name "Time" although its axis is gone, so a new axis of that name is
  // picked up at once, whatever the case of the letters.
  plot.GetXAxis(plot.AddXAxis()).SetName("time");
  EXPECT_EQ(channel.XAxis(), &plot.GetXAxis(0));
}

TEST_F(PlotObjects, AHandlerMayDeleteTheObjectThatRaisedItsEvent) {
  QObject::connect(&plot, &TPlotEvents::OnClickXAxis, [&](QObject*, int index) { plot.DeleteXAxis(index); });
  // This event is raised while the axis works out its labels, so the Y axis is deleted in the
  // middle of a layout or a paint.
  QObject::connect(&plot, &TPlotEvents::OnYAxisCustomizeLabel, [&](QObject*, int index) { plot.DeleteYAxis(index); });
  const TPoint at = x.DrawRect.Center();
  MouseMoveTo(plot, at);
  MouseClick(plot, at);
  // The mouse returns to the spot of the deleted axis, so a stale reference from the hover or the
  // click would be used here.
  MouseMoveTo(plot, at);
  plot.ReCalcLayout();
  EXPECT_TRUE(plot.Axes().empty());
}

TEST(PlotObjectInput, AHandlerMayDeleteAnySelectedObjectWhileTheInputGoesRound) {
  // Both axes are selected and the X axis comes first, so its handler runs before the Y axis has had its turn.
  using Arm = std::function<void(TXYPlot&, const std::function<void()>&)>;
  using Operation = std::function<void(const TPlotObjectManager&, const TPlotMouseData&)>;
  // Each case has a name, a function that ties the deletion to an event of the X axis, and the
  // operation that goes round the selected objects and raises that event.
  const std::tuple<const char*, Arm, Operation> cases[] = {
      {"wheel",
       [](TXYPlot& plot, const auto& remove) { QObject::connect(&plot, &TPlotEvents::OnMouseWheelXAxis, remove); },
       [](const TPlotObjectManager& objects, const TPlotMouseData& mouse) {
         objects.MouseWheelFocusObjects(120, mouse);
       }},
      {"down",
       [](TXYPlot& plot, const auto& remove) { QObject::connect(&plot, &TPlotEvents::OnMouseDownXAxis, remove); },
       [](const TPlotObjectManager& objects, const TPlotMouseData& mouse) { objects.MouseDownFocusObjects(mouse); }},
      {"move",
       [](TXYPlot& plot, const auto& remove) { QObject::connect(&plot, &TPlotEvents::OnXAxisCustomizeHint, remove); },
       [](const TPlotObjectManager& objects, const TPlotMouseData& mouse) { objects.MouseMoveFocusObjects(mouse); }},
      {"up",
       [](TXYPlot& plot, const auto& remove) {
         // The press goes round before the handler is connected, so that the release has a press
         // to end and the deletion waits for the release.
         plot.Master().ObjectManager.MouseDownFocusObjects({});
         QObject::connect(&plot, &TPlotEvents::OnMouseUpXAxis, remove);
       },
       [](const TPlotObjectManager& objects, const TPlotMouseData& mouse) { objects.MouseUpFocusObjects(mouse); }},
      {"key",
       [](TXYPlot& plot, const auto& remove) {
         // Home scrolls the axis, and the end of that scroll is the event that this case hooks.
         QObject::connect(&plot, &TPlotEvents::OnXAxisMinSpanChangeFinished, remove);
       },
       [](const TPlotObjectManager& objects, const TPlotMouseData&) { objects.KeyDownFocusObjects(Qt::Key_Home, {}); }},
      {"deselect",
       [](TXYPlot& plot, const auto& remove) { QObject::connect(&plot, &TPlotEvents::OnLostFocusXAxis, remove); },
       [](const TPlotObjectManager& objects, const TPlotMouseData&) { objects.ClearAllUserSelections(); }},
  };
  for (const auto& [name, arm, operation] : cases) {
    // Deleting the Y axis tests the objects still to come; deleting the X axis tests the return
    // into the object that raised the event.
    for (const bool deletesItself : {false, true}) {
      SCOPED_TRACE(QString("%1, %2").arg(name, deletesItself ? "the X axis itself" : "the Y axis").toStdString());
      // A new form for each run keeps deletions and connected handlers from reaching the next one.
      TestForm form;
      auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
      plot.ReCalcLayout();
      // The position is taken now because the axis may be gone when the operation needs it.
      const TPoint at = plot.GetXAxis(0).DrawRect.Center();
      MouseClick(plot, at);
      MouseClick(plot, plot.GetYAxis(0).DrawRect.Center(), Qt::LeftButton, Qt::ControlModifier);
      ASSERT_TRUE(plot.GetXAxis(0).UserSelected() && plot.GetYAxis(0).UserSelected());
      int yAxisEvents = 0;
      // These are connected after the selecting clicks, whose own events on the Y axis would
      // otherwise be counted.
      QObject::connect(&plot, &TPlotEvents::OnMouseWheelYAxis, [&] { ++yAxisEvents; });
      QObject::connect(&plot, &TPlotEvents::OnMouseDownYAxis, [&] { ++yAxisEvents; });
      QObject::connect(&plot, &TPlotEvents::OnYAxisCustomizeHint, [&] { ++yAxisEvents; });
      QObject::connect(&plot, &TPlotEvents::OnMouseUpYAxis, [&] { ++yAxisEvents; });
      QObject::connect(&plot, &TPlotEvents::OnLostFocusYAxis, [&] { ++yAxisEvents; });
      arm(plot, [&plot, deletesItself] {
        // An event may come more than once, so the count is checked before index 0 is used.
        if (deletesItself && plot.XAxisCount() > 0) plot.DeleteXAxis(0);
        if (!deletesItself && plot.YAxisCount() > 0) plot.DeleteYAxis(0);
      });
      operation(plot.Master().ObjectManager, {.X = at.X, .Y = at.Y, .XAxisPixels = at.X, .YAxisPixels = at.Y});
      EXPECT_EQ(plot.XAxisCount() + plot.YAxisCount(), 1) << "the handler ran";
      if (!deletesItself) {
        EXPECT_EQ(yAxisEvents, 0) << "a deleted object hears nothing more";
      }
      // Laying out and painting go through the remaining objects, where a reference left behind
      // would show.
      plot.ReCalcLayout();
      EXPECT_EQ(plot.CreateBitmap().Width(), 500);
    }
  }
}

TEST(PlotObjectInput, AHandlerOfAnAxisMayDeleteWhatTheOperationHasStillToReach) {
  // Each operation moves the X axis first; its handler deletes an object that the operation has yet to use.
  using Operation = std::function<void(TXYPlot&)>;
  const std::tuple<const char*, Operation, Operation> cases[] = {
      {"a point tracked deletes its channel", [](TXYPlot& plot) { plot.GetChannel(0).AddXY(500, 50); },
       [](TXYPlot& plot) { plot.DeleteChannel(0); }},
      {"a logged point tracked deletes its channel",
       [](TXYPlot& plot) {
         // The folder is static so that it outlives this function, since the channel goes on using
         // its log file after the return.
         static const QTemporaryDir folder;
         TXYPlotChannel& channel = plot.GetChannel(0);
         channel.SetLogFileName(folder.filePath("channel.log"));
         // With a buffer of one row the point is written at once, so the log takes part in the
         // same operation as the tracking.
         channel.SetLogBufferSize(1);
         channel.LogActivate(false);
         channel.AddXY(500, 50);
       },
       [](TXYPlot& plot) { plot.DeleteChannel(0); }},
      {"a point tracked deletes the Y axis", [](TXYPlot& plot) { plot.GetChannel(0).AddXY(500, 500); },
       [](TXYPlot& plot) { plot.DeleteYAxis(0); }},
      {"a zoom box deletes the Y axis",
       [](TXYPlot& plot) {
         // The box changes both axes, so the second one disappears between the two steps.
         plot.GetDataView(0).ZoomToRect({100, 100, 200, 200});
       },
       [](TXYPlot& plot) { plot.DeleteYAxis(0); }},
      {"resumed tracking deletes the Y axis",
       [](TXYPlot& plot) {
         plot.DisableAllTracking();
         plot.GetXAxis(0).SetMin(40);
         plot.EnableAllTracking();
       },
       [](TXYPlot& plot) { plot.DeleteYAxis(0); }},
  };
  for (const auto& [name, operation, remove] : cases) {
    SCOPED_TRACE(name);
    TestForm form;
    auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
    plot.ReCalcLayout();
    int removals = 0;
    QObject::connect(&plot, &TPlotEvents::OnXAxisMinSpanChange, [&, remove = remove] {
      // Only the first event deletes. There is just one channel and one Y axis, so a second
      // deletion would find no index 0.
      if (removals++ == 0) remove(plot);
    });
    operation(plot);
    EXPECT_GT(removals, 0) << "the handler ran";
    // Of the one channel and the one Y axis, exactly one must be left.
    EXPECT_EQ(plot.ChannelCount() + plot.YAxisCount(), 1);
    plot.ReCalcLayout();
  }
}

TEST(PlotObjectInput, ARemovalHandlerMayDeleteTheOthersWhileAllGo) {
  TestForm form;
  auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
  for (int i = 0; i < 3; ++i) plot.AddChannel();
  QStringList removed;
  QObject::connect(&plot, &TPlotEvents::OnRemoveChannel, [&](QObject*, int index) {
    removed << plot.GetChannel(index).Name();
    const int last = plot.ChannelCount() - 1;
    // The nested deletion raises this same event for the last channel, where the index equals the
    // last one and the recursion ends.
    if (index != last) plot.DeleteChannel(last);
  });
  plot.RemoveAllChannels();
  EXPECT_EQ(plot.ChannelCount(), 0);
  // Removing Channel 1 takes Channel 4 along, and removing Channel 2 takes Channel 3. The loop
  // must therefore look at the count again after every removal.
  EXPECT_EQ(removed.join(", "), "Channel 1, Channel 4, Channel 2, Channel 3");
  plot.ReCalcLayout();
}

TEST(PlotObjectInput, AnObjectThatThePopupHandlerDeletesOffersNoMenu) {
  TestForm form;
  auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
  plot.ReCalcLayout();
  // The axis goes after the right click has chosen it but before its menu opens, so the menu must
  // stay empty and closed.
  QObject::connect(&plot, &TPlotEvents::OnPopupMenuXAxis, [&plot] { plot.DeleteXAxis(0); });
  MouseClick(plot, plot.GetXAxis(0).DrawRect.Center(), Qt::RightButton);
  EXPECT_EQ(plot.XAxisCount(), 0);
  EXPECT_TRUE(plot.ObjectMenu().Items().empty());
  QWidget* const menu = QApplication::activePopupWidget();
  EXPECT_EQ(menu, nullptr);
  // A menu left open would take the input of the tests that follow, so it is closed even after a
  // failure.
  if (menu) menu->close();
}

TEST_F(PlotObjects, TransferCopiesPointsWithTheirMarks) {
  channel.AddXY(1, 2);
  channel.AddNull();
  channel.AddXY(3, 4);
  const TPlotChannelCustom& target = plot.GetChannel(plot.AddChannel());
  EXPECT_EQ(ErrorOf([&] { plot.TransferChannelData(0, 1, -1, 1); }), "Start Index Must be 0 or Greater");
  EXPECT_EQ(ErrorOf([&] { plot.TransferChannelData(0, 1, 0, 3); }), "StopIndex Must Out Of Range");
  // Both ends of the range are included: points 1 and 2 arrive as 0 and 1. The null mark comes
  // along, and the null point stays out of the target's statistics, whose lowest X is therefore 3.
  plot.TransferChannelData(0, 1, 1, 2);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_TRUE(target.GetPointNull(0));
  EXPECT_EQ(target.RunningXMin(), 3);
}

TEST_F(PlotObjects, FileSettingsAreFixedWhileThePlotLogs) {
  const QTemporaryDir folder;
  plot.SetLogFileName(folder.filePath("plot.log"));
  // While the log is open, its name, separator and format cannot change. Clearing the data ends
  // the logging.
  plot.LogActivate(false);
  EXPECT_THROW(plot.SetLogFileName("other"), EException);
  EXPECT_THROW(plot.SetDataFileColumnSeparator(ipdfcsComma), EException);
  EXPECT_THROW(plot.SetDataFileFormat(ipdffText), EException);
  plot.ClearAllData();
  EXPECT_FALSE(plot.LoggingActive());
}

TEST_F(PlotObjects, AButtonRepeatsWhileHeldAndClicksOnlyInsideItself) {
  TPlotButton button(plot);
  button.DrawRect = {0, 0, 10, 10};
  const SignalCounter clicks(button, &TPlotButton::OnClick), groupClicks(button, &TPlotButton::OnGroupClick);
  for (const TMouseButton pressed : {mbLeft, mbRight, mbMiddle})
    for (int releaseX : {5, 10}) {
      button.iMouseDown({.X = 5, .Y = 5, .Button = pressed});
      button.iMouseUp({.X = releaseX, .Y = 5, .Button = pressed});
    }
  EXPECT_EQ(clicks.Count, 2) << "a left and a right click";
  EXPECT_EQ(groupClicks.Count, 0);
  button.TimerEnabled = true;
  // The button is pressed and not released, so the clicks beyond the first two come from the timer
  // alone.
  button.iMouseDown({5, 5});
  EXPECT_TRUE(WaitFor([&] { return clicks.Count >= 4; }));
  // Disabling a button while it is held also lets it go.
  button.SetEnabled(false);
  EXPECT_FALSE(button.Pressed());
}

TEST_F(PlotObjects, SortKeysArePaddedAndTheShiftStateReachesEveryObject) {
  static_assert(std::is_base_of_v<TPlotManagerObject, TPlotLayoutObject>);
  static_assert(std::is_base_of_v<TPlotManagerObject, TPlotChannelCustom>);
  static_assert(std::is_base_of_v<TPlotManagerObject, TPlotDataCursor>);
  static_assert(!std::is_base_of_v<TPlotManagerObject, TPlotButton>);
  x.SetLayer(7);
  x.SetZOrder(12);
  // Halves round to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. The padding makes text
  // order agree with number order.
  const std::pair<double, const char*> starts[] = {{2.5, "002"}, {3.5, "004"}, {99, "099"}};
  for (const auto& [start, key] : starts) {
    x.SetStartPercent(start);
    EXPECT_EQ(x.GetStartPercentSortKey(), key) << start;
  }
  // The layer is padded to six digits and the Z order to three, so a joined key sorts by layer
  // first.
  EXPECT_EQ(x.GetLayerSortKey() + x.GetZOrderSortKey(), "000007012");

  MouseClick(plot, view.DrawRect.Center(), Qt::LeftButton, Qt::ShiftModifier);
  // The click fell on the data view, yet the axis and the channel know about the Shift key as
  // well. The next click without it must clear that state again.
  EXPECT_TRUE(y.ShiftState().Contains(ssShift));
  EXPECT_TRUE(channel.ShiftState().Contains(ssShift));
  MouseClick(plot, view.DrawRect.Center());
  EXPECT_FALSE(y.ShiftState().Contains(ssShift));
}

TEST_F(PlotObjects, EveryObjectKnowsWhetherTheAxesAreExchanged) {
  plot.SetXYAxesReverse(true);
  // The limit is added after the exchange, so it has to learn the state on insertion, while the
  // others learn it from the change.
  TPlotLimit& limit = plot.GetLimit(plot.AddLimit());
  for (const TPlotObject* object : plot.Master().Objects())
    EXPECT_TRUE(object->XYAxesReversed()) << object->Name().toStdString();
  plot.SetXYAxesReverse(false);
  EXPECT_FALSE(limit.XYAxesReversed());
  EXPECT_FALSE(plot.GetDataCursor(0).XYAxesReversed());
}

TEST_F(PlotObjects, ThePlotKeepsTheArrowKeysFromTheWindowsShortcuts) {
  const std::pair<int, bool> cases[] = {{Qt::Key_Left, true}, {Qt::Key_Up, true},   {Qt::Key_Right, true},
                                        {Qt::Key_Down, true}, {Qt::Key_Tab, false}, {Qt::Key_Return, false},
                                        {Qt::Key_A, false}};
  for (const auto& [key, wanted] : cases) {
    // Qt sends this event before it tries a shortcut. A widget that accepts it receives the key as
    // an ordinary key press instead.
    QKeyEvent event(QEvent::ShortcutOverride, key, Qt::NoModifier);
    // A new event counts as accepted, so the mark is cleared first; only the plot can then set it.
    event.ignore();
    QApplication::sendEvent(&plot, &event);
    EXPECT_EQ(event.isAccepted(), wanted) << key;
  }
}

/// Notes what the master manager tells it.
struct NotedPlot : TXYPlot {
  void NotifyObjectInsert(TPlotObject& object) override {
    Notes << "insert " + object.Name();
    // The base class has to be called as well, because the events OnAddLimit and OnRemoveLimit
    // depend on it.
    TXYPlot::NotifyObjectInsert(object);
  }
  void NotifyObjectRemove(TPlotObject& object) override {
    Notes << "remove " + object.Name();
    TXYPlot::NotifyObjectRemove(object);
  }
  QStringList Notes;
};

TEST(PlotNotices, TheMasterManagerTellsThePlotOfEachObjectThatComesAndGoes) {
  NotedPlot plot;
  const SignalCounter added(plot, &TPlotEvents::OnAddLimit), removed(plot, &TPlotEvents::OnRemoveLimit);
  plot.GetLimit(plot.AddLimit()).SetName("Floor");
  plot.DeleteLimit(0);
  // The default objects leave no notes, because the base constructor makes them before these
  // overrides take effect. The insertion carries the generated name, the removal the one given
  // since.
  EXPECT_EQ(plot.Notes.join('|'), "insert Limit 1|remove Floor");
  EXPECT_EQ(std::pair(added.Count, removed.Count), std::pair(1, 1));
}

TEST_F(PlotLayout, SpansStayInsideTheSideAndNeverClose) {
  const SignalCounter changes(x, &TPlotObject::OnChange), rowChanges(x, &TPlotObject::OnLayoutChange);
  // A span keeps a width of at least one percent. Start 99.5 would leave only half of that before
  // 100, so the start moves back to 99.
  x.SetStartPercent(99.5);
  EXPECT_EQ(std::pair(x.StartPercent(), x.StopPercent()), std::pair(99.0, 100.0));
  // The stop pushes the start along with it: the span jumps from 99-100 to 0-1, and below, start
  // 30 pushes the stop to 31.
  x.SetStopPercent(0.5);
  EXPECT_EQ(std::pair(x.StartPercent(), x.StopPercent()), std::pair(0.0, 1.0));
  x.SetStartPercent(30);
  EXPECT_EQ(x.StopPercent(), 31);
  x.SetStartPercent(30);
  // Three calls made a change and count once each, even where both ends moved. Repeating start 30
  // changes nothing.
  EXPECT_EQ(changes.Count, 3);
  EXPECT_EQ(rowChanges.Count, 0) << "a span leaves the rows as they are";
}

TEST_F(PlotLayout, RowsOpenMergeAndClose) {
  TPlotAxis& second = plot.GetXAxis(plot.AddXAxis());
  const auto rows = [&] { return std::array{second.ZOrder(), x.ZOrder(), plot.DataViewZHorz()}; };
  // A new X axis opens row 0 at the outer edge and pushes the older axis and the data view one row
  // inwards.
  EXPECT_EQ(rows(), (std::array{0, 1, 2}));
  plot.ReCalcLayout();
  EXPECT_EQ(x.DrawRect.Top, view.DrawRect.Bottom);
  EXPECT_EQ(second.DrawRect.Top, x.DrawRect.Bottom);
  EXPECT_EQ(second.DrawRect.Bottom, 294);

  TPlotLayoutManager& layout = plot.Master().LayoutManager;
  x.SetStopPercent(50);
  second.SetStartPercent(50);
  // Taking the axis out closes its empty row, so x drops to 0 and the view to 1. The merge then
  // joins row 0 without opening a new one.
  layout.RemoveZOrder(second);
  layout.InsertZOrder(second, 0, iidMerge);
  EXPECT_EQ(rows(), (std::array{0, 0, 1}));
  plot.ReCalcLayout();
  // The two axes share a row, and only the ends that meet count as stacked. Those ends are drawn
  // in by more than 20 pixels together, while the outer ends stay at the view's edge.
  EXPECT_TRUE(x.StopStacked && second.StartStacked && !x.StartStacked && !second.StopStacked);
  EXPECT_LT(x.MaxPixels() + 20, second.MinPixels());
  EXPECT_EQ(view.DrawRect.Right, second.MaxPixels());
  second.SetForceStacking(true);
  plot.ReCalcLayout();
  EXPECT_TRUE(!x.StartStacked && !x.StopStacked && second.StartStacked && second.StopStacked) << "only the forced";
  second.SetForceStacking(false);

  TPlotTable& table = plot.GetTable(plot.AddTable());
  table.SetZOrder(9);
  EXPECT_THAT(layout.SideList(iqsRight), testing::Contains(&table));
  // The row of the data view divides the two sides. Moving it to 20 puts the table at row 9, and
  // the rest, before the view, so nothing stays on the right.
  plot.SetDataViewZVert(20);
  EXPECT_THAT(layout.SideList(iqsRight), testing::IsEmpty());
}

TEST_F(PlotLayout, TheDataViewTakesWhatMarginsAndAxesLeave) {
  for (TPlotAxis* axis : plot.Axes()) axis->SetLabelsVisible(false);
  plot.ReCalcLayout();
  // Without labels an axis takes 17 pixels, off the left side for Y and off the bottom for X. The
  // margins account for the other numbers.
  EXPECT_EQ(view.DrawRect, (TRect{5 + 17, 5, 494, 294 - 17}));
  // Percentages count upwards while pixels count downwards, so 0 is the bottom edge and 100 the
  // top.
  EXPECT_EQ(view.PositionPercentToPixelsY(0), view.DrawRect.Bottom);
  EXPECT_EQ(view.PixelsYToPositionPercent(view.DrawRect.Top), 100);
  plot.RemoveAllXAxes();
  plot.RemoveAllYAxes();
  plot.SetBorderStyle(ibsRaised);
  plot.ReCalcLayout();
  // The raised border takes 2 pixels from each side: 5 becomes 7, 494 becomes 492 and 294 becomes
  // 292.
  EXPECT_EQ(view.DrawRect, (TRect{7, 7, 492, 292}));
}

TEST_F(PlotLayout, CartesianAxesCrossInsideTheViewAndKeepTheirLabelsApart) {
  // Both scales run from -25 to 75, so zero lies a quarter of the way along and cannot be mistaken
  // for the middle.
  for (TPlotAxis* axis : plot.Axes()) axis->SetMinSpan(-25, 100);
  x.SetCartesianStyle(ipcsMaster);
  y.SetCartesianStyle(ipcsChild);
  y.SetCartesianChildRefAxisName("X-Axis 1");
  SaveSheet(plot, "plot-cartesian");
  plot.ReCalcLayout();
  // Axes that cross inside the view need no row of their own, so the view gets the whole area
  // within the margins.
  EXPECT_EQ(view.DrawRect, (TRect{5, 5, 494, 294}));
  EXPECT_EQ(x.DrawRect.Top, view.DrawRect.Center().Y);
  // The child stands where its reference axis has the value 0, while the master lies at the middle
  // of the view.
  EXPECT_EQ(y.DrawRect.Left, x.PositionToPixels(0));
  EXPECT_TRUE(y.HitTest(y.DrawRect.Left, 50));
  // Space for a label is refused where the box touches the line of the other axis and where it
  // crosses the right edge at 494. The third box is clear of both.
  EXPECT_FALSE(plot.CheckAxisLabelSpace(TRect::Bounds(y.DrawRect.Left - 5, 50, 10, 10)));
  EXPECT_FALSE(plot.CheckAxisLabelSpace({490, 20, 499, 30}));
  EXPECT_TRUE(plot.CheckAxisLabelSpace({400, 20, 410, 30}));
}

TEST_F(PlotLayout, EverySideDrawsInsideItsOwnBand) {
  const TColor colors[] = {clYellow, clAqua, clFuchsia, clLime};
  // Row 3 lies beyond the row of the data view, which puts these two axes on the opposite sides,
  // top and right.
  plot.GetXAxis(plot.AddXAxis()).SetZOrder(3);
  plot.GetYAxis(plot.AddYAxis()).SetZOrder(3);
  plot.GetYAxis(1).SetLabelsRotation(ira270);
  plot.GetLabel(0).SetZOrder(4);
  plot.SetTitleVisible(true);
  for (int i = 0; TPlotAxis * axis : plot.Axes()) {
    axis->SetScaleLinesColor(colors[i++]);
    axis->SetTitleShow(true);
  }
  SaveSheet(plot, "plot-four-sides");
  const TBitmap picture = plot.CreateBitmap();
  for (const TPlotAxis* axis : plot.Axes()) {
    const int marks = CountPixels(picture, axis->ScaleLinesColor());
    EXPECT_GT(marks, 150);
    // Each axis has its own colour, so equal counts in the whole picture and in its slightly
    // widened rectangle prove that no mark strays outside. The check for more than 150 keeps this
    // from passing with nothing drawn.
    EXPECT_EQ(CountPixels(picture, axis->ScaleLinesColor(), axis->DrawRect.Inflated(1, 1)), marks);
  }
  EXPECT_EQ(CountPixels(picture, clWhite, view.DrawRect), 0);
  EXPECT_GT(CountPixels(picture, clWhite, plot.GetLabel(0).DrawRect), 0);
}

TEST_F(PlotLayout, LayersAndThenIndexesDecideWhatLiesOnTop) {
  TPlotChannelCustom& second = plot.GetChannel(plot.AddChannel());
  for (TPlotChannelCustom* each : plot.Channels()) each->AddXYArrays(std::array{0.0, 100.0}, std::array{55.0, 55.0});
  // On the same layer the channel with the lower index is painted last and covers the other. A
  // higher layer outweighs the index.
  EXPECT_FALSE(Shows(clYellow, 50, 55));
  second.SetLayer(101);
  EXPECT_FALSE(Shows(clRed, 50, 55));
  view.SetLayer(102);
  // There is a grid line at X 40, and on the highest layer the view paints it over both traces.
  EXPECT_EQ(plot.CreateBitmap().Pixel(At(40, 55).X, At(40, 55).Y), clGreen);
  view.SetGridXAxisName("none");
  EXPECT_FALSE(Shows(clGreen, 40, 55));
  // The name "<all>" draws the grid for every X axis, while an unknown name draws none.
  view.SetGridXAxisName("<all>");
  EXPECT_TRUE(Shows(clGreen, 40, 55));
  view.SetGridShow(false);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clGreen), 0);
}

TEST_F(PlotLayout, ALabelShowsItsOwnPictureBeforeAListedOneBeforeItsCaption) {
  // The corner square tells the pictures apart, and the teal around it must not appear, since it
  // is treated as transparent.
  const auto square = [](TColor color) {
    TBitmap picture(24, 24);
    TCanvas canvas(picture);
    canvas.FillRect(picture.Rect(), clTeal);
    canvas.FillRect({0, 0, 10, 10}, color);
    return picture;
  };
  TPlotLabel& label = plot.GetLabel(0);
  label.SetVisible(true);
  label.SetAlignment(iahLeft);
  label.SetImageListIndex(2);
  plot.ImageList(2)->Add(square(clBlue));
  label.SetImage(square(clLime));
  // A failed load must leave the present picture alone, which the lime pixel below confirms.
  EXPECT_THROW(label.ImageLoadFromFile("/nonexistent.bmp"), EFileError);
  EXPECT_EQ(plot.CreateBitmap().Pixel(5, 5), clLime);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clTeal), 0);
  label.ImageClear();
  EXPECT_EQ(plot.CreateBitmap().Pixel(5, 5), clBlue);

  // The list holds one picture, with index 0, so index 1 finds none and the caption is shown.
  label.SetImageIndex(1);
  label.SetHorizontal(false);
  const TBitmap picture = plot.CreateBitmap();
  TRect lowerHalf = label.DrawRect;
  lowerHalf.Top = lowerHalf.Center().Y;
  EXPECT_GT(CountPixels(picture, clWhite, lowerHalf), 0);
  // The turned caption is aligned to its start, which is at the bottom, so all of its white pixels
  // lie in the lower half.
  EXPECT_EQ(CountPixels(picture, clWhite, lowerHalf), CountPixels(picture, clWhite, label.DrawRect));
}

TEST_F(PlotDataView, MovesTheAxesOnlyWhenAskedTo) {
  const auto drag = [&](Qt::KeyboardModifiers keys = {}) {
    MousePress(plot, {200, 200});
    // The first movement is almost level, 40 pixels across and 2 up, so that Shift has a clear
    // direction to pick; the second goes well up too. Dragging right or up lowers the minimum of
    // that axis below 0.
    MouseMoveTo(plot, {240, 198}, keys);
    MouseMoveTo(plot, {260, 150}, keys);
    MouseRelease(plot, {260, 150});
    const std::pair moved(x.Min() < 0, y.Min() < 0);
    for (TPlotAxis* axis : plot.Axes()) axis->SetMin(0);
    return moved;
  };
  EXPECT_EQ(drag(), std::pair(false, false));
  view.SetAxesControlEnabled(true);
  EXPECT_EQ(drag(), std::pair(true, true));
  EXPECT_EQ(drag(Qt::ShiftModifier), std::pair(true, false)) << "the first movement picks the direction";
  view.SetAxesControlMouseStyle(ipacsXAxis);
  // With the control limited to the X axis, Shift switches to the other axis instead of picking a
  // direction.
  EXPECT_EQ(drag(Qt::ShiftModifier), std::pair(false, true));
  MouseWheel(plot, 1);
  MouseWheel(plot, -1, Qt::ShiftModifier);
  EXPECT_EQ(std::pair(x.Min(), y.Min()), std::pair(5.0, -5.0));
  MouseMoveTo(plot, {200, 200});
  EXPECT_EQ(plot.Cursor(), crHandPoint);

  // The wheel has left the Y minimum at -5, which the drag function would take for a movement.
  y.SetMin(0);
  plot.RemoveAllToolBars();
  EXPECT_EQ(drag(), std::pair(false, false));
}

TEST_F(PlotDataView, ZoomsToABoxDraggedDownAndRight) {
  const TPoint topLeft = At(20, 80), bottomRight = At(60, 30);
  plot.GetToolBar(0).DoButtonClickZoomBox();
  auto& cancel = form.Add<TControl>({0, 300, 10, 310});
  form.SetCancelControl(&cancel);
  SignalCounter cancels{cancel, &TControl::OnClick};
  // A box dragged up and to the left does not zoom, as the unchanged span of 100 shows below.
  MouseDrag(plot, bottomRight, topLeft);
  MousePress(plot, topLeft);
  MouseMoveTo(plot, bottomRight);
  // The first Escape gives up the box and goes no further, so the form's cancel control hears only
  // the second one.
  KeyClick(plot, Qt::Key_Escape);
  MouseRelease(plot, bottomRight);
  EXPECT_EQ(x.Span(), 100);
  EXPECT_EQ(cancels.Count, 0);
  KeyClick(plot, Qt::Key_Escape);
  EXPECT_EQ(cancels.Count, 1);
  MouseDrag(plot, topLeft, bottomRight);
  // The tolerance allows for corners that are whole pixels.
  EXPECT_NEAR(x.Min(), 20, 0.5);
  EXPECT_NEAR(x.Span(), 40, 0.5);
  EXPECT_NEAR(y.Min(), 30, 0.5);

  // With the axes under its control, the right button drags a box too, and then opens no menu.
  plot.GetToolBar(0).DoButtonClickZoomBox();
  view.SetAxesControlEnabled(true);
  MousePress(plot, topLeft, Qt::RightButton);
  MouseMoveTo(plot, bottomRight);
  MouseRelease(plot, bottomRight, Qt::RightButton);
  // The same pixels cover 40 percent of the span, which is 40 by now, so 16 remains.
  EXPECT_NEAR(x.Span(), 16, 0.5);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // A handler that sets cancel stops the zoom before either axis changes, even when the zoom is
  // requested from code.
  QObject::connect(&plot, &TPlotEvents::OnBeforeZoomBox, [](QObject*, TRect&, bool& cancel) { cancel = true; });
  view.ZoomToRect({100, 100, 110, 110});
  EXPECT_NEAR(x.Span(), 16, 0.5);
}

TEST_F(PlotDataView, RaisesClickDoubleClickAndFocusEvents) {
  Record(&TPlotEvents::OnGotFocusDataView, "got");
  Record(&TPlotEvents::OnLostFocusDataView, "lost");
  Record(&TPlotEvents::OnClickDataView, "click");
  Record(&TPlotEvents::OnDblClickDataView, "double");
  Record(&TPlotEvents::OnClickYAxis, "axis");
  MouseDoubleClick(plot, {200, 100});
  MouseClick(plot, y.DrawRect.Center());
  // The second press of a double click raises the double event instead of another click, and the
  // view loses the focus before the axis reports its click.
  EXPECT_EQ(TakeEvents(), "got 0, click 0, double 0, lost 0, axis 0");
}

TEST_F(PlotObjects, AHintComesAfterAPauseAndGoesByItself) {
  plot.SetHintsPause(1);
  const TPlotHintData& hint = plot.Input().Hints().Data();
  const TPoint at = x.DrawRect.Center();
  MouseMoveTo(plot, at);
  EXPECT_FALSE(hint.Visible);
  ASSERT_TRUE(WaitFor([&] { return hint.Visible; }));
  EXPECT_EQ(hint.Text, "X-Axis 1");
  // The hint is part of the plot's own picture. Its background is a system colour, which has to be
  // turned into real red, green and blue values before comparing.
  EXPECT_EQ(plot.CreateBitmap().Pixel(at.X, at.Y - 20), ColorToRGB(clInfoBk));
  MouseMoveTo(plot, {at.X + 1, at.Y});
  MouseMoveTo(plot, {at.X + 2, at.Y});
  // Moving on over the same axis hides the hint and starts no new pause.
  EXPECT_FALSE(hint.Visible || plot.TimerRunning());

  plot.SetHintsHidePause(1);
  MouseMoveTo(plot, y.DrawRect.Center());
  EXPECT_TRUE(plot.TimerRunning());
  // The timer runs first for the pause and then for the time the hint stays, so once it has
  // stopped the hint has come and gone.
  EXPECT_TRUE(WaitFor([&] { return !plot.TimerRunning(); }));
  EXPECT_FALSE(hint.Visible);
  plot.SetHintsShow(false);
  MouseMoveTo(plot, at);
  EXPECT_FALSE(plot.TimerRunning());
}

}  // namespace
