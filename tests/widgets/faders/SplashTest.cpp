/*
 * Checks the splash screen component, its window, its progress bar and the ready-made
 * StartupSplash. Most tests use the fixture SplashTest, which sets a splash of 400 by 300 without
 * fading; they change its settings, call Show, and then look at the window's geometry, its
 * rendered pixels or the events raised. SplashWindow() is asked for after Show. Several tests
 * destroy the splash during its own calls or events and follow it through a QPointer, because a
 * plain reference would dangle.
 */
#include <QScreen>
#include <QTemporaryDir>

#include "Sheet.h"
#include "platform/Files.h"
#include "platform/Streaming.h"
#include "widgets/faders/splash/SplashPainter.h"
#include "widgets/faders/splash/SplashWindow.h"
#include "widgets/faders/splash/StartupSplash.h"

namespace {

using testing::ElementsAre;

TEST(StartupSplash, ShowsTheProgramsTextsApartAndGoesByItself) {
  StartupSplash startup;
  TSplashScreen& splash = startup.Screen();
  ASSERT_TRUE(splash.Showing());
  TSplashScreenWindow& window = *splash.SplashWindow();
  EXPECT_TRUE(window.isVisible() && window.IsLayered());
  EXPECT_EQ(window.size(), QSize(622, 352));
  EXPECT_EQ(window.geometry().center(), window.screen()->geometry().center());
  // Both points are in row 1. The one near the middle belongs to the window and the one at the
  // edge does not, so the corner is cut away.
  EXPECT_TRUE(window.mask().contains(QPoint(300, 1)) && !window.mask().contains(QPoint(0, 1)));
  SaveSheet(window, "splash");

  const TBasicProgramInfo& info = splash.BasicProgramInfo();
  EXPECT_EQ(info.ProgramName().Text(), "KORVEX44 DSP Processor Editor");
  EXPECT_EQ(info.ProgramVersion().Text(), "Ver 1.2");
  const TProgramInfoRects places = PlaceProgramInfo(info, window.ClientRect());
  const QRect loading = splash.ListItems()[0].DisplayRect.ToQt();
  EXPECT_TRUE(places.Name.right() < places.Version.left() && places.Version.right() < 620);
  EXPECT_LT(places.Name.bottom(), loading.top());
  // Places that do not overlap say nothing about drawing, so each must also hold white pixels
  // across more than 40 columns.
  for (const QRect& text : {places.Name, places.Version, loading})
    EXPECT_GT(ExtentOf(TBitmap(Render(window).Image().copy(text)), clWhite).Width(), 40);
  // Nobody hides the splash here. It has to go by its own time-out while WaitFor lets events run.
  EXPECT_TRUE(WaitFor([&] { return !splash.Showing(); }));
}

TEST(StartupSplash, GoesBeforeTheMainFormsOwnHandlerRuns) {
  StartupSplash startup;
  TForm mainForm;
  std::vector<bool> showing;
  // Qt runs slots in the order they were connected, and this one comes before CloseWith. A plain
  // connection to OnShow made there would run too late, after the handler had seen the splash
  // still showing.
  QObject::connect(&mainForm, &TForm::OnShow, [&] { showing.push_back(startup.Screen().Showing()); });
  startup.CloseWith(mainForm);
  ASSERT_TRUE(startup.Screen().Showing());
  mainForm.Show();
  EXPECT_THAT(showing, ElementsAre(false));
}

class SplashTest : public testing::Test {
 protected:
  SplashTest() {
    // Without a fade, the window has its final look as soon as Show returns.
    splash.SetDisplayStyle(dsNormal);
    splash.SetWidth(400);
    splash.SetHeight(300);
  }
  TBitmap Shown() { return Render(*splash.SplashWindow()); }

