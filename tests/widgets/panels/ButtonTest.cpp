// The bitmap button, the push button and the shape button.
#include "platform/Properties.h"
#include "platform/Streaming.h"
#include "support/ui/Input.h"
#include "widgets/panels/UiBmpButton.h"
#include "widgets/panels/UiButton.h"
#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiShapeButton.h"

namespace {

// RGB32 carries no colour table, so these bitmaps have no palette. The default size of 20 by 10 is
// what the layout numbers below are worked out from.
TBitmap Solid(TColor color, int width = 20, int height = 10) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(ToQColor(color));
  return TBitmap(image);
}

// Two switches of one group on a form, with a counter for the clicks of the first. The form has to
// be declared before them, because AddSwitch puts them on it while the members are being built.
struct BmpButton : testing::Test {
  TUiBmpButton& AddSwitch(int left, int group) {
    auto& button = form.Add<TUiBmpButton>(TRect::Bounds(left, 0, 80, 30));
    button.SetGroupIndex(group);
    return button;
  }

  TestForm form;
  TUiBmpButton& first = AddSwitch(0, 1);
  TUiBmpButton& second = AddSwitch(100, 1);
  SignalCounter clicks{first, &TControl::OnClick};
};

TEST_F(BmpButton, LatchingReleasesTheSiblingOfItsGroupWithoutAClick) {
  auto &otherGroup = AddSwitch(200, 2), &push = AddSwitch(300, 0);
  for (auto* button : {&otherGroup, &push, &first}) button->SetDown(true);
  // Group 0 makes a plain push button, which cannot latch, so SetDown is ignored.
  EXPECT_FALSE(push.Down());
  first.SetDown(false);
  EXPECT_TRUE(first.Down()) << "one of the group must stay down";
  MouseClick(second);
  EXPECT_FALSE(first.Down());
  EXPECT_TRUE(second.Down() && otherGroup.Down());
  // The counter belongs to the first button, which was latched by code and released by its
  // sibling. Neither counts as a click.
  EXPECT_EQ(clicks.Count, 0);

  // The first click latches the button. The second finds it down and cannot release it, but still
  // counts as a click.
  MouseClick(first);
  MouseClick(first);
  EXPECT_TRUE(first.Down());
  EXPECT_EQ(clicks.Count, 2);
  // Set on one button and tried on the other.
  second.SetAllowAllUp(true);
  MouseClick(first);
  EXPECT_FALSE(first.Down()) << "the group shares AllowAllUp";
}

TEST_F(BmpButton, AClickHandlerMayDeleteItsButtonAndTheRestOfTheGroup) {
  const std::pair<const char*, std::function<void(TUiBmpButton&)>> cases[] = {
      {"mouse", [](TUiBmpButton& button) { MouseClick(button); }},
      {"space", [](TUiBmpButton& button) { KeyClick(button, Qt::Key_Space); }},
      {"enter", [](TUiBmpButton& button) { KeyClick(button, Qt::Key_Return); }}};
  for (const auto& [name, click] : cases) {
    QPointer<TUiBmpButton> clicked = &AddSwitch(200, 3), sibling = &AddSwitch(300, 3), before = &AddSwitch(400, 3);
    // The group is walked through the parent's children, so a sibling goes on either side of the
    // clicked button. The one before it is down and has to be released by the click.
    before->stackUnder(clicked);  // one sibling before the button in the parent's list, one after
    before->SetDown(true);
    QObject::connect(clicked, &TControl::OnClick, [&] {
      // The siblings go first and the button last, all through deleteLater, so they outlive the
      // handler and are freed when the deferred deletions are sent below.
      sibling->deleteLater();
      before->deleteLater();
      clicked->deleteLater();
    });
    // The two key cases need the focus on the button.
    clicked->SetFocus();
    click(*clicked);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(clicked || sibling || before) << name;
  }
}

TEST_F(BmpButton, TheBottomEdgeIsInsideAndTheRightEdgeIsNot) {
  // The button is 80 by 30. A release at x 80 is outside and clicks nothing, while one at y 30
  // still counts.
  MouseDrag(first, {5, 5}, {80, 10});
  EXPECT_EQ(clicks.Count, 0);
  EXPECT_EQ(first.State(), TButtonState::bsUp);
  MouseClick(first, {5, 5}, Qt::RightButton);
  MouseDrag(first, {5, 5}, {10, 30});
  EXPECT_EQ(clicks.Count, 1);
}

