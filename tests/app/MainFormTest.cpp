/*
 * Checks the main window from its start to its exit, and the guard that lets one copy of the
 * program run per folder. The window tests start an editor with short link times, with or without
 * a simulated device, and read captions, visibility and sent frames. The guard's tests work on a
 * lock file and a local socket in a temporary folder: Claim() returns true when the start may go
 * on, and false once a running copy has answered the call. Since a lock file may hold anything,
 * some of them also measure how much the process reads during a claim.
 */
#include <QLocalServer>
#include <QTemporaryDir>

#include "app/SingleInstance.h"
#include "support/device/FakeHidBackend.h"
#include "support/editor/Editor.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/faders/splash/SplashScreen.h"
#include "widgets/panels/UiBmpButton.h"

using testing::IsEmpty;
using namespace std::chrono_literals;

namespace {

/// What this process has read through the system so far, in bytes.
qint64 BytesReadSoFar() {
  QFile counts("/proc/self/io");
  EXPECT_TRUE(counts.open(QIODevice::ReadOnly | QIODevice::Text));
  // The first line counts the bytes that read calls have returned, whether from disk or from
  // cache. Of "rchar: 4096" the first seven characters are skipped, which leaves 4096.
  const QByteArray first = counts.readLine();
  EXPECT_TRUE(first.startsWith("rchar: ")) << first.toStdString();
  return first.mid(7).trimmed().toLongLong();
}

constexpr qint64 kLargeLock = qint64{1} << 30;
// This leaves room for small reads such as that of the counter itself, yet is 16384 times smaller
// than the large lock, so reading that one through cannot go unnoticed.
constexpr qint64 kMostReadOfALock = 1 << 16;

/// Makes the file at `path` a minute old: a lock file that changed just now is a copy that is taking it.
void Age(const QString& path) {
  QFile file(path);
  // Qt sets the time of an open file only. ReadWrite keeps the contents, which WriteOnly would cut
  // to nothing, and through a link it is the target that ages.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
              file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
}

}  // namespace

TEST(StartUp, WithoutADeviceTheScanEndsInDemoOnTheGainPage) {
  Editor editor;
  editor.Start({.Times = QuickLinkTimes()});
  EXPECT_EQ(editor.Main().Caption(), "KORVEX44 DSP Processor Editor V1.2");
  EXPECT_EQ(TPoint(editor.Main().OuterWidth(), editor.Main().OuterHeight()), TPoint(1118, 720));
  EXPECT_EQ(editor.Find("lbShowIdNumber").Caption(), "ID : 1");
  EXPECT_EQ(editor.Find("lbPstNum").Caption(), "F00");
  EXPECT_TRUE(editor.Find("grpParamGain").isVisible());
  // Up to here the scan has not ended, so its window is still hidden and the main window shows its
  // initial values.
  EXPECT_FALSE(editor.Window("fmNetwork").isVisible());

  editor.ChooseDemo();
  EXPECT_EQ(editor.Window("fmNetwork").Find<TControl>("lblScan").Caption(), "No Device found.");
  EXPECT_EQ(editor.Find("btnMenuLink").Caption(), "OffLine");
  EXPECT_TRUE(editor.Find("btnMenuLink").Enabled());
  editor.OpenPage(pgDelay);
  EXPECT_TRUE(editor.Find("grpParamDelay").isVisible());
}

TEST(StartUp, TheWindowsSecondSplashScreenKeepsTheSettingsOfItsFormAndNeverShows) {
  Editor editor;
  editor.Start({.Times = QuickLinkTimes()});
  auto* splash = qobject_cast<TSplashScreen*>(editor.Main().FindComponent("asScreen"));
  ASSERT_TRUE(splash);
  EXPECT_FALSE(splash->AutoShow());
  const TSplashHeadingText& name = splash->BasicProgramInfo().ProgramName();
  // The heading is the form's own setting and differs from the caption of the window, so it must
  // not be replaced by that.
  EXPECT_EQ(std::tuple(name.Text(), name.PosX(), name.PosY()), std::tuple("RVQ4 DSP Processor Editor", 70, 130));
  EXPECT_EQ(splash->BasicProgramInfo().ProgramVersion().PosX(), 490);
  EXPECT_EQ(std::tuple(splash->TimeOut(), splash->AutoAdaptPictureSize(), splash->ListItems().Count()),
            std::tuple(100, false, 1));
  EXPECT_FALSE(splash->Fill().Picture().Empty());
  // Counting the signal also catches a splash screen that shows briefly and is gone again by the
  // time Showing() is asked.
  SignalCounter shows(*splash, &TSplashScreen::OnBeforeShow);
  editor.ChooseDemo();
  editor.OpenPage(pgDelay);
  EXPECT_FALSE(splash->Showing());
  EXPECT_EQ(shows.Count, 0);
}

