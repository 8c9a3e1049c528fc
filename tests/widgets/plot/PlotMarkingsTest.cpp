// Limits and annotations.
#include <QTemporaryDir>
#include <set>

#include "PlotFixture.h"
#include "platform/Files.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

TPoint Beside(TPoint point, int dx, int dy) { return {point.X + dx, point.Y + dy}; }

struct PlotLimit : PlotFixture {
  PlotLimit() {
    // The colour is left at its default, which the tests look for as clRed. Lines at 25 and 65
    // leave room on both sides and in between, so a point at 45 is inside a band and one at 90 is
    // outside.
    limit.SetLine1Position(25);
    limit.SetLine2Position(65);
    limit.SetUserCanMove(true);
    limit.SetSelectModeOnlyInteraction(false);
  }

  TPlotLimit& limit = plot.GetLimit(plot.AddLimit());
};

TEST_F(PlotLimit, DrawsLinesAndBands) {
  // Grid lines run over a filled band and would hide its colour at a sampled point.
  view.SetGridShow(false);
  const struct {
    TPlotLimitStyle Style;
    TBrushStyle Fill;
    TDoublePoint Inked;
    TDoublePoint Blank;
  } cases[] = {{iplsLineX, bsSolid, {25, 90}, {65, 25}}, {iplsLineY, bsSolid, {90, 25}, {25, 65}},
               {iplsBandX, bsSolid, {45, 90}, {90, 45}}, {iplsBandY, bsSolid, {90, 45}, {45, 90}},
               {iplsBandX, bsClear, {65, 90}, {45, 90}}, {iplsBandY, bsCross, {90, 65}, {45, 90}}};
  for (bool reversed : {false, true}) {
    plot.SetXYAxesReverse(reversed);
    for (const auto& test : cases) {
      limit.SetStyle(test.Style);
      limit.SetFillStyle(test.Fill);
      const TBitmap picture = plot.CreateBitmap();
      const auto inked = [&](TDoublePoint at) {
        // At measures each value along its own axis. With the axes exchanged X runs upright, so
        // the two pixels have to change places before they address the picture.
        const TPoint pixel = iPointXY(reversed, At(at.X, at.Y).X, At(at.X, at.Y).Y);
        return picture.Pixel(pixel.X, pixel.Y) == clRed;
      };
      EXPECT_TRUE(inked(test.Inked)) << &test - cases << reversed;
      EXPECT_FALSE(inked(test.Blank)) << &test - cases << reversed;
    }
  }
}

TEST_F(PlotLimit, FilledBandsLieBeneathTheGridAndOthersAbove) {
  limit.SetStyle(iplsBandX);
  limit.SetLine1Position(20);
  // The point lies on the band's first line and on the vertical grid line at 20, while 53 keeps
  // clear of the horizontal ones. Green means that the grid was painted last, red that the limit
  // was.
  const auto colorOnTheGrid = [&] { return plot.CreateBitmap().Pixel(At(20, 53).X, At(20, 53).Y); };
  EXPECT_EQ(colorOnTheGrid(), clGreen);
  limit.SetFillStyle(bsClear);
  EXPECT_EQ(colorOnTheGrid(), clRed);
}

TEST_F(PlotLimit, TheGapsOfDashedGridLinesAndTracesShowTheBackgroundNotWhatLiesBeneath) {
  limit.SetStyle(iplsBandY);
  plot.SetBackGroundColor(clNavy);
  view.SetGridLineMajorStyle(ipglsDash);
  channel.SetColor(clYellow);
  channel.SetTraceLineStyle(iplsDash);
  channel.AddXY(0, 45);
  channel.AddXY(100, 45);
  const auto colours = [&](TPoint from, TPoint to) {
    const TBitmap picture = plot.CreateBitmap();
    std::set<TColor> found;
    // `from` has the lower value on each axis. Pixel rows count downwards, so the loop over y runs
    // from `to` to `from`.
    for (int x = from.X; x <= to.X; ++x)
      for (int y = to.Y; y <= from.Y; ++y) found.insert(picture.Pixel(x, y));
    return found;
  };
  EXPECT_EQ(colours(At(20, 30), At(20, 40)), (std::set<TColor>{clGreen, clNavy})) << "a grid line over the band";
  EXPECT_EQ(colours(At(22, 45), At(28, 45)), (std::set<TColor>{clYellow, clNavy})) << "the trace over the band";
  SaveSheet(plot, "plot-dashed-gaps");
  view.SetGridLineMajorStyle(ipglsSolid);
  channel.SetTraceLineStyle(iplsSolid);
  EXPECT_EQ(colours(At(22, 45), At(28, 45)), std::set<TColor>{clYellow});
}

