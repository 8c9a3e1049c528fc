/*
 * Checks where the main window puts its controls as it grows and shrinks, and whether captions
 * stay readable in both languages. The resizing tests compare named controls with fixed places, or
 * a snapshot of the whole window with an earlier one. The caption tests choose a language, bring
 * up each listed page or each dialog, and run the same legibility check on what is visible. Each
 * test starts an editor of its own in demo mode, so sizes and language do not carry over.
 */
#include <QMenuBar>

#include "app/SpreadLabel.h"
#include "support/editor/Editor.h"
#include "widgets/faders/led/LedButtons.h"

namespace {

// Marks a coordinate that a test leaves open, so a place cannot demand a real -1.
constexpr int kAny = -1;

struct Place {
  const char* Name;
  int Left, Top, Width, Height;
};

void ExpectPlaces(Editor& editor, std::initializer_list<Place> places) {
  for (const Place& place : places) {
    const TControl& control = editor.Find(place.Name);
    // An open coordinate takes the control's own value and so always matches. With {"grpPreset",
    // 160, 716, kAny, kAny} only the position is tested, yet a failure prints the whole rectangle.
    const auto given = [](int expected, int actual) { return expected == kAny ? actual : expected; };
    EXPECT_EQ(control.BoundsRect(),
              TRect::Bounds(given(place.Left, control.Left()), given(place.Top, control.Top()),
                            given(place.Width, control.Width()), given(place.Height, control.Height())))
        << place.Name;
  }
}

// Geometry is relative to the parent, and controls of other windows, such as child dialogs, are
// left out. The keys are pointers, so two results compare only within the life of one window; a
// control added or removed in between makes them differ.
std::map<const TControl*, QRect> AllBounds(TForm& window) {
  std::map<const TControl*, QRect> bounds;
  for (const TControl* control : window.findChildren<TControl*>())
    if (control->window() == &window) bounds[control] = control->geometry();
  return bounds;
}

/// The rectangles that a control's caption needs, in its own coordinates; none for a kind that shows no caption.
std::vector<TRect> CaptionBounds(const TControl& control) {
  std::vector<TRect> bounds;
  if (const auto* spread = qobject_cast<const TSpreadLabel*>(&control)) {
    // One pixel less at the top and at the bottom, so a text that sticks out by that much still
    // passes.
    for (const auto& [text, rect] : spread->Entries()) bounds.push_back(rect.Inflated(0, -1));
  } else if (const auto* label = qobject_cast<const TLabel*>(&control)) {
    // The same allowance of two pixels in height: a text 20 high needs 18.
    bounds.push_back(TRect::Bounds(0, 0, label->TextBounds().Width(), label->TextBounds().Height() - 2));
  } else if (!control.isWindow()) {
    const bool hasLamp = qobject_cast<const TLedToggleButton*>(&control) || qobject_cast<const TRadioButton*>(&control);
    // Room beside the text: 22 pixels for a radio button, 13 for a lamp button, otherwise 2. A
    // radio button whose text is 50 wide thus needs 72. The height of 1 below means that only the
    // width is really tested.
    const int margin = !hasLamp ? 2 : qobject_cast<const TRadioButton*>(&control) ? 22 : 13;
    bounds.push_back(TRect::Bounds(0, 0, control.Font().TextWidth(control.Caption().trimmed()) + margin, 1));
  }
  return bounds;
}

/// Every shown control with a caption lies inside its parent, apart from its like, and has room and glyphs for it.
void ExpectLegible(TForm& window) {
  std::vector<const TControl*> captioned;
  // Hidden controls are passed over, so a caller must first show the page or dialog that it wants
  // checked.
  for (const TControl* control : window.findChildren<TControl*>())
    if (control->window() == &window && control->isVisible() && !control->Caption().trimmed().isEmpty())
      captioned.push_back(control);
  for (const TControl* control : captioned) {
    SCOPED_TRACE(qPrintable(window.Name() + '.' + control->Name() + " \"" + control->Caption() + '"'));
    for (const TRect& needed : CaptionBounds(*control)) EXPECT_TRUE(control->rect().contains(needed.ToQt()));
    // Shrinking by a pixel on each side lets a control overlap its parent's edge by that one
    // pixel.
    EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry().adjusted(1, 1, -1, -1)));
    // Whole code points, because a character outside the 16-bit range would otherwise be looked up
    // as two halves.
    for (const char32_t character : control->Caption().toUcs4())
      EXPECT_TRUE(QFontMetrics(control->Font().ToQt()).inFontUcs4(character)) << unsigned{character};
    // Only siblings are compared, as their geometries share one coordinate system. Controls that
    // merely touch do not intersect.
    for (const TControl* other : captioned)
      EXPECT_FALSE(other != control && other->parent() == control->parent() &&
                   other->geometry().intersects(control->geometry()))
          << qPrintable(other->Name() + " \"" + other->Caption() + '"');
  }
}

}  // namespace