  TForm form;
  // Members are built in the order they are declared, so form has to stand before the splash that
  // takes its address. The fixture deletes nothing itself: the form owns the splash, and a test
  // may delete it earlier.
  TSplashScreen& splash = *new TSplashScreen(&form);
};

TEST_F(SplashTest, TheMainFormsOwnHandlerRunsOnceAfterItHasGone) {
  std::vector<bool> showing;
  QObject::connect(&form, &TForm::OnShow, [&] { showing.push_back(splash.Showing()); });
  splash.SetMainForm(&form);
  splash.Show();
  // The second Show finds the splash already showing. It must not hook up to the form again, or
  // the handler would run twice and OnClose would be counted twice.
  splash.Show();
  SignalCounter closes(splash, &TSplashScreen::OnClose);
  form.Show();
  EXPECT_THAT(showing, ElementsAre(false));
  EXPECT_EQ(closes.Count, 1);

  // The form has to be hidden first, or the second Show below would not raise its event again.
  form.Hide();
  splash.SetCloseOnMainFormShow(false);
  splash.Show();
  form.Show();
  EXPECT_TRUE(splash.Showing());
}

TEST_F(SplashTest, CanBeDestroyedWhileItShowsOrFades) {
  splash.Show();
  const QPointer<QWidget> window = splash.SplashWindow();
  delete &splash;
  EXPECT_TRUE(window.isNull());
  // Showing the form must not reach back to the splash that has been deleted.
  form.Show();

  const QPointer<TSplashScreen> fading = new TSplashScreen;
  // Armed before Show, because the condition comes true during that call. Show then carries on
  // with its object gone, and only the QPointer may be asked afterwards.
  const auto destroy = When([&] { return fading->Showing(); }, [&] { delete fading.data(); });
  fading->Show();
  EXPECT_TRUE(fading.isNull());
}

TEST(SplashEvents, AHandlerMayDestroyTheSplashThatRaisedItsEvent) {
  using Arm = std::function<void(TSplashScreen&, const std::function<void()>&)>;
  // Each case connects the deletion to one event and then causes that event. The code that raised
  // it has to return without touching the splash, its window or its lists again.
  const std::pair<const char*, Arm> cases[] = {
      {"before show",
       [](TSplashScreen& splash, const auto& destroy) {
         QObject::connect(&splash, &TSplashScreen::OnBeforeShow, destroy);
         splash.Show();
       }},
      {"click",
       [](TSplashScreen& splash, const auto& destroy) {
         QObject::connect(&splash, &TSplashScreen::OnClick, destroy);
         splash.Show();
         MouseClick(*splash.SplashWindow());
       }},
      {"close",
       [](TSplashScreen& splash, const auto& destroy) {
         QObject::connect(&splash, &TSplashScreen::OnClose, destroy);
         splash.Show();
         splash.Hide();
       }},
      {"close at the time-out",
       [](TSplashScreen& splash, const auto& destroy) {
         QObject::connect(&splash, &TSplashScreen::OnClose, destroy);
         splash.SetCloseOnTimeout(true);
         splash.SetTimeOut(1);
         splash.Show();
         // The time-out fires later, from the event loop, so the case has to wait. It watches a
         // QPointer because the reference is no longer valid once the handler has run.
         const QPointer<TSplashScreen> alive(&splash);
         EXPECT_TRUE(WaitFor([&] { return alive.isNull(); }));
       }},
      {"a list line goes",
       [](TSplashScreen& splash, const auto& destroy) {
         QObject::connect(&splash.ListItems(), &TPartCollectionEvents::OnDeleteItem, destroy);
         // Two lines, so that Clear still has one to go when the handler for the first destroys
         // the list itself.
         splash.ListItems().Add();
         splash.ListItems().Add();
         splash.ListItems().Clear();
       }},
      {"close as the main form shows", [](TSplashScreen& splash, const auto& destroy) {
         QObject::connect(&splash, &TSplashScreen::OnClose, destroy);
         splash.Show();
         splash.MainForm()->Show();
       }}};
  for (const auto& [name, arm] : cases) {
    TForm mainForm;
    // Created without an owner, so the handler's delete is what frees it.
    const QPointer<TSplashScreen> splash = new TSplashScreen;
    splash->SetDisplayStyle(dsNormal);
    splash->SetMainForm(&mainForm);
    // The pointer is captured by reference and turns null with the splash. A handler called a
    // second time would delete null, which does nothing.
    arm(*splash, [&splash] { delete splash.data(); });
    EXPECT_TRUE(splash.isNull()) << name;
  }
}

TEST_F(SplashTest, ShowsWhereItsSettingsSayWhateverItIsTold) {
  // The coordinates passed to Show have no effect: the window is centred on its screen, and with a
  // fixed position it stands where DisplayPosX and DisplayPosY say.
  splash.Show(5, 7);
  const QRect centred = splash.SplashWindow()->geometry();
  EXPECT_EQ(centred.center(), splash.SplashWindow()->screen()->geometry().center());
  splash.Show(60, 70);
  EXPECT_EQ(splash.SplashWindow()->geometry(), centred);
  splash.Hide();

  splash.SetDisplayLocation(dlFixedPos);
  splash.SetDisplayPosX(40);
  splash.SetDisplayPosY(20);
  splash.Show(5, 7);
  EXPECT_EQ(splash.SplashWindow()->geometry(), QRect(40, 20, 400, 300));
}

TEST_F(SplashTest, PassesOnItsProgressControlsChangeAndKeepsNoTheme) {
  splash.Show();
  QObject* sender = nullptr;
  QObject::connect(&splash, &TSplashScreen::OnProgressChange, [&](QObject* from) { sender = from; });
  TSplashProgressBar& bar = splash.SplashWindow()->ProgressControl();
  // Moving the bar does not raise OnProgressChange. The bar's own OnChange does, and the event
  // then names the splash as its sender, not the bar.
  bar.SetPosition(40);
  EXPECT_EQ(sender, nullptr);
  emit bar.OnChange(&bar);
  EXPECT_EQ(sender, &splash);

  const QTemporaryDir folder;
  const QString theme = folder.filePath("splash.theme");
  splash.SaveToTheme(theme);
  EXPECT_FALSE(QFile::exists(theme));
  // The whole component is compared as a stream, so a change to any stored property would show,
  // not just one to the width in the theme.
  const QByteArray before = WriteBinary(SaveComponent(splash));
  SaveFile(theme, "[TSplashScreen]\nWidth=99\n");
  splash.LoadFromTheme(theme);
  EXPECT_EQ(WriteBinary(SaveComponent(splash)), before);
  EXPECT_EQ(TSplashScreen::GetThemeID(), "TSplashScreen");
}

TEST_F(SplashTest, FadesEndWhateverTheirStep) {
  splash.SetDisplayStyle(dsFadeInOut);
  splash.SetMaxOpacity(33);
  splash.Show();
  const TSplashScreenWindow& window = *splash.SplashWindow();
  // Show returns after the fade has ended, at the maximum of 33.
  EXPECT_EQ(window.Opacity(), 33);
  // A step of 0 would not get anywhere and one of -5 would run the wrong way. Steps of 70 miss the
  // end: upwards from 20 they give 90, 160 and 230, downwards from 200 they give 130, 60 and -10,
  // so the last one has to stop at the limit.
  for (const int step : {0, -5, 70}) {
    splash.FadeIn(step, 0, 200);
    EXPECT_EQ(window.Opacity(), 200);
    splash.FadeOut(step, 0, 20);
    EXPECT_EQ(window.Opacity(), 20);
  }
  // The handler hides the splash while its window is still dealing with the click, and the fade
  // out has to finish within that call.
  QObject::connect(&splash, &TSplashScreen::OnClick, [&] { splash.Hide(); });
  MouseClick(*splash.SplashWindow());
  EXPECT_FALSE(splash.Showing());
}

TEST_F(SplashTest, ActivatesTheMainFormWhenAskedTo) {
  form.Show();
  TestForm other;
  splash.FocusParentForm = true;
  splash.SetCloseOnTimeout(true);
  splash.SetTimeOut(1);
  splash.Show();
  // Both the time-out and the activation arrive through the event loop, so the state cannot be
  // asked directly after Show.
  EXPECT_TRUE(WaitFor([&] { return form.isActiveWindow(); }));
}

TEST_F(SplashTest, ALayeredWindowDrawsListImagesAndHonoursStayOnTop) {
  TImageList images;
  images.Add(SolidPicture(16, 16, clLime));
  splash.SetImages(&images);
  splash.Items().Add().SetImageIndex(0);
  splash.Fill().SetOpacityTo(100);
  splash.SetStayOnTop(false);
  splash.SetDisplayLocation(dlFixedPos);
  splash.SetDisplayPosX(30);
  splash.Show();
  QWidget& window = *splash.SplashWindow();
  // DisplayPosY was not set and counts as 0.
  EXPECT_EQ(window.geometry(), QRect(30, 0, 400, 300));
  EXPECT_EQ(ExtentOf(Shown(), clLime), TRect::Bounds(80, 130, 16, 16));
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  splash.SetStayOnTop(true);
  // Qt hides a window whose flags are changed, so the splash has to show it again.
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) && window.isVisible());
}

