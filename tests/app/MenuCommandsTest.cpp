/*
 * Chooses menu items as a user would and checks what follows: the window that opens, the frames
 * that reach the simulated device, or the folder in which a file dialog starts. Answers to modal
 * windows are registered before the click, which returns only after such a window has closed. The
 * last tests leave the menu and look at the serial code documents themselves: their layout and
 * scrolling, the codes in both languages, and whether the pictured frames equal those that the
 * program encodes.
 */
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/Files.h"
#include "platform/TextControls.h"
#include "support/editor/Editor.h"
#include "widgets/faders/richtext/RtfLabel.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Chooses a menu item and closes the window that it must open.
void ExpectOpens(Editor& editor, const QString& item, const QString& window, bool modal = true) {
  SCOPED_TRACE(qPrintable(item));
  bool seen = false;
  const auto closer = editor.WhenShown(window, [&](TForm& form) {
    EXPECT_EQ(form.IsModal(), modal);
    form.Close();
    seen = true;
  });
  editor.Click(item);
  // A modal window has been closed by the time the click returns, but one that is not modal may
  // still be on its way. The wait also keeps `seen` alive for the handler.
  EXPECT_TRUE(WaitFor([&] { return seen; }));
}

}  // namespace

TEST(Menu, ItemsOpenTheirWindowsAlsoWhileHidden) {
  Editor editor;
  editor.StartDemo();
  const std::pair<const char*, const char*> modal[] = {{"About", "fmAbout"},
                                                       {"Lock", "fmLockSetup"},
                                                       {"LockSetup", "fmLockSetup"},
                                                       {"SettingID", "fmIdSelect"},
                                                       {"NetworkSetup", "fmNetworkSetup"},
                                                       {"Rs232Code", "fmRs232CodeEnglish"},
                                                       {"Connected", "fmNetwork"}};
  ExpectOpens(editor, "bStore", "fmStorePreset");
  ExpectOpens(editor, "bRecall", "fmRecallPreset");
  ExpectOpens(editor, "MemoShow", "fmMemo", false);
  ExpectOpens(editor, "HidData", "fmHidData", false);
  for (const auto& [item, window] : modal) ExpectOpens(editor, item, window);
  // The language decides which document the same item opens: the English one in the list above,
  // the Chinese one from here on.
  editor.Click("ChineseSimplified");
  ExpectOpens(editor, "Rs232Code", "fmRs232Code");

  QStringList hidden;
  // Several of these items were chosen above, so being hidden does not stop an item from working.
  // Separators are left out, as they lead nowhere.
  for (const TMenuItem* item : editor.Find<TMainMenu>("MainMenu").findChildren<TMenuItem*>())
    if (!item->Visible() && !item->isSeparator()) hidden << item->Name();
  EXPECT_THAT(hidden, ElementsAre("SettingID", "ChineseTraditional", "MemoShow", "HidData", "PhantomPotent",
                                  "BlockDiagram", "LockSetup", "Connect", "ConnectHelp"));
  EXPECT_EQ(editor.Window("fmAbout").Find<TControl>("lbVersion").Caption(), "Version : V1.2");

  TForm& memo = editor.Window("fmMemo");
  memo.Find<TMemo>("Memo").Add("a message");
  memo.Find<TControl>("bnClearMemo").Click();
  // Joined, so that no line at all and a single empty line both count as cleared.
  EXPECT_EQ(memo.Find<TMemo>("Memo").Lines().join(""), "");
}

TEST(Menu, TheWorkingStatusIsCheckedStoredAndSentEveryTime) {
  Editor editor;
  editor.Connect();
  // U01 is chosen twice and its frame 6A 02 is expected twice: a value that has not changed is
  // still sent.
  for (const char* item : {"Memorize", "U01", "U01"}) editor.Click(item);
  EXPECT_THAT(editor.Sent(), ElementsAre("6A 00", "6A 02", "6A 02"));
  EXPECT_EQ(editor.Model().GetWorkingStatus(), 2);
  // The three items exclude each other: U01 takes the check mark from Memorize, and Forget never
  // had it.
  for (const QString item : {"Memorize", "Forget", "U01"})
    EXPECT_EQ(editor.Find<TMenuItem>(item).Checked(), item == "U01");
}

