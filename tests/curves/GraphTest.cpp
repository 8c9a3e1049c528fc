/*
 * Drives a curve graph control through its public calls and checks both what it reports, such as
 * label texts, rectangles and ranges, and what it paints, read from rendered bitmaps. A fixture
 * loads the control into a form and binds a plot to it; filter settings go into the plot's
 * sections, which draw their curves and handles on the control. Label formatting, the curve list,
 * the thinning of curves and the placing of rectangles are tested without a control. Positions
 * such as handles and parameter texts are relative to the plot area while bitmap pixels are
 * relative to the control, so tests add the corner of PlotRect to get from one to the other.
 */
#include "ReadoutCheck.h"
#include "curves/BandType.h"
#include "curves/CurveColours.h"
#include "curves/Plot.h"
#include "curves/graph/CurveTrace.h"
#include "support/ui/Input.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
constexpr auto kLine = TMyPlotStyle::Line;

// Keeps the order of the texts, so a comparison with ElementsAre also pins the order in which the
// graph reports them.
std::vector<QString> TextsOf(const std::vector<TGraphText>& texts) {
  std::vector<QString> result;
  for (const TGraphText& text : texts) result.push_back(text.Text);
  return result;
}

// Walks the list in its own order, which is what the tests of insertion and copying compare.
std::vector<int> IdsOf(const TPlotList& list) {
  std::vector<int> ids;
  for (const TPlotListMember& curve : list) ids.push_back(curve.Id);
  return ids;
}

// The fixture gives each test a new form, control and plot, so ranges, curves and handles set in
// one test do not reach the next.
class Graph : public testing::Test {
 protected:
  // Loads the control from a form description and returns a reference into the form. Tests
  // calculate with these bounds: the plot area's right edge of 1060, for instance, is the width of
  // 1070 less a margin of 10.
  LMyFFTDrawPhase& Load() {
    form.LoadXml(R"(<LMyFFTDrawPhase Name="fft" style="Graph" bounds="0 0 1070 255"/>)");
    return form.Find<LMyFFTDrawPhase>("fft");
  }
  // Sets the band's filter and then draws its handle. The gain is passed twice because the handle
  // takes its own. The total curve is not drawn here; tests that look at it call DrawTotalCurve
  // afterwards.
  void SetBand(int band, int type, double frequency, float gain, double q) {
    plot.Section(band).SetParameter(gain, frequency, q, PeqBandKind(type));
    plot.DrawSectionBlock(band, gain, THandleStyle::NumberedCircle);
  }
  // Switches to phase. The value axis keeps its range of -18 to 18, and the label scale of 10
  // turns it into degrees, so a value of 9 is labelled +90°.
  void ShowPhase() {
    plot.SetPhaseMode(true);
    graph.SetNumHorzGrid(7);
    graph.SetYLabel("°");
    graph.SetYLabelScale(10);
  }
  // Turns a frequency and a value into a pixel of the control. ScreenX and ScreenY count from the
  // corner of the plot area, so that corner is added after truncating to whole pixels.
  TPoint PixelOf(double frequency, double value) const {
    return {graph.PlotRect().Left + Trunc(graph.ScreenX(PointOfFrequency(frequency))),
            graph.PlotRect().Top + Trunc(graph.ScreenY(value))};
  }
  // Renders the whole control on each call. A test that reads many pixels should take one bitmap
  // and read from that, as the loops further down do.
  TColor ColorAt(double frequency, double value) {
    const TPoint at = PixelOf(frequency, value);
    return Render(graph).Pixel(at.X, at.Y);
  }

  // Must stay the first of the three members. They are initialised in the order of declaration:
  // Load() uses the form to initialise graph, and plot is then built on graph.
  TestForm form{1070, 400};
  LMyFFTDrawPhase& graph = Load();
  Plot plot{graph};
};

// Precision counts significant digits and digits pads the exponent. At precision 4, 20000 has one
// digit too many for plain notation and becomes 2E0004. A digits value of 9 gives no padding, and
// precision 0 still keeps the two digits of -18. In fixed format 12.345 is first rounded to three
// significant digits, 12.3, and then written with two decimals as 12.30.
TEST(FormatLabel, WritesEachFormat) {
  const std::tuple<TStringFloatFormat, int, int, double, const char*> cases[] = {
      {sffGeneral, 4, 4, 1000, "1000"},
      {sffGeneral, 4, 4, 49.99999996, "50"},
      {sffGeneral, 4, 4, 20000, "2E0004"},
      {sffGeneral, 4, 4, 0.00005, "5E-0005"},
      {sffGeneral, 5, 4, 0.00031416, "0.00031416"},
      {sffGeneral, 5, 4, 3.14159e-100, "3.1416E-0100"},
      {sffGeneral, 5, 9, 3.14159e7, "3.1416E7"},
      {sffGeneral, 5, 4, 0, "0"},
      {sffGeneral, 0, 4, -18.4, "-18"},
      {sffGeneral, 5, 4, -INFINITY, "-INF"},
      {sffExponent, 3, 2, 1200, "1.20E+03"},
      {sffFixed, 3, 2, 12.345, "12.30"},
      {sffNumber, 9, 1, 1234567.25, "1,234,567.3"}};
  for (const auto& [format, precision, digits, value, text] : cases)
    EXPECT_EQ(FormatLabel(format, precision, digits, value), QString(text));
}

// A new id goes to the front, so adding 1, 2, 3 reads 3, 2, 1. An id already present gets the new
// points but keeps its place, colour and style, and the call returns true. A copy comes out in the
// opposite order.
TEST(PlotList, ReplacesPointsInPlaceAndCopiesInReverse) {
  const std::vector one{1.0}, two{2.0, 3.0};
  const auto shared = [](const std::vector<double>& values) { return std::make_shared<TStoredPoints>(values); };
  TPlotList list;
  for (int id : {1, 2, 3}) EXPECT_FALSE(list.AddOrReplace({}, shared(one), id, clRed, kLine));
  EXPECT_TRUE(list.AddOrReplace(two, shared(two), 2, clBlue, TMyPlotStyle::FilledSquares));
  EXPECT_THAT(IdsOf(list), ElementsAre(3, 2, 1));
  EXPECT_EQ(list.Find(2)->X(1), 3);
  // Still red, although the replacing call passed blue: changing a curve's colour takes removing
  // it and adding it again.
  EXPECT_EQ(list.Find(2)->Color, clRed);
  EXPECT_EQ(list.Find(2)->Style, kLine);
  EXPECT_THAT(IdsOf(TPlotList(list)), ElementsAre(1, 2, 3));
  EXPECT_FALSE(list.Remove(4));
  EXPECT_TRUE(list.Remove(3));
  EXPECT_THAT(IdsOf(list), ElementsAre(2, 1));
}

