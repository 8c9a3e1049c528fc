// The axes: ticks, texts, mapping, tracking, and the mouse and keys.
#include <QMenu>
#include <QScopeGuard>

#include "PlotFixture.h"
#include "platform/DateTime.h"

namespace {

using Values = std::vector<double>;
using Range = std::pair<double, double>;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Builds a plan from the request, asks it for its ticks and keeps the positions of one type. The
// range that the predicate accepts is that of the plan, not of the request, so a plan that adjusts
// its range is judged by its own ends.
Values TicksOf(const TPlotTickRequest& request, TPlotTickType type = ipttMajor) {
  const TPlotTickPlan plan(request);
  // The end ticks are computed in floating point and may fall a hair outside the range. The slack
  // grows with the span: for 120 it is 1.2e-7.
  const double slack = plan.Span() * 1e-9;
  Values positions;
  for (const TPlotTickObject& tick :
       plan.Ticks([&](double at) { return at >= plan.Min() - slack && at <= plan.Min() + plan.Span() + slack; }))
    if (tick.TickType == type) positions.push_back(tick.Position);
  return positions;
}

// The second number is a span, not a maximum: Range(-5, 20) runs from -5 to 15.
Range RangeOf(const TPlotAxis& axis) { return {axis.Min(), axis.Span()}; }
// For ranges that come from pixels or logarithms, where an exact comparison would fail on
// rounding. The tolerance is absolute, so it suits only values of moderate size.
auto IsNear(double min, double span) {
  return testing::Pair(testing::DoubleNear(min, 1e-9), testing::DoubleNear(span, 1e-9));
}

TEST(PlotTicks, TakeTheDesiredStepWhenItFitsAndARoundOneOtherwise) {
  // Min and span are fixed at -100 and 120, so the cases differ only in the number of labels
  // allowed and the step desired.
  const auto level = [](int labels, double increment) {
    return TPlotTickRequest{-100, 120, labels, 500, 4, 20, increment};
  };
  const Values twenties{-100, -80, -60, -40, -20, 0, 20};
  // Date values count in days, which makes an hour 1/24.
  const double hour = 1.0 / 24, newYear = EncodeDateTime({2020, 1, 1});
  // Months differ in length, so the expected ticks come from the calendar: in 2020, January to
  // March is 60 days and March to May is 61.
  const auto day = [](int year, int month) { return EncodeDateTime({year, month, 1}); };
  // A desired step of 10 would need 13 ticks over 120 where 7 are allowed, so the plan takes 20. A
  // step of 30 fits with five ticks and starts at the minimum, not at a multiple of 30. With five
  // labels 20 is too fine as well; the step becomes 50, with ticks at -80, -30 and 20. A
  // logarithmic range of 1 to 1000 steps by decades, or by two decades when only two ticks are
  // allowed, while 2 to 8, less than a decade, gets linear steps.
  const std::pair<TPlotTickRequest, Values> cases[] = {
      {level(7, 20), twenties},
      {level(7, 10), twenties},
      {level(7, 30), {-100, -70, -40, -10, 20}},
      {level(5, 20), {-80, -30, 20}},
      {level(1, 20), {20}},
      {{-100, 120, 1}, {0}},
      {{0, 1, 4}, {0, 0.5, 1}},
      {{.Span = 3, .LengthPixels = 90, .DesiredIncrement = 1, .LabelsVisible = false}, {0, 1, 2, 3}},
      {{.Min = 1, .Span = 999, .MaxTicks = 3, .Logarithmic = true}, {1, 10, 100, 1000}},
      {{.Min = 1, .Span = 999, .MaxTicks = 2, .Logarithmic = true}, {1, 100}},
      {{.Min = 2, .Span = 6, .MaxTicks = 3, .Logarithmic = true}, {2, 4, 6, 8}},
      {{.Min = 100, .Span = 0.25, .MaxTicks = 3, .Format = iptfPrice32nds}, {100, 100.125, 100.25}},
      {{.Span = 3 * hour, .MaxTicks = 8, .Format = iptfDateTime},
       {0, hour / 2, hour, 1.5 * hour, 2 * hour, 2.5 * hour, 3 * hour}},
      {{.Min = newYear, .Span = 200, .MaxTicks = 4, .Format = iptfDateTime},
       {day(2020, 1), day(2020, 3), day(2020, 5), day(2020, 7)}},
      {{.Min = newYear, .Span = 2000, .MaxTicks = 4, .Format = iptfDateTime},
       {day(2020, 1), day(2022, 1), day(2024, 1)}},
      // Steps that make no progress, or too many ticks, leave one in the middle.
      {{1e20, 1, 10}, {1e20}},
      {{0, 10, 10, 500, 2'000'000'000}, {5}},
      {{0, 10, 10, 500, 900}, {5}},
      {{0, 10, 2, 500, -1}, {0, 5, 10}},
  };
  // Pointwise also fails when the two lists differ in length, so a surplus or lacking tick is
  // caught.
  for (int row = 0; const auto& [request, majors] : cases)
    EXPECT_THAT(TicksOf(request), testing::Pointwise(testing::DoubleNear(1e-9), majors)) << "row " << row++;

  // Four minors divide each step of 20 into fifths of 4, and the six steps hold 24 of them. The
  // list jumps from -84 to -76 because -80 is a major tick.
  const Values minors = TicksOf(level(7, 20), ipttMinor);
  ASSERT_EQ(minors.size(), 24u);
  EXPECT_EQ(Values(minors.begin(), minors.begin() + 5), (Values{-96, -92, -88, -84, -76}));
  // From 1 to 100 there are two decades with eight minors each: 2 to 9 and 20 to 90.
  EXPECT_EQ(TicksOf({.Min = 1, .Span = 99, .MaxTicks = 3, .Logarithmic = true}, ipttMinor).size(), 16u);
}

TEST(PlotValueText, FollowsStyleAndPrecision) {
  // Span and Logarithmic have defaults because they matter in a few rows only: the span of the
  // axis helps to decide how many decimals a value gets.
  struct Case {
    double Value;
    TPlotValueFormat Format;
    const char* Text;
    double Span = 1;
    bool Logarithmic = false;
  };
  // Without a fixed style the decimals follow the span: 0.5 on a span of 1 gives "0.50", 0.25 on a
  // span of 0.5 gives "0.250". A tiny negative value loses its sign along with its digits. In the
  // 32nds format the first two digits after the point are thirty-seconds and the third is a
  // fraction of one: 5/32 + 1/128 is 5.25 thirty-seconds, written "052". 0.998 is 31.936
  // thirty-seconds and carries over to "1.000" instead of showing 32.
  const Case cases[] = {
      {-100, {.Precision = 2}, "-100", 120},
      {-1e-15, {.Precision = 2}, "0", 120},
      {0.5, {}, "0.50"},
      {0.25, {}, "0.250", 0.5},
      {3, {.PrecisionStyle = ipsFixedDecimalPoints, .Precision = 1}, "3.0", 5000},
      {20, {}, "20.0", 1000, true},
      {-1, {}, "Unknown", 1000, true},
      {kNaN, {}, "Unknown"},
      {1500, {iptfPrefix}, "1.50K"},
      {0.0005, {iptfPrefix}, "0.500m"},
      {-2e-6 / 4, {iptfPrefix}, "-0.500µ"},
      {0.002, {iptfPrefix}, "0.00200"},
      {0, {iptfPrefix}, "0.0"},
      {1e30, {iptfPrefix}, "Unknown"},
      {0.000123456, {iptfExponent}, "1.23E-004"},
      {1234.5, {iptfExponent, {}, ipsFixedDecimalPoints, 1}, "1.2E+003"},
      {1.5, {iptfDateTime, "Jhh:nn"}, "1 12:00"},
      {1e12, {iptfDateTime, "hh:nn"}, "Error"},
      {100 + 5.0 / 32 + 1.0 / 128, {iptfPrice32nds}, "100.052"},
      {-100 - 5.0 / 32, {iptfPrice32nds}, "-100.050"},
      {0.998, {iptfPrice32nds}, "1.000"},
      {-1234567.25, {iptfThousands}, "-1,234,567.25"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPlotValue(c.Value, c.Format, c.Span, c.Logarithmic), c.Text) << c.Value;
}

TEST(PlotValueText, WritesTheUsersDecimalPointAndThousands) {
  const QLocale before;
  // The default locale belongs to the whole process. The guard puts it back on every way out of
  // the test, or later tests would get decimal commas.
  const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // The 32nds format keeps its point in a German locale, since what follows it is not a decimal
  // fraction: half is 16/32, hence "160".
  const std::pair<TPlotValueFormat, const char*> cases[] = {
      {{}, "-1234,50"},         {{iptfThousands}, "-1.234,50"},  {{iptfExponent}, "-1,23E+003"},
      {{iptfPrefix}, "-1,23K"}, {{iptfPrice32nds}, "-1234.160"},
  };
  for (const auto& [format, text] : cases) EXPECT_EQ(FormatPlotValue(-1234.5, format, 1, false), text) << text;
  EXPECT_EQ(FormatPlotValue(0, {iptfPrefix}, 1, false), "0,0");
  EXPECT_EQ(FormatPlotValue(0.5, {}, 1, true), "0,50");
}

using PlotAxis = PlotFixture;

TEST_F(PlotAxis, TextsPassThroughTheEventAndTheirOwnFormats) {
  // The legend's own style counts only once the default format is switched off for it. The cursor
  // text keeps the default, so 1500 stays "1500" there.
  x.SetLegendUseDefaultFormat(false);
  x.SetLegendFormatStyle(iptfPrefix);
  EXPECT_EQ(x.GetLegendText(1500), "1.50K");
  EXPECT_EQ(x.GetCursorText(1500), "1500");
  // The handler edits the label in place through the reference. A text set on the plot or on the
  // axis during the event replaces that label, and only for the value being written: 1 gives
  // "plot", 2 gives "axis".
  QObject::connect(&plot, &TPlotEvents::OnXAxisCustomizeLabel, [&](QObject*, int, double value, QString& label) {
    label += "\r\ndB";
    if (value == 1) plot.SetCustomizeLabelText("plot");
    if (value == 2) x.SetCustomizeLabelEventText("axis");
  });
  EXPECT_EQ(x.GetLabelText(5), "5\r\ndB");
  // A cursor text takes one line, so the line break from the handler becomes a blank.
  EXPECT_EQ(x.GetCursorText(5), "5 dB");
  // The Y axis does not raise the event of the X axes, so its text is a plain "1".
  EXPECT_EQ(x.GetLabelText(1) + x.GetLabelText(2) + y.GetLabelText(1), "plotaxis1");

  x.SetLabelsMinLengthAutoAdjust(true);
  // Asking for a text does not by itself widen the labels; the layout does. "100\r\ndB" has 7
  // characters with the line break counted. A probe text raises the minimum at once, here to 10.
  x.GetLabelText(100);
  EXPECT_EQ(x.LabelsMinLength(), 5);
  plot.ReCalcLayout();
  EXPECT_EQ(x.LabelsMinLength(), 7);
  EXPECT_EQ(x.GetProbeLabelText(100000), "100000\r\ndB");
  EXPECT_EQ(x.LabelsMinLength(), 10);
}

TEST_F(PlotAxis, MapsValuesBothWaysAndSurvivesAbsurdOnes) {
  const TRect area = view.DrawRect;
  // Pixels grow downwards, so the lowest value lies at the bottom of the rectangle.
  EXPECT_EQ(At(0, 0), (TPoint{area.Left, area.Bottom}));
  EXPECT_EQ(At(100, 100), (TPoint{area.Right, area.Top}));
  // Positions far off the scale are limited to 32000 either way, so that they still fit into pixel
  // coordinates.
  EXPECT_EQ(At(1e300, 1e300), (TPoint{32000, -32000}));
  EXPECT_FALSE(x.PointOnScale(kNaN));
  // NaN is ignored and the old minimum stays.
  x.SetMin(kNaN);
  EXPECT_EQ(x.Min(), 0);
  x.SetReverseScale(true);
  EXPECT_EQ(x.MinPixels(), area.Right);
  EXPECT_NEAR(x.PixelsToPosition(x.PositionToPixels(30)), 30, 0.25);

  // Zero has no logarithm, so the change of scale moves the minimum from 0 to 1. With a span of 99
  // the axis runs from 1 to 100, which puts 10 halfway up.
  y.SetScaleType(ipstLog10);
  y.SetSpan(99);
  EXPECT_EQ(y.Min(), 1);
  EXPECT_NEAR(y.PositionToPixels(10), area.Center().Y, 1);
  EXPECT_EQ(ErrorOf([&] { y.TickListAdd("0", ipttMajor, 0); }), "Log Scale Requires Position to be Greater Than Zero");
  // A minimum below zero is refused on this scale, so the top still stands for 100.
  y.SetMin(-5);
  EXPECT_NEAR(y.PixelsToPosition(area.Top), 100, 1e-9);

  // The Y axis is still logarithmic and the X axis reversed, so both kinds of scale meet each
  // range. Min is set before the span, which also takes the axes through mixed states, such as a
  // minimum of 1e300 with the span of the row before.
  for (const TPlotTextFormat format : {iptfValue, iptfDateTime, iptfPrice32nds, iptfPrefix}) {
    for (const auto& [min, span] : {Range{-5, 99}, {1e300, 1e300}, {0, 0}, {-1e300, 1}, {1e-300, 1e300}, {7, 1e-9}}) {
      for (TPlotAxis* axis : plot.Axes()) {
        axis->SetLabelsFormatStyle(format);
        axis->SetMin(min);
        axis->SetSpan(span);
      }
      EXPECT_NO_THROW(plot.ReCalcLayout()) << format << ' ' << min << ' ' << span;
    }
  }
}

TEST_F(PlotAxis, RaisesOneRoundOfEventsForAChange) {
  Record(&TPlotEvents::OnYAxisMinChange, "min");
  Record(&TPlotEvents::OnYAxisSpanChange, "span");
  Record(&TPlotEvents::OnYAxisMinSpanChange, "both");
  // The minimum is 0 already, so only the span and the joint event are raised. The number after
  // each name is the index of the axis.
  y.SetMinSpan(0, 10);
  EXPECT_EQ(TakeEvents(), "span 0, both 0");
  // Zooming keeps the middle: 0 to 10 around 5 becomes -5 to 15.
  y.Zoom(2);
  EXPECT_EQ(TakeEvents(), "min 0, span 0, both 0");
  EXPECT_EQ(RangeOf(y), Range(-5, 20));
  EXPECT_EQ(ErrorOf([&] { y.Zoom(0); }), "Linear Scale Zoom Factor must be Greater than Zero");
  // Setting the value that the axis already has raises nothing, and a change of the X axis raises
  // no Y event.
  y.SetMin(-5);
  x.SetMin(3);
  EXPECT_EQ(TakeEvents(), "");
}

TEST_F(PlotAxis, AHandlerThatMovesTheAxisAgainEndsTheEventsOfTheRangeThatItLeft) {
  // A second X axis follows the first through its range event, and a handler keeps the first within its bounds.
  struct Case {
    const char* Name;
    std::function<void()> Change;
    const char* Events;
    Range Ends;
  };
  // In the first case the handler answers -30 with -20 while the first round is still running. The
  // inner change raises its own min and joint events, and the outer round then ends without its
  // joint event. Had that one followed, it would have reported -30 last and left the linked axis
  // there. The span case goes the same way, with 50 corrected to 60.
  const Case cases[] = {
      {"a min below -20, clamped by the min handler",
       [&] { x.SetMin(-30); },
       "min 0>-30, min -30>-20, both -30,100>-20,100",
       {-20, 100}},
      {"a span below 60, clamped by the span handler",
       [&] { x.SetMinSpan(-10, 50); },
       "min 0>-10, span 100>50, span 50>60, both -10,50>-10,60",
       {-10, 60}},
      {"a change within the bounds", [&] { x.SetMinSpan(5, 70); }, "min 0>5, span 100>70, both 0,100>5,70", {5, 70}},
  };
  TPlotXAxis& linked = plot.GetXAxis(plot.AddXAxis());
  QStringList seen;
  const auto text = [](double value) { return QString::number(value); };
  QObject::connect(&plot, &TPlotEvents::OnXAxisMinChange, &listener, [&](QObject*, int index, double from, double to) {
    // The linked axis raises these signals too, with its own index. Without this check its changes
    // would join the list and be clamped through x.
    if (index != 0) return;
    seen << "min " + text(from) + '>' + text(to);
    if (to < -20) x.SetMin(-20);
  });
  QObject::connect(&plot, &TPlotEvents::OnXAxisSpanChange, &listener, [&](QObject*, int index, double from, double to) {
    if (index != 0) return;
    seen << "span " + text(from) + '>' + text(to);
    if (to < 60) x.SetSpan(60);
  });
  QObject::connect(&plot, &TPlotEvents::OnXAxisMinSpanChange, &listener,
                   [&](QObject*, int index, double fromMin, double fromSpan, double toMin, double toSpan) {
                     if (index != 0) return;
                     seen << QString("both %1,%2>%3,%4").arg(text(fromMin), text(fromSpan), text(toMin), text(toSpan));
                     linked.SetMinSpan(toMin, toSpan);
                   });
  for (const auto& [name, change, expected, ends] : cases) {
    SCOPED_TRACE(name);
    // Going back to the start raises events as well, so the list is cleared only afterwards.
    x.SetMinSpan(0, 100);
    linked.SetMinSpan(0, 100);
    seen.clear();
    change();
    EXPECT_EQ(seen.join(", "), QString(expected));
    EXPECT_EQ(RangeOf(x), ends);
    EXPECT_EQ(RangeOf(linked), ends) << "the linked axis ends where the axis is";
  }
}

TEST_F(PlotAxis, TracksNewValuesByItsStyle) {
  // Each row gives the second value added after 5 to a scale of 0 to 10. Scaling stretches the
  // range to 15, while smooth scrolling to 12 shifts it just far enough, to 2 to 12. Paging moves
  // by whole spans, so 12 leads to 10 to 20 and -4 to -10 to 0. Expand and collapse fits the data:
  // 5 and 7 give a minimum of 5 and a span of 2.
  const std::tuple<TPlotTrackingStyle, double, Range> cases[] = {
      {iptsScaleMinMax, 15, {0, 15}},      {iptsScaleMinMax, -4, {-4, 10}},  {iptsScaleMax, 15, {0, 15}},
      {iptsScaleMax, -4, {0, 10}},         {iptsScaleMin, -4, {-4, 14}},     {iptsScaleMin, 15, {0, 10}},
      {iptsScrollSmooth, 12, {2, 10}},     {iptsScrollSmooth, -4, {-4, 10}}, {iptsScrollPage, 12, {10, 10}},
      {iptsScrollPage, -4, {-10, 10}},     {iptsExpandMinMax, -4, {-4, 14}}, {iptsExpandCollapse, 7, {5, 2}},
      {iptsExpandCollapseFast, 1, {1, 4}}, {iptsScaleMinMax, kNaN, {0, 10}}};
  x.SetTrackingEnabled(true);
  for (const auto& [style, value, range] : cases) {
    // The tracked extremes of one case would otherwise count in the next.
    plot.ClearAllData();
    x.SetTrackingStyle(style);
    x.SetMinSpan(0, 10);
    channel.AddXY(5, 500);
    channel.AddXY(value, 500);
    EXPECT_EQ(RangeOf(x), range) << style << ' ' << value;
  }
  // Each point lay at 500, beyond this axis, but only the X axis was told to track.
  EXPECT_EQ(RangeOf(y), Range(0, 100));

  plot.ClearAllData();
  x.NewTrackingData(25);
  EXPECT_EQ(RangeOf(x), Range(25, 10)) << "a first value off the scale aligns it";
  x.SetMinSpan(0, 10);
  x.SetDesiredIncrement(2);
  x.SetTrackingIncrementStyle(iptisMajor);
  // The layout works out the major step of 2 that the tracking then rounds to: 15 ends at 16. With
  // a margin of 3 it is 15 + 3, and 18 is a multiple of 2 already.
  plot.ReCalcLayout();
  x.NewTrackingData(15);
  EXPECT_EQ(RangeOf(x), Range(0, 16));
  x.SetTrackingMaxMargin(3);
  x.NewTrackingData(15);
  EXPECT_EQ(RangeOf(x), Range(0, 18));

  TPlotAxis& unpainted = plot.GetYAxis(plot.AddYAxis());
  // No layout runs between adding this axis and feeding it, so the maximum stays at 130,
  // unrounded. The value 1 goes first because a first value off the scale would shift the range
  // instead of stretching it.
  unpainted.SetTrackingIncrementStyle(iptisMinor);
  for (double value : {1.0, 130.0}) unpainted.NewTrackingData(value);
  EXPECT_EQ(RangeOf(unpainted), Range(0, 130));
}

TEST_F(PlotAxis, DraggingTheWheelAndKeysMoveItAndStopItsTracking) {
  x.SetTrackingEnabled(true);
  Record(&TPlotEvents::OnXAxisMinSpanChangeFinished, "finished");
  const TPoint from{view.DrawRect.Left + 10, x.DrawRect.Center().Y}, to{from.X + 200, from.Y};
  // The share of the axis that the drag covers. Pulling the scale to the right brings lower values
  // in, so the minimum falls by that share of the span of 100.
  const double fraction = 200.0 / view.DrawRect.Width();
  MouseDrag(plot, from, to);
  EXPECT_THAT(RangeOf(x), IsNear(-100 * fraction, 100));
  EXPECT_FALSE(x.TrackingEnabled());
  EXPECT_EQ(TakeEvents(), "finished 0");
  x.SetTrackingEnabled(true);
  EXPECT_EQ(RangeOf(x), Range(0, 100)) << "resuming restores the scale";

  // One notch of the wheel moves the scale by a twentieth of its span, from 0 to 5. The left key
  // takes off a hundredth and page up adds a whole span: 5 - 1 + 100 is 104.
  MouseWheel(plot, 1);
  EXPECT_THAT(RangeOf(x), IsNear(5, 100));
  KeyClick(plot, Qt::Key_Left);
  KeyClick(plot, Qt::Key_PageUp);
  EXPECT_THAT(RangeOf(x), IsNear(104, 100));
  // In zoom mode the same key divides the span by ten around the middle: 104 to 204 has its middle
  // at 154, so 149 to 159 remains.
  x.SetMode(ipamZoom);
  KeyClick(plot, Qt::Key_PageUp);
  EXPECT_THAT(RangeOf(x), IsNear(149, 10));

  x.SetMode(ipamScroll);
  // The steps of a drag are sent one by one because Ctrl is held only during the move. It turns
  // scrolling into zooming: a drag over the full width would divide the span by the fourth root of
  // ten, and the middle stays at 154.
  MousePress(plot, from);
  MouseMoveTo(plot, to, Qt::ControlModifier);
  MouseRelease(plot, to);
  EXPECT_NEAR(x.Span(), 10 / std::pow(10, fraction / 4), 1e-9);
  EXPECT_NEAR(x.Mid(), 154, 1e-9);
  EXPECT_EQ(RangeOf(y), Range(0, 100));
}

TEST_F(PlotAxis, ResumesThePausedScaleOnlyWhenAskedTo) {
  x.SetRestoreValuesOnResume(false);
  x.SetTrackingEnabled(true);
  x.SetMinSpan(10, 20);
  x.SetTrackingEnabled(false);
  x.SetMinSpan(30, 40);
  x.SetTrackingEnabled(true);
  EXPECT_EQ(RangeOf(x), Range(30, 40));
  x.SetTrackingEnabled(false);
  // The flag was off at the last pause, so that pause stored no range. Resuming therefore goes
  // back to the initial 0 to 100, neither to 10 and 20 nor to 30 and 40.
  x.SetRestoreValuesOnResume(true);
  x.SetTrackingEnabled(true);
  EXPECT_EQ(RangeOf(x), Range(0, 100)) << "nothing was recorded while it was off";
  x.SetMinSpan(50, 5);
  // Now the pause does store 50 and 5, and the change to 60 and 6 made during it is dropped on
  // resuming.
  x.SetTrackingEnabled(false);
  x.SetMinSpan(60, 6);
  x.SetTrackingEnabled(true);
  EXPECT_EQ(RangeOf(x), Range(50, 5));
}

TEST_F(PlotAxis, AReleaseReachesTheSelectedAxesWhenThePressedOneHasGone) {
  const TPoint onX = x.DrawRect.Center(), onY = y.DrawRect.Center();
  // Selects the X axis. The Ctrl click further down keeps it selected, which makes it the receiver
  // of the release.
  MouseClick(plot, onX);
  // The Y axis is deleted between press and release, so y must not be used after that click.
  QObject::connect(&plot, &TPlotEvents::OnMouseDownYAxis, &listener,
                   [&](QObject*, int index) { plot.DeleteYAxis(index); });
  Record(&TPlotEvents::OnMouseUpXAxis, "up");
  MouseClick(plot, onY, Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(TakeEvents(), "up 0");
  // Hovering over the axis no longer drags it.
  MouseMoveTo(plot, onX);
  // The first move only places the pointer. This one would scroll by 50 pixels if a drag were
  // still going on.
  MouseMoveTo(plot, {onX.X + 50, onX.Y});
  EXPECT_EQ(RangeOf(x), Range(0, 100));
}

TEST_F(PlotAxis, ScrollsWithinItsLimits) {
  x.SetScrollMinMaxEnabled(true);
  x.SetScrollMin(1);
  x.SetScrollMax(1000);
  // The amount counts in spans: 50 spans of 100 would lead to 5000, but the end may not pass 1000,
  // so the minimum stops at 900.
  x.ScrollBy(50);
  EXPECT_EQ(RangeOf(x), Range(900, 100));
  x.SetScaleType(ipstLog10);
  x.SetMinSpan(1, 9);
  // On a logarithmic scale one span is a ratio, here the decade from 1 to 10, so the scale moves
  // to 10 to 100. Another 1.5 would pass 1000 and stops at 100 to 1000.
  x.ScrollBy(1);
  EXPECT_THAT(RangeOf(x), IsNear(10, 90));
  x.ScrollBy(1.5);
  EXPECT_THAT(RangeOf(x), IsNear(100, 900));
  x.ScrollBy(-9);
  EXPECT_THAT(RangeOf(x), IsNear(1, 9));
}

TEST_F(PlotAxis, AMasterHandsItsInputOnOnceAndCtrlSelectsSeveral) {
  TPlotAxis& second = plot.GetXAxis(plot.AddXAxis());
  // Each of the two axes hands its input to the other. A wheel notch must still count once, giving
  // 5 and not 10, and must not go back and forth between them.
  x.SetMasterUIInput(true);
  second.SetMasterUIInput(true);
  // The click aims at the rectangle that x has once the added axis is laid out as well.
  plot.ReCalcLayout();
  MouseClick(plot, x.DrawRect.Center());
  MouseWheel(plot, 1);
  EXPECT_THAT(RangeOf(x), IsNear(5, 100));
  EXPECT_THAT(RangeOf(second), IsNear(5, 100));
  EXPECT_EQ(y.Min(), 0);

  MouseClick(plot, y.DrawRect.Center(), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(x.UserSelected() && y.UserSelected());
  // Ctrl toggles one axis and leaves the others as they are, while a plain click on an empty spot
  // clears the selection.
  MouseClick(plot, x.DrawRect.Center(), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_TRUE(!x.UserSelected() && y.UserSelected());
  MouseClick(plot, {1, 1});
  EXPECT_FALSE(y.UserSelected());
}

TEST_F(PlotAxis, OffersATranslatedMenu) {
  plot.AddTranslation("Zoom to Fit", "Einpassen");
  channel.AddXYArrays(std::array{3.0, 9.0}, std::array{0.0, 1.0});
  // Opens the menu with a right click and returns its captions, or an empty string when no popup
  // came up. The captions are collected before the menu is closed.
  const auto openMenu = [&] {
    MouseClick(plot, x.DrawRect.Center(), Qt::RightButton);
    QWidget* menu = QApplication::activePopupWidget();
    QStringList captions;
    if (!menu) return QString();
    for (const QAction* action : menu->actions()) captions.append(action->text());
    menu->close();
    return captions.join('|');
  };
  EXPECT_EQ(openMenu(), "Tracking Enabled|Update Resume Values|Einpassen|Edit...");
  const std::vector<TMenuItem*> items = plot.ObjectMenu().Items();
  EXPECT_FALSE(items[1]->Enabled());
  // The items work without an open menu. The data reach from 3 to 9, so fitting gives a minimum of
  // 3 and a span of 6.
  items[2]->Click();
  EXPECT_EQ(RangeOf(x), Range(3, 6));
  plot.SetEditorFormStyle(ipfsStayOnTop);
  items[3]->Click();
  EXPECT_NE(plot.EditorForm(), nullptr);

  plot.SetUserCanEditObjects(false);
  EXPECT_EQ(openMenu(), "Tracking Enabled|Update Resume Values|Einpassen");
  // The handler stops the menu through its bool reference, so there is no popup to read.
  QObject::connect(&plot, &TPlotEvents::OnPopupMenuXAxis, [](QObject*, int, bool& cancel) { cancel = true; });
  EXPECT_EQ(openMenu(), "");
}

}  // namespace
