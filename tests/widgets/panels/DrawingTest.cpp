// The colour, frame, gradient and text services that the controls draw with.
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <QDir>
#include <QSettings>

#include "support/ui/Input.h"
#include "support/ui/SettingsPlaces.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/panels/UiBitmaps.h"
#include "widgets/panels/UiBorder.h"
#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiFrames.h"
#include "widgets/panels/UiGradient.h"
#include "widgets/panels/UiLabel.h"
#include "widgets/panels/UiText.h"
#include "widgets/panels/UiTheme.h"

namespace {

using testing::ElementsAre;

// The inner block ends the canvas before the bitmap is returned, so nothing is still painting on
// it. Pixels that the callback leaves alone read as clNone.
TBitmap Drawn(int width, int height, const std::function<void(TCanvas&, const TRect&)>& draw) {
  TBitmap bitmap(width, height);
  {
    TCanvas canvas(bitmap);
    draw(canvas, {0, 0, width, height});
  }
  return bitmap;
}

/// One letter for each pixel: red, blue, shadow, highlight, nothing, or anything else.
QStringList Rows(const TBitmap& bitmap) {
  // Pixels come back as plain RGB, so the system colours must be resolved before they can serve as
  // keys.
  const QHash<int, char> letters{
      {clRed, 'r'}, {clBlue, 'b'}, {ColorToRGB(clBtnShadow), 's'}, {ColorToRGB(clBtnHighlight), 'h'}, {clNone, '.'}};
  QStringList rows(bitmap.Height());
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) rows[y] += letters.value(bitmap.Pixel(x, y), '?');
  return rows;
}

TEST(Colors, SplitIntoHueSaturationAndLuminance) {
  // Hues lie on a circle of 240 steps, with green a third of the way round at 80. Colours without
  // a hue, such as black and white, give 0 for both hue and saturation.
  const std::pair<TColor, TUiHsl> cases[] = {{clRed, {0, 240, 120}},       {clLime, {80, 240, 120}},
                                             {clFuchsia, {200, 240, 120}}, {clNavy, {160, 240, 60}},
                                             {clBlack, {0, 0, 0}},         {clWhite, {0, 0, 240}}};
  for (const auto& [color, hsl] : cases) EXPECT_EQ(SplitColorToHsl(color), hsl) << color;
  EXPECT_EQ(SplitColorToHsl(clBtnFace), SplitColorToHsl(clCard));
}

TEST(Colors, ShadeAndMix) {
  // On a circle of 239 steps pure green lies at 79.67, so hue 80 is a third of a step past it and
  // shows a trace of blue: 0.33 / 39.83 * 255 is about 2.
  EXPECT_EQ(ColorFromHsl(80, 240, 120), Rgb(0, 255, 2)) << "the circle of hues closes at 239";
  EXPECT_EQ(ColorFromHsl(100, 240, 0), clBlack);
  EXPECT_EQ(LightenColor(clNavy, 255), clWhite);
  EXPECT_EQ(DarkenColor(clYellow, 255), clBlack);
  EXPECT_EQ(ShiftColorLuminance(clRed, -60), clMaroon);
  EXPECT_EQ(ShiftColorLuminance(clBtnFace, 0), clBtnFace);
  // The amount is the first colour's share of 255: 51 leaves 51 of red and 204 of blue.
  EXPECT_EQ(MixColors(clRed, clBlue, 51), Rgb(51, 0, 204));
  // Half of 239 is 119.5, so a turn of 120 goes slightly past cyan and green falls to 252.
  EXPECT_EQ(OppositeHueColor(clRed, 120), Rgb(0, 252, 255));
  EXPECT_TRUE(ColorsAreSimilar(clRed, Rgb(200, 20, 0)));
  EXPECT_FALSE(ColorsAreSimilar(clRed, clMaroon));
}