// Feeds the response of a very narrow notch through the trace and checks that fewer than 100
// points remain, while the line through them stays within about a tenth of a unit of each original
// point.
TEST(CurveTrace, ThinsAResponseWithoutStrayingFromIt) {
  FilterSection notch;
  notch.SetParameter(-12, 3000, 128, fkPeak);
  const auto pointAt = [&](int i) { return QPointF(i * 0.35, notch.Response()[i] * -6.4); };
  CurveTrace trace;
  for (int i = 0; i < kResponsePoints; ++i) trace.Add(pointAt(i));
  // Take also has to leave the trace empty, because the same object is used again below and must
  // then return just the new points.
  const QPolygonF line = trace.Take();
  EXPECT_LT(line.size(), 100);
  // The segment index moves only forward, which works because x rises with i. The thinned line
  // must reach the last point of the response, or the search would run past the end of the line.
  for (int i = 0, segment = 0; i < kResponsePoints; ++i) {
    while (line[segment + 1].x() < pointAt(i).x()) ++segment;
    const QLineF part(line[segment], line[segment + 1]);
    // Measures the vertical distance: the fraction of the segment's width at this x gives the
    // height of the line there. The limit leaves a little room above 0.1 for rounding.
    ASSERT_NEAR(part.pointAt((pointAt(i).x() - part.x1()) / part.dx()).y(), pointAt(i).y(), 0.1001) << i;
  }

  // The path goes out to 9 and back to 3 at the same height. Thinning by straightness alone could
  // drop the point at 9, since 0 to 3 is straight as well, and the line would then no longer reach
  // that far.
  const QPolygonF loop{{QPointF(0, 0), QPointF(9, 0), QPointF(3, 0), QPointF(3, 5), QPointF(8, 5)}};
  for (QPointF point : loop) trace.Add(point);
  EXPECT_TRUE(trace.Take() == loop);
}

// The width that decides is that of the whole control, not of the plot area.
TEST_F(Graph, LabelsFourFrequenciesWhenNarrowAndTenFrom800Pixels) {
  graph.SetWidth(799);
  EXPECT_THAT(TextsOf(graph.XAxisLabels()), ElementsAre("20Hz", "100Hz", "1KHz", "10KHz"));
  graph.SetWidth(800);
  EXPECT_THAT(TextsOf(graph.XAxisLabels()), UnorderedElementsAre("20Hz", "50Hz", "100Hz", "200Hz", "500Hz", "1KHz",
                                                                 "2KHz", "5KHz", "10KHz", "20KHz"));
  // The label of 1 kHz is centred on it at each sample rate.
  for (const auto& [rate, top] : {std::pair(n48000, 24000), {n96000, 48000}, {n192000, 96000}}) {
    graph.SetSampleRate(rate);
    // The comparison above leaves the order of the wide list open, but this line relies on 1KHz
    // being at index 2, as it is in the narrow list.
    const TGraphText label = graph.XAxisLabels()[2];
    // A frequency lies at 4096 * log10(f) / log10(top), and log10 of 1000 is 3. That puts 1 kHz at
    // about 2805 for a top of 24000 and at about 2625 for 48000.
    EXPECT_NEAR(label.At.X + label.Font.TextWidth(label.Text) / 2.0, graph.ScreenX(4096 * 3 / std::log10(top)), 1);
  }
}

TEST_F(Graph, LabelsBothViewsOnTheSamePlotArea) {
  const TRect area = graph.PlotRect();
  const TFont& font = graph.AxisLabelFont();
  // The left edge comes from the width of a fixed long text, not from the labels in view. That is
  // why the area stays put when ShowPhase replaces the decibel labels with degrees.
  EXPECT_EQ(area, (TRect{font.TextWidth("3.1416E-0100") - 26, 10, 1060, Trunc(255 - 1.2 * font.TextHeight())}));
  EXPECT_THAT(TextsOf(graph.YAxisLabels()), ElementsAre("-18dB", "-12dB", "-6dB", "0dB", "+6dB", "+12dB", "+18dB"));
  ShowPhase();
  EXPECT_THAT(TextsOf(graph.YAxisLabels()), ElementsAre("-180°", "-90°", "0°", "+90°", "+180°"));
  EXPECT_EQ(graph.PlotRect(), area);

  // Even with a negative grid count the two ends of the axis keep their labels: -18 and -6, times
  // the label scale of 10.
  graph.SetNumHorzGrid(-1);
  graph.SetYMax(-6);
  EXPECT_THAT(TextsOf(graph.YAxisLabels()), ElementsAre("-180°", "-60°"));
}

// The label column is the long text plus 4 pixels, the title column twice the height of the title
// font. The 30 pixels of overlap come off the sum once, not once per column: labels alone give
// widest + 4 - 30, which is widest - 26.
TEST_F(Graph, StartsThePlotAreaWhereTheColumnsLeftOfItEnd) {
  const int widest = graph.AxisLabelFont().TextWidth("3.1416E-0100");
  const int titleColumn = 2 * graph.AxisTitleFont().TextHeight();
  struct Case {
    bool Labels, Title;
    int Left;
  };
  // Each column reaches 30 pixels under the plot area; without either the area starts at the edge.
  const Case cases[] = {{true, false, widest - 26},
                        {true, true, titleColumn + widest - 26},
                        {false, true, titleColumn - 30},
                        {false, false, 0}};
  for (const auto& [labels, title, left] : cases) {
    graph.SetShowYLabel(labels);
    graph.SetShowYTitle(title);
    EXPECT_EQ(graph.PlotRect().Left, left) << labels << title;
    EXPECT_EQ(graph.PlotRect().Right, 1060) << labels << title;
  }
}

