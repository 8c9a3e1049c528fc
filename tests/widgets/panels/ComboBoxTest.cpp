/*
 * Drives the combo box by code, keys, mouse, wheel, clipboard and a loaded form, and checks its
 * selection, text, events and colours. Each test starts from a fresh fixture: one form, a focused
 * combo in list style, a second combo to take the focus, and counters for changes and clicks.
 * Selecting by code is expected to leave those counters at zero, so what they count comes from
 * simulated input. Two small descendants expose or count protected operations where the public
 * events do not tell enough.
 */
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>

#include "support/ui/Input.h"
#include "widgets/panels/UiComboBox.h"

namespace {

// The members are built in the order they are declared, before the constructor's body runs: the
// form first, then the combos it holds, then the counters. The counters are thus already listening
// while the items are set, and a test that expects zero covers the setup too. "Bell" stands at
// both 2 and 5 so that a lookup by text can be told from a pick by row.
struct ComboBox : testing::Test {
  ComboBox() {
    combo.SetStyle(csDropDownList);
    combo.SetItems({"Alpha", "Bass", "Bell", "Bessel", "Echo", "Bell"});
    combo.SetFocus();
  }

  // An item view takes its mouse events on the viewport, and visualItemRect answers in the
  // viewport's coordinates, so the click must go there and not to the list itself.
  void ClickRow(int row) {
    QListWidget& list = combo.List();
    MouseClick(*list.viewport(), TPoint::From(list.visualItemRect(list.item(row)).center()));
  }

  TestForm form;
  TUiComboBox& combo = form.Add<TUiComboBox>({10, 10, 130, 32});
  TUiComboBox& next = form.Add<TUiComboBox>({10, 200, 130, 222});
  SignalCounter changes{combo, &TUiComboBox::OnChange};
  SignalCounter clicks{combo, &TControl::OnClick};
};

TEST_F(ComboBox, CodeSelectsSilentlyAndTheSelectionFollowsItsItem) {
  combo.SetItemIndex(2);
  // The insertion moves "Bell" from 2 to 3 and the selection must move with it; deleting row 3
  // then removes the selected item itself, which leaves -1 and an empty text.
  combo.Insert(0, "Zero");
  EXPECT_EQ(std::pair(combo.ItemIndex(), combo.Text()), std::pair(3, QString("Bell")));
  combo.Delete(3);
  EXPECT_EQ(std::pair(combo.ItemIndex(), combo.Text()), std::pair(-1, QString()));
  EXPECT_TRUE(combo.FindClosestItem("ec"));
  // An index past the end clears the selection; it is not clamped to the last item.
  combo.SetItemIndex(99);
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(changes.Count + clicks.Count, 0);
  EXPECT_TRUE(combo.findChildren<QWidget*>().isEmpty()) << "the list and the editor are made on first need";
}

TEST_F(ComboBox, SortingKeepsTheSelectionAndEachItemsData) {
  combo.SetItemIndex(combo.AddObject("aux", 7));
  SignalCounter deletions{combo, &TUiComboBox::OnDeleteItem};
  // Sorting ignores case and takes "aux" from index 6 to 1, with its selection and its 7.
  // Switching the sorting off must leave the order as it is, so both passes expect the same list.
  for (const bool sorted : {true, false}) {
    combo.SetSorted(sorted);
    EXPECT_EQ(combo.Items(), QStringList({"Alpha", "aux", "Bass", "Bell", "Bell", "Bessel", "Echo"}));
    EXPECT_EQ(combo.ItemIndex(), 1);
    EXPECT_EQ(combo.Object(1), 7);
  }
  // Sorting has to move the items: deleting and adding them again would announce data as gone that
  // is still in use.
  EXPECT_EQ(deletions.Count, 0);
}

TEST_F(ComboBox, ADeletedItemHandsItsDataToOnDeleteItem) {
  combo.AddObject("aux", 7);
  combo.Insert(0, "plain");
  combo.AddObject("mid", 8);
  std::vector<int> handed;
  QObject::connect(&combo, &TUiComboBox::OnDeleteItem, [&](QObject* sender, const QVariant& data) {
    // A wrong sender is recorded as -1, so it fails the comparison of the list below instead of
    // needing a check of its own.
    handed.push_back(sender == &combo ? data.toInt() : -1);
  });
  combo.Delete(combo.IndexOf("aux"));
  // Row 0 is "plain", which has no data, so the list of handed data stays at 7 alone.
  combo.Delete(0);
  EXPECT_THAT(handed, testing::ElementsAre(7));
  combo.ClearItems();
  EXPECT_THAT(handed, testing::ElementsAre(7, 8)) << "each once, and nothing for items without data";
}

/// Reaches what only a descendant may call.
struct ComboProbe : TUiComboBox {
  using TCustomComboBox::ButtonRect;
  using TUiComboBox::TUiComboBox;
  using TUiCustomComboBox::SearchTimerFired;
  // Records the call and passes it on, so the control still redraws as usual while the test sees
  // the order and the cause of each update.
  void UpdateFrame(bool viaMouse, bool value) override {
    updates.emplace_back(viaMouse, value);
    TUiComboBox::UpdateFrame(viaMouse, value);
  }
  std::vector<std::pair<bool, bool>> updates;
};

TEST_F(ComboBox, TheFlatButtonLightsUpForTheMouseAndTheFocus) {
  auto& probe = form.Add<ComboProbe>({10, 100, 130, 122});
  probe.SetStyle(csDropDownList);
  probe.SetFlatButtons(true);
  probe.SetFlatButtonColor(clRed);
  probe.SetColor(clNavy);
  // Renders anew at each call, so it shows the state of that moment. The point lies 3 pixels
  // inside the button's corner, on its face.
  const auto face = [&] { return Render(probe).Pixel(probe.ButtonRect().Left + 3, probe.ButtonRect().Top + 3); };
  EXPECT_EQ(face(), clNavy);
  // The enter and leave events are sent straight to the control, so the result does not hang on
  // where the real pointer is.
  QEnterEvent enter({}, {}, {});
  QCoreApplication::sendEvent(&probe, &enter);
  EXPECT_EQ(face(), clRed);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&probe, &leave);
  EXPECT_EQ(face(), clNavy);
  probe.SetFocus();
  EXPECT_EQ(face(), clRed);
  // Taking the focus away gives the last of the four updates, {false, false}; the first value of
  // each pair tells the mouse from the focus.
  combo.SetFocus();
  EXPECT_THAT(probe.updates, testing::ElementsAre(std::pair(true, true), std::pair(true, false), std::pair(false, true),
                                                  std::pair(false, false)));
}

