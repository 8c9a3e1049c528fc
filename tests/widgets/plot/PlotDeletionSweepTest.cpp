// Every operation and input of an axis, a channel or a data cursor that raises an object event, run once for each of
// the events that it raises, with a handler there that deletes the object, another or the last of its kind, every
// channel, every axis, every data cursor or the plot itself. Under the address sanitizer a use of what the handler
// freed fails the run.
#include <QTemporaryDir>

#include "PlotFixture.h"
#include "widgets/plot/TimePlot.h"

namespace {

/// Hears every event of the plot that carries an object's index, and hands on its name.
class EveryObjectEvent : public QObject {
 public:
  // Walks the plot's meta object, inherited methods included, and connects the signals whose first
  // two parameters are a QObject pointer and an int, so a new event of that shape joins the sweep
  // by itself. The connection is direct so that the handler runs inside the emit, while the
  // operation that raised the event is still on the stack.
  EveryObjectEvent(TPlotComponent& plot, std::function<void(const QByteArray&)> heard) : heard(std::move(heard)) {
    const QMetaObject& events = *plot.metaObject();
    for (int i = 0; i < events.methodCount(); ++i) {
      const QMetaMethod method = events.method(i);
      // The count is checked first because the next line reads the types of the first two
      // parameters.
      if (method.methodType() != QMetaMethod::Signal || method.parameterCount() < 2) continue;
      if (method.parameterType(0) != QMetaType::QObjectStar || method.parameterType(1) != QMetaType::Int) continue;
      // Connects by index, since this class has no meta object of its own. The receiving id is the
      // number of QObject's methods, which is the first id after them.
      QMetaObject::connect(&plot, i, this, QObject::staticMetaObject.methodCount(), Qt::DirectConnection);
    }
  }
  // The one slot that every event above reaches: it sits right after QObject's own methods.
  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
    // QObject handles its own ids and takes their number off the rest, so the slot connected above
    // arrives here as 0 and a handled call as a negative id.
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;
    // sender() and senderSignalIndex() hold good only during the call from the signal. The name is
    // fetched before heard starts, so the handler may delete the plot.
    if (id == 0) heard(sender()->metaObject()->method(senderSignalIndex()).name());
    // Takes this class's one slot off the id, as generated qt_metacall code does, so that a
    // further subclass could go on counting from 0.
    return id - 1;
  }

 private:
  std::function<void(const QByteArray&)> heard;
};

/// A plot with two objects of each kind that the sweep tries, three points on each channel, and still axes.
struct SweptPlot {
  // The cast gives both branches one type, so the rest of the sweep works on either plot through
  // the base class. Objects are added to those that the plot starts with, which makes two of each
  // kind, so that index 0 can be the subject and index 1 its neighbour.
  explicit SweptPlot(bool timePlot, bool selecting = false)
      : plot(timePlot ? static_cast<TPlotComponent&>(form.Add<TTimePlot>({0, 0, 500, 300}))
                      : form.Add<TXYPlot>({0, 0, 500, 300})) {
    plot.AddXAxis();
    plot.AddYAxis();
    plot.AddChannel();
    plot.AddDataCursor();
    // With tracking off the points added below move no axis, so At(80, 80) still falls inside the
    // view. Cases that need moving axes turn tracking on themselves.
    plot.DisableAllTracking();
    for (TPlotAxis* axis : plot.Axes()) axis->SetTrackingEnabled(false);
    for (TPlotChannelCustom* channel : plot.Channels()) {
      // The cases that hover over, click and drag a point depend on these settings.
      channel->SetUserCanMoveDataPoints(true);
      channel->SetMarkersVisible(true);
      channel->SetShowDataPointHints(true);
      for (const double value : {20.0, 50.0, 80.0}) channel->AddXY(value, value);
    }
    plot.GetDataCursor(0).SetVisible(true);
    // Ties the second cursor to the second channel by name, so deleting that channel takes away
    // something that a remaining cursor refers to.
    plot.GetDataCursor(1).SetChannelName(plot.GetChannel(1).Name());
    plot.SetSelectActive(selecting);
    // The cases turn positions and draw rectangles into mouse points at once, so the layout has to
    // be in place before they run.
    plot.ReCalcLayout();
  }
  // Needs the first axis of each direction, so a case works out its points before it raises events
  // that may delete the axes.
  TPoint At(double x, double y) const {
    return {plot.GetXAxis(0).PositionToPixels(x), plot.GetYAxis(0).PositionToPixels(y)};
  }
  /// False once a handler has deleted the plot.
  bool Alive() const { return alive; }

