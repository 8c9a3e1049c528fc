// The instrument base, through the LEDs and a probe: repaints, input, property files, images and colour schemes.
#include <QAbstractEventDispatcher>
#include <QImageReader>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "platform/Files.h"
#include "support/ui/Input.h"
#include "support/ui/SettingsPlaces.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/core/PlotXmlStream.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/leds/Led.h"

namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

/// Notes its input hooks, and fails on demand.
class Probe : public TCustomInstrument {
 public:
  using TCustomInstrument::TCustomInstrument;
  // Fills the whole background with clRed, so a red pixel in a rendered picture means that this
  // drawing ran. The throw stands before the fill: a failing probe leaves no red behind.
  void DrawToCanvas(TCanvas& canvas) override {
    if (Failing) throw EException("No axis");
    PaintBackGround(canvas, clRed);
  }

  using TCustomInstrument::BackGroundChanged;

  QStringList Calls;
  bool Failing = false;
  bool Flag = false;
  int Number = 0;
  QString Text;
  TColor Colour = clNone;

 private:
  // Appends before it throws, so a hook that fails on demand still leaves its entry. An entry
  // turns into "not the user" if UserGenerated() is false while the hook runs. Comparing the
  // joined list with one string therefore checks the order, the number of calls and that flag
  // together.
  void Note(const QString& call) {
    Calls.append(UserGenerated() ? call : "not the user");
    if (Failing) throw EException("Refused");
  }
  void iKeyDown(int&, TShiftState) override { Note("key down"); }
  void iKeyUp(int&, TShiftState) override { Note("key up"); }
  void iMouseDown(TMouseButton, TShiftState, int, int) override { Note("down"); }
  void iMouseUp(TMouseButton, TShiftState, int, int) override { Note("up"); }
};

// Gives each test a fresh round LED of 40 by 40 on a form, and a temporary folder that goes away
// with the fixture. The order of the members matters: led refers to a control made by form, and
// file takes its path from folder, so form and folder have to be constructed first.
class InstrumentTest : public testing::Test {
 protected:
  // Counts the OnPaint signals that an action causes. The first wait lets repaints left over from
  // earlier steps run out before the counter is attached; the second lets the event loop deliver
  // the repaint that the action asked for. Without the first, a test could count the paint of its
  // own setup.
  int PaintsAfter(const std::function<void()>& action) {
    QTest::qWait(20);
    SignalCounter paints(led, &TInstrument::OnPaint);
    action();
    QTest::qWait(20);
    return paints.Count;
  }

  TestForm form{260, 60};
  TLedRound& led = form.Add<TLedRound>({0, 0, 40, 40});
  QTemporaryDir folder;
  // Just a path: nothing exists there until a test writes to it. It has no extension, so a reader
  // has to go by the content.
  const QString file = folder.filePath("file");
};

TEST_F(InstrumentTest, AnLedRepaintsAndReportsOnlyWhenActiveChanges) {
  // Both counters live through all the steps below and are read at the end. SetActive(true) raises
  // both signals, SetActiveNoEvent(false) raises just the protected one, and the refused change
  // raises neither, which gives 1 and 2.
  SignalCounter changes(led, &TLed::OnChange), protectedChanges(led, &TLed::OnChangeProtected);
  EXPECT_EQ(PaintsAfter([&] { led.SetActive(false); }), 0);
  EXPECT_EQ(PaintsAfter([&] { led.SetActive(true); }), 1);
  EXPECT_EQ(PaintsAfter([&] { led.SetActiveNoEvent(false); }), 1);
  // From here on the handler vetoes edits of Active by name, so the next SetActive(true) must
  // leave the value, the paint count and both signal counts alone.
  QObject::connect(&led, &TLed::OnRequestEdit,
                   [](QObject*, const QString& name, bool& canEdit) { canEdit = name != "Active"; });
  EXPECT_EQ(PaintsAfter([&] { led.SetActive(true); }), 0);
  EXPECT_FALSE(led.Active());
  EXPECT_EQ(changes.Count, 1);
  EXPECT_EQ(protectedChanges.Count, 2);
}

TEST_F(InstrumentTest, ABatchHoldsRepaintsBackAndDoesNotNest) {
  led.BeginUpdate();
  // The second call does not add a level: the single EndUpdate below ends the batch and lets the
  // held repaint through.
  led.BeginUpdate();
  EXPECT_EQ(PaintsAfter([&] { led.SetActiveColor(clRed); }), 0);
  EXPECT_EQ(PaintsAfter([&] { led.EndUpdate(); }), 1);
  led.SetAutoFrameRate(true);
  led.BeginUpdate();
  // No EndUpdate follows the BeginUpdate above, so it is switching the automatic frame rate off
  // that has to end the batch.
  led.SetAutoFrameRate(false);
  EXPECT_FALSE(led.UpdateActive());
}