TEST_F(PlotLimit, PolyBandsFollowTheirElements) {
  limit.SetStyle(iplsPolyBandY);
  // Three of the four elements lie outside the view and still shape the band. At 5, which is 25/70
  // of the way from -20 to 50, it reaches from about 24 to 44, so (5, 35) is inside.
  for (const auto& [at, upper, lower] : {std::tuple(-40, 90, 0), {-20, 30, 10}, {50, 70, 50}, {120, 30, 10}})
    limit.AddBandElement(at, upper, lower);
  EXPECT_EQ(ErrorOf([&] { limit.AddBandElement(130, 1, 2); }),
            "the Upper Limit must be greater than or equal to the Lower Limit");
  EXPECT_TRUE(Shows(clRed, 5, 35));
  EXPECT_TRUE(Shows(clRed, 50, 63));
  EXPECT_FALSE(Shows(clRed, 50, 35));
  EXPECT_FALSE(limit.HitTest(At(50, 25).X, At(50, 25).Y));

  limit.SetStyle(iplsPolyBandX);
  limit.SetFillStyle(bsClear);
  // With X and Y exchanged the element at 50 reaches from 50 to 70. Without a fill just its edges
  // are drawn, so 70 is red and 63 is not.
  EXPECT_TRUE(Shows(clRed, 70, 50));
  EXPECT_FALSE(Shows(clRed, 63, 50));
  limit.ClearAllElements();
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), 0);
}

TEST_F(PlotLimit, ClipsToItsAxesAndNeedsBoth) {
  // Stacks two Y axes in one column, the limit's own in the lower half. Its 100 is then at half
  // the height, so 133 and the line at 150 fall into the other axis's half until clipping cuts
  // them off.
  plot.GetYAxis(plot.AddYAxis()).SetZOrder(y.ZOrder());
  plot.GetYAxis(1).SetPercents(100, 50);
  y.SetPercents(50, 0);
  limit.SetStyle(iplsBandY);
  limit.SetLine2Position(150);
  EXPECT_TRUE(Shows(clRed, 53, 133));
  limit.SetClipToAxes(true);
  EXPECT_FALSE(Shows(clRed, 53, 133));
  EXPECT_TRUE(Shows(clRed, 53, 53));

  MousePress(plot, At(50, 25));
  plot.DeleteYAxis(0);
  MouseMoveTo(plot, {200, 100});
  MouseRelease(plot, {200, 100});
  EXPECT_EQ(limit.Line1Position(), 25);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clRed), 0);
}

TEST_F(PlotLimit, TakesAnotherYAxisWithoutANotice) {
  TPlotAxis& other = plot.GetYAxis(plot.AddYAxis());
  other.SetMinSpan(0, 50);
  SignalCounter changes(limit, &TPlotObject::OnChange);
  limit.SetYAxisName(other.Name());
  EXPECT_EQ(changes.Count, 0);
  plot.ReCalcLayout();
  EXPECT_TRUE(Shows(clRed, 50, 50)) << "line 1 at 25 on an axis of half the span";
  limit.SetXAxisName("None");
  EXPECT_EQ(changes.Count, 1);
}