// The page for the pointer's values ends 5 pixels inside the right edge of the control and holds
// two lines of text plus 8 pixels.
TEST_F(Graph, GivesTheMarginAndTheValuesUnderThePointerPagesOfTheirOwn) {
  using enum TGraphFrame::Page;
  EXPECT_EQ(graph.PaintPage(RightMarginPage).ScreenRect(), (TRect{1060, 0, 1070, 255}));
  EXPECT_EQ(graph.PaintPage(XLabelPage).Font(), graph.AxisLabelFont());
  EXPECT_EQ(graph.PaintPage(PlotTitlePage).Font(), graph.PlotTitleFont());
  const TRect coord = graph.PaintPage(CoordPage).ScreenRect();
  EXPECT_EQ(coord.Right, 1065);
  EXPECT_EQ(coord.Top, graph.PlotRect().Top + 4);
  EXPECT_EQ(coord.Height(), 2 * graph.MouseCoordFont().TextHeight() + 8);

  const TBitmap before = Render(graph);
  graph.MouseMove1({}, 500, 100);
  const TBitmap shown = Render(graph);
  int changed = 0;
  for (int y = 0; y < graph.Height(); ++y)
    for (int x = 0; x < graph.Width(); ++x)
      if (shown.Pixel(x, y) != before.Pixel(x, y)) {
        // The rectangle was read before the pointer moved, so this also fails if the values are
        // written somewhere else than the page announced.
        EXPECT_TRUE(coord.Contains({x, y})) << x << ", " << y;
        ++changed;
      }
  // Without a minimum count the loop above would also pass if nothing had been drawn.
  EXPECT_GT(changed, 50) << "the values are written on their page";

  TFont larger = graph.MouseCoordFont();
  larger.Size *= 2;
  graph.SetMouseCoordFont(larger);
  EXPECT_GT(graph.PaintPage(CoordPage).ScreenRect().Width(), coord.Width()) << "the page follows its font";
  EXPECT_EQ(graph.PaintPage(CoordPage).Font(), larger);
}

TEST_F(Graph, WritesTheValuesUnderThePointerOnTheirPageInThePagesFont) {
  using enum TGraphFrame::Page;
  const TBitmap blank = Render(graph);
  // The rectangle round what the values change on the control.
  const auto readout = [&](TPoint pointer) {
    graph.MouseMove1({}, pointer.X, pointer.Y);
    const TBitmap shown = Render(graph);
    // A null QRect united with another gives the other, so the first changed pixel starts the
    // rectangle and later ones extend it.
    QRect written;
    for (int y = 0; y < graph.Height(); ++y)
      for (int x = 0; x < graph.Width(); ++x)
        if (shown.Pixel(x, y) != blank.Pixel(x, y)) written |= QRect(x, y, 1, 1);
    return std::pair(TRect::From(written), shown);
  };
  // Rendering the graph once, as was done for the blank picture, does not allocate this page;
  // showing the pointer's values does.
  EXPECT_FALSE(graph.PaintPage(CoordPage).IsAllocated());
  const auto [small, first] = readout({500, 100});
  EXPECT_TRUE(graph.PaintPage(CoordPage).IsAllocated()) << "the values are drawn through their page";
  // An intersection equal to the smaller rectangle means that it lies wholly inside the other.
  EXPECT_EQ(graph.PaintPage(CoordPage).ScreenRect().Intersected(small), small);
  const auto [again, moved] = readout({200, 150});
  EXPECT_NE(moved.Image(), first.Image()) << "the page is drawn anew when the pointer moves";

  TFont larger = graph.MouseCoordFont();
  larger.Size *= 2;
  graph.SetMouseCoordFont(larger);
  const auto [large, shown] = readout({500, 100});
  EXPECT_EQ(graph.PaintPage(CoordPage).Font(), larger);
  // The inked height need not double exactly with the font size, so growth by more than half is
  // enough.
  EXPECT_GT(large.Height(), small.Height() * 3 / 2) << large.Height() << " against " << small.Height();
}

// Shrinking the control switches the title and the labels off for good: the show flags themselves
// become false. At a height of 30 only the top margin of 10 is taken off, leaving a plot height of
// 20.
TEST_F(Graph, DropsItsDecorationsWhenTooSmallAndSurvivesAnySize) {
  graph.SetShowPlotTitle(true);
  EXPECT_EQ(graph.PlotRect().Top, 2 * graph.PlotTitleFont().TextHeight());
  graph.SetHeight(30);
  EXPECT_FALSE(graph.ShowPlotTitle() || graph.ShowXLabel());
  EXPECT_EQ(graph.GetPlotHeight(), 20);
  // Puts a curve on the graph, so that rendering at the tiny sizes has points to draw.
  plot.DrawTotalCurve(0);
  for (const auto& [width, height] : {std::pair(1070, 5), {48, 200}, {20, 200}, {5, 200}, {1, 1}}) {
    graph.SetSize(width, height);
    EXPECT_GE(graph.GetPlotWidth(), 0);
    Render(graph);
  }
  EXPECT_FALSE(graph.ShowYLabel());
  // Growing again does not bring the decorations back. The area starts at the left edge, runs to
  // the bottom and keeps just the margins of 10 at the top and on the right.
  graph.SetSize(300, 200);
  EXPECT_EQ(graph.PlotRect(), (TRect{0, 10, 290, 200}));
}

// A range is never left empty: a maximum set equal to the minimum of -18 becomes -17. The steps
// build on one another, so their order matters.
TEST_F(Graph, KeepsItsRangesUsable) {
  graph.SetYMax(-18);
  EXPECT_EQ(graph.YMax(), -17);
  graph.SetYAxisFormat(TMyAxisFormat::Log);
  // A log axis cannot show the negative range of -18 to -17, so the switch replaces it with 1 to
  // 10.
  EXPECT_EQ(std::pair(graph.YMin(), graph.YMax()), std::pair(1.0, 10.0));
  graph.SetYMax(1000);
  graph.SetYMin(-1);
  // A minimum of -1 is refused on the log axis too, and 10 is used under the maximum of 1000. The
  // value 100 is then halfway up, as the logarithms of the three are 1, 2 and 3.
  EXPECT_EQ(graph.YMin(), 10);
  EXPECT_NEAR(graph.ScreenY(100), graph.GetPlotHeight() / 2.0, 1e-9);
  EXPECT_THAT(TextsOf(graph.YAxisLabels()), ElementsAre("100dB"));

  graph.SetXAutoScale(true);
  EXPECT_EQ(std::pair(graph.XMin(), graph.XMax()), std::pair(-1.0, 1.0));
  graph.FFTDraw(std::array{5.0}, 7, 9, 1, clRed, kLine);
  // One point has no extent, so it sits at the first x and the range is widened by 1 to 7..8; the
  // end passed as 9 plays no part. Before there were any curves the range was -1 to 1.
  EXPECT_EQ(std::pair(graph.XMin(), graph.XMax()), std::pair(7.0, 8.0));
  graph.FFTDraw(std::array{5.0, 6.0, 7.0}, 20, 30, 2, clRed, kLine);
  EXPECT_THAT(*graph.GetPlotX(2), ElementsAre(20, 25, 30));
  // Auto-scaling covers both curves: the earlier one starts at 7, the new one ends at 30.
  EXPECT_EQ(std::pair(graph.XMin(), graph.XMax()), std::pair(7.0, 30.0));
}