TEST(Menu, TheFirstFileDialogStartsInAFolderForFilesWhereverTheProgramWasStartedAndOnlyItMakesOne) {
  const QTemporaryDir homes, startedIn;  // the second stands for /usr/bin, where an administrator may start it
  const QByteArray ownHome = qgetenv("HOME");
  const QString started = QDir::currentPath();
  // Home, current folder and program folders belong to the whole process. The guard puts them back
  // even when an assertion leaves the test early, or later tests would run with the last case's
  // values.
  const auto restore = qScopeGuard([&] {
    SetInstalledProgramFolders(std::nullopt);
    QDir::setCurrent(started);
    qputenv("HOME", ownHome);
  });
  const QString program = QCoreApplication::applicationDirPath();  // where the tests were built
  const QString missing = homes.filePath("missing"), temporary = QDir::tempPath();
  struct Case {
    const char* what;
    bool installed;
    QString home, shown;  // `shown` empty: the home's documents folder
  };
  const Case cases[] = {
      {"where it was built", false, homes.filePath("built"), program},
      {"installed", true, homes.filePath("installed"), ""},
      {"installed, a home that takes no file", true, "/proc", temporary},
      {"installed, a home that is missing", true, missing, temporary},  // as the administrator's may be
  };
  for (const auto& [what, installed, home, expected] : cases) {
    SCOPED_TRACE(what);
    // The missing home is the one that must not be made. For /proc this changes nothing, as it
    // exists already.
    if (home != missing) QDir().mkpath(home);
    qputenv("HOME", home.toUtf8());
    // Asked after HOME has been set, because the answer depends on it.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Naming the tests' own folder as a program folder makes this build count as installed;
    // without a value it counts as run from where it was built.
    SetInstalledProgramFolders(installed ? std::optional(QStringList{program}) : std::nullopt);
    // No case expects this folder, so a dialog that simply starts in the current one fails in each
    // of them.
    QDir::setCurrent(startedIn.path());
    Editor editor;
    editor.StartDemo();
    EXPECT_FALSE(QFileInfo::exists(documents)) << "a start that opens no file dialog makes no folder";
    EXPECT_EQ(QFileInfo::exists(home), home != missing);
    for (const char* item : {"Open", "Save"}) {
      QString shown;
      const auto chooser = NoteFileDialogFolder(shown);
      editor.Click(item);
      ASSERT_TRUE(WaitFor([&] { return !shown.isEmpty(); })) << item;
      // For the case "installed" the expected folder is empty, so the documents folder of that
      // home is compared; for /proc it is the temporary folder, since nothing can be written
      // there.
      EXPECT_EQ(shown, expected.isEmpty() ? documents : expected) << item;
    }
  }
}

TEST(FactoryDefault, OnlyOkResetsAndRestartsTheDevice) {
  Editor editor;
  editor.Connect();
  for (const char* button : {"bnCancel", "btnOK"}) {
    // On the second pass this shows that Cancel has sent nothing; OK is pressed only after that.
    EXPECT_THAT(editor.Sent(), IsEmpty());
    const auto answer = editor.WhenShown("fmFactory", [=](TForm& form) { MouseClick(form.Find<TControl>(button)); });
    editor.Click("FactoryDefault");
  }
  // The disconnect is the last of the three frames, so once it has arrived the two before it have
  // as well.
  ASSERT_TRUE(WaitFor([&] { return editor.Device.CountOf(ccDisconnect) == 1; }));
  EXPECT_THAT(editor.Sent(), ElementsAre("23", "04", "11"));
}

TEST(FactoryDefault, NeedsTheLinkBothBeforeAndAfterTheQuestion) {
  Editor editor;
  editor.Connect();
  const auto expectRefusal = [&] {
    const auto told = editor.WhenShown("fmInformation", [](TForm& form) {
      EXPECT_EQ(form.Find<TControl>("lbMessage").Caption(), "You Must Connect First !!");
      form.Close();
    });
    editor.Click("FactoryDefault");
  };
  const auto confirm = editor.WhenShown("fmFactory", [&](TForm& form) {
    // The link goes while the question is open, so the OK that follows must be refused although
    // the first check had passed.
    editor.Link().Disconnect();
    MouseClick(form.Find<TControl>("btnOK"));
  });
  expectRefusal();
  // Attached after the first refusal, which did ask. The second finds no link at the start and
  // must refuse without a question.
  const SignalCounter questions(editor.Window("fmFactory"), &TForm::OnShow);
  expectRefusal();
  EXPECT_EQ(questions.Count, 0);

  // A reset that had merely been queued by the refused OK would go out on the new link, so the
  // test connects again, lets things settle and then counts.
  editor.Click("btnMenuLink");
  editor.WaitUntilConnected();
  editor.Settle();
  EXPECT_EQ(editor.Device.CountOf(ccFactoryReset) + editor.Device.CountOf(ccMcuReset), 0);
}