TEST(StartUp, ADialogIsMadeAtItsFirstUseOrOnceTheWindowHasBeenPainted) {
  // Looks among the children without making anything, so that asking for a dialog does not itself
  // bring it into being.
  const auto dialog = [](TfmMain& main, const char* name) { return main.findChild<TForm*>(name); };
  LinkTimes times = QuickLinkTimes();
  times.StartConnect = 60000;  // no scan in the way
  {
    // This window is never shown, so nothing is made ahead of use: the click makes fmLinkSel, and
    // fmCopy stays absent. The second window below is shown, and there the dialogs must appear
    // without a click.
    TfmMain main({.Times = times});
    EXPECT_EQ(dialog(main, "fmLinkSel"), nullptr);
    bool shown = false;
    // The dialog does not exist yet, so the condition has to test for that before it asks whether
    // the dialog is visible.
    const auto close = When([&] { return dialog(main, "fmLinkSel") && dialog(main, "fmLinkSel")->isVisible(); },
                            [&] {
                              shown = true;
                              dialog(main, "fmLinkSel")->Close();
                            });
    qobject_cast<TMenuItem*>(main.FindComponent("Link"))->Click();  // returns once the dialog has closed
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog(main, "fmCopy"), nullptr);
  }
  TfmMain main({.Times = times});
  main.Show();
  for (const char* name : {"fmLinkSel", "fmCopy", "fmComp", "fmChNameList", "fmRs232Code", "fmNetworkSetup"})
    EXPECT_TRUE(WaitFor([&] { return dialog(main, name) != nullptr; })) << name;
}

TEST(StartUp, TheWindowShowsTheConnectionUntilTheLinkButtonEndsIt) {
  Editor editor;
  // Set before connecting, because the editor takes the current preset over from the device: 3
  // appears as U03.
  editor.Device.Edit([](DeviceState& state) { state.CurrentPreset = 3; });
  editor.Connect();
  auto& button = editor.Find<TUiBmpButton>("btnMenuLink");
  EXPECT_EQ(editor.Main().Caption(), "KORVEX44 DSP Processor Editor V1.2    Connected Port => IP : 127.0.0.1");
  EXPECT_EQ(button.Caption(), "OnLine");
  EXPECT_TRUE(button.Down());
  EXPECT_EQ(editor.Find("lbPstNum").Caption(), "U03");

  editor.Click("btnMenuLink");
  // Both are awaited, since the captions below are those of a link that has ended and whose button
  // can be used again.
  ASSERT_TRUE(WaitFor([&] { return !editor.Link().HasTransport() && button.Enabled(); }));
  EXPECT_EQ(editor.Main().Caption(), "KORVEX44 DSP Processor Editor V1.2");
  EXPECT_EQ(button.Caption(), "OffLine");
  EXPECT_FALSE(button.Down());
  editor.Link().SetDeviceId(42);
  EXPECT_EQ(editor.Find("lbShowIdNumber").Caption(), "ID : 42");
}

TEST(StartUp, AnUnplugShowsOffLineOnlyInAShownWindow) {
  // The test keeps a share of the backend, so it can plug and unplug devices while the editor uses
  // it.
  const auto backend = std::make_shared<FakeHidBackend>();
  Editor editor;
  editor.Start({.Hid = backend, .UsbProductId = FakeHidBackend::kProduct, .Times = QuickLinkTimes()});
  editor.ChooseDemo();
  const TControl& status = editor.Find("lbStatus");
  EXPECT_EQ(status.Caption(), "");

  const std::uint32_t first = backend->Plug({});
  EXPECT_EQ(status.Caption(), "Detect HID");
  // While the window is hidden the unplug leaves the status as it was, so the old text is still
  // expected.
  editor.Main().hide();
  backend->Unplug(first);
  EXPECT_EQ(status.Caption(), "Detect HID");

  backend->Plug({});
  editor.Main().Show();
  // The backend numbers its devices upwards, so the second one plugged is first + 1.
  backend->Unplug(first + 1);
  EXPECT_EQ(status.Caption(), "OffLine");
}