TEST_F(Graph, DrawsTheOldestCurveOnTopAndShowsChangesOnRequest) {
  const TResponse flat{};
  graph.FFTDraw(flat, 12, clYellow, kLine);
  graph.FFTDraw(flat, 0, clAqua, kLine);
  // Returns true because curve 12 exists. It stays yellow and on top, although it was drawn last
  // and in white.
  EXPECT_TRUE(graph.FFTDraw(flat, 12, clWhite, kLine));
  EXPECT_EQ(ColorAt(440, 0), clYellow);
  graph.FFTDraw(std::vector(kResponsePoints, 9.0), 1, clLime, kLine);
  EXPECT_NE(ColorAt(440, 9.1), clWell);
  graph.RemovePlot(1);
  EXPECT_EQ(ColorAt(440, 9.1), clWell);

  // Delivers the paint events still pending from the steps above, so they are not counted below.
  QCoreApplication::processEvents();
  const SignalCounter paints(graph, &TPaintBox::OnPaint);
  EXPECT_TRUE(graph.RemovePlot(12));
  EXPECT_FALSE(graph.RemovePlot(12));
  QCoreApplication::processEvents();
  // Removing a curve does not repaint the control by itself. Several curves can be changed first
  // and then shown by one UpdateCurvePage.
  EXPECT_EQ(paints.Count, 0);
  graph.UpdateCurvePage();
  EXPECT_TRUE(WaitFor([&] { return paints.Count == 1; }));
  EXPECT_EQ(ColorAt(440, 0), clAqua);

  // Clears the picture but not the list of curves, which is why Redraw can bring the remaining
  // curve back.
  graph.ClearPlot();
  EXPECT_EQ(ColorAt(440, 0), clWell);
  graph.Redraw();
  EXPECT_EQ(ColorAt(440, 0), clAqua);
  EXPECT_TRUE(graph.HoldsPictures());
  graph.SetVisible(false);
  EXPECT_FALSE(graph.HoldsPictures());
}

// A peak this narrow can fall between two pixel columns, so several close frequencies are tried.
// The line must reach the highest value of the response but not a row 3 pixels above it.
TEST_F(Graph, DrawsTheNarrowestPeakAtItsFullHeight) {
  graph.SetWidth(530);
  for (const double frequency : {997.0, 1000.0, 1004.0, 1009.0}) {
    plot.Section(0).SetParameter(12, frequency, 128, fkPeak);
    plot.DrawTotalCurve(10);
    const TPoint tip = PixelOf(frequency, std::ranges::max(plot.Section(Plot::kTotal).Response()));
    const TBitmap picture = Render(graph);
    // Columns on either side count too: the row comes from the highest sampled value, while the
    // column comes from the exact frequency, and the two need not coincide.
    const auto reaches = [&](int y) {
      return std::ranges::any_of(std::array{-1, 0, 1},
                                 [&](int dx) { return RedOf(picture.Pixel(tip.X + dx, y)) > 128; });
    };
    EXPECT_TRUE(reaches(tip.Y)) << frequency;
    EXPECT_FALSE(reaches(tip.Y - 3)) << frequency;
  }
}

TEST_F(Graph, SumsTheTotalAndWrapsItsPhaseHoweverSteep) {
  SetBand(0, ptPeak, 1000, 6, 2);
  SetBand(6, ptPeak, 1000, 6, 2);
  plot.Section(Plot::kFirstCutStage).SetParameter(6, 1000, 2, fkPeak);
  plot.DrawTotalCurve(kEffectBus);
  // Three sections have a peak of 6 at 1000 Hz, yet the total is 12: with kEffectBus the cut stage
  // is left out of the sum. Index 2625 is 1 kHz on an axis that ends at 48000 Hz.
  EXPECT_NEAR(graph.GetPlotY(Plot::kTotal)->at(2625), 12, 0.01);
  EXPECT_EQ(graph.GetPlotColor(Plot::kTotal), clSilver);

  ShowPhase();
  for (int band = 0; band < 7; ++band) SetBand(band, ptLowCut, 100, 0, 0.71);
  plot.DrawTotalCurve(kEffectBus);
  const TResponse& total = plot.Section(Plot::kTotal).Response();
  for (int i = 0; i < kResponsePoints; ++i) {
    ASSERT_LE(std::abs(total[i]), 18) << i;
    // The values are degrees divided by 10, so a full turn is 36. The total may differ from the
    // plain sum of the seven equal bands by whole turns only. std::remainder goes to the nearest
    // multiple, so a tiny error on either side stays near 0, where std::fmod could give almost 36.
    ASSERT_NEAR(std::remainder(total[i] - 7 * plot.Section(0).Response()[i], 36), 0, 1e-9) << i;
  }
}

TEST_F(Graph, WritesTheSelectedBandsParametersBesideItsHandle) {
  struct Case {
    int Type;
    double Frequency;
    float Gain;
    int FirstLineOffset;
    std::vector<QString> Lines;
  };
  // A gain above 0 puts the text 20 pixels below the handle. Otherwise it starts above, by 69
  // pixels, or by 43 for the single line of ptAllpass1. The cut has no gain line, and the
  // frequency changes from Hz to KHz at 1000.
  const Case cases[] = {{ptPeak, 1000, 6, 20, {"Q:1.41", "1.00KHz", " 6.0dB"}},
                        {ptLowShelf, 999.9, -6, -69, {"Q:1.41", "999.9Hz", "-6.0dB"}},
                        {ptHighCut, 20, 0, -69, {"Q:1.41", "20.0Hz"}},
                        {ptAllpass1, 20, 0, -43, {"20.0Hz"}}};
  for (const auto& [type, frequency, gain, offset, lines] : cases) {
    SetBand(2, type, frequency, gain, 1.41);
    plot.ShowBandParameter(type, 2, gain, 1.41f, true);
    ASSERT_EQ(TextsOf(graph.ParameterTexts()), lines);
    EXPECT_EQ(graph.ParameterTexts()[0].At, (TPoint{graph.GetBlockPos(2).X - 20, graph.GetBlockPos(2).Y + offset}));
  }

  // Showing all adds the other bands, but not a bypassed one, and not the selected one twice.
  SetBand(0, ptAllpass2, 5000, 0, 3);
  SetBand(1, -1, 300, 0, 3);
  graph.SetParameterDisplay(true);
  // The selected band's text comes first: band 2 still holds the last case of the loop above. Band
  // 1, set with type -1, adds nothing.
  EXPECT_THAT(TextsOf(graph.ParameterTexts()), ElementsAre("20.0Hz", "Q:3.00", "5.00KHz"));
  graph.SetParameterDisplay(false);
  plot.ShowBandParameter(0, 0, 0, 0, false);
  EXPECT_THAT(graph.ParameterTexts(), IsEmpty());

  auto& plain = form.Add<LMyFFTDraw>({0, 0, 500, 250});
  // The arguments 3 and 100 come back as gain and frequency. Unlike a shelf shown by
  // ShowBandParameter, this one gets no Q line.
  plain.DrawParam(ptLowShelf, 3, 2000, 100, 1, clYellow);
  plain.SetCurveDisplay(true);
  EXPECT_THAT(TextsOf(plain.ParameterTexts()), ElementsAre("100.0Hz", " 3.0dB"));
}