TEST(Frames, DrawOnlyTheChosenSidesAndShrinkByThem) {
  EXPECT_THAT(
      Rows(Drawn(4, 3,
                 [](TCanvas& canvas, const TRect& rect) {
                   // Only the chosen sides shrink the rectangle, so the right stays at 4. The
                   // bottom line is drawn over the left one, as the blue corner in the expected
                   // rows shows.
                   EXPECT_EQ(PaintSideLines(canvas, rect, clRed, {sdLeft, sdTop, sdBottom}, clBlue), TRect(1, 1, 4, 2));
                   // With clNone for both colours nothing is painted, yet the two rings still take
                   // their room: the right side goes from 4 to 2.
                   EXPECT_EQ(PaintBevelRings(canvas, rect, clNone, {sdRight}, 2, clNone), TRect(0, 0, 2, 3));
                 })),
      ElementsAre("rrrr", "r...", "bbbb"));
  // Two rings, shadow then highlight at the top left and the reverse at the bottom right. In each
  // ring the bottom and right lines own the corners they share, and the centre pixel stays
  // untouched.
  EXPECT_THAT(Rows(Drawn(5, 5, [](TCanvas& canvas, const TRect& rect) { PaintFrameStyle(canvas, rect, fsGroove); })),
              ElementsAre("ssssh", "shhsh", "sh.sh", "ssssh", "hhhhh"));
  EXPECT_THAT(Rows(Drawn(6, 5,
                         [](TCanvas& canvas, const TRect& rect) {
                           // Without sdBottom the sides run straight to the last row, and only the
                           // upper corners are rounded.
                           PaintRoundedOutline(canvas, rect, clRed, {sdLeft, sdTop, sdRight});
                         })),
              ElementsAre("..rr..", ".r..r.", "r....r", "r....r", "r....r"));
}

TEST(Frames, BorderIsAsThickAsItClaimsInEveryStyle) {
  for (int style = fsNone; style <= fsFlatRounded; ++style) {
    const TUiBorder border{
        .Outer = TFrameStyleEx(style), .Inner = fsFlat, .Width = 2, .BevelWidth = 3, .BandColor = clRed};
    const TBitmap drawn = Drawn(20, 20, [&](TCanvas& canvas, const TRect& rect) {
      // Layout relies on Shrink and drawing on PaintControlBorder, so the two must agree for each
      // style or the content would overlap the border or leave a gap.
      EXPECT_EQ(PaintControlBorder(canvas, rect, border), border.Shrink(rect, true)) << style;
    });
    const int inside = border.Shrink(drawn.Rect(), true).Left;
    // The first pixel inside must be untouched, so the border is no thicker than it claims. One
    // step out is the flat inner frame, and two steps out the band must show its red.
    EXPECT_EQ(drawn.Pixel(inside, 10), clNone) << style;
    EXPECT_EQ(drawn.Pixel(inside - 2, 10), clRed) << style;
  }
}

TEST(Bitmaps, TileClipsAndKeysAndEndsOnAnEmptyBitmap) {
  const TBitmap tile = Drawn(2, 2, [](TCanvas& canvas, const TRect& rect) {
    canvas.FillRect(rect, clBlack);
    canvas.SetPixel(0, 0, clRed);
    canvas.SetPixel(1, 1, clBlue);
  });
  EXPECT_THAT(Rows(Drawn(5, 4,
                         [&](TCanvas& canvas, const TRect& rect) {
                           // An empty bitmap has no width to step by, so a tiling loop without a
                           // check for it would never advance.
                           TileTransparentBitmap(canvas, {}, rect, clBlack);
                           // The area is 3 by 3 and the tile 2 by 2, so the second column and row
                           // of tiles are cut in half. Black is the key and lets the ground
                           // through.
                           TileTransparentBitmap(canvas, tile, {1, 0, 4, 3}, clBlack);
                           // The source is the one blue pixel at (1, 1), stretched to two pixels
                           // in the bottom row.
                           DrawTransparentBitmapRect(canvas, tile, {3, 3, 5, 4}, {1, 1, 2, 2}, clBlack);
                         })),
              ElementsAre(".r.r.", "..b..", ".r.r.", "...bb"));
}

