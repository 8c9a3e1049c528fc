// Handlers that delete what raised their event: the object, another of its kind, the plot, all channels or the axes.
// Each case runs an operation or a user input once for every victim; it passes when nothing touches freed memory,
// which the address sanitizer checks.
#include <QPointer>
#include <QTemporaryDir>

#include "PlotFixture.h"
#include "support/ui/HandlerDeletions.h"
#include "widgets/plot/leds/Led.h"

namespace {

using Action = std::function<void(TXYPlot&)>;
using Arm = std::function<void(TXYPlot&, const std::function<void()>&)>;

/// Connects the handler to one of the plot's events, whatever its parameters.
template <class... Parameters>
Arm On(void (TPlotEvents::*event)(QObject*, Parameters...)) {
  return [event](TXYPlot& plot, const std::function<void()>& handler) {
    // Qt lets a slot take fewer arguments than its signal, so one lambda without parameters fits
    // every event. The handler is copied into it because the caller's may be gone when the event
    // comes. With the plot as context, the connection ends with the plot.
    QObject::connect(&plot, event, &plot, [handler] { handler(); });
  };
}

/// Connects the handler to every event of the plot: the first that comes deletes the victim.
Arm AnyEvent() {
  return [](TXYPlot& plot, const std::function<void()>& handler) {
    const QMetaObject& events = TPlotEvents::staticMetaObject;
    // Starting at methodOffset leaves out what TPlotEvents inherits, such as QObject::destroyed,
    // which would call the handler on a plot already being destroyed.
    for (int i = events.methodOffset(); i < events.methodCount(); ++i)
      if (events.method(i).methodType() == QMetaMethod::Signal) ConnectToAny(plot, events.method(i), handler);
  };
}

/// A path in a folder that lasts as long as the test program.
QString FileNamed(const QString& name) {
  // Being static, the folder is made on the first call and removed when the program ends. Cases
  // that use the same name overwrite one another's file, so each has to write before it reads.
  static const QTemporaryDir folder;
  return folder.filePath(name);
}

/// Input that goes on only while the plot lives, as the window system's would.
void Steps(TXYPlot& plot, std::initializer_list<std::function<void(TXYPlot&)>> steps) {
  // The pointer turns null when a handler's deletion frees the plot, and the remaining steps are
  // then skipped. If a press frees the plot, for example, the drag and the release after it never
  // run.
  const QPointer<TXYPlot> alive(&plot);
  for (const auto& step : steps)
    if (alive) step(*alive);
}

std::function<void(TXYPlot&)> Press(TPoint at, Qt::MouseButton button = Qt::LeftButton) {
  return [=](TXYPlot& plot) { MousePress(plot, at, button); };
}
std::function<void(TXYPlot&)> Move(TPoint at) {
  return [=](TXYPlot& plot) { MouseMoveTo(plot, at); };
}
/// A move while a button is held drags.
std::function<void(TXYPlot&)> Drag(TPoint at) { return Move(at); }
std::function<void(TXYPlot&)> Release(TPoint at, Qt::MouseButton button = Qt::LeftButton) {
  return [=](TXYPlot& plot) { MouseRelease(plot, at, button); };
}

TPoint At(const TXYPlot& plot, double x, double y) {
  // Needs axis 0 of both kinds, so it has to be called before a handler removes the axes.
  return {plot.GetXAxis(0).PositionToPixels(x), plot.GetYAxis(0).PositionToPixels(y)};
}
/// A point of the legend that lies on none of its channels.
TPoint InLegend(const TXYPlot& plot) {
  const TRect& legend = plot.GetLegend(0).DrawRect;
  // Three pixels in from the lower left corner: a legend with Left 10 and Bottom 60 gives (13,
  // 57). DrawRect has to be laid out first, which ShowPlot sees to before each operation.
  return {legend.Left + 3, legend.Bottom - 3};
}
TPoint OnButton(const TXYPlot& plot, TPlotToolBarButtonType type) {
  return plot.GetToolBar(0).Button(type).DrawRect.Center();
}

TPlotAnnotation& AddBox(TXYPlot& plot) {
  plot.SetSelectActive(true);
  // AddAnnotation answers the new object's index, so this returns the box just added, however many
  // there are.
  TPlotAnnotation& box = plot.GetAnnotation(plot.AddAnnotation());
  box.SetStyle(ipasRectangle);
  // OnBox and the annotation drags press at (40, 40) in axis units. Move the box and they have to
  // move with it.
  box.SetX(40);
  box.SetY(40);
  box.SetWidth(20);
  box.SetHeight(20);
  box.SetUserCanMove(true);
  box.SetUserCanSize(true);
  return box;
}

TPlotLimit& AddLimit(TXYPlot& plot) {
  TPlotLimit& limit = plot.GetLimit(plot.AddLimit());
  limit.SetStyle(iplsLineX);
  // OnLimitLine and the limit's drag aim at X 25, so this position and theirs belong together.
  limit.SetLine1Position(25);
  limit.SetUserCanMove(true);
  limit.SetSelectModeOnlyInteraction(false);
  return limit;
}

/// What a case makes of one kind of object, and how it deletes the one that raises the event and another of its kind.
struct Kind {
  // Any of the three may be empty. An empty Prepare is skipped, and an empty Itself or Other takes
  // that victim off the case's list.
  Action Prepare, Itself, Other;
};

template <int (TPlotComponent::*Add)(), void (TPlotComponent::*Delete)(int)>
Kind TwoOf(int raising = 0) {
  // Prepare adds just one, since the plot already has one of the kind, and the new one gets index
  // 1. With `raising` 0, Itself deletes index 0 and Other deletes 1 - 0 = 1; with `raising` 1 they
  // change places.
  return {[](TXYPlot& plot) { (plot.*Add)(); }, [raising](TXYPlot& plot) { (plot.*Delete)(raising); },
          [raising](TXYPlot& plot) { (plot.*Delete)(1 - raising); }};
}

// The legend, toolbar and data view cases aim at index 0, which matches the default for `raising`.
// The Kind constants have to stand above kCases, which copies them while the program's static
// objects are set up in order of definition.
const Kind kLegend = TwoOf<&TPlotComponent::AddLegend, &TPlotComponent::DeleteLegend>();
const Kind kToolBar = TwoOf<&TPlotComponent::AddToolBar, &TPlotComponent::DeleteToolBar>();
const Kind kDataView = TwoOf<&TPlotComponent::AddDataView, &TPlotComponent::DeleteDataView>();
// The second box lies on top, and takes the mouse.
const Kind kAnnotation{[](TXYPlot& plot) {
                         // Both boxes lie at the same place, so a press there could reach either.
                         // Their indexes are 0 and 1 in the order added, and deleting 1 removes
                         // the one that raised the event.
                         AddBox(plot);
                         AddBox(plot);
                       },
                       [](TXYPlot& plot) { plot.DeleteAnnotation(1); },
                       [](TXYPlot& plot) { plot.DeleteAnnotation(0); }};
const Kind kLimit{[](TXYPlot& plot) {
                    AddLimit(plot);
                    // The second limit is moved from 25 to 75, out of the way of the mouse, so
                    // that the limit at index 0 raises the events.
                    AddLimit(plot).SetLine1Position(75);
                  },
                  [](TXYPlot& plot) { plot.DeleteLimit(0); }, [](TXYPlot& plot) { plot.DeleteLimit(1); }};

// One row of the sweep. Objects.Prepare runs first, then Event connects the handler, and Operation
// has to raise that event at least once or the case fails.
struct Case {
  const char* Name;
  Kind Objects;
  Arm Event;
  Action Operation;
  /// Whether the operation runs from code or a timer, outside the plot's own window events. A handler deletes the plot
  /// with deleteLater either way; from code it then runs a modal loop, which frees the plot before the handler returns.
  bool FromCode = false;
};

Action CopyAs(TPlotExportFormat format) {
  return [format](TXYPlot& plot) {
    // CopyToClipBoard takes no format of its own, so the plot has to be told beforehand.
    plot.SetCopyToClipBoardFormat(format);
    plot.CopyToClipBoard();
  };
}

void PaintIntoAnotherSurface(TXYPlot& plot) {
  QImage surface(500, 300, QImage::Format_RGB32);
  // Declared after the surface and so destroyed before it, as a QPainter has to end before its
  // image goes. Both belong to this function and stay valid even if the handler frees the plot
  // during the paint.
  QPainter painter(&surface);
  plot.iPaintToDC(0, 0, painter, false);
}

/// Saves what `save` writes of the plot quietly, then lets `load` read it back with the handler armed.
Action Reloaded(void (TPlotComponent::*save)(const QString&), void (TPlotComponent::*load)(const QString&)) {
  return [save, load](TXYPlot& plot) {
    const QString file = FileNamed("reloaded");
    {
      // The handler is already connected when an operation runs, and it deletes only on its first
      // call. An event raised by saving would use up that call before the load began. The inner
      // braces end the blocking, so that the load is heard.
      const QSignalBlocker quiet(plot);
      (plot.*save)(file);
    }
    (plot.*load)(file);
  };
}

void ShowPlot(TXYPlot& plot) {
  plot.DisableAllTracking();
  // InLegend and OnButton read drawing rectangles, which are up to date only after a layout that
  // knows the objects added by Prepare.
  plot.ReCalcLayout();
}

Action Click(TPoint (*where)(const TXYPlot&), Qt::MouseButton button = Qt::LeftButton) {
  // Both points are worked out while the list is built, before the press is sent. By the time of
  // the release the handler may have removed the legend or the axes that `where` reads.
  return [=](TXYPlot& plot) { Steps(plot, {Press(where(plot), button), Release(where(plot), button)}); };
}
Action DragFrom(double x, double y, double toX, double toY) {
  return [=](TXYPlot& plot) {
    // Start and end are turned into pixels before the first press, because a handler that removes
    // the axes would leave nothing to convert with.
    const TPoint from = At(plot, x, y), to = At(plot, toX, toY);
    Steps(plot, {Press(from), Drag(to), Release(to)});
  };
}
TPoint InView(const TXYPlot& plot) { return At(plot, 50, 50); }
TPoint OnBox(const TXYPlot& plot) { return At(plot, 40, 40); }
TPoint OnLimitLine(const TXYPlot& plot) { return At(plot, 25, 50); }
/// Selects the object at the point with a click, then runs `then`.
Action SelectThen(TPoint (*where)(const TXYPlot&), std::function<void(TXYPlot&)> then) {
  // Selecting happens with the handler already armed, so the awaited event should be one that
  // `then` raises and not the click. `then` works out its own points only when its turn comes.
  return [=](TXYPlot& plot) { Steps(plot, {Press(where(plot)), Release(where(plot)), then}); };
}

// Several rows share an operation and differ in the event, so that the deletion strikes at
// different stages of the same call: a click on a legend is tried at its press, focus, click and
// release. The flag at the end of a row marks operations that call the plot directly or wait for a
// timer.
const Case kCases[] = {
    {"a legend's click", kLegend, On(&TPlotEvents::OnClickLegend), Click(InLegend)},
    {"a legend's press", kLegend, On(&TPlotEvents::OnMouseDownLegend), Click(InLegend)},
    {"a legend's focus", kLegend, On(&TPlotEvents::OnGotFocusLegend), Click(InLegend)},
    {"a legend's release", kLegend, On(&TPlotEvents::OnMouseUpLegend), Click(InLegend)},
    {"a legend's lost focus on another press", kLegend, On(&TPlotEvents::OnLostFocusLegend),
     SelectThen(InLegend, Click(InView))},
    {"a legend's hover", kLegend, On(&TPlotEvents::OnMouseMoveLegend),
     [](TXYPlot& plot) { MouseMoveTo(plot, InLegend(plot)); }},
    {"a legend's cursor", kLegend, On(&TPlotEvents::OnGetMouseCursorLegend),
     [](TXYPlot& plot) { MouseMoveTo(plot, InLegend(plot)); }},
    {"a legend's wheel", kLegend, On(&TPlotEvents::OnMouseWheelLegend),
     SelectThen(InLegend, [](TXYPlot& plot) { MouseWheel(plot, 1); })},
    {"a legend's menu by mouse", kLegend, On(&TPlotEvents::OnPopupMenuLegend), Click(InLegend, Qt::RightButton)},
    {"a legend's menu by key", kLegend, On(&TPlotEvents::OnPopupMenuLegend),
     SelectThen(InLegend, [](TXYPlot& plot) { KeyPressOnly(plot, Qt::Key_Menu); })},
    {"a legend's release when the focus leaves", kLegend, On(&TPlotEvents::OnMouseUpLegend),
     [](TXYPlot& plot) {
       // No release is sent: the button is still down when the focus goes, and the plot has to
       // raise the release by itself.
       Steps(plot, {Press(InLegend(plot)), [](TXYPlot& plot) { plot.clearFocus(); }});
     }},

    {"a toolbar's click", kToolBar, On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) { MouseClick(plot, OnButton(plot, iptbbtZoomIn)); }},
    {"a toolbar's question before a click", kToolBar, On(&TPlotEvents::OnBeforeToolBarButtonClick),
     [](TXYPlot& plot) { MouseClick(plot, OnButton(plot, iptbbtCursor)); }},
    {"a toolbar's cursor button", kToolBar, On(&TPlotEvents::OnGotFocusDataCursor),
     [](TXYPlot& plot) { MouseClick(plot, OnButton(plot, iptbbtCursor)); }},
    {"a toolbar's click from code", kToolBar, On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClick(iptbbtResume); }, true},
    {"a toolbar's question before a click from code", kToolBar, On(&TPlotEvents::OnBeforeToolBarButtonClick),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickResume(); }, true},
    {"a toolbar's zoom, whose axis reports its range", kToolBar, On(&TPlotEvents::OnXAxisMinSpanChange),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickZoomIn(); }, true},
    {"a toolbar's resume, which deselects",
     {[](TXYPlot& plot) {
        // The click selects the data view, so that resuming has something to deselect. It comes in
        // Prepare, before the handler is connected, and needs a layout of its own because ShowPlot
        // runs only afterwards.
        kToolBar.Prepare(plot);
        plot.ReCalcLayout();
        MouseClick(plot, InView(plot));
      },
      kToolBar.Itself, kToolBar.Other},
     On(&TPlotEvents::OnLostFocusDataView),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickResume(); },
     true},
    {"a toolbar button's repeated click", kToolBar, On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) {
       const QPointer<TXYPlot> alive(&plot);
       const TPoint at = OnButton(plot, iptbbtZoomIn);
       // Makes the held button repeat. The press is sent without a release, so the clicks come
       // from the timer while this function waits.
       plot.GetToolBar(0).Button(iptbbtZoomIn).TimerEnabled = true;
       MousePress(plot, at);
       // The repeat timer's tick clicks; each victim leaves a mark.
       EXPECT_TRUE(WaitFor([&] {
         // `!alive` has to come first, as the other tests read through the pointer. Two toolbars
         // stand at the start, so a count below 2 covers the deletion of either one.
         return !alive || alive->ToolBarCount() < 2 || alive->ChannelCount() == 0 || alive->XAxisCount() == 0;
       }));
       // The button is still held if the plot survived, and would go on repeating without this.
       if (alive) MouseRelease(*alive, at);
     },
     true},
    {"a toolbar button's hint", kToolBar, On(&TPlotEvents::OnToolBarCustomizeHint),
     [](TXYPlot& plot) { MouseMoveTo(plot, OnButton(plot, iptbbtZoomIn)); }},

    {"an annotation's move", kAnnotation, On(&TPlotEvents::OnAnnotationMoveUser), DragFrom(40, 40, 60, 60)},
    {"an annotation's coordinates while dragged", kAnnotation, On(&TPlotEvents::OnAnnotationCoordinatesChange),
     DragFrom(40, 40, 60, 60)},
    {"an annotation's resize", kAnnotation, On(&TPlotEvents::OnAnnotationResizeUser),
     SelectThen(OnBox,
                [](TXYPlot& plot) {
                  // Read inside the second step, when the first click has selected the box, so the
                  // corner is that of the selected state. Index 1 is the upper box, the one that
                  // took the click.
                  const TPoint corner = plot.GetAnnotation(1).ClickRect().TopLeft(), to = At(plot, 20, 80);
                  Steps(plot, {Press(corner), Drag(to), Release(to)});
                })},
    {"an annotation's end of a drag", kAnnotation, On(&TPlotEvents::OnAnnotationCoordinatesChangeFinished),
     DragFrom(40, 40, 60, 60)},
    {"an annotation's click", kAnnotation, On(&TPlotEvents::OnClickAnnotation), Click(OnBox)},
    {"an annotation's focus", kAnnotation, On(&TPlotEvents::OnGotFocusAnnotation), Click(OnBox)},
    {"an annotation's coordinates from code", kAnnotation, On(&TPlotEvents::OnAnnotationCoordinatesChange),
     [](TXYPlot& plot) { plot.GetAnnotation(1).SetX(45); }, true},

    {"a limit's line from code", kLimit, On(&TPlotEvents::OnLimitLine1PositionChange),
     [](TXYPlot& plot) { plot.GetLimit(0).SetLine1Position(30); }, true},
    {"a limit's line dragged", kLimit, On(&TPlotEvents::OnLimitLine1PositionChange), DragFrom(25, 50, 10, 50)},
    {"a limit's click", kLimit, On(&TPlotEvents::OnClickLimit), Click(OnLimitLine)},
    {"a limit's press", kLimit, On(&TPlotEvents::OnMouseDownLimit), Click(OnLimitLine)},

    {"a data view's zoom from code", kDataView, On(&TPlotEvents::OnBeforeZoomBox),
     [](TXYPlot& plot) {
       // This call also serves the next row, with another event: there the deletion comes from the
       // X axis as it reports its new span.
       plot.GetDataView(0).ZoomToRect({100, 100, 200, 200});
     },
     true},
    {"a data view's zoom from code, whose axis reports its range", kDataView, On(&TPlotEvents::OnXAxisMinSpanChange),
     [](TXYPlot& plot) {
       plot.GetDataView(0).ZoomToRect({100, 100, 200, 200});
     },
     true},
    {"a data view's zoom box", kDataView, On(&TPlotEvents::OnBeforeZoomBox),
     [](TXYPlot& plot) {
       // Changes what a drag does: without it, dragging in the view moves the axes, as in the row
       // for that drag. The drag is built and run at once, after the mode is set.
       plot.GetToolBar(0).DoButtonClickZoomBox();
       DragFrom(20, 80, 60, 30)(plot);
     }},
    {"a data view's click", kDataView, On(&TPlotEvents::OnClickDataView), Click(InView)},
    {"a data view's drag of the axes", kDataView, On(&TPlotEvents::OnMouseUpDataView), DragFrom(50, 50, 40, 40)},
    {"a data view's wheel", kDataView, On(&TPlotEvents::OnMouseWheelDataView),
     SelectThen(InView, [](TXYPlot& plot) { MouseWheel(plot, 1); })},
    {"a data view's menu", kDataView, On(&TPlotEvents::OnPopupMenuDataView), Click(InView, Qt::RightButton)},

    {"the plot's paint drawn to a picture",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.CreateBitmap(); },
     true},
    {"the plot's paint on the screen", {}, On(&TPlotEvents::OnAfterPaint), [](TXYPlot& plot) { plot.repaint(); }},
    {"the plot's cursors before a paint",
     {{}, [](TXYPlot& plot) { plot.DeleteDataCursor(0); }, {}},
     On(&TPlotEvents::OnBeforeDataCursorUpdate),
     [](TXYPlot& plot) { plot.CreateBitmap(); },
     true},
    // The plot's pictures, its files and its toolbar's cursor button, from code.
    {"the plot's picture for a preview",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.GetSnapShotPicture(); },
     true},
    {"the plot's paint into another surface", {}, On(&TPlotEvents::OnAfterPaint), PaintIntoAnotherSurface, true},
    {"the plot copied as a bitmap", {}, On(&TPlotEvents::OnAfterPaint), CopyAs(ipefBitmap), true},
    {"the plot copied as a JPEG image", {}, On(&TPlotEvents::OnAfterPaint), CopyAs(ipefJPEG), true},
    {"the plot copied as a metafile", {}, On(&TPlotEvents::OnAfterPaint), CopyAs(ipefMetaFile), true},
    {"the plot copied while a legend is selected, which loses it",
     {[](TXYPlot& plot) {
        // The legend is selected before the handler is connected, with a layout first so that
        // InLegend finds it. Copying then takes the selection away, and that raises the awaited
        // event.
        kLegend.Prepare(plot);
        plot.ReCalcLayout();
        MouseClick(plot, InLegend(plot));
      },
      kLegend.Itself, kLegend.Other},
     On(&TPlotEvents::OnLostFocusLegend),
     CopyAs(ipefBitmap),
     true},
    {"the plot saved as a bitmap",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.SaveImageToBitmap(FileNamed("plot.bmp")); },
     true},
    {"the plot saved as a metafile",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.SaveImageToMetaFile(FileNamed("plot.emf")); },
     true},
    {"the plot saved as a JPEG image",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.SaveImageToJPEG(FileNamed("plot.jpg"), 90, false); },
     true},
    {"the plot saved as a PNG image",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.SaveImageToPNG(FileNamed("plot.png"), 5); },
     true},
    {"the plot's properties loaded, at their first event",
     {},
     AnyEvent(),
     Reloaded(&TPlotComponent::SavePropertiesToFile, &TPlotComponent::LoadPropertiesFromFile),
     true},
    {"the plot's properties loaded, at their last event",
     {},
     On(&TPlotEvents::OnAfterLoadProperties),
     Reloaded(&TPlotComponent::SavePropertiesToFile, &TPlotComponent::LoadPropertiesFromFile),
     true},
    {"the plot's annotations loaded", kAnnotation, AnyEvent(),
     Reloaded(&TPlotComponent::SaveAnnotationsToFile, &TPlotComponent::LoadAnnotationsFromFile), true},
    {"the plot's annotations loaded, at an annotation's coordinates",
     {kAnnotation.Prepare,
      [](TXYPlot& plot) {
        // The event can come while the load is still rebuilding the list, so fixed indexes will
        // not do. The last annotation counts as the one that raised it: of two, index 1 goes, and
        // an empty list is left alone.
        if (plot.AnnotationCount() > 0) plot.DeleteAnnotation(plot.AnnotationCount() - 1);
      },
      [](TXYPlot& plot) {
        // With a single annotation, index 0 would be the last one too, the one that raised the
        // event. It therefore takes at least two to delete another.
        if (plot.AnnotationCount() > 1) plot.DeleteAnnotation(0);
      }},
     On(&TPlotEvents::OnAnnotationCoordinatesChange),
     Reloaded(&TPlotComponent::SaveAnnotationsToFile, &TPlotComponent::LoadAnnotationsFromFile),
     true},
    {"the plot's properties loaded, at an axis's range",
     {},
     On(&TPlotEvents::OnXAxisMinChange),
     [](TXYPlot& plot) {
       {
         // The braces matter: a QSignalBlocker restores the state it found. Were this one still
         // standing, the blocker in Reloaded would leave the signals blocked after saving, and the
         // load would raise nothing.
         const QSignalBlocker quiet(plot);
         plot.GetXAxis(0).SetMin(30);
       }
       Reloaded(&TPlotComponent::SavePropertiesToFile, &TPlotComponent::LoadPropertiesFromFile)(plot);
     },
     true},
    {"the toolbar's cursor button from code, asked first", kToolBar, On(&TPlotEvents::OnBeforeToolBarButtonClick),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickCursor(); }, true},
    {"the toolbar's cursor button from code, selecting the cursor", kToolBar, On(&TPlotEvents::OnGotFocusDataCursor),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickCursor(); }, true},
    {"the toolbar's cursor button from code, clicked", kToolBar, On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickCursor(); }, true},

    {"the plot's hint timer",
     {[](TXYPlot& plot) {
        // Hints have to be on, and the pause short, for the timer to fire while the operation
        // waits.
        plot.SetHintsShow(true);
        plot.SetHintsPause(1);
      },
      {},
      {}},
     [](TXYPlot& plot, const std::function<void()>& handler) {
       // Connected by hand because On takes only signals of TPlotEvents whose first parameter is a
       // QObject pointer, and this one belongs to TInstrumentWindow.
       QObject::connect(&plot, &TInstrumentWindow::OnInternalTimer, &plot, [handler] { handler(); });
     },
     [](TXYPlot& plot) {
       const QPointer<TXYPlot> alive(&plot);
       MouseMoveTo(plot, OnButton(plot, iptbbtZoomIn));
       // Either end will do. The plot goes when it is the victim; when the channels or the axes
       // are, the hint still has to appear.
       EXPECT_TRUE(WaitFor([&] { return !alive || alive->Input().Hints().Data().Visible; }));
     },
     true},
};