// Each rectangle is moved the shortest way that leaves a gap of 1 to the obstacles and to the
// rectangles already placed, and keeps it in the area. One that starts wholly outside the area
// stays where it is.
TEST(PlaceClear, MovesARectangleOnlyAsFarAsItMust) {
  const TRect area{0, 0, 100, 60};
  const TRect box = TRect::Bounds(40, 20, 20, 10);
  struct Case {
    const char* Name;
    std::vector<TRect> Wanted, Obstacles, Placed;
  };
  // The box spans 40 to 60 across and 20 to 30 down. A wall at 58 pushes it left to 37, so that it
  // ends at 57. For two equal boxes, up to 9 and down to 31 are equally far, and up wins. When an
  // obstacle fills the area, the rectangle is just pulled inside, overlapping it.
  const Case cases[] = {
      {"in the clear", {box}, {TRect::Bounds(61, 20, 5, 5)}, {box}},
      {"against a wall on its right", {box}, {TRect::Bounds(58, 0, 10, 60)}, {TRect::Bounds(37, 20, 20, 10)}},
      {"over a small obstacle near its bottom", {box}, {TRect::Bounds(45, 28, 5, 5)}, {TRect::Bounds(40, 17, 20, 10)}},
      {"into a corner",
       {box},
       {TRect::Bounds(55, 0, 45, 60), TRect::Bounds(0, 0, 100, 22)},
       {TRect::Bounds(34, 23, 20, 10)}},
      {"after an equal one", {box, box}, {}, {box, TRect::Bounds(40, 9, 20, 10)}},
      {"beyond the right edge", {TRect::Bounds(90, 20, 20, 10)}, {}, {TRect::Bounds(80, 20, 20, 10)}},
      {"wholly outside", {TRect::Bounds(120, 20, 20, 10)}, {}, {TRect::Bounds(120, 20, 20, 10)}},
      {"with no room", {TRect::Bounds(90, 55, 20, 10)}, {area}, {TRect::Bounds(80, 50, 20, 10)}}};
  for (const auto& [name, wanted, obstacles, placed] : cases)
    EXPECT_EQ(PlaceClear(wanted, obstacles, area, 1), placed) << name;
}

TEST_F(Graph, KeepsEveryParameterTextClearOfTheHandlesAndTheOtherTexts) {
  graph.SetXYMinMax(966, 3840, -18, 18);  // as in the main window
  struct Band {
    double Frequency;
    float Gain;
  };
  const std::pair<const char*, std::array<Band, 4>> cases[] = {
      {"the same frequency", {{{1000, 4}, {1000, -4}, {1000, 0}, {1000, 9}}}},
      {"the second at the first's frequency, the first raised", {{{160, 6}, {160, -5.5}, {1400, 0}, {7000, 3}}}},
      {"neighbouring frequencies", {{{1000, -6}, {1090, -6}, {1190, -5}, {1300, -6}}}},
      {"neighbours at 0 dB and just below", {{{300.8, 0}, {353.6, -5.5}, {400, 0}, {450, -2}}}},
      {"the top at both ends", {{{20, 18}, {23, 18}, {12000, 17.5}, {12500, 18}}}},
      {"the bottom at both ends", {{{20, -18}, {22, -17}, {12000, -18}, {11000, -18}}}}};
  for (const auto& [name, bands] : cases) {
    for (int band = 0; band < 4; ++band) SetBand(band, ptPeak, bands[band].Frequency, bands[band].Gain, 1.41);
    for (const bool all : {false, true}) {
      graph.SetParameterDisplay(all);
      // Last with none, which leaves the band selected before without its text, as it is while it is selected.
      for (const int selected : {0, 1, 2, 3, -1}) {
        // With no band selected, the first band's values merely fill the arguments; the last
        // argument of the call below switches the text off.
        const Band& shown = bands[std::max(selected, 0)];
        plot.ShowBandParameter(ptPeak, selected, shown.Gain, 1.41f, selected >= 0);
        const std::string what = std::string(name) + (all ? ", all shown" : "") + ", band " + std::to_string(selected);
        // With all shown there are three texts besides the selected one, so 4 with a selection and
        // 3 without; otherwise 1 or 0.
        EXPECT_EQ(graph.Readouts().size(), (all ? 3 : 0) + (selected >= 0)) << what;
        EXPECT_EQ(FirstCoveredReadout(graph), "") << what;
        EXPECT_EQ(FirstStrayReadout(graph), "") << what;
      }
    }
  }

  // A text that nothing covers stays where it starts, beside its own handle.
  graph.SetParameterDisplay(false);
  SetBand(0, ptPeak, 1000, -6, 1.41);
  SetBand(1, ptPeak, 5000, -6, 1.41);
  plot.ShowBandParameter(ptPeak, 0, -6, 1.41f, true);
  EXPECT_EQ(graph.ParameterTexts()[0].At, (TPoint{graph.GetBlockPos(0).X - 20, graph.GetBlockPos(0).Y - 69}));
}