TEST(Bitmaps, AStretchIsMaskedAfterItsPixelsAreStretched) {
  const TBitmap pair = Drawn(3, 1, [](TCanvas& canvas, const TRect&) {
    canvas.SetPixel(0, 0, clRed);
    canvas.SetPixel(1, 0, clBlack);
    canvas.SetPixel(2, 0, clBlue);
  });
  EXPECT_THAT(Rows(Drawn(7, 3,
                         [&](TCanvas& canvas, const TRect&) {
                           // Five columns take source pixels 0, 0, 1, 2, 2, so the key colour
                           // stays exact and leaves a clear gap. Blended pixels would no longer
                           // equal the key and would show as '?'.
                           StretchTransparentBitmap(canvas, pair, {0, 0, 5, 2}, pair.Rect(), clBlack);
                           StretchTransparentBitmap(canvas, pair, {5, 2, 7, 3}, {1, 0, 3, 1}, clBlack);
                           // A target of no width must draw nothing and must not divide by its
                           // size.
                           StretchTransparentBitmap(canvas, pair, {0, 2, 0, 3}, pair.Rect(), clBlack);
                         })),
              ElementsAre("rr.bb..", "rr.bb..", "......b"));
}

TEST(Bitmaps, APaletteIsCopiedWholeOrRefused) {
  const auto palette = [](std::uint16_t version, int count, std::vector<TColor> entries) {
    return std::make_shared<const TUiLogPalette>(TUiLogPalette{version, count, std::move(entries)});
  };
  const std::vector<TColor> many(300, clRed);
  // Each source breaks one rule: the version, a negative count, fewer entries than declared, and a
  // count too large to create. The last holds all its 300 entries, so reading them is not what
  // fails.
  const std::pair<TUiPalette, const char*> refused[] = {
      {palette(0x200, 1, {clRed}), "Invalid palette in CopyPalette"},
      {palette(0x300, -1, {clRed}), "Invalid palette in CopyPalette"},
      {palette(0x300, 3, {clRed, clLime}), "Cannot get palette entries in CopyPalette"},
      {palette(0x300, 300, many), "Cannot create palette in CopyPalette"}};
  for (const auto& [source, message] : refused) {
    try {
      CopyPalette(source);
      // Reached only when nothing was thrown; without it a palette wrongly accepted would pass
      // unnoticed.
      ADD_FAILURE() << message;
    } catch (const EException& error) {
      EXPECT_EQ(error.Message(), message);
    }
  }
  EXPECT_EQ(CopyPalette(nullptr), nullptr);
  // The declared count decides, not the entries held: a count of 0 gives no palette although one
  // entry is there, and below a count of 2 copies two of three.
  EXPECT_EQ(CopyPalette(palette(0x300, 0, {clRed})), nullptr) << "no entries";
  const TUiPalette source = palette(0x300, 2, {clRed, clLime, clBlue});
  const TUiPalette copy = CopyPalette(source);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, source);
  EXPECT_EQ(std::tuple(copy->Version, copy->NumEntries), std::tuple(0x300, 2));
  EXPECT_THAT(copy->Entries, ElementsAre(clRed, clLime)) << "as many as it declares";
}