TEST_F(InstrumentTest, ASharedSetterStoresOnlyAChangeAndRepaintsAsItsKindSays) {
  Probe& probe = form.Add<Probe>({50, 0, 40, 40});
  probe.BeginUpdate();  // which keeps a requested repaint in view
  // Runs one setter from a clean state and names what it asked for. Ending the batch and drawing
  // the bitmap settles what the previous case left behind; the new batch then keeps a request from
  // being painted before it is read. The second case shows that this works: it expects "none"
  // straight after a case that left "repaint".
  const auto effect = [&](const std::function<void()>& set) {
    probe.EndUpdate();
    probe.CreateBitmap();
    probe.BeginUpdate();
    set();
    return QString(probe.NeedsRepaint() ? "repaint" : "none") + (probe.BackGroundChanged() ? " background" : "");
  };
  // The cases share the probe's fields, so their order counts. Flag is already true when the
  // second case sets it again, hence "none" even with the background kind. "A" after "a" is a
  // change, as text is compared with its case. The colour case stores its value without asking for
  // a repaint.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { probe.SetBooleanProperty(true, probe.Flag, ipckRepaint); }, "repaint"},
      {[&] { probe.SetBooleanProperty(true, probe.Flag, ipckBackGround); }, "none"},
      {[&] { probe.SetIntegerProperty(3, probe.Number, ipckBackGround); }, "repaint background"},
      {[&] { probe.SetStringProperty("a", probe.Text, ipckRepaint); }, "repaint"},
      {[&] { probe.SetStringProperty("A", probe.Text, ipckRepaint); }, "repaint"},
      {[&] { probe.SetColorProperty(clRed, probe.Colour, TPlotChangeKind(2)); }, "none"},
      {[&] { probe.ApplyChangeKind(ipckBackGround); }, "repaint background"}};
  for (const auto& [set, expected] : cases) EXPECT_EQ(effect(set), expected) << expected;
  // The fields are passed by reference, so the final values show that the setters stored them,
  // including the colour whose change kind caused no repaint.
  EXPECT_EQ(std::tuple(probe.Flag, probe.Number, probe.Text, probe.Colour), std::tuple(true, 3, QString("A"), clRed));
}

TEST_F(InstrumentTest, PropertyKindsAreFoundByTheirDottedNames) {
  using enum TPropertyKind;
  TLedRectangle lamp;
  // Names match whatever their case, and a dotted name leads into a font. The font as a whole has
  // no kind, and "Size" is not found without the name of the font before it.
  const std::pair<const char*, std::optional<TPropertyKind>> cases[] = {{"active", Boolean},
                                                                        {"ActiveColor", Color},
                                                                        {"centerlabelfont.size", Integer},
                                                                        {"CenterLabelText", String},
                                                                        {"CenterLabelFont", std::nullopt},
                                                                        {"Size", std::nullopt},
                                                                        {"Missing", std::nullopt}};
  for (const auto& [name, kind] : cases) EXPECT_EQ(lamp.PropertyTypeByName(name), kind) << name;
}

TEST_F(InstrumentTest, APictureCopiedToTheScreenStaysUntilTheNextPaint) {
  TBitmap red(40, 40);
  TCanvas(red).FillRect(red.Rect(), clRed);
  led.CopyToScreen(red);
  // The first grab shows the copied picture, and the second, at the same pixel, shows the LED
  // again. The order is the point: a grab is itself a paint, so an extra one before this line
  // would use the copy up.
  EXPECT_EQ(QColor(led.grab().toImage().pixel(20, 20)), QColor(Qt::red));
  EXPECT_NE(QColor(led.grab().toImage().pixel(20, 20)), QColor(Qt::red));
}

TEST_F(InstrumentTest, ARepaintHeldByTheFrameRateFollowsByItselfAndLeavesNoTimer) {
  // Two frames a second make a frame of 500 ms. That leaves ample time to see the repaint still
  // held after SetActive, before it follows by itself.
  led.SetUpdateFrameRate(2);
  led.SetAutoFrameRate(true);
  led.InvalidateNow();
  led.SetActive(true);
  EXPECT_TRUE(led.NeedsRepaint());
  EXPECT_TRUE(WaitFor([&] { return !led.NeedsRepaint(); }));
  // The held repaint came without a timer registered on the LED, so none can be left running on
  // it.
  EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(&led).isEmpty());
  led.SetUpdateFrameRate(0);
  EXPECT_FALSE(led.NeedsRepaint());
}

