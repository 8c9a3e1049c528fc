// The free routines under the plots: numerics, drawing, property texts and unit conversions.
#include "support/ui/Input.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PlotMath.h"
#include "widgets/plot/core/PlotUtilities.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/opc/OPCItem.h"

namespace {

using Values = std::vector<double>;

TEST(PlotMath, LogarithmAndPowerAreExactOnDecades) {
  for (int exponent = -15; exponent <= 15; ++exponent) {
    // The decade is parsed from text, which gives the double nearest to it, instead of being
    // multiplied up with rounding errors. That allows exact comparison from 1e-15 to 1e15.
    const double decade = QString("1e%1").arg(exponent).toDouble();
    EXPECT_EQ(Log10(decade), exponent);
    EXPECT_EQ(Power(10, exponent), decade);
  }
  EXPECT_THROW(Log10(0), EException);
  // A negative base is refused even for a whole exponent, where (-1)² would have a value.
  EXPECT_THROW(Power(-1, 2), EException);
}

TEST(PlotMath, TheSplineFollowsItsEndSlopes) {
  const Values x{1, 2, 3}, y{0, 1, 0};
  // No end slopes are passed here. The expected values belong to a spline that starts with slope 1
  // and ends with slope -1, the slopes of the first and last chords.
  EXPECT_THAT(SplineSecondDerivatives(x, y), testing::Pointwise(testing::DoubleNear(1e-12), Values{2, -4, 2}));
  // With natural ends the second derivatives are 0, -3, 0. Halfway through the first interval the
  // chord gives 0.5 and the curvature adds 0.375 * 3 / 6 = 0.1875.
  EXPECT_DOUBLE_EQ(SplineEvaluate(x, y, SplineSecondDerivatives(x, y, kNaturalSplineEnd, kNaturalSplineEnd), 1.5),
                   0.6875);
  // The points lie on x³, whose slope 3x² is 0 at the start and 48 at the end. Given those slopes,
  // the spline must be the cubic itself, so 2 yields 8. The spacing of 1, 2, 1 shows that interval
  // widths are taken into account.
  const Values uneven{0, 1, 3, 4}, cubes{0, 1, 27, 64};
  EXPECT_NEAR(SplineEvaluate(uneven, cubes, SplineSecondDerivatives(uneven, cubes, 0, 48), 2), 8, 1e-12);

  // A single point is accepted and gets a second derivative of zero.
  EXPECT_EQ(SplineSecondDerivatives(Values{1}, Values{5}), Values{0});
  const Values same{1, 1, 1};
  // Equal x values leave an interval of width zero. Both functions report it with the same text,
  // which is compared literally.
  EXPECT_EQ(ErrorOf([&] { SplineSecondDerivatives(same, y); }), "Splint Error - xa's must be distinct");
  EXPECT_EQ(ErrorOf([&] { SplineEvaluate(same, y, y, 1); }), "Splint Error - xa's must be distinct");
}

TEST(PlotMath, InterpolationsReproduceFunctionsOfTheirKind) {
  // Three points fix a parabola, and the fractions are 1 / (1 + x), a quotient of polynomials, so
  // each routine should return its function exactly apart from rounding.
  const Values x{1, 2, 3}, squares{1, 4, 9}, fractions{1.0 / 2, 1.0 / 3, 1.0 / 4};
  // The values 0.5 and 4.0 lie outside the points 1 to 3, so extrapolation is covered too.
  for (const double t : {0.5, 1.9, 2.5, 4.0}) {
    EXPECT_NEAR(PolynomialInterpolate(x, squares, t).Value, t * t, 1e-12);
    EXPECT_NEAR(RationalInterpolate(x, fractions, t).Value, 1 / (1 + t), 1e-12);
  }
  // At a tabulated x the stored value comes back exactly, without a tolerance.
  EXPECT_EQ(RationalInterpolate(x, squares, 2).Value, 4);
  EXPECT_EQ(ErrorOf([&] {
              PolynomialInterpolate(Values{1, 1, 2}, squares, 0);
            }),
            "Polynomial Interpolation Error - Pause in Routine Data");
  // Both points lie on 2 / x, so asking for the value at 0 hits the pole.
  EXPECT_EQ(ErrorOf([&] {
              RationalInterpolate(Values{1, 2}, Values{2, 1}, 0);
            }),
            "Rational Interpolation Error - Pause in Routine Data");
}

TEST(PlotMath, IntersectionsAreTestedOnBothAxes) {
  EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
  // These are parallel, one unit apart. Their bounding boxes overlap, so comparing boxes alone
  // would wrongly report a crossing.
  EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 10}, {0, 1}, {10, 11}));
  // The second segment lies within the first one's x range but starts 20 away in y.
  EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {5, 20}, {5, 30}));
  const TRect box{10, 10, 20, 20};
  // A segment wholly inside the box counts although it crosses no side, and so does one that
  // passes through with both ends outside.
  EXPECT_TRUE(SegmentIntersectsRect({12, 12}, {14, 15}, box));
  EXPECT_TRUE(SegmentIntersectsRect({15, 0}, {15, 40}, box));
  EXPECT_FALSE(SegmentIntersectsRect({0, 5}, {40, 6}, box));
}

