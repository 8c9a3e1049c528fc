/*
 * Drives a fader control through simulated mouse, wheel, key and timer input and checks the values
 * it reports, the rectangles it lays out and the pixels it draws. The fixture puts one small fader
 * on a form and logs its position at each change signal, so most tests act, then compare that log
 * with a list; many empty it between steps. Held presses are advanced by emitting the repeat
 * timer's signal instead of waiting, apart from one test of the end buttons that runs in real
 * time. The last test needs no log: it renders many configurations and counts the distinct
 * pictures.
 */
#include "widgets/faders/fader/Fader.h"

#include <set>

#include "Sheet.h"
#include "platform/Streaming.h"
#include "platform/Timer.h"
#include "widgets/faders/fader/FaderLayout.h"
#include "widgets/faders/fader/TrackHintWindow.h"

namespace {

using testing::ElementsAre;

/// A vertical fader of 26 x 136 and 0 to 100, with a red thumb picture of 16 x 29.
class FaderTest : public testing::Test {
 protected:
  // The numbers in the tests rest on this geometry. The track spans y 3 to 133 and the thumb is 29
  // long, so its top travels from 104 at position 0 to 3 at position 100. That is 101 pixels for
  // 100 values, or about one pixel for each value.
  FaderTest() {
    // The orientation comes before the size because changing it swaps width and height.
    fader.SetOrientation(trVertical);
    fader.SetSize(26, 136);
    fader.SetMax(100);
    fader.TickMark().SetStyle(tsNone);
    fader.Thumb().Picture().Assign(SolidPicture(16, 29, clRed));
    // Connected last, so the log starts empty. The handler reads the position back from the fader,
    // which therefore must hold the new value before it signals.
    QObject::connect(&fader, &TFader::OnChange, [this] { changes.push_back(fader.Position()); });
  }
  // Cuts both pauses to 2 for the test that waits in real time for a held button to go through the
  // whole range.
  void RepeatQuickly() {
    fader.Buttons().SetInitRepeatPause(2);
    fader.Buttons().SetRepeatPause(2);
  }
  // Null until the fader has made a timer, which a drag alone does not do.
  TTimer* RepeatTimer() const { return fader.findChild<TTimer*>(); }
  /// What the repeat timer does each time its interval has passed.
  void Repeat(int times = 1) {
    ASSERT_TRUE(RepeatTimer());
    // The signal is emitted directly, so this also works on a stopped timer. The tests use that to
    // show that a stopped timer's signal changes nothing.
    for (int i = 0; i < times; ++i) emit RepeatTimer()->OnTimer(RepeatTimer());
  }
  TPoint OnThumb() const { return fader.ThumbRect().Center(); }

