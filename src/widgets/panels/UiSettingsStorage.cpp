#include "widgets/panels/UiSettingsStorage.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringConverter>
#include <QUrl>

#include "platform/Files.h"

namespace {

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

class IniStorage : public TUiSettingsStorage {
 public:
  IniStorage(const QString& path, TUiIniFileEncoding encoding) : path(path), encoding(encoding) {
    if (!QFile::exists(path)) return;
    for (const QString& raw : SplitLines(Decode(ReadFile(path)))) {
      const QString line = raw.trimmed();
      const qsizetype mark = line.indexOf('=');
      if (line.startsWith('[') && line.endsWith(']'))
        entries.push_back({line.mid(1, line.size() - 2).trimmed(), {}, {}});
      else if (!entries.empty() && mark >= 0 && !line.startsWith(';'))
        entries.push_back({entries.back().section, line.left(mark).trimmed(), line.mid(mark + 1).trimmed()});
    }
  }

  QStringList Sections() const override { return SectionsOf(entries); }

  QStringList Names(const QString& section) const override {
    QStringList names;
    for (const Entry& entry : entries)
      if (entry.name && SameName(entry.section, section)) names << *entry.name;
    return names;
  }

  QVariant Read(const QString& section, const QString& name) const override {
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.Is(section, name); });
    return found == entries.end() ? QVariant() : found->value;
  }

  void Write(const QString& section, const QString& name, const QVariant& value) override {
    const QString text =
        value.typeId() == QMetaType::QByteArray ? QString(value.toByteArray().toHex().toUpper()) : value.toString();
    // Such a text would read back as other keys or sections.
    if (const QString all = section + name + text;
        all.contains('\n') || all.contains('\r') || name.contains('=') || name.startsWith('[') || name.startsWith(';'))
      throw EFileError(QString("Cannot store %1 in %2").arg(name, path));
    std::vector<Entry> changed = entries;
    const auto found = std::ranges::find_if(changed, [&](const Entry& entry) { return entry.Is(section, name); });
    if (found != changed.end())
      found->value = text;
    else
      changed.insert(changed.end(), {{section, {}, {}}, {section, name, text}});
    Commit(std::move(changed));
  }

  void Delete(const QString& section, const QString& name) override {
    RemoveIf([&](const Entry& entry) { return entry.Is(section, name); });
  }

  void Erase(const QString& section) override {
    RemoveIf([&](const Entry& entry) { return SameName(entry.section, section); });
  }

 private:
  struct Entry {
    QString section;
    std::optional<QString> name;  // none for the section's heading
    QString value;

    bool Is(const QString& inSection, const QString& named) const {
      return name && SameName(section, inSection) && SameName(*name, named);
    }
  };

  static QStringList SectionsOf(const std::vector<Entry>& entries) {
    QStringList sections;
    for (const Entry& entry : entries)
      if (!sections.contains(entry.section, Qt::CaseInsensitive)) sections << entry.section;
    return sections;
  }

  QString Decode(const QByteArray& bytes) const {
    const auto named = encoding == feUnicode ? QStringConverter::Utf16LE : QStringConverter::Utf8;
    return QStringDecoder(QStringConverter::encodingForData(bytes).value_or(named)).decode(bytes);
  }

  QByteArray Encode(const QString& text) const {
    if (encoding == feDefault) return text.toUtf8();
    const auto named = encoding == feUnicode ? QStringConverter::Utf16LE : QStringConverter::Utf8;
    return QStringEncoder(named, QStringConverter::Flag::WriteBom).encode(text);
  }

  void RemoveIf(const std::function<bool(const Entry&)>& matches) {
    std::vector<Entry> changed = entries;
    std::erase_if(changed, matches);
    Commit(std::move(changed));
  }

  /// The entries change only once the file has.
  void Commit(std::vector<Entry> changed) {
    QString text;
    for (const QString& section : SectionsOf(changed)) {
      text += '[' + section + "]\r\n";
      for (const Entry& entry : changed)
        if (entry.name && SameName(entry.section, section)) text += *entry.name + '=' + entry.value + "\r\n";
      text += "\r\n";
    }
    SaveFile(path, Encode(text));
    entries = std::move(changed);
  }

  QString path;
  TUiIniFileEncoding encoding;
  std::vector<Entry> entries;
};

/// Each root key is one QSettings file. Its values keep their types as a list of a type letter and the value.
class RegistryStorage : public TUiSettingsStorage {
 public:
  RegistryStorage(TUiRegKey root, const QString& key, TUiRegAccess access)
      : settings(ReadableScopeOf(root), "Registry", kRoots[root]), access(access) {
    for (const QString& part : key.split('\\', Qt::SkipEmptyParts))
      settings.beginGroup(Spelling(part, settings.childGroups()));
  }

