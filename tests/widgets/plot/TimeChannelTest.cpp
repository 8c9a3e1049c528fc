// The time channel: its adds, its searches, the values between its points, and its trace styles.
#include "PlotFixture.h"
#include "platform/Streaming.h"
#include "widgets/plot/TimePlot.h"

namespace {

using TPoints = std::vector<TPlotDataPoint>;

constexpr TPlotDataPoint NullAt(double x) { return {.X = x, .Null = true}; }
constexpr TPlotDataPoint EmptyAt(double x) { return {.X = x, .Empty = true}; }

struct TimeChannel : PlotFixtureOf<TTimePlot> {
  void Hold(const TPoints& points) {
    channel.Clear();
    for (const TPlotDataPoint& point : points) channel.AddDataPoint(point);
  }
  void HoldX(const std::vector<double>& values) {
    channel.Clear();
    for (const double value : values) channel.AddXY(value, value);
  }
  void FillWith(TColor color) {
    channel.SetFillEnabled(true);
    channel.SetFillUseChannelColor(false);
    channel.SetFillColor(color);
  }
  QImage Picture() { return plot.CreateBitmap().Image(); }
};

TEST_F(TimeChannel, RefusesPointsOutOfOrderOnlyWhenAskedTo) {
  HoldX({1, 2, 3, 2.5});
  channel.SetAllowOutOfOrderXValues(false);
  HoldX({1, 2, 3, 3});
  EXPECT_EQ(ErrorOf([&] { channel.AddXY(2.5, 0); }), "New Data-Point X-Value is out of order");
  HoldX({3, 2, 1, 1});
  EXPECT_EQ(ErrorOf([&] { channel.AddXNull(1.5); }), "New Data-Point X-Value is out of order.");
  EXPECT_THROW(channel.AddXEmpty(1.5), EException);
  EXPECT_THROW(channel.AddHighLow(1.5, 4, 1, 2, 3), EException);
  EXPECT_EQ(channel.Count(), 4);
}

TEST_F(TimeChannel, StampsPointsWithTheTimeOrAnInterval) {
  channel.AddYArray(0.5, std::array{7.0, 8.0, 9.0});
  channel.AddYArray(2, std::array{5.0});
  EXPECT_EQ(channel.GetPoint(0), (TPlotDataPoint{0, 7}));
  EXPECT_EQ(channel.GetPoint(2), (TPlotDataPoint{1, 9}));
  EXPECT_EQ(channel.GetPoint(3), (TPlotDataPoint{3, 5}));

  const TDateTime before = Now();
  channel.SetResetStartTimeOnFirstDataPoint(true);
  channel.ElapsedStartTime = before - 2;
  EXPECT_NEAR(channel.GetPointX(channel.AddYElapsedTime(1)), 2, 0.01);
  EXPECT_NEAR(channel.GetPointX(channel.AddYElapsedSeconds(1)), 2 * 86400, 864);
  EXPECT_NEAR(channel.GetPointX(channel.AddYNow(1)), before, 0.01);
  channel.Clear();
  EXPECT_NEAR(channel.GetPointX(channel.AddYElapsedTime(1)), 0, 0.01);
}

TEST_F(TimeChannel, FindsTheSmallestXNotBelowTheTargetInBothDirections) {
  const struct {
    std::vector<double> Data;
    std::vector<std::pair<double, int>> Answers;
  } cases[] = {{{0, 2, 4, 6}, {{5, 3}, {6, 3}, {7, -1}, {-1, -1}, {0, 0}, {0.5, 1}, {2.5, 2}}},
               {{6, 4, 2, 0}, {{5, 0}, {4, 1}, {1, 2}, {0, 3}, {7, -1}, {-1, -1}}},
               {{6, 2}, {{3, 0}, {2, 1}}},
               {{}, {{-1, -1}}}};
  for (const auto& [data, answers] : cases) {
    HoldX(data);
    for (const auto& [target, index] : answers)
      EXPECT_EQ(channel.CalcIndex(target), index) << target << " in " << testing::PrintToString(data);
  }
}

TEST_F(TimeChannel, DrawsAndFitsOnlyThePointsInViewAndTheirNeighbours) {
  const auto range = [&](double min, double max) {
    x.SetMinSpan(min, max - min);
    plot.ReCalcLayout();
    return channel.CanDraw() ? std::pair(channel.DrawStartIndex(), channel.DrawStopIndex()) : std::pair(-1, -1);
  };
  HoldX({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(range(3, 5), std::pair(3, 5));
  EXPECT_EQ(range(11, 20), std::pair(-1, -1));
  EXPECT_EQ(range(2.5, 5.5), std::pair(2, 6));
  channel.SetPointNull(2, true);
  channel.SetPointNull(10, true);
  EXPECT_EQ(std::pair(channel.GetDrawMinY(), channel.GetDrawMaxY()), std::pair(3.0, 6.0));
  EXPECT_EQ(std::pair(channel.GetDrawMinX(), channel.GetDrawMaxX()), std::pair(0.0, 9.0));

  HoldX({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  EXPECT_EQ(range(2.5, 5.5), std::pair(4, 8));
  EXPECT_EQ(std::pair(channel.GetDrawMinX(), channel.GetDrawMaxX()), std::pair(0.0, 10.0));

  HoldX({20, 30, 40, 4, 50, 3, 60, 70});
  EXPECT_EQ(range(2.5, 5.5), std::pair(-1, -1));
  channel.SetDrawOutOfOrderXValues(true);
  EXPECT_EQ(range(2.5, 5.5), std::pair(2, 6));
  channel.SetVisible(false);
  EXPECT_EQ(channel.GetDrawMaxY(), -1e300);
}

TEST_F(TimeChannel, MapsValueRectanglesAndKeepsCurveValuesOnlyWithinItsAxis) {
  const TRect rect = channel.ValueRectToPixels(60, 20, 40, 80);
  EXPECT_EQ(rect, (TRect{At(40, 80).X, At(40, 80).Y, At(60, 20).X, At(60, 20).Y}));
  plot.SetXYAxesReverse(true);
  plot.ReCalcLayout();
  EXPECT_EQ(channel.ValueRectToPixels(60, 20, 40, 80),
            (TRect{y.PositionToPixels(20), x.PositionToPixels(60), y.PositionToPixels(80), x.PositionToPixels(40)}));

  HoldX({10, 20});
  plot.ReCalcLayout();
  ASSERT_TRUE(channel.CanDraw());
  channel.SetPixelY(x.MinPixels(), 5);
  EXPECT_EQ(ErrorOf([&] { channel.SetPixelY(std::max(x.MinPixels(), x.MaxPixels()) + 1, 5); }),
            "Pixel List XPixel out of Range");
}

TEST_F(TimeChannel, InterpolatesOverEmptyPointsButNotOverNullOnes) {
  const struct {
    TPoints Points;
    double X;
    std::optional<double> Y;
  } cases[] = {{{{10, 20}, {50, 60}}, 20, 30},
               {{{10, 20}, {50, 60}}, 50, 60},
               {{{10, 20}, {50, 60}}, 51, {}},
               {{{50, 60}, {10, 20}}, 20, 30},
               {{{90, 0}, {50, 60}, NullAt(10)}, 10, {}},
               {{{10, 20}, EmptyAt(30), {50, 60}}, 30, 40},
               {{{10, 20}, NullAt(30), {50, 60}}, 40, {}},
               {{{10, 20}, NullAt(30), {50, 60}, {70, 0}}, 50, 60}};
  for (int i = 0; const auto& [points, at, expected] : cases) {
    Hold(points);
    double value = -1;
    EXPECT_EQ(channel.GetYInterpolated(at, value), expected.has_value()) << "case " << i;
    EXPECT_NEAR(value, expected.value_or(0), 0.3) << "case " << i++;
  }
}

TEST_F(TimeChannel, ACursorReadsTheTraceInItsOwnStyle) {
  TPlotDataCursor& cursor = plot.GetDataCursor(0);
  const auto read = [&](double percent) {
    cursor.SetPointer1Position(percent);
    plot.ReCalcLayout();
    cursor.Update();
    return cursor.Status() == ipdpsValid ? QString::number(cursor.ValueY(), 'f', 0) : channel.DataCursorYText();
  };
  Hold({{10, 10}, {50, 50}, {90, 10}});
  const std::pair<TPlotInterpolationStyle, const char*> cases[] = {{ipistStraightLine, "Empty 30 Empty"},
                                                                   {ipistPolynomial, "Empty 40 Empty"},
                                                                   {ipistDifferential, "Empty 10 10"},
                                                                   {ipistDifferentialTerminated, "Empty 10 Empty"}};
  for (const auto& [style, texts] : cases) {
    channel.SetInterpolationStyle(style);
    EXPECT_EQ(QStringList({read(5), read(30), read(95)}).join(' '), texts) << style;
  }
  channel.SetInterpolationStyle(ipistCubicSpline);
  Hold({{10, 10}, {20, 10}, NullAt(30), {80, 50}, {90, 50}});
  EXPECT_EQ(QStringList({read(15), read(50), read(85)}).join(' '), "10 Null 50");

  channel.SetDigitalEnabled(true);
  Hold({{0, 1}, {40, 0}, {80, 0}});
  EXPECT_EQ(read(20), "1");
  EXPECT_EQ(channel.DataCursorYText(), "High");
  read(60);
  EXPECT_EQ(channel.DataCursorYText(), "Low");

  x.SetCursorScaler(2);
  y.SetCursorScaler(3);
  cursor.SetPointer2Position(10);
  cursor.SetStyle(ipcsDeltaY);
  EXPECT_NEAR(read(60).toDouble(), 150, 2);
  cursor.SetStyle(ipcsDeltaX);
  read(60);
  EXPECT_NEAR(cursor.ValueX(), 100, 1);
  cursor.SetStyle(ipcsInverseDeltaX);
  read(60);
  EXPECT_NEAR(cursor.ValueX(), 0.01, 1e-4);
  read(10);
  EXPECT_EQ(channel.DataCursorXText(), "Infinite");
}

TEST_F(TimeChannel, TheRightButtonFindsTheTrace) {
  Hold({{10, 50}, {90, 50}});
  channel.SetPopupEnabled(false);
  const TPoint on = At(50, 50);
  Record(&TPlotEvents::OnMouseDownChannel, "down");
  MouseClick(plot, on);
  view.SetPopupEnabled(false);
  MouseClick(plot, {on.X, on.Y + 11}, Qt::RightButton);
  EXPECT_EQ(TakeEvents(), "");
  MouseClick(plot, {on.X, on.Y + 10}, Qt::RightButton);
  EXPECT_EQ(TakeEvents(), "down 0");
}

TEST_F(TimeChannel, TheFastTraceKeepsEverySpikeAndBreak) {
  for (int i = 0; i < 20'000; ++i) {
    const double at = i / 200.0;
    at > 60 && at < 70 ? channel.AddXNull(at) : channel.AddXY(at, i == 4'003 ? 95 : i == 8'007 ? 5 : 45 + i % 10);
  }
  EXPECT_TRUE(Shows(clRed, 20, 93));
  EXPECT_TRUE(Shows(clRed, 40, 7));
  EXPECT_FALSE(Shows(clRed, 65, 50));
  const int fast = CountPixels(plot.CreateBitmap(), clRed);
  channel.SetFastDrawEnabled(false);
  EXPECT_NEAR(fast, CountPixels(plot.CreateBitmap(), clRed), fast / 10);
}

TEST_F(TimeChannel, TheFillReachesItsReferenceAndBreaksWithTheTrace) {
  Hold({{10, 80}, EmptyAt(20), {30, 80}, NullAt(40), {50, 10}, {70, 10}});
  FillWith(clBlue);
  channel.SetFillReference(35);
  EXPECT_TRUE(Shows(clBlue, 20, 60));
  EXPECT_TRUE(Shows(clBlue, 60, 25));
  EXPECT_FALSE(Shows(clBlue, 20, 25));
  EXPECT_FALSE(Shows(clBlue, 35, 45));
  channel.SetFillStyle(bsClear);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clBlue), 0);
}

TEST_F(TimeChannel, StepsHoldTheirLevelToTheNextPointOrTheEndOfTheAxis) {
  Hold({{5, 15}, {25, 35}, NullAt(45), {65, 75}});
  FillWith(clBlue);
  channel.SetInterpolationStyle(ipistDifferential);
  for (const TDoublePoint on : {TDoublePoint{20, 15}, {25, 25}, {43, 35}, {99, 75}})
    EXPECT_TRUE(Shows(clRed, on.X, on.Y)) << on.X;
  EXPECT_FALSE(Shows(clRed, 55, 35));
  EXPECT_TRUE(Shows(clBlue, 35, 25));
  EXPECT_FALSE(Shows(clBlue, 15, 25));
  channel.SetInterpolationStyle(ipistDifferentialTerminated);
  EXPECT_FALSE(Shows(clRed, 85, 75));
}

TEST_F(TimeChannel, TheDigitalTraceItsFillAndItsMarkersLieOnItsTwoLevels) {
  channel.SetDigitalEnabled(true);
  Hold({{5, 1}});
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), 0);
  channel.SetMarkersVisible(true);
  channel.SetMarkersBrushUseChannelColor(false);
  channel.SetMarkersBrushColor(clYellow);
  Hold({{5, 0}, {25, 0}, {45, 7}, {75, 1}});
  FillWith(clBlue);
  y.SetSpan(200);
  for (const auto& [style, scale] : {std::pair(ipdrScale, 1), {ipdrPercent, 2}}) {
    channel.SetDigitalReferenceStyle(style);
    EXPECT_TRUE(Shows(clRed, 35, 10 * scale)) << style;
    EXPECT_TRUE(Shows(clRed, 45, 50 * scale)) << style;
    EXPECT_TRUE(Shows(clRed, 65, 90 * scale)) << style;
    EXPECT_TRUE(Shows(clYellow, 75, 90 * scale)) << style;
    EXPECT_TRUE(Shows(clBlue, 65, 85 * scale)) << style;
    EXPECT_FALSE(Shows(clBlue, 65, 95 * scale)) << style;
  }
}

TEST_F(TimeChannel, CurvesPassThroughTheValidPointsInEitherOrder) {
  const TPoints rising{{10, 20}, {30, 45}, {60, 65}, {90, 72}};
  for (const TPlotInterpolationStyle style : {ipistCubicSpline, ipistPolynomial, ipistRational}) {
    channel.SetInterpolationStyle(style);
    Hold(rising);
    const QImage expected = Picture();
    EXPECT_TRUE(Shows(clRed, 30, 45) && Shows(clRed, 60, 65)) << style;
    EXPECT_GT(channel.GetCursorYValue(45).Y, 56) << "above the chord, in style " << style;
    Hold({rising.rbegin(), rising.rend()});
    EXPECT_EQ(Picture(), expected) << style;
    Hold({rising[0], rising[1], EmptyAt(45), rising[2], rising[3], NullAt(95)});
    EXPECT_EQ(Picture(), expected) << style;
  }
}

TEST_F(TimeChannel, ACurveThatCannotExistLeavesTheOtherChannelsDrawn) {
  channel.SetInterpolationStyle(ipistCubicSpline);
  Hold({{10, 20}, {30, 45}, {30, 65}, {90, 70}});
  TPlotChannel& other = plot.GetChannel(plot.AddChannel());
  other.AddYArray(100, std::array{85.0, 85.0});
  EXPECT_TRUE(Shows(other.Color(), 55, 85));
}

TEST_F(TimeChannel, BarsStandOnTheirReferenceAndAreAtLeastAPixelWide) {
  channel.SetTraceVisible(false);
  channel.SetBarEnabled(true);
  channel.SetBarReference(25);
  channel.SetBarWidth(10);
  Hold({{25, 75}, NullAt(50)});
  const int height = At(0, 25).Y - At(0, 75).Y;
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), (At(30, 0).X - At(20, 0).X) * height);
  plot.SetSelectActive(true);
  EXPECT_TRUE(channel.HitTest(At(28, 30).X, At(28, 30).Y));
  EXPECT_FALSE(channel.HitTest(At(28, 20).X, At(28, 20).Y));
  channel.SetBarWidth(1e-6);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), height);
}