TEST_F(ComboBox, ThePauseOfASearchWaitsForTheKeyInHand) {
  auto& probe = form.Add<ComboProbe>({10, 100, 130, 122});
  probe.SetStyle(csDropDownList);
  probe.SetItems(combo.Items());
  probe.SetFocus();
  // A handler that runs a nested event loop may let the timer fire while the key is handled.
  QObject::connect(&probe, &TUiComboBox::OnChange, [&] { probe.SearchTimerFired(); });
  // After "b" selects "Bass" the handler fires the timer in the middle of the key. Were the search
  // dropped there, "e" would begin a new one and select "Echo" at 4; kept, it becomes "be" and
  // selects "Bell" at 2.
  TypeText(probe, "be");
  EXPECT_EQ(std::pair(probe.ItemIndex(), probe.SearchString()), std::pair(2, QString("be")));
  // With no key in hand the same call does end the search.
  probe.SearchTimerFired();
  EXPECT_EQ(probe.SearchString(), "");
}

TEST_F(ComboBox, CodesTextIsCompletedWithTheRestSelected) {
  EXPECT_EQ(std::pair(combo.SelStart(), combo.SelLength()), std::pair(0, 0)) << "a list style has no editor";
  combo.SetStyle(csDropDown);
  // The search ignores case and the text takes the item's spelling: "bE" finds "Bell", and the
  // selection starts after the 2 given characters and covers the other 2.
  combo.SetText("bE");
  EXPECT_EQ(std::tuple(combo.ItemIndex(), combo.Text(), combo.SelStart(), combo.SelLength()),
            std::tuple(2, QString("Bell"), 2, 2));
  // Moving the start drops the selection, so a length has to be set after the start.
  combo.SetSelStart(1);
  EXPECT_EQ(std::pair(combo.SelStart(), combo.SelLength()), std::pair(1, 0));
  // Only 3 characters follow position 1, so a length of 10 is cut to "ell".
  combo.SetSelLength(10);
  EXPECT_EQ(combo.Edit().selectedText(), "ell");
  // "Alphabet" goes in front of "Alpha", so a plain search by prefix from the top would reach the
  // longer item first.
  combo.Insert(0, "Alphabet");
  combo.SetText("Alpha");
  EXPECT_EQ(std::tuple(combo.Text(), combo.SelStart(), combo.SelLength()), std::tuple(QString("Alpha"), 5, 0))
      << "a whole item is not completed to a longer one";
}

