// Draws every control in each of its styles; set SHEETS to look at the result.
#include <QScopeGuard>

#include "support/ui/Input.h"
#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiTheme.h"

namespace {

// LoadXml turns this text into the controls that CheckTheLooks finds by name and measures by
// pixel, so names, sizes and styles here are tied to the tables there. A Repeat supplies its
// current value as {s} and a zero-based position as {sIndex}: the twelfth frame starts at 8 + 92 *
// 11 = 1020 and ends at 1106, inside a form 1120 wide. Moving a control is harmless to the checks,
// but resizing one shifts the pixels they sample.
constexpr char kSheet[] = R"(
  <Repeat var="s" values="fsNone|fsFlat|fsGroove|fsBump|fsLowered|fsButtonDown|fsRaised|fsButtonUp|fsStatus|fsPopup|fsFlatBold|fsFlatRounded">
    <TUiPanel Name="frame{s}" bounds="{8 + 92 * sIndex} 8 86 36" BorderOuter="{s}" Caption="{s}"/>
    <TUiComboBox bounds="{8 + 92 * sIndex} 50 86 22" FrameVisible="true" FrameStyle="{s}" FlatButtons="true" Text="{sIndex}"/>
  </Repeat>
  <Repeat var="s" values="gdDiagonalUp|gdDiagonalDown|gdHorizontalEnd|gdHorizontalCenter|gdHorizontalBox|gdVerticalEnd|gdVerticalCenter|gdVerticalBox|gdSquareBox|gdBigSquareBox">
    <TUiPanel Name="{s}" bounds="{8 + 110 * sIndex} 80 104 40" BorderOuter="fsFlatRounded" Caption="{s}" Font.Size="8" VisualStyle="vsGradient"
              GradientColorStyle="gcsCustom" GradientColorStart="clNavy" GradientColorStop="clTeal" GradientDirection="{s}"/>
  </Repeat>
  <Repeat var="s" values="gsStandard|gsCustom|gsTopLine|gsFlat|gsBanner|gsUnderline">
    <TUiGroupBox Name="{s}" bounds="{8 + 120 * sIndex} 128 112 56" GroupStyle="{s}" Caption="{s}"/>
  </Repeat>
  <Repeat var="s" values="gsDots|gsDottedLines|gsSolidLines">
    <TUiPanel Name="{s}" bounds="{730 + 120 * sIndex} 128 112 56" ShowGrid="true" GridStyle="{s}" GridColor="clGray"/>
  </Repeat>
  <Repeat var="s" values="tsNormal|tsRaised|tsRecessed|tsShadow">
    <TUiLabel bounds="{8 + 90 * sIndex} 192 84 30" TextStyle="{s}" Caption="{s}" BorderOuter="fsFlat" Layout="tlCenter" Alignment="taCenter"/>
    <TUiButton bounds="{8 + 90 * sIndex} 230 84 24" TextStyle="{s}" Caption="{s}"/>
  </Repeat>
  <Repeat var="a" values="30|90|135|180|270">
    <TUiLabel Name="turn{a}" bounds="{380 + 76 * aIndex} 192 70 70" Angle="{a}" Caption="Turn {a}" BorderOuter="fsFlat" Alignment="taCenter"/>
  </Repeat>
  <TUiLabel bounds="770 192 110 70" Rotation="roCurve" CenterPoint="cpLowerCenter" Angle="60" Caption="Curved text"/>
  <TUiLabel bounds="890 192 70 20" CondenseCaption="ccAtEnd" Caption="A caption too long"/>
  <TUiLabel bounds="890 220 70 20" Enabled="false" Caption="Disabled"/>
  <Repeat var="s" values="Button|PrimaryButton|RedSwitch|AmberSwitch|YellowSwitch|GreenSwitch|BlueSwitch">
    <TUiBmpButton Name="up{s}" style="{s}" bounds="{8 + 96 * sIndex} 272 90 26" Caption="{s}"/>
    <TUiBmpButton Name="latched{s}" style="{s}" bounds="{8 + 96 * sIndex} 304 90 26" Caption="Latched" GroupIndex="{sIndex + 1}" Down="true"/>
    <TUiBmpButton Name="disabled{s}" style="{s}" bounds="{8 + 96 * sIndex} 336 90 26" Caption="Disabled" Enabled="false"/>
  </Repeat>
  <Repeat var="s" values="bbSingle|bbButton">
    <Repeat var="l" values="blGlyphLeft|blGlyphRight|blGlyphTop|blGlyphBottom">
      <TUiBmpButton bounds="{690 + 90 * lIndex} {272 + 50 * sIndex} 84 46" ButtonBorder="{s}" ButtonSize="bszNeither" Layout="{l}"
                    Caption="{s}" Bitmaps.Up="button-up.svg#3D8BFD" GroupIndex="{20 + sIndex}" Down="true"/>
    </Repeat>
  </Repeat>
  <Repeat var="hot" values="false|true">
    <Let y="{376 + 32 * hotIndex}">
      <TUiButton bounds="8 {y} 84 26" HotTrack="{hot}" Caption="Default" Default="true"/>
      <TUiButton bounds="98 {y} 84 26" HotTrack="{hot}" Caption="Coloured" Color="#2A6FD6"/>
      <TUiButton bounds="188 {y} 84 26" HotTrack="{hot}" Caption="Latched" GroupIndex="{hotIndex + 1}" Down="true"/>
      <TUiButton bounds="278 {y} 84 26" HotTrack="{hot}" Caption="Disabled" Enabled="false"/>
    </Let>
  </Repeat>
  <Repeat var="h" values="20|24">
    <Let y="{378 + 30 * hIndex}">
      <TUiComboBox style="Combo" bounds="380 {y} 120 {h}" Items="Linkwitz-24|低通" ItemIndex="{hIndex}"/>
      <TUiComboBox style="Combo" bounds="506 {y} 100 {h}" Items="Disabled" ItemIndex="0" Enabled="false"/>
      <TUiComboBox style="Combo" bounds="612 {y} 100 {h}" Items="Read-only" ItemIndex="0" ReadOnly="true"/>
    </Let>
  </Repeat>
  <TUiComboBox Style="csSimple" bounds="720 378 100 70" Items="Simple|List" ItemIndex="0"/>
  <TUiComboBox bounds="826 378 100 22" TextHint="A hint"/>
  <TUiShapeButton bounds="940 378 40 40" Bitmap="button-up.svg#2A6FD6" Caption="S"/>
)";

