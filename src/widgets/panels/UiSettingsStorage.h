#pragma once

#include <QVariant>

#include "widgets/panels/UiRegIniFile.h"

/// Where a TUiRegIniFile keeps its values: texts, integers and bytes. Names ignore case. Throws EFileError.
class TUiSettingsStorage {
 public:
  virtual ~TUiSettingsStorage() = default;

  virtual QStringList Sections() const = 0;
  virtual QStringList Names(const QString& section) const = 0;
  /// Invalid when there is none.
  virtual QVariant Read(const QString& section, const QString& name) const = 0;
  virtual void Write(const QString& section, const QString& name, const QVariant& value) = 0;
  virtual void Delete(const QString& section, const QString& name) = 0;
  virtual void Erase(const QString& section) = 0;
};

std::unique_ptr<TUiSettingsStorage> OpenIniStorage(const QString& path, TUiIniFileEncoding encoding);
/// `key` has backslashes between its parts.
std::unique_ptr<TUiSettingsStorage> OpenRegistryStorage(TUiRegKey root, const QString& key, TUiRegAccess access);