TEST_F(PlotLimit, LinesAreDraggedAndReportTheirMoves) {
  limit.SetStyle(iplsBandX);
  std::pair<double, double> change;
  QObject::connect(&plot, &TPlotEvents::OnLimitLine2PositionChange, &listener,
                   [&](QObject*, int, double from, double to) {
                     change = {from, to};
                   });
  Record(&TPlotEvents::OnLimitLine1PositionChange, "line1");
  Record(&TPlotEvents::OnClickLimit, "click");
  MouseMoveTo(plot, At(65, 50));
  EXPECT_EQ(plot.Cursor(), crSizeWE);
  // The press is 4 pixels beside the line. With less than 500 pixels for 100 units that is more
  // than 0.8 units, so the tolerance of 0.2 shows that the line goes to the cursor and does not
  // keep the distance.
  MouseDrag(plot, Beside(At(65, 50), 4, 0), At(10, 30));
  EXPECT_NEAR(limit.Line2Position(), 10, 0.2);
  EXPECT_EQ(change.second, limit.Line2Position());
  EXPECT_GT(change.first, change.second);
  EXPECT_EQ(TakeEvents(), "click 0");

  // With exchanged axes a Y line stands upright.
  plot.SetXYAxesReverse(true);
  limit.SetStyle(iplsLineY);
  plot.ReCalcLayout();
  MouseDrag(plot, {y.PositionToPixels(25), 100}, {y.PositionToPixels(80), 100});
  EXPECT_NEAR(limit.Line1Position(), 80, 0.2);
  EXPECT_TRUE(TakeEvents().startsWith("line1 0"));
}

TEST_F(PlotLimit, StaysPutUnlessItMayBeMoved) {
  const auto moves = [&] {
    const double before = limit.Line1Position();
    MouseDrag(plot, At(50, before), At(50, before - 10));
    return limit.Line1Position() != before;
  };
  limit.SetSelectModeOnlyInteraction(true);
  EXPECT_FALSE(moves());
  plot.SetSelectActive(true);
  EXPECT_TRUE(moves());
  // Half a unit is at most 1.5 pixels here, so the press comes close to the line, but a line
  // outside the view cannot be taken hold of.
  limit.SetLine1Position(100.5);
  EXPECT_FALSE(moves());
  limit.SetLine1Position(50);
  limit.SetUserCanMove(false);
  EXPECT_FALSE(moves());
}

TEST_F(PlotLimit, Sheet) {
  const std::tuple<TPlotLimitStyle, TBrushStyle, TColor, double, double> looks[] = {
      {iplsLineX, bsSolid, clAqua, 95, 0},      {iplsBandX, bsSolid, clNavy, 3, 13},
      {iplsBandY, bsDiagCross, clOlive, 3, 15}, {iplsBandY, bsClear, clYellow, 88, 96},
      {iplsPolyBandY, bsSolid, clPurple, 0, 0}, {iplsPolyBandX, bsBDiagonal, clTeal, 0, 0}};
  for (const auto& [style, fill, color, first, second] : looks) {
    TPlotLimit& added = plot.GetLimit(plot.AddLimit());
    added.SetStyle(style);
    added.SetFillStyle(fill);
    added.SetColor(color);
    added.SetLineWidth(3);
    added.SetLine1Position(first);
    added.SetLine2Position(second);
    // The elements at 30, 50, 70 and 90 alternate, as `at % 40` gives 30, 10, 30, 10: they reach
    // from 65 to 80, then from 45 to 60.
    for (int at = 30; at <= 90; at += 20) added.AddBandElement(at, 50 + at % 40, 35 + at % 40);
  }
  limit.SetLineStyle(psDash);
  const TBitmap picture = plot.CreateBitmap();
  for (const auto& look : looks) EXPECT_GT(CountPixels(picture, std::get<TColor>(look)), 100);
  SaveSheet(plot, "limits");
}

struct PlotAnnotation : PlotFixture {
  PlotAnnotation() {
    plot.SetSelectActive(true);
    view.SetGridShow(false);
  }