// Runs through handles that coincide, cross or crowd together at the ends, and checks that no two
// labels meet, that each lies whole in the plot area and that the parameter texts stay uncovered.
TEST_F(Graph, KeepsTheHandlesNumbersAndNamesApartAndWithinThePlotArea) {
  graph.SetXYMinMax(966, 3840, -18, 18);  // as in the main window: 12.7 Hz to 24.5 kHz
  struct Case {
    const char* Name;
    double LowCut, HighCut;
    std::vector<std::pair<double, float>> Bands;
  };
  const Case cases[] = {
      {"cut filters at one frequency", 1000, 1000, {}},
      {"cut filters a little apart", 1000, 1080, {}},
      {"cut filters crossed", 1200, 1000, {}},
      {"a band under the low cut's name", 1000, 16000, {{1000, 0}, {1020, 1}}},
      {"a band under both names where they meet", 2000, 2100, {{2050, 0}, {1950, 0.5}, {2150, -0.5}}},
      {"crowded low end", 12.7, 20000, {{12.7, 0}, {13.5, 0}, {14.5, 1}, {16, -1}, {12.7, 18}, {13, 17}}},
      {"crowded high end", 20, 24500, {{24500, 0}, {23000, 0}, {22000, 1}, {24500, -18}, {24000, 18}}},
  };
  for (const auto& [name, lowCut, highCut, bands] : cases) {
    // Takes the handles of the previous case off. The last case has fewer bands than the one
    // before it, so a leftover handle would add a label and break the count below.
    for (int position = 0; position < TCustomFFTDraw::kHandleCount; ++position)
      graph.DrawBlock(0, 0, clWhite, position, true, THandleStyle::NumberedCircle);
    // A low cut is a high-pass filter and a high cut a low-pass, hence the crossed names. Both
    // handles are drawn at gain 0, so their names compete for the same place when the frequencies
    // are close.
    plot.Section(Plot::kLowCut).SetParameter(0, lowCut, 0.71, fkHighPass2);
    plot.Section(Plot::kHighCut).SetParameter(0, highCut, 0.71, fkLowPass2);
    plot.DrawSectionBlock(Plot::kLowCut, 0, THandleStyle::HighPass);
    plot.DrawSectionBlock(Plot::kHighCut, 0, THandleStyle::LowPass);
    for (int band = 0; const auto& [frequency, gain] : bands) SetBand(band++, ptPeak, frequency, gain, 1.41);

    const std::vector<TGraphText> labels = graph.HandleLabels();
    // One label for each band of the case, plus the names of the two cut filters.
    ASSERT_EQ(labels.size(), bands.size() + 2) << name;
    const TRect area = TRect::Bounds(0, 0, graph.GetPlotWidth(), graph.GetPlotHeight());
    std::vector<TRect> rects;
    for (const TGraphText& label : labels)
      rects.push_back(TRect::Bounds(label.At.X, label.At.Y, label.Font.TextWidth(label.Text), label.Font.TextHeight()));
    for (std::size_t i = 0; i < rects.size(); ++i) {
      EXPECT_EQ(rects[i].Intersected(area), rects[i]) << name << ": " << labels[i].Text.toStdString();
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Meet(rects[i], rects[j]))
            << name << ": " << labels[i].Text.toStdString() << " and " << labels[j].Text.toStdString();
    }
    // The names of the cut filters alone part sideways, the high-pass's towards its own handle.
    if (bands.empty()) {
      // The first label is the high-pass's. At equal frequencies it goes to the left, which is why
      // the comparison is <= and not <.
      EXPECT_EQ(rects[0].Left < rects[1].Left, lowCut <= highCut) << name;
    }
    graph.SetParameterDisplay(true);
    EXPECT_EQ(FirstCoveredReadout(graph), "") << name;
    graph.SetParameterDisplay(false);
  }
}

// Handles whose exact positions are the four corners of the plot area would be cut off there, so
// they are drawn slightly inwards.
TEST_F(Graph, DrawsEveryHandleWholeAtTheEndsOfItsRange) {
  // The plot area ends at 20 Hz and 20 kHz, and at the top and the bottom of the gain axis.
  graph.SetXYMinMax(PointOfFrequency(20), PointOfFrequency(20000), -18, 18);
  const std::pair<double, float> corners[] = {{20, 18}, {20000, 18}, {20, -18}, {20000, -18}};
  for (int band = 0; band < 4; ++band) SetBand(band, ptPeak, corners[band].first, corners[band].second, 1.41);
  const TRect area = TRect::Bounds(0, 0, graph.GetPlotWidth(), graph.GetPlotHeight());
  const std::vector<TRect> marks = graph.HandleRects();
  ASSERT_EQ(marks.size(), 8u);
  for (const TRect& rect : marks)
    EXPECT_EQ(rect.Intersected(area), rect)
        << rect.Left << ", " << rect.Top << ", " << rect.Right << ", " << rect.Bottom;
  // Where it is drawn, just inside the corner, and painted there.
  const TBitmap picture = Render(graph);
  for (int band = 0; band < 4; ++band) {
    const TPoint centre = graph.HandleCentre(band);
    // GetBlockPos gives the position that belongs to the band's frequency and gain, HandleCentre
    // the place where the handle is drawn. The two may differ here by up to 8 pixels across.
    EXPECT_LE(std::abs(centre.X - graph.GetBlockPos(band).X), 8) << band;
    EXPECT_NE(picture.Pixel(graph.PlotRect().Left + centre.X, graph.PlotRect().Top + centre.Y), clWell) << band;
  }
}

// Compares a picture with just the selected text against one with all texts. Each differing pixel
// must belong to the rectangle of a text or to its leader line.
TEST_F(Graph, PaintsTheParameterTextsInTheirRectangles) {
  for (const auto& [band, frequency, gain] : {std::tuple(0, 1000, -6.f), {1, 1090, -6}, {2, 1190, -5}, {3, 800, 3}})
    SetBand(band, ptPeak, frequency, gain, 1.41);
  plot.ShowBandParameter(ptPeak, 1, -6, 1.41f, true);
  const TBitmap selectedOnly = Render(graph);
  graph.SetParameterDisplay(true);
  const TBitmap all = Render(graph);
  const std::vector<TCustomFFTDraw::TReadout> readouts = graph.Readouts();
  ASSERT_EQ(readouts.size(), 4);

  // Only the texts of the other bands are new, with the lines that join them to their handles, and each text was
  // painted.
  const TPoint origin = graph.PlotRect().TopLeft();
  const auto onLeader = [](const TCustomFFTDraw::TReadout& readout, TPoint at) {
    if (!readout.Leader) return false;
    const auto [from, to] = *readout.Leader;
    const QLineF line(from.X, from.Y, to.X, to.Y);
    // Projects the point onto the leader and clamps to 0..1, which gives the nearest place on the
    // segment and not on its endless extension. The lower bound of 1.0 avoids a division by zero
    // when both ends coincide.
    const double along = std::clamp(QPointF::dotProduct(QPointF(at.X, at.Y) - line.p1(), line.p2() - line.p1()) /
                                        std::max(line.length() * line.length(), 1.0),
                                    0.0, 1.0);
    return QLineF(line.pointAt(along), QPointF(at.X, at.Y)).length() <= 1.5;
  };
  std::vector<int> changed(readouts.size());
  for (int y = 0; y < all.Height(); ++y)
    for (int x = 0; x < all.Width(); ++x) {
      if (all.Pixel(x, y) == selectedOnly.Pixel(x, y)) continue;
      // The rectangles and leaders are relative to the plot area, the bitmap to the control.
      const TPoint at{x - origin.X, y - origin.Y};
      const auto within = std::ranges::find_if(
          readouts, [&](const auto& readout) { return readout.Rect.Contains(at.X, at.Y) || onLeader(readout, at); });
      ASSERT_NE(within, readouts.end()) << x << ", " << y;
      ++changed[within - readouts.begin()];
    }
  // The first readout is the selected band's, which is in both pictures already, so nothing may
  // change there.
  EXPECT_EQ(changed[0], 0);
  for (std::size_t i = 1; i < readouts.size(); ++i)
    EXPECT_GT(changed[i], 20) << readouts[i].Lines[0].Text.toStdString();
}

