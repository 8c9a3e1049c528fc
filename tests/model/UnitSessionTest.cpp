/*
 * Drives the session, the model and the link against a simulated device, then compares what the
 * device received, what the model and the lists hold and what was written to disk. Dialogs are
 * answered by watchers from When, AnswerFileDialog or AnswerMessageBox, which a test arms before
 * the command that opens the dialog and keeps in a variable until it has been served. Connect
 * empties the request log once the link is idle, so SettledRequests returns what the test itself
 * caused afterwards. The last two tests need no device: one probes the code ranges of both file
 * formats, the other the channel name dialog.
 */
#include "model/UnitSession.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWindow>

#include "common/Information.h"
#include "common/Process.h"
#include "link/DeviceLink.h"
#include "model/Names.h"
#include "platform/Files.h"
#include "platform/TextControls.h"
#include "support/device/DeviceServer.h"
#include "support/ui/Input.h"

namespace {

using testing::ElementsAre;

// Offset of a preset's block in a whole-unit file: 35 bytes come first, then 21 blocks of 1260
// bytes. Preset 1 starts at 35, preset 5 at 35 + 1260 * 4 = 5075 and preset 21 at 25235, so the
// file ends at 26495.
constexpr qsizetype BlockAt(int preset) { return 35 + 1260 * (preset - 1); }

// Overwrites as many bytes as it is given, so the length stays the same as long as the patch lies
// inside the file. The file is taken by value, which leaves the caller's array as it was.
QByteArray Patched(QByteArray file, qsizetype at, const QByteArray& bytes) {
  return file.replace(at, bytes.size(), bytes);
}

/// The block of a whole-unit file that holds the factory setting as user preset 1 to 21.
QByteArray StoredBlock(int preset) {
  // Three bytes precede the body: the preset number, 0xFF and zero. The zero is added as a char
  // because a zero inside a string literal would end the text there. With a body of 1246 bytes the
  // result has 1249, which leaves the last 11 bytes of a 1260-byte block untouched when it is
  // patched in.
  return QByteArray(1, char(preset)) + "\xFF" + '\0' + QByteArrayView(SimulatedSetting().PresetBody()).toByteArray();
}

/// The model, its dialogs and a link to a simulated device on the loopback interface.
class Session : public testing::Test {
 protected:
  // Takes the port as an argument because it is known only once the server runs; the fixture
  // passes server.Port() when it builds the link.
  static LinkEnvironment Loopback(std::uint16_t port) {
    LinkEnvironment environment{.DeviceAddress = kLoopbackAddress, .DevicePort = port};
    environment.Times.LevelPoll = environment.Times.KeepAliveInterval = 600'000;  // keeps the request log exact
    environment.Times.Disconnect = 1;
    return environment;
  }

  void Connect() {
    // The counter runs on through the whole test, so the wait is for one more refresh than before,
    // not for a fixed number. That lets a test connect several times.
    const int before = refreshes.Count;
    link.ConnectNet();
    ASSERT_TRUE(WaitFor([&] { return refreshes.Count > before; }));
    Settle();
    // Clearing comes after Settle, since the requests of the connection itself, and the one Settle
    // adds, would otherwise show up in the test's log.
    device.ClearLog();
  }

  /// Waits until the device has answered everything queued so far.
  void Settle() {
    bool answered = false;
    // The link answers requests in the order they were queued, so the callback of this harmless
    // query runs after everything ahead of it. It leaves one entry of its own in the log.
    link.SendThen(CM_MCS_CMD(1, ccGetPresetNumber), [&] { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
  }

  std::vector<LCmd> SettledRequests() {
    Settle();
    std::vector<LCmd> requests = device.Requests();
    // Drops the query that Settle has just added, which is the last entry. Whatever else the link
    // sent since the log was cleared stays in, including keep-alives.
    requests.pop_back();
    return requests;
  }

  /// U02 and U05 are stored, with settings that differ from each other and in the last bytes of the body.
  void StockDevice() {
    for (int preset : {2, 5}) {
      // The gain goes to the channel with the preset's own number: U02 holds 102 on channel 2 and
      // U05 holds 105 on channel 5. The setting is changed before it is stored, and carries over,
      // so U05 contains the values of U02 as well.
      device.Execute(CM_MCS_GAIN(1, preset, 100 + preset));
      device.Execute(CM_MCS_DSP_SUB_CTRL(1, 1, preset, 1, 0x80 + preset));
      device.Edit([&](DeviceState& state) { state.StorePreset(preset, "Show " + std::to_string(preset)); });
    }
    // Reversing the bytes gives the memory a content that differs from the factory's, so a test
    // can tell a restored memory from one that was merely reset.
    device.Edit([](DeviceState& state) { std::ranges::reverse(state.Eeprom); });
  }

  /// The device holds the request with that code that follows `skip` of them, while the progress is noted in `seen`.
  [[nodiscard]] std::shared_ptr<void> ProgressAt(std::uint8_t code, int skip, std::pair<int, int>& seen) {
    // With a skip of 25, requests 1 to 25 are answered and the 26th is held. The count then
    // exceeds 25, the watcher reads the progress while the transfer stands still, and Release lets
    // it go on. `seen` is captured by reference and must outlive the returned handle.
    device.Inject({.Code = code, .Skip = skip, .Hold = true});
    return When([=, this] { return device.CountOf(code) > skip; },
                [&seen, this] {
                  seen = {progress.Position(), progress.Maximum()};
                  device.Release();
                });
  }

  /// The device falls silent at a request with that code, after answering `skip` of them, and the link is given up.
  [[nodiscard]] std::shared_ptr<void> LoseLinkAt(std::uint8_t code, int skip = 0) {
    // Ending the link from the watcher, as soon as the unanswered request has arrived, fixes the
    // exact point of the loss. The returned handle has to be kept until then, or nobody ends the
    // link.
    device.Inject({.Code = code, .Skip = skip, .Drop = true});
    return When([=, this] { return device.CountOf(code) > skip; }, [this] { link.EndAsLostLink(); });
  }

  void WithFile(void (UnitSession::*command)(), const QString& path) {
    // Armed before the command runs, because the command opens the dialog itself and the answer
    // has to come from within that call. The handle lives until the command returns.
    const auto chooser = AnswerFileDialog(path);
    (session.*command)();
  }

  QString Write(const QByteArray& bytes) {
    // The same file name serves every call, so a second call replaces the content of the first.
    // Use the path before writing again.
    SaveFile(folder.filePath("given"), bytes);
    return folder.filePath("given");
  }

  QString MessageOf(const std::function<void()>& action) {
    // The watcher closes the message while `action` is still running, and the text is read
    // afterwards. This fits commands that show their message before they return; for one that
    // reports later, wait for the message as the failed upload does.
    const auto reader = When([&] { return information.isVisible(); }, [&] { information.Close(); });
    action();
    return information.Message();
  }

  QByteArray Upload() {
    const QString path = folder.filePath("unit.unt");
    const auto chooser = AnswerFileDialog(folder.filePath("unit"));
    session.UploadClick();
    // The save may follow after UploadClick has returned, so the file is waited for. It must not
    // exist beforehand, or the wait ends at once and old content is returned. The check is an
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(path); }));
    return ReadFile(path);
  }

