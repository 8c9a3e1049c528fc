/*
 * Opens the dialogs for real, checks their widgets and pixels while they are up, and closes them.
 * A call that asks something returns when its dialog ends, so a test first hands When a condition
 * and an action; the action runs inside the dialog's own loop, makes its checks, and then answers
 * or rejects. After that the call itself is checked for the result of a cancelled dialog. Locale,
 * translations, environment and settings paths belong to the whole process, so tests that change
 * them here put them back with a guard.
 */
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/QtTranslations.h"
#include "platform/TextControls.h"
#include "support/ui/Input.h"
#include "support/ui/OpensSeen.h"
#include "support/ui/SettingsPlaces.h"
#include "support/ui/UnwrittenPipe.h"

namespace {

const QColor kButtonFace("#3A404A"), kDefaultButtonFace("#2A6FD6");

// Null while no modal window is up or while it is of another type, so the same function serves as
// the condition that When waits for and as the way to the dialog.
template <class Dialog>
Dialog* Shown() {
  return qobject_cast<Dialog*>(QApplication::activeModalWidget());
}

/// The colour of a button's face beside its caption, clear of its rounded corners and focus line.
QColor FaceOf(QAbstractButton& button) { return button.grab().toImage().pixelColor(4, button.height() / 2); }

/// Whether a pixel stands out of the header's face, as the strokes of a title do.
bool IsInk(const QImage& image, int x, int y) { return image.pixelColor(x, y).lightness() > 120; }

TEST(QtDialogs, TheOverwriteQuestionHasTheProgramsButtonsAndIcon) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("live.prs");
  SaveFile(path, "old");
  const auto look = When(Shown<QMessageBox>, [] {
    QMessageBox& box = *Shown<QMessageBox>();
    EXPECT_EQ(box.palette().color(QPalette::Window), ToQColor(clDesk));
    QAbstractButton& no = *box.button(QMessageBox::No);
    // No is the default button and has the blue face, so pressing Enter by habit does not
    // overwrite the file.
    EXPECT_EQ(FaceOf(no), kDefaultButtonFace);
    EXPECT_EQ(FaceOf(*box.button(QMessageBox::Yes)), kButtonFace);
    // The default button's caption is white on its blue face.
    const QImage face = no.grab().toImage();
    // Smoothed strokes have many shades, so the lightest pixel is what tells the caption's colour.
    // Lightness 255 is pure white alone; the blue face itself has about 128.
    int whitest = 0;
    for (int x = 0; x < face.width(); ++x)
      for (int y = 0; y < face.height(); ++y) whitest = std::max(whitest, face.pixelColor(x, y).lightness());
    EXPECT_EQ(whitest, 255);
    // This is the name Qt itself gives the label inside its message box.
    const auto* icon = box.findChild<QLabel*>("qt_msgboxex_icon_label");
    ASSERT_TRUE(icon);
    const QImage picture = icon->pixmap().toImage();
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(32, 32));
    // pixelColor counts device pixels, so the point is scaled: on a screen with ratio 2 the pixel
    // at 12, 32 is looked at.
    EXPECT_EQ(picture.pixelColor(QPointF(6, 16).toPoint() * picture.devicePixelRatio()), ToQColor(clAccent));
    no.click();
  });
  EXPECT_FALSE(MayOverwrite(nullptr, path));
}