  // Declared before plot and alive because their initializers use it. The form outlives a plot
  // that a handler deletes; plot then refers to nothing, so ask Alive() before using it.
  TestForm form;
  TPlotComponent& plot;
  QPointer<TPlotComponent> alive{&plot};
};

using Kind = TPlotObjectKind;

// Does nothing for an index out of range. That lets the removals ask for index 1, or for the last
// of a kind that is already empty (count 0 gives -1), without checking first.
void DeleteObject(TPlotComponent& plot, Kind kind, int index) {
  if (index < 0) return;
  if (kind == Kind::XAxis && index < plot.XAxisCount()) plot.DeleteXAxis(index);
  if (kind == Kind::YAxis && index < plot.YAxisCount()) plot.DeleteYAxis(index);
  if (kind == Kind::Channel && index < plot.ChannelCount()) plot.DeleteChannel(index);
  if (kind == Kind::DataCursor && index < plot.DataCursorCount()) plot.DeleteDataCursor(index);
}

// Any kind not named here yields the first data cursor. At least one object of the kind must
// exist.
TPlotObject& FirstOf(TPlotComponent& plot, Kind kind) {
  if (kind == Kind::XAxis) return plot.GetXAxis(0);
  if (kind == Kind::YAxis) return plot.GetYAxis(0);
  if (kind == Kind::Channel) return plot.GetChannel(0);
  return plot.GetDataCursor(0);
}

/// What the handler deletes, given the plot and the object that the operation works on. The plot itself is a victim
/// too; how it goes depends on the operation (see SweepCase::ByInput).
using Removal = std::function<void(TPlotComponent&, QPointer<TPlotObject>)>;
const std::pair<const char*, Removal> kRemovals[] = {
    {"the object itself",
     [](TPlotComponent& plot, QPointer<TPlotObject> subject) {
       // The object is deleted by its index, so one that is not inserted in the plot, and has no
       // place there, is left alone.
       if (subject && subject->IsInserted()) DeleteObject(plot, subject->Kind(), subject->Index());
     }},
    {"another of its kind",
     [](TPlotComponent& plot, QPointer<TPlotObject> subject) {
       // The subject comes from FirstOf and so starts at index 0, which makes index 1 its
       // neighbour.
       if (subject) DeleteObject(plot, subject->Kind(), 1);
     }},
    {"the last of its kind",
     [](TPlotComponent& plot, QPointer<TPlotObject> subject) {
       // Mostly the same object as the neighbour, but once a case has added a third object it is
       // the new one, at index 2.
       if (subject) DeleteObject(plot, subject->Kind(), plot.Master().ManagerOf(subject->Kind())->Count() - 1);
     }},
    {"every channel", [](TPlotComponent& plot, QPointer<TPlotObject>) { plot.RemoveAllChannels(); }},
    {"every axis",
     [](TPlotComponent& plot, QPointer<TPlotObject>) {
       plot.RemoveAllXAxes();
       plot.RemoveAllYAxes();
     }},
    {"every data cursor", [](TPlotComponent& plot, QPointer<TPlotObject>) { plot.RemoveAllDataCursors(); }},
    {"the plot", {}},
};

/// The object that an operation works on; null once a handler has deleted it.
using Subject = QPointer<TPlotObject>;
using Operation = std::function<void(SweptPlot&, const Subject&)>;
// Cases are written as positional braces, so the order of the members matters. Subject selects
// which first object is handed to Run, and TimePlot which kind of plot is built for it.
struct SweepCase {
  const char* Name;
  Kind Subject;
  bool TimePlot;
  // Run must test its subject again after each step that can raise an event and before it touches
  // the object once more, since the handler may have deleted it in between. Where it goes on to
  // use the plot, it asks Alive() for the same reason.
  Operation Run;
  /// The plot is in its select mode, in which the mouse reaches a channel's points.
  bool Selecting = false;
  /// Driven by the plot's own window events (mouse, keys, wheel). A handler deletes the plot with deleteLater either
  /// way; for an operation called from code it then runs a modal loop, which frees the plot before the handler returns.
  bool ByInput = false;
};

