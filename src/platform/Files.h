// Whole-file reading and atomic writing. Every function throws EFileError with the path and the system's reason.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFile;
class QFileDevice;

/// Opens `path` for reading without waiting. Only a regular file (or a resource of the program) is opened: a pipe, a
/// socket or a device could keep the caller waiting until something writes to it, or give bytes without end, and a
/// folder has no bytes to read. The path is looked at before it is opened, and what was opened is checked to be what
/// was looked at, so a path swapped in between is refused too. What is opened does not wait either: a read of a
/// regular file of the system that waits for more (a trace pipe, the kernel's log) fails at once instead.
std::unique_ptr<QFile> OpenFileForReading(const QString& path);
/// The same for appending to a file that exists; a pipe would keep the writer waiting for a reader.
std::unique_ptr<QFile> OpenFileForAppending(const QString& path);
/// The system's side of how the two functions above open a path that they have looked at, where a test may stand in
/// for it: to swap the path between the look and the open, or to put behind a checked descriptor a file whose read
/// waits, which the system offers only with privileges (a trace pipe, the kernel's log).
class TFileOpening {
 public:
  virtual ~TFileOpening() = default;
  /// The system's `open`.
  virtual int Open(const QByteArray& name, int flags);
  /// Called with each descriptor that has been opened and checked, before anything is read from it.
  virtual void Opened(int descriptor);
};
/// Puts `opening` in place of the system's until the system's is put back with nullptr.
void SetFileOpening(TFileOpening* opening);
/// Throws unless `path` is missing or a regular file, for a reader that opens the path itself, such as QSettings.
void RequireMissingOrRegularFile(const QString& path);

/// A file longer than `limit` bytes is an error, so that a wrong choice cannot exhaust the memory. Opened as
/// OpenFileForReading opens it.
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
/// Hands `read` the INI file at `path`, read through ReadFile into a private copy, because QSettings would open a
/// pipe itself and wait on it. A file that is missing or cannot be read reads as empty, as QSettings has it.
void ReadSettingsFile(const QString& path, const std::function<void(QSettings&)>& read);
/// The folders in which QSettings looks for the files of a scope, in its order: the user's scope reads the system's
/// as fallbacks, and the system's scope reads every folder of the system's list of configuration folders unless a
/// path has been set for it.
QStringList SettingsFolders(QSettings::Scope scope);
/// Throws EFileError unless each file that QSettings(scope, organization, application) reads is missing, or a regular
/// file that ReadFile reads to its end. An empty `application` stands for a store of the organization only.
void RequireReadableSettings(QSettings::Scope scope, const QString& organization, const QString& application);

/// Makes the folder for files of the program's own folder (FolderForFiles) the current folder again, so that the file
/// dialogs start there. Makes no folder: a documents folder that does not exist yet has its parent stand in for it
/// until a file dialog opens (PrepareFolderForFiles). Never throws.
void ReturnToProgramFolder();
/// For a file dialog that is about to open: makes the missing documents folder that the current folder stands in for,
/// and makes it the current folder, unless the current folder has been moved since. Never throws.
void PrepareFolderForFiles();
/// The folders in which installed programs live: those of the system and the one that this build installs into.
QStringList InstalledProgramFolders();
/// Puts `folders` in their place, or the system's back with none: for a test that runs as an installed program.
void SetInstalledProgramFolders(std::optional<QStringList> folders);
/// The folder that stands for `programFolder` as the place for files: that folder itself where a file can be made in
/// it and it is none of `installedFolders` nor inside one; otherwise the user's documents folder where files can be
/// made in it, or it is missing and can be made in a folder that exists; otherwise the home folder where files can be
/// made in it, and the temporary folder where not. Makes nothing. An installed program's folder is no place for files
/// even for the administrator, who may write there: the files would lie among the programs, and removing the package
/// would leave them behind.
QString FolderForFiles(const QString& programFolder, const QStringList& installedFolders = InstalledProgramFolders());

enum class TLockFileState { Gone, Held, Kept };
/// Removes the lock file at `path` unless a process holds it with flock, as QLockFile's owner holds its file for as
/// long as it runs. A file that no process holds was left by an owner that ended, or was never a lock (empty, garbage,
/// another host's, of any size): QLockFile would read the whole first line of it, and take one that it cannot read for
/// a live lock. The file is not read. Gone: it was missing or is removed. Held: a process holds it, or it changed in
/// the last second (a copy that is taking it), or the file system cannot tell. Kept: no process holds it, but it cannot
/// be removed.
TLockFileState RemoveLockFileUnlessHeld(const QString& path);

/// UTF-8 text. Reading accepts CR LF, LF and CR; writing ends every line with CR LF.
QStringList ReadLines(const QString& path);
void SaveLines(const QString& path, const QStringList& lines);
/// A final line break does not begin another line.
QStringList SplitLines(QStringView text);
