// The plot's single events: each comes through the plot's operation of its name, whichever user action raises it.
#include <QScopedValueRollback>

#include "PlotFixture.h"

namespace {

/// Notes which of its raising operations runs, so that each event can tell what it came through.
class TRaisingPlot : public TXYPlot {
 public:
  using TXYPlot::TXYPlot;
  // Empty while none of the overridden operations runs, and otherwise the name of the innermost
  // one. The listeners that Watch connects read it at the moment an event is raised, so it must be
  // set before the base's operation starts and hold until that operation ends.
  QString Running;

  /// Runs the plot's own operation, noting its name meanwhile.
  template <class Operation>
  decltype(auto) Through(const char* name, Operation operation) {
    // The rollback puts back the name that stood before instead of clearing it. When one operation
    // calls another, the outer name therefore returns once the inner one ends, and it also returns
    // when a handler throws.
    const QScopedValueRollback running(Running, QString(name));
    // The result is worked out before `running` is destroyed, so the name covers the whole call.
    // With `decltype(auto)` the same template serves operations that return nothing and those that
    // return a text, a hint or a flag.
    return operation();
  }

  QString DoAxisCustomizeLabel(const TPlotAxis& axis, double value, QString label) override {
    // `__func__` is taken here, outside the lambda, because inside it would name the lambda's own
    // call operator. It gives the bare method name, which is the spelling that the Watch calls
    // compare with. The qualified call reaches the base's version; an unqualified one would come
    // back to this override without end.
    return Through(__func__, [&] { return TXYPlot::DoAxisCustomizeLabel(axis, value, label); });
  }
  // One operation serves both axes, so the constructor expects the X and the Y event of a change
  // from the same name. The customizing of hints differs, with one operation for each kind of
  // axis.
  void DoAxisMinChange(const TPlotAxis& axis, double oldValue, double newValue) override {
    return Through(__func__, [&] { return TXYPlot::DoAxisMinChange(axis, oldValue, newValue); });
  }
  void DoAxisSpanChange(const TPlotAxis& axis, double oldValue, double newValue) override {
    return Through(__func__, [&] { return TXYPlot::DoAxisSpanChange(axis, oldValue, newValue); });
  }
  void DoAxisMinSpanChange(const TPlotAxis& axis, double oldMin, double oldSpan, double newMin,
                           double newSpan) override {
    return Through(__func__, [&] { return TXYPlot::DoAxisMinSpanChange(axis, oldMin, oldSpan, newMin, newSpan); });
  }
  void DoAxisMinSpanChangeFinished(const TPlotAxis& axis, double oldMin, double oldSpan, double newMin,
                                   double newSpan) override {
    return Through(__func__,
                   [&] { return TXYPlot::DoAxisMinSpanChangeFinished(axis, oldMin, oldSpan, newMin, newSpan); });
  }
  QString DoXAxisCustomizeHint(const TPlotAxis& axis, QString text) override {
    return Through(__func__, [&] { return TXYPlot::DoXAxisCustomizeHint(axis, text); });
  }
  QString DoYAxisCustomizeHint(const TPlotAxis& axis, QString text) override {
    return Through(__func__, [&] { return TXYPlot::DoYAxisCustomizeHint(axis, text); });
  }
  QString DoDataCursorCustomizeHint(const TPlotObject& cursor, QString text) override {
    return Through(__func__, [&] { return TXYPlot::DoDataCursorCustomizeHint(cursor, text); });
  }
  void DoBeforeDataCursorUpdate(const TPlotObject& cursor) override {
    return Through(__func__, [&] { return TXYPlot::DoBeforeDataCursorUpdate(cursor); });
  }
  void DoDataCursorChange(const TPlotObject& cursor) override {
    return Through(__func__, [&] { return TXYPlot::DoDataCursorChange(cursor); });
  }
  QString DoDataPointCustomizeHint(const TPlotObject& channel, int dataPointIndex, QString text) override {
    return Through(__func__, [&] { return TXYPlot::DoDataPointCustomizeHint(channel, dataPointIndex, text); });
  }
  // Takes double-clicks too: the constructor expects OnDblClickDataPoint through this operation as
  // well as OnClickDataPoint.
  void DoClickDataPointEvent(const TPlotObject& channel, int dataIndex) override {
    return Through(__func__, [&] { return TXYPlot::DoClickDataPointEvent(channel, dataIndex); });
  }
  void DoMouseDownDataPointEvent(const TPlotObject& channel, int dataIndex, const TPlotMouseData& mouse) override {
    return Through(__func__, [&] { return TXYPlot::DoMouseDownDataPointEvent(channel, dataIndex, mouse); });
  }
  void DoMouseMoveDataPointEvent(const TPlotObject& channel, int dataIndex, const TPlotMouseData& mouse) override {
    return Through(__func__, [&] { return TXYPlot::DoMouseMoveDataPointEvent(channel, dataIndex, mouse); });
  }
  void DoMouseUpDataPointEvent(const TPlotObject& channel, int dataIndex, const TPlotMouseData& mouse) override {
    return Through(__func__, [&] { return TXYPlot::DoMouseUpDataPointEvent(channel, dataIndex, mouse); });
  }
  void DoDataPointMovedEvent(const TPlotObject& channel, int dataIndex, double oldX, double oldY, double newX,
                             double newY) override {
    return Through(__func__,
                   [&] { return TXYPlot::DoDataPointMovedEvent(channel, dataIndex, oldX, oldY, newX, newY); });
  }
  TPlotHintData DoToolBarCustomizeHint(const TPlotObject& toolBar, TPlotHintData hint) override {
    return Through(__func__, [&] { return TXYPlot::DoToolBarCustomizeHint(toolBar, hint); });
  }
  // The base's answer goes back unchanged, as the texts and hints of the other operations do, so
  // that noting the name does not alter how the plot behaves.
  bool DoBeforeToolBarButtonClick(const TPlotObject& toolBar, TPlotToolBarButtonType buttonType) override {
    return Through(__func__, [&] { return TXYPlot::DoBeforeToolBarButtonClick(toolBar, buttonType); });
  }
  void DoToolBarButtonClick(const TPlotObject& toolBar, TPlotToolBarButtonType buttonType) override {
    return Through(__func__, [&] { return TXYPlot::DoToolBarButtonClick(toolBar, buttonType); });
  }
  void DoAnnotationCoordinatesChange(const TPlotObject& annotation) override {
    return Through(__func__, [&] { return TXYPlot::DoAnnotationCoordinatesChange(annotation); });
  }
  void DoAnnotationCoordinatesChangeFinished(const TPlotObject& annotation) override {
    return Through(__func__, [&] { return TXYPlot::DoAnnotationCoordinatesChangeFinished(annotation); });
  }
  void DoAnnotationMoveUser(const TPlotObject& annotation) override {
    return Through(__func__, [&] { return TXYPlot::DoAnnotationMoveUser(annotation); });
  }
  void DoAnnotationResizeUser(const TPlotObject& annotation) override {
    return Through(__func__, [&] { return TXYPlot::DoAnnotationResizeUser(annotation); });
  }
  void DoLimitLine1PositionChange(const TPlotObject& limit, double oldValue, double newValue) override {
    return Through(__func__, [&] { return TXYPlot::DoLimitLine1PositionChange(limit, oldValue, newValue); });
  }
  void DoLimitLine2PositionChange(const TPlotObject& limit, double oldValue, double newValue) override {
    return Through(__func__, [&] { return TXYPlot::DoLimitLine2PositionChange(limit, oldValue, newValue); });
  }
};

/// A user action and the events that it must raise.
struct TRaisingCase {
  // Starts each line of Faults that concerns this case, so it should tell the cases of one test
  // apart.
  const char* Action;
  // Faults runs it once, in the order of the list. The tests' lambdas capture their locals by
  // reference, so a list of cases must not outlive the test that builds it.
  std::function<void()> Act;
  // Names as they were given to Watch. The list is a minimum: a further event is no fault as long
  // as it comes through its own operation.
  QStringList Events;
};

// Listens to the plot's events from construction on and notes for each the operation that was
// running. A test hands its actions to Faults, which compares these notes with what each action
// must raise, and expects an empty answer.
struct PlotRaising : PlotFixtureOf<TRaisingPlot> {
  PlotRaising() {
    // Each single event and the one operation that raises it.
    using E = TPlotEvents;
    Watch(&E::OnXAxisMinChange, "OnXAxisMinChange", "DoAxisMinChange");
    Watch(&E::OnYAxisMinChange, "OnYAxisMinChange", "DoAxisMinChange");
    Watch(&E::OnXAxisSpanChange, "OnXAxisSpanChange", "DoAxisSpanChange");
    Watch(&E::OnYAxisSpanChange, "OnYAxisSpanChange", "DoAxisSpanChange");
    Watch(&E::OnXAxisMinSpanChange, "OnXAxisMinSpanChange", "DoAxisMinSpanChange");
    Watch(&E::OnYAxisMinSpanChange, "OnYAxisMinSpanChange", "DoAxisMinSpanChange");
    Watch(&E::OnXAxisMinSpanChangeFinished, "OnXAxisMinSpanChangeFinished", "DoAxisMinSpanChangeFinished");
    Watch(&E::OnYAxisMinSpanChangeFinished, "OnYAxisMinSpanChangeFinished", "DoAxisMinSpanChangeFinished");
    Watch(&E::OnXAxisCustomizeLabel, "OnXAxisCustomizeLabel", "DoAxisCustomizeLabel");
    Watch(&E::OnYAxisCustomizeLabel, "OnYAxisCustomizeLabel", "DoAxisCustomizeLabel");
    Watch(&E::OnXAxisCustomizeHint, "OnXAxisCustomizeHint", "DoXAxisCustomizeHint");
    Watch(&E::OnYAxisCustomizeHint, "OnYAxisCustomizeHint", "DoYAxisCustomizeHint");
    Watch(&E::OnDataCursorCustomizeHint, "OnDataCursorCustomizeHint", "DoDataCursorCustomizeHint");
    Watch(&E::OnBeforeDataCursorUpdate, "OnBeforeDataCursorUpdate", "DoBeforeDataCursorUpdate");
    Watch(&E::OnDataCursorChange, "OnDataCursorChange", "DoDataCursorChange");
    Watch(&E::OnDataPointCustomizeHint, "OnDataPointCustomizeHint", "DoDataPointCustomizeHint");
    Watch(&E::OnClickDataPoint, "OnClickDataPoint", "DoClickDataPointEvent");
    // There is no operation for double-clicks alone, hence the same name as in the line before.
    Watch(&E::OnDblClickDataPoint, "OnDblClickDataPoint", "DoClickDataPointEvent");
    Watch(&E::OnMouseDownDataPoint, "OnMouseDownDataPoint", "DoMouseDownDataPointEvent");
    Watch(&E::OnMouseMoveDataPoint, "OnMouseMoveDataPoint", "DoMouseMoveDataPointEvent");
    Watch(&E::OnMouseUpDataPoint, "OnMouseUpDataPoint", "DoMouseUpDataPointEvent");
    Watch(&E::OnDataPointMoved, "OnDataPointMoved", "DoDataPointMovedEvent");
    Watch(&E::OnToolBarCustomizeHint, "OnToolBarCustomizeHint", "DoToolBarCustomizeHint");
    Watch(&E::OnBeforeToolBarButtonClick, "OnBeforeToolBarButtonClick", "DoBeforeToolBarButtonClick");
    Watch(&E::OnToolBarButtonClick, "OnToolBarButtonClick", "DoToolBarButtonClick");
    Watch(&E::OnAnnotationCoordinatesChange, "OnAnnotationCoordinatesChange", "DoAnnotationCoordinatesChange");
    Watch(&E::OnAnnotationCoordinatesChangeFinished, "OnAnnotationCoordinatesChangeFinished",
          "DoAnnotationCoordinatesChangeFinished");
    Watch(&E::OnAnnotationMoveUser, "OnAnnotationMoveUser", "DoAnnotationMoveUser");
    Watch(&E::OnAnnotationResizeUser, "OnAnnotationResizeUser", "DoAnnotationResizeUser");
    Watch(&E::OnLimitLine1PositionChange, "OnLimitLine1PositionChange", "DoLimitLine1PositionChange");
    Watch(&E::OnLimitLine2PositionChange, "OnLimitLine2PositionChange", "DoLimitLine2PositionChange");
  }

