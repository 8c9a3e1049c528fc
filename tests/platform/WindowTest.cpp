/*
 * Checks windows, menus, focus, layout and input controls by driving them with simulated mouse and
 * keyboard input. Calls that open a modal window block, so what happens inside one is set up
 * beforehand with When or an Answer function, which acts once the window is up. Several tests
 * delete or close an object from within its own event, where the code that raised the event must
 * not touch it afterwards. SignalCounter tells how often an event came, which separates the user's
 * actions from the program's.
 */
#include <QTemporaryDir>

#include "platform/BasicControls.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/TextControls.h"
#include "support/ui/Input.h"

namespace {

TEST(Form, ModalWindowsNestAndOneClosesFromBeneathAnother) {
  TestForm main;
  TForm lower(&main), upper(&main);
  QStringList log;
  const auto openUpper = When([&] { return lower.IsModal(); },
                              [&] {
                                // The window is already modal, so a second call must return at
                                // once and not start another wait.
                                EXPECT_EQ(lower.ShowModal(), mrNone);
                                log.append(upper.ShowModal() == mrOk ? "upper ok" : "upper cancelled");
                              });
  const auto closeBoth = When([&] { return upper.IsModal(); },
                              [&] {
                                // Closing the lower window hides it at once, but its ShowModal can
                                // return only after the upper one's, which runs inside it. Hence
                                // "upper ok" is logged first.
                                lower.Close();
                                EXPECT_FALSE(lower.isVisible());
                                EXPECT_EQ(QApplication::activeModalWidget(), &upper);
                                upper.SetModalResult(mrOk);
                              });
  log.append(lower.ShowModal() == mrOk ? "lower ok" : "lower cancelled");
  EXPECT_EQ(log.join(", "), "upper ok, lower cancelled");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(Form, ACloseCanBeRefusedAndATimerTicksUnderItsOwnModalWindow) {
  TForm dialog;
  TTimer timer;
  int ticks = 0;
  QObject::connect(&dialog, &TForm::OnClose, [&](QObject*, bool& canClose) { canClose = ticks == 3; });
  // Tick 1 blocks in ShowModal, so ticks 2 and 3 must arrive while its handler is still running.
  // Tick 2 asks to close and is refused, so the dialog stays visible. Tick 3 stops the timer and
  // closes it, upon which tick 1 resumes, with ticks at 3 and the dialog hidden.
  QObject::connect(&timer, &TTimer::OnTimer, [&] {
    timer.SetEnabled(++ticks < 3);
    ticks == 1 ? void(dialog.ShowModal()) : void(dialog.close());
    EXPECT_EQ(dialog.Visible(), ticks == 2);
  });
  timer.SetInterval(1);
  timer.SetEnabled(true);
  EXPECT_TRUE(WaitFor([&] { return ticks == 3; }));
}

TEST(Form, KeepsItsClientSizeUnderAMenuAndScrollsWhatDoesNotFit) {
  TestForm form(1112, 665);
  form.LoadXml(R"(<TMainMenu><TMenuItem Name="File"><TMenuItem Name="Open" Checked="true"/></TMenuItem></TMainMenu>
                  <TLabel bounds="0 0 1112 665"/>)");
  form.SetAutoScroll(true);
  EXPECT_EQ((TPoint{form.OuterWidth(), form.OuterHeight()}), (TPoint{1118, 720}));
  EXPECT_FALSE(form.HasScrollBars());
  // The window becomes 120 lower, so the label of 665 no longer fits and two wheel steps can
  // scroll by 60.
  form.SetOuterSize(1118, 600);
  MouseWheel(form, -2);
  EXPECT_EQ(form.ScrollPosition(), (TPoint{0, 60}));

  auto& open = form.Find<TMenuItem>("open");
  const SignalCounter clicks(open, &TMenuItem::OnClick);
  open.trigger();
  EXPECT_EQ(clicks.Count, 1);
  // Qt flips a checkable action when it is triggered, but here the tick must stay as the program
  // set it.
  EXPECT_TRUE(open.isChecked());
}

TEST(PopupMenu, ItsHandlersMayDeleteItsItemsAndTheMenuItself) {
  // Returns the captions of the open popup and closes it, or an empty string if none is open.
  const auto shown = [] {
    QStringList captions;
    if (QWidget* menu = QApplication::activePopupWidget()) {
      for (const QAction* action : menu->actions()) captions.append(action->text());
      menu->close();
    }
    return captions.join('|');
  };
  QPointer<TPopupMenu> menu = new TPopupMenu(nullptr);
  QPointer<TMenuItem> old = new TMenuItem(menu);
  old->SetCaption("Old");
  QObject::connect(menu, &TPopupMenu::OnPopup, [&] {
    // The handler runs again at the second Popup. By then the QPointer is null, so the delete does
    // nothing and just another item is added.
    delete old.data();
    (new TMenuItem(menu))->SetCaption("New");
  });
  menu->Popup({10, 10});
  EXPECT_EQ(shown(), "New");

  auto* item = menu->Items().front();
  // Deleting the menu also deletes the item whose signal is being sent.
  QObject::connect(item, &TMenuItem::OnClick, [&] { delete menu.data(); });
  menu->Popup({10, 10});
  item->trigger();
  EXPECT_TRUE(menu.isNull()) << "an item's handler";
  EXPECT_EQ(shown(), "");

  menu = new TPopupMenu(nullptr);
  QObject::connect(menu, &TPopupMenu::OnPopup, [&] { delete menu.data(); });
  menu->Popup({10, 10});
  EXPECT_TRUE(menu.isNull()) << "the popup's own handler";
  EXPECT_EQ(shown(), "");
}

TEST(Form, TabFollowsCreationOrderAndEnterAndEscReachTheirControls) {
  TestForm form;
  form.LoadXml(R"(<TEdit Name="a"/><TEdit Visible="false"/><TEdit Enabled="false"/><TRadioButton Name="b" Top="40"/>
                  <TLabel Name="ok" Top="80"/><TLabel Name="cancel" Top="100"/>)");
  auto &a = form.Find<TControl>("a"), &b = form.Find<TControl>("b");
  form.SetDefaultControl(&form.Find<TControl>("ok"));
  form.SetCancelControl(&form.Find<TControl>("cancel"));
  const SignalCounter oks(*form.DefaultControl(), &TControl::OnClick),
      cancels(*form.CancelControl(), &TControl::OnClick), exits(a, &TControl::OnExit);
  // Raising a control changes the order of Qt's child list, which must not change the Tab order.
  a.BringToFront();
  MouseClick(a);
  KeyClick(form, Qt::Key_Enter);
  EXPECT_EQ(oks.Count, 1);

  TestForm other;
  ShowAndActivate(form);
  EXPECT_EQ(exits.Count, 0) << "switching windows is no exit";
  // The hidden and the disabled edit between the two are skipped.
  KeyClick(form, Qt::Key_Tab);
  EXPECT_TRUE(b.Focused());
  EXPECT_EQ(exits.Count, 1);
  KeyClick(form, Qt::Key_Escape);
  EXPECT_EQ(cancels.Count, 1);
  KeyClick(form, Qt::Key_Tab);
  EXPECT_TRUE(a.Focused());

  // Qt passes the focus of a hidden widget on to the next one by itself, and that has to be
  // prevented.
  a.SetVisible(false);
  EXPECT_FALSE(b.Focused()) << "a hidden control's keys must not go to its neighbour";
}

TEST(Control, AClickThatMovesTheFocusLetsOnEnterAndOnExitDeleteEitherControl) {
  enum Deleted { TheClicked, TheLeft };
  struct Row {
    const char* Name;
    void (TControl::*Signal)(QObject*);
    Deleted Victim;
  } rows[] = {
      {"the clicked edit's OnEnter deletes it", &TControl::OnEnter, TheClicked},
      {"the clicked edit's OnEnter deletes the edit left", &TControl::OnEnter, TheLeft},
      {"the left edit's OnExit deletes the clicked one", &TControl::OnExit, TheClicked},
      {"the left edit's OnExit deletes itself", &TControl::OnExit, TheLeft},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TestForm form;
    auto& left = form.Add<TEdit>();
    auto& clicked = form.Add<TEdit>();
    clicked.SetTop(40);
    left.SetFocus();
    const QPointer<TControl> victim = row.Victim == TheClicked ? &clicked : &left;
    // OnExit comes from the edit that loses the focus and OnEnter from the one that gains it, so
    // the signal decides the sender, whichever edit is the victim.
    QObject::connect(row.Signal == &TControl::OnExit ? &left : &clicked, row.Signal, &form,
                     [victim] { victim->deleteLater(); });
    const QPointer<TControl> alive(&clicked);
    MouseClick(clicked);
    // Deferred deletions wait for an event loop, so they are carried out here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(victim.isNull());
    // Where the left edit was the victim, the clicked one must have got the focus and still be
    // able to paint.
    if (alive) {
      EXPECT_TRUE(alive->Focused());
      Render(*alive);
    }
  }
}

TEST(Control, TheWheelGoesToTheFocusedControlAndAModalWindowEndsADrag) {
  TestForm form;
  auto &focused = form.Add<TUpDown>(), &hovered = form.Add<TUpDown>({50, 0, 70, 30});
  const SignalCounter focusedTurns(focused, &TControl::OnMouseWheel), hoveredTurns(hovered, &TControl::OnMouseWheel);
  focused.SetFocus();
  MouseWheel(hovered, 1);
  EXPECT_EQ(focusedTurns.Count, 1);
  EXPECT_EQ(hoveredTurns.Count, 0);

  // The button is never released, so it is the modal window that has to end the capture.
  MousePress(hovered, {5, 5});
  EXPECT_TRUE(WaitFor([&] { return hovered.Position() >= 2; }));
  TForm dialog(&form);
  const auto close = When([&] { return dialog.IsModal(); }, [&] { dialog.Close(); });
  dialog.ShowModal();
  EXPECT_FALSE(hovered.MouseCapture());
}

TEST(Control, AlignsAndAnchorsItsChildrenAlsoWhileHidden) {
  TControl parent;
  parent.SetSize(100, 100);
  // Declared after the parent and so destroyed before it; otherwise the parent would delete
  // objects that live on the stack.
  TLabel top(&parent), rest(&parent), corner(&parent);
  top.SetHeight(20);
  top.SetAlign(alTop);
  rest.SetAlign(alClient);
  corner.SetBounds(80, 80, 10, 10);
  corner.SetAnchors({akRight, akBottom});
  parent.SetSize(200, 150);
  EXPECT_EQ(rest.BoundsRect(), (TRect{0, 20, 200, 150}));
  // The corner keeps its distance to the right and bottom edges: the parent grows by 100 and 50,
  // so 80, 80 becomes 180, 130.
  EXPECT_EQ(corner.BoundsRect(), TRect::Bounds(180, 130, 10, 10));
}

TEST(Edit, ItsLimitsBindTypingOnly) {
  TestForm form;
  auto& edit = form.Add<TEdit>();
  edit.SetMaxLength(4);
  edit.SetCharCase(ecUpperCase);
  edit.SetText("longer text");
  EXPECT_EQ(edit.Text(), "longer text");
  edit.SetFocus();
  edit.SelectAll();
  TypeText(edit, "ab12cd");
  EXPECT_EQ(edit.Text(), "AB12");
  edit.SetNumbersOnly(true);
  // The edit already holds its four characters, so it is emptied to make room for typing.
  edit.SetText({});
  TypeText(edit, "1x2");
  EXPECT_EQ(edit.Text(), "12");
}

TEST(List, OnlyTheUsersPicksClick) {
  TestForm form;
  auto& list = form.Add<TListBox>({0, 0, 100, 100});
  const SignalCounter clicks(list, &TControl::OnClick), doubleClicks(list, &TControl::OnDblClick);
  list.SetItems({"a", "b", "c"});
  list.SetItemIndex(2);
  EXPECT_EQ(clicks.Count, 0);
  MouseClick(list, {10, 8});
  EXPECT_EQ(list.ItemIndex(), 0);
  KeyClick(list, Qt::Key_Down);
  EXPECT_EQ(list.ItemIndex(), 1);
  // One click from the mouse and one from the arrow key, none from SetItemIndex.
  EXPECT_EQ(clicks.Count, 2);
  MouseDoubleClick(list, {10, 8});
  EXPECT_EQ(doubleClicks.Count, 1);
  // An index past the three items clears the selection.
  list.SetItemIndex(9);
  EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(FileDialog, AsksAboutOverwritingTheFinalName) {
  const QTemporaryDir folder;
  SaveFile(folder.filePath("live.prs"), "old");
  QString question;
  // The chosen live.txt does not exist, but the forced extension turns it into live.prs, which
  // does. The question can thus come only from a check made after the name is completed.
  const auto choose = AnswerFileDialog(folder.filePath("live.txt"));
  const auto confirm = AnswerMessageBox(question);
  EXPECT_EQ(AskSaveFileName(nullptr, {.DefaultExtension = "prs", .ForceExtension = true}), folder.filePath("live.prs"));
  EXPECT_TRUE(question.startsWith("live.prs already exists"));
}

}  // namespace
