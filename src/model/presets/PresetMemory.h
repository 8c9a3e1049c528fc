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
  /// A store has changed the link's current preset and the model's preset name.
  void CurrentPresetChanged();
  /// The device has acknowledged the store.
  void Stored(int slot, const PresetNameBytes& name);

 private:
  void Begin(const QString& statusKey, int steps);
  void Commit(int slot, const PresetNameBytes& name);

  UnitContext context;
};
