// Draws every control in each of its styles; set SHEETS to look at the result.
#include <QScopeGuard>

#include "support/ui/Input.h"
#include "widgets/panels/UiTheme.h"

namespace {

constexpr char kSheet[] = R"(
  <Repeat var="s" values="fsNone|fsFlat|fsGroove|fsBump|fsLowered|fsButtonDown|fsRaised|fsButtonUp|fsStatus|fsPopup|fsFlatBold|fsFlatRounded">
    <TUiPanel bounds="{8 + 92 * sIndex} 8 86 36" BorderOuter="{s}" Caption="{s}"/>
    <TUiComboBox bounds="{8 + 92 * sIndex} 50 86 22" FrameVisible="true" FrameStyle="{s}" FlatButtons="true" Text="{sIndex}"/>
  </Repeat>
  <Repeat var="s" values="gdDiagonalUp|gdDiagonalDown|gdHorizontalEnd|gdHorizontalCenter|gdHorizontalBox|gdVerticalEnd|gdVerticalCenter|gdVerticalBox|gdSquareBox|gdBigSquareBox">
    <TUiPanel bounds="{8 + 110 * sIndex} 80 104 40" BorderOuter="fsFlatRounded" Caption="{s}" Font.Size="8" VisualStyle="vsGradient"
              GradientColorStyle="gcsCustom" GradientColorStart="clNavy" GradientColorStop="clTeal" GradientDirection="{s}"/>
  </Repeat>
  <Repeat var="s" values="gsStandard|gsCustom|gsTopLine|gsFlat|gsBanner|gsUnderline">
    <TUiGroupBox bounds="{8 + 120 * sIndex} 128 112 56" GroupStyle="{s}" Caption="{s}"/>
  </Repeat>
  <Repeat var="s" values="gsDots|gsDottedLines|gsSolidLines">
    <TUiPanel bounds="{730 + 120 * sIndex} 128 112 56" ShowGrid="true" GridStyle="{s}" GridColor="clGray"/>
  </Repeat>
  <Repeat var="s" values="tsNormal|tsRaised|tsRecessed|tsShadow">
    <TUiLabel bounds="{8 + 90 * sIndex} 192 84 30" TextStyle="{s}" Caption="{s}" BorderOuter="fsFlat" Layout="tlCenter" Alignment="taCenter"/>
    <TUiButton bounds="{8 + 90 * sIndex} 230 84 24" TextStyle="{s}" Caption="{s}"/>
  </Repeat>
  <Repeat var="a" values="30|90|135|180|270">
    <TUiLabel bounds="{380 + 76 * aIndex} 192 70 70" Angle="{a}" Caption="Turn {a}" BorderOuter="fsFlat" Alignment="taCenter"/>
  </Repeat>
  <TUiLabel bounds="770 192 110 70" Rotation="roCurve" CenterPoint="cpLowerCenter" Angle="60" Caption="Curved text"/>
  <TUiLabel bounds="890 192 70 20" CondenseCaption="ccAtEnd" Caption="A caption too long"/>
  <TUiLabel bounds="890 220 70 20" Enabled="false" Caption="Disabled"/>
  <Repeat var="s" values="Button|PrimaryButton|RedSwitch|AmberSwitch|YellowSwitch|GreenSwitch|BlueSwitch">
    <TUiBmpButton Name="up{s}" style="{s}" bounds="{8 + 96 * sIndex} 272 90 26" Caption="{s}"/>
    <TUiBmpButton style="{s}" bounds="{8 + 96 * sIndex} 304 90 26" Caption="Latched" GroupIndex="{sIndex + 1}" Down="true"/>
    <TUiBmpButton style="{s}" bounds="{8 + 96 * sIndex} 336 90 26" Caption="Disabled" Enabled="false"/>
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

TEST(Sheet, EveryStyleDrawsSomething) {
  TestForm form(1120, 460);
  form.SetFont({.Size = 9});
  form.LoadXml(kSheet);
  form.Find<TControl>("upPrimaryButton").SetFocus();
  const auto restore = qScopeGuard([] { SetVisualStylesEnabled(false); });
  for (const bool themed : {false, true}) {
    SetVisualStylesEnabled(themed);
    SaveSheet(form, themed ? "panels-themed" : "panels");
    for (TControl* control : form.Controls()) {
      const TBitmap drawn = Render(*control);
      QImage plain = drawn.Image();
      plain.fill(plain.pixel(0, 0));
      EXPECT_NE(drawn.Image(), plain) << control->metaObject()->className() << " at " << control->Left() << ','
                                      << control->Top();
    }
  }
}

}  // namespace