TEST(Layout, SharesOutExtraRoomAndReturnsToTheDesign) {
  Editor editor;
  editor.StartDemo();
  TfmMain& main = editor.Main();
  const auto designed = AllBounds(main);
  EXPECT_FALSE(main.HasScrollBars());

  // This is 300 wider and 90 higher than the design size of 1118 by 720, so grpMain grows from
  // 1112 by 629 to 1412 by 719.
  main.SetOuterSize(1418, 810);
  EXPECT_FALSE(main.HasScrollBars());
  ExpectPlaces(editor, {{"grpMain", kAny, kAny, 1412, 719},          {"grpFunction", kAny, kAny, 1415, kAny},
                        {"btnMenuLink", 1352, kAny, kAny, kAny},     {"grpPreset", 160, 716, kAny, kAny},
                        {"grpParamGain", 170, 382, kAny, kAny},      {"grpParamOut1", 170, 382, kAny, kAny},
                        {"grpParamEff", 170, 382, kAny, 372},        {"grpFftInH", kAny, kAny, 1412, 374},
                        {"fftDrawOut3", kAny, kAny, 1370, 345},      {"fftDrawGainOut", 700, kAny, 680, 345},
                        {"lbFftGainOut", 750, kAny, kAny, kAny},     {"grpFftShowChIn", 280, kAny, kAny, kAny},
                        {"grpFftShowChOut", 962, kAny, kAny, kAny},  {"grpFftShowChInB", 570, kAny, kAny, kAny},
                        {"ledEqBypassEff", 1076, kAny, kAny, kAny},  {"ledEqShowAllOut8", 1234, kAny, kAny, kAny},
                        {"plFftDelayIn", kAny, kAny, 670, 324},      {"plFftDelayOut", kAny, kAny, 1355, 324},
                        {"lbDelayLineOut3", 45, 91, 1306, 29},       {"imDelayInH", 40, 286, 30, 30},
                        {"lbDelayShowOut1", kAny, 19, kAny, kAny},   {"ipGate", kAny, kAny, 887, 320},
                        {"lbCompName", kAny, kAny, 838, kAny},       {"plLevelCompOut3", 1065, kAny, kAny, 337},
                        {"pbLevelCompOut", kAny, 64, 14, 265},       {"pbLevelCompOut8", kAny, 65, 14, 265},
                        {"pbLimitCompOut2", kAny, kAny, 14, 32},     {"lb0CompOut", kAny, 174, kAny, kAny},
                        {"lbN60CompOut5", kAny, 312, kAny, kAny},    {"pbLevelGateInC", kAny, 42, 14, 288},
                        {"lbN20GateIn", kAny, 245, kAny, kAny},      {"pbMatrix", 565, 36, 197, 330},
                        {"plMatrixInC", kAny, 105, 515, kAny},       {"plMatrixOut8", 761, 313, 610, kAny},
                        {"plMatrixEff", kAny, 339, 515, kAny},       {"lbMatrixChNameInA", 12, kAny, 84, kAny},
                        {"spMatrixNameInA", 12, kAny, 72, kAny},     {"lbMatrixHpLpInD", 241, kAny, 64, kAny},
                        {"spMatrixEfxEff", 310, kAny, 64, kAny},     {"lbMatrixDelayOut2", 353, kAny, 62, kAny},
                        {"lbMatrixChNameOut1", 496, kAny, 92, kAny}, {"AuxMixLine1", 534, kAny, kAny, 294},
                        {"AuxMixLine2", 187, 327, 348, kAny},        {"AuxMixLine4", 136, kAny, kAny, kAny}});

  // Exact equality shows that sharing out the extra room leaves no rounding behind in any control.
  main.SetOuterSize(1118, 720);
  EXPECT_TRUE(AllBounds(main) == designed);
}

TEST(Layout, ScrollsBelowTheDesignSizeAndLeavesThatDirectionAlone) {
  Editor editor;
  editor.StartDemo();
  TfmMain& main = editor.Main();
  // Each size is one pixel short in one direction only, which is enough for scroll bars, while
  // grpMain keeps its design size.
  for (const TPoint size : {TPoint{1117, 720}, TPoint{1118, 719}}) {
    main.SetOuterSize(size.X, size.Y);
    EXPECT_TRUE(main.HasScrollBars());
    ExpectPlaces(editor, {{"grpMain", kAny, kAny, 1112, 629}});
  }
  main.SetOuterSize(1218, 820);
  // The width still follows, 1112 + 200 = 1312. The height of 600 is below the design, so it stays
  // as the step before left it, 629 + 100 = 729, and does not fall back to 629.
  main.SetOuterSize(1318, 600);
  EXPECT_TRUE(main.HasScrollBars());
  ExpectPlaces(editor, {{"grpMain", kAny, kAny, 1312, 729}});
}

// The parameter is the name of the menu item that switches the language.
class Captions : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(InEachLanguage, Captions, testing::Values("English", "ChineseSimplified"));

TEST_P(Captions, FitOnEveryPageAtTheDesignSizeAndEnlarged) {
  Editor editor;
  editor.StartDemo();
  editor.Click(GetParam());
  EXPECT_LE(editor.Main().MenuBar().sizeHint().width(), editor.Main().Width());
  // Shown by hand, since the legibility check looks at visible controls only.
  editor.Find("lbFftParamInB").SetVisible(true);
  // The design size comes first, where room is tightest; the larger one then tests the same
  // captions after the controls have moved.
  for (const TPoint size : {MainLayout::kDesignSize, TPoint{1920, 1080}}) {
    editor.Main().SetOuterSize(size.X, size.Y);
    for (const PageIndex page : {1, 9, pgComp, pgDelay, pgEffect, pgMatrix, pgGate, pgGain}) {
      editor.OpenPage(page);
      ExpectLegible(editor.Main());
    }
  }
}

TEST_P(Captions, FitInEveryDialog) {
  Editor editor;
  editor.StartDemo();
  editor.Click(GetParam());
  // This finds only dialogs that exist already as descendants of the main window, so the editor
  // must have made them by now.
  for (TForm* dialog : editor.Main().findChildren<TForm*>()) {
    // Shown without a modal loop, so the test goes straight on to the check.
    dialog->Show();
    ExpectLegible(*dialog);
    dialog->Hide();
  }
}
