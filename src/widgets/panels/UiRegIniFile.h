#pragma once

#include <QDateTime>

#include "platform/Component.h"

class TUiSettingsStorage;

PUBLISHED_ENUM(TUiPathType, ptIniFile, ptRegistry);
PUBLISHED_ENUM(TUiRegKey, hkeyClassesRoot, hkeyCurrentUser, hkeyLocalMachine, hkeyUsers, hkeyPerformanceData,
               hkeyCurrentConfig, hkeyDynData);
PUBLISHED_ENUM(TUiRegAccessKey, keyQueryValue, keySetValue, keyCreateSubKey, keyEnumerateSubKeys, keyNotify,
               keyCreateLink, keyRead, keyWrite, keyExecute, keyAllAccess);
PUBLISHED_SET(TUiRegAccess, TUiRegAccessKey);
PUBLISHED_ENUM(TUiSpecialFolder, sfNone, sfUserAppDataRoaming, sfUserAppDataLocal, sfUserDocuments, sfProgramData);
PUBLISHED_ENUM(TUiIniFileEncoding, feDefault, feUTF8, feUnicode);

/// Named values in sections, kept in an INI file or under a registry key. Names ignore case. Every write reaches the
/// disk at once; what cannot be read or written throws EFileError.
class TUiRegIniFile : public TComponent {
  Q_OBJECT
  PUBLISHED_ABOUT()
  PUBLISHED_WITH_SETTER(QString, Path, {})  // after the first operation, the resolved file or key
  PUBLISHED_THEN(TUiPathType, PathType, CloseStorage(), ptIniFile)
  PUBLISHED_THEN(TUiRegKey, RegKey, CloseStorage(), hkeyCurrentUser)
  PUBLISHED_THEN(TUiRegAccess, RegAccess, CloseStorage(), {keyAllAccess})
  PUBLISHED_THEN(TUiSpecialFolder, SpecialFolder, CloseStorage(), sfNone)
  PUBLISHED_THEN(TUiIniFileEncoding, FileEncoding, CloseStorage(), feDefault)

  using TComponent::TComponent;

  bool SectionExists(const QString& section);
  bool ValueExists(const QString& section, const QString& name);
  QStringList ReadSections();
  /// The names in a section.
  QStringList ReadSection(const QString& section);
  /// A "name=value" line for each.
  QStringList ReadSectionValues(const QString& section);
  void EraseSection(const QString& section);
  void DeleteKey(const QString& section, const QString& name);

  // A value that is missing, or is not of the type, reads as `fallback`.
  QString ReadString(const QString& section, const QString& name, const QString& fallback);
  int ReadInteger(const QString& section, const QString& name, int fallback);
  bool ReadBool(const QString& section, const QString& name, bool fallback);
  double ReadFloat(const QString& section, const QString& name, double fallback);
  QDate ReadDate(const QString& section, const QString& name, QDate fallback);
  QTime ReadTime(const QString& section, const QString& name, QTime fallback);
  QDateTime ReadDateTime(const QString& section, const QString& name, const QDateTime& fallback);
  QByteArray ReadBinaryStream(const QString& section, const QString& name);

  void WriteString(const QString& section, const QString& name, const QString& value);
  void WriteInteger(const QString& section, const QString& name, int value);
  void WriteBool(const QString& section, const QString& name, bool value);
  void WriteFloat(const QString& section, const QString& name, double value);
  void WriteDate(const QString& section, const QString& name, QDate value);
  void WriteTime(const QString& section, const QString& name, QTime value);
  void WriteDateTime(const QString& section, const QString& name, const QDateTime& value);
  void WriteBinaryStream(const QString& section, const QString& name, const QByteArray& value);

 private:
  TUiSettingsStorage& Storage();
  void CloseStorage() { storage.reset(); }

  QString requestedPath;
  std::shared_ptr<TUiSettingsStorage> storage;
};