TEST_F(BmpButton, EnterClicksWithoutTogglingAndAnyKeysReleaseEndsASpacePress) {
  first.SetFocus();
  KeyClick(first, Qt::Key_Return);
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_FALSE(first.Down());
  KeyPressOnly(first, Qt::Key_Space);
  EXPECT_EQ(first.State(), TButtonState::bsDown);
  // The press and release of A come while Space is held. The release ends the press as Space's own
  // would, with a toggle and a click.
  KeyClick(first, Qt::Key_A);
  EXPECT_TRUE(first.Down()) << "the release of A toggled it";
  EXPECT_EQ(clicks.Count, 2);
  KeyReleaseOnly(first, Qt::Key_Space);
  EXPECT_EQ(clicks.Count, 2) << "the press had already ended";

  // The mouse alone ends its own press, so a key released while it is held clicks nothing.
  MousePress(first, {5, 5});
  KeyClick(first, Qt::Key_Shift);
  // Released outside, the mouse press ends without a click or a toggle, so the button stays down
  // from before.
  MouseRelease(first, {200, 5});
  EXPECT_EQ(clicks.Count, 2);
  EXPECT_TRUE(first.Down());
}

TEST_F(BmpButton, AnInterruptedPressNeverClicks) {
  first.SetFocus();
  KeyPressOnly(first, Qt::Key_Space);
  // Losing the focus ends the press. When the focus is back, the release of Space finds nothing to
  // finish.
  second.SetFocus();
  first.SetFocus();
  KeyReleaseOnly(first, Qt::Key_Space);

  MousePress(first, {5, 5});
  // The mouse and Space hold the button at the same time, and disabling it has to end both.
  // Enabled again, it must not take the late release for a click.
  KeyClick(first, Qt::Key_Space);
  first.SetEnabled(false);
  first.SetEnabled(true);
  MouseRelease(first, {5, 5});
  EXPECT_EQ(first.State(), TButtonState::bsUp);
  EXPECT_EQ(clicks.Count, 0);
}

TEST_F(BmpButton, ShowsThePictureOfItsState) {
  // Pixel (5, 5) lies inside the pictures of 20 by 10 and away from any edge.
  const auto face = [&] { return Render(first).Pixel(5, 5); };
  first.Bitmaps().SetUp(Solid(clBlue));
  first.Bitmaps().SetDown(Solid(clLime));
  first.Bitmaps().SetDisabled(Solid(clOlive));
  EXPECT_EQ(face(), clBlue);
  MousePress(first, {5, 5});
  EXPECT_EQ(face(), clLime);
  MouseRelease(first, {5, 5});
  EXPECT_EQ(face(), clLime) << "Down stands in for StayDown";
  first.Bitmaps().SetStayDown(Solid(clRed));
  first.SetEnabled(false);
  // The colour is a mixture of the red face and the form beneath: clearly redder than clDesk, but
  // below 200, with no more green than the form has.
  const TColor faded = face();
  EXPECT_GT(RedOf(faded), RedOf(clDesk) + 60) << "a disabled switch that is on shows its latched face, faded";
  EXPECT_LT(RedOf(faded), 200);
  EXPECT_LE(GreenOf(faded), GreenOf(clDesk));
  first.SetEnabled(true);
  EXPECT_EQ(face(), clLime) << "a latched button comes back pressed";
  // Pressed inside and released outside, the button does not toggle, but its state has changed and
  // come back, which is what brings out the StayDown picture.
  MouseDrag(first, {5, 5}, {90, 5});
  EXPECT_TRUE(first.Down());
  EXPECT_EQ(face(), clRed) << "and latched once its state has changed";
  first.SetEnabled(false);
  // Latching the other switch of the group is what turns this one off.
  second.SetDown(true);
  EXPECT_EQ(face(), clDesk) << "one that is off shows the disabled face, whose olive is transparent";
  first.SetEnabled(true);
  EXPECT_EQ(face(), clBlue);
  first.Bitmaps().SetHot(Solid(clYellow));
  // The events are sent by hand, because no real pointer moves over the form.
  QEnterEvent enter({}, {}, {});
  QCoreApplication::sendEvent(&first, &enter);
  EXPECT_EQ(face(), clYellow) << "under the mouse";
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&first, &leave);
  EXPECT_EQ(face(), clBlue);
}