TEST_F(SplashTest, LaterListLinesPushEarlierOnesOut) {
  splash.ListItemsSettings().Rect().SetHeight(45);
  for (int i = 0; i < 4; ++i) splash.ListItems().Add().SetHTMLText("line");
  splash.Show();
  // The text height is measured, because it depends on the font of the machine.
  const int pitch = TGPGraphics::TextHeight("gh", {}) + 2 + 8;
  // A height of 45 has room for two of the four lines. The last two take the places from 150
  // downwards, and a line that was pushed out has a Top of -1.
  for (const auto& [index, top] : {std::pair(0, -1), {1, -1}, {2, 150}, {3, 150 + pitch}})
    EXPECT_EQ(splash.ListItems()[index].DisplayRect.Top, top);
}

TEST_F(SplashTest, PanelsTakeTheirPlaces) {
  TSplashTopLayerItem& panel = splash.TopLayerItems().Add();
  // One colour and four times clNone give a plain red area, which ExtentOf can find by exact
  // comparison.
  panel.Fill().SetColors(clRed, clNone, clNone, clNone, clNone);
  panel.SetLeft(7);
  splash.Show();
  // The panel measures 100 by 101. Aligned right it starts at 399 - 100 = 299, at the bottom at
  // 300 - 101 = 199. Unaligned, it keeps the left edge of 7 set above.
  const std::pair<TAlign, TRect> cases[] = {{alNone, {7, 0, 107, 101}},    {alCustom, {7, 0, 107, 101}},
                                            {alTop, {0, 0, 399, 101}},     {alBottom, {0, 199, 399, 300}},
                                            {alRight, {299, 0, 399, 300}}, {alClient, {0, 0, 399, 300}}};
  for (const auto& [align, extent] : cases) {
    panel.SetAlign(align);
    EXPECT_EQ(ExtentOf(Shown(), clRed), extent) << align;
  }
}