TEST(QtDialogs, TheFileDialogHasTheProgramsButtonsAndHeaders) {
  const QTemporaryDir folder;
  SaveFile(folder.filePath("live.prs"), "old");
  // A home folder with a long name, which the side bar lists among its places.
  const QByteArray home = qgetenv("HOME");
  const QString longHome = folder.filePath("Somebody with a long name");
  ASSERT_TRUE(QDir().mkpath(longHome));
  // Must be set before the dialog opens, since the side bar takes the home folder from the
  // environment.
  qputenv("HOME", longHome.toUtf8());
  const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
  const auto look = When(Shown<QFileDialog>, [&] {
    QFileDialog& dialog = *Shown<QFileDialog>();
    EXPECT_EQ(dialog.palette().color(QPalette::Window), ToQColor(clDesk));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons);
    EXPECT_EQ(FaceOf(*buttons->button(QDialogButtonBox::Cancel)), kButtonFace);
    dialog.setViewMode(QFileDialog::Detail);
    QHeaderView& header = *dialog.findChild<QTreeView*>("treeView")->header();
    // The header belongs to the detail view and has no size until that view has been laid out.
    ASSERT_TRUE(WaitFor([&] { return header.isVisible() && header.height() > 0; }));
    const QImage strip = header.grab().toImage();
    EXPECT_EQ(strip.pixelColor(1, 1), ToQColor(clCard));
    EXPECT_EQ(strip.pixelColor(1, strip.height() - 1), ToQColor(clCardEdge));
    // The side bar's places are named whole.
    const auto& places = *dialog.findChild<QListView*>("sidebar");
    for (int row = 0; row < places.model()->rowCount(); ++row) {
      const QModelIndex place = places.model()->index(row, 0);
      // A list narrower than a row's size hint would cut the name short.
      EXPECT_GE(places.viewport()->width(), places.sizeHintForIndex(place).width())
          << place.data().toString().toStdString();
    }
    dialog.reject();
  });
  EXPECT_EQ(AskOpenFileName(nullptr, {.FileName = folder.filePath("live.prs")}), std::nullopt);
}

TEST(QtDialogs, TheFileDialogWritesDatesInTheDefaultLocale) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("live.prs");
  SaveFile(path, "old");
  const QLocale before;
  // One that writes dates unlike the system's.
  const bool chinese = QLocale::system().language() == QLocale::Chinese;
  // The default must differ from the system's locale, or the last comparison could not tell which
  // one the dialog used. So Chinese is taken, or German where the system is Chinese already.
  QLocale::setDefault(chinese ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::Chinese, QLocale::China));
  const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
  const auto look = When(Shown<QFileDialog>, [&] {
    QFileDialog& dialog = *Shown<QFileDialog>();
    dialog.setViewMode(QFileDialog::Detail);
    const QAbstractItemModel& rows = *dialog.findChild<QTreeView*>("treeView")->model();
    // The file model fills while the dialog runs, so the row is looked up anew on each call.
    // value(0) gives an invalid index as long as nothing is found.
    const auto row = [&] {
      const QModelIndexList found = rows.match(rows.index(0, 0, dialog.findChild<QTreeView*>("treeView")->rootIndex()),
                                               Qt::DisplayRole, "live.prs", 1, Qt::MatchExactly);
      return found.value(0);
    };
    ASSERT_TRUE(WaitFor([&] { return row().isValid(); }));
    // Column 3 of the file model holds the date of the last change.
    const QString shown = row().siblingAtColumn(3).data().toString();
    EXPECT_EQ(shown, QLocale().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
    EXPECT_NE(shown, QLocale::system().toString(QFileInfo(path).lastModified(), QLocale::ShortFormat));
    dialog.reject();
  });
  EXPECT_EQ(AskOpenFileName(nullptr, {.FileName = path}), std::nullopt);
}