  /// Centred on (40, 40) with a size of 20, or reaching from there to (60, 60).
  TPlotAnnotation& Add(TPlotAnnotationStyle style, double left = 40, double bottom = 40) {
    // Sets the geometry of the different styles at once: a centre and a size, a second point for
    // those that reach to one, and three points for a polygon. A test can therefore pass any
    // style.
    TPlotAnnotation& added = plot.GetAnnotation(plot.AddAnnotation());
    added.SetStyle(style);
    added.SetX(left);
    added.SetY(bottom);
    added.SetX2(left + 20);
    added.SetY2(bottom + 20);
    added.SetWidth(20);
    added.SetHeight(20);
    added.SetText("Peak");
    added.SetPenColor(clAqua);
    added.SetBrushColor(clNavy);
    added.SetUserCanMove(true);
    added.SetUserCanSize(true);
    for (const auto& [dx, dy] : {std::pair(0, 0), {20, 0}, {10, 20}}) added.PolyPointAdd(left + dx, bottom + dy);
    plot.ReCalcLayout();
    return added;
  }
  TRect Between(double x1, double y1, double x2, double y2) const {
    return iNormalizedRect(At(x1, y1).X, At(x1, y1).Y, At(x2, y2).X, At(x2, y2).Y);
  }
  TRect Drawn(const TPlotAnnotation& annotation) {
    plot.ReCalcLayout();
    return annotation.ClickRect();
  }
  static TBitmap Picture(TColor color) {
    TBitmap picture(16, 16);
    TCanvas canvas(picture);
    canvas.FillRect(picture.Rect(), clSilver);
    // Leaves a strip of silver 4 pixels wide at the left and the bottom, which a drawn image is
    // expected not to show.
    canvas.FillRect({4, 0, 16, 12}, color);
    return picture;
  }
};

MATCHER_P(IsAbout, other, "") {
  return std::abs(arg.Left - other.Left) <= 1 && std::abs(arg.Top - other.Top) <= 1 &&
         std::abs(arg.Right - other.Right) <= 1 && std::abs(arg.Bottom - other.Bottom) <= 1;
}

TEST_F(PlotAnnotation, EveryStyleIsDrawnWhereItCanBeDraggedFrom) {
  plot.ImageList(0)->Add(Picture(clAqua));
  for (bool reversed : {false, true}) {
    plot.SetXYAxesReverse(reversed);
    // Runs over the enumeration by number, so a style added after ipasRectangle2 is not covered
    // until the end of the loop is moved.
    for (int style = ipasText; style <= ipasRectangle2; ++style) {
      SCOPED_TRACE(testing::Message() << "style " << style << ", reversed " << reversed);
      plot.RemoveAllAnnotations();
      const TBitmap blank = plot.CreateBitmap();
      TPlotAnnotation& annotation = Add(static_cast<TPlotAnnotationStyle>(style));
      const TRect before = annotation.ClickRect();
      ASSERT_FALSE(before.IsEmpty());
      EXPECT_NE(plot.CreateBitmap().Image().copy(before.ToQt()), blank.Image().copy(before.ToQt()));
      MouseDrag(plot, before.Center(), Beside(before.Center(), 30, -20));
      // A style that fills the view in one direction, as a line across it does, cannot move that
      // way. Otherwise the annotation follows the cursor by 30 and -20.
      const int dx = before.Width() == view.DrawRect.Width() ? 0 : 30;
      const int dy = before.Height() == view.DrawRect.Height() ? 0 : -20;
      EXPECT_THAT(Drawn(annotation), IsAbout(before.Offset(dx, dy)));
    }
  }
}