TEST(Gradients, RunFromStartToStopInEachDirection) {
  // The points are for a picture of 41 by 21, whose odd sides give an exact middle pixel at (20,
  // 10). The horizontal directions have horizontal bands, so gdHorizontalEnd runs from the top row
  // to the bottom one.
  const struct {
    TGradientDirection direction;
    TPoint start, stop;
  } cases[] = {{gdDiagonalUp, {0, 20}, {40, 0}},        {gdDiagonalDown, {0, 0}, {40, 20}},
               {gdHorizontalEnd, {40, 0}, {0, 20}},     {gdVerticalEnd, {0, 20}, {40, 0}},
               {gdHorizontalCenter, {20, 20}, {0, 10}}, {gdVerticalCenter, {40, 10}, {20, 0}},
               {gdHorizontalBox, {40, 10}, {11, 10}},   {gdVerticalBox, {20, 0}, {20, 6}},
               {gdSquareBox, {0, 10}, {20, 10}},        {gdBigSquareBox, {20, 20}, {11, 6}}};
  for (const auto& c : cases) {
    const TBitmap drawn = Drawn(41, 21, [&](TCanvas& canvas, const TRect& rect) {
      FillGradient(canvas, rect, c.direction, clRed, clBlue);
      // Empty, single-pixel and tiny areas leave few or no steps between the colours. They lie
      // within x 30 to 34 and y 2 to 6, clear of the points read below.
      for (const int size : {0, 1, 5}) FillGradient(canvas, {30, 2, 30 + size, 2 + size}, c.direction, clRed, clBlue);
    });
    EXPECT_EQ(drawn.Pixel(c.start.X, c.start.Y), clRed) << c.direction;
    EXPECT_EQ(drawn.Pixel(c.stop.X, c.stop.Y), clBlue) << c.direction;
  }
  EXPECT_THAT(Rows(Drawn(6, 5,
                         [](TCanvas& canvas, const TRect& rect) {
                           // The frame is 2 pixels thick, so of 6 by 5 only two pixels in the
                           // middle row stay untouched.
                           PaintGradientFrame(canvas, rect, gdHorizontalEnd, clRed, clBlue);
                         })),
              ElementsAre("rrrrrr", "??????", "??..??", "??????", "bbbbbb"));
}

TEST(Captions, LoseTheirAcceleratorsAndEndInAWholeCharacter) {
  // A single ampersand goes, a pair becomes one, and a last one with nothing after it stays.
  EXPECT_EQ(StripAccelerators("&Save && go&"), "Save & go&");
  TestForm form;
  auto& label = form.Add<TUiLabel>();
  const std::pair<QString, char32_t> cases[] = {
      {"Mute", U'e'}, {"&", U'&'}, {"增益", U'益'}, {"Gain \U0001F50A", 0x1F50A}};
  for (const auto& [caption, last] : cases) {
    label.SetCaption(caption);
    EXPECT_EQ(LastCharOf(label.Caption()), last) << caption.toStdString();
  }
}

TEST(Captions, DrawCanvasTextMeasuresInPlaceAndEndsAtANul) {
  TRect measured{0, 0, 80, 0};
  int height = 0;
  const TBitmap blank = Drawn(80, 20, [&](TCanvas& canvas, const TRect&) {
    // The NUL is joined on as a QChar, since a C string would end there. Only "Gain" may be
    // measured, and the 80 given as the width is replaced by the width of the text.
    height = DrawCanvasText(canvas, QString("Gain") + QChar(0) + "Trim", measured, dtCalcRect);
  });
  EXPECT_EQ(measured, TRect(0, 0, TFont().TextWidth("Gain"), TFont().TextHeight()));
  EXPECT_EQ(height, measured.Height());
  EXPECT_EQ(blank.Image(), TBitmap(80, 20).Image()) << "measuring draws nothing";
  TRect place{0, 0, 80, 20};
  const TBitmap drawn = Drawn(80, 20, [&](TCanvas& canvas, const TRect&) {
    canvas.Font.Color = clRed;
    EXPECT_GT(DrawCanvasText(canvas, "Gain", place, dtLeft), 0);
  });
  // Without dtCalcRect the rectangle is only read, so it must come back unchanged.
  EXPECT_EQ(place, TRect(0, 0, 80, 20));
  EXPECT_NE(drawn.Image(), TBitmap(80, 20).Image());
}

