#include "model/presets/PresetMemory.h"

#include "common/Process.h"
#include "link/DeviceLink.h"
#include "model/UnitControl.h"

void PresetMemory::Begin(int preset, const QString& statusKey, int steps) {
  DeviceLink& link = context.Link;
  link.SuspendMetering();
  link.SetReplyTimeout(link.Times().LongReply);
  link.SetCurrentPreset(preset);
  link.Progress().Prepare(statusKey, steps);
}

void PresetMemory::StorePreset(int slot, const PresetNameBytes& name) {
  DeviceLink& link = context.Link;
  if (!link.IsConnected()) return;
  constexpr int kSteps = 2;  // the name, then the store itself
  Begin(slot + 1, "SID_STORE_PRESET", kSteps);
  context.Model.SetPresetSlotUsed(slot);
  context.Model.SetPresetName(name);
  emit StoreStarted();
  link.RequestAck(asStorePresetName, CM_MCS_PRESETNAME(link.GetDeviceId(), name), [=, this] { Commit(slot, name); });
  link.Progress().ShowModal();
}

void PresetMemory::Commit(int slot, const PresetNameBytes& name) {
  DeviceLink& link = context.Link;
  link.SetReplyTimeout(link.Times().LongReply);
  link.Progress().SetPosition(1);
  link.RequestAck(asStorePresetCommit, CM_MCS_CMD(link.GetDeviceId(), ccStorePreset, slot + 1), [=, this, &link] {
    link.Progress().SetPosition(link.Progress().Maximum());
    link.FinishSequence();
    emit Stored(slot, name);
  });
}

void PresetMemory::RecallPreset(int preset) {
  DeviceLink& link = context.Link;
  if (!link.IsConnected()) return;
  Begin(preset, "SID_LOAD_PRESET", kPacketCount);
  link.RequestAck(asRecallPreset, CM_MCS_CMD(link.GetDeviceId(), ccRecallPreset, preset), [&link] {
    link.SetReplyTimeout(link.Times().Reply);
    link.Parameters().StartAtPackets();
  });
  link.Progress().ShowModal();
}