TEST(Exit, ClosingAsksFirstAndOnlyOkEndsTheLink) {
  Editor editor;
  editor.Connect();
  TForm& question = editor.Window("fmExit");
  // Cancel comes first, and the next pass then finds the link still online and can ask again.
  // After OK the loop is over and the window must be gone.
  for (const char* answer : {"btnCancel", "btnOK"}) {
    EXPECT_TRUE(editor.Link().IsOnline());
    editor.Main().close();
    // close() is turned down at first: the window stays, and the question appears beside it
    // without blocking, which is why it can be answered on the next lines. From the menu the same
    // question is modal.
    ASSERT_TRUE(editor.Main().isVisible());
    ASSERT_TRUE(question.isVisible());
    EXPECT_FALSE(question.IsModal());
    EXPECT_EQ(question.Find<TControl>("lbExit").Caption(), "Are you sure to quit ?");
    MouseClick(question.Find<TControl>(answer));
    EXPECT_FALSE(question.isVisible());
  }
  EXPECT_FALSE(editor.Main().isVisible());
  EXPECT_FALSE(editor.Link().HasTransport());
  ASSERT_TRUE(WaitFor([&] { return !editor.Server().HasClient(); }));
  // Quitting just drops the connection; not even a disconnect frame goes to the device.
  EXPECT_THAT(editor.Sent(), IsEmpty());
}

TEST(Exit, TheMenuAsksModally) {
  Editor editor;
  editor.StartDemo();
  const auto answer = editor.WhenShown("fmExit", [](TForm& question) {
    EXPECT_TRUE(question.IsModal());
    KeyClick(question, Qt::Key_Return);
  });
  editor.Click("Exit");
  EXPECT_FALSE(editor.Main().isVisible());
}

TEST(Language, SwitchesEveryCaptionForTheStateThatItTells) {
  Editor editor;
  editor.Connect();
  // Pressed buttons have other captions than released ones. With Out2 down and Out3 up, the
  // English check below expects "Inverse" for one and "Normal" for the other.
  for (const char* name : {"btnPhaseBackupOut2", "btnLineBackupInC", "btnCameraOnOffEff"})
    editor.Find<TUiBmpButton>(name).SetDown(true);

  editor.Click("ChineseSimplified");
  EXPECT_TRUE(editor.Find<TMenuItem>("ChineseSimplified").Checked());
  EXPECT_FALSE(editor.Find<TMenuItem>("English").Checked());
  EXPECT_EQ(editor.Find<TMenuItem>("File").Caption(), "文件");
  EXPECT_EQ(editor.Find<TMenuItem>("LanguageSel").Caption(), "Language");
  EXPECT_EQ(editor.Find("btnMenuLink").Caption(), editor.Main().Texts().LookupText("SID_ONLINE"));

  // No caption is left in English, apart from the words that no table holds.
  const QRegularExpression fixed(
      R"(^((In|Out)(put)? ?\d|Aux( Mix)?|Matrix|Delay|Comp|Gate|Gain|Mag|Phase|Limit|Clip.*|AutoM|Default Preset|Language|English|Troditional Chinese|[^a-z]*|[-+\d. ]+ms.*)$)");
  // One Chinese character is enough for a caption to count as translated. The rest must match the
  // pattern above, whose part without small letters also admits empty captions, numbers and
  // abbreviations: "EQ" would pass, "Ratio" would not.
  const QRegularExpression han(R"(\p{Han})");
  // Searches all objects and not just widgets, because menu items carry captions too.
  for (QObject* component : editor.Main().findChildren<QObject*>()) {
    const auto* widget = qobject_cast<QWidget*>(component);
    // A widget is skipped if it belongs to another window or is one itself. Any other object is
    // skipped unless its Visible property is true, which also drops objects that have no such
    // property.
    if (widget ? widget->window() != &editor.Main() || widget->isWindow() : !component->property("Visible").toBool())
      continue;
    const QString caption = component->property("Caption").toString();
    if (caption.contains(han)) continue;
    EXPECT_TRUE(caption.contains(fixed)) << qPrintable(component->objectName() + ": " + caption);
    // The pattern lets these four words through, but they may stay in English on the menu buttons
    // only; as the caption of a parameter they should have been translated.
    if (caption == "Gain" || caption == "Gate" || caption == "Comp" || caption == "Delay") {
      EXPECT_TRUE(component->objectName().startsWith("btnMenu")) << qPrintable(component->objectName());
    }
  }

  editor.Click("English");
  const std::pair<const char*, const char*> expected[] = {
      {"btnPhaseBackupOut2", "Inverse"}, {"btnPhaseBackupOut3", "Normal"}, {"btnLineBackupInC", "Mic"},
      {"btnLineBackupInD", "Line"},      {"btnCameraOnOffEff", "On"},      {"lbCompRatioOut8", "Ratio"},
      {"lbHighCutFreqOut1", "LowPass"},  {"btnMenuLink", "OnLine"},        {"ledEqResetEff", "EQ Reset"}};
  for (const auto& [name, caption] : expected) EXPECT_EQ(editor.Find(name).Caption(), caption) << name;
  // The item is named after the state but captioned with what it does, so it offers to disconnect
  // while online.
  EXPECT_EQ(editor.Find<TMenuItem>("Connected").Caption(), "Disconnect");
  EXPECT_THAT(editor.Sent(), IsEmpty());
}