TEST_F(BmpButton, SizedToItsBitmapItShowsTheFormThroughTheTransparentColour) {
  QImage indexed(4, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgb(128, 128, 0)});
  indexed.fill(0);
  // A single olive pixel in the last corner, the rest red, so that both the palette and the
  // transparency can be checked.
  indexed.setPixel(3, 1, 1);
  first.Bitmaps().SetUp(TBitmap(indexed));
  ASSERT_TRUE(first.GetPalette());
  EXPECT_THAT(first.GetPalette()->Entries, testing::ElementsAre(clRed, clOlive));
  const TBitmap drawn = Render(first);
  EXPECT_EQ(drawn.Rect(), TRect(0, 0, 4, 2));
  EXPECT_EQ(drawn.Pixel(0, 0), clRed);
  EXPECT_EQ(drawn.Pixel(3, 1), clDesk) << "olive is transparent";
  first.Bitmaps().SetUp(Solid(clBlue));
  EXPECT_EQ(first.GetPalette(), nullptr) << "a bitmap of full colour has no palette";
}

TEST_F(BmpButton, FitsItsBitmapAndPlacesTheGlyph) {
  first.Bitmaps().SetUp(Solid(clBlue));
  first.SetButtonBorder(bbButton);
  first.SetSize(100, 100);
  // The size of 100 by 100 is not kept: the button is 20 by 10 for the bitmap, with 2 pixels of
  // border on every side.
  EXPECT_EQ(first.BoundsRect(), TRect(0, 0, 24, 14));

  first.SetButtonSize(bszNeither);
  const TRect face{1, 1, 102, 42};
  // The glyph is centred: 1 + (101 - 20) / 2 gives 41 and 1 + (41 - 10) / 2 gives 16, in whole
  // numbers.
  EXPECT_EQ(first.CalcLayout(face, Solid(clBlue)).Glyph, TRect(41, 16, 61, 26));
  first.SetCaption("Go");
  first.SetMargin(3);
  first.SetLayout(TButtonLayout::blGlyphRight);
  const auto [caption, glyph] = first.CalcLayout(face, Solid(clBlue));
  // With a margin of 3 the glyph ends at 102 - 3 = 99 and starts at 79. The caption ends 4 pixels
  // before it, at 75.
  EXPECT_EQ(glyph, TRect(79, 16, 99, 26));
  EXPECT_EQ(caption.Right, 75);
}

TEST_F(BmpButton, ItsBitmapsTellEachChangeAndPublishExactlyTheFacesAndTheirColour) {
  TUiButtonBitmaps& bitmaps = first.Bitmaps();
  const SignalCounter changes(bitmaps, &TPersistent::OnChange);
  bitmaps.SetUp(Solid(clBlue));
  bitmaps.SetTransparentColor(clOlive);
  bitmaps.SetTransparentColor(clTeal);
  bitmaps.Changed();
  // One each for the new picture, the change to teal and the call of Changed. Olive was already
  // the colour.
  EXPECT_EQ(changes.Count, 3) << "an unchanged colour tells nothing";
  EXPECT_EQ(first.BoundsRect(), TRect(0, 0, 20, 10)) << "the button follows its bitmaps";
  QStringList names;
  for (const TProperty& property : TProperty::Of(bitmaps)) names.append(property.Name());
  EXPECT_EQ(names, QStringList({"Up", "UpAndFocused", "Disabled", "Down", "StayDown", "Hot", "TransparentColor"}));
}

