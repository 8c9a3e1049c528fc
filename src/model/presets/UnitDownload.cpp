/*
 * Writes a parsed unit file to the device as a chain of requests: factory reset, EEPROM block, the
 * non-empty preset streams packet by packet, and at last a restart. Each reply's callback sends
 * the next request, so the chain goes on after DownloadFile has returned. The optional unit is
 * both the data being sent and the mark that a download runs; ReleaseWindow clears it, at the end
 * or when the link abandons the sequence.
 */
#include "model/presets/UnitDownload.h"

#include "common/Information.h"
#include "common/Process.h"
#include "link/DeviceLink.h"
#include "model/files/FileChoice.h"

UnitDownload::UnitDownload(const UnitContext& context) : context(context) {
  connect(&context.Link, &DeviceLink::SequenceAbandoned, this, &UnitDownload::ReleaseWindow);
}

bool UnitDownload::RequireConnection() {
  if (context.Link.IsConnected()) return true;
  context.Information.Inform("SID_INFO_CON_FIRST");
  return false;
}

void UnitDownload::DownloadUnit() {
  if (unit || !RequireConnection()) return;
  constexpr qint64 kSizeLimit = 1 << 24;
  if (const auto file = AskAndReadFile(context, UnitFile::kExtension, kSizeLimit)) DownloadFile(*file);
}

void UnitDownload::DownloadFile(const QByteArray& file) {
  // The link may have gone while the file dialog was open.
  if (unit || !RequireConnection()) return;
  unit = UnitFile::Parse(file);
  unit ? Start() : context.Information.Inform("SID_INFO_ERROR_DOWNLAOD");
}

void UnitDownload::Start() {
  DeviceLink& link = context.Link;
  link.SuspendMetering();
  link.SetReplyTimeout(link.Times().LongReply);
  link.RequestAck(asDownloadReset, CM_MCS_CMD(link.GetDeviceId(), ccFactoryReset), [this] { WriteEeprom(); });

  context.Window.SetEnabled(false);
  TfmProcess& progress = link.Progress();
  progress.setEnabled(true);  // Qt has greyed it together with its parent
  progress.Prepare("SID_DOWNLOAD_PRESET", std::ranges::count_if(unit->Streams, std::not_fn(&ByteVector::empty)));
  progress.Show();
}

void UnitDownload::WriteEeprom() {
  constexpr int kFirstWritten = 1;  // byte 0 stays the device's own
  DeviceLink& link = context.Link;
  const CM_MCS_WRITE_EEPROM request(link.GetDeviceId(), kFirstWritten, ByteSpan(unit->Eeprom).subspan(kFirstWritten));
  link.RequestAck(asDownloadEeprom, request, [this] { DownloadNextBlock(0); });
}

void UnitDownload::DownloadNextBlock(int slot) {
  while (slot < kUserPresetCount && unit->Streams[slot].empty()) ++slot;
  slot < kUserPresetCount ? SendPacket(slot, 0) : Finish();
}

void UnitDownload::SendPacket(int slot, int packet) {
  // Sends the first kDownloadSize bytes of the stream, which must be at least that long. If that
  // were 100 bytes in packets of 40, the offsets 0, 40 and 80 would carry 40, 40 and 20 bytes. A
  // rest of exactly one packet already counts as the last, so no empty packet follows.
  const ByteSpan rest = ByteSpan(unit->Streams[slot]).first(UnitFile::kDownloadSize).subspan(packet * kPacketSize);
  const bool isLast = rest.size() <= kPacketSize;
  DeviceLink& link = context.Link;
  const CM_MCS_DOWNLOAD request(link.GetDeviceId(), packet, slot, isLast ? rest : rest.first(kPacketSize));
  link.Request(request, [=, this, &link](const LCmd&) {
    if (!isLast) return SendPacket(slot, packet + 1);
    link.Progress().SetPosition(link.Progress().Position() + 1);
    DownloadNextBlock(slot + 1);
  });
}

void UnitDownload::Finish() {
  context.Link.CloseProgress();
  ReleaseWindow();
  context.Window.activateWindow();
  context.Link.RestartDevice();
}

void UnitDownload::ReleaseWindow() {
  // Without a running download the signal from the link changes nothing here.
  if (!std::exchange(unit, std::nullopt)) return;
  context.Window.SetEnabled(true);
  context.Link.Progress().SetStatus({});
}