TEST(SingleInstance, ASecondCopyCallsTheFirstAndAnEndedOneBlocksNobody) {
  const QTemporaryDir folder;
  auto first = std::make_unique<SingleInstance>(folder.path());
  ASSERT_TRUE(first->Claim());
  const SignalCounter calls(*first, &SingleInstance::AnotherCopyStarted);
  // The temporary copy is refused, and its call must reach the first one, which hears of it once
  // events are handled in the wait below.
  EXPECT_FALSE(SingleInstance(folder.path()).Claim());
  EXPECT_TRUE(WaitFor([&] { return calls.Count == 1; }));
  first.reset();
  EXPECT_TRUE(SingleInstance(folder.path()).Claim());
}

TEST(SingleInstance, TheFilesOfACrashedCopyDoNotBlockTheStart) {
  const QTemporaryDir crashed, folder;
  SingleInstance other(crashed.path());
  ASSERT_TRUE(other.Claim());
  // The names are taken from a living copy, so the test needs no list of them. Sockets count as
  // system files in Qt and would be left out without QDir::System.
  for (const QString& name : QDir(crashed.path()).entryList(QDir::Files | QDir::System)) {
    QFile leftOver(folder.filePath(name));
    ASSERT_TRUE(leftOver.open(QIODevice::WriteOnly));
    leftOver.write("2000000000\nkorvex44-editor\n");  // no process has this number
    leftOver.close();
    Age(leftOver.fileName());
  }

  SingleInstance instance(folder.path());
  ASSERT_TRUE(instance.Claim());
  // Being called proves that the new copy also listens, although a left-over file lay where its
  // socket belongs.
  const SignalCounter calls(instance, &SingleInstance::AnotherCopyStarted);
  EXPECT_FALSE(SingleInstance(folder.path()).Claim());
  EXPECT_TRUE(WaitFor([&] { return calls.Count == 1; }));
}

TEST(SingleInstance, ALockFileThatNoProcessHoldsIsTakenOverAtOnceAndNotRead) {
  // Returns a function that makes such a file at a given path. A size below zero keeps the length
  // as written; otherwise the file is stretched to `size` without writing the bytes between.
  const auto write = [](const QByteArray& bytes, qint64 size = -1) {
    return [=](const QString& path) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
      if (size >= 0) {
        ASSERT_TRUE(file.resize(size));
      }
      file.close();
      // Must follow the close, since writing out the buffer would make the file new again.
      Age(path);
    };
  };
  const std::pair<const char*, std::function<void(const QString&)>> kinds[] = {
      {"empty", write("")},
      {"garbage", write("\x7F\x01 no lock\n\n")},
      {"another host's", write("1\nkorvex44-editor\nanother-host\n\n\n")},
      {"large and sparse", write("", kLargeLock)},
      {"a link to a large file",
       [&](const QString& path) {
         write("", kLargeLock)(path + ".target");
         ASSERT_TRUE(QFile::link(path + ".target", path));
       }},
  };
  for (const auto& [kind, make] : kinds) {
    SCOPED_TRACE(kind);
    const QTemporaryDir folder;
    make(folder.filePath("korvex44-editor.lock"));
    // Answers where a copy listens, but holds no lock: it is no copy, and a start that called it would end.
    QLocalServer stranger;
    ASSERT_TRUE(stranger.listen(folder.filePath("korvex44-editor.socket")));
    const SignalCounter strangerCalls(stranger, &QLocalServer::newConnection);

    SingleInstance instance(folder.path());
    // Taken right before the claim, so that making the files does not count.
    const qint64 before = BytesReadSoFar();
    EXPECT_TRUE(instance.Claim());
    EXPECT_LT(BytesReadSoFar() - before, kMostReadOfALock);
    const SignalCounter calls(instance, &SingleInstance::AnotherCopyStarted);
    // The second start has to find the new copy and not the stranger at the same socket name, so
    // the claim must have taken the name over: one call here, none there.
    EXPECT_FALSE(SingleInstance(folder.path()).Claim()) << "the lock is taken";
    EXPECT_TRUE(WaitFor([&] { return calls.Count == 1; }));
    EXPECT_EQ(strangerCalls.Count, 0);
  }
}