TEST_F(TimeChannel, HighLowPointsAreTrackedAndDrawnAsTicksOrCandles) {
  channel.SetDataStyle(ipdsFullFeature);
  channel.SetTraceVisible(false);
  channel.SetHighLowEnabled(true);
  channel.SetHighLowOpenWidth(6);
  channel.SetHighLowCloseWidth(6);
  y.SetTrackingEnabled(true);
  channel.AddHighLow(25, 120, 15, 55, 35);
  channel.AddHighLow(75, 130, 15, 35, 55);
  EXPECT_GE(y.Max(), 130);
  EXPECT_TRUE(Shows(clAqua, 25, 110));
  EXPECT_TRUE(Shows(clLime, 21, 55) && !Shows(clLime, 29, 55));
  EXPECT_TRUE(Shows(clRed, 29, 35) && !Shows(clRed, 21, 35));

  channel.SetHighLowStyle(iphlsCandleStick);
  channel.SetHighLowBarWidth(8);
  channel.SetHighLowShadowColor(clYellow);
  channel.SetHighLowBearishColor(clBlue);
  EXPECT_TRUE(Shows(clYellow, 25, 110));
  EXPECT_TRUE(Shows(clBlue, 27, 45));
  EXPECT_TRUE(Shows(clWhite, 77, 45));
  plot.SetXYAxesReverse(true);
  const TBitmap picture = plot.CreateBitmap();
  EXPECT_EQ(picture.Pixel(y.PositionToPixels(45), x.PositionToPixels(27)), clBlue);
}