TEST_F(BmpButton, TheFocusIsMarkedAroundTheCaptionAlsoOverAFocusedPicture) {
  // Gives the face's colour near the corner and the number of pixels in clSecondaryText, the
  // colour of the focus rectangle.
  const auto marks = [&] {
    const TBitmap drawn = Render(first);
    int count = 0;
    for (int x = 0; x < drawn.Width(); ++x)
      for (int y = 0; y < drawn.Height(); ++y) count += drawn.Pixel(x, y) == clSecondaryText;
    return std::pair(drawn.Pixel(2, 2), count);
  };
  first.SetButtonSize(bszStretchToButton);
  first.Bitmaps().SetUp(Solid(clBlue));
  first.Bitmaps().SetUpAndFocused(Solid(clLime));
  // A black caption keeps the letters out of the count.
  first.SetFontColor(clBlack);
  first.SetFocus();
  EXPECT_EQ(marks().second, 0) << "a button without a caption shows no focus rectangle";
  first.SetCaption("Mute");
  const auto [face, count] = marks();
  EXPECT_EQ(face, clLime);
  EXPECT_GT(count, 20);
  // Switching the mark off also brings back the ordinary Up picture, although the button still has
  // the focus.
  first.SetShowFocus(false);
  EXPECT_EQ(marks(), std::pair(clBlue, 0));
}

TEST(BmpButtonStyles, OnlyADarkDisabledCaptionIsEtchedInWhite) {
  TestForm form;
  auto& button = form.Add<TUiBmpButton>({0, 0, 80, 30});
  button.SetButtonSize(bszStretchToButton);
  button.Bitmaps().SetUp(Solid(clSilver));
  button.Bitmaps().SetDisabled(Solid(clSilver));
  button.SetCaption("Mute");
  button.SetEnabled(false);
  const int face = SplitColorToHsl(clSilver).L;
  // Etching puts a light copy beside the grey text. It shows as pixels brighter than the silver
  // face, while the darker ones must be there in both cases.
  for (const auto& [font, etched] : {std::pair(clBlack, true), {clWhite, false}}) {
    button.SetFontColor(font);
    const TBitmap drawn = Render(button);
    // Lightness runs from 0 to 240, so each search starts at the opposite end.
    int brightest = 0, darkest = 240;
    for (int x = 0; x < drawn.Width(); ++x) {
      for (int y = 0; y < drawn.Height(); ++y) {
        brightest = std::max<int>(brightest, SplitColorToHsl(drawn.Pixel(x, y)).L);
        darkest = std::min<int>(darkest, SplitColorToHsl(drawn.Pixel(x, y)).L);
      }
    }
    EXPECT_EQ(brightest > face + 20, etched) << font;
    EXPECT_LT(darkest, face - 30) << "the grey text";
  }
}

TEST(BmpButtonStyles, ADisabledCaptionIsDimmed) {
  TestForm form;
  form.LoadXml(R"(<TUiBmpButton Name="b" style="RedSwitch" Caption="Mute" ModalResult="mrYes"/>)");
  auto& button = form.Find<TUiBmpButton>("b");
  EXPECT_EQ(button.ModalResult(), mrYes);
  button.SetEnabled(false);
  const TBitmap drawn = Render(button);
  int brightest = 0;
  for (int x = 0; x < drawn.Width(); ++x)
    for (int y = 0; y < drawn.Height(); ++y) brightest = std::max<int>(brightest, SplitColorToHsl(drawn.Pixel(x, y)).L);
  // White at full strength would reach 240. The upper limit shows that the caption is dimmed, the
  // lower one that it is still visible.
  EXPECT_THAT(brightest, testing::AllOf(testing::Gt(90), testing::Lt(140)));
}

