// Smooth drawing and the fill description.
#include <QBuffer>
#include <QClipboard>
#include <QColorSpace>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "Sheet.h"
#include "platform/Files.h"
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/FileSizeLimit.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/faders/drawing/ColorBands.h"
#include "widgets/faders/fader/FacePainter.h"
#include "widgets/faders/fill/Fill.h"

namespace {

using enum TGPStatus;

// The opaque ARGB forms are for brushes and `GetPixel`. Pixels read through `Bitmap().Pixel` are
// compared with the plain `clRed` and `clBlue`, so the two families of constants are not
// interchangeable.
const TArgb kRed = OpaqueArgb(clRed), kBlue = OpaqueArgb(clBlue);

// The order of calls matters here. A successful `Invert` does not wipe out the earlier failure, so
// `Clone` still refuses. `GetLastStatus` hands the failure over and clears it, and after that
// `Clone` works.
TEST(Drawing, AFailureIsRememberedUntilItIsAskedFor) {
  // A matrix of six zeros has determinant 0 and so no inverse, which makes it a handy source of a
  // genuine failure.
  TGPMatrix flat({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(flat.Invert(), InvalidParameter);
  flat.Reset();
  EXPECT_EQ(flat.Invert(), Ok);
  EXPECT_FALSE(flat.Clone());
  EXPECT_EQ(flat.GetLastStatus(), InvalidParameter);
  EXPECT_TRUE(flat.Clone());

  // Bytes that are no picture leave the graphics without anything to draw on. Calls that return a
  // status report `InvalidParameter`, while a getter has to say so through the special Invalid
  // value of its own enum.
  TGPImage broken(QByteArray("no picture"));
  TGPGraphics nowhere(broken);
  EXPECT_EQ(nowhere.Clear(kRed), InvalidParameter);
  EXPECT_EQ(nowhere.GetSmoothingMode(), SmoothingModeInvalid);

  // The path of a 10 by 10 square with no rounding takes two surround colours but not five, and a
  // pair of empty lists is no interpolation.
  TGPPathGradientBrush brush(CreateFillRoundPath({0, 0, 10, 10}, 0));
  EXPECT_EQ(brush.SetSurroundColors({kRed, kBlue}), Ok);
  EXPECT_EQ(brush.SetSurroundColors(QList<TArgb>(5)), InvalidParameter);
  EXPECT_EQ(brush.SetInterpolationColors({}, {}), InvalidParameter);
  // Two colours were set and the array holds one, so the request is refused instead of being half
  // filled.
  TArgb room[1];
  int count = 1;
  EXPECT_EQ(brush.GetSurroundColors(room, count), InsufficientBuffer);
}

TEST(Drawing, SurroundColoursAreGivenOnlyWhereTheCallerHasRoomForThemAll) {
  // Two colours are set, so a call succeeds when both the span and the claimed count reach 2. The
  // count is rewritten to 2 on success and keeps the claimed value on refusal. An empty span that
  // still points into `room` counts as too small, whereas a default span, which points nowhere, is
  // an invalid parameter.
  TGPPathGradientBrush brush(CreateFillRoundPath({0, 0, 10, 10}, 0));
  ASSERT_EQ(brush.SetSurroundColors({kRed, kBlue}), Ok);
  TArgb room[3] = {};
  // The room in the list, the room the caller claims, and what comes back with the count afterwards.
  const std::tuple<std::span<TArgb>, int, TGPStatus, int> cases[] = {
      {room, 3, Ok, 2},
      {room, 2, Ok, 2},
      {room, 1, InsufficientBuffer, 1},
      {room, 0, InsufficientBuffer, 0},
      {std::span(room, 0), 3, InsufficientBuffer, 3},
      {std::span(room, 1), 3, InsufficientBuffer, 3},
      {{}, 3, InvalidParameter, 3},
  };
  for (const auto& [colors, claimed, status, after] : cases) {
    // The count goes in as the caller's claim and comes out as the number of colours delivered,
    // hence a fresh copy for each case.
    int count = claimed;
    EXPECT_EQ(brush.GetSurroundColors(colors, count), status) << colors.size() << " " << claimed;
    EXPECT_EQ(count, after) << colors.size() << " " << claimed;
  }
  // This is checked after the refused calls have run, so it also shows that none of them left
  // other values in the first two places.
  EXPECT_EQ(std::vector(room, room + 2), (std::vector{kRed, kBlue}));
}

TEST(Drawing, MatricesActInTheirOrder) {
  const auto moved = [](const TGPMatrix& matrix, TGPPoint point) {
    // `point` is a by-value copy, so it can be transformed in place and returned.
    matrix.TransformPoints(std::span(&point, 1));
    return TPoint::From(point);
  };
  // Appended, the rotation follows the scaling: (11, 5) becomes (22, 10), which lies 12 to the
  // right of the centre (10, 10) and turns to 12 below it, (10, 22). Prepended, the rotation comes
  // first: (11, 10) turns to (10, 11) and is then doubled to (20, 22).
  for (const auto& [order, expected] : {std::pair(MatrixOrderAppend, TPoint{10, 22}), {MatrixOrderPrepend, {20, 22}}}) {
    TGPMatrix matrix;
    matrix.Scale(2, 2);
    matrix.RotateAt(90, {10, 10}, order);
    EXPECT_EQ(moved(matrix, {11, order == MatrixOrderAppend ? 5 : 10}), expected);
  }
  // The three points are where the rectangle's top left, top right and bottom left corners go.
  // (20, 12) lies on the right edge, a fifth of the way down, so it lands at (0, 100) plus a fifth
  // of (50, 0), which is (10, 100).
  EXPECT_EQ(moved(TGPMatrix({10, 10, 10, 10}, {{{0, 0}, {0, 100}, {50, 0}}}), {20, 12}), (TPoint{10, 100}));
}

TEST(Drawing, ShapesLandOnTheirPixelsWithinTheClip) {
  const TGPSolidBrush red(kRed);
  const TGPImage square(SolidPicture(4, 4, clRed));
  // The shapes are given as left, top, width and height, but the expected extents as left, top,
  // right and bottom, with right and bottom just past the last pixel. The first case therefore
  // turns {2, 3, 5, 6} into {2, 3, 7, 9}.
  const std::pair<std::function<void(TGPGraphics&)>, TRect> cases[] = {
      {[&](TGPGraphics& g) {
         g.FillRectangle(red, {2, 3, 5, 6});
       },
       {2, 3, 7, 9}},
      {[&](TGPGraphics& g) {
         // An outline runs along the right and bottom edges as well, at column 7 and row 9, so it
         // reaches one pixel further than the fill of the same rectangle.
         g.DrawRectangle(TGPPen(kRed), {2, 3, 5, 6});
       },
       {2, 3, 8, 10}},
      {[&](TGPGraphics& g) {
         // The expected extent is what comes of rounding each number to the nearest even integer:
         // left 0.5 to 0, top 1.5 to 2, width 10.5 to 10 and height 2.5 to 2. Rounding halves
         // upwards would move the picture and make it larger.
         g.DrawImageRect(square, {0.5, 1.5, 10.5, 2.5});
       },
       {0, 2, 10, 4}},
      {[&](TGPGraphics& g) {
         // The source rectangle reaches beyond the 4 by 4 picture. Columns 2 and 3 are half of its
         // width and rows 0 to 3 half of its height, so the picture covers half of the target each
         // way and the rest stays empty.
         g.DrawImage(square, {0, 0, 16, 16}, {2, 0, 4, 8}, UnitPixel);
       },
       {0, 0, 8, 8}},
      {[&](TGPGraphics& g) {
         // The texture is anchored at the origin of the drawing and not at the rectangle. The fill
         // starts at (1, 1) and so shows what is left of the single clamped tile, up to (4, 4).
         g.FillRectangle(TGPTextureBrush(square, WrapModeClamp), {1, 1, 20, 20});
       },
       {1, 1, 4, 4}},
      {[&](TGPGraphics& g) {
         // The rotation must leave no trace after the reset. The scaling, added after the
         // translation, acts on the tile first: 4 pixels become 8 wide and then move by 5, giving
         // columns 5 to 13. In the other order the offset would be doubled too.
         TGPTextureBrush moved(square, WrapModeTile);
         moved.RotateTransform(90);
         moved.ResetTransform();
         moved.SetWrapMode(WrapModeClamp);
         moved.TranslateTransform(5, 6);
         moved.ScaleTransform(2, 1);
         g.FillRectangle(moved, {0, 0, 20, 20});
       },
       {5, 6, 13, 10}},
      {[&](TGPGraphics& g) {
         TGPGraphicsPath pie;
         // Angles run clockwise from the positive x axis because y points down, so 0 to 90 degrees
         // is the lower right quarter.
         pie.AddPie({0, 0, 20, 20}, 0, 90);
         g.FillPath(red, pie);
       },
       {10, 10, 20, 20}},
      {[&](TGPGraphics& g) {
         // Both clip rectangles are given under the shifted transform, so columns 0 to 10 become 5
         // to 15. `Clear` keeps to the clip as well: rows 0 to 4 are excluded and stay empty.
         g.SetTransform(TGPMatrix({1, 0, 0, 1, 5, 0}));
         g.SetClip(TGPRegion(TGPRectF(0, 0, 10, 10)));
         g.ExcludeClip(TGPRectF(0, 0, 10, 4));
         g.Clear(kRed);
       },
       {5, 4, 15, 10}}};
  for (const auto& [draw, extent] : cases) EXPECT_EQ(ExtentOf(Drawn(30, 30, draw)), extent);
}

TEST(Drawing, GradientsRunTheirWay) {
  // Between red and blue the blue channel tells how far the gradient has come: 0 at the start,
  // about 128 halfway and 255 at the end.
  const auto blueAt = [](const TGPBrush& brush, TPoint at) {
    return BlueOf(Drawn(100, 40, [&](TGPGraphics& g) { g.FillRectangle(brush, {0, 0, 100, 40}); }).Pixel(at.X, at.Y));
  };
  // Each case names a point at the start, in the middle and at the end. For a diagonal the halfway
  // line passes through the two other corners, which is why a corner serves as the middle there.
  const std::tuple<TGPLinearGradientMode, TPoint, TPoint, TPoint> cases[] = {
      {LinearGradientModeHorizontal, {0, 39}, {50, 0}, {99, 0}},
      {LinearGradientModeVertical, {99, 0}, {0, 20}, {0, 39}},
      {LinearGradientModeForwardDiagonal, {0, 0}, {99, 0}, {99, 39}},
      {LinearGradientModeBackwardDiagonal, {99, 0}, {0, 0}, {0, 39}}};
  for (const auto& [mode, start, middle, end] : cases) {
    TGPLinearGradientBrush brush({0, 0, 100, 40}, kRed, kBlue, mode);
    EXPECT_NEAR(blueAt(brush, start), 0, 6) << mode;
    EXPECT_NEAR(blueAt(brush, middle), 128, 6) << mode;
    EXPECT_NEAR(blueAt(brush, end), 255, 6) << mode;
    // With gamma correction the halfway point mixes light instead of channel values: half the
    // light under a 2.2 power is 255 * 0.5^(1/2.2), about 186. The ends of the gradient do not
    // depend on this.
    brush.SetGammaCorrection(true);
    EXPECT_NEAR(blueAt(brush, middle), 186, 6) << mode;
  }
  // These are the values on either side of the four modes above. Such a brush reports the failure
  // from its construction, and filling with it leaves the picture empty.
  for (const int outOfRange : {-1, 4}) {
    TGPLinearGradientBrush brush({0, 0, 100, 40}, kRed, kBlue, TGPLinearGradientMode(outOfRange));
    EXPECT_EQ(brush.GetLastStatus(), InvalidParameter) << outOfRange;
    EXPECT_TRUE(ExtentOf(Drawn(100, 40, [&](TGPGraphics& g) { g.FillRectangle(brush, {0, 0, 100, 40}); })).IsEmpty());
  }
  // Blue sits at the centre and red on the rim. (75, 20) and (50, 30) are both halfway to the rim,
  // along the long and the short axis, so the gradient must follow the ellipse and not a circle.
  TGPPathGradientBrush round = EllipseGradient({0, 0, 100, 40}, {50, 20}, kBlue, kRed);
  EXPECT_NEAR(blueAt(round, {50, 20}), 255, 12);
  EXPECT_NEAR(blueAt(round, {75, 20}), 128, 12);
  EXPECT_NEAR(blueAt(round, {50, 30}), 128, 12);
  // With the centre as red as the rim no blue may remain, wherever the centre point is moved.
  round.SetCenterColor(kRed);
  round.SetCenterPoint({25, 20});
  EXPECT_NEAR(blueAt(round, {50, 20}), 0, 12);
}

TEST(Drawing, TextIsMeasuredWrappedAndAligned) {
  const TFont missing{"No Such Face", 14, clRed, {fsBold, fsStrikeOut}};
  const TGPFont font = TGPGraphics::MakeFont(missing);
  EXPECT_EQ(TGPFontFamily(missing.Name).Status(), FontFamilyNotFound);
  // A family that is not found falls back to Arial with size and bold kept. The strike-out is
  // missing from the resulting font on purpose of this comparison, which expects `fsBold` alone.
  EXPECT_EQ(font.ToQt(), (TFont{"Arial", 14, clRed, {fsBold}}.ToQt()));
  EXPECT_EQ(TGPGraphics::TextWidth("", missing), 0);

  const TGPRectF line = TGPGraphics::MeasureString("one two", font);
  // The room is 5 narrower than the whole line, which forces a break between the words and so
  // exactly two line heights. Far alignment puts the measured right edge on the right edge of the
  // room.
  const TGPRectF wrapped =
      TGPGraphics::MeasureString("one two", font, {0, 0, line.width() - 5, 100}, {.Alignment = StringAlignmentFar});
  EXPECT_EQ(wrapped.height(), 2 * line.height());
  EXPECT_DOUBLE_EQ(wrapped.right(), line.width() - 5);

  // The box starts with no size. `dtCalcRect` makes `DrawText` set the box to the size of the text
  // and draw nothing; the second call then draws into that very box, so these steps cannot be
  // swapped.
  TRect box{3, 4, 3, 4};
  EXPECT_TRUE(ExtentOf(Drawn(99, 40, [&](TGPGraphics& g) { g.DrawText("one ", box, missing, dtCalcRect); })).IsEmpty());
  EXPECT_EQ(box.Width(), TGPGraphics::TextWidth("onei", missing) - 6);
  const TRect ink = ExtentOf(Drawn(99, 40, [&](TGPGraphics& g) { g.DrawText("one ", box, missing, 0); }));
  // The emptiness check is needed because an empty extent could pass the containment check without
  // any text having been drawn.
  EXPECT_TRUE(!ink.IsEmpty() && ink.Intersected(box) == ink);
}

TEST(Drawing, TrimmingEndsALineThatDoesNotFitAtACharacterOrAWord) {
  const TGPFont font = TGPGraphics::MakeFont({.Name = "Arial", .Size = 14});
  const QString text = "alpha beta gamma", ellipsis(QChar(0x2026));
  const TGPRectF line = TGPGraphics::MeasureString(text, font);
  // Room for "alpha bet…", and so for "alpha beta", but not for "alpha beta…".
  const TGPRectF room(0, 0, TGPGraphics::MeasureString("alpha bet" + ellipsis, font).width() + 1, line.height());
  // Lays the text out in the same narrow room and returns the text of each resulting line,
  // ellipsis included.
  const auto lines = [&](TGPStringTrimming trimming, int flags) {
    QStringList texts;
    for (const auto& each : TGPStringLayout(text, font, room, {.FormatFlags = flags, .Trimming = trimming}).Lines)
      texts.append(each.Text);
    return texts;
  };
  // The first list is expected without wrapping, the second with it. Unwrapped, plain trimming at
  // a character leaves the text whole, while trimming at a word goes back to the last word that
  // fits. The ellipsis needs room too: "alpha beta…" is too wide, so the word variant falls back
  // to "alpha…". Wrapped, the room is one line high, and of these modes only `StringTrimmingNone`
  // still keeps "gamma" as a second line.
  const std::tuple<TGPStringTrimming, QStringList, QStringList> cases[] = {
      {StringTrimmingNone, {text}, {"alpha beta", "gamma"}},
      {StringTrimmingCharacter, {text}, {"alpha beta"}},
      {StringTrimmingWord, {"alpha beta"}, {"alpha beta"}},
      {StringTrimmingEllipsisCharacter, {"alpha bet" + ellipsis}, {"alpha bet" + ellipsis}},
      {StringTrimmingEllipsisWord, {"alpha" + ellipsis}, {"alpha" + ellipsis}}};
  for (const auto& [trimming, inOneLine, wrapped] : cases) {
    EXPECT_EQ(lines(trimming, StringFormatFlagsNoWrap), inOneLine) << trimming;
    EXPECT_EQ(lines(trimming, 0), wrapped) << trimming;
  }
}

TEST(Drawing, AttributesAdjustColours) {
  // Rows stand for the incoming red, green, blue, alpha and a constant, columns for the outgoing
  // channels. The 1 in the third column of the first row sends red to blue, and the 0.5 halves
  // alpha: FF804000 becomes 80004080.
  constexpr TGPColorMatrix kSwapAndFade = {{{0, 0, 1}, {0, 1}, {1}, {0, 0, 0, 0.5}, {0, 0, 0, 0, 1}}};
  // All cases start from FF804000, that is red 128, green 64 and blue 0. Gamma 2 squares each
  // share: 128 * 128 / 255 is about 64 (hex 40) and 64 * 64 / 255 about 16 (hex 10). Threshold 0.4
  // lies at 102, so red goes to 255 and the other two to 0.
  const std::pair<std::function<void(TGPColorAdjustment&)>, TArgb> cases[] = {
      {[](auto& a) {
         // The key is a range per channel. Red 80 lies within 70 to 90, green 40 within 00 to 50
         // and blue 00 within 00 to 20 (all hex), so the colour becomes fully transparent.
         a.ColorKey = {0xFF700000, 0xFF905020};
       },
       0},
      {[](auto& a) {
         a.RemapTable = {{0xFF804000, kBlue}};
       },
       kBlue},
      {[&](auto& a) { a.ColorMatrix = kSwapAndFade; }, 0x80004080},
      {[](auto& a) { a.Gamma = 2; }, 0xFF401000},
      {[](auto& a) { a.Threshold = 0.4; }, kRed},
      {[](auto& a) { a.OutputChannel = ColorChannelFlagsY; }, 0xFF000000},
      {[](auto& a) { a.Threshold = 0.4, a.NoOp = true; }, 0xFF804000}};
  for (const auto& [set, expected] : cases) {
    TGPImageAttributes attributes;
    set(attributes.Adjustment());
    // The pen kind gets an adjustment of its own that does nothing, so the first call below must
    // leave the colour alone. The bitmap kind has none of its own and falls back to the default
    // one, so the second call applies it, once.
    attributes.SetToIdentity(ColorAdjustTypePen);
    TArgb color = 0xFF804000;
    attributes.GetAdjustedPalette({&color, 1}, ColorAdjustTypePen);
    attributes.GetAdjustedPalette({&color, 1}, ColorAdjustTypeBitmap);
    EXPECT_EQ(color, expected) << std::hex << color;
  }
}

/// Three pixels: brown, grey and blue.
constexpr TArgb kBrown = 0xFF804000, kGrey = 0xFF808080, kSky = 0xFF2060C0;

TGPBitmap ThreePixels() {
  TGPBitmap picture(3, 1);
  for (int x = 0; x < 3; ++x) picture.SetPixel(x, 0, std::array{kBrown, kGrey, kSky}[x]);
  return picture;
}

/// The pixels that the three pixels come out as when drawn with `attributes`, past their end as far as `width`.
std::vector<TArgb> DrawnWith(const TGPImageAttributes& attributes, int width = 3) {
  const TGPBitmap source = ThreePixels();
  // The bitmap starts out transparent, so a pixel the drawing does not reach shows up as 0 instead
  // of as one of the three colours.
  TGPBitmap target(width, 1);
  TGPGraphics graphics(target);
  // Source and target rectangles have the same size, so pixels map one to one without blending.
  // With `width` above 3 the source rectangle runs past the picture, and the wrap mode decides
  // what appears there.
  EXPECT_EQ(graphics.DrawImage(source, {0, 0, double(width), 1}, {0, 0, double(width), 1}, UnitPixel, attributes), Ok);
  std::vector<TArgb> pixels(width);
  for (int x = 0; x < width; ++x) target.GetPixel(x, 0, pixels[x]);
  return pixels;
}

constexpr TGPColorMatrix kSwapRedAndBlue = {{{0, 0, 1}, {0, 1}, {1}, {0, 0, 0, 1}, {}}};
// Each channel becomes one minus itself: the diagonal of -1 negates it and the last row adds 1.
// Brown 804000 turns into 7FBFFF. Alpha keeps its factor 1 and gets no constant.
constexpr TGPColorMatrix kInverted = {{{-1}, {0, -1}, {0, 0, -1}, {0, 0, 0, 1}, {1, 1, 1, 0, 1}}};
// The colour rows are empty, so any colour goes to black, while alpha passes through unchanged.
constexpr TGPColorMatrix kBlack = {{{}, {}, {}, {0, 0, 0, 1}, {}}};

TEST(Drawing, ImageAttributesTakeEffectWhenAPictureIsDrawnWithThem) {
  const TGPColorMap toBlue[] = {{kBrown, kBlue}};
  // Each row holds a name for messages, the calls to make, and what brown, grey and sky must look
  // like afterwards. Most settings come in pairs, set and then cleared, and the cleared one must
  // give back the three original colours.
  const std::tuple<const char*, std::function<void(TGPImageAttributes&)>, std::vector<TArgb>> cases[] = {
      {"none", [](auto&) {}, {kBrown, kGrey, kSky}},
      {"threshold", [](auto& a) { a.SetThreshold(0.4); }, {kRed, 0xFFFFFFFF, kBlue}},
      {"threshold cleared",
       [](auto& a) {
         // At 0.4 the limit is 102. Grey at 128 is above it in all channels and turns white. Sky
         // has 32, 96 and 192, so only its blue survives.
         a.SetThreshold(0.4);
         a.ClearThreshold();
       },
       {kBrown, kGrey, kSky}},
      {"gamma", [](auto& a) { a.SetGamma(2); }, {0xFF401000, 0xFF404040, 0xFF042491}},
      {"gamma cleared",
       [](auto& a) {
         a.SetGamma(2);
         a.ClearGamma();
       },
       {kBrown, kGrey, kSky}},
      {"no-op",
       [](auto& a) {
         // `SetNoOp` suspends the threshold without discarding it, as the next case shows:
         // `ClearNoOp` brings the threshold back without setting it again.
         a.SetThreshold(0.4);
         a.SetNoOp();
       },
       {kBrown, kGrey, kSky}},
      {"no-op cleared",
       [](auto& a) {
         a.SetThreshold(0.4);
         a.SetNoOp();
         a.ClearNoOp();
       },
       {kRed, 0xFFFFFFFF, kBlue}},
      {"remap table", [&](auto& a) { a.SetRemapTable(toBlue); }, {kBlue, kGrey, kSky}},
      {"remap table cleared",
       [&](auto& a) {
         a.SetRemapTable(toBlue);
         a.ClearRemapTable();
       },
       {kBrown, kGrey, kSky}},
      {"colour key", [](auto& a) { a.SetColorKey(0xFF700000, 0xFF905020); }, {0, kGrey, kSky}},
      {"colour key cleared",
       [](auto& a) {
         a.SetColorKey(0xFF700000, 0xFF905020);
         a.ClearColorKey();
       },
       {kBrown, kGrey, kSky}},
      // Brown needs all the yellow it can have, grey and blue none.
      {"output channel", [](auto& a) { a.SetOutputChannel(ColorChannelFlagsY); }, {0xFF000000, ~0u, ~0u}},
      {"output channel cleared",
       [](auto& a) {
         a.SetOutputChannel(ColorChannelFlagsY);
         a.ClearOutputChannel();
       },
       {kBrown, kGrey, kSky}},
      {"colour matrix", [](auto& a) { a.SetColorMatrix(kSwapRedAndBlue); }, {0xFF004080, kGrey, 0xFFC06020}},
      {"colour matrix on everything",
       [](auto& a) { a.SetColorMatrix(kInverted); },
       {0xFF7FBFFF, 0xFF7F7F7F, 0xFFDF9F3F}},
      {"colour matrix skipping greys",
       [](auto& a) { a.SetColorMatrix(kInverted, ColorMatrixFlagsSkipGrays); },
       {0xFF7FBFFF, kGrey, 0xFFDF9F3F}},
      {"colour matrix cleared",
       [](auto& a) {
         a.SetColorMatrix(kInverted);
         a.ClearColorMatrix();
       },
       {kBrown, kGrey, kSky}},
      {"grey matrix",
       [](auto& a) { a.SetColorMatrices(kInverted, kBlack, ColorMatrixFlagsAltGray); },
       {0xFF7FBFFF, 0xFF000000, 0xFFDF9F3F}},
      {"grey matrix cleared",
       [](auto& a) {
         // With the alternative grey matrix, pixels of equal red, green and blue go through the
         // second matrix and the rest through the first. Here grey turns black while brown and sky
         // are inverted.
         a.SetColorMatrices(kInverted, kBlack, ColorMatrixFlagsAltGray);
         a.ClearColorMatrices();
       },
       {kBrown, kGrey, kSky}},
      // A kind with adjustments of its own leaves the default ones out.
      {"for pictures only",
       [](auto& a) { a.SetGamma(2, ColorAdjustTypeBitmap); },
       {0xFF401000, 0xFF404040, 0xFF042491}},
      {"pictures unadjusted",
       [](auto& a) {
         // The bitmap kind now has its own empty adjustment, which hides the default threshold
         // from drawn pictures.
         a.SetThreshold(0.4);
         a.SetToIdentity(ColorAdjustTypeBitmap);
       },
       {kBrown, kGrey, kSky}},
      {"pictures back to the default",
       [](auto& a) {
         // `Reset` takes the bitmap kind's own adjustment away again, so the default threshold
         // shows through. `SetToIdentity` and `Reset` are therefore not the same thing.
         a.SetThreshold(0.4);
         a.SetToIdentity(ColorAdjustTypeBitmap);
         a.Reset(ColorAdjustTypeBitmap);
       },
       {kRed, 0xFFFFFFFF, kBlue}},
      {"for brushes only", [&](auto& a) { a.SetBrushRemapTable(toBlue); }, {kBrown, kGrey, kSky}},
  };
  for (const auto& [name, set, expected] : cases) {
    TGPImageAttributes attributes;
    set(attributes);
    EXPECT_EQ(attributes.GetLastStatus(), Ok) << name;
    const std::vector<TArgb> drawn = DrawnWith(attributes);
    EXPECT_EQ(drawn, expected) << name;
    // A clone must carry every kind of setting in the table, so each case is drawn a second time
    // through one.
    EXPECT_EQ(DrawnWith(attributes.Clone()), drawn) << name;
  }
}

TEST(Drawing, ImageAttributesRefuseWhatTheyCannotDoAndChangeNothingThen) {
  TGPImageAttributes attributes;
  // This one valid setting is the witness: after all the refusals below, the drawing must still
  // show it and nothing else.
  attributes.SetThreshold(0.4);
  EXPECT_EQ(attributes.SetGamma(0), InvalidParameter);
  EXPECT_EQ(attributes.SetGamma(-1, ColorAdjustTypeBitmap), InvalidParameter);  // makes no kind of its own
  EXPECT_EQ(attributes.SetColorMatrix(kInverted, ColorMatrixFlagsAltGray), InvalidParameter);  // needs a grey one
  EXPECT_EQ(attributes.SetRemapTable({}), InvalidParameter);
  EXPECT_EQ(attributes.SetOutputChannel(ColorChannelFlagsLast), InvalidParameter);
  EXPECT_EQ(attributes.SetThreshold(0.1, TGPColorAdjustType(9)), InvalidParameter);
  // Several failures in a row are reported as one. The first call returns and clears the status,
  // so the second finds `Ok`.
  EXPECT_EQ(attributes.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(attributes.GetLastStatus(), Ok);
  for (const int outOfRange : {-1, 9}) {
    // An unknown kind still yields something that can be written to, but the write must not end up
    // in the attributes.
    attributes.Adjustment(TGPColorAdjustType(outOfRange)).Threshold = 0.1;
    EXPECT_EQ(attributes.GetLastStatus(), InvalidParameter) << outOfRange;
  }
  // Both ways of going wrong would show here. A bitmap kind left by the refused gamma would hide
  // the threshold and give plain brown, and a threshold of 0.1 would lift green 64 above its limit
  // and turn brown yellow.
  EXPECT_EQ(DrawnWith(attributes), (std::vector<TArgb>{kRed, 0xFFFFFFFF, kBlue}));

  // A clone goes its own way.
  TGPImageAttributes clone = attributes.Clone();
  clone.ClearThreshold();
  EXPECT_EQ(DrawnWith(attributes)[0], kRed);
  EXPECT_EQ(DrawnWith(clone)[0], kBrown);

  // Beyond the picture a source rectangle shows the wrap colour, or the picture again.
  TGPImageAttributes wrapped;
  // The source is three pixels wide and five are asked for, so the last two lie beyond it.
  // Clamped, they take the blue given here; tiled, they start again with brown and grey.
  EXPECT_EQ(wrapped.SetWrapMode(WrapModeClamp, kBlue), Ok);
  EXPECT_EQ(DrawnWith(wrapped, 5), (std::vector<TArgb>{kBrown, kGrey, kSky, kBlue, kBlue}));
  wrapped.SetWrapMode(WrapModeTile);
  EXPECT_EQ(DrawnWith(wrapped, 5), (std::vector<TArgb>{kBrown, kGrey, kSky, kBrown, kGrey}));
}

TEST(Drawing, BrushAttributesRecolourTheTilesOfATextureBrush) {
  const TGPColorMap toBlue[] = {{kBrown, kBlue}};
  TGPImageAttributes attributes;
  attributes.SetBrushRemapTable(toBlue);
  // This setting is a decoy. A texture brush must take the brush kind, and if it took the bitmap
  // kind, brown would come out red instead of blue, or red instead of brown after the table is
  // cleared.
  attributes.SetThreshold(0.4, ColorAdjustTypeBitmap);
  const auto filled = [&](const TGPImageAttributes& with) {
    TGPBitmap target(3, 1);
    TGPGraphics(target).FillRectangle(TGPTextureBrush(ThreePixels(), {0, 0, 3, 1}, with), {0, 0, 3, 1});
    TArgb first = 0;
    target.GetPixel(0, 0, first);
    return first;
  };
  EXPECT_EQ(filled(attributes), kBlue);
  EXPECT_EQ(attributes.ClearBrushRemapTable(), Ok);
  EXPECT_EQ(filled(attributes), kBrown);
}

TEST(Drawing, AnOutputChannelTakesItsInksInTheSpaceOfItsProfile) {
  const QTemporaryDir folder;
  const QString linear = folder.filePath("linear.icc"), notAProfile = folder.filePath("text.icc");
  // A linear profile is valid and differs clearly from the usual sRGB curve, so its effect on the
  // ink can be measured.
  SaveFile(linear, QColorSpace(QColorSpace::SRgbLinear).iccProfile());
  SaveFile(notAProfile, "not a profile");
  TGPImageAttributes attributes;
  attributes.SetOutputChannel(ColorChannelFlagsK);
  // The second pixel is the mid grey. Ink is drawn as darkness, with 0 for full ink, so a smaller
  // level means more black.
  const auto greyLevel = [&] { return qRed(DrawnWith(attributes)[1]); };
  EXPECT_EQ(greyLevel(), 128);  // half black
  // A missing file and a file that is no profile fail with different statuses, and neither may
  // disturb the channel already set.
  EXPECT_EQ(attributes.SetOutputChannelColorProfile(folder.filePath("missing.icc")), FileNotFound);
  EXPECT_EQ(attributes.SetOutputChannelColorProfile(notAProfile), InvalidParameter);
  EXPECT_EQ(greyLevel(), 128);
  ASSERT_EQ(attributes.SetOutputChannelColorProfile(linear), Ok);
  EXPECT_NEAR(greyLevel(), 55, 1);  // mid grey holds a fifth of the light, so it takes far more black ink
  attributes.ClearOutputChannelColorProfile();
  EXPECT_EQ(greyLevel(), 128);
}

TEST(Drawing, AGraphicsObjectDrawsNothingWhileItsCanvasIsLent) {
  TGPBitmap picture(4, 4);
  TGPGraphics graphics = TGPGraphics::FromImage(picture);
  // From here until `ReleaseHDC` the picture belongs to the canvas, and the graphics answers
  // drawing calls with `ObjectBusy`. The canvas paints the left half blue, and the graphics the
  // right half red after the release.
  TCanvas canvas = graphics.GetHDC();
  EXPECT_EQ(graphics.FillRectangle(TGPSolidBrush(kRed), {0, 0, 4, 4}), ObjectBusy);
  canvas.FillRect({0, 0, 2, 4}, clBlue);
  TBitmap elsewhere(2, 2);
  TCanvas stranger(elsewhere);
  // A canvas that was not lent by this graphics is refused, and the loan goes on, so the right
  // canvas can still be returned afterwards.
  EXPECT_EQ(graphics.ReleaseHDC(stranger), InvalidParameter);
  EXPECT_EQ(graphics.ReleaseHDC(canvas), Ok);
  EXPECT_EQ(graphics.FillRectangle(TGPSolidBrush(kRed), {2, 0, 2, 4}), Ok);
  // Of the two failures, `ObjectBusy` and then `InvalidParameter`, the later one is kept, and the
  // successful calls after it do not clear it.
  EXPECT_EQ(graphics.GetLastStatus(), InvalidParameter);
  EXPECT_EQ(picture.Bitmap().Pixel(0, 0), clBlue);
  EXPECT_EQ(picture.Bitmap().Pixel(3, 3), clRed);

  QBuffer file;
  file.setData(Encoded(picture.Bitmap(), "png"));
  EXPECT_EQ(TGPBitmap::FromStream(file).Status(), InvalidParameter);  // not open
  file.open(QIODevice::ReadOnly);
  const TGPBitmap read = TGPBitmap::FromStream(file);
  // The format is found from the data itself, as a stream has no file name to tell it by.
  EXPECT_EQ(read.GetFormat(), ifPNG);
  EXPECT_EQ(read.Bitmap().Pixel(3, 0), clRed);
}

TEST(Drawing, BitmapsTurnAndAreSavedPageByPage) {
  // A `TColor` holds blue in its high byte and red in its low one, so 336699 means red 99, green
  // 66 and blue 33. The ARGB value has them the other way round, after the alpha of 128, hex 80.
  EXPECT_EQ(MakeArgb(128, TColor(0x336699)), 0x80996633);
  TGPBitmap bitmap(3, 2);
  bitmap.SetPixel(0, 0, kRed);
  // Turning clockwise makes the 3 by 2 bitmap 2 by 3, and the top left pixel goes to the top
  // right, (1, 0). Column 2, valid before, is now out of range.
  bitmap.RotateFlip(Rotate90FlipNone);
  TArgb color = 0;
  EXPECT_EQ(bitmap.GetPixel(1, 0, color), Ok);
  EXPECT_EQ(color, kRed);
  EXPECT_EQ(bitmap.GetPixel(2, 0, color), InvalidParameter);
  // Pixel (0, 0) is transparent after the turn, so the given background shows there.
  EXPECT_EQ(bitmap.GetHBITMAP(kBlue).Pixel(0, 0), clBlue);

  const QTemporaryDir folder;
  const QString path = folder.filePath("pages.tiff");
  const TGPImage second(SolidPicture(5, 5, clLime));
  // A page can be added after `Save` has set up a file to add to, so the same call fails here and
  // succeeds below.
  EXPECT_EQ(bitmap.SaveAdd(&second), InvalidParameter);
  ASSERT_EQ(bitmap.Save(path, ifTIFF), Ok);
  ASSERT_EQ(bitmap.SaveAdd(&second), Ok);
  EXPECT_EQ(TGPImage::FromFile(path).Bitmap().Pixel(1, 0), clRed);
  QImageReader reader(path);
  // Page numbers start at 0, so 1 is the added page. The sizes and colours of the two pages differ
  // to keep them apart.
  ASSERT_TRUE(reader.jumpToImage(1));
  EXPECT_EQ(TBitmap(reader.read()).Pixel(4, 4), clLime);
}

TEST(Drawing, APageWhoseSaveFailedIsNotWrittenWithTheNext) {
  QTemporaryDir folder;
  const QString path = folder.filePath("pages.tiff");
  TGPImage first(SolidPicture(3, 3, clRed));
  ASSERT_EQ(first.Save(path, ifTIFF), Ok);
  // The folder goes, so that the second page cannot be written; it comes back for the third.
  ASSERT_TRUE(folder.remove());
  const TGPImage second(SolidPicture(4, 4, clLime));
  // The write fails because the folder is gone. The page must not be queued for a later attempt
  // either.
  EXPECT_EQ(first.SaveAdd(&second), Win32Error);
  // The path is the same, but the folder is empty: the first page's file went with it. Adding the
  // third page must therefore write the first page anew.
  ASSERT_TRUE(QDir().mkpath(folder.path()));
  const TGPImage third(SolidPicture(5, 5, clBlue));
  ASSERT_EQ(first.SaveAdd(&third), Ok);
  QImageReader reader(path);
  // Two pages mean first and third. If the refused page had been kept there would be three, and
  // page 1 would be lime.
  EXPECT_EQ(reader.imageCount(), 2);
  ASSERT_TRUE(reader.jumpToImage(1));
  EXPECT_EQ(TBitmap(reader.read()).Pixel(4, 4), clBlue);
}

/// Takes `room` bytes and refuses every write after them.
class ShortDevice : public QIODevice {
 public:
  // The device opens itself, so it can be handed straight to `Save`.
  explicit ShortDevice(qint64 room) : room(room) { open(WriteOnly); }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  // The last bytes of room are taken as a short write, which is not yet an error. With room for
  // 20, a write of 30 returns 20 and the next one returns -1, so a caller has to notice both forms
  // of refusal.
  qint64 writeData(const char*, qint64 size) override {
    if (room == 0) return -1;
    const qint64 taken = std::min(size, room);
    room -= taken;
    return taken;
  }

 private:
  // The bytes still to be taken, counted down by each write.
  qint64 room;
};

TEST(Drawing, ASaveToAStreamThatRefusesAWriteFails) {
  const TGPImage picture(SolidPicture(40, 30, clRed));
  for (const TGPImageFormat format : {ifBMP, ifJPEG, ifPNG, ifTIFF, ifIcon, ifGIF}) {
    // Room 0 refuses the very first write. Room 20 lets a picture begin and breaks it off, which
    // is a different path through an encoder.
    for (const qint64 room : {0, 20}) {
      ShortDevice device(room);
      EXPECT_EQ(picture.Save(device, format), Win32Error) << format << " with room for " << room;
    }
    // A file's writes fail when its buffer is flushed.
    if (QFile full("/dev/full"); full.open(QIODevice::WriteOnly)) {
      // The device file accepts opening and then has no space for the data. On a system without it
      // the opening fails and this check is skipped.
      EXPECT_EQ(picture.Save(full, format), Win32Error) << format;
    }
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    ASSERT_EQ(picture.Save(bytes, format), Ok) << format;
    // Reading the bytes back guards against a save that reports success for the wrong format.
    EXPECT_EQ(TGPImage(bytes.data()).GetFormat(), format);
  }
}

TEST(Drawing, TheGammaCorrectedQualitiesBlendInLinearLight) {
  // White at alpha 128 over black gives 128 when channel values are mixed. Mixed in linear light,
  // it is about half the light of white, which the sRGB curve shows as 188.
  const std::pair<TGPCompositingQuality, int> cases[] = {{CompositingQualityDefault, 128},
                                                         {CompositingQualityHighSpeed, 128},
                                                         {CompositingQualityAssumeLinear, 128},
                                                         {CompositingQualityHighQuality, 188},
                                                         {CompositingQualityGammaCorrected, 188}};
  for (const auto& [quality, red] : cases) {
    TGPBitmap picture(4, 2);
    TGPGraphics graphics(picture);
    graphics.Clear(OpaqueArgb(clBlack));
    graphics.SetCompositingQuality(quality);
    EXPECT_EQ(graphics.GetCompositingQuality(), quality);
    graphics.FillRectangle(TGPSolidBrush(PackArgb(128, 255, 255, 255)), {0, 0, 2, 2});
    graphics.Flush(FlushIntentionSync);
    TArgb color = 0;
    picture.GetPixel(1, 1, color);
    EXPECT_NEAR(qRed(color), red, 1) << quality;
    EXPECT_EQ(qAlpha(color), 255) << quality;
    // This pixel lies just right of the 2 by 2 fill and must keep the black, so the chosen quality
    // may not touch the surroundings.
    picture.GetPixel(2, 1, color);
    EXPECT_EQ(color, OpaqueArgb(clBlack)) << quality;
  }
  TGPImage none;
  TGPGraphics nowhere(none);
  EXPECT_EQ(nowhere.GetCompositingQuality(), CompositingQualityInvalid);
  // Takes away any status left by the calls before, so that the last check speaks for `Flush`
  // alone.
  nowhere.GetLastStatus();
  nowhere.Flush();
  EXPECT_EQ(nowhere.GetLastStatus(), Ok);
}

/// Each pixel, with every wholly transparent one the same.
std::vector<QRgb> PixelsOf(const QImage& picture) {
  // Both pictures are brought to one format first, since an image read from a file may be stored
  // differently from one drawn in memory.
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  std::vector<QRgb> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.push_back(qAlpha(image.pixel(x, y)) == 0 ? 0 : image.pixel(x, y));
  return pixels;
}

TEST(Drawing, ASavedGifReadsBackAsTheSamePixels) {
  const QTemporaryDir folder;
  TGPBitmap few(40, 30);
  // The steps give 18 opaque colours: six pairs of red and blue across, three greens down. Every
  // third diagonal stays transparent. That fits a GIF palette, so nothing has to be approximated.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      if ((x + y) % 3 != 0) few.SetPixel(x, y, PackArgb(255, 50 * (x / 8), 80 * (y / 10), x < 20 ? 0 : 255));
  ASSERT_EQ(few.Save(folder.filePath("few.gif"), ifGIF), Ok);
  const TGPImage read = TGPImage::FromFile(folder.filePath("few.gif"));
  EXPECT_EQ(read.GetFormat(), ifGIF);
  EXPECT_EQ(PixelsOf(read.Bitmap().Image()), PixelsOf(few.Bitmap().Image()));

  // More colours than a GIF holds come out near, by giflib's reduction.
  TGPBitmap many(64, 64);
  // Each of the 4096 pixels has its own colour, far more than the 256 of a GIF palette.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) many.SetPixel(x, y, RgbToArgb(4 * x, 4 * y, 128));
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  ASSERT_EQ(many.Save(bytes, ifGIF), Ok);
  const QImage near = QImage::fromData(bytes.data(), "GIF").convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(near.size(), QSize(64, 64));
  int worst = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const QRgb was = many.Bitmap().Image().pixel(x, y), is = near.pixel(x, y);
      worst = std::max({worst, std::abs(qRed(was) - qRed(is)), std::abs(qGreen(was) - qGreen(is)), qAlpha(is) - 255});
    }
  // A palette shared by so many colours cannot be exact, so this bounds the largest error in red
  // or green instead of asking for equality.
  EXPECT_LE(worst, 40);

  // Writing into a folder that does not exist and reading a file that does not exist have statuses
  // of their own.
  EXPECT_EQ(few.Save(folder.filePath("missing/few.gif"), ifGIF), Win32Error);
  EXPECT_EQ(TGPImage::FromFile(folder.filePath("missing.gif")).Status(), FileNotFound);
}

TEST(Drawing, AnEmbeddedProfileCountsOnlyWhenAskedFor) {
  TBitmap gray = SolidPicture(1, 1, clGray);
  // This only labels the pixel as linear and leaves its value at 128. Read without the profile it
  // stays 128. With the profile, half the light is converted to sRGB and becomes 188.
  gray.MutableImage().setColorSpace(QColorSpace::SRgbLinear);
  const QByteArray file = Encoded(gray, "png");
  EXPECT_EQ(TGPImage(file).Bitmap().Pixel(0, 0), clGray);
  EXPECT_NEAR(RedOf(TGPImage(file, true).Bitmap().Pixel(0, 0)), 188, 1);
}

// Puts the attributes into a form element and reads them the way a form's properties are read.
// Properties that are not named keep their value, so a second call adds to the first.
void Configure(TGDIPFill& fill, const QByteArray& attributes) {
  ReadProperties(fill, ReadFormXml("<Fill " + attributes + "/>", "test.xml").Properties);
}

/// Within a few steps of `expected` in every channel, alpha included.
bool IsNear(QRgb actual, QRgb expected) {
  // The tolerance of 12 leaves room for small differences in antialiasing and rounding while still
  // telling the kinds apart.
  const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
  return near(qRed(actual), qRed(expected)) && near(qGreen(actual), qGreen(expected)) &&
         near(qBlue(actual), qBlue(expected)) && near(qAlpha(actual), qAlpha(expected));
}

TEST(Fill, EveryKindDrawsItsOwnMarks) {
  // Each kind on a 91 x 51 fill from navy at the top to aqua at the bottom, and a few pixels that only it draws so.
  struct Kind {
    // These come on top of the common set in `draw`, so an entry names just what makes it special.
    QByteArray attributes;
    std::vector<std::pair<QPoint, QRgb>> marks;
  };
  constexpr QRgb kClear = 0, kNavy = 0xFF000080, kBorder = 0xFF000000;
  constexpr QRgb kTop = 0xFF005B94, kMiddle = 0xFF00BCCD, kBottom = 0xFF00F5F7, kTopCorner = 0xFF004089;
  // Positions in this list matter: `draw` gives the focus to the entry at index 5. An entry
  // inserted before that one would move the focus to another kind.
  std::vector<Kind> kinds = {
      {R"(ColorMirror="clGreen" ColorMirrorTo="clLime" GradientMirrorType="gtVertical")",
       {{{45, 12}, 0xFF00B7CA}, {{45, 25}, 0xFF008800}, {{45, 46}, 0xFF00F000}}},
      {R"(GradientType="gtRadial" ColorMirror="clGreen" ColorMirrorTo="clLime" GradientMirrorType="gtRadial")",
       {{{45, 12}, 0xFF0085C2}, {{45, 25}, 0xFF00F800}, {{45, 46}, 0xFF009100}}},
      {R"(GradientType="gtTexture" BackGroundPicturePosition="ppTiled")",
       {{{45, 4}, 0xFF4A515C}, {{45, 12}, 0xFF3F454E}, {{45, 25}, 0xFF4A515C}}},
      {R"(GradientType="gtTexture" BackGroundPicturePosition="ppStretched" BackGroundPictureMode="pmInsideFill")",
       {{{45, 25}, 0xFF808793}, {{4, 25}, 0xFF121418}, {{86, 25}, 0xFF121418}}},
      {R"(Picture="icon.svg" PicturePosition="ppStretched" PictureAspectRatio="true")",
       {{{45, 4}, 0xFF1B1E23}, {{45, 25}, 0xFF565E6B}, {{4, 25}, kMiddle}}},
      {R"(Opacity="40" BorderWidth="3")", {{{45, 25}, 0x96006E79}, {{45, 1}, kBorder}, {{89, 25}, kBorder}}},
      {R"(ShadowOffset="5")", {{{4, 25}, 0xFF00C5D3}, {{86, 25}, 0x8D474747}, {{45, 46}, 0xB45A5A5A}}},
      {R"(ShadowOffset="5" ShadowType="stBottom")", {{{86, 25}, 0xFF00C5D3}, {{45, 46}, 0x5A2D2D2D}}},
      {R"(ShadowOffset="5" ShadowType="stSurround")", {{{4, 25}, 0xB45A5A5A}, {{45, 4}, 0xB45A5A5A}}},
      {"GradientType='gtSolid'", {{{45, 4}, kNavy}, {{45, 46}, kNavy}, {{4, 25}, kNavy}, {{86, 25}, kNavy}}},
      {"GradientType='gtRadial'", {{{45, 4}, 0xFF00E8F4}, {{45, 25}, 0xFF007DBE}, {{4, 25}, 0xFF000884}}},
      {"GradientType='gtVertical'", {{{45, 4}, kTop}, {{45, 25}, kMiddle}, {{45, 46}, kBottom}, {{4, 25}, kMiddle}}},
      {"GradientType='gtHorizontal'", {{{4, 25}, 0xFF00468C}, {{86, 25}, 0xFF00F9FA}, {{45, 4}, 0xFF00BBCD}}},
      {"GradientType='gtForwardDiagonal'", {{{4, 25}, 0xFF0090B0}, {{86, 25}, 0xFF00DDE5}, {{45, 46}, 0xFF00DAE3}}},
      {"GradientType='gtBackwardDiagonal'", {{{4, 25}, 0xFF00DCE5}, {{86, 25}, 0xFF008FAF}, {{45, 46}, 0xFF00D9E2}}},
      {"GradientType='gtAngle'", {{{4, 25}, 0xFF00E9EE}, {{86, 25}, 0xFF00719E}, {{45, 46}, 0xFF00A5BD}}},
      {"GradientType='gtHatch'", {{{45, 8}, kNavy}, {{45, 9}, 0xFF00FFFF}, {{45, 16}, kNavy}, {{20, 24}, kNavy}}},
      {"GradientType='gtNone'", {{{45, 25}, kClear}, {{45, 50}, kBorder}}},
      {"RoundingType='rtNone'", {{{1, 1}, kTopCorner}, {{89, 49}, 0xFF00FBFC}}},
      {"RoundingType='rtTop'", {{{1, 1}, kClear}, {{89, 1}, kClear}, {{1, 49}, 0xFF00FBFC}}},
      {"RoundingType='rtBottom'", {{{1, 1}, kTopCorner}, {{1, 49}, kClear}, {{89, 49}, kClear}}},
      {"RoundingType='rtLeft'", {{{1, 1}, kClear}, {{89, 1}, kTopCorner}, {{1, 49}, kClear}}},
      {"RoundingType='rtRight'", {{{1, 1}, kTopCorner}, {{89, 1}, kClear}, {{89, 49}, kClear}}},
      {"Glow='gmGradient'", {{{45, 1}, 0xFFD6E1EC}, {{45, 25}, kMiddle}, {{45, 46}, 0xFF86FAFB}}},
      {"Glow='gmRadial'", {{{45, 25}, 0xFF65D7E1}, {{4, 25}, kMiddle}, {{45, 46}, 0xFF91FBFC}}},
      {"Glow='gmRadialGradient'", {{{45, 1}, 0xFFDEE7F0}, {{45, 25}, 0xFF65D7E1}, {{45, 46}, 0xFFCBFDFD}}}};
  // Each call starts from a new fill, so no kind inherits anything from the one before. The common
  // properties are set first and those of the kind afterwards.
  const auto draw = [&](TGPGraphics& graphics, int kind, TGPPoint at) {
    TGDIPFill fill;
    Configure(fill, R"(Color="clNavy" ColorTo="clAqua" BorderColor="clBlack" Rounding="10" Angle="200"
                       BackGroundPicture="thumb-disabled.svg")");
    Configure(fill, kinds[kind].attributes);
    fill.Focus = kind == 5;
    graphics.SetSmoothingMode(SmoothingModeAntiAlias);
    // The fill is 90 by 50 but the bitmap 91 by 51, because the border's right and bottom lines
    // take one more pixel.
    fill.Fill(graphics, {at, QSizeF(90, 50)});
  };
  for (int i = 0; i < std::ssize(kinds); ++i) {
    const QImage drawn = Drawn(91, 51, [&](TGPGraphics& g) { draw(g, i, {}); }).Image();
    for (const auto& [at, expected] : kinds[i].marks)
      EXPECT_PRED2(IsNear, drawn.pixel(at), expected) << kinds[i].attributes.constData() << " at " << at.x() << ", "
                                                      << at.y() << ": " << std::hex << drawn.pixel(at);
  }

  // A pattern's share of foreground pixels, for the lines and the percentages; every other pattern has both colours.
  const std::pair<TGPHatchStyle, int> shares[] = {{HatchStyleHorizontal, 8},      {HatchStyleVertical, 8},
                                                  {HatchStyleForwardDiagonal, 8}, {HatchStyleBackwardDiagonal, 8},
                                                  {HatchStyleCross, 15},          {HatchStyleDiagonalCross, 16},
                                                  {HatchStyle05Percent, 4},       {HatchStyle10Percent, 7},
                                                  {HatchStyle20Percent, 13},      {HatchStyle25Percent, 16},
                                                  {HatchStyle30Percent, 20},      {HatchStyle40Percent, 26},
                                                  {HatchStyle50Percent, 32},      {HatchStyle60Percent, 39},
                                                  {HatchStyle70Percent, 45},      {HatchStyle75Percent, 48},
                                                  {HatchStyle80Percent, 52},      {HatchStyle90Percent, 58},
                                                  {HatchStyleTotal, 64}};
  // Holds the bytes of each tile. As a set keeps equal ones once, its final size proves that no
  // two styles look alike.
  std::set<QByteArray> looks;
  for (int i = 0; i <= HatchStyleTotal; ++i) {
    const TBitmap tile(HatchTile(TGPHatchStyle(i), kRed, kBlue));
    looks.insert(tile.ToBytes());
    int red = 0, blue = 0;
    for (int y = 0; y < tile.Height(); ++y)
      for (int x = 0; x < tile.Width(); ++x) (tile.Pixel(x, y) == clRed ? red : blue) += 1;
    // The shares count pixels out of a tile's 64, with percentages rounded up: 30 percent is 19.2
    // and so 20 pixels. A cross has 15 and not 16, because its row and its column share a pixel.
    // The last style is all foreground, so it must be in the table; the rule of two colours would
    // fail for it.
    const auto* share = std::ranges::find(shares, TGPHatchStyle(i), &std::pair<TGPHatchStyle, int>::first);
    if (share != std::end(shares))
      EXPECT_EQ(red, share->second) << i;
    else
      EXPECT_TRUE(red > 0 && blue > 0) << i;
  }
  EXPECT_EQ(looks.size(), HatchStyleTotal + 1u);

  Sheet sheet(705, 380, [&](TCanvas& canvas) {
    TGPGraphics graphics(canvas);
    // Seven fills stand in a row, 100 apart, with rows 60 apart: index 8 goes to (105, 65). Four
    // rows fit above the hatches, which start at 250, so a 29th kind, at 245, would run into them.
    for (int i = 0; i < std::ssize(kinds); ++i) draw(graphics, i, {5 + i % 7 * 100, 5 + i / 7 * 60});
    for (int i = 0; i <= HatchStyleTotal; ++i)
      graphics.FillRectangle(TGPHatchBrush(TGPHatchStyle(i), kBlue, 0),
                             TGPRect(5 + i % 18 * 39, 250 + i / 18 * 42, 34, 34));
  });
  SaveSheet(sheet, "fills");
}

TEST(Fill, PlacesItsPictureAndLeavesRoomForItsShadow) {
  // The picture is 10 by 6 and the fill 200 by 100. Bottom centre gives (200 - 10) / 2 = 95 from
  // the left and 100 - 6 = 94 from the top. With `pmNormal` the picture keeps its own size in the
  // middle even though stretching is asked for. A tiled picture draws nothing here.
  const std::pair<const char*, TRect> cases[] = {
      {"PicturePosition='ppBottomCenter'", {95, 94, 105, 100}},
      {"PicturePosition='ppCenterRight'", {190, 47, 200, 53}},
      {"PicturePosition='ppCustom' PictureLeft='3' PictureTop='4'", {3, 4, 13, 10}},
      {"PicturePosition='ppStretched' PictureSize='psCustom' PictureAspectRatio='true'", {50, 0, 150, 100}},
      {"PicturePosition='ppStretched' PictureAspectRatio='true' PictureAspectMode='pmNormal'", {95, 47, 105, 53}},
      {"PicturePosition='ppTiled'", {}}};
  for (const auto& [attributes, extent] : cases) {
    TGDIPFill fill;
    // Without a fill colour, the picture is all that leaves ink, so the extent is the picture's
    // place.
    fill.SetColor(clNone);
    fill.Picture().Assign(SolidPicture(10, 6, clRed));
    Configure(fill, attributes);
    EXPECT_EQ(ExtentOf(Drawn(200, 100, [&](TGPGraphics& g) { fill.Fill(g, {0, 0, 200, 100}); })), extent) << attributes;
  }
  TGDIPFill fill;
  // A fill one pixel high draws nothing at all.
  EXPECT_TRUE(ExtentOf(Drawn(50, 9, [&](TGPGraphics& g) { fill.Fill(g, {0, 0, 40, 1}); })).IsEmpty());
  Configure(fill, "ShadowOffset='4' ShadowType='stSurround'");
  // `Fill` returns the rectangle left inside the shadow. A shadow of 4 on all sides moves the
  // corner to (4, 4) and takes 8 from each dimension: 92 by 32.
  Drawn(100, 40, [&](TGPGraphics& g) { EXPECT_EQ(fill.Fill(g, {0, 0, 100, 40}), TGPRectF(4, 4, 92, 32)); });
}

TEST(Fill, SurvivesAnIniFileAndTheClipboard) {
  TGDIPFill fill, fromFile, pasted;
  Configure(fill, R"(Color="clBtnFace" Opacity="7" PictureSize="psCustom" Glow="gmRadial" Picture="icon.svg")");
  const QTemporaryDir folder;
  const QString path = folder.filePath("fills.ini");
  fill.SaveToFile(path, "Box");
  // The counter is attached before the load, which has to announce itself once as a whole and not
  // once for each property.
  SignalCounter changes(fromFile, &TPersistent::OnChange);
  fromFile.LoadFromFile(path, "Box");
  EXPECT_EQ(changes.Count, 1);
  fill.SaveToClipBoard();
  pasted.SetRounding(9);  // a property without a declared default is always carried
  // The clipboard leaves out what the copied fill has at its declared defaults; the paste sets those too.
  pasted.SetColorTo(clRed);
  pasted.SetAngle(30);
  pasted.BackGroundPicture().Assign(SolidPicture(4, 4, clRed));
  pasted.LoadFromClipBoard();
  EXPECT_TRUE(pasted.BackGroundPicture().Empty());
  // Comparing the written properties covers all that the fill stores, so a property lost on either
  // way shows up without being named here.
  for (TGDIPFill* copy : {&fromFile, &pasted})
    EXPECT_EQ(WriteBinary(WriteProperties(*copy)), WriteBinary(WriteProperties(fill)));
  // On the clipboard the fill is the SaveObject of a saver.
  const TComponentNode carried = ReadBinary(QGuiApplication::clipboard()->mimeData()->data("GDI+ Fill"));
  EXPECT_EQ(carried.ClassName, "TSaver");
  EXPECT_TRUE(std::ranges::all_of(carried.Properties, [](const auto& e) { return e.Path.startsWith("SaveObject."); }));
  // A bad entry pastes nothing, not even the good ones before it.
  const QByteArray beforeBadPaste = WriteBinary(WriteProperties(pasted));
  // The good entry comes first on purpose: a paste that applied entries one by one would already
  // have set the opacity before it met the unknown name.
  const TPropertyList bad{{"SaveObject.Opacity", TValue::Integer(3)}, {"SaveObject.Glow", TValue::Ident("gmNowhere")}};
  auto badData = std::make_unique<QMimeData>();
  badData->setData("GDI+ Fill", WriteBinary(TComponentNode{"TSaver", {}, bad, {}, {}}));
  // The clipboard takes ownership of the data, hence `release`.
  QGuiApplication::clipboard()->setMimeData(badData.release());
  EXPECT_ANY_THROW(pasted.LoadFromClipBoard());
  EXPECT_EQ(WriteBinary(WriteProperties(pasted)), beforeBadPaste);

  QSettings ini(path, QSettings::IniFormat);
  // The picture is stored as hexadecimal text with two digits to a byte, and this entry holds the
  // length of that text.
  EXPECT_EQ(ini.value("Box/PictureSize").toInt(), 2 * fill.Picture().Bytes().size());
  // Neither value can be right. The load must pass over the glow and keep the old one, and must
  // still end up with the whole picture. The load from a section that does not exist changes
  // nothing either.
  ini.setValue("Box/Glow", 99);
  ini.setValue("Box/PictureSize", INT_MAX);
  fromFile.LoadFromFile(ini, "Box");
  fromFile.LoadFromFile(ini, "Other");
  EXPECT_EQ(fromFile.Glow(), gmRadial);
  EXPECT_EQ(fromFile.Picture().Width(), 64);
  // A picture's bad text fails the load before anything of it is taken.
  ini.setValue("Box/Picture", "4G");
  ini.setValue("Box/Opacity", 99);
  const QByteArray beforeBadLoad = WriteBinary(WriteProperties(fromFile));
  // G is no hexadecimal digit. The opacity set along with it is valid, so an unchanged fill shows
  // that the picture was checked first.
  EXPECT_EQ(ErrorOf([&] { fromFile.LoadFromFile(ini, "Box"); }), "No Hex-Number");
  EXPECT_EQ(WriteBinary(WriteProperties(fromFile)), beforeBadLoad);
  // The path uses a file as a folder, so it cannot be created.
  EXPECT_THROW(fill.SaveToFile(path + "/below-a-file.ini", "Box"), EFileError);

  // A pipe reads as a file that cannot be read: nothing is taken from it, and nothing waits on it.
  const TUnwrittenPipe pipe(folder.filePath("pipe.ini"));
  const QByteArray beforePipe = WriteBinary(WriteProperties(fromFile));
  fromFile.LoadFromFile(pipe.Path, "Box");
  EXPECT_EQ(WriteBinary(WriteProperties(fromFile)), beforePipe);
  // Equal properties alone would not prove that the load went past the pipe without waiting, so
  // the pipe is asked as well.
  EXPECT_FALSE(pipe.Waited());
}

TEST(Fill, AnIniFileThatCannotBeWrittenWholeStaysAsItWasAndTheErrorSaysWhy) {
  TGDIPFill fill;
  Configure(fill, R"(Color="clBtnFace" Picture="icon.svg")");
  const QTemporaryDir folder;
  const QString path = folder.filePath("fills.ini"), roomy = folder.filePath("roomy.ini");
  fill.SaveToFile(path, "Box");
  // These bytes are both the state each round starts from and what must remain after a write that
  // fails.
  const QByteArray old = ReadFile(path);
  // The new section comes first in the file, so a cut file would lose the old one.
  SaveFile(roomy, old);
  // A save without any limit supplies the exact bytes that a successful save must produce.
  fill.SaveToFile(roomy, "Another");
  const QByteArray complete = ReadFile(roomy);
  // The folder is listed in each round and may then hold nothing but the one file.
  QFile::remove(roomy);
  // The interesting sizes are those around the old length, where the new text outgrows the old
  // file, and those at the very end. Steps of 97 bytes sample the rest without trying each size.
  std::set<qint64> rooms{old.size() - 1, old.size(), old.size() + 1, complete.size() - 1, complete.size()};
  for (qint64 room = 0; room < complete.size(); room += 97) rooms.insert(room);
  for (const qint64 room : rooms) {
    SCOPED_TRACE(testing::Message() << "room for " << room << " bytes");
    QString error;
    {
      // The limit is confined to this block. The checks and the restoring of the file below have
      // to run without it.
      const auto full = LimitFileSize(room);
      error = ErrorOf([&] { fill.SaveToFile(path, "Another"); });
    }
    // Without its last line break the file still says all.
    if (room >= complete.size() - 1) {
      EXPECT_EQ(error, "(no exception)");
      // With one byte less than the whole, the saved file lacks just its final line break, and
      // that counts as success.
      EXPECT_EQ(ReadFile(path), complete.left(room));
    } else {
      EXPECT_EQ(error, QString("Cannot write file \"%1\". File too large").arg(path));
      EXPECT_EQ(ReadFile(path), old);
    }
    // Hidden files are listed too, so that a temporary file left beside the target would be found,
    // after success and failure alike.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                testing::ElementsAre("fills.ini"));
    // Puts the old contents back, since a successful round has changed the file.
    SaveFile(path, old);
  }
  // A new file leaves nothing behind, and the system's reason again.
  const QString fresh = folder.filePath("fresh.ini");
  // All of these are too small. A file with this one section is as long as `old`, and it could do
  // without its last byte, so `old.size() - 2` is the largest limit that still fails.
  for (const qint64 room : {qint64{0}, qint64{10}, old.size() / 2, old.size() - 2}) {
    QString error;
    {
      const auto full = LimitFileSize(room);
      error = ErrorOf([&] { fill.SaveToFile(fresh, "Box"); });
    }
    EXPECT_EQ(error, QString("Cannot write file \"%1\". File too large").arg(fresh)) << room;
    // There was no file before, so a failed save must not leave an empty or partial one.
    EXPECT_FALSE(QFile::exists(fresh)) << room;
  }
}

TEST(Drawing, FillsOfARectangleAsLargeAsIntAllowsStayInsideInt) {
  // The sanitizer's build tells of any sum that leaves int on the way.
  for (const TRect& huge : {TRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, TRect{INT_MIN + 3, -5, INT_MAX - 2, 5}}) {
    TBitmap picture(40, 30);
    TCanvas canvas(picture);
    // The first rectangle is wider than an int can express: from INT_MIN to INT_MAX is 2^32 - 1.
    // Both in-out directions are included besides the plain ones, as each computes its bands from
    // such edges.
    for (const TTrackGradientDirection direction : {gdHorizontal, gdVertical, gdHorizontalInOut, gdVerticalInOut})
      FillColorPair(canvas, clRed, clBlue, direction, huge, 20);
    // Each drawing covers the one before. The four lime arguments make every gradient lime
    // throughout, so the result does not depend on where in the huge rectangle the picture lies.
    for (const TOfficeFillShape shape : {ofsRound, ofsRectangle})
      for (const TGDIPGradient gradient : {ggRadial, ggVertical})
        DrawOfficeFill(canvas, huge, shape, clBlack, clWhite, clLime, clLime, clLime, clLime, gradient, gradient,
                       trHorizontal);
    // (20, 2) lies inside both rectangles, also in the one that spans just rows -5 to 5. The pixel
    // was red or blue before, so lime proves that the fill really reached the picture.
    EXPECT_EQ(picture.Pixel(20, 2), clLime) << huge.Top;
  }
}

}  // namespace