TEST(Frames, TheDropDownArrowIsDarkUnlessItsFaceIsTooDarkForIt) {
  struct Case {
    TColor face;
    TUiArrowStyle style;
    bool enabled;
    TColor ink;
  };
  // Visual styles draw a light arrow on their button; from Vista on every arrow is a plain triangle.
  const auto check = [](std::initializer_list<Case> cases) {
    for (const auto& [face, style, enabled, ink] : cases)
      EXPECT_EQ(DropDownArrowColor(face, style, enabled), ink) << face << ' ' << int(style) << enabled;
  };
  // The last row differs from the fourth in its face: a disabled arrow takes the shadow colour on
  // white but the highlight colour on clBtnFace.
  check({{clWhite, TUiArrowStyle::Classic, true, clBlack},
         {clWhite, TUiArrowStyle::Themed, true, clBlack},
         {clSilver, TUiArrowStyle::Plain, true, clBlack},
         {clWhite, TUiArrowStyle::Classic, false, clBtnShadow},
         {clWindow, TUiArrowStyle::Classic, true, clSecondaryText},
         {Rgb(0x70, 0, 0), TUiArrowStyle::Classic, true, clSecondaryText},
         {clBtnFace, TUiArrowStyle::Classic, false, clBtnHighlight}});
  // Stays in force to the end of the test, so the arrows painted below are drawn under this
  // version as well; it is needed for the chevron.
  const QScopedValueRollback xp(EmulatedWindowsVersion, TWindowsVersion{2, 5, 1});
  check({{clWindow, TUiArrowStyle::Themed, true, ColorToRGB(clBtnText)},
         {clWhite, TUiArrowStyle::Themed, true, clBlack},
         {clWhite, TUiArrowStyle::Themed, false, clBtnShadow},
         {clWhite, TUiArrowStyle::Classic, true, clBlack}});

  // A triangle, or a chevron with a notch above its middle; the canvas keeps its pen and brush.
  const auto arrow = [](TUiArrowStyle style) {
    return Drawn(16, 20, [style](TCanvas& canvas, const TRect& rect) {
      // A brush other than the default is set first, so that a painter which merely resets the
      // brush would be caught.
      canvas.Brush.Color = clWindow;
      PaintDropDownArrow(canvas, rect, style, true);
      EXPECT_EQ(canvas.Brush, TBrush{clWindow});
      EXPECT_EQ(canvas.Pen, TPen{});
    });
  };
  const TBitmap triangle = arrow(TUiArrowStyle::Classic), chevron = arrow(TUiArrowStyle::Themed);
  // The two shapes are told apart on the middle column: the triangle is filled at row 8 and over
  // by row 12, while the chevron is open at row 8 and inked at row 12.
  EXPECT_EQ(std::tuple(triangle.Pixel(8, 8), triangle.Pixel(8, 12), triangle.Pixel(4, 8)),
            std::tuple(clSecondaryText, clNone, clNone));
  EXPECT_EQ(std::tuple(chevron.Pixel(8, 12), chevron.Pixel(8, 8)), std::tuple(ColorToRGB(clBtnText), clNone));
}

TEST(Theme, SchemeColoursNeedVisualStyles) {
  // With visual styles off, even a named scheme falls back to the plain system colour.
  EXPECT_EQ(SchemeGradientColors(gcsMSOffice).Start, clWindow);
  EXPECT_EQ(ThemeElementColor(TUiThemeColor::GroupBoxText), clBtnFace);
  SetVisualStylesEnabled(true);
  // The switch is shared by the whole process, so it has to be turned off again or later tests
  // would draw with theme colours.
  const auto restore = qScopeGuard([] { SetVisualStylesEnabled(false); });
  EXPECT_EQ(SchemeFlatColor(gcsMSOffice), Rgb(87, 127, 191));
  EXPECT_EQ(SchemeGradientColors(gcsSystem).Start, clWindow);
}

TEST(Theme, VersionsCompareAcrossFamilies) {
  const QScopedValueRollback host(EmulatedWindowsVersion, TWindowsVersion{2, 5, 1});
  // The added bit 0x80 must not keep the version from being recognised.
  EXPECT_TRUE(IsWindowsVersion(winXP | 0x80));
  EXPECT_TRUE(IsWindowsVersionOrLater(win98));
  EXPECT_FALSE(IsWindowsVersionOrLater(winVista));
  // A number that stands for no known version counts as not reached.
  EXPECT_FALSE(IsWindowsVersionOrLater(9));
  // The first number is the family. 4.90 is above NT's 4.0 by number alone, but belongs to the
  // other family and so does not count as later. The rollback above undoes this assignment too.
  EmulatedWindowsVersion = {1, 4, 90};
  EXPECT_FALSE(IsWindowsVersionOrLater(winNT4));
}