/// A clock that stands still until the test moves it, put in for the test's lifetime.
struct HandClock {
  // The function captures this object, so the clock has to be taken out again before the object
  // goes.
  HandClock() {
    TPlotUpdateObject::SetClock([this] { return now; });
  }
  // An empty function replaces the one that reads now. The update object is shared by all controls
  // and outlives this test, so it must not keep a function that points into a destroyed HandClock.
  ~HandClock() { TPlotUpdateObject::SetClock({}); }
  // Starts at the real time and then moves when a test assigns to it. Code that asks twice without
  // a move in between gets the same answer, which allows exact comparisons.
  TPlotUpdateObject::Clock::time_point now = TPlotUpdateObject::Clock::now();
};

TEST_F(InstrumentTest, TheTimerTicksWhenAHeldRepaintFallsDueAndNotASecondLater) {
  using namespace std::chrono_literals;
  HandClock clock;
  TPlotUpdateObject& updates = TPlotUpdateObject::Instance();
  // At 60 frames a second the frame after InvalidateNow is due about 16.7 ms later. The change
  // comes 5 ms into it, so its repaint is held for roughly another 11.7 ms.
  led.SetUpdateFrameRate(60);
  led.SetAutoFrameRate(true);
  led.InvalidateNow();
  clock.now += 5ms;
  led.SetActive(true);
  ASSERT_TRUE(led.NeedsRepaint()) << "a frame is 16.7 ms";
  // How long after the held repaint's due time the timer ticks, in milliseconds; rounded up to the timer's unit.
  const auto late = std::chrono::ceil<std::chrono::milliseconds>(updates.NextTick() - led.NextUpdateDue()).count();
  EXPECT_GE(late, 0);
  // Rounding up allows for a timer that counts in whole milliseconds: a tick at 17 ms for a
  // repaint due at 16.667 ms is 0.333 ms late and counts as 1. A tick that waited for the next
  // full second would be hundreds of milliseconds late.
  EXPECT_LE(late, 1) << "the last change of a run waits for the next second";

  // The clock is moved to exactly the announced tick, while WaitFor lets the real event loop run.
  // As the clock then stands still, the following tick can be expected at precisely one second
  // more.
  clock.now = updates.NextTick();
  EXPECT_TRUE(WaitFor([&] { return !led.NeedsRepaint(); }));
  EXPECT_EQ(updates.NextTick(), clock.now + 1s) << "then the timer keeps its beat";
}

// Stands outside the fixture on purpose of its count: the fixture's own LED would already be
// registered, and Count() could not start at 0. It also needs the controls of earlier tests to be
// gone by now.
TEST(UpdateTimer, RunsFromTheFirstControlToTheLast) {
  TPlotUpdateObject& updates = TPlotUpdateObject::Instance();
  ASSERT_EQ(updates.Count(), 0);
  EXPECT_FALSE(updates.Enabled());
  {
    TLedRectangle first;
    EXPECT_TRUE(updates.Enabled());
    {
      TLedRound second;
      EXPECT_EQ(updates.Count(), 2);
    }
    EXPECT_TRUE(updates.Enabled()) << "one control is left";
  }
  EXPECT_EQ(updates.Count(), 0);
  EXPECT_FALSE(updates.Enabled()) << "the last control has gone";
  // With the timer stopped there is no next tick, which the largest time point expresses; a
  // comparison with any real time then finds nothing due.
  EXPECT_EQ(updates.NextTick(), TPlotUpdateObject::Clock::time_point::max());
}

TEST_F(InstrumentTest, LampsShowTheirColoursOnWhatLiesBehind) {
  form.SetColor(clCard);
  // The fixture's LED covers the top left 40 by 40 pixels, where the first lamps are placed, and
  // would otherwise show in the saved sheet.
  led.SetVisible(false);
  // onIndex is 0 for "false" and 1 for "true". Names ending in 1 are therefore the lit lamps, and
  // the rows start at 8 and at 8 + 24 = 32.
  form.LoadXml(R"(<Repeat var="on" values="false|true"><Let top="{8 + 24 * onIndex}">
      <TLedRound Name="round{onIndex}" style="Led" bounds="10 {top} 12 12" Active="{on}"/>
      <TLedRectangle Name="bar{onIndex}" style="LedBar" bounds="40 {top} 30 14" Active="{on}"/>
      <TLedRound Name="plain{onIndex}" bounds="90 {top} 20 20" ActiveColor="clRed" Active="{on}" AutoInactiveColor="false" InactiveColor="clGray"/>
      <TLedRectangle Name="label{onIndex}" bounds="130 {top} 60 20" CenterLabelText="Gate" Active="{on}"/>
      </Let></Repeat>)");
  SaveSheet(form, "leds");
  // The points count from the corner of the lamp itself. The corner of round1 lies outside its
  // circle and shows the card colour of the form, while {29, 13} is the last pixel of a bar of 30
  // by 14. plain0 is grey because its automatic inactive colour is off.
  const std::tuple<const char*, TPoint, TColor> cases[] = {{"round1", {6, 6}, Rgb(0x35, 0xE0, 0x6B)},
                                                           {"round1", {0, 0}, clCard},
                                                           {"bar0", {0, 0}, TColor(0x005555)},
                                                           {"bar1", {29, 13}, clYellow},
                                                           {"plain0", {12, 12}, clGray},
                                                           {"plain1", {12, 12}, clRed},
                                                           {"label1", {4, 3}, clWhite}};
  for (const auto& [name, at, color] : cases) EXPECT_EQ(Render(form.Find<TLed>(name)).Pixel(at.X, at.Y), color) << name;

  auto& labelled = form.Find<TLedRectangle>("label1");
  const QImage withLabel = Render(labelled).Image();
  // A blank draws nothing, so a difference between the two pictures comes from the word "Gate".
  // The first picture has to be taken before the text changes.
  labelled.SetCenterLabelText(" ");
  EXPECT_NE(Render(labelled).Image(), withLabel);
}

