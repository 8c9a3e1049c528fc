/*
 * Gives typed access to settings addressed by section and name, kept in an INI file or under a
 * registry key. The first operation resolves the requested path and opens the store; later ones
 * share it until a changed property drops it, so the next call resolves and opens again. The store
 * takes texts, integers and bytes, so booleans travel as integers, while floats, dates and times
 * travel as text that the matching reader parses back.
 */
#include "widgets/panels/UiRegIniFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "widgets/panels/UiSettingsStorage.h"

REGISTER_CLASS(TUiRegIniFile);

namespace {

QFileInfo ProgramFile() { return QFileInfo(QCoreApplication::applicationFilePath()); }

QString SpecialFolderPath(TUiSpecialFolder folder) {
  switch (folder) {
    case sfUserAppDataRoaming:
      return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    case sfUserAppDataLocal:
      return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    case sfUserDocuments:
      return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case sfProgramData:
      // The list runs from the user's own directory to the shared ones, so the last entry is
      // taken.
      return QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).back();
    default:
      // An empty result tells ResolveFile that no base folder applies.
      return {};
  }
}

// With a special folder, the directories in `path` are kept below it and created: "sub/tool.cfg"
// becomes sub/tool.ini under that folder. Without one, a path with a slash is used exactly as
// given, extension included, and a bare "tool.cfg" becomes tool.ini beside the program. An empty
// path takes the program's name.
QString ResolveFile(const QString& path, TUiSpecialFolder folder) {
  const QString name = (path.isEmpty() ? ProgramFile() : QFileInfo(path)).completeBaseName() + ".ini";
  if (const QString base = SpecialFolderPath(folder); !base.isEmpty()) {
    // Without a slash, lastIndexOf gives -1, so left(0) adds no subdirectory.
    const QDir directory(QDir::cleanPath(base + '/' + path.left(path.lastIndexOf('/') + 1)));
    if (!directory.mkpath(".")) throw EFileError("Cannot create " + directory.path());
    return directory.filePath(name);
  }
  return path.contains('/') ? path : ProgramFile().dir().filePath(name);
}

QString ResolveKey(const QString& path) {
  const QString title = QGuiApplication::applicationDisplayName();
  return path.isEmpty() ? "\\Software\\Temp\\" + (title.isEmpty() ? ProgramFile().completeBaseName() : title) : path;
}

// Bytes are listed as upper-case hex pairs, each followed by a space: 01 and AB give "01 AB ".
QString ListedText(const QVariant& value) {
  if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::Int) return value.toString();
  if (value.typeId() != QMetaType::QByteArray) return "Unknown Data Type";
  const QByteArray bytes = value.toByteArray();
  return bytes.isEmpty() ? QString() : QString(bytes.toHex(' ').toUpper() + ' ');
}

// A missing value arrives here as empty text, which does not parse and so gives the fallback.
template <class Moment>
Moment ParseMoment(const QString& text, const Moment& fallback) {
  const Moment moment = Moment::fromString(text, Qt::ISODateWithMs);
  return moment.isValid() ? moment : fallback;
}

}  // namespace

void TUiRegIniFile::SetPath(QString value) {
  if (FPath == value) return;
  // Storage() overwrites FPath with the resolved path, so the request is kept apart. Otherwise a
  // later change of folder or type would resolve an already resolved path.
  FPath = requestedPath = value;
  CloseStorage();
}

TUiSettingsStorage& TUiRegIniFile::Storage() {
  if (storage) return *storage;
  FPath = FPathType == ptRegistry ? ResolveKey(requestedPath) : ResolveFile(requestedPath, FSpecialFolder);
  storage =
      FPathType == ptRegistry ? OpenRegistryStorage(FRegKey, FPath, FRegAccess) : OpenIniStorage(FPath, FFileEncoding);
  return *storage;
}

// A section without names counts as absent, even if ReadSections lists its heading.
bool TUiRegIniFile::SectionExists(const QString& section) { return !ReadSection(section).isEmpty(); }