/// Marks a case whose events come from input to the plot's window.
SweepCase ByInput(SweepCase sweep) {
  sweep.ByInput = true;
  return sweep;
}

// These casts trust the case's kind and follow the pointer, so the subject must still exist.
// TimeChannelOf also needs a case that runs on a time plot.
TPlotAxis& AxisOf(const Subject& object) { return static_cast<TPlotAxis&>(*object); }
TPlotChannelCustom& ChannelOf(const Subject& object) { return static_cast<TPlotChannelCustom&>(*object); }
TPlotChannel& TimeChannelOf(const Subject& object) { return static_cast<TPlotChannel&>(*object); }
TPlotDataCursor& CursorOf(const Subject& object) { return static_cast<TPlotDataCursor&>(*object); }

/// Where a press lands on an axis: the middle of its focus area.
TPoint AxisPoint(const Subject& object) { return AxisOf(object).DrawRect.Center(); }

/// A point of the data view that a visible cursor's first pointer crosses.
TPoint CursorPoint(SweptPlot& swept, const Subject& object) {
  // Takes the pointer's column, 30 pixels below the top of the view. The first data view must
  // exist and the cursor be visible for a press there to reach it.
  const TPlotDataView& view = swept.plot.GetDataView(0);
  return {view.PositionPercentToPixelsX(CursorOf(object).Pointer1Position()), view.DrawRect.Top + 30};
}

// Closing one popup can leave another one active, such as the parent of a submenu, so this goes on
// until none is left.
void CloseMenus() {
  while (QWidget* menu = QApplication::activePopupWidget()) menu->close();
}

