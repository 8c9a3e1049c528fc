// The value box, the LED buttons and the progress bar.
#include <QLineEdit>

#include "Sheet.h"
#include "platform/Timer.h"
#include "support/ui/PaintCount.h"
#include "widgets/faders/led/LedButtons.h"
#include "widgets/faders/progress/LevelProgressBar.h"
#include "widgets/faders/rounded/RoundedEdit.h"

namespace {

using testing::ElementsAre;
using namespace Qt::StringLiterals;

/// Notes the names of a control's events in the order in which it sends them.
class EventLog : public QObject {
 public:
  explicit EventLog(TControl& control) : control(control) {}
  // Notes "other" when the event names a different sender, such as an edit inside the control, so
  // a forwarded event must carry the control itself. The connection ends with the log, its context
  // object.
  void Watch(auto event, const char* name) {
    connect(&control, event, this,
            [=, this](QObject* sender) { names.push_back(sender == &control ? name : "other"); });
  }
  // Empties the log, so the next call returns just the events since this one.
  std::vector<std::string> Take() { return std::exchange(names, {}); }

 private:
  TControl& control;
  std::vector<std::string> names;
};

// A value box is a rim around an inner edit. The edit's events must come out as events of the box,
// once each, while input to the rim itself must raise none.
TEST(ValueBox, RaisesTheEventsOfItsEditAsItsOwn) {
  TestForm form;
  form.LoadXml(R"(<TRoundedEdit Name="a" style="ValueBox" bounds="0 0 56 30" Rounding="6" Text="5"/>
                  <TRoundedEdit Name="b" style="ValueBox" bounds="0 40 56 24" ReadOnly="true" Text="7"/>)");
  auto &a = form.Find<TRoundedEdit>("a"), &b = form.Find<TRoundedEdit>("b");
  // The edit covers 6 to 48 across and 5 to 23 down in a box of 56 by 30, which leaves the rim
  // that the next click aims at.
  EXPECT_EQ(a.Edit().BoundsRect(), TRect::Bounds(6, 5, 42, 18));
  EventLog log(a);
  log.Watch(&TControl::OnEnter, "enter");
  log.Watch(&TControl::OnMouseDown, "down");
  log.Watch(&TControl::OnClick, "click");
  log.Watch(&TControl::OnKeyDown, "key");
  log.Watch(&TControl::OnExit, "exit");
  SignalCounter changes(a, &TRoundedEdit::OnChange), keysOfB(b, &TControl::OnKeyDown);

  // x = 1 lies on the rim, and the key goes straight to the box instead of its edit; neither may
  // be logged.
  MouseClick(a, {1, 12});
  QKeyEvent toTheRim(QEvent::KeyPress, Qt::Key_End, {});
  qApp->sendEvent(&a, &toTheRim);
  EXPECT_THAT(log.Take(), ElementsAre());
  // x = 45 is inside the edit and behind its text, so the caret lands after "5" and typing "0"
  // makes "50".
  MouseClick(a, {45, 12});
  TypeText(a, "0");
  EXPECT_THAT(log.Take(), ElementsAre("enter", "down", "click", "key"));
  EXPECT_EQ(a.Text(), "50");
  a.SetText("+3.0dB");
  a.SetText("+3.0dB");
  // One change for the typed "0" and one for the first SetText; setting the same text again is no
  // change.
  EXPECT_EQ(changes.Count, 2);

  // Setting the key to 0 swallows it. The x is still logged as a key but does not reach the text,
  // whereas Tab passes and moves the focus on.
  QObject::connect(&a, &TControl::OnKeyDown, [](QObject*, int& key, TShiftState) { key = key == Qt::Key_X ? 0 : key; });
  TypeText(a, "x");
  KeyClick(a, Qt::Key_Tab);
  EXPECT_THAT(log.Take(), ElementsAre("key", "key", "exit"));
  EXPECT_EQ(a.Text(), "+3.0dB");
  EXPECT_TRUE(b.Focused());
  // Tab reaches the read-only box without selecting its text. It still reports keys, but they do
  // not change it.
  EXPECT_FALSE(b.Edit().Body().hasSelectedText());
  TypeText(b, "1");
  EXPECT_EQ(keysOfB.Count, 1);
  EXPECT_EQ(b.Text(), "7");
  KeyClick(b, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(a.Focused());
}

// The middle edit hands the focus on from within its own OnEnter, so one move of the focus starts
// while another is being reported. The events must still come in pairs and in order.
TEST(FocusEvents, OneClickGivesEachExitAndEnterOnceInTheOrderTheFocusMoves) {
  TestForm form;
  auto &start = form.Add<TEdit>({0, 0, 80, 24}), &clicked = form.Add<TEdit>({0, 40, 80, 64}),
       &onward = form.Add<TEdit>({0, 80, 80, 104});
  std::vector<std::string> events;
  for (TControl* control : {&start, &clicked, &onward}) {
    const std::string name = control == &start ? "start" : control == &clicked ? "clicked" : "onward";
    QObject::connect(control, &TControl::OnExit, [&events, name] { events.push_back("exit " + name); });
    QObject::connect(control, &TControl::OnEnter, [&events, name] { events.push_back("enter " + name); });
  }
  // Connected after the logging handlers, so "enter clicked" is noted before the focus moves on.
  QObject::connect(&clicked, &TControl::OnEnter, [&onward] { onward.SetFocus(); });
  start.SetFocus();
  // Drops the enter that the line above caused; only the click is of interest.
  events.clear();
  MouseClick(clicked);
  std::cout << "one click:";
  for (const std::string& event : events) std::cout << ' ' << event << ',';
  std::cout << '\n';
  EXPECT_THAT(events, ElementsAre("exit start", "enter clicked", "exit clicked", "enter onward"));
  EXPECT_TRUE(onward.Focused());
}

// A's exit handler sets a new text while Tab is moving the focus. The change must be raised inside
// SetText, between the two exit notes, and B's enter handler must already read the new text.
TEST(ValueBox, ATextSetDuringTabIsReadBackAndItsChangeComesFirst) {
  TestForm form;
  auto &a = form.Add<TRoundedEdit>({0, 0, 56, 24}), &b = form.Add<TRoundedEdit>({0, 40, 56, 64});
  // Tab has to stop at both boxes for the key to move the focus from one to the other.
  a.SetTabStop(true);
  b.SetTabStop(true);
  std::vector<std::string> events;
  const auto text = [&a] { return a.Text().toStdString(); };
  QObject::connect(&a, &TRoundedEdit::OnChange, [&] { events.push_back("change " + text()); });
  QObject::connect(&a, &TControl::OnExit, [&] {
    events.push_back("exit " + text());
    a.SetText("5.0dB");
    events.push_back("exit after SetText " + text());
  });
  QObject::connect(&b, &TControl::OnEnter, [&] { events.push_back("enter b " + text()); });
  a.SetFocus();
  TypeText(a, "5");
  KeyClick(a, Qt::Key_Tab);
  // Read once more after the key is done, to show that nothing puts the typed "5" back.
  events.push_back("after Tab " + text());
  std::cout << "Tab:";
  for (const std::string& event : events) std::cout << ' ' << event << ',';
  std::cout << '\n';
  EXPECT_THAT(events, ElementsAre("change 5", "exit 5", "change 5.0dB", "exit after SetText 5.0dB", "enter b 5.0dB",
                                  "after Tab 5.0dB"));
  EXPECT_TRUE(b.Focused());
}

// The inner edit is made when the box becomes visible. Until then the box keeps its text itself,
// and a refused SetFocus must not create the edit either.
TEST(ValueBox, NeedsNoEditWhileHiddenAndCannotBeFocusedThen) {
  TestForm form;
  auto& page = form.Add<TRoundedPanel>();
  page.SetVisible(false);
  TRoundedEdit box(&page);
  SignalCounter changes(box, &TRoundedEdit::OnChange);
  box.SetText("500ms");
  EXPECT_EQ(ErrorOf([&] { box.SetFocus(); }), "Cannot focus a disabled or invisible window");
  EXPECT_EQ(box.findChild<QLineEdit*>(), nullptr);
  page.SetVisible(true);
  ASSERT_NE(box.findChild<QLineEdit*>(), nullptr);
  box.SetFocus();
  // Focusing from code selects the whole text, which also proves that the text set earlier reached
  // the new edit.
  EXPECT_EQ(box.Edit().Body().selectedText(), "500ms");
  // Counts the SetText alone; handing the text to the new edit is not a change.
  EXPECT_EQ(changes.Count, 1);
}

TEST(ValueBox, ShowsItsParentAtTheCornersAndAHintWhileEmpty) {
  TestForm form(240, 34);
  form.SetColor(clTeal);
  form.LoadXml(R"(<TRoundedEdit Name="a" bounds="5 5 100 24" Color="clWhite" Font.Color="clBlack"/>
    <TRoundedEdit Name="secret" bounds="115 5 100 24" Color="clWhite" Font.Color="clBlack" Text="abc" PasswordChar="#">
      <Collection name="Controls"><Item DropDown="true"/></Collection></TRoundedEdit>)");
  auto& box = form.Find<TRoundedEdit>("a");
  // Taken while the box is empty and has no hint, as the picture that the later ones are compared
  // with.
  const TBitmap plain = Render(box);
  // The box is 100 by 24, so column 99 and row 23 are its last. The corner pixel shows the teal
  // form, the edges are gray, and the inside is white below one shaded row.
  for (const auto& [at, color] : {std::pair(TPoint{0, 0}, clTeal),
                                  {{50, 0}, clGray},
                                  {{50, 1}, Rgb(217, 217, 217)},
                                  {{4, 12}, clWhite},
                                  {{50, 23}, clGray},
                                  {{99, 12}, clGray}})
    EXPECT_EQ(plain.Pixel(at.X, at.Y), color) << at.X << ' ' << at.Y;
  EXPECT_EQ(form.Find<TRoundedEdit>("secret").Edit().Body().displayText(), "###");
  box.SetEmptyText("value");
  EXPECT_NE(Render(box).Image(), plain.Image());
  SaveSheet(form, "value-box");
  // A single blank counts as text: the hint goes away, and as a blank draws nothing the picture is
  // the plain one again.
  box.SetText(" ");
  EXPECT_EQ(Render(box).Image(), plain.Image());
}

// The box has button 0 on the left and button 1 on the right. A click counts when press and
// release are over the same button.
TEST(ValueBox, ClicksOnlyTheSideButtonThatWasPressed) {
  TestForm form;
  form.LoadXml(R"(<TPopupMenu Name="menu"/><TImageList Name="images" Width="10" Height="10"/>
    <TRoundedEdit Name="box" bounds="0 0 120 24" Images="images"><Collection name="Controls">
      <Item Position="cpLeft" Hint="left"/><Item Position="cpRightInControl" PopupMenu="menu"/>
    </Collection></TRoundedEdit>)");
  auto& box = form.Find<TRoundedEdit>("box");
  // Different colours for the two states let a single pixel tell which picture is drawn.
  box.SideButtons()[1].Picture().Assign(SolidPicture(16, 16, clRed));
  box.SideButtons()[1].PictureDown().Assign(SolidPicture(16, 16, clBlue));
  // The edit ends at 92, four pixels before the right button's picture, which runs from 96 to 112.
  EXPECT_EQ(box.Edit().BoundsRect(), (TRect{20, 5, 92, 23}));
  EXPECT_EQ(ExtentOf(Render(box), clRed), TRect::Bounds(96, 4, 16, 16));
  EXPECT_EQ(box.HintAt(5), "left");
  std::vector<int> clicks;
  QObject::connect(&box, &TRoundedEdit::OnControlClick, [&](QObject*, int index) { clicks.push_back(index); });
  // Pressed on the right button and released over the left one: the pressed picture goes away, and
  // neither button is clicked.
  MousePress(box, {100, 12});
  EXPECT_EQ(Render(box).Pixel(100, 12), clBlue);
  MouseRelease(box, {5, 12});
  EXPECT_EQ(Render(box).Pixel(100, 12), clRed);
  MouseClick(box, {5, 12});
  // The one entry comes from the complete click on the left button.
  EXPECT_THAT(clicks, ElementsAre(0));

  // A copied button takes its hint, image indexes, place and triangle, but neither the pictures nor the menu.
  box.SideButtons()[1].SetImageIndexHover(3);
  box.SideButtons()[1].SetDropDown(true);
  TRoundedEdit copy;
  copy.SideButtons().Assign(box.SideButtons());
  const TRoundedControl& left = copy.SideButtons()[0];
  const TRoundedControl& right = copy.SideButtons()[1];
  // The left button's hint and place came from the form's text, the right one's hover index and
  // triangle from the calls above.
  EXPECT_EQ(std::tuple(left.Hint(), left.Position()), std::tuple("left", cpLeft));
  EXPECT_EQ(std::tuple(right.ImageIndexHover(), right.DropDown(), right.Position()),
            std::tuple(3, true, cpRightInControl));
  EXPECT_EQ(right.PopupMenu, nullptr);
  EXPECT_TRUE(right.PictureDown().Empty());
}

// The box keeps its rim free of settings for typing and dragging and passes them to the edit, at
// once if it exists and otherwise when it is made.
TEST(ValueBox, HandsTypingAndDraggingSettingsToItsEdit) {
  TestForm form;
  form.LoadXml(R"(<TRoundedEdit Name="box" bounds="0 0 100 24" OEMConvert="true" ImeMode="imDisable" ImeName="pinyin"
                    DragMode="dmAutomatic" DragKind="dkDock" DragCursor="crHandPoint"/>)");
  auto& box = form.Find<TRoundedEdit>("box");
  TEmptyEdit& edit = box.Edit();
  EXPECT_EQ(std::tuple(edit.OEMConvert(), edit.ImeMode(), edit.ImeName(), edit.DragMode(), edit.DragKind(),
                       edit.DragCursor()),
            std::tuple(true, imDisable, "pinyin", dmAutomatic, dkDock, crHandPoint));
  // imDisable turns input methods off in the Qt widget that does the typing.
  EXPECT_FALSE(edit.Body().testAttribute(Qt::WA_InputMethodEnabled));
  // The rim keeps its plain settings: pressing it starts nothing.
  const TControl& rim = box;
  // Read through TControl, the rim shows its own settings; the property of the same name on the
  // next line gives the edit's.
  EXPECT_EQ(std::tuple(rim.DragMode(), rim.OEMConvert()), std::tuple(dmManual, false));
  EXPECT_EQ(box.property("DragKind").value<TDragKind>(), dkDock);

  box.SetDragMode(dmManual);
  box.SetDragKind(dkDrag);
  EXPECT_EQ(std::tuple(edit.DragMode(), edit.DragKind()), std::tuple(dmManual, dkDrag));
  box.SetFocus();
  TypeText(box, u"a\u4E2D"_s);
  // With OEMConvert on, a typed character that the conversion cannot express becomes "?". With it
  // off, the same character is kept.
  EXPECT_EQ(box.Text(), "a?");
  box.SetOEMConvert(false);
  TypeText(box, u"\u4E2D"_s);
  EXPECT_EQ(box.Text(), u"a?\u4E2D"_s);

  box.SetDragMode(dmAutomatic);
  // With automatic dragging the press itself starts the drag, and it is the edit that is dragged,
  // not the box around it.
  MousePress(box, {40, 12});
  EXPECT_TRUE(edit.Dragging());
  EXPECT_FALSE(box.Dragging());
  MouseRelease(box, {40, 12});

  // Settings made before the edit exists reach it when it is made.
  auto& page = form.Add<TRoundedPanel>();
  page.SetVisible(false);
  TRoundedEdit later(&page);
  later.SetOEMConvert(true);
  later.SetImeName("pinyin");
  ASSERT_EQ(later.findChild<QLineEdit*>(), nullptr);
  // The box answers for the setting itself while there is no edit to ask.
  EXPECT_TRUE(later.OEMConvert());
  page.SetVisible(true);
  EXPECT_EQ(std::tuple(later.Edit().OEMConvert(), later.Edit().ImeName()), std::tuple(true, "pinyin"));
}

template <class Button>
class LedButtonTest : public testing::Test {};
using LedButtonTypes = testing::Types<TLedToggleButton, TLedPushButton>;
// Runs each test of the suite once for either button class.
TYPED_TEST_SUITE(LedButtonTest, LedButtonTypes);

// A press counts when it starts on the button and ends there, by the left mouse button, Space or
// accelerator. Leaving and coming back keeps it alive; hiding the button or a click of the right
// button ends it without a click.
TYPED_TEST(LedButtonTest, ClicksOnceForEachCompletedPress) {
  const TPoint inside{5, 5}, outside{500, 5};
  const struct {
    const char* Name;
    std::function<void(TControl&)> Act;
    int Clicks;
  } cases[] = {
      {"double click", [&](TControl& b) { MouseDoubleClick(b, inside); }, 2},
      {"released outside", [&](TControl& b) { MouseDrag(b, inside, outside); }, 0},
      {"out and back", [&](TControl& b) { MousePress(b, inside), MouseMoveTo(b, outside), MouseRelease(b, inside); },
       1},
      {"other button", [&](TControl& b) { MousePress(b, inside), MouseClick(b, inside, Qt::RightButton); }, 0},
      {"capture lost", [&](TControl& b) { MousePress(b, inside), b.hide(), b.show(), MouseRelease(b, inside); }, 0},
      {"space", [](TControl& b) { KeyClick(b, Qt::Key_Space); }, 1},
      {"space released only", [](TControl& b) { KeyReleaseOnly(b, Qt::Key_Space); }, 0},
      {"accelerator", [](TControl& b) { b.DialogChar('r'), b.DialogChar('e'); }, 1}};
  for (const auto& [name, act, expected] : cases) {
    // A new form for each case, so that a press left open by one does not reach the next.
    TestForm form;
    auto& button = form.Add<TypeParam>();
    // The ampersand makes R the accelerator, so of the letters r and e the first alone clicks.
    button.SetCaption("&Reset");
    SignalCounter clicks(button, &TControl::OnClick);
    act(button);
    EXPECT_EQ(clicks.Count, expected) << name;
  }
}

// The two kinds send their events in a different order: a toggle tells of the mouse going up and
// then clicks, a push button clicks first.
TEST(LedButtons, AToggleClicksAfterSwitchingAndNeverFromCode) {
  TestForm form;
  auto& toggle = form.Add<TLedToggleButton>({0, 0, 100, 25});
  auto& push = form.Add<TLedPushButton>({0, 30, 100, 55});
  EventLog toggleLog(toggle), pushLog(push);
  for (EventLog* log : {&toggleLog, &pushLog}) {
    log->Watch(&TControl::OnMouseUp, "up");
    log->Watch(&TControl::OnClick, "click");
  }
  std::vector<bool> seen;
  QObject::connect(&toggle, &TControl::OnClick, [&] { seen.push_back(toggle.Active()); });
  // Switching from code raises no click, so `seen` starts with the mouse click that switches the
  // toggle off again. Space then switches it on.
  toggle.SetActive(true);
  // The lit area is the LED's rectangle less an edge of two pixels on each side.
  EXPECT_EQ(ExtentOf(Render(toggle), clLime), toggle.ImageRect().Inflated(-2, -2));
  MouseClick(toggle);
  MouseClick(push);
  EXPECT_THAT(toggleLog.Take(), ElementsAre("up", "click"));
  EXPECT_THAT(pushLog.Take(), ElementsAre("click", "up"));
  KeyClick(toggle, Qt::Key_Space);
  EXPECT_THAT(seen, ElementsAre(false, true));

  // The caption's place follows what it depends on.
  const TRect before = toggle.TextBounds();
  toggle.SetCaption("Caption");
  EXPECT_GT(toggle.TextBounds().Width(), before.Width());
  toggle.SetLedWidth(20);
  EXPECT_EQ(toggle.ImageRect().Width(), 20);
  toggle.SetWidth(200);
  // In a control twice as wide the centred pair moves right, and the LED now starts beyond the
  // place where the caption used to.
  EXPECT_GT(toggle.ImageRect().Left, before.Left);
}

// A handler of OnMouseDown still finds the button up; it goes down after the handlers have run.
TEST(LedButtons, APushButtonTellsOfItsMouseDownBeforeItsPressBegins) {
  TestForm form;
  auto& push = form.Add<TLedPushButton>({0, 0, 65, 17});
  std::vector<bool> downAtMouseDown;
  QObject::connect(&push, &TControl::OnMouseDown, [&] { downAtMouseDown.push_back(push.Down()); });
  MousePress(push, {5, 5});
  EXPECT_THAT(downAtMouseDown, ElementsAre(false));
  EXPECT_TRUE(push.Down());
  MouseRelease(push, {5, 5});
  // The button is 65 wide, so x = 70 lies outside it and does not push it down.
  push.Press(70, 5);  // beside the button
  EXPECT_FALSE(push.Down());

  // The hand that the buttons' library brings along is a cursor like the standard ones.
  push.SetCursor(TCursor(99));
  EXPECT_EQ(push.cursor().shape(), Qt::PointingHandCursor);
  push.SetCursor(TCursor(98));
  EXPECT_EQ(push.cursor().shape(), Qt::ArrowCursor);
}

// Pressed tells whether a press is under way, Down whether the button looks pushed in. The mouse
// leaving the button clears Down alone, and a release out there ends the press without a click.
TEST(LedButtons, APushButtonStaysPressedUntilThePressEndsAndIsDownOnlyOverIt) {
  TestForm form;
  auto& push = form.Add<TLedPushButton>({0, 0, 65, 17});
  SignalCounter clicks(push, &TControl::OnClick);
  const auto state = [&] { return std::pair(push.Pressed(), push.Down()); };
  MousePress(push, {5, 5});
  EXPECT_EQ(state(), std::pair(true, true));
  MouseMoveTo(push, {500, 5});
  EXPECT_EQ(state(), std::pair(true, false));
  MouseRelease(push, {500, 5});
  EXPECT_EQ(state(), std::pair(false, false));
  EXPECT_EQ(clicks.Count, 0);

  // A click of the mouse while Space is held does not take Space's press over.
  KeyPressOnly(push, Qt::Key_Space);
  EXPECT_EQ(state(), std::pair(true, true));
  MouseClick(push, {5, 5});
  // The mouse click neither counts nor ends the press that Space began; the release of Space gives
  // the one click.
  EXPECT_EQ(std::tuple(push.Pressed(), clicks.Count), std::tuple(true, 0));
  KeyReleaseOnly(push, Qt::Key_Space);
  EXPECT_EQ(std::tuple(push.Pressed(), clicks.Count), std::tuple(false, 1));
}

TEST(LedButtons, ASunkenCaptionDrawsItsHighlightFirst) {
  // With both edges moved to the same place, the one drawn last is the one that shows there.
  TFont3D style;
  style.SetStyle(f3dSunken);
  // Colours that occur nowhere else on the sheet, so each edge can be found by its colour.
  style.SetHighlightColor(clLime);
  style.SetShadowColor(clBlue);
  style.SetHighlightDepth(-4);
  style.SetShadowDepth(4);
  TBitmap sheet(60, 40);
  {
    // The block ends the canvas before the sheet's pixels are read.
    TCanvas canvas(sheet);
    canvas.FillRect({0, 0, 60, 40}, clWhite);
    canvas.Font = {.Name = "Arial", .Size = 20, .Color = clRed, .Style = {fsBold}};
    style.Paint(canvas, {10, 5, 60, 40}, "I", dtLeft | dtTop | dtSingleLine);
  }
  // Blue lies on top and no lime is left, so the highlight was drawn first and the shadow covered
  // it.
  EXPECT_FALSE(ExtentOf(sheet, clBlue).IsEmpty());
  EXPECT_TRUE(ExtentOf(sheet, clLime).IsEmpty());
}

// Adds a count of its paints to any control, which is then used like the original. Paints can be
// set back to 0 to start a new count.
template <class Control>
struct CountsPaints : Control {
  using Control::Control;
  void Paint(TCanvas& canvas) override {
    ++Paints;
    Control::Paint(canvas);
  }
  int Paints = 0;
};

// EndUpdate without a BeginUpdate must not upset the count of open updates, or later changes would
// no longer be painted.
TEST(LedButtons, AnUnmatchedEndUpdateDoesNotStopRepainting) {
  TestForm form;
  auto& button = form.Add<CountsPaints<TLedToggleButton>>();
  button.EndUpdate();
  ASSERT_TRUE(WaitFor([&] { return button.Paints > 0; }));
  // Starts again after the first showing, so the next paint can be put down to SetActive.
  button.Paints = 0;
  button.SetActive(true);
  EXPECT_TRUE(WaitFor([&] { return button.Paints > 0; }));

  // A new caption or font is told after it has asked for its repaint, an unchanged one not at all.
  SignalCounter captions(button, &TLedButtonControl::OnTextChanged), fonts(button, &TLedButtonControl::OnFontChanged);
  button.SetCaption("Show");
  button.SetCaption("Show");
  button.SetFont(TFont{.Name = "Arial", .Size = 9});
  // The second SetCaption has the same text and raises nothing.
  EXPECT_EQ(std::pair(captions.Count, fonts.Count), std::pair(1, 1));
}

TEST(LedButtons, LayOutLedAndCaption) {
  // The area is 47 by 47 and the LED 12 by 12; -1 leaves a distance to the layout. First case: 12
  // + 5 + 22 = 39 leaves 8, so the LED starts at 4 and the caption at 4 + 12 + 5 = 21. Second: the
  // LED ends 2 from the right edge, at 33, and the caption starts at 33 - 3 - 22 = 8. Third: the
  // 22 pixels left over make three gaps of 7, giving 7 and 7 + 12 + 7 = 26.
  const struct {
    TImageTextLayout Layout;
    int Margin, Spacing;
    QSize Caption;
    TPoint Led, Text;
  } cases[] = {{ImageLeft, -1, 5, {22, 13}, {4, 18}, {21, 17}},
               {ImageRight, 2, 3, {22, 13}, {33, 18}, {8, 17}},
               {ImageTop, -1, -1, {22, 13}, {18, 7}, {13, 26}},
               {ImageBottom, 2, -1, {22, 13}, {18, 33}, {13, 10}},
               {ImageLeft, -1, 5, {0, 0}, {18, 18}, {30, 24}}};
  // The fourth case has the LED at 47 - 2 - 12 = 33 and the caption halfway in the 20 pixels left
  // above it, at 10. In the last, an empty caption takes no spacing: the LED is centred as if
  // alone and the caption starts right at its edge, 18 + 12 = 30.
  for (const auto& c : cases) {
    const TLedAndCaption places =
        LayoutLedAndCaption({0, 0, 47, 47}, c.Caption, c.Layout, c.Margin, c.Spacing, {12, 12});
    EXPECT_EQ(places.Led.TopLeft(), c.Led) << c.Layout;
    EXPECT_EQ(places.Caption.TopLeft(), c.Text) << c.Layout;
  }
}

// Low and high are exchanged, which shows whether the recolouring is done in one pass. Done one
// colour after the other, the black pixel would turn white and then black again.
TEST(LedButtons, APaletteRecoloursBothColoursAtOnce) {
  TLedPalette palette, swapped;
  swapped.SetLow(clWhite);
  swapped.SetHigh(clBlack);
  SignalCounter changes(palette, &TPersistent::OnChange);
  palette.Assign(&swapped);
  // Assign alters two colours but tells of it once.
  EXPECT_EQ(changes.Count, 1);
  TBitmap bitmap = SolidPicture(2, 1, clBlack);
  TCanvas(bitmap).SetPixel(1, 0, clWhite);
  // The second and third arguments are the colours to be replaced by low and by high.
  palette.ToBMP(bitmap, clBlack, clWhite);
  EXPECT_EQ(std::pair(bitmap.Pixel(0, 0), bitmap.Pixel(1, 0)), std::pair(clWhite, clBlack));
}

// The colour follows the level reached: lime below 70 %, then yellow, another colour at 90 % and
// red at 100 %, each for the whole filled part.
TEST(ProgressBar, FillsInBlocksOfItsLevelsColour) {
  TestForm form;
  auto& bar = form.Add<TLevelProgressBar>(TRect::Bounds(0, 0, 431, 41));
  bar.SetShowGradient(false);
  bar.SetMin(100);
  bar.SetMax(200);
  // The range is 100 to 200, so 160 is 60 %. The inside runs from 2 to 429, which is 427 pixels,
  // and 60 % of it ends at 2 + 256 = 258. Position 999 is held at the maximum.
  const std::tuple<int, const char*, TColor, int> cases[] = {{102, "2%", clLime, 10},
                                                             {160, "60%", clLime, 258},
                                                             {170, "70%", clYellow, 301},
                                                             {190, "90%", Rgb(255, 169, 83), 387},
                                                             {999, "100%", clRed, 429}};
  for (const auto& [position, text, color, right] : cases) {
    bar.SetPosition(position);
    EXPECT_EQ(bar.Text(), text);
    EXPECT_EQ(ExtentOf(Render(bar), color), (TRect{2, 2, right, 39})) << text;
  }
  // This pixel lies in the gap between two blocks, where the background shows even at 100 %.
  EXPECT_EQ(Render(bar).Pixel(9, 20), clWhite);
  // The position stays at 200 although the maximum is now below it; the percentage stops at 100,
  // while a format with two numbers shows both as they are.
  bar.SetMax(150);
  EXPECT_EQ(bar.Text(), "100%");
  bar.SetFormat("%d of %d");
  EXPECT_EQ(bar.Text(), "200 of 150");
}

TEST(ProgressBar, PaintsAtOnceWhenItsPictureChanges) {
  TestForm form;
  auto& bar = form.Add<CountsPaints<TLevelProgressBar>>();
  bar.SetMax(1000);
  ASSERT_TRUE(WaitFor([&] { return bar.Paints > 0; }));
  // From 0 to 4 of 1000 the picture stays the same and nothing is painted, while 6 alters it. 2000
  // and -5 are held at the ends of the range.
  for (const auto& [position, paints] : {std::pair(0, 1), {4, 0}, {6, 1}, {2000, 1}, {-5, 1}}) {
    bar.Paints = 0;
    bar.SetPosition(position);
    // Checked without returning to the event loop, so the paint must have happened inside
    // SetPosition.
    EXPECT_EQ(bar.Paints, paints) << position;
  }
  EXPECT_EQ(bar.Position(), 0);

  bar.SetInfiniteInterval(1);
  bar.SetInfinite(true);
  bar.SetAnimated(true);
  EXPECT_TRUE(WaitFor([&] { return bar.InfinitePos() > 50; }));
  // The position comes back below 50 after passing it, so the moving chunk goes on instead of
  // stopping at the end.
  EXPECT_TRUE(WaitFor([&] { return bar.InfinitePos() < 50; }));
}

TEST(ProgressBar, LevelZonesAndTheMovingChunkKeepTheirInsets) {
  TestForm form;
  // Position 0 and no text leave just the zones' backgrounds to be seen.
  const auto add = [&](const TRect& bounds, TGaugeOrientation orientation) -> TLevelProgressBar& {
    auto& bar = form.Add<TLevelProgressBar>(bounds);
    bar.SetOrientation(orientation);
    bar.SetPosition(0);
    bar.SetShowPosition(false);
    bar.SetLevel0BkColor(clMoneyGreen);
    bar.SetLevel1BkColor(clCream);
    bar.SetLevel2BkColor(clSkyBlue);
    return bar;
  };
  // 100 pixels long inside: zones of 70, 20 and 10.
  const TBitmap column = Render(add(TRect::Bounds(0, 0, 24, 102), goVertical));
  const TBitmap row = Render(add(TRect::Bounds(30, 0, 102, 24), goHorizontal));
  // The upright bar counts from the bottom, so its first zone is the lowest, 33 to 100, and the
  // last the highest, 3 to 13. Across, the same zones run from left to right, with borders at 70
  // and 90.
  const std::tuple<TColor, TRect, TRect> zones[] = {{clMoneyGreen, {1, 33, 23, 100}, {2, 1, 70, 23}},
                                                    {clCream, {1, 13, 23, 33}, {70, 1, 90, 23}},
                                                    {clSkyBlue, {1, 3, 23, 13}, {90, 1, 100, 23}}};
  for (const auto& [color, upright, across] : zones) {
    EXPECT_EQ(ExtentOf(column, color), upright) << color;
    EXPECT_EQ(ExtentOf(row, color), across) << color;
  }

  TLevelProgressBar& moving = add(TRect::Bounds(0, 110, 202, 24), goHorizontal);
  moving.SetShowGradient(false);
  moving.SetInfinite(true);
  moving.SetAnimated(true);
  auto* timer = moving.findChild<TTimer*>();
  ASSERT_TRUE(timer);
  // Ticks are given by hand, and no event loop runs meanwhile, so the real timer adds none and the
  // position is exact.
  for (int tick = 0; tick < 6; ++tick) emit timer->OnTimer(timer);
  ASSERT_EQ(moving.InfinitePos(), 20);
  // The chunk is at 40: before it the bar is hidden one pixel from its edge, after it two.
  const TBitmap chunk = Render(moving);
  EXPECT_EQ(chunk.Pixel(10, 1), clWhite);
  EXPECT_EQ(chunk.Pixel(60, 1), clMoneyGreen);
  EXPECT_EQ(chunk.Pixel(60, 10), clWhite);
  EXPECT_EQ(chunk.Pixel(40, 10), clLime);
}

/// A new bar's settings at 85 % with two level zones, as `change` alters them.
TGaugeSettings GaugeAt85(const std::function<void(TGaugeSettings&)>& change) {
  // The settings are taken by value from a bar that lives for this line only.
  TGaugeSettings gauge = TLevelProgressBar().GaugeSettings();
  gauge.Position = gauge.Value = 85;
  gauge.Level0BkColor = clMoneyGreen;
  gauge.Level2BkColor = clSkyBlue;
  // Applied last, so a case can override the position and colours set above.
  change(gauge);
  return gauge;
}

// Paints each gauge twice, once in its place on a larger picture and once at the origin of a
// picture of its own size. Nothing may be drawn beside the rectangle, and the two must look the
// same, so that nothing depends on where the gauge stands.
TEST(ProgressBar, PaintsOnlyInsideTheRectangleItIsGiven) {
  const auto settings = GaugeAt85;
  const std::tuple<const char*, TRect, TGaugeSettings> cases[] = {
      {"blocks", {100, 40, 300, 60}, settings([](TGaugeSettings&) {})},
      {"stacked", {37, 81, 241, 105}, settings([](TGaugeSettings& g) { g.Stacked = true; })},
      {"smooth", {5, 3, 130, 21}, settings([](TGaugeSettings& g) {
         g.CompletionSmooth = true, g.ShowGradient = false;
       })},
      {"short", {200, 120, 240, 140}, settings([](TGaugeSettings& g) { g.Position = 20; })},
      {"chunk", {60, 10, 262, 34}, settings([](TGaugeSettings& g) { g.Infinite = true, g.InfinitePos = 40; })},
      {"upright", {320, 20, 344, 150}, settings([](TGaugeSettings& g) { g.Orientation = goVertical; })},
      {"upright stacked", {290, 5, 314, 130}, settings([](TGaugeSettings& g) {
         g.Orientation = goVertical, g.Stacked = true, g.ShowGradient = false;
       })},
      // Too small for its text.
      {"tiny", {150, 70, 170, 78}, settings([](TGaugeSettings& g) { g.Rounded = false; })},
  };
  // A colour that the gauges do not use, so whatever they draw differs from it.
  const TColor untouched = Rgb(1, 2, 3);
  const auto paint = [&](int width, int height, const TRect& rect, const TGaugeSettings& gauge) {
    TBitmap picture(width, height);
    TCanvas canvas(picture);
    canvas.FillRect(picture.Rect(), untouched);
    PaintLevelGauge(canvas, rect, gauge);
    return picture;
  };
  for (const auto& [name, rect, gauge] : cases) {
    const TBitmap placed = paint(400, 160, rect, gauge);
    const TBitmap atOrigin = paint(rect.Width(), rect.Height(), rect.Offset(-rect.Left, -rect.Top), gauge);
    // `outside` counts pixels changed beside the rectangle, `moved` those inside that differ from
    // the same place in the picture at the origin.
    int outside = 0, moved = 0;
    for (int y = 0; y < placed.Height(); ++y)
      for (int x = 0; x < placed.Width(); ++x) {
        if (!rect.Contains({x, y}))
          outside += placed.Pixel(x, y) != untouched;
        else
          moved += placed.Pixel(x, y) != atOrigin.Pixel(x - rect.Left, y - rect.Top);
      }
    EXPECT_EQ(outside, 0) << name;
    EXPECT_EQ(moved, 0) << name;
  }
}

// Counts the drawing operations for gauges far longer than the device. The number must depend on
// what the device shows, not on the gauge's length, and the coordinates must hold out near the
// limits of int.
TEST(ProgressBar, DrawsNoMoreOfAGaugeThanTheDeviceShowsHoweverLongItIs) {
  const auto settings = GaugeAt85;
  const std::pair<const char*, TGaugeSettings> kinds[] = {
      {"blocks", settings([](TGaugeSettings&) {})},
      {"stacked", settings([](TGaugeSettings& g) { g.Stacked = true; })},
      {"smooth", settings([](TGaugeSettings& g) { g.CompletionSmooth = true; })},
      {"chunk", settings([](TGaugeSettings& g) { g.Infinite = true, g.InfinitePos = 40; })},
  };
  constexpr int kSeen = 400, kThick = 40;
  for (const bool vertical : {false, true}) {
    const auto painted = [&](TGaugeSettings gauge, long long start, long long length) {
      TCountingDevice device(vertical ? kThick : kSeen, vertical ? kSeen : kThick);
      TCanvas canvas(&device);
      gauge.Orientation = vertical ? goVertical : goHorizontal;
      // `start` is how far the gauge begins before the device's far edge, and may lie beyond the range of int.
      const int near = Saturated(kSeen - start), far = Saturated(kSeen - start + length);
      // An upright gauge starts at the bottom, so its ends are mirrored and change places.
      PaintLevelGauge(canvas, vertical ? TRect{0, kSeen - far, kThick, kSeen - near} : TRect{near, 0, far, kThick},
                      gauge);
      return device.Count();
    };
    for (const auto& [name, gauge] : kinds) {
      SCOPED_TRACE(testing::Message() << name << (vertical ? ", upright" : ""));
      // Filled to 100, so the yardstick holds all the blocks that fit on the device.
      TGaugeSettings full = gauge;
      full.Position = 100;
      const long long fitting = painted(full, kSeen, kSeen);
      // The start seen, the middle seen, and a gauge wider than int can say; the short ones first, so that a gauge
      // that draws every block fails before it meets the long ones.
      for (const long long length : {100'000LL, 2'147'483'000LL, 4'294'966'000LL}) {
        // With the first start the device shows the gauge's beginning, with the second its middle.
        for (const long long start : {0LL + kSeen, length / 2}) {
          // A block on either side of the device may be drawn too, each in two ramps of eight steps.
          ASSERT_LE(painted(gauge, start, length), fitting + 2 * 16 + 8) << length << " long, starting " << start;
        }
      }
    }
  }
}

TEST(ProgressBar, PaintsTheWholeGaugeOnAPictureOfTwoPixelsToThePoint) {
  // Text, gradient and round corners may come out finer at the double scale, so they are off, and
  // what is left has to agree point for point.
  const TGaugeSettings plain =
      GaugeAt85([](TGaugeSettings& g) { g.ShowGradient = g.ShowPercentage = g.ShowPosition = g.Rounded = false; });
  for (const TGaugeOrientation orientation : {goHorizontal, goVertical}) {
    TGaugeSettings gauge = plain;
    gauge.Orientation = orientation;
    const TRect rect = orientation == goHorizontal ? TRect{10, 10, 390, 50} : TRect{10, 10, 50, 150};
    const auto paint = [&](double scale) {
      TBitmap picture(400, 160, scale);
      TCanvas canvas(picture);
      PaintLevelGauge(canvas, rect, gauge);
      return picture;
    };
    const TBitmap single = paint(1), doubled = paint(2);
    int differing = 0;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 400; ++x) differing += single.Pixel(x, y) != doubled.Pixel(x, y);
    EXPECT_EQ(differing, 0) << (orientation == goHorizontal ? "across" : "upright");
    // The extent is in points as well: the gauge fills its whole rectangle and not just a quarter
    // of it.
    EXPECT_EQ(ExtentOf(doubled), rect);
  }
}

TEST(ProgressBar, StacksItsLevelsInEitherDirection) {
  TestForm form(480, 180);
  form.SetColor(clSilver);
  // The four looks are placed 40 apart by lookIndex, from 5 for the first to 5 + 40 * 3 = 125 for
  // the last.
  form.LoadXml(R"(<Style name="Bar" Position="95" Font.Color="clBlack"/>
    <TLevelProgressBar style="Bar" bounds="5 5 202 24" Position="60"/>
    <TLevelProgressBar style="Bar" Name="row" bounds="5 35 202 24" Stacked="true" ShowGradient="false"/>
    <TLevelProgressBar style="Bar" bounds="5 65 202 24" Position="30" CompletionSmooth="true" Level0BkColor="clMoneyGreen"
                       Level1BkColor="clCream" Level2BkColor="clSkyBlue" Rounded="false"/>
    <TLevelProgressBar style="Bar" bounds="5 95 202 24" Infinite="true" ShowPosition="false"/>
    <TLevelProgressBar style="Bar" Name="column" bounds="215 5 24 102" Stacked="true" ShowGradient="false"
                       Orientation="goVertical"/>
    <TLevelProgressBar style="Bar" bounds="245 5 24 102" Position="75" Orientation="goVertical"/>
    <TLedToggleButton bounds="5 130 125 25" Caption="Toggle" Active="true"/>
    <TLedToggleButton bounds="140 120 60 50" Caption="Top" Layout="ImageTop"/>
    <Repeat var="look" values="f3dNone|f3dRaised|f3dSunken|f3dShadow">
      <TLedPushButton bounds="300 {5 + 40 * lookIndex} 150 34" Caption="{look}" Color="clGray" Font3D.Style="{look}"
                      Font3D.HighlightColor="clWhite"/>
    </Repeat>)");
  SaveSheet(form, "bars-and-buttons");
  // Stacked, a bar at 95 shows each level in its own colour. Yellow is the part from 70 to 90 %,
  // 40 of the row's 200 inner pixels and 20 of the column's 100, where it is measured from the
  // bottom.
  EXPECT_EQ(ExtentOf(Render(form.Find<TControl>("row")), clYellow), (TRect{142, 1, 182, 23}));
  EXPECT_EQ(ExtentOf(Render(form.Find<TControl>("column")), clYellow), (TRect{1, 10, 23, 30}));
}

}  // namespace