TEST_F(InstrumentTest, ARoundLedStaysSquareUnlessAFormSaysOtherwise) {
  led.SetWidth(30);
  EXPECT_EQ(led.Height(), 30);
  led.SetHeight(12);
  EXPECT_EQ(led.Width(), 12);
  // Setters keep the sides equal, as the 30 and the 12 above show, but bounds read from a form are
  // taken as they stand: 30 by 12 remains an oval.
  form.LoadXml(R"(<TLedRound Name="oval" bounds="0 0 30 12"/>)");
  EXPECT_EQ(form.Find<TLed>("oval").size(), QSize(30, 12));
}

TEST_F(InstrumentTest, EachHookRunsOnceAndLosingTheFocusOrTheCaptureReleasesTheMouse) {
  auto& probe = form.Add<Probe>({50, 0, 90, 40});
  probe.SetFocus();
  // Each hook now throws after noting its call. The four entries show that an exception in one
  // hook neither stops the later ones nor makes a hook run twice.
  probe.Failing = true;
  KeyClick(probe, Qt::Key_Left);
  MouseClick(probe);
  EXPECT_EQ(probe.Calls.join(','), "key down,key up,down,up");
  // The flag has to be reset even though the hooks ended with an exception.
  EXPECT_FALSE(probe.UserGenerated());
  probe.Calls.clear();
  // Moving the focus away gives the first "up" of the list below, though no button is held at that
  // moment. After the press, disabling the probe gives the last one; no mouse release is sent in
  // either case.
  led.SetFocus();
  EXPECT_FALSE(probe.HasFocus());
  MousePress(probe, {5, 5});
  probe.SetEnabled(false);
  EXPECT_EQ(probe.Calls.join(','), "up,down,up");
}

TEST_F(InstrumentTest, AFailedDrawingShowsOnBlackAndOnPaintStillRuns) {
  auto& probe = form.Add<Probe>({50, 0, 150, 40});
  probe.Failing = true;
  // The handler sets a single pixel. Blue there shows that OnPaint ran after the failed drawing,
  // and black beside it shows that the probe's red fill was never reached.
  QObject::connect(&probe, &TInstrument::OnPaint, [](QObject*, TCanvas& canvas) { canvas.SetPixel(90, 30, clBlue); });
  const TBitmap picture = Render(probe);
  EXPECT_EQ(picture.Pixel(80, 30), clBlack);
  EXPECT_EQ(picture.Pixel(90, 30), clBlue);
}

TEST_F(InstrumentTest, TheBackgroundComesFromItsCacheUntilItChanges) {
  auto& probe = form.Add<Probe>({50, 0, 90, 40});
  // Puts a blue dot into the cached bitmap behind the probe's back and renders. Blue in the result
  // means the background was copied from the cache; red means it was drawn afresh.
  const auto marked = [&] {
    TCanvas(probe.GetBackGroundBitmap()).SetPixel(3, 3, clBlue);
    return Render(probe).Pixel(3, 3);
  };
  Render(probe);
  ASSERT_TRUE(probe.HasBackGroundBitmap());
  EXPECT_EQ(marked(), clBlue);
  // Discards the cache, and the blue dot with it. The new width below does the same, and the
  // bitmap asked for afterwards has the new size.
  probe.RepaintAll();
  EXPECT_EQ(Render(probe).Pixel(3, 3), clRed);
  probe.SetWidth(30);
  EXPECT_EQ(Render(probe).Pixel(3, 3), clRed);
  EXPECT_EQ(probe.GetBackGroundBitmap().Width(), 30);

  // Painting elsewhere, and switching the cache off, leave no cache behind.
  TBitmap elsewhere(40, 40);
  // Drawing on another surface drops the bitmap but leaves the CachedDrawing setting on, so the
  // two have to be checked separately.
  probe.iPaintToDC(0, 0, TCanvas(elsewhere).Painter(), false);
  EXPECT_TRUE(probe.CachedDrawing());
  EXPECT_FALSE(probe.HasBackGroundBitmap());
  EXPECT_EQ(elsewhere.Pixel(3, 3), clRed);
  probe.SetCachedDrawing(false);
  // With the cache off, the dot written into the bitmap has no effect on the picture.
  EXPECT_EQ(marked(), clRed);
  probe.SetCachedDrawing(true);
  // Switching the cache on again must not bring back the blue dot of the step before.
  EXPECT_EQ(Render(probe).Pixel(3, 3), clRed);
}

