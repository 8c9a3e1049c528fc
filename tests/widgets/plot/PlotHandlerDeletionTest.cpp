// Handlers that delete what raised their event: the object, another of its kind, the plot, all channels or the axes.
// Each case runs an operation or a user input once for every victim; it passes when nothing touches freed memory,
// which the address sanitizer checks.
#include <QPointer>

#include "PlotFixture.h"
#include "widgets/plot/leds/Led.h"

namespace {

using Action = std::function<void(TXYPlot&)>;
using Arm = std::function<void(TXYPlot&, const std::function<void()>&)>;

/// Connects the handler to one of the plot's events, whatever its parameters.
template <class... Parameters>
Arm On(void (TPlotEvents::*event)(QObject*, Parameters...)) {
  return [event](TXYPlot& plot, const std::function<void()>& handler) {
    QObject::connect(&plot, event, &plot, [handler] { handler(); });
  };
}

/// Input that goes on only while the plot lives, as the window system's would.
void Steps(TXYPlot& plot, std::initializer_list<std::function<void(TXYPlot&)>> steps) {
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
  return {plot.GetXAxis(0).PositionToPixels(x), plot.GetYAxis(0).PositionToPixels(y)};
}
/// A point of the legend that lies on none of its channels.
TPoint InLegend(const TXYPlot& plot) {
  const TRect& legend = plot.GetLegend(0).DrawRect;
  return {legend.Left + 3, legend.Bottom - 3};
}
TPoint OnButton(const TXYPlot& plot, TPlotToolBarButtonType type) {
  return plot.GetToolBar(0).Button(type).DrawRect.Center();
}

TPlotAnnotation& AddBox(TXYPlot& plot) {
  plot.SetSelectActive(true);
  TPlotAnnotation& box = plot.GetAnnotation(plot.AddAnnotation());
  box.SetStyle(ipasRectangle);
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
  limit.SetLine1Position(25);
  limit.SetUserCanMove(true);
  limit.SetSelectModeOnlyInteraction(false);
  return limit;
}

struct Case {
  const char* Name;
  /// Makes what the case needs, two objects of the kind where there is a second to delete.
  Action Prepare;
  Arm Event;
  Action Operation;
  /// Deletes the object that raises the event, and another of its kind.
  Action Itself, Other;
  /// Whether the operation runs from code or a timer, outside the plot's own window events. Inside them a handler
  /// deletes the plot with deleteLater, as Qt asks for a widget whose event is running.
  bool FromCode = false;
};

void ShowPlot(TXYPlot& plot) {
  plot.DisableAllTracking();
  plot.ReCalcLayout();
}

const Case kCases[] = {
    // Legend
    {"a legend's click", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnClickLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot)), Release(InLegend(plot))});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's press", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnMouseDownLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot)), Release(InLegend(plot))});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's focus", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnGotFocusLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot)), Release(InLegend(plot))});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's release", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnMouseUpLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot)), Release(InLegend(plot))});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's lost focus on another press", [](TXYPlot& plot) { plot.AddLegend(); },
     On(&TPlotEvents::OnLostFocusLegend),
     [](TXYPlot& plot) {
       const TPoint other = At(plot, 50, 50);
       Steps(plot, {Press(InLegend(plot)), Release(InLegend(plot)), Press(other), Release(other)});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's hover", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnMouseMoveLegend),
     [](TXYPlot& plot) { Steps(plot, {Move(InLegend(plot))}); }, [](TXYPlot& plot) { plot.DeleteLegend(0); },
     [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's cursor", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnGetMouseCursorLegend),
     [](TXYPlot& plot) { Steps(plot, {Move(InLegend(plot))}); }, [](TXYPlot& plot) { plot.DeleteLegend(0); },
     [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's wheel", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnMouseWheelLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot)), Release(InLegend(plot)), [](TXYPlot& plot) { MouseWheel(plot, 1); }});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's menu by mouse", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnPopupMenuLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot), Qt::RightButton), Release(InLegend(plot), Qt::RightButton)});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's menu by key", [](TXYPlot& plot) { plot.AddLegend(); }, On(&TPlotEvents::OnPopupMenuLegend),
     [](TXYPlot& plot) {
       Steps(plot,
             {Press(InLegend(plot)), Release(InLegend(plot)), [](TXYPlot& plot) { KeyPressOnly(plot, Qt::Key_Menu); }});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},
    {"a legend's release when the focus leaves", [](TXYPlot& plot) { plot.AddLegend(); },
     On(&TPlotEvents::OnMouseUpLegend),
     [](TXYPlot& plot) {
       Steps(plot, {Press(InLegend(plot)), [](TXYPlot& plot) { plot.clearFocus(); }});
     },
     [](TXYPlot& plot) { plot.DeleteLegend(0); }, [](TXYPlot& plot) { plot.DeleteLegend(1); }},

    // Toolbar and its buttons
    {"a toolbar's click", [](TXYPlot& plot) { plot.AddToolBar(); }, On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) { MouseClick(plot, OnButton(plot, iptbbtZoomIn)); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }},
    {"a toolbar's question before a click", [](TXYPlot& plot) { plot.AddToolBar(); },
     On(&TPlotEvents::OnBeforeToolBarButtonClick),
     [](TXYPlot& plot) { MouseClick(plot, OnButton(plot, iptbbtCursor)); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }},
    {"a toolbar's cursor button", [](TXYPlot& plot) { plot.AddToolBar(); }, On(&TPlotEvents::OnGotFocusDataCursor),
     [](TXYPlot& plot) { MouseClick(plot, OnButton(plot, iptbbtCursor)); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }},
    {"a toolbar's click from code", [](TXYPlot& plot) { plot.AddToolBar(); }, On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClick(iptbbtResume); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }, true},
    {"a toolbar button's repeated click", [](TXYPlot& plot) { plot.AddToolBar(); },
     On(&TPlotEvents::OnToolBarButtonClick),
     [](TXYPlot& plot) {
       const QPointer<TXYPlot> alive(&plot);
       const TPoint at = OnButton(plot, iptbbtZoomIn);
       plot.GetToolBar(0).Button(iptbbtZoomIn).TimerEnabled = true;
       MousePress(plot, at);
       // The repeat timer's tick clicks; each victim leaves a mark.
       EXPECT_TRUE(WaitFor([&] {
         return !alive || alive->ToolBarCount() < 2 || alive->ChannelCount() == 0 || alive->XAxisCount() == 0;
       }));
       if (alive) MouseRelease(*alive, at);
     },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }, true},
    {"a toolbar's resume, which deselects",
     [](TXYPlot& plot) {
       plot.AddToolBar();
       plot.ReCalcLayout();
       MouseClick(plot, At(plot, 50, 50));
     },
     On(&TPlotEvents::OnLostFocusDataView), [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickResume(); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }, true},
    {"a toolbar's question before a click from code", [](TXYPlot& plot) { plot.AddToolBar(); },
     On(&TPlotEvents::OnBeforeToolBarButtonClick), [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickResume(); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }, true},
    {"a toolbar's zoom, whose axis reports its range", [](TXYPlot& plot) { plot.AddToolBar(); },
     On(&TPlotEvents::OnXAxisMinSpanChange), [](TXYPlot& plot) { plot.GetToolBar(0).DoButtonClickZoomIn(); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }, true},
    {"a toolbar button's hint", [](TXYPlot& plot) { plot.AddToolBar(); }, On(&TPlotEvents::OnToolBarCustomizeHint),
     [](TXYPlot& plot) { Steps(plot, {Move(OnButton(plot, iptbbtZoomIn))}); },
     [](TXYPlot& plot) { plot.DeleteToolBar(0); }, [](TXYPlot& plot) { plot.DeleteToolBar(1); }},

    // Annotation
    {"an annotation's move",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnAnnotationMoveUser),
     [](TXYPlot& plot) {
       const TPoint from = At(plot, 40, 40), to = At(plot, 60, 60);
       Steps(plot, {Press(from), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, [](TXYPlot& plot) { plot.DeleteAnnotation(0); }},
    {"an annotation's coordinates while dragged",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnAnnotationCoordinatesChange),
     [](TXYPlot& plot) {
       const TPoint from = At(plot, 40, 40), to = At(plot, 60, 60);
       Steps(plot, {Press(from), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, [](TXYPlot& plot) { plot.DeleteAnnotation(0); }},
    {"an annotation's resize",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnAnnotationResizeUser),
     [](TXYPlot& plot) {
       const TPoint corner = plot.GetAnnotation(1).ClickRect().TopLeft(), to = At(plot, 20, 80);
       Steps(plot, {Press(At(plot, 40, 40)), Release(At(plot, 40, 40)), Press(corner), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, [](TXYPlot& plot) { plot.DeleteAnnotation(0); }},
    {"an annotation's end of a drag",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnAnnotationCoordinatesChangeFinished),
     [](TXYPlot& plot) {
       const TPoint from = At(plot, 40, 40), to = At(plot, 60, 60);
       Steps(plot, {Press(from), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, [](TXYPlot& plot) { plot.DeleteAnnotation(0); }},
    {"an annotation's click",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnClickAnnotation), [](TXYPlot& plot) { MouseClick(plot, At(plot, 40, 40)); },
     [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, [](TXYPlot& plot) { plot.DeleteAnnotation(0); }},
    {"an annotation's focus",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnGotFocusAnnotation), [](TXYPlot& plot) { MouseClick(plot, At(plot, 40, 40)); },
     [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, [](TXYPlot& plot) { plot.DeleteAnnotation(0); }},
    {"an annotation's coordinates from code",
     [](TXYPlot& plot) {
       AddBox(plot);
       AddBox(plot);
     },
     On(&TPlotEvents::OnAnnotationCoordinatesChange), [](TXYPlot& plot) { plot.GetAnnotation(0).SetX(45); },
     [](TXYPlot& plot) { plot.DeleteAnnotation(0); }, [](TXYPlot& plot) { plot.DeleteAnnotation(1); }, true},

    // Limit
    {"a limit's line from code",
     [](TXYPlot& plot) {
       AddLimit(plot);
       AddLimit(plot);
     },
     On(&TPlotEvents::OnLimitLine1PositionChange), [](TXYPlot& plot) { plot.GetLimit(0).SetLine1Position(30); },
     [](TXYPlot& plot) { plot.DeleteLimit(0); }, [](TXYPlot& plot) { plot.DeleteLimit(1); }, true},
    {"a limit's line dragged",
     [](TXYPlot& plot) {
       AddLimit(plot);
       AddLimit(plot).SetLine1Position(75);
     },
     On(&TPlotEvents::OnLimitLine1PositionChange),
     [](TXYPlot& plot) {
       const TPoint from = At(plot, 25, 50), to = At(plot, 10, 50);
       Steps(plot, {Press(from), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteLimit(0); }, [](TXYPlot& plot) { plot.DeleteLimit(1); }},
    {"a limit's click",
     [](TXYPlot& plot) {
       AddLimit(plot);
       AddLimit(plot).SetLine1Position(75);
     },
     On(&TPlotEvents::OnClickLimit), [](TXYPlot& plot) { MouseClick(plot, At(plot, 25, 50)); },
     [](TXYPlot& plot) { plot.DeleteLimit(0); }, [](TXYPlot& plot) { plot.DeleteLimit(1); }},
    {"a limit's press",
     [](TXYPlot& plot) {
       AddLimit(plot);
       AddLimit(plot).SetLine1Position(75);
     },
     On(&TPlotEvents::OnMouseDownLimit), [](TXYPlot& plot) { MouseClick(plot, At(plot, 25, 50)); },
     [](TXYPlot& plot) { plot.DeleteLimit(0); }, [](TXYPlot& plot) { plot.DeleteLimit(1); }},

    // Data view
    {"a data view's zoom from code", [](TXYPlot& plot) { plot.AddDataView(); }, On(&TPlotEvents::OnBeforeZoomBox),
     [](TXYPlot& plot) {
       plot.GetDataView(0).ZoomToRect({100, 100, 200, 200});
     },
     [](TXYPlot& plot) { plot.DeleteDataView(0); }, [](TXYPlot& plot) { plot.DeleteDataView(1); }, true},
    {"a data view's zoom from code, whose axis reports its range", [](TXYPlot& plot) { plot.AddDataView(); },
     On(&TPlotEvents::OnXAxisMinSpanChange),
     [](TXYPlot& plot) {
       plot.GetDataView(0).ZoomToRect({100, 100, 200, 200});
     },
     [](TXYPlot& plot) { plot.DeleteDataView(0); }, [](TXYPlot& plot) { plot.DeleteDataView(1); }, true},
    {"a data view's zoom box", [](TXYPlot& plot) { plot.AddDataView(); }, On(&TPlotEvents::OnBeforeZoomBox),
     [](TXYPlot& plot) {
       plot.GetToolBar(0).DoButtonClickZoomBox();
       const TPoint from = At(plot, 20, 80), to = At(plot, 60, 30);
       Steps(plot, {Press(from), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteDataView(0); }, [](TXYPlot& plot) { plot.DeleteDataView(1); }},
    {"a data view's click", [](TXYPlot& plot) { plot.AddDataView(); }, On(&TPlotEvents::OnClickDataView),
     [](TXYPlot& plot) { MouseClick(plot, At(plot, 50, 50)); }, [](TXYPlot& plot) { plot.DeleteDataView(0); },
     [](TXYPlot& plot) { plot.DeleteDataView(1); }},
    {"a data view's drag of the axes", [](TXYPlot& plot) { plot.AddDataView(); }, On(&TPlotEvents::OnMouseUpDataView),
     [](TXYPlot& plot) {
       const TPoint from = At(plot, 50, 50), to = At(plot, 40, 40);
       Steps(plot, {Press(from), Drag(to), Release(to)});
     },
     [](TXYPlot& plot) { plot.DeleteDataView(0); }, [](TXYPlot& plot) { plot.DeleteDataView(1); }},
    {"a data view's wheel", [](TXYPlot& plot) { plot.AddDataView(); }, On(&TPlotEvents::OnMouseWheelDataView),
     [](TXYPlot& plot) {
       Steps(plot, {Press(At(plot, 50, 50)), Release(At(plot, 50, 50)), [](TXYPlot& plot) { MouseWheel(plot, 1); }});
     },
     [](TXYPlot& plot) { plot.DeleteDataView(0); }, [](TXYPlot& plot) { plot.DeleteDataView(1); }},
    {"a data view's menu", [](TXYPlot& plot) { plot.AddDataView(); }, On(&TPlotEvents::OnPopupMenuDataView),
     [](TXYPlot& plot) {
       Steps(plot, {Press(At(plot, 50, 50), Qt::RightButton), Release(At(plot, 50, 50), Qt::RightButton)});
     },
     [](TXYPlot& plot) { plot.DeleteDataView(0); }, [](TXYPlot& plot) { plot.DeleteDataView(1); }},

    // The plot itself
    {"the plot's paint drawn to a picture",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.CreateBitmap(); },
     {},
     {},
     true},
    {"the plot's paint on the screen",
     {},
     On(&TPlotEvents::OnAfterPaint),
     [](TXYPlot& plot) { plot.repaint(); },
     {},
     {}},
    {"the plot's cursors before a paint",
     {},
     On(&TPlotEvents::OnBeforeDataCursorUpdate),
     [](TXYPlot& plot) { plot.CreateBitmap(); },
     [](TXYPlot& plot) { plot.DeleteDataCursor(0); },
     {},
     true},
    {"the plot's hint timer",
     [](TXYPlot& plot) {
       plot.SetHintsShow(true);
       plot.SetHintsPause(1);
     },
     [](TXYPlot& plot, const std::function<void()>& handler) {
       QObject::connect(&plot, &TInstrumentWindow::OnInternalTimer, &plot, [handler] { handler(); });
     },
     [](TXYPlot& plot) {
       const QPointer<TXYPlot> alive(&plot);
       MouseMoveTo(plot, OnButton(plot, iptbbtZoomIn));
       EXPECT_TRUE(WaitFor([&] { return !alive || alive->Input().Hints().Data().Visible; }));
     },
     {},
     {},
     true},
};

TEST(PlotHandlerDeletion, NothingThatAHandlerDeletesIsUsedAfterIt) {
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
    if (each.Itself) deletions.emplace_back("the object itself", each.Itself);
    if (each.Other) deletions.emplace_back("another of its kind", each.Other);
    for (auto [victim, remove] : deletions) {
      if (!remove) {
        remove = each.FromCode ? Action([](TXYPlot& plot) { delete &plot; })
                               : Action([](TXYPlot& plot) { plot.deleteLater(); });
      }
      SCOPED_TRACE(QString("%1 deletes %2").arg(each.Name, victim).toStdString());
      TestForm form;
      QPointer<TXYPlot> plot = &form.Add<TXYPlot>({0, 0, 500, 300});
      plot->show();
      if (each.Prepare) each.Prepare(*plot);
      ShowPlot(*plot);
      int runs = 0;
      each.Event(*plot, [&, remove = remove] {
        if (runs++ == 0) remove(*plot);
      });
      each.Operation(*plot);
      EXPECT_GT(runs, 0) << "the handler ran";
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      if (!plot) continue;
      // What is left still lays itself out, paints and takes input.
      plot->ReCalcLayout();
      EXPECT_EQ(plot->CreateBitmap().Width(), 500);
      MouseMoveTo(*plot, {250, 150});
      QApplication::processEvents();
    }
  }
}

TEST(LedHandlerDeletion, AnLedThatAHandlerDeletesIsNotTouchedAfterIt) {
  using Signal = std::function<void(TLed&, const std::function<void()>&)>;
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
  for (const auto& [event, connect] : events)
    for (const auto& [operation, run] : operations) {
      if (QString(event) == "change" && QString(operation) == "SetActiveNoEvent") continue;  // it raises no OnChange
      SCOPED_TRACE(QString("%1 by %2").arg(event, operation).toStdString());
      TestForm form;
      const QPointer<TLed> led = &form.Add<TLedRound>({0, 0, 20, 20});
      int changes = 0;
      QObject::connect(led, &TLed::OnChange, &form, [&] { ++changes; });
      connect(*led, [&] { delete led.data(); });
      run(*led);
      EXPECT_EQ(led, nullptr);
      if (QString(event) != "change") {
        EXPECT_EQ(changes, 0) << "a deleted LED reports nothing more";
      }
    }
}

}  // namespace
