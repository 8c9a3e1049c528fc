// Whole-file reading and atomic writing. Every function throws EFileError with the path and the system's reason.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>

class QFileDevice;
class QSettings;

/// A file longer than `limit` bytes is an error, so that a wrong choice cannot exhaust the memory.
QByteArray ReadFile(const QString& path, qint64 limit = qint64{1} << 30);
/// Leaves an existing file whole unless the new one was written completely.
void SaveFile(const QString& path, const QByteArray& bytes);

/// Why an operation on `file` failed, in the system's words; `code` is the errno that the failure left. Qt does not say
/// why a write fell short, as when the file grew beyond what the system allows; the system's own code says it then.
QString ReasonOf(const QFileDevice& file, int code);

/// Makes `change` to the INI file at `path` whole or not at all. QSettings alone would put a file whose last write fell
/// short in place of the old one and report no error, so the change is made on a copy beside it, the copy is read back,
/// and only a whole one replaces the file.
void ChangeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change);

/// Makes the folder of the program's own file the current folder again, so that the file dialogs start there. Never
/// throws.
void ReturnToProgramFolder();
/// The folders in which installed programs live: those of the system and the one that this build installs into.
QStringList InstalledProgramFolders();
/// The folder that stands for `programFolder` as the place for files: that folder itself where a file can be made in
/// it and it is none of `installedFolders` nor inside one, otherwise the user's documents folder, made if it is
/// missing. An installed program's folder is no place for files even for the administrator, who may write there: the
/// files would lie among the programs, and removing the package would leave them behind.
QString FolderForFiles(const QString& programFolder, const QStringList& installedFolders = InstalledProgramFolders());

/// UTF-8 text. Reading accepts CR LF, LF and CR; writing ends every line with CR LF.
QStringList ReadLines(const QString& path);
void SaveLines(const QString& path, const QStringList& lines);
/// A final line break does not begin another line.
QStringList SplitLines(QStringView text);