/// The colour that a pixel of a picture of the control has, in 0xBBGGRR.
TColor At(const TBitmap& drawn, int x, int y) { return drawn.Pixel(x, y); }

/// Whether a pixel lies nearer to one colour than to another.
bool Nearer(TColor pixel, TColor to, TColor than) {
  // Distance is the sum of the differences in red, green and blue. ColorToRGB comes first because
  // callers pass system colours such as clDesk, whose raw value doesn't hold the channels.
  const auto distance = [pixel](TColor color) {
    const TColor c = ColorToRGB(color);
    return std::abs(RedOf(pixel) - RedOf(c)) + std::abs(GreenOf(pixel) - GreenOf(c)) +
           std::abs(BlueOf(pixel) - BlueOf(c));
  };
  // The comparison is strict, so a pixel equally far from both colours counts as not nearer.
  return distance(to) < distance(than);
}

/// The rectangle around the pixels that differ from the one at the centre of the top edge.
QRect InkOf(const TBitmap& drawn, const QRect& within) {
  // The sampled pixel must be bare background. If ink touched the middle of the top edge, the
  // result would surround the background instead.
  const TColor ground = drawn.Pixel(within.center().x(), within.top());
  // A null QRect united with another gives the other, so the first differing pixel sets the
  // rectangle and later ones grow it.
  QRect ink;
  for (int y = within.top(); y <= within.bottom(); ++y)
    for (int x = within.left(); x <= within.right(); ++x)
      if (drawn.Pixel(x, y) != ground) ink |= QRect(x, y, 1, 1);
  // Without any ink the rectangle is still null, which callers detect with isEmpty().
  return ink;
}