TEST(QtDialogs, AFileDialogLeavesNothingInTheUsersSettingsAndTheirPlaceAsItWas) {
  const QTemporaryDir home, files;
  const QByteArray before = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
  const auto restore = qScopeGuard([&] {
    // A variable that was not set reads as a null array and must be unset again, not set to an
    // empty text. This comes first because writableLocation below reads the variable.
    before.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", before);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  });
  SaveFile(files.filePath("live.prs"), "old");
  // Makes a new action for each dialog, as either of them has to be closed for its call to return.
  const auto close = [] { return When(Shown<QFileDialog>, [] { Shown<QFileDialog>()->reject(); }); };
  {
    const auto closing = close();
    EXPECT_EQ(AskOpenFileName(nullptr, {.FileName = files.filePath("live.prs")}), std::nullopt);
  }
  {
    const auto closing = close();
    EXPECT_EQ(AskSaveFileName(nullptr, {.FileName = files.filePath("new.prs")}), std::nullopt);
  }
  EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList())
      << "the dialogs wrote their settings where other programs read them";
  // The user's place must still be the temporary home set above, so a dialog that moves it for its
  // own use has to move it back.
  EXPECT_TRUE(QSettings(QSettings::UserScope, "korvex44", "check").fileName().startsWith(home.path()))
      << "the user's settings are elsewhere after a dialog";
}

TEST(QtDialogs, AFileTypedIntoTheDialogIsNamedAndPicturedByItsEndingAndKindAndNeverOpened) {
  const QTemporaryDir folder;
  // Text, which a look into the files would take them for.
  for (const char* name : {"live.prs", "show.unt", "picture.png"}) SaveFile(folder.filePath(name), "plain text\n");
  // The pipe's name begins like that of the first typed file, so a dialog that looked into files
  // of similar names would meet it and wait.
  const TUnwrittenPipe pipe(folder.filePath("live.fifo.prs"));
  // Made after the files have been written, so that the test's own opens are not among those it
  // sees.
  TOpensSeen opens(folder.path());
  const QMimeDatabase names;
  // The first two endings belong to no known type, so they show as plain binary data. Had the
  // dialog looked inside, all three files would have shown as text.
  const std::pair<QString, QString> typed[] = {
      {"live.prs", names.mimeTypeForName("application/octet-stream").comment()},
      {"show.unt", names.mimeTypeForName("application/octet-stream").comment()},
      {"picture.png", names.mimeTypeForName("image/png").comment()},
  };
  for (const auto& [name, type] : typed) {
    SCOPED_TRACE(name.toStdString());
    const auto look = When(Shown<QFileDialog>, [&, name = name, type = type] {
      EXPECT_EQ(TypeOfTypedFile(*Shown<QFileDialog>(), name), type);
      Shown<QFileDialog>()->reject();
    });
    EXPECT_EQ(AskOpenFileName(nullptr, {.FileName = folder.filePath("none.prs")}), std::nullopt);
  }
  EXPECT_EQ(opens.Files(), QStringList()) << "the dialog looked into the files";
  EXPECT_FALSE(pipe.Waited());
}

TEST(QtDialogs, AFileDialogWaitsOnNoSettingsFileOfTheSystemAndLeavesTheirPlaceAsItWas) {
  const TSettingsPlaces places;
  if (!places.SystemFollowsTheList()) GTEST_SKIP() << "Qt was told one folder for the system's settings";
  // The second first: once a file that cannot be read has been met, Qt is told the first folder alone.
  for (const QString& folder : {places.Second(), places.First()}) {
    SCOPED_TRACE(folder.toStdString());
    const TUnwrittenPipe pipe(folder + "/QtProject.conf", std::chrono::seconds(5));
    {
      const auto closing = When(Shown<QFileDialog>, [] { Shown<QFileDialog>()->reject(); });
      EXPECT_EQ(AskOpenFileName(nullptr, {}), std::nullopt);
    }
    EXPECT_FALSE(pipe.Waited()) << "the dialog waited for someone to write to the pipe";
  }
  // After both rounds the system's first folder must again head the list, whatever the dialogs had
  // Qt use while they were open.
  EXPECT_EQ(SettingsFolders(QSettings::SystemScope).value(0), places.First());
}

TEST(QtDialogs, TheFileDialogNamesTheKindOfAFolderInTheLanguageAndFitsItsColumnsAtItsFirstSize) {
  const QTemporaryDir folder;
  SaveFile(folder.filePath("live.prs"), "old");
  ASSERT_TRUE(QDir(folder.path()).mkdir("Rehearsals"));
  const auto restore = qScopeGuard([] { UseQtTranslations(QLocale(QLocale::English)); });
  // The same folder is shown in both languages, so the kind must follow the translations loaded
  // last and not those of an earlier dialog.
  for (const auto& [locale, kind] :
       {std::pair{QLocale(QLocale::English), "Folder"}, {QLocale(QLocale::Chinese, QLocale::China), "文件夹"}}) {
    ASSERT_TRUE(UseQtTranslations(locale));
    const auto look = When(Shown<QFileDialog>, [&, kind = QString(kind)] {
      QFileDialog& dialog = *Shown<QFileDialog>();
      const QTreeView& details = *dialog.findChild<QTreeView*>("treeView");
      const QAbstractItemModel& rows = *details.model();
      const auto row = [&](const QString& name) {
        return rows.match(rows.index(0, 0, details.rootIndex()), Qt::DisplayRole, name, 1, Qt::MatchExactly).value(0);
      };
      ASSERT_TRUE(WaitFor([&] { return details.isVisible() && row("Rehearsals").isValid(); }));
      EXPECT_EQ(row("Rehearsals").siblingAtColumn(2).data().toString(), kind);
      // A visible scroll bar would mean that the columns together are wider than the list as it
      // first opens.
      EXPECT_FALSE(details.horizontalScrollBar()->isVisible())
          << "the columns are " << details.header()->length() << " px wide in a list of " << details.viewport()->width()
          << " px";
      dialog.reject();
    });
    EXPECT_EQ(AskOpenFileName(nullptr, {.FileName = folder.filePath("live.prs")}), std::nullopt);
  }
}

TEST(ListView, HeadsItsColumnsOnTheCardWithTitlesClearOfTheEdge) {
  TestForm form;
  auto& list = form.Add<TListView>({0, 0, 300, 200});
  list.SetColumns({"Number", "Name"});
  list.Add({"U01", "Default Preset"});
  QHeaderView& header = *list.Body().header();
  ASSERT_TRUE(WaitFor([&] { return header.isVisible(); }));
  const QImage strip = header.grab().toImage();
  const int middle = strip.height() / 2;
  EXPECT_EQ(strip.pixelColor(1, 1), ToQColor(clCard));
  EXPECT_EQ(strip.pixelColor(150, strip.height() - 1), ToQColor(clCardEdge));
  // A divider closes the first column, and "Number" begins a margin away from the list's edge.
  const int divider = list.FirstColumnWidth() - 1;
  EXPECT_EQ(strip.pixelColor(divider, middle), ToQColor(clCardEdge));
  // Looks for ink in row y and two rows above it, since a single row can fall into a gap between a
  // letter's strokes. Without any ink it answers the divider's position.
  const auto firstInk = [divider](const QImage& image, int y) {
    int x = 0;
    while (x < divider && !IsInk(image, x, y) && !IsInk(image, x, y - 2)) ++x;
    return x;
  };
  const int title = firstInk(strip, middle);
  EXPECT_GE(title, 5);
  EXPECT_LT(title, 16);
  // The rows' texts begin under the titles.
  QTreeWidget& rows = list.Body();
  // The rectangle is in the viewport's coordinates, so the picture searched below must be the
  // viewport's and not the whole list's, which includes the header.
  const QRect row = rows.visualItemRect(rows.topLevelItem(0));
  // One pixel of difference is allowed, because the title begins with an N and the row with a U,
  // whose strokes need not start at the same place.
  EXPECT_NEAR(firstInk(rows.viewport()->grab().toImage(), row.center().y()), title, 1);
}

}  // namespace

