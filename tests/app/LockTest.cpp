/*
 * Plays the password dialogs of an editor against a simulated device: one unlocks a device found
 * locked, the other sets a new lock. What shall happen in a window is registered before the step
 * that opens it, because a modal dialog keeps that step from returning. Inside the dialog a test
 * types, disturbs the link or the device, and afterwards compares the messages, the sent frames
 * and the state of the link.
 */
#include "platform/TextControls.h"
#include "support/editor/Editor.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

void EnterPassword(TForm& dialog, const QString& password) {
  auto& edit = dialog.Find<TEdit>("edName");
  // Both dialogs call their edit edName, so this serves the unlocking as well as the setting of a
  // lock.
  TypeText(edit, password);
  KeyClick(edit, Qt::Key_Return);
}

/// An editor whose scan is about to find a device that is locked with AB12.
struct LockedEditor : Editor {
  LockedEditor() {
    Device.Edit([](DeviceState& state) {
      state.Locked = true;
      state.Password = "AB12";
    });
    Start(DeviceEnvironment());
  }

  /// Runs `action` inside the password dialog, and returns once that has closed.
  void AtThePrompt(const std::function<void(TForm&)>& action) {
    bool done = false;
    const auto answer = WhenShown("fmLockPassWord", [&](TForm& dialog) {
      action(dialog);
      // Set last, so the wait below also covers the waits that `action` does itself.
      done = true;
    });
    EXPECT_TRUE(WaitFor([&] { return done; }));
  }
};

}  // namespace

TEST(Unlock, AWrongPasswordMayBeTriedAgainAndTheRightOneGoesOn) {
  LockedEditor editor;
  editor.AtThePrompt([&](TForm& dialog) {
    EXPECT_EQ(dialog.Find<TEdit>("edName").Text(), "****");
    // Sent() starts anew from here, so the frame below belongs to this attempt alone.
    editor.Mark();
    QString message;
    const auto answer = AnswerMessageBox(message);
    EnterPassword(dialog, "x");
    EXPECT_TRUE(WaitFor([&] { return !message.isEmpty(); }));
    EXPECT_EQ(message, "Password Error!!");
    EXPECT_EQ(dialog.Find<TEdit>("edName").Text(), "****");
    // The password goes out in capitals and filled with zeros to four bytes: "x" becomes 58 00 00
    // 00.
    EXPECT_THAT(editor.Sent(), ElementsAre("2D 00 58 00 00 00"));
    editor.Mark();
    // Four of the five characters are sent, 41 42 31 32, which is AB12 and so opens the lock.
    EnterPassword(dialog, "ab123");
  });
  editor.WaitUntilConnected();
  EXPECT_THAT(editor.Sent().first(2), ElementsAre("2D 00 41 42 31 32", "22"));
}

TEST(Unlock, SilenceTimesOutAndDisconnects) {
  LockedEditor editor;
  editor.Device.Inject({.Code = ccPassSubmit, .Drop = true});
  QString message;
  const auto answer = AnswerMessageBox(message);
  // The window is reached before it shows, so the counter and the short interval are in place
  // before the first check.
  auto& tmCheck = editor.Window("fmLockPassWord").Find<TTimer>("tmCheck");
  const SignalCounter checks(tmCheck, &TTimer::OnTimer);
  tmCheck.SetInterval(1);
  editor.AtThePrompt([](TForm& dialog) { EnterPassword(dialog, "ab12"); });
  EXPECT_EQ(message, "Check Time Out!");
  // The 31st tick gives up, and the timer stops with it: a further tick would raise the count.
  EXPECT_EQ(checks.Count, 31);
  EXPECT_FALSE(editor.Link().HasTransport());
  EXPECT_TRUE(editor.Find("btnMenuLink").Enabled());
}

TEST(Unlock, CancelAndTheEndOfTheLinkCloseTheDialogAndStopItsTimers) {
  for (const bool cancel : {true, false}) {
    LockedEditor editor;
    editor.AtThePrompt([&](TForm& dialog) {
      EnterPassword(dialog, "ab12");
      cancel ? KeyClick(dialog, Qt::Key_Escape) : editor.Link().Close();
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_FALSE(dialog.Find<TTimer>("tmCheck").Enabled());
      dialog.Hide();
    });
    EXPECT_FALSE(editor.Link().HasTransport());
    EXPECT_EQ(editor.Device.CountOf(ccStartUpload), 0);
  }
}

TEST(LockSetup, DisconnectsOnlyOnceThePasswordHasLeftABusyLink) {
  Editor editor;
  editor.Connect();
  editor.Device.Inject({.Code = ccMute, .Hold = true});
  editor.Model().SetMute(0, 1);
  const auto answer = editor.WhenShown("fmLockSetup", [&](TForm& dialog) {
    EXPECT_EQ(dialog.Find<TEdit>("edName").Text(), "7391");
    // The mute must have arrived and be waiting for its held answer, or the password would not
    // have to queue behind it.
    EXPECT_TRUE(WaitFor([&] { return editor.Device.CountOf(ccMute) == 1; }));
    dialog.Find<TTimer>("tmClose").SetInterval(1);
    EnterPassword(dialog, "ok");
    // The close timer has long run out within these 50 ms, yet the link stays up because the
    // password is still queued.
    EXPECT_FALSE(WaitFor([&] { return !editor.Link().HasTransport(); }, 50));
    editor.Device.Release();
  });
  editor.Click("Lock");
  EXPECT_FALSE(editor.Link().HasTransport());
  ASSERT_TRUE(WaitFor([&] { return editor.Device.CountOf(ccDisconnect) == 1; }));
  EXPECT_THAT(editor.Sent(), ElementsAre("35 00 01", "2F 4F 4B 00 00", "11"));
}

TEST(LockSetup, SaysSoWhenThePasswordCannotReachTheDevice) {
  // The link is either gone before the dialog opens, or goes while the password waits behind the
  // held mute.
  for (const bool lostWhileQueued : {false, true}) {
    Editor editor;
    editor.Connect();
    editor.Device.Inject({.Code = ccMute, .Hold = true});
    lostWhileQueued ? editor.Model().SetMute(0, 1) : editor.Link().Close();
    const auto told = editor.WhenShown("fmInformation", [&](TForm& form) {
      EXPECT_EQ(form.Find<TControl>("lbMessage").Caption(), "You Must Connect First !!");
      form.Close();
      // The refusal leaves the setup dialog open, so it is closed here; otherwise the click on
      // Lock would not return.
      editor.Window("fmLockSetup").Close();
    });
    const auto answer = editor.WhenShown("fmLockSetup", [&](TForm& dialog) {
      EnterPassword(dialog, "1234");
      editor.Link().Close();
    });
    editor.Click("Lock");
    EXPECT_EQ(editor.Device.CountOf(ccSetLock), 0);
    EXPECT_TRUE(editor.Window("fmLockSetup").Find<TControl>("btnOK").Enabled());
  }
}

TEST(LockSetup, ExitSendsNothing) {
  Editor editor;
  editor.Connect();
  const auto answer = editor.WhenShown("fmLockSetup", [](TForm& dialog) { KeyClick(dialog, Qt::Key_Escape); });
  editor.Click("Lock");
  EXPECT_THAT(editor.Sent(), IsEmpty());
  EXPECT_TRUE(editor.Link().IsOnline());
}