// Expects a form already loaded with kSheet and still drawn without visual styles, because the
// tables hold the plain colours. It must return void, as ASSERT_EQ is used inside.
void CheckTheLooks(TestForm& form) {
  // Renders the control anew on every call, so loops keep the picture in a variable when they read
  // several pixels.
  const auto drawn = [&](const char* name) { return Render(form.Find<TControl>(name)); };
  const TColor flat = LightenColor(ColorToRGB(clBtnShadow), 30);

  // The two outer columns at the left, and the outermost at the right, of each border style.
  const struct {
    // The names carry the prefix "frame" from the sheet's Name="frame{s}", which keeps these
    // panels apart from the other controls built from style names.
    const char* name;
    TColor left, second, right;
  } frames[] = {{"frameFsNone", clBtnFace, clBtnFace, clBtnFace},
                {"frameFsFlat", flat, clBtnFace, flat},
                {"frameFsGroove", clBtnShadow, clBtnHighlight, clBtnHighlight},
                {"frameFsBump", clBtnHighlight, clBtnShadow, clBtnShadow},
                {"frameFsLowered", clBtnShadow, cl3DDkShadow, clBtnHighlight},
                {"frameFsButtonDown", clBtnText, clBtnShadow, clBtnText},
                {"frameFsRaised", cl3DLight, clBtnHighlight, cl3DDkShadow},
                {"frameFsButtonUp", clBtnHighlight, cl3DLight, cl3DDkShadow},
                {"frameFsStatus", clBtnShadow, clBtnFace, clBtnHighlight},
                {"frameFsPopup", clBtnHighlight, clBtnFace, clBtnShadow},
                {"frameFsFlatBold", flat, flat, flat},
                {"frameFsFlatRounded", flat, clBtnFace, flat}};
  for (const auto& frame : frames) {
    const TBitmap picture = drawn(frame.name);
    const auto expected = [](TColor color) { return ColorToRGB(color); };
    // Row 30 of a panel 36 high runs below the caption area and above the bottom border, so only
    // the side borders are met.
    EXPECT_EQ(At(picture, 0, 30), expected(frame.left)) << frame.name;
    EXPECT_EQ(At(picture, 1, 30), expected(frame.second)) << frame.name;
    EXPECT_EQ(At(picture, picture.Width() - 1, 30), expected(frame.right)) << frame.name;
    // The area covers columns 4 to 81 of 86 and rows 8 to 27, which leaves the borders out.
    // Anything found there is the caption.
    EXPECT_FALSE(InkOf(picture, {4, 8, 78, 20}).isEmpty()) << frame.name << ": the caption";
  }
  // In the table fsFlat and fsFlatRounded have the same three colours, so the corner pixel is what
  // tells them apart.
  EXPECT_NE(At(drawn("frameFsFlatRounded"), 0, 0), ColorToRGB(flat)) << "the corners are cut";

  // Where each gradient starts (navy) and where it stops (teal), inside a 104 x 40 panel.
  const struct {
    // Points lie three pixels in from the edges, clear of the border: 100 is 103 - 3 and 36 is 39
    // - 3. The Horizontal and Vertical "End" styles are named after their bands, not their
    // direction: gdHorizontalEnd changes from top to bottom. The Center and Box styles stop at the
    // middle, (52, 20).
    const char* name;
    TPoint start, stop;
  } gradients[] = {{"gdDiagonalUp", {3, 36}, {100, 3}},       {"gdDiagonalDown", {3, 3}, {100, 36}},
                   {"gdHorizontalEnd", {52, 3}, {52, 36}},    {"gdVerticalEnd", {3, 20}, {100, 20}},
                   {"gdHorizontalCenter", {52, 3}, {52, 20}}, {"gdVerticalCenter", {3, 20}, {52, 20}},
                   {"gdHorizontalBox", {3, 20}, {52, 20}},    {"gdVerticalBox", {52, 3}, {52, 20}},
                   {"gdSquareBox", {3, 20}, {52, 20}},        {"gdBigSquareBox", {52, 3}, {52, 20}}};
  for (const auto& [name, start, stop] : gradients) {
    const TBitmap picture = drawn(name);
    // At these points the blend has already moved a little from its end colour, so the test asks
    // which end is nearer instead of demanding equality.
    EXPECT_TRUE(Nearer(At(picture, start.X, start.Y), clNavy, clTeal)) << name;
    EXPECT_TRUE(Nearer(At(picture, stop.X, stop.Y), clTeal, clNavy)) << name;
  }

  // A group box's frame: the sides it draws at mid-height, and whether anything lies below its caption line.
  const struct {
    const char* name;
    bool left, right;
  } boxes[] = {{"gsStandard", true, true}, {"gsCustom", false, false}, {"gsTopLine", false, false},
               {"gsFlat", true, true},     {"gsBanner", false, false}, {"gsUnderline", false, false}};
  for (const auto& [name, left, right] : boxes) {
    const TBitmap picture = drawn(name);
    // The reference is the middle column of a box 112 wide, at a row well below the caption. A
    // side counts as drawn when the edge pixel in the same row differs from it.
    const TColor inside = At(picture, 56, 40);
    EXPECT_EQ(At(picture, 0, 40) != inside, left) << name;
    EXPECT_EQ(At(picture, picture.Width() - 1, 40) != inside, right) << name;
    EXPECT_FALSE(InkOf(picture, {4, 0, 80, 14}).isEmpty()) << name << ": the caption";
  }
  // gsCustom, gsTopLine, gsBanner and gsUnderline all draw no sides, so the loop can't tell them
  // apart. These three checks look at column 100, beyond the caption, for the mark of the last
  // three.
  EXPECT_NE(At(drawn("gsTopLine"), 100, 6), At(drawn("gsTopLine"), 100, 40)) << "a line right of the caption";
  EXPECT_NE(At(drawn("gsUnderline"), 100, 16), At(drawn("gsUnderline"), 100, 40)) << "a line under the caption";
  EXPECT_NE(At(drawn("gsBanner"), 100, 10), At(drawn("gsBanner"), 100, 40)) << "a banner behind the caption";

  // Grids of 8 x 8 inside a raised border of two: dots only at the crossings, dotted and solid lines between them.
  const TColor gray = clGray;
  const TBitmap dots = drawn("gsDots"), dotted = drawn("gsDottedLines"), solid = drawn("gsSolidLines");
  // The border takes pixels 0 and 1, so the first cell covers 2 to 9 and its line falls on 9 in
  // both directions. Row 12 lies between that crossing and the next at 17.
  EXPECT_EQ(At(dots, 9, 9), gray);
  EXPECT_NE(At(dots, 9, 12), gray);
  EXPECT_EQ(At(dotted, 9, 13), gray);
  EXPECT_NE(At(dotted, 9, 12), At(dotted, 9, 13)) << "every other pixel";
  // The rows start inside the border and stop short of the lower one. ASSERT_EQ ends the run at
  // the first gap instead of reporting up to 48 of them; it also leaves CheckTheLooks, while the
  // calling test goes on.
  for (int y = 2; y < 50; ++y) ASSERT_EQ(At(solid, 9, y), gray) << y;

  // Turned captions: upright ones read along the height, a level one across, and a slanted one climbs to the right
  // (30) or to the left (135).
  for (const auto& [name, upright] : {std::pair{"turn90", true}, {"turn180", false}, {"turn270", true}}) {
    // The area leaves out two pixels on each side of the 70 x 70 label, so that its flat border
    // isn't taken for ink.
    const QRect ink = InkOf(drawn(name), {2, 2, 66, 66});
    EXPECT_EQ(ink.height() > ink.width(), upright) << name;
  }
  for (const auto& [name, climbsRight] : {std::pair{"turn30", true}, {"turn135", false}}) {
    const TBitmap picture = drawn(name);
    // Compares the ink in a strip at the left, columns 2 to 23, with one at the right, columns 46
    // to 67. As y grows downwards, text that climbs to the right has the larger centre at the
    // left.
    const QRect left = InkOf(picture, {2, 2, 22, 66}), right = InkOf(picture, {46, 2, 22, 66});
    EXPECT_EQ(left.center().y() > right.center().y(), climbsRight) << name;
  }

  // A latched switch shows its colour, the disabled one none, away from the caption.
  const std::pair<const char*, TColor> latched[] = {{"PrimaryButton", Rgb(0x2A, 0x6F, 0xD6)},
                                                    {"RedSwitch", Rgb(0xD9, 0x2D, 0x35)},
                                                    {"AmberSwitch", Rgb(0xC7, 0x6A, 0x00)},
                                                    {"GreenSwitch", Rgb(0x1E, 0x94, 0x49)},
                                                    {"BlueSwitch", Rgb(0x2A, 0x6F, 0xD6)}};
  for (const auto& [style, colour] : latched) {
    const QString name = QString("latched") + style;
    // Row 13 is the middle of a button 26 high. The yellow switch isn't in this table, because it
    // is checked for its outline at column 1 below.
    EXPECT_TRUE(Nearer(At(drawn(qPrintable(name)), 8, 13), colour, clDesk)) << style;
    // The pointer from qPrintable is valid only until the end of the full expression, so the
    // lookup has to happen within it.
    const TColor disabled = At(drawn(qPrintable(QString("disabled") + style)), 8, 13);
    EXPECT_TRUE(Nearer(disabled, clCard, colour)) << style;
  }
  EXPECT_TRUE(Nearer(At(drawn("latchedYellowSwitch"), 1, 13), Rgb(0xF2, 0xD0, 0x24), clDesk)) << "an outline";
}