namespace {

// A handler may delete a dialog's parent window with deleteLater while the dialog is open, from a timer say; the
// dialog's loop runs that, and the dialog goes with its parent. Each ends as if cancelled, and frees nothing twice.
TEST(DialogsOfAParentThatGoes, EndAsIfCancelled) {
  // The question is asked about the running program's own file, which is sure to exist. The answer
  // comes back as false, and nothing is written.
  const std::pair<const char*, std::function<bool(QWidget*)>> dialogs[] = {
      {"a question", [](QWidget* parent) { return MayOverwrite(parent, QCoreApplication::applicationFilePath()); }},
      {"a file to open", [](QWidget* parent) { return AskOpenFileName(parent, {}).has_value(); }},
      {"a file to save", [](QWidget* parent) { return AskSaveFileName(parent, {}).has_value(); }},
  };
  for (const auto& [name, ask] : dialogs) {
    SCOPED_TRACE(name);
    // The pointer clears itself when the widget is deleted, so the last check can tell that the
    // parent has gone, and nothing here deletes it a second time.
    const QPointer<QWidget> parent = new QWidget;
    parent->show();
    const auto remove = When([] { return QApplication::activeModalWidget() != nullptr; },
                             [&] {
                               parent->deleteLater();
                               // Carries out the deletion at once, while the dialog's loop is
                               // still running and the call that opened it has not returned.
                               QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                             });
    EXPECT_FALSE(ask(parent));
    EXPECT_FALSE(parent);
  }
}

}  // namespace