TEST_F(InstrumentTest, AnErrorShowsItsTextInPlaceOfTheControl) {
  auto& probe = form.Add<Probe>({50, 0, 170, 40});
  // Collects the distinct colours of the rendered probe, without their alpha so that they compare
  // with plain constants. A flat fill must give exactly one colour. Where text is drawn, the tests
  // ask just for a superset, since smoothed letters add blends of text and background.
  const auto colours = [&] {
    const QImage image = Render(probe).Image();
    std::set<QRgb> found;  // as 0xRRGGBB
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) found.insert(image.pixel(x, y) & RGB_MASK);
    return found;
  };
  constexpr QRgb kRed = 0xFF0000, kBlack = 0, kNavy = 0x000080, kYellow = 0xFFFF00;
  EXPECT_EQ(colours(), std::set<QRgb>{kRed});
  probe.SetErrorActive(true);
  EXPECT_THAT(colours(), testing::IsSupersetOf({kBlack, kRed}));
  probe.SetErrorBackGroundColor(clNavy);
  // With no text to draw, nothing but the error background is left, so an exact comparison is
  // possible again.
  probe.SetErrorText("");
  EXPECT_EQ(colours(), std::set<QRgb>{kNavy});
  probe.SetErrorText("Bad quality");
  probe.SetErrorFont({.Size = 14, .Color = clYellow, .Style = {fsBold}});
  EXPECT_THAT(colours(), testing::IsSupersetOf({kNavy, kYellow}));
  SaveSheet(probe, "instrument-error");
  // The error display covers the drawing but does not replace it: once switched off, the red fill
  // returns.
  probe.SetErrorActive(false);
  EXPECT_EQ(colours(), std::set<QRgb>{kRed});
}

TEST_F(InstrumentTest, TheTimerTicksAfterItsFirstDelayAndIgnoresASecondStart) {
  SignalCounter ticks(led, &TInstrumentWindow::OnInternalTimer);
  // An interval of 0 does not start the timer.
  led.TimerStart(0, 0);
  EXPECT_FALSE(led.TimerRunning());
  // The first tick comes after 1 ms and the next an hour later, so exactly one falls within the
  // test. Had the second start been accepted, with its interval of 1 ms, the 20 ms wait below
  // would bring many more.
  led.TimerStart(1, 3'600'000);
  led.TimerStart(1, 1);
  ASSERT_TRUE(WaitFor([&] { return ticks.Count > 0; }));
  QTest::qWait(20);
  EXPECT_EQ(ticks.Count, 1);
  led.TimerStop();
  // After a stop, a start is accepted again. With a first delay of 0 and an interval of 1 ms, the
  // count soon passes 3, one of which is from the first run.
  led.TimerStart(0, 1);
  EXPECT_TRUE(WaitFor([&] { return ticks.Count > 3; }));
}

TEST_F(InstrumentTest, APropertiesFileCarriesTheLookAndOnRequestThePlace) {
  TLedRectangle saved, loaded;
  saved.SetLeft(7);
  // The line break and the long run of letters check that a text comes back whole from a file that
  // holds one property per line.
  saved.SetCenterLabelText("One\r\n" + QString(400, 'x'));
  saved.SetCenterLabelFont({.Size = 12, .Style = {fsItalic}});
  saved.SetBevelStyle(ibsRaised);
  saved.SavePropertiesToFile(file);
  EXPECT_EQ(ReadLines(file).first(), "File Type = TLedRectangle");
  // An enumeration is written as its number: ibsRaised becomes 1.
  EXPECT_THAT(ReadLines(file), Contains("BevelStyle = 1"));
  EXPECT_THAT(ReadLines(file), Not(Contains("Left = 7")));
  // The place is left out of the file unless this option is set; after the second save, Left
  // travels as well.
  saved.SetOptionSaveAllProperties(true);
  saved.SavePropertiesToFile(file);
  loaded.LoadPropertiesFromFile(file);
  EXPECT_EQ(loaded.Left(), 7);
  EXPECT_EQ(loaded.CenterLabelText(), saved.CenterLabelText());
  EXPECT_EQ(loaded.CenterLabelFont(), saved.CenterLabelFont());
  // The file names TLedRectangle as its type and is loaded into a round LED here. That is
  // accepted, and the bevel style that both have is taken over.
  led.LoadPropertiesFromFile(file);
  EXPECT_EQ(led.BevelStyle(), ibsRaised);
}

