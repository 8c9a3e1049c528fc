// Panels, group boxes and labels.
#include "support/ui/Input.h"
#include "widgets/panels/UiBackground.h"
#include "widgets/panels/UiBmpButton.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/panels/UiFrameController.h"
#include "widgets/panels/UiGroupBox.h"
#include "widgets/panels/UiLabel.h"
#include "widgets/panels/UiOldPropReader.h"
#include "widgets/panels/UiPanelDockManager.h"

namespace {

/// The smallest rectangle that holds everything the control draws.
TRect InkOf(TControl& control) {
  // Whatever differs from clDesk counts as drawn, so a control that paints in that very colour
  // leaves no trace here. The result excludes its right and bottom edge: a single pixel at 7, 9
  // gives 7, 9, 8, 10. With no ink at all it is empty.
  const TBitmap drawn = Render(control);
  QRect ink;
  for (int y = 0; y < drawn.Height(); ++y)
    for (int x = 0; x < drawn.Width(); ++x)
      if (drawn.Pixel(x, y) != clDesk) ink |= QRect(x, y, 1, 1);
  return TRect::From(ink);
}

/// The regions that a widget is asked to paint, from its creation on.
struct PaintLog : QObject {
  explicit PaintLog(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    // The event goes on to the widget, which paints as usual.
    return false;
  }
  /// Waits for the next paint, and answers the rectangle around what it covered.
  TRect Next() {
    // Paints logged before the call do not count, so a caller must use up those it does not want.
    // If none arrives in time the answer is an empty rectangle, which fails a comparison with the
    // expected one.
    const std::size_t before = regions.size();
    if (!WaitFor([&] { return regions.size() > before; })) return {};
    return TRect::From(regions.back().boundingRect());
  }
  std::vector<QRegion> regions;
};

TEST(Panel, WithoutFullRepaintAResizeRepaintsOnlyTheBorderThatMoves) {
  TestForm form(300, 200);
  auto& panel = form.Add<TUiPanel>(TRect::Bounds(10, 10, 100, 50));
  panel.SetBorderOuter(fsFlat);
  PaintLog log(panel);
  // Paints at once, so that the first paint of the new panel is not taken for the one after the
  // resize.
  panel.repaint();
  // The width goes from 100 to 120 with a full repaint, then to 140 without. In the second case
  // painting starts at 118, two pixels inside the old edge, because the old border there has to be
  // wiped along with filling the new strip.
  const std::pair<bool, TRect> cases[] = {{true, {0, 0, 120, 50}}, {false, {118, 0, 140, 50}}};
  for (const auto& [full, repainted] : cases) {
    panel.SetFullRepaint(full);
    panel.SetWidth(panel.Width() + 20);
    EXPECT_EQ(log.Next(), repainted) << full;
  }
  panel.SetCaption("Caption");
  panel.SetHeight(70);
  EXPECT_EQ(log.Next(), TRect(0, 0, 140, 70)) << "a caption moves with the size";
  panel.SetCaption("");
  // Uses up the paint that clearing the caption causes, or the next check would see that one.
  log.Next();
  panel.SetHeight(60);
  EXPECT_EQ(log.Next(), TRect(0, 58, 140, 60)) << "a shrinking border is drawn at its new edge";
}

TEST(Panel, OnlyTheTransparentChildrenAreRepaintedForWhatLiesBeneathThem) {
  TestForm form;
  form.LoadXml(R"(<TUiPanel Name="panel" bounds="0 0 200 100" VisualStyle="vsGradient" GradientColorStyle="gcsCustom">
                    <TUiPanel Name="clear" bounds="10 10 40 40" Transparent="true"/>
                    <TUiPanel Name="solid" bounds="60 10 40 40"/><TUiBmpButton Name="button" bounds="110 10 40 40"/>
                  </TUiPanel>)");
  PaintLog clear(form.Find<TControl>("clear")), solid(form.Find<TControl>("solid")),
      button(form.Find<TControl>("button"));
  QCoreApplication::processEvents();  // the paints that showing the form has queued
  for (auto* log : {&clear, &solid, &button}) log->regions.clear();
  InvalidateTransparentChildren(form.Find<TControl>("panel"));
  // This wait comes first because it also runs the event loop for the other two, so their empty
  // logs below mean that they were not asked to paint.
  EXPECT_EQ(clear.Next(), TRect(0, 0, 40, 40));
  EXPECT_TRUE(solid.regions.empty() && button.regions.empty()) << "no Transparent property, or not set";
}

TEST(Panel, AChildIsGivenItsParentsImageLinedUpWithTheParent) {
  TestForm form;
  form.LoadXml(R"(<TUiPanel Name="outer" bounds="20 20 200 100" Color="clNavy" BorderOuter="fsNone">
                    <TUiPanel Name="inner" bounds="10 10 150 80" BorderOuter="fsNone" Transparent="true"
                              ShowGrid="true" GridColor="clYellow" GridStyle="gsSolidLines" GridXSize="8" GridYSize="6">
                      <TUiLabel Name="child" bounds="13 7 30 20"/>
                    </TUiPanel>
                  </TUiPanel>)");
  auto& child = form.Find<TControl>("child");
  TBitmap backdrop(child.Width(), child.Height());
  {
    TCanvas canvas(backdrop);
    // Red occurs nowhere in the parents, so a pixel that the call leaves out would show up below.
    canvas.FillRect(backdrop.Rect(), clRed);
    PaintParentImageOnCanvas(child, canvas, true);
  }
  // The grid lines lie at x = 7, 15, ... and y = 5, 11, ... of the inner panel, which shows the outer one's navy.
  for (int y = 0; y < child.Height(); ++y)
    for (int x = 0; x < child.Width(); ++x) {
      // The child sits at 13, 7 in the inner panel, so its x = 2 is the panel's 15, and 15 % 8 is
      // 7, a line. Likewise its y = 4 is 11 there, and 11 % 6 is 5. An image not shifted by the
      // child's position would fail here.
      const bool line = (x + 13) % 8 == 7 || (y + 7) % 6 == 5;
      ASSERT_EQ(backdrop.Pixel(x, y), line ? clYellow : clNavy) << x << ", " << y;
    }

  TUiLabel orphan;
  TBitmap untouched(4, 4);
  TCanvas canvas(untouched);
  // A label without a parent has nothing to show through, and the bitmap must stay as it was.
  PaintParentImageOnCanvas(orphan, canvas, true);
  EXPECT_EQ(untouched.Pixel(1, 1), clNone);
}

TEST(Panel, EnablingLeavesAnAlreadyDisabledChildDisabled) {
  TestForm form;
  form.LoadXml(R"(<TUiPanel Name="outer" ThemeAware="true" FrameSides="sdTop"><TUiGroupBox Name="inner">
                  <TUiBmpButton Name="on"/><TUiBmpButton Name="off" Top="40" Enabled="false"/>
                  </TUiGroupBox></TUiPanel>)");
  auto& outer = form.Find<TUiPanel>("outer");
  auto &on = form.Find<TControl>("on"), &off = form.Find<TControl>("off");
  const SignalCounter clicks(on, &TControl::OnClick);
  outer.SetEnabled(false);
  EXPECT_FALSE(on.Enabled());
  MouseClick(on);
  auto& late = *new TUiLabel(&outer);
  // This call comes while the outer panel is already disabled, and does not outlast it: the label
  // is enabled together with the panel. The button "off" was disabled before the panel was, and
  // stays so.
  late.SetEnabled(false);
  outer.SetEnabled(true);
  MouseClick(on);
  // The click on the disabled button must not count, the one after enabling must.
  EXPECT_EQ(clicks.Count, 1);
  EXPECT_FALSE(off.Enabled());
  EXPECT_TRUE(late.Enabled());
}

TEST(Panel, AlignsChildrenInsideItsBorderAndKeepsItsAlignedEdge) {
  TestForm form(200, 100);
  auto& panel = form.Add<TUiPanel>({0, 0, 10, 40});
  auto& child = *new TUiLabel(&panel);
  child.SetAlign(alClient);
  panel.SetAlign(alBottom);
  panel.SetHeight(50);
  panel.SetBorderWidth(3);
  panel.SetBorderInner(fsFlat);
  // Aligned to the bottom, the panel keeps its lower edge at 100 when it grows from 40 to 50, so
  // its top moves up to 50.
  EXPECT_EQ(panel.BoundsRect(), TRect(0, 50, 200, 100));
  // The inset of 6 is the border width of 3 plus 3 for the outer and inner frames. The height of
  // 50 thus leaves 6 to 44.
  EXPECT_EQ(child.BoundsRect(), TRect(6, 6, 194, 44));
}

TEST(Panel, AutoSizeFollowsItsVisibleChildren) {
  TestForm form(300, 200);
  auto& panel = form.Add<TUiPanel>({5, 5, 205, 105});
  auto &first = *new TUiPanel(&panel), &second = *new TUiPanel(&panel);
  first.SetBounds(10, 20, 30, 10);
  second.SetBounds(50, 40, 20, 20);
  // Qt keeps a child hidden that is added to a parent already on screen, and AutoSize counts
  // visible children.
  for (auto* child : {&first, &second}) child->show();
  EXPECT_EQ(panel.Width(), 200);

  panel.SetAutoSize(true);
  // The children span 10 to 70 across and 20 to 60 down, which is 60 by 40. With a border of 2 on
  // each side the panel becomes 64 by 44, and the children move up into its corner.
  EXPECT_EQ(panel.BoundsRect(), TRect(5, 5, 69, 49));
  EXPECT_EQ(first.BoundsRect(), TRect(2, 2, 32, 12));
  second.SetWidth(40);
  panel.SetBorderWidth(3);
  panel.SetHeight(150);
  // The second child now makes the span 80 by 40, and the border is 2 + 3 on each side, so 90 by
  // 50. The height of 150 asked for above does not last.
  EXPECT_EQ(panel.BoundsRect(), TRect(5, 5, 95, 55));
  second.SetVisible(false);
  EXPECT_EQ(panel.BoundsRect(), TRect(5, 5, 45, 25));

  second.SetVisible(true);
  for (auto* control : {&first, &second, &panel}) control->SetAlign(alTop);
  // Stacked at the top, the children add up to 10 + 20 high, plus twice the border of 5. The width
  // now comes from the form.
  EXPECT_EQ(panel.BoundsRect(), TRect(0, 0, 300, 40));
  delete &second;
  EXPECT_EQ(panel.Height(), 20);
}

TEST(Panel, DockedClientsShareTheSiteAndCloseByTheirGlyph) {
  TestForm form;
  auto& site = form.Add<TUiPanel>({0, 0, 104, 104});
  EXPECT_EQ(site.DockManager(), nullptr);
  site.SetDockSite(true);
  auto &upper = form.Add<TUiPanel>(), &lower = form.Add<TUiPanel>();
  for (auto* client : {&upper, &lower}) {
    client->SetCaption("Client");
    site.DockManager()->InsertControl(*client);
  }
  SaveSheet(site, "dock");
  // Inside its border of 2 the site has 100 pixels, 50 for each client. The lower half starts at
  // 52, and its grabber takes 14 of it, hence 66.
  EXPECT_EQ(lower.BoundsRect(), TRect(2, 66, 102, 102));
  MouseClick(site, {95, 8});
  EXPECT_FALSE(upper.Visible());
  // With the upper client closed, the lower one gets the whole height, less one grabber: 2 + 14 is
  // 16.
  EXPECT_EQ(lower.BoundsRect(), TRect(2, 16, 102, 102));
}

TEST(Panel, AlongTheTopTheDockedCaptionsReadUpwardsInTheirGrabbers) {
  TestForm form;
  auto& site = form.Add<TUiPanel>({0, 0, 104, 104});
  site.SetAlign(alTop);
  site.SetDockSite(true);
  auto& client = form.Add<TUiPanel>();
  client.SetCaption("Client");
  site.DockManager()->InsertControl(client);
  const TBitmap drawn = Render(site);
  QRect caption;  // the light pixels at the left, below the close glyph
  for (int y = 16; y < drawn.Height(); ++y)
    for (int x = 0; x < 20; ++x)
      if (SplitColorToHsl(drawn.Pixel(x, y)).L > 200) caption |= QRect(x, y, 1, 1);
  // Text that ran across would be wider than high, so this ratio shows that it is turned.
  EXPECT_GT(caption.height(), 2 * caption.width());
  EXPECT_GE(caption.left(), 2);
  // QRect::right() is the last column inside, hence the strict comparison with the first column
  // past the grabber.
  EXPECT_LT(caption.right(), 2 + TUiPanelDockManager::kGrabberSize);
  EXPECT_LT(caption.bottom(), site.Height() - 2);
}

TEST(Panel, AnAngledFontKeepsHeightWeightAndStyle) {
  const TAngledFont angled = CreateAngledFont({.Name = "Courier New", .Size = 12, .Style = {fsBold, fsUnderline}}, 90);
  // The escapement counts tenths of a degree.
  EXPECT_EQ(angled.Escapement, 900);
  // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
  EXPECT_EQ(angled.Font.pixelSize(), 16);
  EXPECT_EQ(angled.Font.weight(), QFont::Bold);
  EXPECT_TRUE(angled.Font.underline() && !angled.Font.italic() && !angled.Font.strikeOut());
  EXPECT_FALSE(CreateAngledFont({.Style = {fsItalic}}, 45).Font.bold());
}

TEST(GroupBox, ABoxDrawsOnlyWhatItsHandlerDraws) {
  TestForm form;
  form.LoadXml(R"(<TUiGroupBox Name="box" style="Box"/>)");
  auto& box = form.Find<TUiGroupBox>("box");
  QObject::connect(&box, &TUiGroupBox::OnPaint, [&box](QObject*, TCanvas& canvas) {
    EXPECT_EQ(box.Canvas(), &canvas) << "the handler may draw on the box's own canvas";
    canvas.SetPixel(7, 9, clRed);
  });
  EXPECT_EQ(InkOf(box), TRect(7, 9, 8, 10));
  // The canvas exists only while the box paints, so code outside a paint handler must expect null.
  EXPECT_EQ(box.Canvas(), nullptr) << "outside painting";
  box.SetBorderOuter(fsFlatRounded);
  for (const TUiGroupBoxStyle style : {gsStandard, gsTopLine}) {
    box.SetGroupStyle(style);
    // In these group styles not even the handler's pixel appears, nor the border set above.
    EXPECT_TRUE(InkOf(box).IsEmpty()) << style;
  }
}

TEST(GroupBox, CaptionHasItsOwnFontItsRoomAndItsAccelerator) {
  TestForm form;
  auto& box = form.Add<TUiGroupBox>({0, 0, 100, 100});
  auto& child = *new TUiBmpButton(&box);
  child.SetAlign(alClient);
  box.SetCaption("&Gate");
  // The corners are computed from the measured text height, so the table holds for whatever font
  // the machine supplies.
  const int line = box.Font().TextHeight();
  const std::pair<TUiGroupBoxStyle, TPoint> corners[] = {{gsStandard, {2, line + 2}}, {gsCustom, {2, line + 2}},
                                                         {gsTopLine, {0, line}},      {gsFlat, {1, line + 1}},
                                                         {gsBanner, {0, line + 8}},   {gsUnderline, {0, line + 4}}};
  for (const auto& [style, corner] : corners) {
    box.SetGroupStyle(style);
    EXPECT_EQ(child.BoundsRect().TopLeft(), corner) << style;
  }
  box.SetFont({.Size = 12});
  // The caption follows the box's font until it is given one of its own. After that the box's size
  // of 7 leaves it at 10, and scaling by 3 / 2 makes it 15.
  EXPECT_EQ(box.CaptionFont().Size, 12);
  box.SetCaptionFont({.Size = 10});
  box.SetFont({.Size = 7});
  box.ChangeScale(3, 2);
  EXPECT_EQ(box.CaptionFont().Size, 15);
  // The focus starts outside the box, so the accelerator has to move it to the child.
  form.SetFocus();
  KeyClick(form, Qt::Key_G, Qt::AltModifier);
  EXPECT_TRUE(child.Focused());
}

// The form must stay declared before the label, whose initializer adds it to the form. The label
// is a plain reference to an object that the form owns, so a test may delete it but must not use
// it afterwards.
struct Label : testing::Test {
  Label() { label.SetCaption("A long caption"); }
  TestForm form;
  TUiLabel& label = form.Add<TUiLabel>({100, 100, 200, 200});
};

TEST_F(Label, AngleWrapsAndTheBoundsTurnWithIt) {
  // At most one full turn is added or taken away: -30 becomes 330, but -400 becomes -40 and -720
  // becomes -360, both still negative.
  for (const auto& [given, stored] : {std::pair(-30, 330), {400, 40}, {-400, -40}, {-720, -360}}) {
    label.SetAngle(given);
    EXPECT_EQ(label.Angle(), stored);
  }
  EXPECT_EQ(label.Rotation(), roFlat);
  label.SetAutoSize(true);
  label.SetAngle(10);
  const QSize shallow = label.size();
  EXPECT_GT(shallow.width(), 2 * shallow.height());
  // Ten degrees off the horizontal, either way, gives the same size, and ten off the vertical
  // gives it transposed. The remainder keeps its sign in C++, so -440 % 180 is -80, which is why
  // the condition names that value too.
  for (const int angle : {170, 190, 350, 80, 100, 280, -370, -440}) {
    label.SetAngle(angle);
    EXPECT_EQ(label.size(),
              angle % 180 == 80 || angle % 180 == -80 || angle % 180 == 100 ? shallow.transposed() : shallow)
        << angle;
  }
  // Stored as -40, drawn as 320.
  const auto drawnAt = [this](int angle) {
    label.SetAngle(angle);
    return Render(label).Image();
  };
  EXPECT_EQ(drawnAt(-400), drawnAt(320));
}

TEST_F(Label, AutoSizeMakesRoomForBorderMarginAndShadow) {
  label.SetAlignment(taRightJustify);
  label.SetTextMargin(3);
  label.SetTextStyle(tsShadow);
  label.SetAutoSize(true);
  label.SetBorderOuter(fsGroove);
  // The 6 is the margin of 3 above and below, and the rest is room for the shadow and the groove.
  // The border is set after AutoSize, so changing it has to refit the label as well.
  EXPECT_EQ(label.Height(), label.Font().TextHeight() + 6 + 2 + 4);
  // Right-justified text keeps the right edge in place and lets the left one move.
  EXPECT_EQ(label.BoundsRect().Right, 200);
  label.SetCondenseCaption(ccAtEnd);
  EXPECT_FALSE(label.AutoSize());
}

TEST_F(Label, CurvedTextNeedsARadius) {
  label.SetRotation(roCurve);
  EXPECT_FALSE(InkOf(label).IsEmpty());
  // Without sides the border still takes room but draws nothing, so any ink left would be text.
  label.SetBorderSides({});
  label.SetBorderWidth(25);
  EXPECT_TRUE(InkOf(label).IsEmpty());
}

TEST_F(Label, BlinkingAndFlyByEndInTheCurrentFontColour) {
  auto& other = form.Add<TUiLabel>();
  // The intervals belong to the list that the labels share, so setting them on this label speeds
  // up the other one's blinking.
  other.SetBlinkIntervalOn(5);
  other.SetBlinkIntervalOff(5);
  label.SetFontColor(clRed);
  label.SetBlinking(true);
  label.SetFontColor(clLime);
  // Blinking goes on between the highlight colour and the red it started with. The lime set
  // meanwhile shows once blinking stops.
  for (const TColor color : {clHighlight, clRed})
    EXPECT_TRUE(WaitFor([&] { return label.CurrentColor() == color; })) << color;
  EXPECT_EQ(other.BlinkState(), TBlinkState::bsOff);
  label.SetBlinking(false);
  EXPECT_EQ(label.CurrentColor(), clLime);

  label.SetFlyByEnabled(true);
  QEnterEvent enter({}, {}, {});
  QCoreApplication::sendEvent(&label, &enter);
  EXPECT_EQ(label.CurrentColor(), clHighlight);
  label.SetFontColor(clAqua);
  label.SetFlyByEnabled(false);
  EXPECT_EQ(label.CurrentColor(), clAqua);

  delete &label;
  delete &other;
  EXPECT_EQ(TUiBlinkingControlsList::Current(), nullptr) << "the last label freed the list";
  // A label made after the list was freed gets a new one with the default interval, not the 5 set
  // above.
  EXPECT_EQ(form.Add<TUiLabel>().BlinkIntervalOn(), 500);
}

TEST_F(Label, TheBlinkingListTellsOnlyItsBlinkingLabelsAndGoesWithTheLast) {
  TUiBlinkingControlsList& list = *TUiBlinkingControlsList::Current();
  auto* other = new TUiLabel(&form);
  // Labels enter the list when they are created, whether they blink or not.
  EXPECT_EQ(list.Count(), 2);
  label.SetFontColor(clRed);
  label.SetBlinkColor(clLime);
  label.SetBlinking(true);
  const auto tick = [&] {
    // Calling the timer's handler directly makes each phase change happen at a known moment.
    list.TimerFired();
    return std::tuple(list.BlinkState(), label.CurrentColor(), other->BlinkState());
  };
  // The first tick shows the font colour, the next the blink colour.
  EXPECT_EQ(tick(), std::tuple(TBlinkState::bsOn, clRed, TBlinkState::bsOff));
  EXPECT_EQ(tick(), std::tuple(TBlinkState::bsOff, clLime, TBlinkState::bsOff));
  list.Remove(*other);
  EXPECT_THROW(list.Remove(*other), EException) << "only what is in the list can be removed";
  // Put back so that deleting the label has an entry to take out, which the count then shows.
  list.Add(*other);
  delete other;
  EXPECT_EQ(list.Count(), 1);
  TUiBlinkingControlsList::FreeBlinkingControlsListIfEmpty();
  EXPECT_EQ(TUiBlinkingControlsList::Current(), &list) << "a label is still in it";
}

TEST_F(Label, AControlThatAPhaseChangeDeletesIsNotAskedAgainAndTheLastTakesTheListWithIt) {
  /// When its phase changes, it may leave the list, and deletes the labels that it is given.
  struct Deleter : IBlinkingControl {
    bool IsBlinking() const override { return true; }
    void SetBlinkPhase(bool) override {
      // Leaving before the deletions makes the last label's removal empty the list in the middle
      // of its own tick.
      if (leaves) TUiBlinkingControlsList::Current()->Remove(*this);
      // The entry is cleared before its label is deleted, so a further phase change does not
      // delete it twice.
      for (TUiLabel*& victim : victims) delete std::exchange(victim, nullptr);
    }
    std::vector<TUiLabel*> victims;
    bool leaves = false;
  };
  // A QPointer, because the list is freed within this test and a plain pointer could not show
  // when.
  const QPointer<TUiBlinkingControlsList> list = TUiBlinkingControlsList::Current();
  auto* later = new TUiLabel(&form);
  later->SetBlinking(true);
  Deleter deleter;
  deleter.victims = {later};
  list->Add(deleter);
  list->Remove(*later);
  list->Add(*later);  // so that it comes after the deleter
  list->TimerFired();
  // The walk had not yet reached the deleted label and must skip it. The fixture's label and the
  // deleter remain.
  EXPECT_EQ(list->Count(), 2);

  deleter.victims = {&label};
  deleter.leaves = true;
  list->TimerFired();
  // The list stops being the current one at once, but the object has to outlive the tick that is
  // still running in it.
  EXPECT_EQ(TUiBlinkingControlsList::Current(), nullptr);
  EXPECT_TRUE(WaitFor([&] { return list.isNull(); })) << "freed once its tick is over";
}

TEST(Panel, FormsOfOlderVersionsLoadWithTheirLegacyPropertiesIfTheseHaveTheirTypes) {
  // A legacy property must both exist for the type and have a value of the right kind. ThemeAware
  // takes true or false on a panel and refuses "sometimes", while a label refuses even "true".
  const std::pair<const char*, bool> cases[] = {
      {R"(<TUiPanel ThemeAware="false" FrameSides="[sdLeft, sdTop]"/>)", true},
      {R"(<TUiPanel ThemeAware="sometimes"/>)", false},
      {R"(<TUiGroupBox FrameSides="[1]"/>)", false},
      {R"(<TUiLabel FrameSides="sdTop"/>)", true},
      {R"(<TUiLabel FrameSides="[sd-Top]"/>)", false},
      {R"(<TUiLabel ThemeAware="true"/>)", false},
      {R"(<TUiFrameController FrameFlatStyle="fsPopup"/>)", true},
      {R"(<TUiComboBox FrameFlatStyle="fsPopup"/>)", true},
      {R"(<TUiFrameController FrameFlatStyle="flat style"/>)", false},
  };
  for (const auto& [xml, loads] : cases) {
    TestForm form;
    bool loaded = true;
    try {
      form.LoadXml(xml);
    } catch (const EException&) {
      loaded = false;
    }
    EXPECT_EQ(loaded, loads) << xml;
  }
  // The kind of the value decides, not its text: x passes as a string and fails as an identifier.
  const std::pair<TValue, bool> stringCases[] = {
      {TValue::String("x"), true}, {TValue::Ident("x"), false}, {TValue::Integer(1), false}};
  for (const auto& [value, accepted] : stringCases) {
    bool read = true;
    try {
      TUiOldPropReader::ReadOldStringProp(value);
    } catch (const EConvertError&) {
      read = false;
    }
    EXPECT_EQ(read, accepted) << int(value.GetKind());
  }
  EXPECT_NO_THROW(TUiOldPropReader::ReadOldIntegerProp(TValue::Integer(3)));
  EXPECT_THROW(TUiOldPropReader::ReadOldIntegerProp(TValue::Boolean(true)), EConvertError);
}

}  // namespace