TEST(PlotDrawing, ShadesColoursWithinTheirRange) {
  // The second argument divides each channel: 255 / 3 = 85, which is 0x55. Zero gives black
  // instead of a division error.
  EXPECT_EQ(iDimColor(clLime, 3), 0x005500);
  EXPECT_EQ(iDimColor(clWhite, 0), clBlack);
  // A negative argument multiplies instead: red 0x10 becomes 0x20, and green 0x90 would become
  // 0x120 and is held at 0xFF.
  EXPECT_EQ(iDimColor(TColor(0x9010), -2), 0xFF20);
  // Each channel gains 32 and stops at 255, so 250 becomes 255 and not 282.
  EXPECT_EQ(iLightColor(Rgb(250, 0, 10)), Rgb(255, 32, 42));
  EXPECT_EQ(iDarkColor(clBtnFace), iDarkColor(ColorToRGB(clBtnFace)));
}

// The odd size gives the picture a true middle pixel at (20, 20). copy() makes the returned bitmap
// own its pixels, independent of the picture the canvas is still open on.
TBitmap Drawn(const std::function<void(TCanvas&)>& draw) {
  TBitmap picture(41, 41);
  TCanvas canvas(picture);
  draw(canvas);
  return TBitmap(picture.Image().copy());
}

TEST(PlotDrawing, EachGradientRunsFromItsStartToItsStop) {
  const std::tuple<TPlotFillDirection, TPoint, TPoint> cases[] = {
      {ifdTopBottom, {20, 0}, {20, 40}},         {ifdLeftRight, {0, 20}, {40, 20}},
      {ifdTopLeftBottomRight, {2, 2}, {38, 38}}, {ifdBottomLeftTopRight, {2, 38}, {38, 2}},
      {ifdRectangleOut, {19, 19}, {0, 20}},      {ifdCircleOut, {20, 20}, {1, 1}}};
  for (const auto& [direction, start, stop] : cases) {
    for (const int reversed : {0, 1}) {
      const TBitmap fill = Drawn([&](TCanvas& canvas) {
        // Adding 1 to a direction must give its reverse, so the enumeration has to keep each
        // listed direction directly before its opposite.
        iDrawGradient(canvas, {0, 0, 41, 41}, TPlotFillDirection(direction + reversed), clRed, clBlue);
      });
      const TPoint red = reversed ? stop : start, blue = reversed ? start : stop;
      // Some sample points lie short of the ends, where the colours are already slightly mixed, so
      // a clear lead of 100 is asked for instead of pure red or blue.
      EXPECT_GT(RedOf(fill.Pixel(red.X, red.Y)) - BlueOf(fill.Pixel(red.X, red.Y)), 100) << direction + reversed;
      EXPECT_GT(BlueOf(fill.Pixel(blue.X, blue.Y)) - RedOf(fill.Pixel(blue.X, blue.Y)), 100) << direction + reversed;
    }
  }
  // The rectangle is one row high, so there is no distance to blend over, and the start colour
  // must fill it.
  EXPECT_EQ(Drawn([](TCanvas& canvas) {
              iDrawGradient(canvas, {0, 3, 9, 4}, ifdTopBottom, clRed, clBlue);
            }).Pixel(4, 3),
            clRed);
}