  // A template because the events differ in their signatures. The slot takes no arguments, which
  // Qt allows for a signal with any parameters, so one lambda fits them all. The name and the
  // operation are captured by value since the lambda runs long after this call.
  template <class Event>
  void Watch(Event event, const QString& name, const QString& operation) {
    QObject::connect(&plot, event, &listener, [this, name, operation] {
      // An empty name means that the event was emitted outside every overridden operation, which
      // is then reported as "came through no operation".
      const QString through = plot.Running.isEmpty() ? "no operation" : plot.Running;
      // A note is the bare event name if all is well, or else, for example, "OnXAxisMinChange came
      // through DoAxisSpanChange, not DoAxisMinChange". Faults relies on this form: the event is
      // the first word, and " came through " marks a fault.
      const QString note = through == operation ? name : name + " came through " + through + ", not " + operation;
      // A drag may raise an event at each move, and repeats of a note are dropped. An event that
      // came both the right way and a wrong way still leaves two notes, so the right one does not
      // hide the other.
      if (!raised.contains(note)) raised << note;
    });
  }

  /// Runs each action and lists, per action, the expected events that were not raised and every event that came
  /// another way than through its operation.
  QString Faults(const std::vector<TRaisingCase>& cases) {
    QStringList faults;
    for (const TRaisingCase& test : cases) {
      // Without this, events raised by the test's own preparations or by an earlier action would
      // count for this one.
      raised.clear();
      test.Act();
      // Comparing the first word counts an event as raised even if it came the wrong way. Such an
      // event is then reported once, by the loop below, and not also as missing.
      for (const QString& event : test.Events)
        if (!std::ranges::any_of(raised, [&](const QString& note) { return note.section(' ', 0, 0) == event; }))
          faults << QString("%1: %2 not raised").arg(test.Action, event);
      for (const QString& note : raised)
        if (note.contains(" came through ")) faults << QString("%1: %2").arg(test.Action, note);
    }
    // No faults give an empty text. The tests compare with that, so a failure prints all faults of
    // all actions at once.
    return faults.join("\n");
  }