TEST(Sheet, EveryStyleDrawsWhatMarksIt) {
  // The size must hold the whole sheet: the frames reach x = 1106 and the simple combo box reaches
  // y = 448.
  TestForm form(1120, 460);
  form.SetFont({.Size = 9});
  form.LoadXml(kSheet);
  // Puts the focus on a button that CheckTheLooks doesn't measure, so a focus mark can't disturb
  // its pixels.
  form.Find<TControl>("upPrimaryButton").SetFocus();
  // Has to run before the loop below, which leaves visual styles switched on after its last pass.
  CheckTheLooks(form);
  // Resets the switch however the test ends, including by an exception, so that later tests don't
  // inherit the themed look.
  const auto restore = qScopeGuard([] { SetVisualStylesEnabled(false); });
  for (const bool themed : {false, true}) {
    SetVisualStylesEnabled(themed);
    SaveSheet(form, themed ? "panels-themed" : "panels");
    for (TControl* control : form.Controls()) {
      const TBitmap drawn = Render(*control);
      QImage plain = drawn.Image();
      // Builds a picture of the same size in the colour of the corner pixel. A control that paints
      // nothing, or one flat colour, equals it and fails. fill() detaches the shared image data,
      // so the rendered picture stays as it was.
      plain.fill(plain.pixel(0, 0));
      // Class and position identify the control, since many on the sheet have no name.
      EXPECT_NE(drawn.Image(), plain) << control->metaObject()->className() << " at " << control->Left() << ','
                                      << control->Top();
    }
  }
}

}  // namespace
