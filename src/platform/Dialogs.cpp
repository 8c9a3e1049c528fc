#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

constexpr int kLeastMessageWidth = 340;

int RunMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preferred) {
  // On the heap, because a handler may delete the parent inside the box's loop, and the box with it; that answers
  // as a cancel would.
  const THeldDialog<QMessageBox> box(icon, title, text, buttons, parent);
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(preferred);
  // A short message would make the box too narrow for its own title.
  if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) label->setMinimumWidth(kLeastMessageWidth);
  const int answer = box->exec();
  return box.Lives() ? answer : QMessageBox::Cancel;
}

/// The file dialog's model writes its dates in the system's locale; this one writes them in the default locale, which
/// follows the language that the user chose.
constexpr int kModifiedColumn = 3;

class TLocalDates : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || index.column() != kModifiedColumn || !files)
      return QIdentityProxyModel::data(index, role);
    return QLocale().toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
  }
};

/// Widens the dialog, as it is first shown, until its list of files shows every column whole: the first size that Qt
/// gives it can leave the last column beyond a horizontal scroll bar, as in Chinese. The list keeps room for a
/// vertical scroll bar, which a long folder brings.
class TColumnsFit : public QObject {
 public:
  TColumnsFit(QFileDialog& dialog, QTreeView& details, int lastColumnWidth)
      : QObject(&dialog), dialog(dialog), details(details), lastColumnWidth(lastColumnWidth) {
    dialog.installEventFilter(this);
  }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &dialog && event->type() == QEvent::Show) {
      dialog.removeEventFilter(this);
      // Widening the dialog shares the width out among its parts, so it is measured again after each step.
      for (int step = 0; step < 4 && Fit(); ++step) {
      }
    }
    return false;
  }

  /// False once the columns fit, or the dialog cannot be widened.
  bool Fit() {
    const QHeaderView& header = *details.header();
    // The last column is stretched over whatever room is left, so it counts with the width that it needs.
    int columns = lastColumnWidth;
    for (int i = 0; i < header.count() - 1; ++i)
      if (!header.isSectionHidden(i)) columns += header.sectionSize(i);
    const int bar = details.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &details);
    const int missing = columns + bar - details.viewport()->width();
    const int widest = dialog.screen()->availableGeometry().width();
    if (missing <= 0 || dialog.width() >= widest) return false;
    dialog.resize(std::min(dialog.width() + missing, widest), dialog.height());
    return true;
  }

  QFileDialog& dialog;
  QTreeView& details;
  int lastColumnWidth;
};

/// Looks at a file's name and kind only, never into it. A folder's icon and type come from its kind.
class TFileTypesByName : public QFileIconProvider {
 public:
  TFileTypesByName() { setOptions(DontUseCustomDirectoryIcons); }

  QIcon icon(const QFileInfo& info) const override {
    return info.isDir() ? QFileIconProvider::icon(info) : QFileIconProvider::icon(File);
  }

  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::type(info);
    const QMimeType mime = names.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    return mime.comment().isEmpty() ? mime.name() : mime.comment();
  }

 private:
  QMimeDatabase names;
};

void Prepare(QFileDialog& dialog, const TFileDialogOptions& options) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // keeps the program's palette
  UseFileTypesByName(dialog);
  // The current folder, and not the one that the last dialog showed, which Qt would otherwise take.
  dialog.setDirectory(QDir::currentPath());
  dialog.setProxyModel(new TLocalDates(&dialog));
  // Wide enough for a whole date, however long the locale writes it.
  if (auto* details = dialog.findChild<QTreeView*>("treeView")) {
    constexpr int kRoom = 24;
    const QString longest = QLocale().toString(QDateTime({2000, 12, 28}, {23, 59, 59}), QLocale::ShortFormat);
    QHeaderView& header = *details->header();
    header.resizeSection(kModifiedColumn, std::max(header.sectionSize(kModifiedColumn),
                                                   details->fontMetrics().horizontalAdvance(longest) + kRoom));
    new TColumnsFit(dialog, *details, header.sectionSize(kModifiedColumn));
  }
  // Qt starts its side bar narrower than the names of its places, and cuts them ("Computer" among them).
  if (auto* places = dialog.findChild<QListView*>("sidebar")) {
    const int room =
        2 * places->frameWidth() + places->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, places);
    // A place with a very long name is cut still, so that the list of files keeps most of the room.
    constexpr int kWidest = 240;
    places->setMinimumWidth(std::max(places->minimumWidth(), std::min(places->sizeHintForColumn(0) + room, kWidest)));
  }
  if (!options.Title.isEmpty()) dialog.setWindowTitle(options.Title);
  if (!options.Filter.isEmpty()) dialog.setNameFilter(options.Filter);
  if (!options.FileName.isEmpty()) dialog.selectFile(options.FileName);
}