  // The notes of the action that runs now, in the order in which each was first made.
  QStringList raised;
};

TEST_F(PlotRaising, AnAxisRaisesThroughItsOperations) {
  // In this mode a drag along the Y axis changes its span as well as its minimum, which the second
  // case expects. The X axis keeps its mode, and its case lists no change of span.
  y.SetMode(ipamZoom);
  const TPoint alongX{view.DrawRect.Left + 10, x.DrawRect.Center().Y};
  const TPoint alongY{y.DrawRect.Center().X, view.DrawRect.Top + 10};
  const std::vector<TRaisingCase> cases = {
      {"drag the X axis",
       [&] {
         MouseDrag(plot, alongX, {alongX.X + 100, alongX.Y});
       },
       {"OnXAxisMinChange", "OnXAxisMinSpanChange", "OnXAxisMinSpanChangeFinished"}},
      {"zoom the Y axis by a drag",
       [&] {
         MouseDrag(plot, alongY, {alongY.X, alongY.Y + 60});
       },
       {"OnYAxisMinChange", "OnYAxisSpanChange", "OnYAxisMinSpanChange", "OnYAxisMinSpanChangeFinished"}},
      {"point at the X axis", [&] { MouseMoveTo(plot, x.DrawRect.Center()); }, {"OnXAxisCustomizeHint"}},
      {"point at the Y axis", [&] { MouseMoveTo(plot, y.DrawRect.Center()); }, {"OnYAxisCustomizeHint"}},
      {"paint the labels", [&] { plot.CreateBitmap(); }, {"OnXAxisCustomizeLabel", "OnYAxisCustomizeLabel"}},
  };
  EXPECT_EQ(Faults(cases), QString());

  // Connected after the cases have run. The text is handed over by reference, so what the handler
  // writes must travel back through the operation into the hint that is shown.
  QObject::connect(&plot, &TPlotEvents::OnYAxisCustomizeHint, &listener,
                   [](QObject*, int, QString& text) { text = "Level"; });
  // The cases left the pointer at the centre of the Y axis. One pixel further down makes this a
  // move to a new place.
  MouseMoveTo(plot, {y.DrawRect.Center().X, y.DrawRect.Center().Y + 1});
  EXPECT_EQ(plot.Input().Hints().Data().Text, "Level") << "the handler's text";
}

TEST_F(PlotRaising, ADataCursorRaisesThroughItsOperations) {
  TPlotDataCursor& cursor = plot.GetDataCursor(0);
  const int pointer = At(50, 10).X + 4;
  const std::vector<TRaisingCase> cases = {
      {"show the cursor",
       [&] {
         // Showing and painting both belong to the action, so the events of the cursor's first
         // appearance are noted before Faults looks at them.
         cursor.SetVisible(true);
         plot.CreateBitmap();
       },
       {"OnBeforeDataCursorUpdate", "OnDataCursorCustomizeHint"}},
      {"drag a pointer",
       [&] {
         MouseDrag(plot, {pointer, 200}, {pointer - 100, 220});
       },
       {"OnBeforeDataCursorUpdate", "OnDataCursorChange"}},
  };
  EXPECT_EQ(Faults(cases), QString());
}

TEST_F(PlotRaising, AChannelRaisesThroughItsOperationsForItsPoints) {
  plot.SetSelectActive(true);
  channel.SetMarkersVisible(true);
  channel.SetUserCanMoveDataPoints(true);
  channel.SetShowDataPointHints(true);
  // The drag takes the point at 50 away to (60, 30). The other cases use the points at 80 and 20,
  // which stay where they are, so no case depends on where the dragged point ended.
  channel.AddXYArrays(std::array{20.0, 50.0, 80.0}, std::array{20.0, 50.0, 80.0});
  const std::vector<TRaisingCase> cases = {
      {"point at a point",
       [&] { MouseMoveTo(plot, At(80, 80)); },
       {"OnMouseMoveDataPoint", "OnDataPointCustomizeHint"}},
      {"drag a point",
       [&] { MouseDrag(plot, At(50, 50), At(60, 30)); },
       {"OnMouseDownDataPoint", "OnMouseMoveDataPoint", "OnMouseUpDataPoint", "OnDataPointMoved"}},
      {"click a point",
       [&] { MouseClick(plot, At(80, 80)); },
       {"OnMouseDownDataPoint", "OnMouseUpDataPoint", "OnClickDataPoint"}},
      {"double-click a point", [&] { MouseDoubleClick(plot, At(20, 20)); }, {"OnDblClickDataPoint"}},
  };
  EXPECT_EQ(Faults(cases), QString());
}

TEST_F(PlotRaising, AToolBarRaisesThroughItsOperations) {
  TPlotToolBar& bar = plot.GetToolBar(0);
  bar.SetVisible(true);
  plot.ReCalcLayout();
  // The button's rectangle is read after the layout has been worked out with the bar visible. The
  // case of the click also expects a change of the X axis's span, which shows that the click took
  // effect and did not just raise its two events.
  const TPoint zoomIn = bar.Button(iptbbtZoomIn).DrawRect.Center();
  const std::vector<TRaisingCase> cases = {
      {"point at a button", [&] { MouseMoveTo(plot, zoomIn); }, {"OnToolBarCustomizeHint"}},
      {"click a button",
       [&] { MouseClick(plot, zoomIn); },
       {"OnBeforeToolBarButtonClick", "OnToolBarButtonClick", "OnXAxisSpanChange"}},
  };
  EXPECT_EQ(Faults(cases), QString());
}

TEST_F(PlotRaising, AnAnnotationRaisesThroughItsOperations) {
  plot.SetSelectActive(true);
  TPlotAnnotation& box = plot.GetAnnotation(plot.AddAnnotation());
  box.SetStyle(ipasRectangle);
  // Gives all four measures the value 40 through pointers to the setters. The first case then
  // takes hold of the box at the point (40, 40).
  for (auto set :
       {&TPlotAnnotation::SetX, &TPlotAnnotation::SetY, &TPlotAnnotation::SetWidth, &TPlotAnnotation::SetHeight})
    (box.*set)(40);
  box.SetUserCanMove(true);
  box.SetUserCanSize(true);
  plot.ReCalcLayout();
  // The layout is worked out between the move and the release, so that the release meets the box
  // where the move has put it.
  const auto drag = [&](TPoint from) {
    MousePress(plot, from);
    MouseMoveTo(plot, {from.X + 8, from.Y + 8});
    plot.ReCalcLayout();
    MouseRelease(plot, {from.X + 8, from.Y + 8});
  };
  // The corner is read when the second case runs, because the first has moved the box by then. A
  // rectangle taken before the list was built would be out of date.
  const std::vector<TRaisingCase> cases = {
      {"move it",
       [&] { drag(At(40, 40)); },
       {"OnAnnotationMoveUser", "OnAnnotationCoordinatesChange", "OnAnnotationCoordinatesChangeFinished"}},
      {"resize it by a corner",
       [&] { drag(box.ClickRect().TopLeft()); },
       {"OnAnnotationResizeUser", "OnAnnotationCoordinatesChange", "OnAnnotationCoordinatesChangeFinished"}},
      {"give it another place", [&] { box.SetX(30); }, {"OnAnnotationCoordinatesChange"}},
  };
  EXPECT_EQ(Faults(cases), QString());
}

TEST_F(PlotRaising, ALimitRaisesThroughItsOperations) {
  TPlotLimit& limit = plot.GetLimit(plot.AddLimit());
  limit.SetStyle(iplsBandX);
  limit.SetLine1Position(25);
  limit.SetLine2Position(65);
  limit.SetUserCanMove(true);
  // This test does not switch on the plot's select mode, as those for channels and annotations do,
  // so the limit has to answer the mouse without it.
  limit.SetSelectModeOnlyInteraction(false);
  plot.ReCalcLayout();
  const std::vector<TRaisingCase> cases = {
      {"drag line 1",
       [&] {
         MouseDrag(plot, {At(25, 50).X + 3, At(25, 50).Y}, At(40, 50));
       },
       {"OnLimitLine1PositionChange"}},
      {"drag line 2",
       [&] {
         MouseDrag(plot, {At(65, 50).X + 3, At(65, 50).Y}, At(80, 30));
       },
       {"OnLimitLine2PositionChange"}},
      {"set line 2", [&] { limit.SetLine2Position(90); }, {"OnLimitLine2PositionChange"}},
  };
  EXPECT_EQ(Faults(cases), QString());
}

TEST_F(PlotRaising, AnObjectWorksOutThePixelsAlongItsAxesFromThePointThatItIsHanded) {
  TPlotLimit& limit = plot.GetLimit(plot.AddLimit());
  limit.SetStyle(iplsLineX);
  limit.SetUserCanMove(true);
  limit.SetSelectModeOnlyInteraction(false);
  for (bool reversed : {false, true}) {
    plot.SetXYAxesReverse(reversed);
    // Puts the line back to 25, since the first round leaves it near 60.
    limit.SetLine1Position(25);
    plot.ReCalcLayout();
    // Only the point, as a caller may hand it: the entries fill in the rest.
    const auto at = [&](double value) {
      // With the axes exchanged the X axis runs down the plot, so its pixel goes into Y and the
      // fixed 100 into X. The other fields of the mouse data keep their initial values.
      const int along = x.PositionToPixels(value);
      return reversed ? TPlotMouseData{.X = 100, .Y = along} : TPlotMouseData{.X = along, .Y = 100};
    };
    TPlotHintData hint;
    // The limit's entries are called directly, without the plot's mouse handling in between, so
    // whatever they need besides the point they must work out themselves.
    limit.iMouseDown(at(25));
    limit.iMouseMove(hint, at(60));
    limit.iMouseUp(at(60));
    // A pixel stands for a stretch of the axis, so the position comes back close to 60 but not
    // exactly.
    EXPECT_NEAR(limit.Line1Position(), 60, 0.5) << (reversed ? "exchanged axes" : "plain axes");
  }
}

}  // namespace