TEST_F(PlotAnnotation, EachQuantityHasItsOwnFrame) {
  x.SetMinSpan(0, 200);
  y.SetMinSpan(0, 50);
  TPlotAnnotation& box = Add(ipasRectangle, 40, 30);
  box.SetChannelName(channel.Name());
  // By default the numbers are percent of the view. Of X from 0 to 200, 40 percent is 80 and a
  // size of 20 percent is 40, giving 60 to 100. Of Y from 0 to 50 they are 15 and 10, giving 10 to
  // 20.
  EXPECT_THAT(Drawn(box), IsAbout(Between(60, 10, 100, 20)));
  box.SetReference(iprtChannel);
  EXPECT_THAT(Drawn(box), IsAbout(Between(30, 20, 50, 40)));
  box.SetReference(iprtXChannelYDataView);
  EXPECT_THAT(Drawn(box), IsAbout(Between(30, 10, 50, 20)));
  box.SetReferenceSizeX(ipriDataView);
  box.SetReferencePositionY(ipriChannel);
  // The X size is again 20 percent of 200, so 40 around the value 40, and Y is centred on the
  // value 30 with 20 percent of 50 as its height.
  EXPECT_THAT(Drawn(box), IsAbout(Between(20, 25, 60, 35)));

  channel.SetName("Renamed");
  EXPECT_EQ(box.ChannelName(), "Renamed");
  plot.DeleteChannel(0);
  // Without its channel the box has lost what it is measured by, so it has no area and its X
  // position comes out as 0.
  EXPECT_EQ(Drawn(box), TRect{});
  EXPECT_EQ(box.PositionXToPixels(10), 0);
}

TEST_F(PlotAnnotation, ClipsToTheAxesOfAChannelIfThereIsOne) {
  plot.GetYAxis(plot.AddYAxis()).SetZOrder(y.ZOrder());
  plot.GetYAxis(1).SetPercents(100, 50);
  y.SetPercents(50, 0);
  // In percent of the view the box takes 70 to 90 in height, which is in the upper half, while the
  // channel's Y axis has the lower one.
  TPlotAnnotation& box = Add(ipasRectangle, 50, 80);
  box.SetClipToAxes(true);
  EXPECT_GT(CountPixels(plot.CreateBitmap(), clNavy), 0);
  box.SetChannelName(channel.Name());
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clNavy), 0);
}

TEST_F(PlotAnnotation, WhatLiesOutsideTheViewIsNotThere) {
  // Centred on 0 with a width of 20, the box would start at -10, so it is cut at the edge of the
  // view.
  EXPECT_THAT(Drawn(Add(ipasRectangle, 0, 50)), IsAbout(Between(0, 40, 10, 60)));
  // 1e300 is far beyond the range of an integer pixel and must come out as nowhere too, not as
  // some wrapped position.
  for (TPlotAnnotationStyle style : {ipasText, ipasLine, ipasLineX, ipasEllipse, ipasPolygon})
    for (double far : {130.0, 1e300}) EXPECT_EQ(Drawn(Add(style, far, 50)), TRect{}) << style;
  TPlotAnnotation& polygon = Add(ipasPolygon);
  polygon.PolyPointsClear();
  polygon.PolyPointAdd(50, 50);
  EXPECT_EQ(Drawn(polygon), TRect{});
}

TEST_F(PlotAnnotation, TextStandsWhereItsAlignmentsSay) {
  TPlotAnnotation& text = Add(ipasText);
  const TPoint anchor = At(40, 40);
  const TRect centred = Drawn(text);
  EXPECT_EQ(centred.Width(), text.Font().TextWidth("Peak"));
  text.SetTextHorzAlignment(iahLeft);
  text.SetTextVertAlignment(iavTop);
  EXPECT_EQ(Drawn(text).TopLeft(), Beside(anchor, text.Font().TextWidth("A"), text.Font().TextHeight()));
  text.SetTextRotation(ira090);
  text.SetStyle(ipasTextBox);
  text.SetOuterMargin(4);
  // A quarter turn exchanges width and height, and the margin of 4 on both sides adds 8 to each.
  EXPECT_EQ(Drawn(text).ToQt().size(), QSize(centred.Height() + 8, centred.Width() + 8));
}