TEST_F(ComboBox, TypingSearchesUntilAPause) {
  // "b" selects "Bass" and "be" selects "Bell", two changes. No item begins with "bex", so the "x"
  // is left out of the search and the selection stays.
  TypeText(combo, "bex");
  EXPECT_EQ(combo.ItemIndex(), 2);
  EXPECT_EQ(combo.SearchString(), "be");
  EXPECT_EQ(std::pair(changes.Count, clicks.Count), std::pair(2, 2));
  // Without the pause the next "e" would extend "be" to "bee", which matches nothing; after it,
  // "e" starts afresh and finds "Echo".
  ASSERT_TRUE(WaitFor([&] { return combo.SearchString().isEmpty(); }));
  TypeText(combo, "e");
  EXPECT_EQ(combo.Text(), "Echo");
}

TEST_F(ComboBox, BackspaceShortensASearchButNeverBeginsOne) {
  combo.SetItemIndex(4);
  KeyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo.ItemIndex(), 4);
  TypeText(combo, "be");
  // "be" had selected 2. The first Backspace leaves "b", which finds "Bass" at 1; the second
  // empties the search and lands on the first item.
  for (const int expected : {1, 0}) {
    KeyClick(combo, Qt::Key_Backspace);
    EXPECT_EQ(combo.ItemIndex(), expected);
  }
}

TEST_F(ComboBox, TheListKeepsAPickedDuplicateAndEscPicksNothing) {
  const SignalCounter cancels(combo, &TUiComboBox::OnSelEndCancel);
  MouseClick(combo);
  ASSERT_TRUE(combo.DroppedDown());
  SaveSheet(combo.List(), "combo-list");
  // Row 5 is the second "Bell". The index must come from the row, because a lookup of its text
  // would give 2.
  ClickRow(5);
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 5);

  KeyClick(combo, Qt::Key_F4);
  KeyClick(combo.List(), Qt::Key_Escape);
  EXPECT_FALSE(combo.DroppedDown());
  // The one change is the pick and the one cancel is Esc: picking does not count as a cancel, and
  // Esc does not count as a change.
  EXPECT_EQ(std::pair(changes.Count, cancels.Count), std::pair(1, 1));

  combo.DropDown();
  // Disabling the control must also take down a list that is already open.
  combo.SetEnabled(false);
  EXPECT_FALSE(combo.List().isVisible());
}

// These events enter at the window, so that they take the route which an open list changes.
TEST_F(ComboBox, AnOpenListTakesTheKeysAndAClickElsewhereOnlyClosesIt) {
  const auto clickOn = [&](const QWidget& widget) {
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&form, widget.rect().center()));
  };
  const SignalCounter pressesElsewhere(next, &TControl::OnMouseDown);
  clickOn(combo);
  ASSERT_TRUE(combo.DroppedDown());
  QTest::keyClick(form.windowHandle(), Qt::Key_Down);
  // Both keys are sent to the form's window, yet must act on the open list; the search for "e"
  // ends on "Echo" at 4, wherever Down had led.
  QTest::keyClick(form.windowHandle(), 'e');
  EXPECT_EQ(combo.ItemIndex(), 4);
  clickOn(next);
  EXPECT_FALSE(combo.DroppedDown());
  // The click that closes the list is used up by that and must not also press the control under
  // it.
  EXPECT_EQ(pressesElsewhere.Count, 0);

  clickOn(combo);
  // The second click on the combo closes the list and must not open it again at once.
  clickOn(combo);
  EXPECT_FALSE(combo.DroppedDown());
  clickOn(combo);
  QTest::mouseClick(combo.List().windowHandle(), Qt::LeftButton, {}, {20, 5});
  EXPECT_FALSE(combo.DroppedDown());
  EXPECT_EQ(combo.ItemIndex(), 0);
  EXPECT_EQ(form.focusWidget(), &combo);
}

/// Counts the changes and clicks at the operations that raise their events.
struct CountingCombo : TUiComboBox {
  using TUiComboBox::TUiComboBox;
  // Counts and then calls the base, which raises the event. Equal totals here and in the event
  // counters show that no event goes round this operation.
  void Change() override {
    ++changes;
    TUiComboBox::Change();
  }
  void Click() override {
    ++clicks;
    TUiComboBox::Click();
  }
  int changes = 0;
  int clicks = 0;
};