TEST_F(InstrumentTest, PropertyFileErrorsReachTheCallerEndTheBatchAndChangeNothing) {
  // Writes the LED's properties as one text, so a single comparison shows whether a failed load
  // changed something among them.
  const auto allProperties = [this] {
    QStringList lines;
    iSavePropertiesToStrings(led, {}, lines, false);
    return lines.join('\n').toStdString();
  };
  const std::string before = allProperties();
  for (const char* line : {"BevelStyle = 3", "Active = yes"}) {
    // The bad line comes last. A loader that applied line by line would have changed the colour,
    // the reflection and the largest width before it met the error, and the comparison with the
    // earlier state would fail.
    SaveLines(file, {"PopupMenu.Tag = 1", "Nothing.Color = 1", "ActiveColor = $FF", "ShowReflection = 0",
                     "Constraints.MaxWidth = 30", line});
    EXPECT_THAT(ErrorOf([&] { led.LoadPropertiesFromFile(file); }).toStdString(),
                StartsWith("Error Loading Properties - "));
    EXPECT_FALSE(led.UpdateActive());
    EXPECT_EQ(allProperties(), before) << line;
  }
  // file is an ordinary file by now, so a path below it cannot be created and the save has to
  // fail.
  EXPECT_THAT(ErrorOf([&] { led.SavePropertiesToFile(file + "/below"); }).toStdString(),
              StartsWith("Error Saving Properties - "));
}

TEST_F(InstrumentTest, ExportsImagesWithTheAskedCompression) {
  led.SetActive(true);
  led.SetTransparent(true);
  led.SetBackGroundColor(clBlue);
  // The format is recognised from the content, as the file name has no extension. Pixel (25, 25)
  // lies in the lit lamp and (0, 0) in the corner that shows the background. The limit of 240
  // leaves room for the small colour errors of JPEG.
  const auto check = [&](const char* format) {
    EXPECT_EQ(QImageReader::imageFormat(file), format);
    const QImage image(file);
    EXPECT_GT(image.pixelColor(25, 25).green(), 240) << format;
    EXPECT_GT(image.pixelColor(0, 0).blue(), 240) << format;
  };
  led.SaveImageToBitmap(file);
  check("bmp");
  led.SaveImageToPNG(file, 9);
  check("png");
  led.SaveImageToJPEG(file, 100, false);
  check("jpeg");
  led.SaveImageToMetaFile(file);
  // An enhanced metafile carries this signature 40 bytes into its header.
  EXPECT_EQ(ReadFile(file).mid(40, 4), " EMF");

  // Level 0 stores the data uncompressed and 9 compresses hardest, so a picture with large flat
  // areas must differ clearly in size.
  EXPECT_GT(led.GetBytesPNG(0).size(), 2 * led.GetBytesPNG(9).size());
  EXPECT_LT(led.GetBytesJPEG(1, false).size(), led.GetBytesJPEG(100, false).size());
  EXPECT_TRUE(led.GetBytesJPEG(50, true).contains("\xFF\xC2"));  // the frame marker of a progressive picture
  const std::unique_ptr<TJPEGImage> jpeg = led.CreateJPEGImage(100, true);
  EXPECT_TRUE(jpeg->Bytes().contains("\xFF\xC2"));
  EXPECT_EQ(std::tuple(jpeg->CompressionQuality(), jpeg->Performance()), std::tuple(100, jpBestQuality));
  EXPECT_GT(jpeg->ToImage().pixelColor(25, 25).green(), 240);
  EXPECT_GT(jpeg->ToImage().pixelColor(0, 0).blue(), 240);
  EXPECT_FALSE(led.CreateJPEGImage(1, false)->Bytes().contains("\xFF\xC2"));
  // The values just outside either end of the range. Both ways of making a JPEG have to refuse
  // them with the same message.
  for (int bad : {0, 101}) {
    EXPECT_EQ(ErrorOf([&] { led.GetBytesJPEG(bad, false); }), "Compression must be in the range of 1-100");
    EXPECT_EQ(ErrorOf([&] { led.CreateJPEGImage(bad, false); }), "Compression must be in the range of 1-100");
  }
  for (int bad : {-1, 10}) EXPECT_EQ(ErrorOf([&] { led.GetBytesPNG(bad); }), "Compression must be in the range of 0-9");
}