TEST(PlotDrawing, DisabledTextIsEtchedExceptOnBlack) {
  const auto text = [](TColor back, bool enabled) {
    return Drawn([&](TCanvas& canvas) { iDrawText(canvas, "Text", {0, 0, 40, 40}, back, enabled, {}); }).Image();
  };
  // Whole pictures are compared: on black, disabled text has to match enabled text pixel for
  // pixel.
  EXPECT_EQ(text(clBlack, false), text(clBlack, true));
  EXPECT_NE(text(clBtnFace, false), text(clBtnFace, true));
}

TEST(PlotDrawing, TurnedTextStaysInTheRectangleItReports) {
  for (const auto rotation : {ira000, ira090, ira180, ira270}) {
    TRect covered;
    const TBitmap picture = Drawn([&](TCanvas& canvas) {
      iDrawRotatedText(canvas, "MMM", {0, 0, 41, 41}, covered, clBlack, true, iahCenter, rotation);
    });
    // "MMM" is wider than it is high, so the reported rectangle lies flat at 0 and 180 degrees and
    // stands upright at 90 and 270.
    EXPECT_EQ(covered.Width() > covered.Height(), rotation == ira000 || rotation == ira180);
    QRect inked;
    for (int y = 0; y < 41; ++y)
      for (int x = 0; x < 41; ++x)
        if (picture.Pixel(x, y) != clNone) inked |= QRect(x, y, 1, 1);
    // The ink may pass the reported rectangle by one pixel on each side.
    EXPECT_TRUE(covered.Inflated(1, 1).ToQt().contains(inked)) << rotation;
  }
}

TEST(PropertyText, WritesAndConsumesTheLinesOfOnePrefix) {
  TOPCItemManager items;
  TOPCItem &saved = items.Item(items.Add()), &loaded = items.Item(items.Add());
  // The name contains an equals sign and a line break, the two characters that could upset lines
  // of the form "name = value".
  saved.SetItemName("a=b\n");
  saved.SetScalar(-1.5e-7);
  QStringList lines;
  iSavePropertiesToStrings(saved, "Item", lines, true, {"item.propertyname", "Item.GroupName", "Item.ServerName"});
  // The line break is written as #10, which keeps the value on one line, while the equals sign
  // stays as it is.
  EXPECT_EQ(lines.join('|'), "Item.ComputerName = Local|Item.ItemName = a=b#10|Item.Scalar = -1.5E-7|Item.Offset = 0");

  // This line follows the saved "Offset = 0", and 0.5 is expected, so the later line wins and a
  // decimal comma is understood.
  lines << "Item.Offset = 0,5"
        << "Other.UpdateRate = 1"
        << "Item.UpdateRate = 2";
  iLoadPropertiesFromStrings(loaded, "Item", lines);
  EXPECT_EQ(loaded.ItemName(), saved.ItemName());
  EXPECT_EQ(loaded.Scalar(), saved.Scalar());
  EXPECT_EQ(loaded.Offset(), 0.5);
  QString value;
  // Loading left the UpdateRate line in place. Extracting it ignores case and removes it, so only
  // the line with the other prefix remains.
  EXPECT_TRUE(iExtractPropertyValue("item.updaterate", value, lines));
  EXPECT_EQ(value, "2");
  EXPECT_EQ(lines, QStringList{"Other.UpdateRate = 1"});
}