std::vector<SweepCase> AxisCases(Kind kind) {
  // Moves 40 pixels right and 40 up, so the same gesture shifts a horizontal and a vertical axis
  // alike. The steps do not ask whether the plot is alive: the cases that use it are ByInput,
  // where deleteLater puts the deletion off.
  const auto drag = [](SweptPlot& swept, const Subject& axis, Qt::KeyboardModifiers keys) {
    const TPoint from = AxisPoint(axis), to{from.X + 40, from.Y - 40};
    MousePress(swept.plot, from, Qt::LeftButton, keys);
    MouseMoveTo(swept.plot, to, keys);
    MouseRelease(swept.plot, to, Qt::LeftButton, keys);
  };
  return {
      {"SetMin", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).SetMin(40); }},
      {"SetSpan", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).SetSpan(40); }},
      {"SetMinSpan", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).SetMinSpan(10, 30); }},
      {"Zoom", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).Zoom(2); }},
      {"ZoomSteps", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).ZoomSteps(1); }},
      {"ScrollBy", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).ScrollBy(0.5); }},
      {"ZoomToFit", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).ZoomToFit(); }},
      {"ZoomToFitFast", kind, false, [](SweptPlot&, const Subject& axis) { AxisOf(axis).ZoomToFitFast(); }},
      {"ZoomToPixelRect", kind, false,
       [](SweptPlot& swept, const Subject& axis) {
         // Y grows upward on the plot and downward in pixels, so (20, 60) is the upper left corner
         // and (60, 20) the lower right.
         const TPoint from = swept.At(20, 60), to = swept.At(60, 20);
         AxisOf(axis).ZoomToPixelRect({from.X, from.Y, to.X, to.Y});
       }},
      {"NewTrackingData with every margin", kind, false,
       [](SweptPlot&, const Subject& object) {
         TPlotAxis& axis = AxisOf(object);
         axis.SetTrackingIncrementStyle(iptisMajor);
         axis.SetTrackingSpanMinimum(500);
         axis.SetTrackingMinMargin(5);
         axis.SetTrackingMaxMargin(5);
         axis.SetTrackingEnabled(true);
         // The values go up and then down, so the axis has to follow both ways. The axis is tested
         // before each value because the one before may have led to its deletion.
         for (const double value : {50, 300, -300})
           if (object) axis.NewTrackingData(value);
       }},
      {"NewTrackingData expanding to fit", kind, false,
       [](SweptPlot&, const Subject& object) {
         TPlotAxis& axis = AxisOf(object);
         axis.SetTrackingStyle(iptsExpandCollapse);
         axis.SetTrackingEnabled(true);
         axis.NewTrackingData(50);
         if (object) axis.NewTrackingData(60);
       }},
      {"SetTrackingEnabled resuming", kind, false,
       [](SweptPlot& swept, const Subject& axis) {
         {
           // Moves the axis unheard, so that the events counted for this case come from turning
           // tracking on and not from this preparation.
           const QSignalBlocker quiet(swept.plot);
           AxisOf(axis).SetMin(40);
         }
         AxisOf(axis).SetTrackingEnabled(true);
       }},
      {"texts of values", kind, false,
       [](SweptPlot&, const Subject& object) {
         // Each of these texts can raise an event of its own, so the axis is tested again before
         // the next one.
         AxisOf(object).GetLabelText(1);
         if (object) AxisOf(object).GetCursorText(1);
         if (object) AxisOf(object).GetCursorValueText(1);
         if (object) AxisOf(object).GetLegendText(1);
         if (object) AxisOf(object).GetProbeLabelText(1);
       }},
      {"paint", kind, false, [](SweptPlot& swept, const Subject&) { swept.plot.ReCalcLayout(); }},
      {"select, then select another", kind, false,
       [](SweptPlot& swept, const Subject& axis) {
         // Selecting the cursor takes the selection away from the axis, which raises events for an
         // object that may be gone. The handler may also have removed the plot or all its cursors,
         // hence both tests.
         axis->SetUserSelected(true);
         if (swept.Alive() && swept.plot.DataCursorCount() > 0) swept.plot.GetDataCursor(0).SetUserSelected(true);
       }},
      {"disable while selected", kind, false,
       [](SweptPlot&, const Subject& axis) {
         // A disabled object cannot stay selected, so the second step runs the deselection from
         // inside SetEnabled.
         axis->SetUserSelected(true);
         if (axis) axis->SetEnabled(false);
       }},
      ByInput({"click", kind, false,
               [](SweptPlot& swept, const Subject& axis) { MouseClick(swept.plot, AxisPoint(axis)); }}),
      ByInput({"double click", kind, false,
               [](SweptPlot& swept, const Subject& axis) { MouseDoubleClick(swept.plot, AxisPoint(axis)); }}),
      ByInput({"drag", kind, false, [drag](SweptPlot& swept, const Subject& axis) { drag(swept, axis, {}); }}),
      ByInput({"drag zooming, mirrored", kind, false,
               [drag](SweptPlot& swept, const Subject& axis) {
                 AxisOf(axis).SetMasterUIInput(true);
                 AxisOf(axis).SetMode(ipamZoom);
                 drag(swept, axis, {});
               }}),
      ByInput({"hover", kind, false,
               [](SweptPlot& swept, const Subject& axis) { MouseMoveTo(swept.plot, AxisPoint(axis)); }}),
      ByInput(
          {"right click", kind, false,
           [](SweptPlot& swept, const Subject& axis) { MouseClick(swept.plot, AxisPoint(axis), Qt::RightButton); }}),
      ByInput({"menu items", kind, false,
               [](SweptPlot& swept, const Subject& axis) {
                 // Tracking starts off, so its item first turns it on and, after the resume values
                 // are updated, off again. The menu is opened anew for each caption so that its
                 // items fit the state that the last click left.
                 for (const QString caption :
                      {"Zoom to Fit", "Tracking Enabled", "Update Resume Values", "Tracking Enabled"}) {
                   if (!axis) return;
                   MouseClick(swept.plot, AxisPoint(axis), Qt::RightButton);
                   CloseMenus();
                   for (TMenuItem* item : swept.plot.ObjectMenu().Items())
                     if (item->Caption() == caption) {
                       // The loop ends right after the click, because its handlers may have
                       // changed the menu or deleted the axis that the menu was made for.
                       item->Click();
                       break;
                     }
                 }
               }}),
      ByInput({"keys while selected, mirrored", kind, false,
               [](SweptPlot& swept, const Subject& axis) {
                 AxisOf(axis).SetMasterUIInput(true);
                 // The click selects the axis, which is what sends the keys to it. A menu opened
                 // by the last key stays up until the sweep closes it.
                 MouseClick(swept.plot, AxisPoint(axis));
                 for (const Qt::Key key : {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Menu})
                   if (axis) KeyClick(swept.plot, key);
               }}),
      ByInput({"wheel while selected", kind, false,
               [](SweptPlot& swept, const Subject& axis) {
                 MouseClick(swept.plot, AxisPoint(axis));
                 MouseWheel(swept.plot, 1);
                 MouseWheel(swept.plot, -1, Qt::ControlModifier);
               }}),
  };
}