TEST_F(ComboBox, TheUsersChangesAndClicksComeThroughChangeAndClickWithTheValueInStep) {
  auto& counted = form.Add<CountingCombo>({10, 100, 130, 122});
  const SignalCounter changed(counted, &TUiComboBox::OnChange), clicked(counted, &TControl::OnClick);
  counted.SetStyle(csDropDownList);
  counted.SetItems({"Alpha", "Bass", "Bell"});
  // There is one value fewer than there are items, so "Bell" has none and its text serves as the
  // value.
  counted.SetValues({"a", "b"});
  QStringList seen;
  // Reads the value inside the handler, so it must already be the new one there: "b" for the typed
  // key, "Bell" for the wheel, "Bellx" for the edited text.
  QObject::connect(&counted, &TUiComboBox::OnChange, [&] { seen.append(counted.Value()); });
  counted.SetFocus();
  TypeText(counted, "b");
  MouseWheel(counted, -1);
  counted.SetStyle(csDropDown);
  TypeText(counted, "x");
  EXPECT_EQ(std::pair(counted.changes, counted.clicks), std::pair(changed.Count, clicked.Count));
  EXPECT_EQ(seen, QStringList({"b", "Bell", "Bellx"}));
}

TEST_F(ComboBox, ArrowsAndWheelStopAtTheEndsAndTheWheelNeedsTheFocus) {
  combo.SetItemIndex(0);
  MouseWheel(combo, 1);
  KeyClick(combo, Qt::Key_Up);
  EXPECT_EQ(changes.Count, 0);
  MouseWheel(combo, -1);
  EXPECT_EQ(combo.ItemIndex(), 1);
  KeyClick(combo, Qt::Key_End);
  // At the last item the wheel has nowhere to go. The turns that follow are ignored as well, first
  // for want of focus and then because a handler claims them, so 5 and two changes remain.
  MouseWheel(combo, -1);
  next.SetFocus();
  MouseWheel(combo, 1);
  combo.SetFocus();
  QObject::connect(&combo, &TControl::OnMouseWheel,
                   [](QObject*, TShiftState, int, TPoint, bool& handled) { handled = true; });
  MouseWheel(combo, 1);
  EXPECT_EQ(std::pair(combo.ItemIndex(), changes.Count), std::pair(5, 2));
}

TEST_F(ComboBox, ReadOnlyIgnoresTheUser) {
  combo.SetItemIndex(1);
  combo.SetReadOnly(true);
  // Both styles are tried because csDropDown has an editor, which could take keys that the list
  // style never sees.
  for (const TComboBoxStyle style : {csDropDownList, csDropDown}) {
    combo.SetStyle(style);
    TypeText(combo, "e");
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_F4, Qt::Key_Delete, Qt::Key_Backspace}) KeyClick(combo, key);
    MouseWheel(combo, -1);
    MouseClick(combo, {112, 10});
    EXPECT_FALSE(combo.DroppedDown());
    EXPECT_EQ(combo.Text(), "Bass");
  }
  EXPECT_EQ(changes.Count, 0);
}

TEST_F(ComboBox, ColourFollowsTheState) {
  next.SetColor(clNavy);
  next.SetFocusColor(clTeal);
  next.SetFocus();
  EXPECT_EQ(next.Color(), clTeal);
  // The focus colour outranks the read-only one, so clInfoBk shows only once the focus has left.
  next.SetReadOnly(true);
  EXPECT_EQ(next.Color(), clTeal);
  combo.SetFocus();
  EXPECT_EQ(next.Color(), clInfoBk);
  // Disabled outranks read-only. The control's own colour must survive all these states, as clNavy
  // has to return at the end.
  next.SetEnabled(false);
  EXPECT_EQ(next.Color(), clBtnFace);
  next.SetReadOnly(false);
  next.SetEnabled(true);
  EXPECT_EQ(next.Color(), clNavy);
}