TEST(PlotUtilities, DecimalPlacesFollowTheSpan) {
  // With three significant digits, 0.05 needs four places (0.0500) and 25 needs one (25.0). For
  // 25000 the count would be negative and is held at 0, and a span of zero, which has no
  // logarithm, gives 1.
  const std::pair<double, int> cases[] = {{0.05, 4}, {25, 1}, {25000, 0}, {0, 1}};
  for (const auto& [span, places] : cases) EXPECT_EQ(iDecimalPlaces(3, ipsSignificantDigits, span, 0), places) << span;
  EXPECT_EQ(iDecimalPlaces(2, ipsFixedDecimalPoints, 0, 25000), 2);
}

TEST(PlotUtilities, TimeSpansSaturate) {
  // Spans are in days: 1.5 days are 36 hours, or 129,600,000 milliseconds.
  EXPECT_EQ(iDateTimeToMilliseconds(1.5), 129'600'000);
  // One twenty-fourth has no exact binary form, so the conversion must not drop to 24 through
  // rounding.
  EXPECT_EQ(iDateTimeToHours(1 + 1.0 / 24), 25);
  // Fifty days are 4,320,000,000 milliseconds, more than an int holds. Negative spans also give a
  // ceiling, which for minutes is 10000 and not INT_MAX.
  EXPECT_EQ(iDateTimeToMilliseconds(50), INT_MAX);
  EXPECT_EQ(iDateTimeToSeconds(-1), INT_MAX);
  EXPECT_EQ(iDateTimeToMinutes(-1), 10000);
}

TEST(PlotUtilities, KnowsPaperSizes) {
  // Width isn't always the smaller side, as 4 and 35 show, and 0 gets 8.5 x 11.
  const std::tuple<int, double, double> cases[] = {{4, 17, 11},   {9, 8.268, 11.693}, {35, 6.929, 4.921},
                                                   {48, 8.5, 11}, {53, 9.27, 12.69},  {68, 12.677, 17.520},
                                                   {69, 8.5, 11}, {0, 8.5, 11}};
  double width = 0, height = 0;
  for (const auto& [paper, expectedWidth, expectedHeight] : cases) {
    iPaperSize(paper, width, height);
    EXPECT_NEAR(width, expectedWidth, 0.001) << paper;
    EXPECT_NEAR(height, expectedHeight, 0.001) << paper;
  }
}

TEST(PlotClasses, AColumnKeepsItsEndsAndExtremesButNoNaN) {
  TPlotMinMaxPoint column;
  // The NaN sits between real values: it must not replace the minimum or maximum, nor stop the 7
  // and 6 after it from counting.
  for (const double y : {5.0, 2.0, std::nan(""), 7.0, 6.0}) column.AddData(y, y, 10);
  EXPECT_EQ((Values{column.XValue, column.YFirst, column.YMin, column.YMax, column.YLast}), (Values{5, 5, 2, 7, 6}));
  column.Clear();
  // After Clear the first point sets both extremes to 3. A minimum of 2 left from before would
  // show here.
  column.AddData(0, 3, 11);
  EXPECT_EQ((Values{column.YMin, column.YMax, double(column.XPixels)}), (Values{3, 3, 11}));
}

TEST(PlotClasses, ALimitListIsCutByItsCapacity) {
  TPlotLimitDataList list;
  for (int i = 0; i < 13; ++i) list.Add(i, 2 * i, 3 * i);
  // Capacity grows ahead of the count: 13 entries leave room for 28.
  EXPECT_EQ(list.Capacity(), 28);
  // Lowering the capacity below the count drops the entries beyond it: index 1 survives with 3 * 1
  // = 3, and index 2 is out of bounds.
  list.SetCapacity(2);
  EXPECT_EQ(list.Item(1).Value3, 3);
  EXPECT_EQ(ErrorOf([&] { list.Item(2); }), "Index out of Bounds");
  EXPECT_EQ(ErrorOf([&] { list.SetCapacity(0x8000000); }), "Exceed Maximum List Size");
}

}  // namespace
