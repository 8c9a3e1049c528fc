/*
 * Runs each preset operation as a chain of acknowledged requests, where the callback of one
 * request starts what follows. A store sends the name and then, in Commit, the store command; a
 * recall sends one command and hands over to the link's reading of the parameters. Begin has to
 * come first, since it sets the timeout and the progress range that later steps advance.
 */
#include "model/presets/PresetMemory.h"

#include "common/Process.h"
#include "link/DeviceLink.h"
#include "model/UnitControl.h"

void PresetMemory::Begin(const QString& statusKey, int steps) {
  DeviceLink& link = context.Link;
  link.SuspendMetering();
  link.SetReplyTimeout(link.Times().LongReply);
  link.Progress().Prepare(statusKey, steps);
}

void PresetMemory::StorePreset(int slot, const PresetNameBytes& name) {
  DeviceLink& link = context.Link;
  if (!link.IsConnected()) return;
  constexpr int kSteps = 2;  // the name, then the store itself
  Begin("SID_STORE_PRESET", kSteps);
  link.RequestAck(asStorePresetName, CM_MCS_PRESETNAME(link.GetDeviceId(), name), [=, this] { Commit(slot, name); });
  link.Progress().ShowModal();
}

void PresetMemory::Commit(int slot, const PresetNameBytes& name) {
  DeviceLink& link = context.Link;
  link.SetReplyTimeout(link.Times().LongReply);
  link.Progress().SetPosition(1);
  // The command numbers presets from 1 for the user slots: slot 0 goes out as 1, which is U01, and
  // the same number becomes the link's current preset.
  link.RequestAck(asStorePresetCommit, CM_MCS_CMD(link.GetDeviceId(), ccStorePreset, slot + 1), [=, this, &link] {
    // Only now has the device stored it: a store that the link cut short changes nothing here.
    link.SetCurrentPreset(slot + 1);
    context.Model.SetPresetSlotUsed(slot);
    context.Model.SetPresetName(name);
    emit CurrentPresetChanged();
    link.Progress().SetPosition(link.Progress().Maximum());
    link.FinishSequence();
    emit Stored(slot, name);
  });
}

void PresetMemory::RecallPreset(int preset) {
  DeviceLink& link = context.Link;
  if (!link.IsConnected()) return;
  Begin("SID_LOAD_PRESET", kPacketCount);
  link.RequestAck(asRecallPreset, CM_MCS_CMD(link.GetDeviceId(), ccRecallPreset, preset), [&link, preset] {
    link.SetCurrentPreset(preset);
    link.SetReplyTimeout(link.Times().Reply);
    link.Parameters().StartAtPackets();
  });
  link.Progress().ShowModal();
}
