#include "platform/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/Errors.h"

namespace {

[[noreturn]] void Fail(const char* action, const QString& path, const QString& reason) {
  throw EFileError(QString("Cannot %1 file \"%2\". %3").arg(action, path, reason), reason);
}

}  // namespace

QString ReasonOf(const QFileDevice& file, int code) {
  const QString said = file.errorString();
  if (code == 0 || said != QCoreApplication::translate("QIODevice", "Unknown error")) return said;
  return QString::fromLocal8Bit(std::strerror(code));
}

namespace {

QString SystemReason(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

/// Why a file of this kind is not read: only a regular file has a known size and an end that comes at once.
std::optional<QString> Unreadable(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return std::nullopt;
  return S_ISDIR(status.st_mode) ? SystemReason(EISDIR) : QString("Not a regular file");
}

bool IsResource(const QString& path) { return path.startsWith(':'); }

TFileOpening& SystemOpening() {
  static TFileOpening system;
  return system;
}

std::atomic<TFileOpening*>& Opening() {
  static std::atomic<TFileOpening*> opening = &SystemOpening();
  return opening;
}

/// Opens a regular file with `flags`, refusing any other kind of file before anything can wait on it.
std::unique_ptr<QFile> OpenRegular(const QString& path, int flags, QIODevice::OpenMode mode) {
  auto file = std::make_unique<QFile>(path);
  // A resource is compiled into the program, so nothing can stand in its place.
  if (IsResource(path)) {
    if (!file->open(mode)) Fail("open", path, file->errorString());
    return file;
  }
  const QByteArray name = QFile::encodeName(path);
  struct stat looked {};
  if (::stat(name.constData(), &looked) != 0) Fail("open", path, SystemReason(errno));
  if (const auto reason = Unreadable(looked)) Fail("open", path, *reason);
  // Without waiting, even if a pipe took the file's place since it was looked at. The descriptor stays so: some
  // regular files of the system (a trace pipe, the kernel's log) wait in a read until there is more to give, and
  // a read that the user starts takes what is there or is refused at once.
  TFileOpening& opening = *Opening();
  const int descriptor = opening.Open(name, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) Fail("open", path, SystemReason(errno));
  struct stat opened {};
  if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != looked.st_dev ||
      opened.st_ino != looked.st_ino) {
    ::close(descriptor);
    Fail("open", path, "The file changed while it was opened");
  }
  opening.Opened(descriptor);
  if (!file->open(descriptor, mode, QFileDevice::AutoCloseHandle)) {
    const QString reason = file->errorString();
    ::close(descriptor);
    Fail("open", path, reason);
  }
  return file;
}

}  // namespace

int TFileOpening::Open(const QByteArray& name, int flags) { return ::open(name.constData(), flags); }

void TFileOpening::Opened(int) {}

void SetFileOpening(TFileOpening* opening) { Opening() = opening ? opening : &SystemOpening(); }

std::unique_ptr<QFile> OpenFileForReading(const QString& path) {
  return OpenRegular(path, O_RDONLY, QIODevice::ReadOnly);
}

std::unique_ptr<QFile> OpenFileForAppending(const QString& path) {
  return OpenRegular(path, O_WRONLY | O_APPEND, QIODevice::Append | QIODevice::Unbuffered);
}

void RequireMissingOrRegularFile(const QString& path) {
  struct stat looked {};
  if (IsResource(path) || ::stat(QFile::encodeName(path).constData(), &looked) != 0) return;
  if (const auto reason = Unreadable(looked)) Fail("open", path, *reason);
}