  TPresetList& List(bool storing) {
    // The lists and the name dialog are found by object name among the children of the main
    // window. The result is dereferenced unchecked, so renaming a form breaks these helpers at run
    // time and not when compiling.
    return *window.findChild<TPresetList*>(storing ? "fmStorePreset" : "fmRecallPreset");
  }
  TForm& NameDialog() { return *window.findChild<TForm*>("fmStoreName"); }

  /// Opens a list, picks a row, and calls `inNameDialog` once that dialog has the keyboard.
  void Pick(bool storing, int row, const std::function<void(TEdit& edName)>& inNameDialog) {
    auto& rows = List(storing).Find<TListView>("vledPresetName");
    const auto user = When([&] { return List(storing).isVisible(); },
                           [&] {
                             // The row is reached by a key press, as a user would, and that opens
                             // the name dialog. For row 4 the selection is put on 3 and Down moves
                             // it to 4; row 0 has no row above it, so the selection is cleared
                             // with -1 and Home goes to the top.
                             rows.SetItemIndex(row - 1);
                             KeyClick(rows, row == 0 ? Qt::Key_Home : Qt::Key_Down);
                             ASSERT_TRUE(WaitFor([&] { return NameDialog().isActiveWindow(); }));
                             inNameDialog(NameDialog().Find<TEdit>("edName"));
                           });
    // The watcher above must exist before this call, which shows the list. In the store list row 0
    // is U01, so row 3 is U04; the recall list starts with the factory preset, so there row 4 is
    // U04.
    storing ? session.bStoreClick() : session.bRecallClick();
  }

  void Store(int row, const QString& name) {
    Pick(true, row, [&](TEdit& edName) {
      TypeText(edName, name);
      KeyClick(edName, Qt::Key_Return);
    });
  }

  // Declaration order matters: the server needs the device, the link needs the port of the running
  // server and the progress window, and the session refers to nearly all of them. Members are
  // destroyed in reverse, so the session goes before the objects it refers to.
  QTemporaryDir folder;
  SimulatedDevice device;
  TcpDeviceServer server{device};
  LanguageTexts texts;
  TestForm window;
  TfmInformation information{texts, &window};
  TfmProcess progress{texts, &window};
  DeviceLink link{Loopback(server.Port()), progress};
  LUnitControl model;
  UnitSession session{{model, link, information, window}, texts};
  SignalCounter refreshes{session, &UnitSession::ModelReplaced};
};

TEST_F(Session, ConnectingFillsTheModelAndTheListsAndEditsReachTheDevice) {
  StockDevice();
  device.Edit([](DeviceState& state) {
    state.DeviceId = 9;
    // The length is given because the name contains a zero byte, at which a plain literal would
    // stop. The list shows the line ends and the zero as spaces and pads the name to 14
    // characters.
    state.StorePreset(21, std::string("A\r\nB\0C", 6));
  });
  // Set before connecting, so that the link speaks to the device under the number it has just been
  // given.
  link.SetDeviceId(9);
  Connect();

  EXPECT_EQ(EncodeStreamBody(model.Image()), device.State().Setting.Body());
  EXPECT_EQ(model.StoredPresetCount(), 3);
  // Both lists show the same preset one row apart, since the recall list has the factory preset in
  // row 0.
  EXPECT_EQ(List(true).RowName(4), "Show 5        ");
  EXPECT_EQ(List(false).RowName(5), "Show 5        ");
  EXPECT_EQ(List(false).RowName(21), "A  B C        ");
  EXPECT_EQ(List(false).RowName(0), "Default Preset");

  model.SetGain(8, 200);
  EXPECT_THAT(SettledRequests(), ElementsAre(CM_MCS_GAIN(9, 8, 200)));
}