TEST(PushButton, ClicksInsideBySpaceAndAsTheDefaultOrCancelButton) {
  TestForm form;
  form.LoadXml(R"(<TUiButton Name="ok" Caption="&amp;OK" Default="true"/>
                  <TUiButton Name="no" Top="40" Cancel="true"/><TUiLabel Name="other" Top="80"/>)");
  auto &ok = form.Find<TUiButton>("ok"), &no = form.Find<TUiButton>("no");
  const SignalCounter oks(ok, &TControl::OnClick), noes(no, &TControl::OnClick);
  // Unlike the bitmap button, a push button counts its bottom edge as outside.
  MouseDrag(ok, {5, 5}, {10, ok.Height()});
  EXPECT_EQ(oks.Count, 0);
  MouseClick(ok);
  KeyPressOnly(ok, Qt::Key_Space);
  KeyClick(ok, Qt::Key_A);
  EXPECT_EQ(oks.Count, 1) << "only Space ends a push button's press";
  KeyReleaseOnly(ok, Qt::Key_Space);
  EXPECT_EQ(oks.Count, 2);
  EXPECT_FALSE(ok.Down());

  no.SetFocus();
  // While another push button has the focus, that one answers Return and the default button is not
  // active.
  EXPECT_FALSE(ok.Active());
  KeyClick(no, Qt::Key_Return);
  auto& other = form.Find<TControl>("other");
  other.SetFocus();
  KeyClick(other, Qt::Key_Escape);
  KeyClick(other, Qt::Key_Return);
  KeyClick(other, Qt::Key_Return, Qt::ControlModifier);
  KeyClick(other, Qt::Key_O, Qt::AltModifier);
  // Return and Escape, with the focus elsewhere, reach the default and the cancel button. Alt+O
  // adds the fourth click of ok, and Ctrl+Return must add none.
  EXPECT_EQ(std::pair(oks.Count, noes.Count), std::pair(4, 2));
}

TEST(PushButton, AColouredFaceHasEdgesInItsOwnShades) {
  TestForm form;
  auto& button = form.Add<TUiButton>({0, 0, 60, 24});
  button.SetColor(clRed);
  // The top edge, the middle and the bottom edge of a button 24 pixels high.
  const auto column = [&] {
    const TBitmap drawn = Render(button);
    return std::vector{drawn.Pixel(30, 0), drawn.Pixel(30, 12), drawn.Pixel(30, 23)};
  };
  EXPECT_THAT(column(), testing::ElementsAre(LightenColor(clRed, 100), clRed, DarkenColor(clRed, 100)));
  MousePress(button, {5, 5});
  // Pressed, the light upper edge turns dark and the lower one stays, which makes the face look
  // sunk.
  EXPECT_THAT(column(), testing::ElementsAre(DarkenColor(clRed, 100), clRed, DarkenColor(clRed, 100)));
  MouseRelease(button, {5, 5});
}

TEST(PushButton, ALatchedFaceIsAChequerOfItsColour) {
  TestForm form;
  auto& button = form.Add<TUiButton>({0, 0, 60, 24});
  button.SetGroupIndex(1);
  button.SetDown(true);
  // The second colour of the chequer is silver. On a silver face that would not be seen, so gray
  // takes its place.
  for (const auto& [face, even] : {std::pair(clRed, clSilver), {clSilver, clGray}}) {
    button.SetColor(face);
    const TBitmap drawn = Render(button);
    EXPECT_EQ(std::pair(drawn.Pixel(30, 12), drawn.Pixel(31, 12)), std::pair(even, face)) << face;
  }
}

TEST(PushButton, HotTrackingLetsTheParentShowAtTheCutCorners) {
  TestForm form;
  auto& button = form.Add<TUiButton>({0, 0, 60, 24});
  button.SetColor(clRed);
  const auto corner = [&] { return Render(button).Pixel(0, 0); };
  EXPECT_FALSE(button.Transparent());
  // Hot tracking switches Transparent on by itself, and with it the corners show the form.
  button.SetHotTrack(true);
  EXPECT_TRUE(button.Transparent());
  EXPECT_EQ(corner(), clDesk);
  // Transparent can be switched off again while hot tracking stays on.
  button.SetTransparent(false);
  EXPECT_EQ(corner(), clRed) << "an opaque button fills itself first";
  button.SetHotTrack(false);
  EXPECT_FALSE(button.Transparent());
}

struct ShapeButton : testing::Test {
  ShapeButton() {
    // Teal surrounds a yellow square and counts as transparent, so the square is the shape. Bevel
    // and border have colours of their own, which lets a single row of pixels tell the parts
    // apart.
    TBitmap picture = Solid(clTeal, 30, 30);
    TCanvas(picture).FillRect({10, 10, 20, 20}, clYellow);
    button.SetBevelWidth(1);
    button.SetBevelHighlightColor(clWhite);
    button.SetBevelShadowColor(clNavy);
    button.SetBorderColor(clRed);
    button.SetBitmap(picture);
  }

