// The frame controller and the settings store.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/Files.h"
#include "support/ui/FileSizeLimit.h"
#include "support/ui/Input.h"
#include "support/ui/UnwrittenPipe.h"
#include "widgets/panels/UiComboBox.h"
#include "widgets/panels/UiGroupBox.h"

namespace {

using testing::ElementsAre;

// Each test gets an empty folder of its own, a store that keeps its files beneath it and a
// controller that loads and saves through that store. Members are destroyed in reverse order, so
// the controller goes before the store it was given, and the folder goes last.
struct FrameController : testing::Test {
  FrameController() {
    // The registry and the roaming folder both lie there.
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    // This setting and the variable above act on the whole process, and an existing QSettings
    // object keeps the path it was made with, so both come before the store is used.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    store.SetPath(folder.filePath("look.ini"));
    controller.SetRegIniFile(&store);
  }

  QTemporaryDir folder;
  TUiRegIniFile store;
  TUiFrameController controller;
};

TEST_F(FrameController, PushesWhatEachControlListensTo) {
  TestForm form;
  auto& panel = form.Add<TUiPanel>();
  auto& box = form.Add<TUiGroupBox>();
  auto& combo = form.Add<TUiComboBox>();
  // Taking fcpFrameColor out of the combo's set is why its FrameColor is still clBtnShadow after
  // the controller's has turned red.
  combo.SetFrameControllerNotifications(fcpAll - TUiFrameControllerNotifications{fcpFrameColor});
  panel.SetFrameController(&controller);
  box.SetFrameController(&controller);
  combo.SetFrameController(&controller);
  controller.SetFrameStyle(fsBump);
  EXPECT_EQ(panel.BorderOuter(), fsRaised) << "a panel waits for FrameVisible";
  EXPECT_EQ(combo.FrameStyle(), fsBump);

  controller.BeginUpdate();
  controller.SetFrameHotTrack(true);
  controller.SetFrameColor(clRed);
  controller.SetColor(clNavy);
  // Navy is already set in the controller, but an open BeginUpdate holds the notification back
  // until EndUpdate.
  EXPECT_EQ(combo.Color(), clWindow);
  controller.EndUpdate();
  EXPECT_EQ(std::tuple(panel.BorderOuter(), panel.FlatColor(), panel.Color()), std::tuple(fsBump, clRed, clNavy));
  EXPECT_EQ(std::tuple(combo.FrameColor(), combo.Color(), combo.FocusColor()), std::tuple(clBtnShadow, clNavy, clNavy));
  EXPECT_EQ(box.BorderOuter(), fsNone) << "only gsCustom takes the settings";

  // The controller has to forget a panel that dies while attached, or the next SetFrameStyle would
  // reach a deleted object. The combo is detached instead and keeps fsBump.
  delete &panel;
  combo.SetFrameController(nullptr);
  controller.SetFrameStyle(fsFlat);
  EXPECT_EQ(combo.FrameStyle(), fsBump);
}

TEST_F(FrameController, SettingsSurviveASaveAndALoad) {
  controller.SetFrameHotTrack(true);
  controller.SetFrameVisible(false);
  controller.SetFrameSides({sdTop, sdRight});
  controller.SetColor(clNavy);
  controller.SetFocusColor(clWindow);
  controller.SetFrameStyle(fsPopup);
  for (const TUiPathType type : {ptIniFile, ptRegistry}) {
    store.SetPathType(type);
    controller.Save("Look");
    // A second store reads what really reached the file or the registry, not what the first may
    // still hold in memory. Loading "LOOK" after saving "Look" requires that section names ignore
    // case.
    TUiRegIniFile reopened;
    reopened.SetPath(store.Path());
    reopened.SetPathType(type);
    TUiFrameController loaded, copy;
    loaded.SetRegIniFile(&reopened);
    loaded.Load("LOOK");
    copy.Assign(loaded);
    EXPECT_EQ(std::tuple(copy.Color(), copy.FocusColor(), copy.FrameStyle()), std::tuple(clNavy, clWindow, fsPopup));
    EXPECT_EQ(copy.FrameSides(), (TSides{sdTop, sdRight}));
    EXPECT_TRUE(copy.FrameHotTrack() && !copy.FrameVisible());
  }
  // clNavy is 0x800000, hence 8388608. FlatButtonColor was not set above and is written all the
  // same, as a signed number.
  EXPECT_THAT(ReadLines(folder.filePath("look.ini")).mid(0, 3),
              ElementsAre("[Look]", "Color=8388608", "FlatButtonColor=-16777201"));
}

TEST_F(FrameController, LoadUsesDefaultsForWhatIsMissingOrOutOfRange) {
  SaveLines(store.Path(), {"; a comment", "[Look]", "FrameStyle=11", "FrameHotStyle = -1", "FramingPreference=2",
                           "FrameColor=red", "FrameVisible=7"});
  // A style other than the default goes in first, so that fsFlat afterwards proves that Load
  // replaces the unusable 11 by the default instead of leaving the current value alone.
  controller.SetFrameStyle(fsBump);
  controller.Load("Look");
  EXPECT_EQ(std::tuple(controller.FrameStyle(), controller.FrameHotStyle(), controller.FramingPreference()),
            std::tuple(fsFlat, fsFlatBold, fpXPThemes));
  EXPECT_EQ(std::tuple(controller.FrameColor(), controller.DisabledColor(), controller.FrameVisible()),
            std::tuple(clBtnShadow, clWindow, true));
  controller.SetRegIniFile(nullptr);
  EXPECT_EQ(ErrorOf([&] { controller.Load("Look"); }),
            "Cannot load Custom Framing settings--No TUiRegIniFile component specified");
}

TEST_F(FrameController, TheStoreResolvesItsPathOnceFromWhatTheCallerSet) {
  store.SetPath("desk/look.cfg");
  // The relative path is joined to the roaming folder and its extension becomes .ini, so
  // desk/look.cfg ends as desk/look.ini below the test folder. The change of encoding further down
  // must not join it a second time.
  store.SetSpecialFolder(sfUserAppDataRoaming);
  store.WriteString("S", "Name", "调音台");
  store.SetFileEncoding(feUTF8);
  EXPECT_EQ(store.ReadString("S", "Name", {}), "调音台");
  EXPECT_EQ(store.Path(), folder.filePath("desk/look.ini"));
  store.SetSpecialFolder(sfNone);
  store.SetPath("bare.txt");
  EXPECT_FALSE(store.SectionExists("S"));
  EXPECT_EQ(store.Path(), QCoreApplication::applicationDirPath() + "/bare.ini");
}

TEST_F(FrameController, TheStoreKeepsEachTypeAndReportsFailures) {
  const QDateTime moment(QDate(2020, 2, 29), QTime(23, 59, 1, 5));
  store.SetFileEncoding(feUnicode);
  for (const TUiPathType type : {ptIniFile, ptRegistry}) {
    store.SetPathType(type);
    store.WriteFloat("A", "f", 0.1);
    store.WriteDateTime("A", "t", moment);
    store.WriteBinaryStream("B", "bytes", "\x01\xFE");
    store.WriteInteger("B", "a/b", -7);
    // Each pass moves to an encoding other than the current one, from feUnicode to feUTF8 and then
    // to feDefault, so that the reads below go to a reopened store.
    store.SetFileEncoding(type == ptIniFile ? feUTF8 : feDefault);  // reopens
    EXPECT_EQ(store.ReadFloat("a", "F", 0), 0.1);
    EXPECT_EQ(store.ReadDateTime("A", "t", {}), moment);
    EXPECT_EQ(store.ReadBinaryStream("B", "bytes"), "\x01\xFE");
    store.DeleteKey("A", "f");
    EXPECT_THAT(store.ReadSection("A"), ElementsAre("t"));
    store.EraseSection("A");
    EXPECT_THAT(store.ReadSections(), ElementsAre("B"));
  }
  store.WriteString("B", "", "text");
  EXPECT_THAT(store.ReadSectionValues("B"), ElementsAre("Default=text", "a/b=-7", "bytes=01 FE "));
  store.SetRegAccess({keyRead});
  EXPECT_THROW(store.WriteBool("B", "x", true), EFileError);

  store.SetPathType(ptIniFile);
  // Written as it stands, the line break would end the value and begin a section [C], so the INI
  // store has to refuse it.
  EXPECT_THROW(store.WriteString("B", "x", "1\n[C]"), EFileError);
  store.SetPath(folder.filePath("missing/look.ini"));
  EXPECT_THROW(store.WriteBool("B", "x", true), EFileError);
  EXPECT_FALSE(store.ValueExists("B", "x"));
}

TEST_F(FrameController, AStoreWhoseFileIsAPipeIsRefusedAtOnce) {
  QDir(folder.path()).mkpath("Registry");
  const std::pair<TUiPathType, const char*> files[] = {{ptIniFile, "look.ini"},
                                                       {ptRegistry, "Registry/HKEY_CURRENT_USER.conf"}};
  for (const auto& [type, file] : files) {
    SCOPED_TRACE(file);
    const TUnwrittenPipe pipe(folder.filePath(file));
    store.SetPathType(type);
    EXPECT_THROW(store.ReadString("A", "x", "default"), EFileError);
    EXPECT_THROW(store.WriteString("A", "x", "value"), EFileError);
    // The two errors alone would also fit calls that had first hung on a pipe without a writer.
    EXPECT_FALSE(pipe.Waited());
  }
}

TEST_F(FrameController, AStoreFileThatCannotBeWrittenWholeStaysAsItWasAndTheErrorSaysWhy) {
  const QString registry = folder.filePath("Registry/HKEY_CURRENT_USER.conf");
  for (const TUiPathType type : {ptIniFile, ptRegistry}) {
    SCOPED_TRACE(type == ptIniFile ? "INI file" : "registry");
    store.SetPathType(type);
    const QString path = type == ptIniFile ? store.Path() : registry;
    store.WriteString("B", "old", QString(1000, 'o'));
    const QByteArray old = ReadFile(path);
    const auto entries = [&] {
      return QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    const QStringList entriesBefore = entries();
    ASSERT_TRUE(entriesBefore.contains(QFileInfo(path).fileName()));
    // The new value alone takes 1000 bytes, so even old.size() + 999 is too little for the old
    // content and the new entry together. The steps make the write fail at its start, within the
    // old part, right after it and inside the new value.
    for (const qint64 room : {qint64{0}, old.size() - 1, old.size(), old.size() + 500, old.size() + 999}) {
      SCOPED_TRACE(room);
      QString error;
      {
        // The limit lasts to the end of this block, so the checks and the erasing below work
        // without it.
        const auto full = LimitFileSize(room);
        error = ErrorOf([&] { store.WriteString("A", "new", QString(1000, 'n')); });
      }
      EXPECT_EQ(error, QString("Cannot write file \"%1\". File too large").arg(path));
      EXPECT_EQ(ReadFile(path), old);
      // The failed value must be gone from the store as well as from the file, or a later write
      // could bring it back.
      EXPECT_FALSE(store.ValueExists("A", "new"));
      EXPECT_EQ(store.ReadString("B", "old", {}), QString(1000, 'o'));
      EXPECT_EQ(entries(), entriesBefore) << "nothing is left behind";
    }
    store.EraseSection("A");
    store.EraseSection("B");
  }
}

}  // namespace