TEST_F(Session, AWaitingCommandThatClearsOtherSettingsIsNotReplaced) {
  Connect();
  model.SetMicGainStep(0, 5);  // in flight while the rest is queued
  model.SetPhantom(0, true);
  // Of two waiting commands for one setting, the later could normally stand in for the earlier.
  // Here the model has switched phantom off on the way through the steps, so dropping a step could
  // leave it on in the device. The effect bus is put through the same sequence for the automatic
  // mixer's input mask.
  for (const int step : {0, 1}) model.SetMicGainStep(0, step);
  for (const int selection : {0, 1}) model.SetMatrixMask(kEffectBus, selection);
  Settle();

  EXPECT_FALSE(model.GetPhantom(0));
  EXPECT_EQ(model.GetAutoMix().InputMask, 0);
  // Comparing the whole image with the device's setting catches a side effect that happened on one
  // side only.
  EXPECT_EQ(EncodeStreamBody(model.Image()), device.State().Setting.Body());
}

TEST_F(Session, AnEditMadeDuringAReadIsNotUndoneByIt) {
  Connect();
  // The read stops at its 21st packet. The gain of channel 0 came with an earlier one, so the data
  // being collected still has the old value when the edit is made.
  device.Inject({.Code = ccGetParameterPacket, .Skip = 20, .Hold = true});
  const auto edit = When([&] { return device.CountOf(ccGetParameterPacket) > 20; },
                         [&] {
                           model.SetGain(0, 111);  // its packet has been read already
                           device.Release();
                         });
  const int before = refreshes.Count;
  link.SendAndReload(CM_MCS_CMD(1, ccKeepAlive));
  ASSERT_TRUE(WaitFor([&] { return refreshes.Count > before; }));

  // Both sides are checked: the refreshed model must keep 111 although the packets said otherwise,
  // and the device must have received it.
  EXPECT_EQ(model.GetGain(0), 111);
  EXPECT_EQ(EncodeStreamBody(model.Image()), device.State().Setting.Body());
}

TEST_F(Session, SavesThePresetUnderItsFinalName) {
  // The extension given is replaced by .prs, so "live.old" is written as "live.prs".
  WithFile(&UnitSession::SaveClick, folder.filePath("live.old"));
  const QByteArray saved = ReadFile(folder.filePath("live.prs"));
  // 16 bytes of header, 1246 bytes of preset body and the closing line end make 1264. The body
  // begins with the 14 characters of the preset name, followed directly by the first channel name.
  EXPECT_EQ(saved.size(), 1264);
  EXPECT_TRUE(saved.startsWith("*ZELKKORVEX44V12Default PresetIn1") && saved.endsWith("\r\n"));
  EXPECT_EQ(model.SerializePreset() + "\r\n", saved);

  // Changing the model first makes the second file differ from the first, so the last check shows
  // that the file was really replaced.
  model.SetGain(0, 1);
  QString question;
  const auto consent = AnswerMessageBox(question);
  // The name typed is "live", but the question must be about "live.prs", the file that would be
  // lost.
  WithFile(&UnitSession::SaveClick, folder.filePath("live"));
  EXPECT_TRUE(question.startsWith("live.prs"));
  EXPECT_NE(ReadFile(folder.filePath("live.prs")), saved);
}

TEST_F(Session, AFailedSaveNamesTheFileAndTheReasonInTheChosenLanguage) {
  // No file can be made in /proc, whoever asks. The reason is the system's, in Qt's words for it.
  const QString reason = [] {
    // The expected reason is taken from the same class of file on the same path, so the test does
    // not depend on the wording of a certain system or library.
    QSaveFile probe("/proc/live.prs");
    EXPECT_FALSE(probe.open(QIODevice::WriteOnly));
    return probe.errorString();
  }();
  ASSERT_FALSE(reason.isEmpty());
  EXPECT_EQ(MessageOf([&] { WithFile(&UnitSession::SaveClick, "/proc/live"); }),
            "The file \"live.prs\" could not be saved: " + reason);

  // A long name is shortened in its middle, so that the message keeps to its lines.
  const QString longName = QString("Sunday service, main hall, ") + "with the choir and the band";
  // Armed ahead of the watcher in MessageOf, which closes the window, so that the picture is taken
  // while the message still shows.
  const auto sheet = When([&] { return information.isVisible(); }, [&] { SaveSheet(information, "save-error-en"); });
  // The shortened name keeps 20 characters in front, an ellipsis and 19 at the end, 40 in all, and
  // the extension stays readable.
  EXPECT_EQ(MessageOf([&] { WithFile(&UnitSession::SaveClick, "/proc/" + longName); }),
            "The file \"Sunday service, main\u2026ir and the band.prs\" could not be saved: " + reason);

  texts.SetLanguage(TLanguage::ChineseGB);
  const auto chineseSheet =
      When([&] { return information.isVisible(); }, [&] { SaveSheet(information, "save-error-zh"); });
  const QString chinese = MessageOf([&] { WithFile(&UnitSession::SaveClick, "/proc/live"); });
  EXPECT_TRUE(chinese.startsWith("无法保存文件“live.prs”：")) << chinese.toStdString();
  // The English reason is itself the key under which Qt's translation is looked up, so the ending
  // can be compared without writing out the Chinese text.
  EXPECT_TRUE(chinese.endsWith(QCoreApplication::translate("QIODevice", reason.toUtf8().constData())));
  texts.SetLanguage(TLanguage::English);

  // An upload that cannot be saved says the same, once the presets have been read.
  StockDevice();
  Connect();
  QString uploaded;
  const auto chooser = AnswerFileDialog("/proc/unit");
  // MessageOf does not fit here: the message appears after the presets have been read, which may
  // be later than the return of UploadClick. The text is therefore kept by the watcher and waited
  // for.
  const auto reader = When([&] { return information.isVisible(); },
                           [&] {
                             uploaded = information.Message();
                             information.Close();
                           });
  session.UploadClick();
  ASSERT_TRUE(WaitFor([&] { return !uploaded.isEmpty(); }));
  EXPECT_EQ(uploaded, "The file \"unit.unt\" could not be saved: " + reason);
  EXPECT_FALSE(QFile::exists("/proc/live.prs") || QFile::exists("/proc/unit.unt"));
}