TEST_F(InstrumentTest, PaintsAtAPlaceOfAForeignSurface) {
  led.SetBackGroundColor(clBlue);
  // Pixels that nothing has painted read as clNone, which makes it possible to tell where the LED
  // left the surface alone.
  TBitmap picture(100, 60);
  {
    // The inner block ends the canvas before the pixels are read.
    TCanvas canvas(picture);
    led.iPaintToDC(5, 10, canvas.Painter(), false);
    led.iPaintToDC(55, 10, canvas.Painter(), true);
  }
  EXPECT_EQ(picture.Pixel(4, 10), clNone);
  EXPECT_EQ(picture.Pixel(5, 10), clBlue);
  EXPECT_EQ(picture.Pixel(55, 10), clNone);
  // The second LED starts at (55, 10), so (80, 35) is its own point (25, 25), the inside of an
  // unlit lamp. With the last argument true the lamp is drawn but its corner keeps what was there;
  // with false the background is filled in blue.
  EXPECT_EQ(picture.Pixel(80, 35), iDimColor(clLime, 3));
}

// Builds a scheme file with one category that holds one scheme. Despite its name, color becomes
// the value of Constraints.MaxWidth, so callers pass a number such as "255". activeColor is
// written last, which lets a test place a bad value behind two good ones.
QByteArray SchemeFile(const QString& category, const QString& scheme, const QString& color,
                      const QString& activeColor = "$FF") {
  TPlotXMLMemoryStream stream;
  for (const char* name : {"SchemeTypes version=\"1\"", "SchemeType"}) stream.StartElement(name);
  stream.WriteElement("Name", category);
  stream.StartElement("Scheme");
  stream.WriteElement("Name", scheme);
  stream.StartElement("Properties");
  stream.WriteElement("Constraints.MaxWidth", color);
  stream.WriteElement("Active", "True");
  stream.WriteElement("ActiveColor", activeColor);
  for (const char* name : {"Properties", "Scheme", "SchemeType", "SchemeTypes"}) stream.EndElement(name);
  return stream.Bytes();
}

TEST_F(InstrumentTest, LoadsPresetAndUserSchemesIntoOneCategoryAndAppliesThem) {
  // Both paths name the same folder, so preset and user schemes are told apart by the file name:
  // the class name alone, or followed by "User".
  const TThemePaths paths{folder.path(), folder.path()};
  SaveFile(folder.filePath("TLedRound.xml"), SchemeFile("Lamps", "Dark", "0"));
  // "LAMPS" joins the category "Lamps" that came first, whose spelling stays. Trimming makes the
  // file end directly after its last tag, which the reader has to accept too.
  SaveFile(folder.filePath("TLedRoundUser.xml"), SchemeFile("LAMPS", "Mine", "255").trimmed());
  led.LoadThemes(paths);
  ASSERT_EQ(led.GetThemeCategoryCount(), 1);
  EXPECT_EQ(led.GetThemeCategoryName(0), "Lamps");
  ASSERT_EQ(led.GetThemeCategorySchemeCount(0), 2);
  EXPECT_EQ(led.GetThemeCategorySchemeName(0, 0), "Dark");
  EXPECT_FALSE(led.GetThemeCategorySchemeIsUser(0, 0));
  EXPECT_TRUE(led.GetThemeCategorySchemeIsUser(0, 1));
  EXPECT_TRUE(dynamic_cast<const TPlotUserSchemeList*>(led.ThemeCategories()[0].Schemes[1].Lines.get()));
  EXPECT_EQ(*led.ThemeCategories()[0].Schemes[1].Lines,
            QStringList({"Constraints.MaxWidth = 255", "Active = True", "ActiveColor = $FF"}));
  // One past the last category, one past the last scheme, and a negative index.
  for (const auto& [category, scheme] : {std::pair(1, 0), std::pair(0, 2), std::pair(-1, 0)})
    EXPECT_THROW(led.GetThemeCategorySchemeName(category, scheme), EException) << category << scheme;
  EXPECT_THROW(led.GetThemeCategoryName(1), EException);
  led.ApplyScheme(0, 1);
  EXPECT_EQ(led.Constraints().MaxWidth(), 255);
  EXPECT_TRUE(led.Active());
  // The path starts with "lamp", which matches the given "Lamp" whatever its case, so the property
  // is set. The next call's path lacks that prefix, so the 12 is ignored and the width stays 255.
  led.SetPropertyByPath(led, "Lamp", "false", "lamp.active");
  led.SetPropertyByPath(led, "Lamp", "12", "Constraints.MaxWidth");
  EXPECT_FALSE(led.Active());
  EXPECT_EQ(led.Constraints().MaxWidth(), 255);
  EXPECT_THROW(led.ApplyScheme(0, 2), EException);
  // A scheme with a bad value leaves the control as it was.
  SaveFile(folder.filePath("TLedRoundUser.xml"), SchemeFile("Lamps", "Bad", "7", "reddish"));
  led.LoadThemes(paths);
  // Active has to be false first; otherwise the scheme's "Active = True" could be applied without
  // the check below noticing. The bad colour follows a width of 7 and this value, and neither may
  // stick.
  led.SetActive(false);
  EXPECT_THROW(led.ApplyScheme(0, 1), EConvertError);
  EXPECT_EQ(led.Constraints().MaxWidth(), 255);
  EXPECT_FALSE(led.Active());

  const std::tuple<const char*, const char*, const char*> damages[] = {
      {"</Properties>", "", "Error Loading Scheme. XML File Malformed"},
      {"</SchemeTypes>", "", "EOF"},
      {"Dark<", "Dark<b><", "XML Parsing Error - \"/\" not Found"}};
  // Each pass damages a fresh copy of the preset file. Loading must fail as a whole and keep the
  // earlier list, one category with two schemes.
  for (const auto& [from, to, message] : damages) {
    SaveFile(folder.filePath("TLedRound.xml"), SchemeFile("Lamps", "Dark", "0").replace(from, to));
    EXPECT_EQ(ErrorOf([&] { led.LoadThemes(paths); }), message);
    // The schemes loaded before are still there.
    ASSERT_EQ(led.GetThemeCategoryCount(), 1) << from;
    EXPECT_EQ(led.GetThemeCategorySchemeCount(0), 2) << from;
  }
  // 256 characters are one more than the limit.
  EXPECT_EQ(ErrorOf([] { TPlotMemoryStream().WriteString(QString(256, 'x')); }), "String Exceeds 255 Characters");
}

