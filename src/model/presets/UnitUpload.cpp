/*
 * Reads the EEPROM block and then the packets of each used preset slot into the model, one request
 * at a time, with each reply's callback sending the next. When no used slot is left, the result is
 * taken from the model as a unit file, and a one-shot timer passes it on for writing. Presets are
 * numbered from 1 and the model's slots from 0, so preset 1 is slot 0.
 */
#include "model/presets/UnitUpload.h"

#include "common/Information.h"
#include "common/Process.h"
#include "link/DeviceLink.h"
#include "link/OneShot.h"
#include "platform/Files.h"

UnitUpload::UnitUpload(const UnitContext& context) : context(context) {
  constexpr int kSaveDelayMs = 300;
  SetUpOneShot(tmUpload, kSaveDelayMs, [this] { tmUploadTimer(); });
}

void UnitUpload::tmUploadTimer() {
  // The exchange leaves uploaded empty, so one reading is not written twice.
  if (const std::optional<UnitFile> unit = std::exchange(uploaded, std::nullopt)) context.Model.WriteUnitFile(*unit);
  ReturnToProgramFolder();
}

void UnitUpload::UploadUnit() {
  DeviceLink& link = context.Link;
  if (!link.IsConnected()) return context.Information.Inform("SID_INFO_CON_FIRST");
  const int stored = context.Model.StoredPresetCount();
  if (stored == 0) return context.Information.Inform("SID_INFO_NO_SAVE_EXIST");

  link.SuspendMetering();
  link.Request(CM_MCS_READ_EEPROM(link.GetDeviceId(), 0, std::tuple_size_v<EepromInfo>), [this](const LCmd& reply) {
    context.Model.SetEepromInfo(reply.GetPayload());
    UploadNextPreset(1);
  });
  link.Progress().Prepare("SID_UPLOAD_PRESET", stored);
  link.Progress().ShowModal();
}

void UnitUpload::UploadNextPreset(int preset) {
  DeviceLink& link = context.Link;
  while (preset <= kUserPresetCount && !context.Model.IsPresetSlotUsed(preset - 1)) ++preset;
  if (preset > kUserPresetCount) {
    link.FinishSequence();
    // Taken now: a new connection or upload before the file is saved would change the model's slots.
    uploaded = UnitFile::Of(context.Model);
    tmUpload.SetEnabled(true);
    return;
  }
  link.RequestAck(asUploadPreset, CM_MCS_CMD(link.GetDeviceId(), ccSelectStoredPreset, preset), [this, &link, preset] {
    link.SetReplyTimeout(link.Times().Reply);
    AskPacket(preset, 0);
  });
}

void UnitUpload::AskPacket(int preset, int packet) {
  context.Link.Request(CM_MCS_CMD(context.Link.GetDeviceId(), ccGetStoredPresetPacket, packet),
                       [this, preset](const LCmd& reply) { OnStoredPresetPacketReply(preset, reply.GetPayload()); });
}

void UnitUpload::OnStoredPresetPacketReply(int preset, ByteSpan payload) {
  const PacketResult result = context.Model.StorePresetPacket(preset, payload);
  // The payload's first byte is the packet's number: a staged reply that begins with 4 leads to a
  // request for packet 5. A result other than Staged or Complete ends the sequence before uploaded
  // is filled.
  if (result == PacketResult::Staged) return AskPacket(preset, payload[0] + 1);
  if (result != PacketResult::Complete) return context.Link.EndAsLostLink();
  TfmProcess& progress = context.Link.Progress();
  progress.SetPosition(progress.Position() + 1);
  UploadNextPreset(preset + 1);
}