/// A path in a folder that lasts as long as the test program.
QString DataFile(const QString& name) {
  // Made on the first call. Cases use the same few names again and again, so each save replaces
  // the file of the run before.
  static const QTemporaryDir folder;
  return folder.filePath(name);
}

/// Points that each move a tracking Y axis, so that a load of them raises its events from the first point on.
void AddRising(TPlotChannelCustom& channel) {
  // Gives (30, 300), (40, 400) and (50, 500): X stays within the axis while Y lies above it from
  // the first point on. The old points are cleared first.
  channel.Clear();
  for (const double y : {300.0, 400.0, 500.0}) channel.AddXY(y / 10, y);
}

// Builds the same list for both plot types, and adds the calls that only a time channel has.
std::vector<SweepCase> ChannelCases(bool timePlot) {
  const Kind kind = Kind::Channel;
  std::vector<SweepCase> cases = {
      {"AddXY tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject& channel) {
         // Turning tracking on may already raise an event, so the channel is tested before the
         // point is added. At (300, 300) the point lies outside both axes, which makes them move.
         swept.plot.EnableAllTracking();
         if (channel) ChannelOf(channel).AddXY(300, 300);
       }},
      {"AddXY tracked without markers", kind, timePlot,
       [](SweptPlot& swept, const Subject& channel) {
         // The same point as above, but added while the channel shows no markers.
         swept.plot.EnableAllTracking();
         if (channel) ChannelOf(channel).SetMarkersVisible(false);
         if (channel) ChannelOf(channel).AddXY(300, 300);
       }},
      {"AddXYArrays tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject& channel) {
         swept.plot.EnableAllTracking();
         if (channel) ChannelOf(channel).AddXYArrays(std::array{300.0, 400.0, 500.0}, std::array{300.0, 400.0, 500.0});
       }},
      {"AddXYArray tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject& channel) {
         swept.plot.EnableAllTracking();
         if (channel) ChannelOf(channel).AddXYArray(std::array<TDoublePoint, 3>{{{300, 300}, {400, 400}, {500, 500}}});
       }},
      {"AddDataArray of a row, tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject&) {
         swept.plot.EnableAllTracking();
         // One X with two values, one for each of the plot's two channels.
         swept.plot.AddDataArray(300, std::array{300.0, 400.0});
       }},
      {"AddDataArray of rows, tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject&) {
         swept.plot.EnableAllTracking();
         // The first row rises and the second falls, so the axis is pushed both ways within one
         // call.
         const std::vector<std::vector<double>> rows{{300, 400, 500}, {-300, -400, -500}};
         swept.plot.AddDataArray(100, rows);
       }},
      {"LoadDataFromFile of the plot, tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject&) {
         const QString path = DataFile("plot");
         {
           // The points are written and saved unheard; otherwise their events would be counted as
           // the load's. The block ends before tracking is turned on, so the load itself is heard.
           const QSignalBlocker quiet(swept.plot);
           for (TPlotChannelCustom* each : swept.plot.Channels()) AddRising(*each);
           swept.plot.SaveDataToFile(path);
         }
         swept.plot.EnableAllTracking();
         swept.plot.LoadDataFromFile(path, true);
       }},
      {"LoadDataFromFile of the channel, tracked", kind, timePlot,
       [](SweptPlot& swept, const Subject& channel) {
         const QString path = DataFile("channel");
         {
           // Quiet for the same reason as in the plot's case, here with one channel's own file.
           const QSignalBlocker quiet(swept.plot);
           AddRising(ChannelOf(channel));
           ChannelOf(channel).SaveDataToFile(path);
         }
         swept.plot.EnableAllTracking();
         if (channel) ChannelOf(channel).LoadDataFromFile(path, true);
       }},
      {"select, then select another", kind, timePlot,
       [](SweptPlot& swept, const Subject& channel) {
         // Follows the axis case with the roles changed: here an X axis takes the selection away
         // from the channel.
         channel->SetUserSelected(true);
         if (swept.Alive() && swept.plot.XAxisCount() > 0) swept.plot.GetXAxis(0).SetUserSelected(true);
       }},
      {"disable while selected", kind, timePlot,
       [](SweptPlot&, const Subject& channel) {
         channel->SetUserSelected(true);
         if (channel) channel->SetEnabled(false);
       }},
      ByInput({"hover a point", kind, timePlot,
               [](SweptPlot& swept, const Subject&) { MouseMoveTo(swept.plot, swept.At(80, 80)); }, true}),
      ByInput({"click a point", kind, timePlot,
               [](SweptPlot& swept, const Subject&) {
                 // The last point of each channel. The mouse moves there before it presses, so the
                 // point is hovered when the click comes.
                 const TPoint point = swept.At(80, 80);
                 MouseMoveTo(swept.plot, point);
                 MouseClick(swept.plot, point);
               },
               true}),
      ByInput({"drag a point", kind, timePlot,
               [](SweptPlot& swept, const Subject&) {
                 const TPoint point = swept.At(80, 80);
                 MouseMoveTo(swept.plot, point);
                 // Left and down, so that both values of the point change.
                 MouseDrag(swept.plot, point, {point.X - 30, point.Y + 40});
               },
               true}),
      ByInput({"right click a point", kind, timePlot,
               [](SweptPlot& swept, const Subject&) {
                 const TPoint point = swept.At(80, 80);
                 MouseMoveTo(swept.plot, point);
                 MouseClick(swept.plot, point, Qt::RightButton);
               },
               true}),
      ByInput({"wheel while selected", kind, timePlot,
               [](SweptPlot& swept, const Subject&) {
                 const TPoint point = swept.At(80, 80);
                 MouseMoveTo(swept.plot, point);
                 // The click selects, and the wheel then acts on the selection.
                 MouseClick(swept.plot, point);
                 MouseWheel(swept.plot, 1);
               },
               true}),
      ByInput({"key while selected", kind, timePlot,
               [](SweptPlot& swept, const Subject&) {
                 const TPoint point = swept.At(80, 80);
                 MouseMoveTo(swept.plot, point);
                 MouseClick(swept.plot, point);
                 KeyClick(swept.plot, Qt::Key_Menu);
               },
               true}),
  };
  if (timePlot) {
    const std::pair<const char*, std::function<void(TPlotChannel&)>> adds[] = {
        {"AddYArray tracked",
         [](TPlotChannel& channel) {
           channel.AddYArray(100, std::array{300.0, 400.0, 500.0});
         }},
        {"AddHighLow tracked", [](TPlotChannel& channel) { channel.AddHighLow(300, 400, 300, 350, 380); }},
        {"AddYNow tracked", [](TPlotChannel& channel) { channel.AddYNow(300); }},
    };
    // The function is copied into the case, since the table ends with this block while the cases
    // are returned and run later.
    for (const auto& [name, add] : adds)
      cases.push_back({name, kind, true, [add](SweptPlot& swept, const Subject& channel) {
                         swept.plot.EnableAllTracking();
                         if (channel) add(TimeChannelOf(channel));
                       }});
  }
  return cases;
}

