#pragma once

#include <QObject>

#include "model/ParameterImage.h"
#include "model/UnitContext.h"

/// Stores and recalls presets in the device. Both keep the progress window open until they end, and do nothing
/// without a connection.
class PresetMemory : public QObject {
  Q_OBJECT

 public:
  explicit PresetMemory(const UnitContext& context) : context(context) {}

  /// Slot 0 is U01.
  void StorePreset(int slot, const PresetNameBytes& name);
  /// Preset 0 is F00 and 1 is U01. The parameters are read back afterwards.
  void RecallPreset(int preset);

 signals:
  /// The link's current preset and the model's preset name have changed.
  void StoreStarted();
  /// The device has acknowledged the store.
  void Stored(int slot, const PresetNameBytes& name);

 private:
  void Begin(int preset, const QString& statusKey, int steps);
  void Commit(int slot, const PresetNameBytes& name);

  UnitContext context;
};