TEST(SingleInstance, OnlyACopyThatAnswersStopsTheStartAndItsLockIsNotRead) {
  const QTemporaryDir folder;
  SingleInstance first(folder.path());
  ASSERT_TRUE(first.Claim());
  // Whatever the running copy's lock file has come to hold, here a gigabyte without a line end.
  QFile held(folder.filePath("korvex44-editor.lock"));
  // The contents change under the running copy while its lock stays in force, as the refused claim
  // below shows.
  ASSERT_TRUE(held.open(QIODevice::WriteOnly | QIODevice::Truncate) && held.resize(kLargeLock));
  const SignalCounter calls(first, &SingleInstance::AnotherCopyStarted);
  const qint64 before = BytesReadSoFar();
  // The second argument is how long to wait for an answer. A minute leaves time for the reply to
  // come; the 10 ms further down end the wait for a holder that stays silent.
  EXPECT_FALSE(SingleInstance(folder.path(), 1min).Claim());
  EXPECT_LT(BytesReadSoFar() - before, kMostReadOfALock);
  EXPECT_TRUE(WaitFor([&] { return calls.Count == 1; }));

  // A process that holds the lock but never answers, as a copy that hangs before it listens.
  const QTemporaryDir hung;
  QLockFile hungLock(hung.filePath("korvex44-editor.lock"));
  ASSERT_TRUE(hungLock.tryLock());
  // The start goes on although the lock cannot be had, and it must not delete the file of the
  // process that holds it.
  EXPECT_TRUE(SingleInstance(hung.path(), 10ms).Claim());
  EXPECT_TRUE(QFile::exists(hungLock.fileName())) << "a held lock stays";
}

TEST(SingleInstance, ALockFileThatAnotherCopyHasJustMadeIsLeftToIt) {
  // The moment between the making of the file and its lock, as when the program is started twice at once: the other
  // copy holds the lock by the time it answers.
  const QTemporaryDir folder;
  QFile justMade(folder.filePath("korvex44-editor.lock"));
  ASSERT_TRUE(justMade.open(QIODevice::WriteOnly));
  // Not aged, unlike the empty file in the earlier test: its fresh time alone tells a copy that is
  // just starting from a left-over, so the claim must ask at the socket instead of taking the
  // file.
  justMade.close();
  QLocalServer other;
  ASSERT_TRUE(other.listen(folder.filePath("korvex44-editor.socket")));
  const SignalCounter calls(other, &QLocalServer::newConnection);
  EXPECT_FALSE(SingleInstance(folder.path(), 1min).Claim());
  EXPECT_TRUE(WaitFor([&] { return calls.Count == 1; }));
  EXPECT_TRUE(justMade.exists()) << "the other copy's lock stays";
}

TEST(SingleInstance, APipeInPlaceOfTheLockDoesNotHoldUpTheStart) {
  const QTemporaryDir folder;
  // Opening a pipe for reading normally blocks until somebody writes to it, and nobody does here.
  const TUnwrittenPipe pipe(folder.filePath("korvex44-editor.lock"));
  EXPECT_TRUE(SingleInstance(folder.path()).Claim());
  EXPECT_FALSE(pipe.Waited());
}

TEST(SingleInstance, AMinimisedWindowComesBackAsItWas) {
  TestForm form;
  // Both flags are set, as for a maximised window that was then minimised. Bringing it back must
  // clear the second and keep the first; a plain return to normal size would lose it.
  form.setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
  BringWindowToFront(form);
  EXPECT_FALSE(form.isMinimized());
  EXPECT_TRUE(form.isMaximized());
}