bool TUiRegIniFile::ValueExists(const QString& section, const QString& name) {
  return Storage().Read(section, name).isValid();
}

QStringList TUiRegIniFile::ReadSections() { return Storage().Sections(); }
QStringList TUiRegIniFile::ReadSection(const QString& section) { return Storage().Names(section); }

QStringList TUiRegIniFile::ReadSectionValues(const QString& section) {
  QStringList lines;
  for (const QString& name : ReadSection(section))
    lines << (name.isEmpty() && FPathType == ptRegistry ? "Default" : name) + '=' +
                 ListedText(Storage().Read(section, name));
  return lines;
}

void TUiRegIniFile::EraseSection(const QString& section) { Storage().Erase(section); }
void TUiRegIniFile::DeleteKey(const QString& section, const QString& name) { Storage().Delete(section, name); }

QString TUiRegIniFile::ReadString(const QString& section, const QString& name, const QString& fallback) {
  const QVariant value = Storage().Read(section, name);
  return value.isValid() ? value.toString() : fallback;
}

int TUiRegIniFile::ReadInteger(const QString& section, const QString& name, int fallback) {
  bool ok = false;
  const int value = Storage().Read(section, name).toInt(&ok);
  return ok ? value : fallback;
}

// Any integer but 0 is true. Text such as "true" is no integer and gives the fallback.
bool TUiRegIniFile::ReadBool(const QString& section, const QString& name, bool fallback) {
  return ReadInteger(section, name, fallback) != 0;
}

double TUiRegIniFile::ReadFloat(const QString& section, const QString& name, double fallback) {
  bool ok = false;
  const double value = Storage().Read(section, name).toDouble(&ok);
  return ok ? value : fallback;
}

QDate TUiRegIniFile::ReadDate(const QString& section, const QString& name, QDate fallback) {
  return ParseMoment(ReadString(section, name, {}), fallback);
}

QTime TUiRegIniFile::ReadTime(const QString& section, const QString& name, QTime fallback) {
  return ParseMoment(ReadString(section, name, {}), fallback);
}

QDateTime TUiRegIniFile::ReadDateTime(const QString& section, const QString& name, const QDateTime& fallback) {
  return ParseMoment(ReadString(section, name, {}), fallback);
}

// The registry store returns bytes as such, the INI store returns them as hex text to be decoded.
// A missing value gives an empty array.
QByteArray TUiRegIniFile::ReadBinaryStream(const QString& section, const QString& name) {
  const QVariant value = Storage().Read(section, name);
  return value.typeId() == QMetaType::QByteArray ? value.toByteArray() : QByteArray::fromHex(value.toByteArray());
}

void TUiRegIniFile::WriteString(const QString& section, const QString& name, const QString& value) {
  Storage().Write(section, name, value);
}

void TUiRegIniFile::WriteInteger(const QString& section, const QString& name, int value) {
  Storage().Write(section, name, value);
}

void TUiRegIniFile::WriteBool(const QString& section, const QString& name, bool value) {
  WriteInteger(section, name, value);
}

// The shortest text that reads back as the same double, so 0.1 is stored as "0.1".
void TUiRegIniFile::WriteFloat(const QString& section, const QString& name, double value) {
  WriteString(section, name, QString::number(value, 'g', QLocale::FloatingPointShortest));
}

// An invalid date is written as empty text, which ReadDate answers with its fallback.
void TUiRegIniFile::WriteDate(const QString& section, const QString& name, QDate value) {
  WriteString(section, name, value.toString(Qt::ISODate));
}

void TUiRegIniFile::WriteTime(const QString& section, const QString& name, QTime value) {
  WriteString(section, name, value.toString(Qt::ISODateWithMs));
}

void TUiRegIniFile::WriteDateTime(const QString& section, const QString& name, const QDateTime& value) {
  WriteString(section, name, value.toString(Qt::ISODateWithMs));
}

void TUiRegIniFile::WriteBinaryStream(const QString& section, const QString& name, const QByteArray& value) {
  Storage().Write(section, name, value);
}
