#pragma once

#include <QObject>

#include "model/UnitContext.h"

/// File/Save and File/Open: the current setting as a preset file.
class PresetFiles : public QObject {
  Q_OBJECT

 public:
  explicit PresetFiles(const UnitContext& context) : context(context) {}

  void SavePresetFile();
  void OpenPresetFile();
  /// The same for a file's contents. With a device it returns when that has taken every parameter, or the link is lost.
  void OpenPreset(const QByteArray& file);

 signals:
  // Both are raised while sending is suppressed.
  void FileChosen();
  void Loaded();

 private:
  void AwaitDevice();

  UnitContext context;
};