TEST_F(SplashTest, APanelsTextKeepsItsLocationInAStream) {
  using enum TSplashScreenLocation;
  splash.SetAutoShow(false);
  // With two different locations, one default value put in for both after a loss in the stream
  // cannot satisfy the checks.
  for (const auto location : {cpTopLeft, cpCenterLeft}) splash.TopLayerItems().Add().HTMLText().SetLocation(location);
  TSplashScreen copy;
  LoadComponent(copy, ReadBinary(WriteBinary(SaveComponent(splash)))).Bind({});
  ASSERT_EQ(copy.TopLayerItems().Count(), 2);
  EXPECT_EQ(copy.TopLayerItems()[0].HTMLText().Location(), cpTopLeft);
  EXPECT_EQ(copy.TopLayerItems()[1].HTMLText().Location(), cpCenterLeft);
}

TEST_F(SplashTest, AListThatFailsToReadKeepsItsItems) {
  for (const int tag : {1, 2}) splash.ListItems().Add().SetTag(tag);
  int deleted = 0;
  QObject::connect(&splash.ListItems(), &TPartCollectionEvents::OnDeleteItem, [&] { ++deleted; });
  // The good item comes first, so the error strikes when part of the new list has already been
  // read. The old items must still be there, without a single OnDeleteItem.
  const TPropertyList good{{"Tag", TValue::Integer(7)}}, bad{{"Tag", TValue::Text("seven")}};
  EXPECT_THROW(ReadProperties(splash, {{"ListItems", TValue::Collection({good, bad})}}), EReadError);
  ASSERT_EQ(splash.ListItems().Count(), 2);
  EXPECT_EQ(splash.ListItems()[0].Tag(), 1);
  EXPECT_EQ(splash.ListItems()[1].Tag(), 2);
  EXPECT_EQ(deleted, 0);

  ReadProperties(splash, {{"ListItems", TValue::Collection({good})}});
  ASSERT_EQ(splash.ListItems().Count(), 1);
  EXPECT_EQ(splash.ListItems()[0].Tag(), 7);
  // A list that reads well replaces the old one, and each of the two old items is reported.
  EXPECT_EQ(deleted, 2);
}

TEST_F(SplashTest, TextsAtOneLocationMakeRoomForEachOther) {
  TBasicProgramInfo& info = splash.BasicProgramInfo();
  info.ProgramName().SetText("Name");
  info.ProgramVersion().SetText("1.0");
  info.SetCopyRight("Copyright");
  const QRect area(10, 10, 300, 200);
  // The locations before ilCustom run row by row, three to a row, which the checks below rely on:
  // the remainder by 3 is the column, and values from ilBottomLeft on are the bottom row.
  for (int location = ilTopLeft; location < ilCustom; ++location) {
    info.ProgramName().SetLocation(TItemLocation(location));
    info.ProgramVersion().SetLocation(TItemLocation(location));
    info.SetCopyRightLocation(TItemLocation(location));
    const auto [name, version, copyRight] = PlaceProgramInfo(info, TRect::From(area));
    EXPECT_FALSE(name.intersects(version) || name.intersects(copyRight) || version.intersects(copyRight)) << location;
    EXPECT_TRUE(area.contains(name | version | copyRight)) << location;
    EXPECT_EQ(name.top() > area.center().y(), location >= ilBottomLeft);
    // The area runs from x 10 to 310. A centre of 160, in the middle, divided by 105 gives column
    // 1; centres below 105 give 0 and those from 210 on give 2.
    EXPECT_EQ(copyRight.center().x() / 105, location % 3);
  }
}