TEST_F(Graph, FillsAShelfToZeroAndACutToTheBottomAndMovesHandlesOnResize) {
  // Looks at 25 Hz, far below the 1000 Hz of the filters, where a shelf has reached its full gain
  // and a low cut has fallen off the bottom of the axis.
  const auto filledAt = [&](double value) { return ColorAt(25, value) != clWell; };
  const auto filled = [&] { return std::array{filledAt(7.5), filledAt(1.5), filledAt(-1.5), filledAt(-16.5)}; };
  // The four flags stand for the levels 7.5, 1.5, -1.5 and -16.5. A shelf of +6 fills from 0 to 6,
  // so only 1.5 is coloured; one of -6 colours only -1.5. The cut fills from 0 down to the bottom
  // and colours both lower levels.
  for (const auto& [type, gain, expected] : {std::tuple(ptLowShelf, 6.f, std::array{false, true, false, false}),
                                             {ptLowShelf, -6.f, {false, false, true, false}},
                                             {ptLowCut, 0.f, {false, false, true, true}}}) {
    SetBand(0, type, 1000, gain, 0.71);
    plot.ShowBandParameter(type, 0, gain, 0.71f, true);
    EXPECT_EQ(filled(), expected) << type << " " << gain;
  }
  SetBand(1, ptPeak, 5000, -9, 1);
  graph.SetSize(900, 400);
  // The handle is not drawn again after the resize; its position has to follow from the stored
  // frequency and gain.
  EXPECT_EQ(graph.GetBlockPos(1), (TPoint{Trunc(graph.ScreenX(PointOfFrequency(5000))), Trunc(graph.ScreenY(-9))}));
  EXPECT_EQ(ColorAt(5000, -9), SectionColour(1));
}

TEST_F(Graph, MarksPointsWithSquaresAndJoinsThemByStyle) {
  using enum TMyPlotStyle;
  struct Case {
    TMyPlotStyle Style;
    bool Filled, Joined;
  };
  const Case cases[] = {{FilledSquares, true, false},
                        {HollowSquares, false, false},
                        {LineAndFilledSquares, true, true},
                        {LineAndHollowSquares, false, true}};
  const std::array x{PointOfFrequency(130), PointOfFrequency(1300), PointOfFrequency(13000)};
  graph.SetPointSize(5);
  // The levels fall by 9 from 13.5 to -13.5, which keeps the four curves apart and on the axis.
  // The style doubles as the curve's id, so each style gets a curve of its own.
  for (double level = 13.5; const auto& [style, filled, joined] : cases) {
    graph.FFTDraw(x, std::array{level, level, level - 3}, int(style), clYellow, style);
    const TPoint centre = PixelOf(1300, level);
    const TBitmap picture = Render(graph);
    // A point size of 5 puts the top edge of the square 5 pixels above its centre. The centre
    // itself then tells filled from hollow.
    EXPECT_EQ(picture.Pixel(centre.X, centre.Y - 5), clYellow) << int(style);
    EXPECT_EQ(picture.Pixel(centre.X, centre.Y), filled ? clYellow : clWell) << int(style);
    // 440 Hz lies between the first two points, which are at the same level, so colour there can
    // only come from the joining line.
    EXPECT_EQ(ColorAt(440, level) == clYellow, joined) << int(style);
    level -= 9;
  }
  SaveSheet(graph, "graph-squares");
}

TEST_F(Graph, ShowsItsTitlesAroundThePlotAreaAndAMarkerWithinIt) {
  graph.SetShowPlotTitle(true);
  graph.SetShowXTitle(true);
  graph.SetShowYTitle(true);
  graph.DrawLine(PointOfFrequency(1500), true);
  graph.MouseMove1({}, 400, 100);
  SaveSheet(graph, "graph-titles");

  const TBitmap picture = Render(graph);
  // Returns the smallest rectangle round the pixels whose colour passes the test. Choosing by
  // colour separates a title from the axis labels that share its strip.
  const auto inkIn = [&](const TRect& part, const auto& isInk) {
    QRect ink;
    for (int y = part.Top; y < part.Bottom; ++y)
      for (int x = part.Left; x < part.Right; ++x)
        if (isInk(ToQColor(picture.Pixel(x, y)))) ink |= QRect(x, y, 1, 1);
    return ink;
  };
  const auto isTitle = [](const QColor& color) { return color.green() > color.red() + 80; };
  const TRect area = graph.PlotRect();
  EXPECT_NEAR(inkIn({0, 0, 1070, area.Top}, isTitle).center().x(), area.Center().X, 4);
  EXPECT_NEAR(inkIn({0, area.Bottom, 1070, 255}, isTitle).center().x(), area.Center().X, 4);
  EXPECT_NEAR(inkIn({0, 0, area.Left, 255}, isTitle).center().y(), area.Center().Y, 4);

  const TPoint crossing = PixelOf(1500, -3);
  const QRect line = inkIn(area, [](const QColor& color) { return color == Qt::red; });
  EXPECT_EQ(std::pair(line.left(), line.width()), std::pair(crossing.X, 1));
  EXPECT_NEAR(line.height(), area.Height(), 4);
  // The marker is 8 by 8 pixels and sits on the line at the value -3. Its even size has no middle
  // pixel, so it runs from 4 before the crossing to 3 after it.
  EXPECT_EQ(inkIn(area, [](const QColor& color) { return color == Qt::yellow; }),
            QRect(crossing.X - 4, crossing.Y - 4, 8, 8));
}