TEST_F(PlotAnnotation, ALineIsHitWithinFivePixels) {
  TPlotAnnotation& line = Add(ipasLine);
  line.SetY2(40);
  plot.ReCalcLayout();
  const TPoint middle = At(50, 40), end = At(60, 40);
  EXPECT_TRUE(line.HitTest(middle.X, middle.Y + 5));
  EXPECT_FALSE(line.HitTest(middle.X, middle.Y - 6));
  EXPECT_FALSE(line.HitTest(end.X + 6, end.Y));
  line.SetY2(90);
  plot.ReCalcLayout();
  EXPECT_TRUE(line.HitTest(At(50, 65).X, At(50, 65).Y));
  // This point lies in the line's bounding rectangle but far from the line itself, which has
  // reached 85 at an X of 58.
  EXPECT_FALSE(line.HitTest(At(58, 45).X, At(58, 45).Y));
}

TEST_F(PlotAnnotation, HandlesResizeBoxes) {
  for (bool reversed : {false, true}) {
    plot.SetXYAxesReverse(reversed);
    for (TPlotAnnotationStyle style : {ipasRectangle, ipasEllipse}) {
      plot.RemoveAllAnnotations();
      TPlotAnnotation& box = Add(style);
      TRect expected = box.ClickRect();
      // The box is set by a centre and a size, so pulling one corner changes both. The exact
      // comparison shows that the opposite edges do not shift.
      MouseDrag(plot, expected.TopLeft(), Beside(expected.TopLeft(), -10, 4));
      expected.Left -= 10;
      expected.Top += 4;
      ASSERT_EQ(Drawn(box), expected) << style << reversed;
      const TPoint corner{expected.Right, expected.Top};
      MouseMoveTo(plot, corner);
      EXPECT_EQ(plot.Cursor(), crSizeNESW);
      MouseDrag(plot, corner, Beside(corner, 20, -8));
      expected.Right += 20;
      expected.Top -= 8;
      EXPECT_EQ(Drawn(box), expected) << style << reversed;
    }
  }
}

TEST_F(PlotAnnotation, ReportsWhatTheUserDoes) {
  TPlotAnnotation& box = Add(ipasRectangle);
  Record(&TPlotEvents::OnAnnotationCoordinatesChange, "change");
  Record(&TPlotEvents::OnAnnotationMoveUser, "move");
  Record(&TPlotEvents::OnAnnotationResizeUser, "resize");
  Record(&TPlotEvents::OnAnnotationCoordinatesChangeFinished, "finished");
  Record(&TPlotEvents::OnClickAnnotation, "click");
  const auto drag = [&](TPoint from) {
    MousePress(plot, from);
    MouseMoveTo(plot, Beside(from, 8, 8));
    plot.ReCalcLayout();
    MouseRelease(plot, Beside(from, 8, 8));
    return TakeEvents();
  };
  EXPECT_EQ(drag(At(40, 40)), "move 0, change 0, click 0, finished 0");
  EXPECT_EQ(drag(box.ClickRect().TopLeft()), "change 0, resize 0, click 0, finished 0");
  MousePress(plot, At(40, 40));
  MouseMoveTo(plot, At(40, 40));
  MouseRelease(plot, At(40, 40));
  EXPECT_EQ(TakeEvents(), "move 0, change 0, click 0") << "a move that changed nothing finishes nothing";
  box.SetUserCanMove(false);
  EXPECT_EQ(drag(At(40, 40)), "click 0");
  plot.SetSelectActive(false);
  EXPECT_EQ(drag(At(40, 40)), "");
  // A change from code is reported as such, without the events for what the user does.
  box.SetHeight(5);
  EXPECT_EQ(TakeEvents(), "change 0");
}

TEST_F(PlotAnnotation, AHandlerMayDeleteItInMidDrag) {
  Add(ipasPolygon);
  // The rest of the drag and the release reach a plot whose dragged annotation is already gone.
  QObject::connect(&plot, &TPlotEvents::OnAnnotationMoveUser, &listener, [&] { plot.RemoveAllAnnotations(); });
  MouseDrag(plot, At(50, 50), At(70, 70));
  EXPECT_EQ(plot.AnnotationCount(), 0);
}