std::vector<SweepCase> CursorCases() {
  const Kind kind = Kind::DataCursor;
  return {
      {"select, then select another", kind, false,
       [](SweptPlot& swept, const Subject& cursor) {
         cursor->SetUserSelected(true);
         if (swept.Alive() && swept.plot.XAxisCount() > 0) swept.plot.GetXAxis(0).SetUserSelected(true);
       }},
      {"disable while selected", kind, false,
       [](SweptPlot&, const Subject& cursor) {
         cursor->SetUserSelected(true);
         if (cursor) cursor->SetEnabled(false);
       }},
      {"update", kind, false, [](SweptPlot&, const Subject& cursor) { CursorOf(cursor).Update(); }},
      {"interpolated value", kind, true,
       [](SweptPlot& swept, const Subject& cursor) {
         // Runs on a time plot because an XY plot answers such a request without interpolating.
         // The channel's name is read before the call can raise anything.
         double y = 0;
         CursorOf(cursor).GetInterpolatedYValue(swept.plot.GetChannel(0).Name(), y, 50);
       }},
      {"paint", kind, false, [](SweptPlot& swept, const Subject&) { swept.plot.ReCalcLayout(); }},
      ByInput({"hover", kind, false,
               [](SweptPlot& swept, const Subject& cursor) { MouseMoveTo(swept.plot, CursorPoint(swept, cursor)); }}),
      ByInput({"drag", kind, false,
               [](SweptPlot& swept, const Subject& cursor) {
                 // Moves sideways only, since the first pointer's line stands upright and follows
                 // the mouse's X.
                 const TPoint from = CursorPoint(swept, cursor);
                 MouseDrag(swept.plot, from, {from.X + 60, from.Y});
               }}),
      ByInput({"right click", kind, false,
               [](SweptPlot& swept, const Subject& cursor) {
                 MouseClick(swept.plot, CursorPoint(swept, cursor), Qt::RightButton);
               }}),
      ByInput({"keys while selected", kind, false,
               [](SweptPlot& swept, const Subject& cursor) {
                 // The click selects the cursor so that the keys reach it. Right moves the pointer
                 // a little, End to the far edge, and the menu key opens the menu.
                 MouseClick(swept.plot, CursorPoint(swept, cursor));
                 for (const Qt::Key key : {Qt::Key_Right, Qt::Key_End, Qt::Key_Menu})
                   if (cursor) KeyClick(swept.plot, key);
               }}),
      ByInput({"wheel while selected", kind, false,
               [](SweptPlot& swept, const Subject& cursor) {
                 MouseClick(swept.plot, CursorPoint(swept, cursor));
                 if (cursor) MouseWheel(swept.plot, 1);
               }}),
  };
}