  TestForm form;
  // Bound to a control made by the form, so the form has to be declared first.
  TFader& fader = form.Add<TFader>();
  std::vector<int> changes;
};

TEST_F(FaderTest, ReportsEveryAssignmentButOfTheCurrentValue) {
  // The new value is compared with the current one before it is clamped. The second 105 differs
  // from the current 100, so 100 is reported twice, while the repeated 40 and the plain 100 are
  // silent.
  for (const int value : {0, 40, 40, 105, 105, 100, -1}) fader.SetPosition(value);
  EXPECT_THAT(std::exchange(changes, {}), ElementsAre(40, 100, 100, 0));

  fader.SetMin(20);
  fader.SetPosition(90);
  fader.SetMax(50);
  // The maximum is now below the minimum of 20. The position ends at the minimum, not at 10.
  fader.SetMax(10);
  EXPECT_THAT(std::exchange(changes, {}), ElementsAre(20, 90, 50, 20));

  // Loading sets the position without a change signal, and the 60 survives whatever order the
  // attributes are applied in.
  LoadComponent(fader, ReadFormXml(R"(<TFader Max="80" Position="60"/>)", "test.xml")).Bind({});
  EXPECT_EQ(fader.Position(), 60);
  EXPECT_THAT(changes, ElementsAre());
}

TEST_F(FaderTest, Keys) {
  // Page Up at the maximum reports 100 again, while the Up key there reports nothing.
  const struct {
    Qt::Key Key;
    int From;
    std::vector<int> Changes;
  } cases[] = {{Qt::Key_PageUp, 50, {57}},  {Qt::Key_PageDown, 50, {43}}, {Qt::Key_Home, 50, {100}},
               {Qt::Key_End, 50, {0}},      {Qt::Key_Up, 50, {51}},       {Qt::Key_Right, 50, {51}},
               {Qt::Key_Down, 50, {49}},    {Qt::Key_Left, 50, {49}},     {Qt::Key_Up, 100, {}},
               {Qt::Key_PageUp, 100, {100}}};
  fader.SetPageSize(7);
  for (const auto& [key, from, expected] : cases) {
    fader.SetPosition(from);
    changes.clear();
    // The click with Shift must do nothing. If it moved the fader, the log would hold a second
    // change or a wrong value.
    KeyClick(fader, key, Qt::ShiftModifier);
    KeyClick(fader, key);
    EXPECT_EQ(changes, expected) << std::hex << key;
  }
  fader.SetOrientation(trHorizontal);
  EXPECT_EQ(fader.size(), QSize(136, 26));
  // Home goes to the left end here, which is the minimum. In the vertical fader it went to the
  // top, which is the maximum.
  KeyClick(fader, Qt::Key_Home);
  EXPECT_EQ(fader.Position(), 0);
  // A handler that sets the key to 0 consumes it, so End no longer moves the fader.
  QObject::connect(&fader, &TFader::OnKeyDown, [](QObject*, int& key, TShiftState) { key = 0; });
  KeyClick(fader, Qt::Key_End);
  EXPECT_EQ(fader.Position(), 0);
}

TEST_F(FaderTest, ShowsItsFocusAsBlackDotsAlongItsEdges) {
  fader.SetShowFocus(true);
  const TBitmap unfocused = Render(fader);
  fader.SetFocus();
  const TBitmap focused = Render(fader);
  // The focus rectangle stops one pixel short of the right and bottom edges, and only pixels with
  // two even coordinates are dotted. With a size of 26 x 136 its last column is 24 and its last
  // row 134.
  const int right = fader.Width() - 2, bottom = fader.Height() - 2;
  for (const TPoint dot : {TPoint{0, 0}, {2, 0}, {right, 0}, {0, 50}, {right, 50}, {0, bottom}, {right, bottom}})
    EXPECT_EQ(focused.Pixel(dot.X, dot.Y), clBlack) << dot.X << "," << dot.Y;
  for (const TPoint gap : {TPoint{1, 0}, {0, 1}, {right, 51}, {1, bottom}, {right + 1, 0}, {0, bottom + 1}})
    EXPECT_EQ(focused.Pixel(gap.X, gap.Y), unfocused.Pixel(gap.X, gap.Y)) << gap.X << "," << gap.Y;

  form.Add<TFader>().SetFocus();
  EXPECT_EQ(Render(fader).Pixel(0, 0), unfocused.Pixel(0, 0));
}

TEST_F(FaderTest, TheWheelMovesItOnlyWhileItHasTheFocus) {
  MouseWheel(fader, 3);
  EXPECT_THAT(changes, ElementsAre());
  // The right button gives the fader the focus but does not page, although the point is on the
  // track above the thumb.
  MouseClick(fader, {14, 20}, Qt::RightButton);
  MouseWheel(fader, 2);
  // Three notches down from 2 give 1 and 0. The third finds the fader at its minimum and reports
  // nothing.
  MouseWheel(fader, -3);
  EXPECT_THAT(changes, ElementsAre(1, 2, 1, 0));
}

TEST_F(FaderTest, ADragKeepsItsGripAndHoldsAtTheEnds) {
  // The grip is 26 pixels below the thumb's top at 104. Moving to y 80 lifts the thumb by 50 of
  // 101 pixels, which rounds to 50. After the overshoots, y 120 is 10 pixels above the grip and
  // gives 10, so going past an end does not shift the grip. The x of 200 plays no part.
  MousePress(fader, {10, 130});
  for (const int y : {130, 80, -300, 500, 120}) MouseMoveTo(fader, {200, y});
  MouseRelease(fader, {200, 120});
  MouseMoveTo(fader, {14, 40});
  EXPECT_THAT(std::exchange(changes, {}), ElementsAre(50, 100, 0, 10));

  fader.SetOrientation(trHorizontal);
  // Makes the thumb take its length from the picture for the new orientation: 16 instead of 29.
  // The travel becomes 130 - 16 = 114 pixels, so a drag of 57 adds half the range to the 10 left
  // from before.
  fader.Thumb().PictureChanged();
  MouseDrag(fader, OnThumb(), {OnThumb().X + 57, 0});
  EXPECT_EQ(fader.Position(), 60);
}

TEST_F(FaderTest, AHeldTrackPagesAtTheRepeatRateInOneDirection) {
  fader.SetHeight(208);
  fader.SetPageSize(20);
  MousePress(fader, {14, 50});
  EXPECT_THAT(changes, ElementsAre(20));
  ASSERT_TRUE(RepeatTimer() && RepeatTimer()->Enabled());
  // The first pause is longer than the later ones. The interval drops from 400 to 100 once the
  // timer has fired.
  EXPECT_EQ(RepeatTimer()->Interval(), 400);
  Repeat();
  EXPECT_EQ(RepeatTimer()->Interval(), 100);
  // At 80 the thumb already covers y 50, and at 100 it lies above it. Paging still goes on to the
  // end and then stays there, since the direction is settled at the press and not worked out again
  // from the pointer.
  Repeat(6);
  EXPECT_THAT(std::exchange(changes, {}), ElementsAre(20, 40, 60, 80, 100));
  MouseRelease(fader, {14, 50});
  EXPECT_FALSE(RepeatTimer()->Enabled());

  // The second press of a double click pages like the first, so the fader goes down twice from
  // 100.
  MouseDoubleClick(fader, {14, 200});
  EXPECT_THAT(changes, ElementsAre(80, 60));
}

TEST_F(FaderTest, AHeldPressPastAnEndReportsEachValueOnce) {
  // The points at y 0, 1, 134 and 135 lie outside the track, yet they page like points on it. The
  // last step is cut short at the end, as in 40, 65, 90, 100, and the remaining repeats are
  // silent.
  const struct {
    int From, Y;
    std::vector<int> Changes;
  } cases[] = {{40, 1, {65, 90, 100}}, {60, 134, {35, 10, 0}}, {100, 0, {}}, {0, 135, {}}};
  fader.SetPageSize(25);
  for (const auto& [from, y, expected] : cases) {
    fader.SetPosition(from);
    changes.clear();
    MousePress(fader, {14, y});
    Repeat(6);
    MouseRelease(fader, {14, y});
    EXPECT_EQ(changes, expected) << from;
  }
  // An empty range leaves nowhere to go, so neither the press nor the repeats report anything.
  fader.SetMax(0);
  changes.clear();
  MousePress(fader, {14, 60});
  Repeat(3);
  EXPECT_THAT(changes, ElementsAre());
}

TEST_F(FaderTest, LosingTheCaptureOrTheButtonEndsDragAndPaging) {
  // Two ways to lose a press without a release: another window blocks this one, or a move arrives
  // with no button down. Each is tried on a drag from the thumb at y 118 and on paging from the
  // track at y 5.
  QEvent windowOpened(QEvent::WindowBlocked);
  QMouseEvent moveWithoutButton(QEvent::MouseMove, QPointF(1, 1), QPointF(), Qt::NoButton, {}, {});
  for (QEvent* loss : {&windowOpened, static_cast<QEvent*>(&moveWithoutButton)})
    for (const TPoint press : {TPoint{14, 118}, TPoint{14, 5}}) {
      fader.SetPosition(0);
      MousePress(fader, press);
      // Cleared after the press, because a press on the track pages at once.
      changes.clear();
      qApp->sendEvent(&fader, loss);
      MouseMoveTo(fader, {14, 60});
      // A drag makes no timer.
      EXPECT_FALSE(RepeatTimer() && RepeatTimer()->Enabled());
      if (RepeatTimer()) Repeat(3);
      EXPECT_THAT(changes, ElementsAre());
      MouseRelease(fader, press);
    }
}

TEST_F(FaderTest, WithoutRoomToTravelTheMouseLeavesItAlone) {
  fader.SetPosition(30);
  changes.clear();
  // A height of 35 leaves a track of 29, exactly the thumb's length, so the travel is 0. A height
  // of 20 leaves less than the thumb needs.
  for (const int height : {35, 20})
    for (const TMoveOnClick mode : {mcStep, mcMoveSlide}) {
      fader.SetHeight(height);
      fader.SetMoveOnClick(mode);
      MouseDrag(fader, {14, 12}, {14, 300});
      MouseClick(fader, {24, 1});
    }
  EXPECT_THAT(changes, ElementsAre());
}

TEST_F(FaderTest, AClickCanJumpAndGoOnAsADrag) {
  fader.SetMoveOnClick(mcMove);
  // The jump puts the thumb's top, not its middle, at the pointer: (104 - 54) / 101 rounds to 50.
  // In this mode the rest of the drag is ignored, so y 10 adds no change.
  MouseDrag(fader, {14, 54}, {14, 10});
  fader.SetMoveOnClick(mcMoveSlide);
  MousePress(fader, {14, 3});
  // After the jump the thumb is held by its middle, 14 pixels below its top. A pointer at 108 puts
  // the top at 94, and (104 - 94) / 101 rounds to 10.
  MouseMoveTo(fader, {14, 108});
  EXPECT_THAT(changes, ElementsAre(50, 100, 10));
}

TEST_F(FaderTest, ShowsTheThumbPictureOfItsState) {
  TFader reference;
  reference.Thumb().PictureHot().Assign(SolidPicture(16, 29, clLime));
  reference.Thumb().PictureDown().Assign(SolidPicture(16, 29, clBlue));
  reference.Thumb().PictureDisabled().Assign(SolidPicture(16, 29, clOlive));
  const auto shown = [&] { return Render(fader).Pixel(OnThumb().X, OnThumb().Y); };
  EXPECT_EQ(ExtentOf(Render(fader), clRed), TRect::Bounds(6, 104, 16, 29));
  MouseMoveTo(fader, OnThumb());
  // There is no hot picture yet, so the normal one stands in for it.
  EXPECT_EQ(shown(), clRed);
  fader.Thumb().SetPictureHot(&reference.Thumb().PictureHot());
  fader.Thumb().SetPictureDown(&reference.Thumb().PictureDown());
  fader.Thumb().SetPictureDisabled(&reference.Thumb().PictureDisabled());
  // While the thumb has a picture, the picture's 29 pixels decide its length and the assigned 40
  // has no effect.
  fader.Thumb().SetWidth(40);
  EXPECT_EQ(fader.Thumb().Width(), 29);
  EXPECT_EQ(shown(), clLime);
  MousePress(fader, OnThumb());
  EXPECT_EQ(shown(), clBlue);
  // Released away from the thumb, so it returns to the normal picture and not to the hot one.
  MouseRelease(fader, {0, 0});
  EXPECT_EQ(shown(), clRed);
  fader.SetEnabled(false);
  EXPECT_EQ(shown(), clOlive);
  // The thumb is at an end of the range, where this setting hides it.
  fader.Thumb().SetShowAtMinMax(false);
  EXPECT_NE(shown(), clOlive);
}

TEST_F(FaderTest, FillsUpToTheThumbAndWithWhicheverColourIsSet) {
  TTrackBarSlider& slider = fader.Slider();
  slider.SetBorderColor(clNone);
  slider.SetColor(clNone);
  slider.SetColorTo(clTeal);
  slider.SetColorCompleted(clYellow);
  fader.SetTransparent(false);
  fader.SetColorTo(clNavy);
  fader.SetPosition(50);
  const TBitmap picture = Render(fader);
  // At 50 the thumb covers y 54 to 83. The completed colour fills the track below it and the other
  // colour the track above it. Each pair has only one of its two colours set, and that one fills
  // the whole part.
  EXPECT_EQ(ExtentOf(picture, clYellow), (TRect{13, 83, 15, 133}));
  EXPECT_EQ(ExtentOf(picture, clTeal), (TRect{13, 3, 15, 54}));
  EXPECT_EQ(ExtentOf(picture, clNavy), fader.ClientRect());
}

TEST_F(FaderTest, PartsCopyAllButTheirExceptionsAndSurviveAStream) {
  fader.Thumb().SetShowAtMinMax(false);
  fader.Thumb().SetColorMirrorHot(clAqua);
  TFader copy, streamed;
  copy.SetOrientation(trVertical);
  copy.SetThumb(&fader.Thumb());
  // This setting is the exception: assigning a thumb leaves the target's own value as it was.
  EXPECT_TRUE(copy.Thumb().ShowAtMinMax());
  LoadComponent(streamed, ReadBinary(WriteBinary(SaveComponent(fader)))).Bind({});
  for (const TFader* other : {&copy, &streamed}) {
    EXPECT_EQ(other->Thumb().ColorMirrorHot(), clAqua);
    EXPECT_EQ(other->Thumb().Picture().Bytes(), fader.Thumb().Picture().Bytes());
    EXPECT_EQ(other->Thumb().Width(), 29);
  }
  EXPECT_EQ(ErrorOf([&] { copy.Slider().Assign(&fader.Thumb()); }),
            "Cannot assign a TTrackBarThumb to a TTrackBarSlider");
}

TEST_F(FaderTest, AutomaticTicksLineUpWithTheThumb) {
  // Collects the rows of the tick lines from the bottom up, so the minimum comes first. A row
  // counts only if it is coloured at both x 22 and x 25, which tells a line from a stray pixel.
  const auto rows = [&] {
    const TBitmap picture = Render(fader);
    std::vector<int> found;
    for (int y = picture.Height(); y >= 0; --y)
      if (picture.Pixel(22, y) == clAqua && picture.Pixel(25, y) == clAqua) found.push_back(y);
    return found;
  };
  fader.TickMark().SetStyle(tsAuto);
  fader.TickMark().SetColor(clAqua);
  fader.SetMax(10);
  // Ticks are 10.1 pixels apart and the distance from the minimum is cut to whole pixels: value 6
  // lies 60.6 away and is drawn at 119 - 60 = 59. The ends match the middle of the thumb at 0 and
  // 10.
  EXPECT_THAT(rows(), ElementsAre(119, 109, 99, 89, 79, 69, 59, 49, 39, 29, 18));
  fader.TickMark().SetShowImageAtSteps(5);
  EXPECT_THAT(rows(), ElementsAre(119, 69, 18));
  fader.TickMark().SetShowImageAtSteps(1);
  fader.SetMax(1000);
  // A tick for each of 1001 values cannot fit into 101 pixels, so they are thinned out to 51.
  EXPECT_EQ(rows().size(), 51u);
  // The span from here to 1000 is too large for an int, so the tick arithmetic must not overflow.
  fader.SetMin(INT_MIN);
  EXPECT_EQ(rows().size(), 51u);

  fader.SetMin(0);
  fader.SetMax(2);
  QObject::connect(&fader, &TFader::OnDrawTick,
                   [](QObject*, TCanvas&, TPoint, int value, TTickMark, int&, TColor&, TColor&, QString&, bool& draw) {
                     draw = value != 1;
                   });
  EXPECT_THAT(rows(), ElementsAre(119, 18));
  fader.TickMark().SetPosition(tmTopLeft);
  fader.TickMark().SetStyle(tsManual);
  // Ticks on the left take their room there and push the thumb from 6 to 18.
  EXPECT_EQ(fader.ThumbRect().Left, 18);
  EXPECT_TRUE(ExtentOf(Render(fader), clAqua).IsEmpty());
}

TEST_F(FaderTest, ValuesWithoutATickImageTakeTheFirst) {
  auto images = std::make_unique<TImageList>();
  images->SetWidth(4);
  images->SetHeight(4);
  images->Add(SolidPicture(4, 4, clLime));
  images->Add(SolidPicture(4, 4, clBlue));
  fader.SetTickImages(images.get());
  fader.TickMark().SetStyle(tsAuto);
  fader.SetMin(-1);
  fader.SetMax(2);
  // The value is the index into the image list. Values -1 and 2 have no image and take the first,
  // as value 0 does by right; value 1 takes the second.
  for (const auto& [y, color] : {std::pair(119, clLime), {86, clLime}, {52, clBlue}, {18, clLime}})
    EXPECT_EQ(Render(fader).Pixel(24, y), color) << y;
  // The fader does not own the list and must drop its pointer when the list is destroyed.
  images.reset();
  EXPECT_EQ(fader.TickImages(), nullptr);
}

TEST_F(FaderTest, EndButtonsStepAtTheReleaseAndWhileHeld) {
  fader.Buttons().SetVisible(true);
  fader.Buttons().SetStep(5);
  EXPECT_EQ(FaderLayout(fader).Track(), (TRect{13, 25, 23, 111}));
  const TPoint plus{12, 10}, minus{12, 125};
  MousePress(fader, plus);
  EXPECT_THAT(changes, ElementsAre());
  MouseRelease(fader, plus);
  // Pressing one button and releasing over the other steps neither.
  MouseDrag(fader, plus, minus);
  MouseClick(fader, minus);
  EXPECT_THAT(changes, ElementsAre(5, 0));
  RepeatQuickly();
  MousePress(fader, plus);
  EXPECT_TRUE(WaitFor([&] { return fader.Position() == 100; }));
}

TEST_F(FaderTest, ABottomLabelAndATallMaxPictureKeepClearOfTheTrack) {
  fader.SetWidth(60);
  fader.TrackLabel().SetVisible(true);
  fader.TrackLabel().SetPosition(lpBottomCenter);
  EXPECT_EQ(FaderLayout(fader).TrackLabelRect().Left, fader.ThumbRect().Right + 1);
  fader.TickMark().SetStyle(tsAuto);
  EXPECT_EQ(FaderLayout(fader).TrackLabelRect().Left, FaderLayout(fader).BottomRightTickRect().Right + 1);

  fader.TrackLabel().SetVisible(false);
  fader.Buttons().SetVisible(true);
  fader.Buttons().MinPicture().Assign(SolidPicture(16, 20, clBlue));
  fader.Buttons().MaxPicture().Assign(SolidPicture(16, 40, clYellow));
  // The button is 20 high, but the picture is 40 and is aligned to the button's bottom at 23. Its
  // top would be at -17, so the fader's edge cuts it off at 0.
  const TRect plus = FaderLayout(fader).ButtonRect(TTrackEnd::Max);
  ASSERT_EQ(plus, (TRect{3, 3, 57, 23}));
  // It ends where the button ends and reaches up beyond the fader.
  EXPECT_EQ(ExtentOf(Render(fader), clYellow), (TRect{3, 0, 19, 23}));
}

TEST_F(FaderTest, LabelAndHintShowThePosition) {
  fader.SetWidth(60);
  fader.TrackLabel().SetVisible(true);
  fader.TrackLabel().SetFormat("%.3d%% %s");
  fader.SetPosition(7);
  // Only the number and the doubled percent sign are replaced. The %s has no argument and must
  // stay as text.
  EXPECT_EQ(fader.GetTrackLabelText(), "007% %s");
  EXPECT_EQ(FaderLayout(fader).Track().Left, 13 + TFont().TextHeight() + 4 + 1);
  fader.Buttons().SetVisible(true);
  const FaderLayout layout(fader);
  for (const TTrackEnd end : {TTrackEnd::Min, TTrackEnd::Max})
    EXPECT_TRUE(layout.TrackLabelRect().Intersected(layout.ButtonRect(end)).IsEmpty());

  fader.SetTrackHint(true);
  QObject::connect(&fader, &TFader::OnGetTrackHint, [](QObject*, int, QString& hint) { hint += " dB"; });
  MousePress(fader, OnThumb());
  MouseMoveTo(fader, {30, -50});
  auto* hint = fader.findChild<TTrackHintWindow*>();
  ASSERT_TRUE(hint && hint->isVisible());
  EXPECT_EQ(hint->Caption(), "100 dB");
  SaveSheet(*hint, "fader-hint");
  MouseRelease(fader, {30, -50});
  EXPECT_FALSE(hint->isVisible());
}

/// A fader whose slider is three pixels wide from the start.
struct WideSliderFader : TFader {
  using TFader::TFader;
  std::unique_ptr<TTrackBarSlider> CreateSlider() override {
    auto slider = TFader::CreateSlider();
    slider->SetSize(3);
    return slider;
  }
};

TEST(FaderParts, ASubclassMakesTheSliderAndShowHintGivesTheTrackHintItsStart) {
  TestForm form;
  form.SetShowHint(true);
  auto& fader = form.Add<WideSliderFader>();
  // The override can only take effect if the slider is made after the base constructor, since a
  // virtual call from there would run the base version.
  EXPECT_EQ(fader.Slider().Size(), 3);
  SignalCounter repaints(fader.Slider(), &TPersistent::OnChange);
  fader.Slider().SetSize(4);
  EXPECT_EQ(repaints.Count, 1);
  EXPECT_TRUE(fader.TrackHint());
  // The form's setting is only a starting value for faders added later.
  form.SetShowHint(false);
  EXPECT_FALSE(form.Add<TFader>().TrackHint());

  fader.TickMark().SetPosition(tmBoth);
  EXPECT_EQ(fader.TopLeftTickRect(), FaderLayout(fader).TopLeftTickRect());
  EXPECT_FALSE(fader.BottomRightTickRect().IsEmpty());
  EXPECT_FALSE(fader.HasTrackLabelHandler());
  QObject::connect(&fader, &TFader::OnGetTrackLabelText, [](QObject*, int, QString& text) { text = "x"; });
  EXPECT_TRUE(fader.HasTrackLabelHandler());
  EXPECT_EQ(fader.GetTrackLabelText(), "x");
}

TEST_F(FaderTest, RatingImagesWrapAndAreClicked) {
  fader.SetWidth(66);
  fader.SetMax(5);
  fader.RateActive().Assign(SolidPicture(16, 16, clYellow));
  fader.RateInActive().Assign(SolidPicture(16, 16, clGray));
  MouseClick(fader, {50, 10});
  // Three images of 16 fit between x 13 and 61, and a fourth would pass the width of 66. The
  // images for 4 and 5 therefore wrap to a second row at y 19.
  EXPECT_EQ(ExtentOf(Render(fader), clYellow), (TRect{13, 3, 61, 19}));
  EXPECT_EQ(ExtentOf(Render(fader), clGray), (TRect{13, 19, 45, 35}));
  // The first point hits the fifth image. The second lies beyond it in the same row and changes
  // nothing. The last two lie left of the images, where a click can bring the value back to 0.
  for (const TPoint point : {TPoint{30, 20}, {50, 20}, {8, 10}, {9, 10}}) MouseClick(fader, point);
  EXPECT_THAT(changes, ElementsAre(3, 5, 0));
}

TEST(FaderLooks, EveryPresetDrawsItsColoursAndEveryShapeIsDistinct) {
  TestForm form(980, 560);
  form.SetColor(clSilver);
  // The colours of each preset's slider edge and thumb edge, as 0xBBGGRR; the custom preset changes no colour.
  const std::map<int, std::pair<TColor, std::optional<TColor>>> edges = {
      {tsOffice2003Blue, {TColor(0xC29674), TColor(0xE0B99B)}},
      {tsOffice2003Silver, {TColor(0x927476), {}}},
      {tsOffice2003Olive, {TColor(0x8CC0B1), {}}},
      {tsOffice2003Classic, {TColor(0x927476), clBlack}},
      {tsOffice2007Luna, {TColor(0xC29674), TColor(0xE0B99B)}},
      {tsOffice2007Obsidian, {TColor(0xC0BCB2), {}}},
      {tsWindowsXP, {TColor(0x927476), TColor(0xB9D8DC)}},
      {tsWhidbey, {TColor(0x927476), TColor(0x99A8AC)}},
      {tsOffice2007Silver, {TColor(0xCCCAC9), {}}},
      {tsWindowsVista, {TColor(0xFEDF9A), {}}},
      {tsWindows7, {TColor(0xCEA27D), {}}},
      {tsTerminal, {clBlack, ColorToRGB(clBtnFace)}},
      {tsOffice2010Blue, {TColor(0x998373), {}}},
      {tsOffice2010Silver, {TColor(0x94897F), {}}},
      {tsOffice2010Black, {TColor(0x262626), {}}}};
  const auto count = [](const TBitmap& picture, TColor color) {
    int found = 0;
    for (int y = 0; y < picture.Height(); ++y)
      for (int x = 0; x < picture.Width(); ++x) found += picture.Pixel(x, y) == color;
    return found;
  };
  // Holds each rendering's bytes, so two configurations that look alike collapse into one entry
  // and the final count falls short.
  std::set<QByteArray> looks;
  const auto add = [&](const TRect& bounds, TTrackBarOrientation orientation) -> TFader& {
    auto& fader = form.Add<TFader>();
    // The orientation has to precede the bounds, because changing it swaps width and height.
    fader.SetOrientation(orientation);
    fader.SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    fader.SetPosition(4);
    return fader;
  };
  for (int style = 0; style <= tsOffice2010Black; ++style) {
    TFader& fader = add(TRect::Bounds(10 + style % 4 * 160, 5 + style / 4 * 36, 150, 32), trHorizontal);
    fader.Thumb().Picture().Assign(SolidPicture(10, 15, clRed));
    fader.Buttons().SetVisible(true);
    fader.SetComponentStyle(TComponentStyle(style));
    // Applying a preset drops the thumb picture, so that the thumb is drawn in the preset's
    // colours.
    EXPECT_TRUE(fader.Thumb().Picture().Empty());
    const TBitmap drawn = Render(fader);
    looks.insert(drawn.ToBytes());
    if (!edges.contains(style)) continue;
    // An edge colour of its own or, where the thumb shares the slider's, that colour twice over.
    const auto [slider, thumb] = edges.at(style);
    EXPECT_GE(count(drawn, slider), thumb ? 100 : 200) << style;
    if (thumb) {
      EXPECT_GE(count(drawn, *thumb), 25) << style;
    }
  }
  for (int shape = 0; shape <= tsTriangleRight; ++shape)
    for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
      TFader& fader = add(orientation == trVertical ? TRect::Bounds(10 + shape * 40, 160, 36, 120)
                                                    : TRect::Bounds(10 + shape * 96, 290, 90, 36),
                          orientation);
      fader.Thumb().SetShape(TThumbShape(shape));
      fader.Thumb().SetWidth(15);
      looks.insert(Render(fader).ToBytes());
    }
  // Six label places are crossed with the other options by deriving each option from the place,
  // such as 3D lines at 3, unrotated text at 4 and buttons at 5. This covers them without trying
  // every combination.
  for (int place = 0; place <= lpBottomRight; ++place)
    for (const TTrackBarOrientation orientation : {trVertical, trHorizontal}) {
      TFader& fader = add(orientation == trVertical ? TRect::Bounds(place * 100, 335, 96, 220)
                                                    : TRect::Bounds(660, place * 92 - 5 + (place > 2) * 45, 300, 88),
                          orientation);
      fader.TrackLabel().SetVisible(true);
      fader.TrackLabel().SetFont({.Color = clNavy});
      fader.TrackLabel().SetPosition(TLabelPosition(place));
      fader.TickMark().SetFont({.Color = clBlack});
      fader.TickMark().SetPosition(place < 3 ? TTickMark(place) : tmBottomRight);
      fader.TickMark().SetShowText(true);
      fader.TickMark().SetLine3D(place == 3);
      fader.TickMark().SetRotateFontVert(place != 4);
      fader.Slider().SetSize(8);
      fader.Slider().SetRounded(place % 2 == 1);
      fader.Slider().SetDirection(TTrackGradientDirection(place % 4));
      fader.Buttons().SetVisible(place == 5);
      fader.Buttons().SetShape(bsRectangle);
      looks.insert(Render(fader).ToBytes());
    }
  // 16 presets, 10 shapes and 6 label places, the last two in both orientations, make 48 different
  // pictures.
  EXPECT_EQ(looks.size(), 16u + 20 + 12);
  SaveSheet(form, "fader-looks");
}

}  // namespace