QByteArray ReadFile(const QString& path, qint64 limit) {
  const std::unique_ptr<QFile> file = OpenFileForReading(path);
  if (file->size() > limit) Fail("read", path, "The file is too large");
  // Read to the end, whatever the size said: a file of the system's, such as those of /sys, tells no true size. The
  // descriptor is read itself, so that a read that would wait is told from the end of the file.
  QByteArray bytes;
  char piece[1 << 14];
  for (;;) {
    const ssize_t count =
        IsResource(path) ? file->read(piece, sizeof piece) : ::read(file->handle(), piece, sizeof piece);
    if (count == 0) return bytes;
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) Fail("read", path, "Reading the file would wait");
    if (count < 0) Fail("read", path, IsResource(path) ? file->errorString() : SystemReason(errno));
    bytes.append(piece, count);
    if (bytes.size() > limit) Fail("read", path, "The file is too large");
  }
}

void SaveFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) Fail("create", path, file.errorString());
  // commit() does not notice a failure of its own last flush.
  errno = 0;
  const bool written = file.write(bytes) == bytes.size() && file.flush();
  const int code = errno;
  if (!written || !file.commit()) Fail("write", path, ReasonOf(file, written ? errno : code));
}

namespace {

/// Every key with its value as text, which is what an INI file keeps of it.
QStringList TextOf(const QSettings& settings) {
  QStringList text;
  for (const QString& key : settings.allKeys()) {
    const QVariant value = settings.value(key);
    // A list of one is read back as its only element.
    text << key << (value.typeId() == QMetaType::QStringList ? value.toStringList() : QStringList{value.toString()});
    text << QString();
  }
  return text;
}

/// The most that the INI text of `key` and `value` can take: a letter or digit is written as it is, any other character
/// may become an escape of up to six, and there is room for the brackets, equals sign, quotes, separators and line
/// breaks around them. A value that is no text is written as its data stream.
qint64 LongestIniTextOf(const QString& key, const QVariant& value) {
  const auto longest = [](QStringView text) {
    return std::accumulate(text.begin(), text.end(), qint64{8}, [](qint64 sum, QChar c) {
      return sum + (c.unicode() < 0x80 && c.isLetterOrNumber() ? 1 : 6);
    });
  };
  qint64 size = longest(key);
  if (value.typeId() == QMetaType::QStringList) {
    for (const QString& item : value.toStringList()) size += longest(item);
  } else if (value.canConvert<QString>() && value.typeId() != QMetaType::QByteArray) {
    size += longest(value.toString());
  } else {
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    stream << value;
    size += 6 * data.size() + 16;
  }
  return size;
}

/// The most that the INI file of `settings` can take.
qint64 LongestIniTextOf(const QSettings& settings) {
  qint64 size = 0;
  for (const QString& key : settings.allKeys()) size += LongestIniTextOf(key, settings.value(key));
  return size;
}

/// Why no file of `size` bytes could be written in `folder`: QSettings does not say, and errno has changed since, so
/// the system is asked again with a file of that size. `size` must be at least what was tried, not what a cut write
/// left behind: a file system with a little room left takes a shorter one.
QString WhyNoFileOf(const QString& folder, qint64 size) {
  try {
    SaveFile(QDir(folder).filePath("probe"), QByteArray(size, '\0'));
  } catch (const EFileError& error) {
    return error.Reason();
  }
  return QCoreApplication::translate("QIODevice", "Unknown error");
}

}  // namespace

void ChangeSettingsFile(const QString& path, const std::function<void(QSettings&)>& change) {
  const QString folder = QFileInfo(path).absolutePath();
  QDir().mkpath(folder);
  const QTemporaryDir staging(QDir(folder).filePath(".settings-XXXXXX"));
  if (!staging.isValid()) Fail("create", path, staging.errorString());
  const QString copy = staging.filePath("copy.ini"), check = staging.filePath("check.ini");
  try {
    if (QFile::exists(path)) SaveFile(copy, ReadFile(path));
  } catch (const EFileError& error) {
    Fail("write", path, error.Reason());
  }
  QStringList expected;
  qint64 tried = 0;
  {
    QSettings settings(copy, QSettings::IniFormat);
    change(settings);
    while (!settings.group().isEmpty()) settings.endGroup();
    expected = TextOf(settings);
    tried = LongestIniTextOf(settings);
    settings.sync();
  }
  if (expected.isEmpty() && !QFile::exists(copy)) return;  // nothing to keep
  // Read under another name, because QSettings would answer from what it kept of the copy.
  if (!QFile::rename(copy, check) || TextOf(QSettings(check, QSettings::IniFormat)) != expected)
    Fail("write", path, WhyNoFileOf(staging.path(), std::max(tried, QFileInfo(check).size() + 1)));
  SaveFile(path, ReadFile(check));
}