  /// The pixels from the left of the square to its right.
  static std::vector<TColor> Across(const TBitmap& image) {
    std::vector<TColor> pixels;
    // The square covers x 10 to 19. Pixels 9 and 20 meet the bevel, 8 and 21 the border, 7 and 22
    // the surroundings.
    for (const int x : {7, 8, 9, 15, 20, 21, 22}) pixels.push_back(image.Pixel(x, 15));
    return pixels;
  }

  TestForm form;
  // Added first, so it lies under the shape button and gets the clicks that one lets through.
  TUiBmpButton& beneath = form.Add<TUiBmpButton>({0, 0, 50, 50});
  TUiShapeButton& button = form.Add<TUiShapeButton>();
};

TEST_F(ShapeButton, GrowsABevelAndABorderAroundTheShape) {
  // 30 pixels, with one of bevel and one of border on both sides, make 34.
  EXPECT_EQ(button.BoundsRect(), TRect(0, 0, 34, 34));
  EXPECT_EQ(Across(button.BitmapUp()), std::vector({clTeal, clRed, clWhite, clYellow, clNavy, clRed, clTeal}));
  // Pressed, the two bevel colours change places and the border on the right is left out.
  EXPECT_EQ(Across(button.BitmapDown()), std::vector({clTeal, clRed, clNavy, clYellow, clWhite, clTeal, clTeal}));
  // The width is limited to 2.
  button.SetBevelWidth(5);
  EXPECT_EQ(button.BevelWidth(), 2);
  button.SetBevelHighlightColor(clTeal);
  EXPECT_EQ(button.BitmapUp().Pixel(9, 15), DarkenColor(clTeal, 1)) << "a highlight in the transparent colour";
}

TEST_F(ShapeButton, ItsPaletteIsThatOfTheSourceBitmap) {
  EXPECT_EQ(button.GetPalette(), nullptr);
  QImage indexed(8, 8, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(0, 128, 128), qRgb(255, 255, 0)});
  indexed.fill(0);
  indexed.setPixel(4, 4, 1);
  button.SetBitmap(TBitmap(indexed));
  ASSERT_TRUE(button.GetPalette());
  EXPECT_THAT(button.GetPalette()->Entries, testing::ElementsAre(clTeal, clYellow));
  indexed.setColorTable({qRgb(0, 128, 128), qRgb(255, 0, 0)});
  // The palette of the up image differs in its second colour, so taking it by mistake would show.
  button.SetBitmapUp(TBitmap(indexed));
  EXPECT_THAT(button.GetPalette()->Entries, testing::ElementsAre(clTeal, clYellow)) << "not the up image's";
}

TEST_F(ShapeButton, ReactsOnlyInsideItsShape) {
  const SignalCounter clicks(button, &TControl::OnClick), clicksBeneath(beneath, &TControl::OnClick);
  // The clicks go to the host of the controls, not to the button, so that the hit test decides who
  // gets them.
  MouseClick(*form.ChildHost(), {15, 15});
  MouseClick(*form.ChildHost(), {2, 2});
  // Pressed inside the shape and released outside it, this clicks neither button.
  MouseDrag(*form.ChildHost(), {15, 15}, {2, 2});
  EXPECT_EQ(std::pair(clicks.Count, clicksBeneath.Count), std::pair(1, 1));
  // Now the whole rectangle takes the click, and the button beneath gets no more.
  button.SetPreciseClick(false);
  MouseClick(*form.ChildHost(), {2, 2});
  EXPECT_EQ(std::pair(clicks.Count, clicksBeneath.Count), std::pair(2, 1));
}

/// Records what the caption is drawn with.
struct CaptionProbe : TUiShapeButton {
  using TUiShapeButton::TUiShapeButton;
  // Notes the state and the rectangle, then lets the base class draw, so the caption still
  // appears.
  void DrawCaptionText(TCanvas& canvas, const QString& text, TButtonState state, const TRect& rect) const override {
    drawn.emplace_back(state, rect);
    TUiShapeButton::DrawCaptionText(canvas, text, state, rect);
  }
  // Mutable because the drawing method is const.
  mutable std::vector<std::pair<TButtonState, TRect>> drawn;
};