TEST_F(InstrumentTest, TheUsersThemeFoldersOverrideTheMachines) {
  // Sends both scopes into the temporary folder, so the test touches no real settings. This has to
  // come before the QSettings objects are made, as a new path does not affect existing ones.
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder.filePath("machine"));
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath("user"));
  QSettings machine(QSettings::SystemScope, "korvex44", "themes"), user(QSettings::UserScope, "korvex44", "themes");
  machine.setValue("Preset Theme Path", " /presets ");
  machine.setValue("User Defined Theme Path", "/shared");
  user.setValue("Preset Theme Path", "");
  user.setValue("User Defined Theme Path", "/mine/");
  // The user's entry is empty and so does not override the machine's. The spaces around "/presets"
  // are removed and a closing slash is added; "/mine/" already ends in one and gets no second.
  EXPECT_EQ(GetThemePaths().Preset, "/presets/");
  EXPECT_EQ(GetThemePaths().User, "/mine/");
}

TEST(PlotThemePaths, AStoreThatCannotBeReadAtOnceIsPassedOver) {
  const TSettingsPlaces places;
  if (!places.SystemFollowsTheList()) GTEST_SKIP() << "Qt was told one folder for the system's settings";
  QDir().mkpath(places.First() + "/korvex44");
  // The temporary object writes its file when it is destroyed at the end of this statement, so the
  // store is on disk before the first pipe is put up.
  QSettings(places.First() + "/korvex44/themes.conf", QSettings::IniFormat).setValue("Preset Theme Path", "/machine");
  // Each case pairs the place of a pipe with the path expected. A pipe in the user's places leaves
  // the machine's value in force. A pipe in one of the system's places makes the result empty,
  // even though the readable store in the first place is still there.
  const std::pair<QString, QString> pipes[] = {{places.User() + "/korvex44/themes.conf", "/machine/"},
                                               {places.User() + "/korvex44.conf", "/machine/"},
                                               {places.First() + "/korvex44.conf", ""},
                                               {places.Second() + "/korvex44/themes.conf", ""}};
  for (const auto& [file, preset] : pipes) {
    SCOPED_TRACE(file.toStdString());
    QDir().mkpath(QFileInfo(file).path());
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a plain
    // read of the store would hang here. The pipe lives for one pass, which leaves the next case
    // with its own pipe alone.
    const TUnwrittenPipe pipe(file, std::chrono::seconds(5));
    EXPECT_EQ(GetThemePaths().Preset, preset);
    EXPECT_FALSE(pipe.Waited()) << "the themes' store waited for someone to write to the pipe";
  }
}

}  // namespace