/// Adding an object of the subject's kind, and deleting the second one.
std::vector<SweepCase> ManagerCases(Kind kind, bool timePlot) {
  // The subject is not the object being added or deleted but the first of the same kind. A handler
  // that deletes it shifts the indexes of the others while the plot is still busy with its list.
  return {
      {"added", kind, timePlot,
       [kind](SweptPlot& swept, const Subject&) {
         if (kind == Kind::XAxis) swept.plot.AddXAxis();
         if (kind == Kind::YAxis) swept.plot.AddYAxis();
         if (kind == Kind::Channel) swept.plot.AddChannel();
         if (kind == Kind::DataCursor) swept.plot.AddDataCursor();
       }},
      {"another deleted", kind, timePlot,
       [kind](SweptPlot& swept, const Subject&) { DeleteObject(swept.plot, kind, 1); }},
  };
}

/// The events that the operation raises, in order, when no handler deletes anything.
QList<QByteArray> EventsOf(const SweepCase& sweep) {
  // A trial run on a plot of its own. The sweep picks its stops from this list, so an operation
  // must raise the same events in the same order each time it runs on a new plot.
  SweptPlot swept(sweep.TimePlot, sweep.Selecting);
  QList<QByteArray> heard;
  const EveryObjectEvent listener(swept.plot, [&](const QByteArray& name) { heard.append(name); });
  sweep.Run(swept, &FirstOf(swept.plot, sweep.Subject));
  CloseMenus();
  return heard;
}