TEST_F(Graph, PansStretchesAndZoomsWhenHandedTheMouse) {
  // Makes one unit of the axes equal to one pixel, so the distances dragged can be compared with
  // the ranges directly.
  graph.SetXYMinMax(0, graph.GetPlotWidth(), 0, graph.GetPlotHeight());
  const TRect area = graph.PlotRect();
  // Restores the range before each drag, so the cases do not build on one another. Heights are
  // measured up from the bottom of the area, as the value axis runs, and the result holds the
  // minima as left and top and the maxima as right and bottom.
  const auto drag = [&](TShiftState shift, TPoint from, TPoint to) {
    graph.SetXYMinMax(0, area.Width(), 0, area.Height());
    graph.MouseDown1(mbLeft, shift, area.Left + from.X, area.Bottom - from.Y);
    graph.MouseMove1(shift, area.Left + to.X, area.Bottom - to.Y);
    Render(graph);
    graph.MouseUp1(mbLeft, shift, area.Left + to.X, area.Bottom - to.Y);
    return TRect{Round(graph.XMin()), Round(graph.YMin()), Round(graph.XMax()), Round(graph.YMax())};
  };
  const TRect whole{0, 0, area.Width(), area.Height()};
  // Dragging by 30 and 20 moves the content with the pointer, so the range moves the opposite way.
  EXPECT_EQ(drag({ssLeft}, {100, 100}, {130, 120}), whole.Offset(-30, -20));
  EXPECT_EQ(drag({ssAlt, ssLeft}, {100, 100}, {130, 120}), whole.Inflated(-30, -20));
  // The zoom rectangle is drawn from right to left here, and the new range must still have its
  // minimum first.
  EXPECT_EQ(drag({ssCtrl, ssLeft}, {130, 100}, {100, 120}), (TRect{100, 100, 130, 120}));
  graph.SetMouseControl(false);
  EXPECT_EQ(drag({ssLeft}, {100, 100}, {130, 120}), whole);
  // With mouse control off the range stays as it was, but the pointer's position is still
  // followed.
  EXPECT_NEAR(graph.MouseX(), 130, 1e-9);
}

TEST_F(Graph, ACopyHasTheCurvesAndPropertiesButNotTheSampleRate) {
  ShowPhase();
  graph.SetXYMinMax(4130, 5000, -30, -18);
  for (int id : {1, 2}) plot.DrawSectionCurve(id, clRed);
  const LMyFFTDrawPhase copy(graph);
  // The curves were drawn as 1, then 2, so the graph's own list reads 2, 1 and the copy reads the
  // other way round.
  EXPECT_THAT(IdsOf(copy.PlotList()), ElementsAre(1, 2));
  EXPECT_EQ(TextsOf(copy.YAxisLabels()), TextsOf(graph.YAxisLabels()));
  EXPECT_EQ(copy.XMin(), 4130);
  EXPECT_EQ(copy.AxisLabelFont().Color, clSecondaryText);
  EXPECT_EQ(copy.SampleRate(), n48000);
}

TEST_F(Graph, EveryChannelsCurveStandsOutFromTheGround) {
  for (const ChannelIndex channel : kAllChannels) {
    // Needed before each drawing: a curve that is replaced keeps its first colour, so without the
    // removal each channel would appear in the colour of the first.
    plot.RemoveSectionCurve(Plot::kTotal);
    plot.DrawTotalCurve(channel);
    const QColor drawn = ToQColor(ColorAt(440, 0)), fixed = ToQColor(ChannelColour(channel));
    EXPECT_EQ(graph.GetPlotColor(Plot::kTotal), ChannelColour(channel));
    // Brightness by value alone would let a pure blue through, whose value is 255 but whose grey
    // level is just 39; qGray weighs the colours as the eye does.
    EXPECT_TRUE(drawn.value() >= 200 && qGray(drawn.rgb()) >= 100) << channel;
    EXPECT_NEAR(drawn.hue(), fixed.hue(), 2) << channel;
  }
}

TEST_F(Graph, ShowsAWholeChannelInBothViews) {
  for (const bool phase : {false, true}) {
    if (phase) ShowPhase();
    const std::tuple<int, double, float, double> bands[] = {
        {ptLowShelf, 90, 5, 0.71}, {ptPeak, 180, -7, 4},  {ptPeak, 420, 3, 1.7},       {ptPeak, 1000, 9, 2},
        {ptPeak, 2400, -12, 64},   {ptPeak, 4200, -4, 1}, {ptHighShelf, 9000, 6, 0.71}};
    // The bands are set again on each pass, so that the second one calculates them in phase mode.
    for (int band = 0; const auto& [type, frequency, gain, q] : bands) SetBand(band++, type, frequency, gain, q);
    plot.Section(Plot::kLowCut).SetParameter(0, 30, 0.71, fkHighPass2);
    plot.Section(Plot::kHighCut).SetParameter(0, 17000, 0.71, fkLowPass2);
    plot.DrawSectionBlock(Plot::kLowCut, 0, THandleStyle::HighPass);
    plot.DrawSectionBlock(Plot::kHighCut, 0, THandleStyle::LowPass);
    plot.DrawTotalCurve(0);
    plot.ShowBandParameter(ptPeak, 3, 9, 2, true);
    SaveSheet(graph, phase ? "graph-phase" : "graph-magnitude");
    EXPECT_EQ(ColorAt(17000, 0), ReadableOn(SectionColour(Plot::kHighCut), clWell));

    for (int other = 1; other < kChannelsPerHalf; ++other) {
      // Spreads the overlays out by doubling the frequency and lowering the gain by 2 for each
      // channel: channel 3 has its dip of -6 at 200 Hz.
      plot.Section(Plot::kFirstOverlay + other).SetParameter(-2 * other, 25 << other, 2, fkPeak);
      plot.DrawSectionCurve(Plot::kFirstOverlay + other, ChannelColour(other));
    }
    graph.SetParameterDisplay(true);
    SaveSheet(graph, phase ? "graph-phase-overlays" : "graph-magnitude-overlays");
    graph.SetParameterDisplay(false);
    // Removes the overlays again, so the phase pass starts with just the channel's own curves.
    for (int other = 1; other < kChannelsPerHalf; ++other) plot.RemoveSectionCurve(Plot::kFirstOverlay + other);
  }
}

}  // namespace
