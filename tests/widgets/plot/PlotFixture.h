// A live plot for tests, and ways to look at what it draws and raises.
#pragma once

#include "support/ui/Input.h"
#include "widgets/plot/XYPlot.h"

/// A shown plot of 500 x 300 in which only the two axes take room. Both run from 0 to 100 and track nothing.
template <class Plot>
struct PlotFixtureOf : testing::Test {
  PlotFixtureOf() {
    plot.SetBorderStyle(ibsNone);
    plot.SetTitleVisible(false);
    plot.GetToolBar(0).SetVisible(false);
    plot.GetLegend(0).SetVisible(false);
    plot.DisableAllTracking();
    plot.ReCalcLayout();
  }

  /// The pixel of a point on the first axes, as of the last paint.
  TPoint At(double xValue, double yValue) const { return {x.PositionToPixels(xValue), y.PositionToPixels(yValue)}; }
  /// Whether a fresh paint shows the colour within a pixel of that point.
  bool Shows(TColor color, double xValue, double yValue) {
    const TBitmap picture = plot.CreateBitmap();
    const TPoint at = At(xValue, yValue);
    for (int i = 0; i < 9; ++i)
      if (picture.Pixel(at.X + i % 3 - 1, at.Y + i / 3 - 1) == color) return true;
    return false;
  }
  /// Appends the event's name and its object's index to `events` each time it is raised.
  template <class Event>
  void Record(Event event, const QString& name) {
    QObject::connect(&plot, event, &listener,
                     [this, name](QObject*, int index) { events.append(name + ' ' + QString::number(index)); });
  }
  /// The events since the last call, joined with commas.
  QString TakeEvents() { return std::exchange(events, {}).join(", "); }

  TestForm form;
  Plot& plot = form.Add<Plot>({0, 0, 500, 300});
  TPlotXAxis& x = plot.GetXAxis(0);
  TPlotYAxis& y = plot.GetYAxis(0);
  TPlotDataView& view = plot.GetDataView(0);
  decltype(plot.GetChannel(0)) channel = plot.GetChannel(0);
  QStringList events;
  QObject listener;
};

using PlotFixture = PlotFixtureOf<TXYPlot>;

inline int CountPixels(const TBitmap& picture, TColor color, const TRect& area) {
  int count = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x) count += picture.Pixel(x, y) == color;
  return count;
}

inline int CountPixels(const TBitmap& picture, TColor color) { return CountPixels(picture, color, picture.Rect()); }

/// Deletes a widget from a handler as the rule for handlers says, with deleteLater, and then runs a modal loop of the
/// handler's own, as a message box would. Where the operation was started from code, outside any event, that loop
/// runs the deletion at once, so the operation finds the widget gone when the handler returns.
inline void DeleteLaterInAModalLoop(QObject& widget) {
  widget.deleteLater();
  QEventLoop loop;
  QTimer::singleShot(0, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
}