TEST_F(Session, TheFolderForFilesIsTheDocumentsFolderForAnInstalledProgramOrOneWhoseFolderTakesNoFile) {
  // A home of the test's own, so that its documents folder lies there.
  const QByteArray home = qgetenv("HOME");
  // The standard documents location follows HOME, so redirecting it keeps the test away from the
  // user's real folders. The variable belongs to the whole process and is put back at the end.
  qputenv("HOME", folder.path().toUtf8());
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(documents.startsWith(folder.path())) << documents.toStdString();

  // The folders take files, as they do for the administrator; "programs" stands for a folder of installed programs.
  const QString programs = folder.filePath("programs");
  // "programs-own" begins with the same letters as "programs" without lying inside it, so
  // comparing paths as plain text prefixes would fail that case.
  for (const char* made : {"programs/bin", "programs-own", "build"}) QDir(folder.path()).mkpath(made);
  QFile::link(folder.filePath("programs/bin"), folder.filePath("linked"));
  const std::pair<QString, QString> cases[] = {
      {folder.filePath("build"), folder.filePath("build")},  // a program run where it was built
      {programs, documents},
      {folder.filePath("programs/bin"), documents},
      {folder.filePath("linked"), documents},  // started through a link into the installed folders
      {folder.filePath("programs-own"), folder.filePath("programs-own")},  // beside them, not inside
      {"/proc", documents},                                                // takes no file
  };
  for (const auto& [program, expected] : cases)
    EXPECT_EQ(FolderForFiles(program, {programs}), expected) << program.toStdString();
  // Without a second argument the function uses its own list of folders for installed programs.
  for (const char* system : {"/usr/bin", "/usr/local/bin", "/opt/korvex44/bin", "/bin"})
    EXPECT_EQ(FolderForFiles(system), documents) << system;
  EXPECT_FALSE(QFileInfo::exists(documents)) << "a missing documents folder is named, not made";
  qputenv("HOME", home);
}

