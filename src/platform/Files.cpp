#include "platform/Files.h"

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
#include <cerrno>
#include <cstring>
#include <numeric>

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

QByteArray ReadFile(const QString& path, qint64 limit) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("open", path, file.errorString());
  // Read in pieces: a device file has no size and may have no end.
  QByteArray bytes;
  char piece[1 << 14];
  while (const qint64 count = file.read(piece, sizeof piece)) {
    if (count < 0) Fail("read", path, file.errorString());
    bytes.append(piece, count);
    if (bytes.size() > limit) Fail("read", path, "The file is too large");
  }
  return bytes;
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

void ReturnToProgramFolder() { QDir::setCurrent(FolderForFiles(QCoreApplication::applicationDirPath())); }

QStringList InstalledProgramFolders() { return {"/usr", "/opt", "/bin", "/sbin", KORVEX_INSTALLED_PROGRAMS}; }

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
  // A file made and removed again is the only sure test of the rest: a folder of the system (such as /proc) or a
  // read-only mount refuses files whatever its permissions say.
  if (QTemporaryFile probe(QDir(program).filePath("probe")); !installed && probe.open()) return programFolder;
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  QDir().mkpath(documents);
  return documents;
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
