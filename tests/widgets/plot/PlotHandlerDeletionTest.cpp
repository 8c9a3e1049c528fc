// Handlers of the plot's events that delete what raised them: the operation that raised the event must touch nothing
// that is gone. Run under the address sanitizer, these show a use after free as a failure.
#include <QPrinter>
#include <QTemporaryDir>

#include "PlotFixture.h"
#include "widgets/plot/TimePlot.h"

namespace {

// OnFirst deduces the pack from the signal it is given, so one helper serves events that carry
// just the object and its index as well as those that add two or four doubles.
template <class... Parameters>
using TObjectEvent = void (TPlotEvents::*)(QObject*, int, Parameters...);

/// Connects `remove` to `event` so that it runs the first time the event is raised, and counts every raising.
template <class... Parameters>
void OnFirst(TPlotComponent& plot, TObjectEvent<Parameters...> event, std::function<void()> remove, int& raised) {
  // The lambda takes no parameters, which Qt allows for a signal of any signature. The plot is the
  // context object, so the connection ends with it. The counter is held by reference and belongs
  // to the caller.
  QObject::connect(&plot, event, &plot, [&raised, remove = std::move(remove)] {
    // Counting before the call keeps a raising from inside `remove` from deleting a second time.
    if (raised++ == 0) remove();
  });
}

/// A shown plot whose axes keep still unless a case moves them.
struct HandlerDeletion : testing::Test {
  HandlerDeletion() {
    plot.DisableAllTracking();
    plot.ReCalcLayout();
  }
  /// The plot still lays itself out and paints.
  void ExpectPaints() {
    plot.ReCalcLayout();
    EXPECT_EQ(plot.CreateBitmap().Width(), 500);
  }