TEST(Frames, ARectangleAsLargeAsIntAllowsIsFramedAndFilledWithinInt) {
  constexpr int kMin = INT_MIN, kMax = INT_MAX;
  // Outward from the ends of int, the sides stay at them.
  EXPECT_EQ(InsetSides({kMin, kMin, kMax, kMax}, kAllSides, -5), (TRect{kMin, kMin, kMax, kMax}));
  // A negative inset moves the chosen sides outward: the bottom goes from 9 to 14, the left is
  // already at the lowest int and stays, and the others are not touched.
  EXPECT_EQ(InsetSides({kMin, 0, kMax, 9}, {sdLeft, sdBottom}, -5), (TRect{kMin, 0, kMax, 14}));
  // The sanitizer's build tells of any sum that leaves int on the way.
  TBitmap picture(40, 30), tile(3, 3);
  TCanvas canvas(picture);
  // The first rectangle is wider and higher than an int can express, the second only wider, so
  // width and height are each put to the test. No pixel is checked: the calls have to finish
  // without overflow.
  for (const TRect& huge : {TRect{kMin, kMin, kMax, kMax}, TRect{kMin + 3, -5, kMax - 2, 5}}) {
    for (int style = fsNone; style <= fsStatus; ++style) {
      PaintFrameStyle(canvas, huge, static_cast<TFrameStyle>(style));
      PaintColoredFrameStyle(canvas, huge, clRed, static_cast<TFrameStyle>(style));
    }
    PaintRoundedOutline(canvas, huge, clRed);
    PaintCutOutline(canvas, huge, clRed);
    DrawTransparentBitmap(canvas, tile, huge, clNone);
    // Stepping 3 pixels at a time over the whole range of int would take over a billion steps a
    // row, so the work must be limited to the 40 by 30 canvas.
    TileTransparentBitmap(canvas, tile, huge, clNone);
    DrawCenteredText(canvas, "Text", huge);
    PaintThemedButton(canvas, huge, TUiThemeState{});
  }
}

TEST(ColourScheme, IsReadFromItsStoreAndIsTheDefaultWhereTheStoreCannotBeReadAtOnce) {
  const TSettingsPlaces places;
  const auto restore = qScopeGuard([] { ReloadXPColorScheme(); });
  const QString store = places.User() + "/Microsoft/Windows.conf";
  QDir().mkpath(places.User() + "/Microsoft");
  // The temporary QSettings writes its file when it is destroyed at the end of this statement, so
  // the next line already finds it.
  QSettings(store, QSettings::IniFormat).setValue("CurrentVersion/ThemeManager/ColorName", "Metallic");
  // "Metallic" gives 2, which differs from the default 0 expected below, so this shows that the
  // store was really read.
  EXPECT_EQ(ReadXPColorScheme(), 2);
  // The path has to be free, because the first pass of the loop puts a pipe in the same place.
  QFile::remove(store);
  // Opening a pipe to read normally blocks until someone opens it to write. Each place where the
  // settings may be looked up gets one in turn, and the read must give the default at once.
  for (const QString& file : {store, places.User() + "/Microsoft.conf", places.Second() + "/Microsoft.conf"}) {
    SCOPED_TRACE(file.toStdString());
    if (file.startsWith(places.Second()) && !places.SystemFollowsTheList()) continue;
    const TUnwrittenPipe pipe(file, std::chrono::seconds(5));
    EXPECT_EQ(ReadXPColorScheme(), 0);
    EXPECT_FALSE(pipe.Waited()) << "the scheme's store waited for someone to write to the pipe";
  }
}

}  // namespace