TEST_F(ComboBox, AnEditCompletesWhatIsTypedAndAcceptsOtherText) {
  const SignalCounter matches(combo, &TUiComboBox::OnMatch), strangers(combo, &TUiComboBox::OnNotInList);
  combo.SetStyle(csDropDown);
  TypeText(combo, "bes");
  EXPECT_EQ(combo.Text(), "Bessel");
  EXPECT_EQ(combo.Edit().selectedText(), "sel");
  // One match for each key: "b" with "Bass", "be" with "Bell", "bes" with "Bessel".
  EXPECT_EQ(matches.Count, 3);
  // Backspace takes the completed "sel" and the typed "s" with it, which leaves "Be" and so
  // selects "Bell".
  KeyClick(combo, Qt::Key_Backspace);
  EXPECT_EQ(combo.ItemIndex(), 2);
  combo.SetMaxLength(4);
  // "x" replaces the completed "ll" and "y" fills the 4 characters allowed, so "z" is dropped.
  // "Bexy" is no item, so the index is -1 and the value is the text itself.
  TypeText(combo, "xyz");
  EXPECT_EQ(std::pair(combo.ItemIndex(), combo.Value()), std::pair(-1, QString("Bexy")));
  combo.SetTabOnEnter(true);
  KeyClick(combo, Qt::Key_Return);
  EXPECT_TRUE(next.Focused());
  EXPECT_EQ(strangers.Count, 1);

  combo.SetText("ec");
  EXPECT_EQ(combo.Text(), "Echo");
  // ForceText takes the text as it is, where SetText would have completed "al" to "Alpha".
  combo.ForceText("al");
  EXPECT_EQ(combo.Text(), "al");
}

TEST_F(ComboBox, WithoutAllowEditOnlyItemsCanBeEntered) {
  combo.SetStyle(csDropDown);
  combo.SetKeepSearchCase(true);
  QApplication::clipboard()->setText("ECH");
  KeyClick(combo, Qt::Key_V, Qt::ControlModifier);
  // The pasted letters keep their case and only the missing "o" comes from the item; without
  // SetKeepSearchCase the whole text would take the item's spelling.
  EXPECT_EQ(std::pair(combo.ItemIndex(), combo.Text()), std::pair(4, QString("ECHo")));
  combo.SetAllowEdit(false);
  // Each of these would leave a text that is no item, such as "ECHx" or "ECH", so each is refused
  // whole.
  TypeText(combo, "x");
  KeyClick(combo, Qt::Key_Delete);
  KeyClick(combo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(combo.Text(), "ECHo");
}

TEST_F(ComboBox, ValuesStayInStepWithTheItems) {
  combo.SetValues({"a", "", "c"});
  combo.SetValue("c");
  combo.SetItemIndex(1);
  // "Bass" has an empty value, and its text stands in for it.
  EXPECT_EQ(combo.Value(), "Bass");
  combo.SetValue("c");
  EXPECT_EQ(combo.ItemIndex(), 2);
  combo.SetValue("nothing");
  EXPECT_EQ(combo.ItemIndex(), -1);

  // "Fifth" goes in before the last "Bell", and deleting row 4 removes "Echo", so "f" ends at 4.
  // Items without a value keep an empty place, which puts "z" at 6 and makes 7 the first index out
  // of bounds.
  combo.InsertItemValue(5, "Fifth", "f");
  combo.DeleteItemValue(4);
  combo.AddItemValue("Last", "z");
  EXPECT_THAT(combo.Values(), testing::ElementsAre("a", "", "c", "", "f", "", "z"));
  EXPECT_EQ(ErrorOf([&] { combo.DeleteItemValue(7); }), "List index out of bounds (7)");
  EXPECT_EQ(changes.Count, 0);
}

TEST_F(ComboBox, LoadsFromAFormAndLetsItsOwnerDraw) {
  // ItemIndex is written before Items, so the index has to be kept until there are items to select
  // from.
  form.LoadXml(R"(<TUiComboBox Name="c" style="Combo" Style="csOwnerDrawFixed" Top="100" ItemIndex="1"
                   Items="One|Two" FrameFlat="true" FrameFocusStyle="fsBump" FrameFlatStyle="fsFlat"/>)");
  auto& loaded = form.Find<TUiComboBox>("c");
  EXPECT_EQ(loaded.Text(), "Two");
  EXPECT_EQ(std::pair(loaded.FrameStyle(), loaded.FrameHotStyle()), std::pair(fsStatus, fsBump));
  QObject::connect(&loaded, &TUiComboBox::OnDrawItem, [](QObject*, TCanvas& canvas, int index, const TRect& rect) {
    // Red is drawn for index 1 alone, so a red pixel shows that the closed control asks for its
    // selected item and not for some neutral index.
    canvas.FillRect(rect, index == 1 ? clRed : clBlue);
  });
  EXPECT_EQ(Render(loaded).Pixel(20, 10), clRed);
}

}  // namespace