void ReadSettingsFile(const QString& path, const std::function<void(QSettings&)>& read) {
  const QTemporaryDir staging;
  const QString copy = staging.filePath("copy.ini");
  try {
    if (staging.isValid() && QFileInfo::exists(path)) SaveFile(copy, ReadFile(path));
  } catch (const EFileError&) {
    // Read as empty, as QSettings reads a file that it cannot open.
  }
  QSettings settings(copy, QSettings::IniFormat);
  read(settings);
}

QStringList SettingsFolders(QSettings::Scope scope) {
  // QSettings does not say where a scope's files lie, so a store that no one makes shows the first folder. QSettings
  // reads a store's files as it is made, so the store's name is new each time: a pipe at a known name would hold it up.
  const auto folderOf = [](QSettings::Scope asked) {
    const QString name = ".korvex-settings-probe-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString probe = QSettings(asked, name, "probe").fileName();
    return QFileInfo(QFileInfo(probe).absolutePath()).absolutePath();
  };
  if (scope == QSettings::UserScope) return QStringList{folderOf(scope)} + SettingsFolders(QSettings::SystemScope);
  QStringList folders{folderOf(scope)};
  // The system's configuration folders come after the user's own. Unless a path was set for the system's scope, its
  // store lies in the first of them and QSettings reads the others too.
  const QStringList system = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
  const auto same = [](const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
  };
  if (!system.isEmpty() && same(system.first(), folders.first())) folders << system.mid(1);
  return folders;
}

void RequireReadableSettings(QSettings::Scope scope, const QString& organization, const QString& application) {
  QStringList files;
  for (const QString& folder : SettingsFolders(scope)) {
    if (!application.isEmpty()) files << QDir(folder).filePath(organization + '/' + application + ".conf");
    files << QDir(folder).filePath(organization + ".conf");
  }
  // Read to the end here, without waiting, because QSettings would wait on a pipe or on a file of the system whose
  // read waits for more.
  for (const QString& file : files) {
    struct stat looked {};
    if (::stat(QFile::encodeName(file).constData(), &looked) == 0) ReadFile(file);
  }
}

namespace {

/// The documents folder that the current folder stands in for until a file dialog opens, and that stand-in; empty
/// while there is none.
struct TAwaitedFolder {
  QString Documents, StandIn;
};

TAwaitedFolder& Awaited() {
  static TAwaitedFolder folder;
  return folder;
}

/// A file made and removed again is the only sure test: a folder of the system (such as /proc) or a read-only mount
/// refuses files whatever its permissions say.
bool TakesFiles(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath("probe"));
  return probe.open();
}

/// For a folder that exists, where the probe above would make and remove a file at every return to it (each packet of
/// a download), and a folder watcher or a synchronising client there would see each: the system's answer, which a
/// read-only mount gives too.
bool WritableFolder(const QString& folder) { return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0; }

}  // namespace

void ReturnToProgramFolder() {
  const QString folder = FolderForFiles(QCoreApplication::applicationDirPath());
  const bool missing = !QFileInfo(folder).isDir();
  // Never left where the program happened to be started, also when the folder has gone since it was looked at.
  if (!QDir::setCurrent(missing ? QFileInfo(folder).absolutePath() : folder)) QDir::setCurrent(QDir::tempPath());
  Awaited() = missing ? TAwaitedFolder{folder, QDir::currentPath()} : TAwaitedFolder{};
}