QString WithEnding(const QString& path, const QString& filter, const TFileDialogOptions& options) {
  QString ending = options.DefaultExtension;
  if (ending.isEmpty()) ending = QRegularExpression(R"(\*\.(\w+))").match(filter).captured(1);
  const QString typed = QFileInfo(path).suffix();
  if (ending.isEmpty() || (!typed.isEmpty() && !options.ForceExtension)) return path;
  const QString stem = path.chopped(typed.size());
  return stem + (stem.endsWith('.') ? "" : ".") + ending;
}

}  // namespace

namespace {

QString& ProgramTitle() {
  static QString title;
  return title;
}

}  // namespace

void SetProgramTitle(const QString& title) { ProgramTitle() = title; }

void ShowMessage(QWidget* parent, const QString& text, TMessageKind kind) {
  const QString plainTitle = ProgramTitle().isEmpty() ? QApplication::applicationName() : ProgramTitle();
  const std::pair<QMessageBox::Icon, QString> kKinds[] = {{QMessageBox::NoIcon, plainTitle},
                                                          {QMessageBox::Information, "Information"},
                                                          {QMessageBox::Warning, "Warning"},
                                                          {QMessageBox::Critical, "Error"}};
  const auto& [icon, title] = kKinds[static_cast<int>(kind)];
  RunMessageBox(parent, icon, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MayOverwrite(QWidget* parent, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  // In the file dialog's own words, so that the question comes in the language of its buttons.
  const QString question = QFileDialog::tr("%1 already exists.\nDo you want to replace it?");
  return RunMessageBox(parent, QMessageBox::Question, QFileDialog::tr("Save As"),
                       question.arg(QFileInfo(path).fileName()), QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No) == QMessageBox::Yes;
}

void UseFileTypesByName(QFileDialog& dialog) {
  // Shared by every dialog, and never destroyed, since the dialogs do not own it.
  static auto* const types = new TFileTypesByName;
  dialog.setIconProvider(types);
}

TSettingsOfThisRun::TSettingsOfThisRun() {
  static const QTemporaryDir folder;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
  try {
    RequireReadableSettings(QSettings::SystemScope, "QtProject", {});
  } catch (const EFileError&) {
    systemFolder = SettingsFolders(QSettings::SystemScope).value(0);
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, QDir(folder.path()).filePath("system"));
  }
}

TSettingsOfThisRun::~TSettingsOfThisRun() {
  // Where Qt keeps the user's settings unless told otherwise.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  if (systemFolder) QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, *systemFolder);
}

std::optional<QString> AskOpenFileName(QWidget* parent, const TFileDialogOptions& options) {
  const TSettingsOfThisRun settings;
  // On the heap, because a handler may delete the parent inside the dialog's loop, and the dialog with it.
  const THeldDialog<QFileDialog> dialog(parent);
  dialog->setFileMode(QFileDialog::ExistingFile);
  Prepare(*dialog, options);
  if (dialog->exec() != QDialog::Accepted || !dialog.Lives()) return std::nullopt;
  return dialog->selectedFiles().value(0);
}

std::optional<QString> AskSaveFileName(QWidget* parent, const TFileDialogOptions& options) {
  const TSettingsOfThisRun settings;
  // As above; the overwrite question may take the parent too.
  const THeldDialog<QFileDialog> dialog(parent);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  Prepare(*dialog, options);
  while (dialog.Lives() && dialog->exec() == QDialog::Accepted && dialog.Lives()) {
    const QString path = WithEnding(dialog->selectedFiles().value(0), dialog->selectedNameFilter(), options);
    if (MayOverwrite(parent, path)) return dialog.Lives() ? std::optional(path) : std::nullopt;
  }
  return std::nullopt;
}