TEST(SerialCodes, TheDocumentCentresScrollsAndReopensAtItsSize) {
  const LanguageTexts texts;
  TfmRs232CodeEnglish document(texts, nullptr);
  ShowAndActivate(document);
  EXPECT_EQ(document.Caption(), "RS232 Code Table");
  // The places fit half of what the width leaves beside 650, rounded down, and never less than 50:
  // 1000 gives 175, 755 gives 52, and 400 would give -125 but gets 50.
  for (const auto& [width, left] : {std::pair{1000, 175}, {755, 52}, {400, 50}}) {
    document.SetOuterSize(width, 500);
    EXPECT_EQ(document.Find<TControl>("RTFLabel").Left(), left);
    EXPECT_EQ(document.Find<TControl>("PictureBox8").Left(), left);
  }

  // The positions build on each other. A page is 500, the height set above, and an arrow 30: down
  // to 500, on to 530, and a page up leads back to 30. End moves nothing.
  const std::pair<Qt::Key, TPoint> keys[] = {
      {Qt::Key_PageDown, {0, 500}}, {Qt::Key_Down, {0, 530}}, {Qt::Key_Right, {30, 530}}, {Qt::Key_End, {30, 530}},
      {Qt::Key_PageUp, {30, 30}},   {Qt::Key_Left, {0, 30}},  {Qt::Key_Up, {0, 0}}};
  for (const auto& [key, position] : keys) {
    KeyClick(document, key);
    EXPECT_EQ(document.ScrollPosition(), position) << key;
  }
  // Two notches towards the user scroll 60, so one notch is worth 30 like an arrow key.
  MouseWheel(document, -2);
  EXPECT_EQ(document.ScrollPosition(), TPoint(0, 60));

  document.Close();
  // Closing brings back the form's own size, although the loop above left it at 400 by 500.
  EXPECT_EQ(TPoint(document.OuterWidth(), document.OuterHeight()), TPoint(755, 666));
}

TEST(SerialCodes, BothDocumentsFitTheirPageAndListTheSameCodes) {
  const LanguageTexts texts;
  TfmRs232CodeEnglish english(texts, nullptr);
  TfmRs232Code chinese(texts, nullptr);
  std::vector<QStringList> codes;
  for (TForm* form : std::initializer_list<TForm*>{&english, &chinese}) {
    const auto& label = form->Find<TRTFLabel>("RTFLabel");
    QTextDocument text;
    label.CopyToRichEdit(text);
    // Text that is wider or higher than its label would be cut off on the page.
    EXPECT_LE(text.idealWidth(), label.Width());
    EXPECT_LE(text.size().height(), label.Height());
    EXPECT_EQ(text.toPlainText().contains("幻象电源"), form == &chinese);
    codes.emplace_back();
    // A line lists a code if it starts with two hexadecimal digits and a tab; those two digits are
    // kept.
    for (const QString& line : text.toPlainText().split('\n'))
      if (line.contains(QRegularExpression("^[0-9A-F]{2}\t"))) codes.back() << line.left(2);
  }
  // Without a fixed number, two empty lists would be equal too, and a pattern that finds nothing
  // would pass.
  EXPECT_EQ(codes[0].size(), 52);
  EXPECT_EQ(codes[0], codes[1]);
}

TEST(SerialCodes, ThePicturesShowTheFramesThatTheProgramSends) {
  const std::pair<const char*, DeviceFrame> examples[] = {{"gain", CM_MCS_GAIN(1, 8, 280).Encode()},
                                                          {"mute", CM_MCS_MUTE(1, 0, true).Encode()},
                                                          {"polarity", CM_MCS_POLARITY(1, 9, true).Encode()},
                                                          {"delay", CM_MCS_DELAY(1, 8, 480).Encode()},
                                                          {"matrix", CM_MCS_MATRIX(1, 15, 0x180).Encode()},
                                                          {"recall", CM_MCS_CMD(1, ccRecallPreset, 1).Encode()},
                                                          {"ack", frame::Build(1, 0, ccAck, {})}};
  for (const auto& [name, expected] : examples) {
    const QString picture = ReadFile(QString(":/pictures/frames/%1.svg").arg(name));
    DeviceFrame shown;
    // Takes the texts in the picture that consist of exactly two hexadecimal digits, such as >2F<,
    // in the order in which they stand in the file. That order must be the order of the bytes in
    // the frame.
    for (const auto& cell : QRegularExpression(">([0-9A-F]{2})<").globalMatch(picture))
      shown.push_back(cell.captured(1).toInt(nullptr, 16));
    EXPECT_EQ(shown, expected) << name;
  }
}