TEST_F(Session, SavingOverAFileAsksInTheChosenLanguageAndReturnsToTheProgramFolder) {
  SaveFile(folder.filePath("live.prs"), "old");
  const QString started = QDir::currentPath();
  struct Seen {
    QStringList buttons;
    QString question, yes;
  };
  // Saves through the real dialogs and returns the texts they showed. An empty path stands for
  // cancelling.
  const auto save = [&](const QString& path) {
    Seen seen;
    const auto chooser =
        When([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
             [&] {
               QDialog& dialog = *qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
               for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
                 seen.buttons << button->text();
               SaveSheet(dialog, texts.Language() == TLanguage::English ? "save-dialog-en" : "save-dialog-zh");
               // "fileNameEdit" is the name of the input line in Qt's own file dialog; a native
               // dialog of the platform would have no such child.
               dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
               path.isEmpty() ? dialog.reject() : dialog.accept();
             });
    // No question is expected after cancelling, so no watcher is armed for it.
    const auto consent = path.isEmpty()
                             ? nullptr
                             : When([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
                                    [&] {
                                      auto& box = *qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                                      seen.question = box.text();
                                      seen.yes = box.button(QMessageBox::Yes)->text();
                                      box.button(QMessageBox::Yes)->click();
                                    });
    // The working folder is moved away from the program's folder first; otherwise the return to it
    // could not be seen.
    QDir::setCurrent(folder.path());
    session.SaveClick();
    return seen;
  };

  texts.SetLanguage(TLanguage::ChineseGB);
  const Seen chinese = save(folder.filePath("live"));
  EXPECT_THAT(chinese.buttons, testing::UnorderedElementsAre("保存", "取消"));
  EXPECT_EQ(chinese.question.left(9), "live.prs ");
  EXPECT_FALSE(chinese.question.contains("exists")) << chinese.question.toStdString();
  EXPECT_EQ(chinese.yes, "是(&Y)");
  EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
  // The three bytes of "old" have given way to a complete preset file.
  EXPECT_EQ(ReadFile(folder.filePath("live.prs")).size(), 1264);

  texts.SetLanguage(TLanguage::English);
  const Seen english = save(folder.filePath("live"));
  EXPECT_THAT(english.buttons, testing::UnorderedElementsAre("Save", "Cancel"));
  EXPECT_EQ(english.question, "live.prs already exists.\nDo you want to replace it?");
  EXPECT_EQ(english.yes, "&Yes");

  save("");
  EXPECT_EQ(QDir::currentPath(), folder.path()) << "a cancelled save changes nothing";
  // The working folder is shared by the whole process, so it is restored for the tests that
  // follow.
  QDir::setCurrent(started);
}

TEST_F(Session, ARefusedPresetFileChangesAndSendsNothing) {
  const QByteArray good = model.SerializePreset() + "\r\n";
  StockDevice();
  Connect();
  const ParameterImage before = model.Image();

  // The files are one byte short, one byte too long, and of the right length with the last
  // character of the 16-byte header changed, which turns V12 into V13.
  for (const QByteArray& file : {good.chopped(1), QByteArray(good + ' '), Patched(good, 15, "3")})
    EXPECT_EQ(MessageOf([&] { WithFile(&UnitSession::OpenClick, Write(file)); }), "Open File Error !!");

  EXPECT_EQ(model.Image(), before);
  EXPECT_THAT(SettledRequests(), testing::IsEmpty());
}

TEST_F(Session, OpeningAPresetWaitsUntilTheDeviceHoldsIt) {
  StockDevice();
  // The stored presets are counted from zero here, so index 4 is U05, whose gain on channel 5 is
  // 105.
  const ByteVector body = device.State().Presets[4];
  // The body replaces everything between the 16-byte header and the line end.
  const QString path = Write(Patched(model.SerializePreset() + "\r\n", 16, QByteArrayView(body).toByteArray()));
  // After the reset the device no longer holds these values, so finding them there later proves
  // that they came from the file.
  device.Execute(CM_MCS_CMD(1, ccFactoryReset));
  // While the choice is announced, sending must be suppressed, or setting the controls would send
  // requests of its own.
  QObject::connect(&session, &UnitSession::PresetFileChosen, [&] { EXPECT_TRUE(model.GetSuppressSend()); });

  WithFile(&UnitSession::OpenClick, path);  // offline there is nothing to wait for
  EXPECT_EQ(model.GetGain(5), 105);
  EXPECT_EQ(refreshes.Count, 1);

  Connect();
  // A level request from before the load is answered only once the progress window is up.
  device.Inject({.Code = ccGetLevels, .Hold = true});
  link.SendCommand(CM_MCS_CMD(1, ccGetLevels));
  const auto release =
      When([&] { return progress.isVisible() && device.CountOf(ccGetLevels); }, [&] { device.Release(); });
  WithFile(&UnitSession::OpenClick, path);

  // Nothing is waited for in between: the device must hold the preset by the time OpenClick
  // returns.
  EXPECT_EQ(device.State().Setting.PresetBody(), body);
  EXPECT_EQ(SettledRequests().size(), 293 + 3);  // two level requests and the closing keep-alive
}

TEST_F(Session, AStoredPresetIsRecalled) {
  Connect();
  model.SetGain(0, 222);
  Store(3, "Live");

  // The order matters: the gain must arrive before the store, since the device stores its current
  // setting, and the name before the command that files it. Row 3 of the store list is U04, hence
  // the 4.
  EXPECT_THAT(SettledRequests(),
              ElementsAre(CM_MCS_GAIN(1, 0, 222), CM_MCS_PRESETNAME(1, ByteVector{'L', 'i', 'v', 'e'}),
                          CM_MCS_CMD(1, ccStorePreset, 4), CM_MCS_CMD(1, ccKeepAlive)));
  EXPECT_TRUE(model.IsPresetSlotUsed(3) && link.IsLevelPolling());
  EXPECT_EQ(List(true).RowName(3), "Live          ");

  const auto recall = [&](int row, const char* title, const char* name) {
    Pick(false, row, [&](TEdit& edName) {
      EXPECT_EQ(NameDialog().Find<TControl>("lTitle").Caption(), title);
      EXPECT_EQ(edName.Text(), name);
      EXPECT_FALSE(edName.Enabled());
      MouseClick(NameDialog().Find<TControl>("btnOK"));
    });
    EXPECT_EQ(link.CurrentPreset(), row);
    EXPECT_EQ(model.GetPresetName(), EncodePresetName(QString(name)));
  };
  // Recalling the factory preset first puts the gain back to 0, so the 222 after the second recall
  // can only come from the stored preset.
  recall(0, "F00 : ", "Default Preset");
  EXPECT_EQ(model.GetGain(0), 0);
  recall(4, "U04 : ", "Live");
  EXPECT_EQ(model.GetGain(0), 222);
}

TEST_F(Session, AnOfflineOrBrokenStoreIsNeverFinishedLater) {
  Store(1, "Offline");
  EXPECT_EQ(List(false).RowName(2), "Offline       ");
  EXPECT_EQ(model.Image(), DefaultParameterImage());

  // What the device has not taken changes nothing here.
  for (const std::uint8_t cut : {ccPresetName, ccStorePreset, ccRecallPreset}) {
    // The previous round ended with a lost link, so each round connects anew and notes the state
    // it must find unchanged.
    Connect();
    const int current = link.CurrentPreset(), stored = model.StoredPresetCount();
    const QString row = List(true).RowName(2);
    const ParameterImage before = model.Image();
    const auto loss = LoseLinkAt(cut);
    if (cut == ccRecallPreset)
      Pick(false, 4, [&](TEdit&) { MouseClick(NameDialog().Find<TControl>("btnOK")); });
    else
      Store(2, "Broken");
    EXPECT_FALSE(link.IsConnected());
    EXPECT_EQ(List(true).RowName(2), row);
    EXPECT_EQ(model.Image(), before);
    EXPECT_EQ(model.StoredPresetCount(), stored);
    EXPECT_EQ(link.CurrentPreset(), current);
  }

  // A store or recall left over from the broken rounds would now appear in the log next to the
  // mute.
  Connect();
  model.SetMute(0, 1);
  EXPECT_THAT(SettledRequests(), ElementsAre(CM_MCS_MUTE(1, 0, true)));
}

TEST_F(Session, CancellingTheNameLeavesTheListOpen) {
  StockDevice();
  Connect();
  for (const auto& [language, tag] : {std::pair{TLanguage::ChineseGB, "-zh"}, {TLanguage::English, "-en"}}) {
    texts.SetLanguage(language);
    for (bool storing : {true, false}) {
      Pick(storing, 4, [&](TEdit&) {
        SaveSheet(List(storing), List(storing).Name() + tag);
        SaveSheet(NameDialog(), List(storing).Name() + "-name" + tag);
        // Escape goes to the name dialog and must close that one alone. The list is then closed by
        // its own button, which ends the command Pick has started.
        KeyClick(NameDialog(), Qt::Key_Escape);
        EXPECT_TRUE(List(storing).isVisible() && !NameDialog().isVisible());
        MouseClick(List(storing).Find<TControl>("bnCancel"));
      });
    }
  }
  EXPECT_THAT(SettledRequests(), testing::IsEmpty());
}

/// Does what a window system does with a press of the mouse: it activates the window beneath the pointer, which
/// raises it.
class ActivatedByPresses : public QObject {
 public:
  explicit ActivatedByPresses(QWindow& window) { window.installEventFilter(this); }
  int Activations = 0;  // of this window, from another

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The filter sees the press before the window does, and returning false passes it on. The cast
    // holds because the filter is installed on a QWindow and nothing else.
    if (event->type() == QEvent::MouseButtonPress) static_cast<QWindow*>(watched)->requestActivate();
    if (event->type() == QEvent::FocusIn) ++Activations;
    return false;
  }
};

TEST_F(Session, TheNameWindowStaysAboveTheListAfterADoubleClick) {
  for (bool storing : {true, false}) {
    const auto user =
        When([&] { return List(storing).isActiveWindow(); },
             [&] {
               QTreeWidget& rows = List(storing).Find<TListView>("vledPresetName").Body();
               QWindow& window = *List(storing).windowHandle();
               const ActivatedByPresses windowSystem(window);
               // Index 3 is the fourth row, which is U04 in the store list and U03 in the recall
               // list. The point is mapped from the viewport to the whole list window because the
               // click is delivered to the window.
               const QPoint row = rows.visualItemRect(rows.topLevelItem(3)).center();
               QTest::mouseDClick(&window, Qt::LeftButton, {}, rows.viewport()->mapTo(&List(storing), row));
               // The second press gave the list the keyboard, and the name window takes it back.
               EXPECT_TRUE(WaitFor([&] { return windowSystem.Activations > 0; }));
               EXPECT_TRUE(WaitFor([&] { return NameDialog().isActiveWindow(); }));
               EXPECT_EQ(NameDialog().Find<TControl>("lTitle").Caption(), storing ? "U04 : " : "U03 : ");
               KeyClick(NameDialog(), Qt::Key_Escape);
               MouseClick(List(storing).Find<TControl>("bnCancel"));
             });
    storing ? session.bStoreClick() : session.bRecallClick();
  }
}

TEST_F(Session, AnUploadedUnitIsRestoredIntoAWipedDevice) {
  StockDevice();
  const DeviceState stocked = device.State();
  Connect();
  const QByteArray file = Upload();

  EXPECT_EQ(file.size(), 26495);
  // An unused slot is filled with 1258 times 'd' and a line end, so it takes up as much room as a
  // stored one.
  EXPECT_EQ(file.mid(BlockAt(1), 1260), QByteArray(1258, 'd') + "\r\n");
  EXPECT_EQ(file.mid(BlockAt(5), 9), QByteArray("\x05\xFF\0Show 5", 9));
  // Each of the two stored presets takes one request to select it and 26 more, 54 together; with
  // the two others the log has 56.
  EXPECT_EQ(SettledRequests().size(), 1 + 2 * (1 + 26) + 1);

  device.Execute(CM_MCS_CMD(1, ccFactoryReset));
  device.ClearLog();
  std::pair<int, int> atTheLast;
  const auto look = ProgressAt(ccDownload, 25, atTheLast);          // the second preset's first packet
  // The cut removes 42 bytes from the block of U21, which is unused here. A file that stores U21
  // has to be longer.
  WithFile(&UnitSession::DownloadClick, Write(file.first(26453)));  // the shortest that is accepted
  EXPECT_TRUE(!window.Enabled() && progress.isVisible() && progress.isEnabled());
  // DownloadClick returns while the transfer is running, which is why the disabled window could be
  // seen above. Both conditions are needed, as the device may log the disconnect at another moment
  // than the link changes its state.
  ASSERT_TRUE(WaitFor([&] { return !link.IsConnected() && device.CountOf(ccDisconnect); }));

  // The vector starts as 52 download codes, of which the first two are then overwritten. That
  // leaves 25 for each of the two presets, between the reset and memory write and the closing
  // pair.
  ByteVector expected(2 + 2 * 25, ccDownload);
  expected[0] = ccFactoryReset;
  expected[1] = ccWriteEeprom;
  expected.insert(expected.end(), {ccMcuReset, ccDisconnect});
  EXPECT_EQ(device.RequestCodes(), expected);
  EXPECT_EQ(device.State().Presets, stocked.Presets);
  ByteVector eeprom = stocked.Eeprom;
  // The first byte of the memory is not restored from the file and keeps its factory value.
  eeprom[0] = DeviceState::FactoryEeprom()[0];
  EXPECT_EQ(device.State().Eeprom, eeprom);
  EXPECT_EQ(atTheLast, std::pair(1, 2)) << "a step for each preset, not for each slot";
  EXPECT_EQ(std::pair(progress.Position(), progress.Maximum()), std::pair(2, 2));
  EXPECT_TRUE(window.Enabled() && !progress.isVisible());
}

TEST_F(Session, TheUploadSavesWhatTheReadingEndedWithWhateverTheModelHoldsWhenTheSaveFollows) {
  StockDevice();
  Connect();
  const QString path = folder.filePath("unit.unt");
  const QByteArray read = Upload();
  // Without removing the first file, the wait below would succeed on it before the second save.
  QFile::remove(path);
  const auto chooser = AnswerFileDialog(folder.filePath("unit"));
  session.UploadClick();
  // What a new connection or a second upload would do in the moment before the save.
  model.SetEepromInfo(ByteVector(std::tuple_size_v<EepromInfo>, 0));
  ASSERT_TRUE(WaitFor([&] { return QFile::exists(path); }));
  EXPECT_EQ(ReadFile(path), read);
}

TEST_F(Session, TheUploadStepsOncePerPresetAndReturnsToTheProgramFolder) {
  StockDevice();
  Connect();
  std::pair<int, int> atTheLast;
  // The second selection is held, at which point one of the two presets is finished and the
  // position is 1 of 2.
  const auto look = ProgressAt(ccSelectStoredPreset, 1, atTheLast);
  const QString started = QDir::currentPath();
  QDir::setCurrent(folder.path());
  // An empty answer cancels the dialog. Unlike a cancelled preset save, this one does return to
  // the program's folder.
  const auto cancel = AnswerFileDialog("");
  session.UploadClick();
  ASSERT_TRUE(WaitFor([&] { return QDir::currentPath() == QCoreApplication::applicationDirPath(); }))
      << "also when the file is not saved";
  QDir::setCurrent(started);
  EXPECT_EQ(atTheLast, std::pair(1, 2));
  EXPECT_EQ(std::pair(progress.Position(), progress.Maximum()), std::pair(2, 2));
}

TEST_F(Session, ADamagedUnitFileSendsNothing) {
  const QByteArray empty = UnitFile().Serialize();
  const QByteArray withU21 = Patched(empty, BlockAt(21), StoredBlock(21));
  // The shortest file with U21 stored ends with its 1249 used bytes, at 25235 + 1249 = 26484.
  // Accepting it here shows that the file one byte shorter below fails for its length alone.
  ASSERT_TRUE(UnitFile::Parse(withU21.first(BlockAt(21) + 1249)));
  Connect();

  // In order: too short even without U21, a wrong first character, U21 cut by one byte, a block in
  // slot 3 that says it is preset 4, and a further block behind the last slot.
  for (const QByteArray& file : {empty.first(26452), Patched(empty, 0, "#"), withU21.first(BlockAt(21) + 1248),
                                 Patched(empty, BlockAt(3), StoredBlock(4)), QByteArray(empty + StoredBlock(22))})
    EXPECT_EQ(MessageOf([&] { WithFile(&UnitSession::DownloadClick, Write(file)); }), "Download File Error !!");

  EXPECT_THAT(SettledRequests(), testing::IsEmpty());
}

TEST_F(Session, TransfersNeedADeviceFromStartToEnd) {
  const QString connectFirst = "You Must Connect First !!";
  EXPECT_EQ(MessageOf([&] { session.UploadClick(); }), connectFirst);
  EXPECT_EQ(MessageOf([&] { session.DownloadClick(); }), connectFirst);
  Connect();
  EXPECT_EQ(MessageOf([&] { session.UploadClick(); }), "No Saving Preset Exist !!");

  const QString path = Write(Patched(UnitFile().Serialize(), BlockAt(1), StoredBlock(1)));
  {
    // Declared outside the watcher so that the answer to the file dialog outlives the callback
    // that arms it.
    std::shared_ptr<void> chooser;
    const auto unplug = When([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                             [&] {
                               // The link ends while the file dialog is open, so the connection
                               // must be checked again after a file has been chosen.
                               link.Disconnect();
                               chooser = AnswerFileDialog(path);
                             });
    EXPECT_EQ(MessageOf([&] { session.DownloadClick(); }), connectFirst);
  }

  Connect();
  const auto downloadLoss = LoseLinkAt(ccDownload, 10);
  WithFile(&UnitSession::DownloadClick, path);
  ASSERT_TRUE(WaitFor([&] { return !link.IsConnected(); }));
  EXPECT_TRUE(window.Enabled() && !progress.isVisible());

  StockDevice();
  Connect();
  // A preset takes 26 packets, so the 31st request falls into the second one, after the first has
  // been read completely.
  const auto uploadLoss = LoseLinkAt(ccGetStoredPresetPacket, 30);
  session.UploadClick();
  EXPECT_FALSE(link.IsConnected());
  Connect();
  // A complete upload after both losses shows that nothing of the broken transfers stands in the
  // way of a new one.
  EXPECT_TRUE(UnitFile::Parse(Upload()));
}

TEST(FileCodes, OneBeyondItsRangeRefusesTheFileAndTheEdgesOfEachRangeAreTaken) {
  const auto body = [](const ByteVector& setting) {
    return QByteArrayView(setting).first(SimulatedSetting::kPresetSize).toByteArray();
  };
  const auto preset = [&](const ByteVector& setting) { return "*ZELKKORVEX44V12" + body(setting) + "\r\n"; };
  const auto unit = [&](const ByteVector& setting) {
    return Patched(UnitFile().Serialize(), BlockAt(5), QByteArray("\x05\xFF\0", 3) + body(setting));
  };
  const auto put = [](ByteVector& setting, const CodedField& field, int code) {
    // Two-byte codes are stored with the low byte first: 300, which is 0x012C, becomes 0x2C
    // followed by 0x01.
    setting[field.At] = code;
    if (field.Size == 2) setting[field.At + 1] = code >> 8;
  };
  const ByteVector setting = SimulatedSetting().Body();
  ByteVector highest = setting, lowest = setting;
  for (const CodedField& field : SimulatedSetting::CodedFields()) {
    put(highest, field, field.Highest);
    put(lowest, field, field.Lowest);
    for (const int code : {field.Highest + 1, field.Lowest - 1}) {
      // A field whose lowest code is 0 has nothing below it that could be written.
      if (code < 0) continue;
      // Each damaged setting starts from the good one, so a refusal can be put down to this one
      // field, which the message names.
      ByteVector damaged = setting;
      put(damaged, field, code);
      EXPECT_FALSE(ParsePresetFile(preset(damaged))) << field.Name << " " << code;
      EXPECT_FALSE(UnitFile::Parse(unit(damaged))) << field.Name << " " << code;
    }
  }
  // All fields are at their limits at once here, so one parse per format covers the upper edges
  // and another the lower ones.
  for (const ByteVector& edge : {highest, lowest}) {
    EXPECT_TRUE(ParsePresetFile(preset(edge)));
    EXPECT_TRUE(UnitFile::Parse(unit(edge)));
  }
}

TEST(ChannelNameDialog, HandsOverThePaddedNameOnlyOnOK) {
  LanguageTexts texts;
  TestForm window;
  TfmChannelName dialog(texts, &window);
  auto& edName = dialog.Find<TEdit>("edName");
  std::vector<std::pair<ChannelIndex, ChannelNameBytes>> entered;
  QObject::connect(&dialog, &TfmChannelName::NameEntered,
                   [&](ChannelIndex channel, const ChannelNameBytes& name) { entered.emplace_back(channel, name); });
  const auto rename = [&](ChannelIndex channel, const char* label, const char* typed, Qt::Key ending) {
    ShowAndActivate(window);
    dialog.SetChannel(channel);
    // The trailing spaces and the carriage return must not reach the input line, which shows
    // "Old".
    dialog.SetNameText("Old  \r");
    ShowAndActivate(dialog);
    EXPECT_EQ(dialog.Find<TControl>("lbChannel").Caption(), label);
    EXPECT_EQ(edName.Text(), "Old");
    SaveSheet(dialog, "channel-name-" + ChannelSuffix(channel));
    TypeText(edName, typed);
    KeyClick(edName, ending);
    EXPECT_FALSE(dialog.isVisible());
  };

  rename(10, "Out3 :", "Sub", Qt::Key_Return);
  rename(0, "In1 :", "Never", Qt::Key_Escape);
  texts.SetLanguage(TLanguage::ChineseGB);
  // Nine characters are typed and eight are handed over, which is the length of a channel name.
  rename(kEffectBus, "Eff:", "123456789", Qt::Key_Return);

  // Two entries for three calls: the name ended with Escape is not announced.
  EXPECT_THAT(entered, ElementsAre(std::pair(10, ChannelNameBytes{'S', 'u', 'b'}),
                                   std::pair(18, ChannelNameBytes{'1', '2', '3', '4', '5', '6', '7', '8'})));
}

}  // namespace
