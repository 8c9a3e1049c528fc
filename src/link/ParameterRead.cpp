/*
 * Walks a chain of requests in which the handler of each reply asks for the next item: the preset
 * table, the preset number, the IP address on USB only, the names and last the packets. Each
 * request goes through Ask, which ties its reply to the current generation. Raising the generation
 * is how a read is superseded or abandoned: replies to older requests still arrive but are not
 * followed up.
 */
#include "link/ParameterRead.h"

#include "common/Process.h"
#include "link/DeviceLink.h"
#include "link/protocol/Replies.h"
#include "platform/Files.h"

void ParameterRead::Start(Queueing queueing) {
  ++generation;
  Ask(CM_MCS_CMD(link.GetDeviceId(), ccStartUpload), &ParameterRead::OnUploadStartReply, queueing);
}

void ParameterRead::StartAtPackets() {
  ++generation;
  AskPacket(0);
}

void ParameterRead::Abandon() {
  ++generation;
  running = false;
}

// Without a transport the read does not count as running, although the request is still handed to
// the link. The generation is copied at the time of asking, so a reply that comes after a restart
// is dropped.
void ParameterRead::Ask(const LCmd& request, Step next, Queueing queueing) {
  running = link.HasTransport();
  const auto follow = [this, next, askedIn = generation](const LCmd& reply) {
    if (askedIn == generation) (this->*next)(reply.GetPayload());
  };
  link.Request(request, follow, queueing);
}

void ParameterRead::AskName(int index) {
  Ask(CM_MCS_CMD(link.GetDeviceId(), ccGetPresetName, index), &ParameterRead::OnPresetNameReply);
}

void ParameterRead::AskPacket(int index) {
  // Only packet 0 clears the mark, so an edit noted at any later packet still counts when the last
  // one arrives and sends the read back here.
  if (index == 0) outdated = false;
  Ask(CM_MCS_CMD(link.GetDeviceId(), ccGetParameterPacket, index), &ParameterRead::OnParameterPacketReply);
}

void ParameterRead::OnUploadStartReply(const ByteVector& payload) {
  Ask(CM_MCS_CMD(link.GetDeviceId(), ccGetPresetNumber), &ParameterRead::OnPresetNumberReply);
  link.Progress().Prepare("SID_UPLOAD_PARAMETER", kParameterPacketReplies);
  link.ShowProgressSoon();
  emit PresetTableReceived(payload);
}

void ParameterRead::OnPresetNumberReply(const ByteVector& payload) {
  if (payload[0] <= kPresetNameReplies) link.SetCurrentPreset(payload[0]);
  if (link.Uses(LinkKind::Usb)) {
    Ask(CM_MCS_CMD(link.GetDeviceId(), ccGetIpAddress), &ParameterRead::OnIpAddressReply);
  } else {
    AskName(0);
  }
}

void ParameterRead::OnIpAddressReply(const ByteVector& payload) {
  link.ApplyDeviceIp({{payload[0], payload[1], payload[2], payload[3]}});
  AskName(0);
}

void ParameterRead::OnPresetNameReply(const ByteVector& payload) {
  // The reply to index 0 is reported as row 1. The next request goes out before the signal, so
  // nothing is left to do here if a receiver ends the read.
  const int next = payload[0] + 1;
  next < kPresetNameReplies ? AskName(next) : AskPacket(0);
  emit PresetNameReceived(next, payload);
}

void ParameterRead::OnParameterPacketReply(const ByteVector& payload) {
  // A file dialog may have moved the current folder while the packets came in.
  ReturnToProgramFolder();
  const int index = payload[0];
  const bool isLast = index + 1 >= kParameterPacketReplies;
  if (isLast && outdated) return AskPacket(0);
  const int before = generation;
  emit PacketReceived(payload);
  if (generation != before) return;  // the receiver has ended the link

  if (!isLast) {
    AskPacket(index + 1);
    link.Progress().SetPosition(index);
    return;
  }
  running = false;
  link.Progress().SetPosition(kParameterPacketReplies);
  link.FinishSequence();
  emit Finished();
}