// Runs each case once to learn its events, then again on a new plot for each pair of a chosen
// event and a removal. A run passes if the operation throws nothing, the handler was reached, and
// a plot that is still there can be laid out and painted.
TEST(PlotDeletionSweep, AHandlerMayDeleteWhatRaisedItsEventOrItsNeighboursAtAnyEventOfAnOperation) {
  std::vector<SweepCase> cases = AxisCases(Kind::XAxis);
  for (auto more :
       {AxisCases(Kind::YAxis), ChannelCases(false), ChannelCases(true), CursorCases(),
        ManagerCases(Kind::XAxis, false), ManagerCases(Kind::YAxis, false), ManagerCases(Kind::Channel, false),
        ManagerCases(Kind::Channel, true), ManagerCases(Kind::DataCursor, false)})
    cases.insert(cases.end(), more.begin(), more.end());
  // Bounds the number of runs: each stop costs one run for each entry in kRemovals.
  constexpr int kEarliestEvents = 6;
  for (const SweepCase& sweep : cases) {
    const char* kindName = sweep.Subject == Kind::XAxis     ? "X axis"
                           : sweep.Subject == Kind::YAxis   ? "Y axis"
                           : sweep.Subject == Kind::Channel ? (sweep.TimePlot ? "time channel" : "XY channel")
                                                            : "data cursor";
    const QList<QByteArray> events = EventsOf(sweep);
    // Without this check a case that raised nothing would have no stops and pass without testing
    // anything.
    EXPECT_FALSE(events.isEmpty()) << kindName << ": " << sweep.Name << " raises an object event";
    // Each of the first few events, and the first of each event that comes later.
    std::vector<int> stops;
    // For the events A B A B A B A C this picks 0 to 5 and then 7, where C comes first; the A at 6
    // is skipped as a repeat.
    for (int i = 0; i < events.size(); ++i)
      if (i < kEarliestEvents || events.indexOf(events[i]) == i) stops.push_back(i);
    for (const int stop : stops)
      for (const auto& [removalName, removal] : kRemovals) {
        // Names the run in a failure message, with the event counted from 1.
        SCOPED_TRACE(QString("%1: %2, at %3 (event %4), deleting %5")
                         .arg(kindName, sweep.Name, QString(events[stop]))
                         .arg(stop + 1)
                         .arg(removalName)
                         .toStdString());
        // A new plot for each run, because the removal before left its plot damaged on purpose.
        SweptPlot swept(sweep.TimePlot, sweep.Selecting);
        // Becomes null when the object is deleted, which is how both the operation and the
        // removals learn of it.
        const Subject guarded(&FirstOf(swept.plot, sweep.Subject));
        int heard = 0;
        bool removed = false;
        const EveryObjectEvent listener(swept.plot, [&, removal = removal](const QByteArray&) {
          // The removal can raise events that come back into this handler. By then heard has gone
          // past stop, so they delete nothing more.
          if (heard++ != stop || removed) return;
          removed = true;
          // The entry for the plot itself holds an empty function; the branches below then choose
          // how the plot goes.
          if (removal)
            removal(swept.plot, guarded);
          else if (sweep.ByInput)
            swept.plot.deleteLater();
          else
            DeleteLaterInAModalLoop(swept.plot);
        });
        // Turns an exception into text, so that one failing run is reported with its trace and the
        // sweep goes on.
        EXPECT_EQ(ErrorOf([&] { sweep.Run(swept, guarded); }), "(no exception)");
        CloseMenus();
        // Fails if this run raised fewer events than the trial run, in which case nothing was
        // deleted and the run proved nothing.
        EXPECT_TRUE(removed) << "the handler ran";
        // Deferred deletes wait for control to return to an event loop, which does not happen
        // inside a test body, so they are sent by hand. This frees a plot that an input case
        // marked with deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!swept.Alive()) continue;
        // What the removal left must still work as a plot: it is laid out and painted without the
        // deleted objects, at the width of 500 it was made with.
        swept.plot.ReCalcLayout();
        EXPECT_EQ(swept.plot.CreateBitmap().Width(), 500);
      }
  }
}

}  // namespace