  TestForm form;
  TXYPlot& plot = form.Add<TXYPlot>({0, 0, 500, 300});
};

// Pairs each of the seven operations with each of the five events on a plot of its own. The
// handler deletes the axis while the operation is still at work on it, and the range noted at that
// moment must still be the range at the end.
TEST_F(HandlerDeletion, ARangeHandlerMayDeleteTheAxisThatItsOperationMoves) {
  using Operation = std::function<void(TXYPlot&, TPlotAxis&)>;
  const std::pair<const char*, Operation> operations[] = {
      {"SetMin", [](TXYPlot&, TPlotAxis& axis) { axis.SetMin(40); }},
      {"SetSpan", [](TXYPlot&, TPlotAxis& axis) { axis.SetSpan(50); }},
      {"SetMinSpan", [](TXYPlot&, TPlotAxis& axis) { axis.SetMinSpan(10, 20); }},
      {"Zoom", [](TXYPlot&, TPlotAxis& axis) { axis.Zoom(2); }},
      {"ZoomToFit",
       [](TXYPlot& plot, TPlotAxis& axis) {
         plot.GetChannel(0).AddXY(-300, -300);
         plot.GetChannel(0).AddXY(300, 300);
         axis.ZoomToFit();
       }},
      {"NewTrackingData, snapping to the major ticks",
       [](TXYPlot&, TPlotAxis& axis) {
         axis.SetTrackingIncrementStyle(iptisMajor);
         axis.SetTrackingEnabled(true);
         // 50 lies inside the starting range of 0 to 100, while 333 lies beyond it and makes the
         // axis track.
         axis.NewTrackingData(50);
         axis.NewTrackingData(333);
       }},
      {"SetTrackingEnabled restoring the range",
       [](TXYPlot&, TPlotAxis& axis) {
         {
           // Blocked signals keep this move from using up the handler. Otherwise the axis would be
           // deleted here and the call under test would start on an axis that is gone.
           const QSignalBlocker quiet(axis.Plot());
           axis.SetMin(40);
         }
         axis.SetTrackingEnabled(true);
       }},
  };
  // Each row fills one of the two pointers, since a min or span event carries two doubles and a
  // min-and-span event four. The flag says which axis is tested and deleted.
  const std::tuple<const char*, bool, TObjectEvent<double, double>, TObjectEvent<double, double, double, double>>
      events[] = {{"X min", true, &TPlotEvents::OnXAxisMinChange, nullptr},
                  {"X span", true, &TPlotEvents::OnXAxisSpanChange, nullptr},
                  {"X min and span", true, nullptr, &TPlotEvents::OnXAxisMinSpanChange},
                  {"Y min", false, &TPlotEvents::OnYAxisMinChange, nullptr},
                  {"Y min and span", false, nullptr, &TPlotEvents::OnYAxisMinSpanChange}};
  for (const auto& [operationName, operation] : operations) {
    int casesThatRan = 0;
    for (const auto& [eventName, onX, valueEvent, rangeEvent] : events) {
      SCOPED_TRACE(QString("%1, %2").arg(operationName, eventName).toStdString());
      TestForm form;
      auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
      plot.ReCalcLayout();
      TPlotAxis& axis = onX ? static_cast<TPlotAxis&>(plot.GetXAxis(0)) : plot.GetYAxis(0);
      // Keeps the points added for ZoomToFit from moving the axis before the fit. The tracking
      // operations switch it on again themselves.
      axis.SetTrackingEnabled(false);
      int raised = 0;
      std::pair<double, double> left;
      const auto remove = [&plot, &axis, &left, onX = onX] {
        left = {axis.Min(), axis.Span()};
        onX ? plot.DeleteXAxis(0) : plot.DeleteYAxis(0);
      };
      if (valueEvent) OnFirst(plot, valueEvent, remove, raised);
      if (rangeEvent) OnFirst(plot, rangeEvent, remove, raised);
      {
        // Keeps the axis in memory once it is deleted, to see that the operation moves it no further.
        const TPlotMasterManager::Delivery delivery(plot.Master());
        operation(plot, axis);
        // If the event did not come, `left` is still {0, 0} and says nothing. If SetMinSpan(10,
        // 20) raises an event after the min has moved but before the span has, the span must stay
        // at 100 and not become 20.
        if (raised > 0) {
          EXPECT_EQ(std::pair(axis.Min(), axis.Span()), left) << "an axis that has gone stays";
        }
      }
      if (raised == 0) continue;
      ++casesThatRan;
      EXPECT_EQ(onX ? plot.XAxisCount() : plot.YAxisCount(), 0);
      plot.ReCalcLayout();
    }
    // At least two of the five events must have come, so an operation that raises nothing cannot
    // pass unnoticed.
    EXPECT_GE(casesThatRan, 2) << operationName;
  }
}

TEST(HandlerDeletionOfThePlot, AnOperationStopsOnceANestedLoopOfAHandlerHasDeletedThePlot) {
  using Operation = std::function<void(TXYPlot&)>;
  const std::pair<const char*, Operation> operations[] = {
      {"a tracked AddXY", [](TXYPlot& plot) { plot.GetChannel(0).AddXY(500, 500); }},
      {"a tracked AddXYArray",
       [](TXYPlot& plot) {
         plot.GetChannel(0).AddXYArray(std::array<TDoublePoint, 3>{{{500, 1}, {600, 2}, {700, 3}}});
       }},
      {"AddDataArray of rows",
       [](TXYPlot& plot) {
         plot.AddDataArray(300, std::vector<std::vector<double>>{{1, 2, 3}});
       }},
      {"SetMinSpan", [](TXYPlot& plot) { plot.GetXAxis(0).SetMinSpan(-50, 500); }},
      {"DeleteChannel", [](TXYPlot& plot) { plot.DeleteChannel(0); }},
  };
  for (const auto& [name, operation] : operations) {
    SCOPED_TRACE(name);
    TestForm form;
    QPointer<TXYPlot> plot = &form.Add<TXYPlot>({0, 0, 500, 300});
    // The handler is connected to X events and channel removal, so Y is kept still. The point at
    // the origin goes in before the connections and is not counted.
    plot->GetYAxis(0).SetTrackingEnabled(false);
    plot->GetChannel(0).AddXY(0, 0);
    int raised = 0;
    // One counter serves the three events. SetMinSpan(-50, 500) changes both the min and the span,
    // so a second event raised after the deletion would bring it to 2.
    const auto removeLater = [&] {
      if (raised++ == 0) DeleteLaterInAModalLoop(*plot);
    };
    QObject::connect(plot, &TPlotEvents::OnXAxisMinChange, plot, removeLater);
    QObject::connect(plot, &TPlotEvents::OnXAxisSpanChange, plot, removeLater);
    QObject::connect(plot, &TPlotEvents::OnRemoveChannel, plot, removeLater);
    EXPECT_EQ(ErrorOf([&] { operation(*plot); }), "(no exception)");
    EXPECT_EQ(raised, 1) << "nothing is raised once the plot has gone";
    EXPECT_TRUE(plot.isNull());
  }
}

TEST_F(HandlerDeletion, APrintedPlotMayLoseItsXAxisWhileItsSpanIsFittedOrItsRangeRestored) {
  const QTemporaryDir folder;
  // Points the CUPS client at a path in the temporary folder where no server listens, so the test
  // does not depend on the machine's printers. It has to precede the first use of the printer, and
  // the variable stays set for the rest of the process.
  qputenv("CUPS_SERVER", folder.filePath("no-server").toUtf8());
  plot.SetPrintShowDialog(false);
  plot.Printer().setOutputFormat(QPrinter::PdfFormat);
  plot.Printer().setOutputFileName(folder.filePath("plot.pdf"));
  plot.Printer().setPageSize(QPageSize(QPageSize::Letter));
  int raised = 0;
  OnFirst(
      plot, &TPlotEvents::OnXAxisSpanChange, [this] { plot.DeleteXAxis(0); }, raised);
  plot.PrintAdjustXSpanToMinutesPerMillimeter(2);
  EXPECT_EQ(std::pair(raised, plot.XAxisCount()), std::pair(1, 0)) << "fitting the span";

  plot.AddXAxis();
  plot.ReCalcLayout();
  // The span handler of the first half is still connected and shares this counter, so the reset
  // arms it again, and a span change would also count and delete. The reset comes after the
  // layout, which keeps events of the new axis out of the count.
  raised = 0;
  // The page moves the range on; the first change after printing is the restore.
  QObject::connect(&plot, &TPlotEvents::OnBeforePrint, &plot, [this] { plot.PrintXStart = 20; });
  QObject::connect(&plot, &TPlotEvents::OnAfterPrint, &plot, [&] {
    OnFirst(
        plot, &TPlotEvents::OnXAxisMinChange, [this] { plot.DeleteXAxis(0); }, raised);
  });
  plot.PrintChart();
  EXPECT_EQ(std::pair(raised, plot.XAxisCount()), std::pair(1, 0)) << "restoring the range";
  ExpectPaints();
}

TEST(HandlerDeletionOfFocus, AFocusHandlerMayDeleteTheObjectWhoseSelectionChanges) {
  struct Case {
    const char* Name;
    std::function<void(TXYPlot&, int&)> Arm;
    std::function<void(TXYPlot&)> Operation;
  };
  const Case cases[] = {
      {"disabling a selected axis",
       [](TXYPlot& plot, int& raised) {
         plot.GetXAxis(0).SetUserSelected(true);
         OnFirst(
             plot, &TPlotEvents::OnLostFocusXAxis, [&plot] { plot.DeleteXAxis(0); }, raised);
       },
       [](TXYPlot& plot) { plot.GetXAxis(0).SetEnabled(false); }},
      {"selecting an X axis while a Y axis is selected",
       [](TXYPlot& plot, int& raised) {
         // The handler removes both X axes when the Y axis loses the focus, including the one that
         // is just being selected.
         plot.AddXAxis();
         plot.GetYAxis(0).SetUserSelected(true);
         OnFirst(
             plot, &TPlotEvents::OnLostFocusYAxis, [&plot] { plot.RemoveAllXAxes(); }, raised);
       },
       [](TXYPlot& plot) { plot.GetXAxis(0).SetUserSelected(true); }},
      {"selecting a data cursor",
       [](TXYPlot& plot, int& raised) {
         OnFirst(
             plot, &TPlotEvents::OnGotFocusDataCursor, [&plot] { plot.DeleteDataCursor(0); }, raised);
       },
       [](TXYPlot& plot) { plot.GetDataCursor(0).SetUserSelected(true); }},
  };
  for (const auto& [name, arm, operation] : cases) {
    SCOPED_TRACE(name);
    TestForm form;
    auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
    plot.ReCalcLayout();
    const int objects = plot.Master().Objects().size();
    int raised = 0;
    arm(plot, raised);
    // Taken after Arm because Arm may add an axis. If an axis is one object, the second case goes
    // from n to n + 1 and then, with both X axes removed, to n - 1.
    const int armed = plot.Master().Objects().size();
    operation(plot);
    EXPECT_EQ(raised, 1);
    EXPECT_LT(plot.Master().Objects().size(), armed) << "the handler deleted";
    EXPECT_FALSE(plot.GetChannel(0).UserSelected()) << "nothing that is gone selects another object";
    EXPECT_LE(plot.Master().Objects().size(), objects);
    plot.ReCalcLayout();
  }
}

TEST_F(HandlerDeletion, ALabelHandlerMayDeleteTheAxisWhoseValueItWrites) {
  using Text = std::function<QString(TPlotAxis&)>;
  const std::pair<const char*, Text> texts[] = {
      {"label", [](TPlotAxis& axis) { return axis.GetLabelText(5); }},
      {"cursor", [](TPlotAxis& axis) { return axis.GetCursorText(5); }},
      {"legend", [](TPlotAxis& axis) { return axis.GetLegendText(5); }},
      {"probe", [](TPlotAxis& axis) { return axis.GetProbeLabelText(5); }},
  };
  for (const auto& [name, text] : texts) {
    SCOPED_TRACE(name);
    TestForm form;
    auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
    int raised = 0;
    // The label comes by reference, so the handler's text goes straight back into the caller. The
    // caller has to return it without touching the axis, which is gone by then.
    QObject::connect(&plot, &TPlotEvents::OnXAxisCustomizeLabel, &plot, [&](QObject*, int, double, QString& label) {
      label = "five";
      if (raised++ == 0) plot.DeleteXAxis(0);
    });
    EXPECT_EQ(text(plot.GetXAxis(0)), "five");
    EXPECT_EQ(std::pair(raised, plot.XAxisCount()), std::pair(1, 0));
    plot.ReCalcLayout();
  }
}

TEST(HandlerDeletionOfPoints, AnArrayOfPointsStopsAtTheChannelThatATrackingHandlerRemoved) {
  // 50 fits the range of 0 to 100 and 500 is the first that does not, so the second point makes
  // the axis track, and the third and fourth must not be added.
  const double y[] = {50, 500, 600, 700};
  const TDoublePoint points[] = {{1, 50}, {2, 500}, {3, 600}, {4, 700}};
  using Add = std::function<void(TPlotComponent&)>;
  const std::pair<const char*, Add> adds[] = {
      {"AddXYArrays",
       [&](TPlotComponent& plot) {
         const double x[] = {1, 2, 3, 4};
         plot.GetChannel(0).AddXYArrays(x, y);
       }},
      {"AddXYArray", [&](TPlotComponent& plot) { plot.GetChannel(0).AddXYArray(points); }},
      {"AddYArray", [&](TPlotComponent& plot) { static_cast<TTimePlot&>(plot).GetChannel(0).AddYArray(1, y); }},
      {"AddHighLow",
       [&](TPlotComponent& plot) { static_cast<TTimePlot&>(plot).GetChannel(0).AddHighLow(1, 500, 50, 600, 700); }},
      {"TransferChannelData",
       [&](TPlotComponent& plot) {
         TPlotChannelCustom& source = plot.GetChannel(plot.AddChannel());
         // Filling the source must not move the Y axis, or the handler would remove the channels
         // before the transfer starts.
         source.SetYAxisTrackingEnabled(false);
         source.AddXYArray(points);
         plot.TransferChannelData(1, 0, 0, 3);
       }},
  };
  for (const auto& [name, add] : adds) {
    SCOPED_TRACE(name);
    TestForm form;
    // The names are turned into std::string because comparing two `const char*` compares
    // addresses. An operation that casts to TTimePlot must get one, so a new entry for the other
    // kind of plot has to be named here.
    TPlotComponent& plot = name == std::string("AddXYArrays") || name == std::string("AddXYArray")
                               ? static_cast<TPlotComponent&>(form.Add<TXYPlot>({0, 0, 500, 300}))
                               : form.Add<TTimePlot>({0, 0, 500, 300});
    plot.GetXAxis(0).SetTrackingEnabled(false);
    int raised = 0;
    OnFirst(
        plot, &TPlotEvents::OnYAxisMinSpanChange, [&plot] { plot.RemoveAllChannels(); }, raised);
    add(plot);
    EXPECT_EQ(std::pair(raised, plot.ChannelCount()), std::pair(1, 0)) << "no point follows the removal";
    plot.ReCalcLayout();
  }
}

TEST(HandlerDeletionOfPoints, APointTakenBeforeATrackingHandlerDeletesTheChannelIsLogged) {
  const QTemporaryDir folder;
  TestForm form;
  auto& plot = form.Add<TXYPlot>({0, 0, 500, 300});
  TXYPlotChannel& channel = plot.GetChannel(0);
  channel.SetLogFileName(folder.filePath("channel.log"));
  channel.SetLogBufferSize(1);
  channel.LogActivate(false);
  channel.AddXY(5, 5);
  int raised = 0;
  OnFirst(
      plot, &TPlotEvents::OnXAxisMinSpanChange, [&plot] { plot.DeleteChannel(0); }, raised);
  // 500 is outside the X range, so tracking deletes the channel inside this call. The reference
  // dangles from here on, and what was logged is read from the file.
  channel.AddXY(500, 50);
  EXPECT_EQ(std::pair(raised, plot.ChannelCount()), std::pair(1, 0));
  QFile log(folder.filePath("channel.log"));
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_EQ(log.readAll(), "5\t5\r\n500\t50\r\n") << "the log holds every point that the channel took";
}

}  // namespace