TEST_F(TimeChannel, ItsColoursSurviveTheStream) {
  channel.SetHighLowBarColor(clBlue);
  channel.SetHighLowOpenColor(clGreen);
  channel.SetBarPenColor(clBlack);
  auto& copy = form.Add<TTimePlot>();
  LoadComponent(copy, ReadBinary(WriteBinary(SaveComponent(plot)))).Bind({});
  EXPECT_EQ(copy.GetChannel(0).HighLowBarColor(), clBlue);
  EXPECT_EQ(copy.GetChannel(0).HighLowOpenColor(), clGreen);
  EXPECT_EQ(copy.GetChannel(0).BarPenColor(), clBlack);
}

TEST(TimeChannelSheet, EveryStyleLooksDifferent) {
  using C = TPlotChannel;
  const auto curve = [](TPlotInterpolationStyle style, bool fill) {
    return [=](C& c) {
      c.SetInterpolationStyle(style);
      c.SetFillEnabled(fill);
      c.SetMarkersVisible(true);
    };
  };
  const auto highLow = [](TPlotHighLowStyle style, double width) {
    return [=](C& c) {
      c.SetDataStyle(ipdsFullFeature);
      c.SetTraceVisible(false);
      c.SetHighLowEnabled(true);
      c.SetHighLowStyle(style);
      c.SetHighLowBarWidth(width);
      c.SetHighLowOpenWidth(4);
      c.SetHighLowCloseWidth(4);
    };
  };
  const std::pair<const char*, std::function<void(C&)>> styles[] = {
      {"Straight", curve(ipistStraightLine, false)},
      {"Fill", curve(ipistStraightLine, true)},
      {"Bars", [](C& c) { c.SetBarEnabled(true), c.SetTraceVisible(false); }},
      {"Steps", curve(ipistDifferential, false)},
      {"Terminated steps, filled", curve(ipistDifferentialTerminated, true)},
      {"Digital, filled", [](C& c) { c.SetDigitalEnabled(true), c.SetFillEnabled(true), c.SetFillStyle(bsBDiagonal); }},
      {"Spline", curve(ipistCubicSpline, false)},
      {"Spline, filled", curve(ipistCubicSpline, true)},
      {"Polynomial", curve(ipistPolynomial, false)},
      {"Rational", curve(ipistRational, false)},
      {"Open and close", highLow(iphlsOpenClose, 1)},
      {"Candlesticks", highLow(iphlsCandleStick, 6)}};
  constexpr int kColumns = 3, kWidth = 400, kHeight = 220;
  TestForm form(kColumns * kWidth, 4 * kHeight);
  std::vector<QImage> pictures;
  for (const auto& [title, apply] : styles) {
    const int place = static_cast<int>(pictures.size());
    auto& plot =
        form.Add<TTimePlot>(TRect::Bounds(place % kColumns * kWidth, place / kColumns * kHeight, kWidth, kHeight));
    plot.DisableAllTracking();
    plot.GetToolBar(0).SetVisible(false);
    plot.GetLegend(0).SetVisible(false);
    C& channel = plot.GetChannel(0);
    channel.SetColor(clYellow);
    channel.SetFillUseChannelColor(false);
    channel.SetFillColor(clAccent);
    apply(channel);
    double at = 8;
    for (const double value : {30, 55, 70, 48, 35, 60, 75}) {
      if (channel.HighLowEnabled())
        channel.AddHighLow(at, value + 20, value - 25, value - 10, value > 50 ? value + 10 : value - 20);
      else
        channel.AddXY(at, channel.DigitalEnabled() ? value > 50 : value);
      at += 13;
    }
    const QImage picture = plot.CreateBitmap().Image();
    EXPECT_EQ(std::ranges::count(pictures, picture), 0) << title;
    pictures.push_back(picture);
    plot.SetTitleText(title);
  }
  SaveSheet(form, "plot-trace-styles");
}

}  // namespace