TEST_F(ShapeButton, TheCaptionIsPlacedAndDrawnByItsOwnOperations) {
  auto& probe = form.Add<CaptionProbe>();
  probe.SetBitmap(button.Bitmap());
  probe.SetCaption("Go");
  probe.SetCaptionXY(4, 6);
  Render(probe);
  // The point has to lie inside the yellow square, or the button would not take the press.
  MousePress(probe, {15, 15});
  Render(probe);
  MouseRelease(probe, {15, 15});
  ASSERT_GE(probe.drawn.size(), 2u);
  EXPECT_EQ(probe.drawn.front().first, TButtonState::bsUp);
  EXPECT_EQ(probe.drawn.back().first, TButtonState::bsDown);
  const TRect& rect = probe.drawn.back().second;
  // The position is the one that was set, also while the button is down.
  EXPECT_EQ(rect.TopLeft(), TPoint(4, 6));
  EXPECT_EQ(rect.Width(), probe.Font().TextWidth("Go"));
}

TEST_F(ShapeButton, AStreamCarriesTheFinishedImages) {
  button.SetCaptionX(3);
  // A down image of its own, which cannot be worked out from the source picture. It reaches the
  // copy just if the finished image itself is stored.
  button.SetBitmapDown(Solid(clLime));
  auto& copy = form.Add<TUiShapeButton>();
  LoadComponent(copy, ReadBinary(WriteBinary(SaveComponent(button)))).Bind({});
  EXPECT_EQ(Across(copy.BitmapUp()), Across(button.BitmapUp()));
  EXPECT_EQ(copy.BitmapDown().Pixel(0, 0), clLime);
  // The mask starts at the border, x 8, and is working in the copy as well.
  EXPECT_TRUE(copy.PtInMask(8, 15) && !copy.PtInMask(7, 15));
  // Setting CaptionX had switched the placing to coordinates, and that too comes through the
  // stream.
  EXPECT_EQ(copy.CaptionPosition(), cpXY);
}

}  // namespace

// Two buttons of different classes are tied to one menu item by name. Caption, enabled state and
// visibility flow from the item to both, and a click runs the item.
TEST(ButtonAction, ALinkedButtonFollowsItsMenuCommandAndRunsIt) {
  TestForm form;
  form.LoadXml(R"(<TPopupMenu Name="menu"><TMenuItem Name="run" Caption="Run"/></TPopupMenu>
                  <TUiBmpButton Name="bitmap" Action="run"/><TUiButton Name="push" Top="40" Action="run"/>)");
  // Kept as a pointer because the item is deleted before the test ends.
  auto* run = &form.Find<TMenuItem>("run");
  auto& bitmap = form.Find<TUiBmpButton>("bitmap");
  auto& push = form.Find<TUiButton>("push");
  const SignalCounter runs(*run, &TMenuItem::OnClick);
  const std::array<TControl*, 2> buttons{&bitmap, &push};
  for (TControl* button : buttons) EXPECT_EQ(button->Caption(), "Run") << button->Name().toStdString();
  MouseClick(bitmap);
  MouseClick(push);
  EXPECT_EQ(runs.Count, 2);

  run->SetCaption("Stop");
  run->SetEnabled(false);
  for (TControl* button : buttons)
    EXPECT_EQ(std::pair(button->Caption(), button->Enabled()), std::pair(QString("Stop"), false));
  MouseClick(push);
  EXPECT_EQ(runs.Count, 2) << "a disabled command is not run";
  run->SetEnabled(true);
  run->SetVisible(false);
  for (TControl* button : buttons) EXPECT_FALSE(button->Visible());
  run->SetVisible(true);

  // Connecting the counter gives the button an OnClick handler, and that alone keeps the command
  // from running.
  const SignalCounter own(push, &TControl::OnClick);
  MouseClick(push);
  EXPECT_EQ(std::pair(runs.Count, own.Count), std::pair(2, 1)) << "a handler of the button's own is run instead";

  // Deleting the item has to clear the link in the button. A click must then reach nothing, and
  // the caption is free to be set again.
  delete run;
  EXPECT_EQ(bitmap.Action(), nullptr);
  MouseClick(bitmap);
  bitmap.SetCaption("Kept");
  EXPECT_EQ(bitmap.Caption(), "Kept");
}