TEST(PlotHandlerDeletion, NothingThatAHandlerDeletesIsUsedAfterIt) {
  // The plot's own action stays empty here, because how it is deleted depends on the case. These
  // three apply to every case; a legend's case adds two more and so runs five times.
  const std::pair<const char*, Action> victims[] = {
      {"the plot", {}},
      {"all channels", [](TXYPlot& plot) { plot.RemoveAllChannels(); }},
      {"the axes",
       [](TXYPlot& plot) {
         plot.RemoveAllXAxes();
         plot.RemoveAllYAxes();
       }},
  };
  for (const Case& each : kCases) {
    std::vector<std::pair<const char*, Action>> deletions(std::begin(victims), std::end(victims));
    if (each.Objects.Itself) deletions.emplace_back("the object itself", each.Objects.Itself);
    if (each.Objects.Other) deletions.emplace_back("another of its kind", each.Objects.Other);
    // The pair is copied, so filling in `remove` leaves the list as it was.
    for (auto [victim, remove] : deletions) {
      if (!remove) {
        // A plain deleteLater only posts the deletion, and the plot lives until the event loop
        // gets to it. That is enough for window input, while a call from code needs the modal loop
        // to free the plot in mid-call.
        remove = each.FromCode ? Action([](TXYPlot& plot) { DeleteLaterInAModalLoop(plot); })
                               : Action([](TXYPlot& plot) { plot.deleteLater(); });
      }
      SCOPED_TRACE(QString("%1 deletes %2").arg(each.Name, victim).toStdString());
      TestForm form;
      // A new form and plot for every victim, so that nothing deleted in one run is missing in the
      // next. The QPointer tells afterwards whether the plot is still there.
      QPointer<TXYPlot> plot = &form.Add<TXYPlot>({0, 0, 500, 300});
      plot->show();
      // Objects first, then the layout, and only then the handler: events raised while preparing
      // must not count as runs or delete anything.
      if (each.Objects.Prepare) each.Objects.Prepare(*plot);
      ShowPlot(*plot);
      int runs = 0;
      // `remove` is captured by copy because a C++17 lambda cannot capture a structured binding
      // directly. `runs` is taken by reference and outlives the plot.
      each.Event(*plot, [&, remove = remove] {
        // The count goes up before the deletion starts, so an event raised by the deletion itself
        // finds 1 and does nothing. A second deletion could also name an index that no longer
        // exists.
        if (runs++ == 0) remove(*plot);
      });
      each.Operation(*plot);
      // Guards against an empty pass: an operation that never raised its event would touch no
      // freed memory either.
      EXPECT_GT(runs, 0) << "the handler ran";
      // Carries out a deleteLater that is still pending, since no event loop is running here to do
      // it. Without this the plot would seem to have survived.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (!plot) continue;
      // What is left still lays itself out, paints and takes input.
      plot->ReCalcLayout();
      // The width is the one given to the form above, and must hold even without channels, axes or
      // the deleted object.
      EXPECT_EQ(plot->CreateBitmap().Width(), 500);
      MouseMoveTo(*plot, {250, 150});
      QApplication::processEvents();
    }
  }
}