TEST_F(PlotAnnotation, PicturesComeFromAFileOrAList) {
  plot.ImageList(2)->Add(Picture(clLime));
  TPlotAnnotation& image = Add(ipasImage);
  EXPECT_EQ(Drawn(image), TRect{});
  image.SetImageListIndex(5);
  EXPECT_TRUE(Shows(clLime, 40, 40));

  const QTemporaryDir folder;
  ASSERT_TRUE(Picture(clFuchsia).Image().save(folder.filePath("good.bmp")));
  SaveLines(folder.filePath("bad.bmp"), {"not a picture"});
  image.ImageLoadFromFile(folder.filePath("good.bmp"));
  // A failed load throws and leaves the picture loaded before it in place.
  EXPECT_THROW(image.ImageLoadFromFile(folder.filePath("bad.bmp")), EFileError);
  EXPECT_TRUE(Shows(clFuchsia, 40, 40));
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clSilver, image.ClickRect()), 0);
  image.ImageClear();
  EXPECT_TRUE(Shows(clLime, 40, 40));
}

TEST_F(PlotAnnotation, OnlyASelectedBoxShowsItsHandles) {
  plot.SetBounds(0, 0, 640, 480);
  Add(ipasText, 8, 90).SetText("Two lines\nof text");
  TPlotAnnotation& turned = Add(ipasTextBox, 22, 86);
  turned.SetText("Turned\nby ninety");
  turned.SetTextRotation(ira090);
  turned.SetOuterMargin(5);
  TPlotAnnotation& corner = Add(ipasTextRectangle, 42, 85);
  corner.SetTextHorzAlignment(iahRight);
  corner.SetTextVertAlignment(iavBottom);
  Add(ipasTextRectangle, 66, 85).SetTextRotation(ira180);
  Add(ipasImage, 87, 85).SetImage(Picture(clLime));
  Add(ipasLine, 5, 45).SetPenWidth(3);
  Add(ipasEllipse, 30, 45).SetBrushStyle(bsCross);
  Add(ipasEllipse2, 65, 55).SetBrushStyle(bsClear);
  Add(ipasPolygon, 5, 12);
  Add(ipasRectangle2, 32, 12).SetBrushStyle(bsFDiagonal);
  Add(ipasLineX, 95, 0).SetPenStyle(psDash);
  Add(ipasLineY, 0, 5).SetPenStyle(psDot);
  TPlotAnnotation& box = Add(ipasRectangle, 70, 22);
  // These are the 3 by 3 pixels just outside the top left corner, where a handle is painted white
  // once the box is selected. A count of 9 means that the square is filled.
  const TRect handle = TRect::Bounds(box.ClickRect().Left - 3, box.ClickRect().Top - 3, 3, 3);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clWhite, handle), 0);
  MouseClick(plot, box.ClickRect().Center());
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clWhite, handle), 9);
  SaveSheet(plot, "annotations");
  box.SetShowFocusRect(false);
  EXPECT_EQ(CountPixels(plot.CreateBitmap(), clWhite, handle), 0);
}

}  // namespace

TEST_F(PlotAnnotation, KnowsWhichDragIsUnderWay) {
  TPlotAnnotation& box = Add(ipasRectangle);
  const TRect drawn = box.ClickRect();
  const std::pair<TPoint, TPlotAnnotationSelectStyle> cases[] = {{At(45, 45), ipassMove},
                                                                 {drawn.TopLeft(), ipassSizeTopLeft},
                                                                 {{drawn.Right, drawn.Top}, ipassSizeTopRight},
                                                                 {{drawn.Left, drawn.Bottom}, ipassSizeBottomLeft},
                                                                 {{drawn.Right, drawn.Bottom}, ipassSizeBottomRight}};
  for (const auto& [point, style] : cases) {
    MousePress(plot, point);
    EXPECT_EQ(box.SelectStyle(), style) << point.X << ", " << point.Y;
    // Releasing at the point of the press leaves the box as it was, so the corners in `drawn` hold
    // for the next case.
    MouseRelease(plot, point);
    EXPECT_EQ(box.SelectStyle(), ipassNone);
  }
}