TEST_F(SplashTest, ItsProgressSettingsDriveTheBar) {
  splash.SetComponentStyle(tsOffice2007Luna);
  splash.Fill().SetRounding(12);
  TSplashHeadingText& name = splash.BasicProgramInfo().ProgramName();
  name.SetText("Name");
  name.SetColorEnd(clRed);
  TSplashTopLayerItem& panel = splash.TopLayerItems().Add();
  panel.SetAlign(alBottom);
  panel.HTMLText().SetText("A <b>centred</b> panel text");
  panel.HTMLText().SetLocation(TSplashScreenLocation::cpCenterCenter);
  TGDIPSplashProgress& progress = splash.ProgressBar();
  progress.ProgressFill().SetColors(clBlue, clNone, clNone, clNone, clNone);
  progress.SetValueVisible(true);
  splash.Show();
  // Rounding the fill also cuts the corner out of the window's mask.
  EXPECT_FALSE(splash.SplashWindow()->mask().contains(QPoint(1, 1)));
  std::vector<double> reported;
  progress.SetVisible(true);
  QObject::connect(&splash, &TSplashScreen::OnProgressPositionChanged,
                   [&](QObject*, double v) { reported.push_back(v); });
  // 400 is brought down to the maximum before it is reported, so the handler sees 100.
  progress.SetPosition(400);
  progress.SetPosition(60);
  EXPECT_THAT(reported, ElementsAre(100, 60));
  EXPECT_NEAR(ExtentOf(Shown(), clBlue).Right, 50 + 180 - 10, 2);
  SaveSheet(*splash.SplashWindow(), "splash-parts");

  progress.SetValueType(vtPercentage);
  // The value's share of the range: (15 - 10) / (30 - 10) is 25 percent. In the next line the
  // range is empty and would divide by zero, so the value itself is shown.
  EXPECT_EQ(progress.ValueText(10, 30, 15), "25%");
  EXPECT_EQ(progress.ValueText(7, 7, 7), "7%");
  // The handler hides the splash, and its window with the bar, while the position is still being
  // set.
  QObject::connect(&splash, &TSplashScreen::OnProgressPositionChanged, [&] { splash.Hide(); });
  progress.SetPosition(100);
  EXPECT_FALSE(splash.Showing());
}

TEST(SplashProgressBar, EasesToItsTargetAndThenFallsSilent) {
  TSplashProgressBar bar;
  std::vector<double> reported;
  QObject::connect(&bar, &TSplashProgressBar::OnPositionChanged, [&](QObject*, double v) { reported.push_back(v); });
  bar.GoToEnd();
  // Lowering the maximum below the position reports nothing itself. The next report is the 80 that
  // Previous reaches, and exchange then empties the list for the animated part.
  bar.SetMaximum(90);
  bar.Previous();
  EXPECT_THAT(std::exchange(reported, {}), ElementsAre(100, 80));

  bar.SetProgressAnimation(true);
  bar.GoToValue(50);
  EXPECT_TRUE(bar.AnimationInProgress());
  // Waiting for the first report shows that the bar's own timer runs. It is 78, one step of 2 from
  // 80, and not the target.
  ASSERT_TRUE(WaitFor([&] { return !reported.empty(); }));
  EXPECT_EQ(reported.front(), 78);
  // Far more ticks than the way from 80 to 50 takes. Those after the arrival must stay silent, so
  // 50 is reported once.
  for (int i = 0; i < 1000; ++i) bar.AnimationTimerTick();
  EXPECT_EQ(reported.back(), 50);
  EXPECT_EQ(std::ranges::count(reported, 50), 1);
  EXPECT_FALSE(bar.AnimationInProgress());
}

TEST(SplashProgressBar, TheGlowSweepsOverTheFilledPart) {
  TestForm form;
  auto& bar = form.Add<TSplashProgressBar>();
  bar.SetComponentStyle(tsOffice2010Black);
  bar.SetPosition(50);
  const TBitmap plain = Render(bar);
  bar.SetGlowAnimation(true);
  // Ticks made by hand bring the glow to x 58 without waiting. Beyond the filled part, at x 80,
  // the picture must stay as it was.
  for (int i = 0; i < 33; ++i) bar.AnimationTimerTick();
  EXPECT_GT(RedOf(Render(bar).Pixel(58, 9)), RedOf(plain.Pixel(58, 9)) + 30);
  EXPECT_EQ(Render(bar).Pixel(80, 9), plain.Pixel(80, 9));
}

}  // namespace