TEST(LedHandlerDeletion, AnLedThatAHandlerDeletesIsNotTouchedAfterIt) {
  using Signal = std::function<void(TLed&, const std::function<void()>&)>;
  // Each entry connects the handler to one signal, with the LED itself as context. The parameter
  // called `connect` in the loop below is this function.
  const std::pair<const char*, Signal> events[] = {
      {"request edit",
       [](TLed& led, const auto& handler) { QObject::connect(&led, &TLed::OnRequestEdit, &led, handler); }},
      {"protected change",
       [](TLed& led, const auto& handler) { QObject::connect(&led, &TLed::OnChangeProtected, &led, handler); }},
      {"change", [](TLed& led, const auto& handler) { QObject::connect(&led, &TLed::OnChange, &led, handler); }},
  };
  const std::pair<const char*, std::function<void(TLed&)>> operations[] = {
      {"SetActive", [](TLed& led) { led.SetActive(true); }},
      {"SetActiveNoEvent", [](TLed& led) { led.SetActiveNoEvent(true); }},
  };
  // Three events by two operations, less the pair skipped below, make five runs.
  for (const auto& [event, connect] : events)
    for (const auto& [operation, run] : operations) {
      if (QString(event) == "change" && QString(operation) == "SetActiveNoEvent") continue;  // it raises no OnChange
      SCOPED_TRACE(QString("%1 by %2").arg(event, operation).toStdString());
      TestForm form;
      // The form is the LED's parent. A child that is deleted early takes itself off its parent,
      // so the form does not delete it again.
      const QPointer<TLed> led = &form.Add<TLedRound>({0, 0, 20, 20});
      int changes = 0;
      // The form is the context here, so this counter does not depend on the LED. It is connected
      // before the deleting handler and Qt calls slots in that order, so in the "change" run it
      // counts 1 before the LED goes.
      QObject::connect(led, &TLed::OnChange, &form, [&] { ++changes; });
      // A direct delete, not deleteLater: the LED is gone while its own signal is still being
      // sent, and the operation returns into a freed object.
      connect(*led, [&] { delete led.data(); });
      run(*led);
      // Null also proves that the handler ran, as nothing else here deletes the LED.
      EXPECT_EQ(led, nullptr);
      if (QString(event) != "change") {
        EXPECT_EQ(changes, 0) << "a deleted LED reports nothing more";
      }
    }
}

}  // namespace