void PrepareFolderForFiles() {
  const TAwaitedFolder awaited = std::exchange(Awaited(), {});
  if (awaited.Documents.isEmpty() || QDir::currentPath() != awaited.StandIn) return;
  if (QDir().mkdir(awaited.Documents) || QFileInfo(awaited.Documents).isDir()) QDir::setCurrent(awaited.Documents);
}

namespace {

std::optional<QStringList>& InstalledFoldersSet() {
  static std::optional<QStringList> folders;
  return folders;
}

}  // namespace

QStringList InstalledProgramFolders() {
  return InstalledFoldersSet().value_or(QStringList{"/usr", "/opt", "/bin", "/sbin", KORVEX_INSTALLED_PROGRAMS});
}

void SetInstalledProgramFolders(std::optional<QStringList> folders) { InstalledFoldersSet() = std::move(folders); }

QString FolderForFiles(const QString& programFolder, const QStringList& installedFolders) {
  // Compared as the system resolves them: /bin may be a link to /usr/bin, and a program may be started through a link.
  const auto resolved = [](const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return QDir::cleanPath(canonical.isEmpty() ? folder : canonical);
  };
  const QString program = resolved(programFolder);
  const bool installed = std::ranges::any_of(installedFolders, [&](const QString& folder) {
    const QString root = resolved(folder);
    return program == root || program.startsWith(root.endsWith('/') ? root : root + '/');
  });
  if (!installed && TakesFiles(program)) return programFolder;
  const QString home = QDir::homePath();
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = home;
  // A missing documents folder stands only where it can be made in a folder that exists: a missing home is not made.
  const QFileInfo named(documents);
  if (named.isDir() ? WritableFolder(documents) : !named.exists() && TakesFiles(named.absolutePath())) return documents;
  return TakesFiles(home) ? home : QDir::tempPath();
}

QStringList ReadLines(const QString& path) {
  QByteArray bytes = ReadFile(path);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return SplitLines(QString::fromUtf8(bytes));
}

void SaveLines(const QString& path, const QStringList& lines) {
  QByteArray bytes;
  for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
  SaveFile(path, bytes);
}

QStringList SplitLines(QStringView text) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.append(text.sliced(start, i - start).toString());
    if (text.sliced(i).startsWith(u"\r\n")) ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.append(text.sliced(start).toString());
  return lines;
}

namespace {

/// A change after now is a wrong clock, not a change just made.
bool ChangedInTheLastSecond(const struct stat& status) {
  using namespace std::chrono;
  const auto changed = system_clock::time_point(
      duration_cast<system_clock::duration>(seconds(status.st_mtim.tv_sec) + nanoseconds(status.st_mtim.tv_nsec)));
  const auto age = system_clock::now() - changed;
  return age >= 0s && age < 1s;
}

}  // namespace

TLockFileState RemoveLockFileUnlessHeld(const QString& path) {
  const QByteArray name = QFile::encodeName(path);
  const auto removed = [&] { return ::unlink(name.constData()) == 0 ? TLockFileState::Gone : TLockFileState::Kept; };
  const int file = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) {
    if (errno == ENOENT) return TLockFileState::Gone;
    // A link, or a file that its user may not read, is no lock that QLockFile made; too few descriptors say nothing.
    return errno == ELOOP || errno == EACCES || errno == EPERM ? removed() : TLockFileState::Held;
  }
  // QLockFile makes its file a moment before it holds it, so a file that changed just now is a copy that is taking
  // the lock, as when the program is started twice at once.
  struct stat status {};
  const bool beingTaken = ::fstat(file, &status) == 0 && ChangedInTheLastSecond(status);
  // Removed while held here, so that a copy that starts at the same moment finds it held.
  const TLockFileState state = !beingTaken && ::flock(file, LOCK_EX | LOCK_NB) == 0 ? removed() : TLockFileState::Held;
  ::close(file);
  return state;
}