  QStringList Sections() const override {
    Require({keyEnumerateSubKeys, keyRead, keyExecute});
    return settings.childGroups();
  }

  QStringList Names(const QString& section) const override {
    Require({keyQueryValue, keyRead, keyExecute});
    QStringList names;
    for (const QString& key : KeysOf(section)) names << QUrl::fromPercentEncoding(key.mid(1).toLatin1());
    names.sort(Qt::CaseInsensitive);
    return names;
  }

  QVariant Read(const QString& section, const QString& name) const override {
    Require({keyQueryValue, keyRead, keyExecute});
    const QVariant stored = settings.value(PathOf(section, name));
    const QStringList typed = stored.toStringList();
    if (typed.size() != 2) return stored;
    if (typed[0] == "i") return typed[1].toInt();
    return typed[0] == "b" ? QVariant(QByteArray::fromHex(typed[1].toLatin1())) : QVariant(typed[1]);
  }

  void Write(const QString& section, const QString& name, const QVariant& value) override {
    Require({keySetValue, keyWrite});
    QStringList typed{value.typeId() == QMetaType::Int ? "i" : "s", value.toString()};
    if (value.typeId() == QMetaType::QByteArray) typed = {"b", value.toByteArray().toHex()};
    Change([&](QSettings& file) { file.setValue(PathOf(section, name), typed); });
  }

  void Delete(const QString& section, const QString& name) override { Remove(PathOf(section, name)); }
  void Erase(const QString& section) override { Remove(GroupOf(section)); }

 private:
  static constexpr const char* kRoots[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",
                                           "HKEY_USERS",        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG",
                                           "HKEY_DYN_DATA"};

  /// QSettings would wait on a pipe put in place of one of its files, so such a store is refused at once.
  static QSettings::Scope ReadableScopeOf(TUiRegKey root) {
    const QSettings::Scope scope = root == hkeyLocalMachine ? QSettings::SystemScope : QSettings::UserScope;
    RequireReadableSettings(scope, "Registry", kRoots[root]);
    return scope;
  }

  /// QSettings tells upper from lower case, so a name that exists is used as it was first written.
  static QString Spelling(const QString& name, const QStringList& existing) {
    const auto found = std::ranges::find_if(existing, [&](const QString& other) { return SameName(name, other); });
    return found == existing.end() ? name : *found;
  }

  QString GroupOf(const QString& section) const { return Spelling(section, settings.childGroups()); }

  QStringList KeysOf(const QString& section) const {
    settings.beginGroup(GroupOf(section));
    const QStringList keys = settings.childKeys();
    settings.endGroup();
    return keys;
  }

  /// The prefix and the encoding allow the unnamed value, and names with slashes.
  QString PathOf(const QString& section, const QString& name) const {
    return GroupOf(section) + '/' + Spelling('_' + QString(QUrl::toPercentEncoding(name)), KeysOf(section));
  }

  void Require(TUiRegAccess anyOf) const {
    if ((access.Bits() & (anyOf + TUiRegAccess{keyAllAccess}).Bits()) == 0)
      throw EFileError("Access denied to " + settings.group());
  }

  void Remove(const QString& path) {
    Require({keySetValue, keyWrite});
    Change([&](QSettings& file) { file.remove(path); });
  }

  /// The change goes into the file, whole or not at all, and only then into what this store reads.
  void Change(const std::function<void(QSettings&)>& change) {
    const QString path = settings.fileName(), group = settings.group();
    const QFileInfo before(path);
    const qint64 sizeBefore = before.size();
    const QDateTime timeBefore = before.lastModified();
    ChangeSettingsFile(path, [&](QSettings& file) {
      file.beginGroup(group);
      change(file);
    });
    // QSettings reads the file again only if its size or its time, to the millisecond, has changed. A change that
    // keeps the size, written within the millisecond of the one before or on a file system that keeps coarser times,
    // would leave this store answering from what it read before; so the time moves on by hand. Nothing in a test
    // can make the system give two writes the same time, which is why no test shows this step at work.
    if (const QFileInfo after(path); after.size() == sizeBefore && after.lastModified() == timeBefore) {
      QFile file(path);
      if (file.open(QIODevice::ReadWrite)) file.setFileTime(timeBefore.addMSecs(1), QFileDevice::FileModificationTime);
    }
    settings.sync();
  }

  mutable QSettings settings;
  TUiRegAccess access;
};

}  // namespace

std::unique_ptr<TUiSettingsStorage> OpenIniStorage(const QString& path, TUiIniFileEncoding encoding) {
  return std::make_unique<IniStorage>(path, encoding);
}

std::unique_ptr<TUiSettingsStorage> OpenRegistryStorage(TUiRegKey root, const QString& key, TUiRegAccess access) {
  return std::make_unique<RegistryStorage>(root, key, access);
}
