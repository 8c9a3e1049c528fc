#pragma once

#include <QObject>

#include "link/protocol/LCmd.h"
#include "link/transport/SendQueue.h"

class DeviceLink;

/// The chain of requests that fetches the preset table, the preset names and the current setting. Its signals come in
/// the order declared, under a reply's delivery, and only with payloads of full length and of the index asked for.
class ParameterRead : public QObject {
  Q_OBJECT

 public:
  explicit ParameterRead(DeviceLink& link) : link(link) {}

  /// The whole read, beginning with ccStartUpload. It shows the progress window, and supersedes a read under way.
  void Start(Queueing queueing);
  /// The 26 packets alone, as after a recall. The caller has prepared and shown the progress window.
  void StartAtPackets();
  void Abandon();
  bool IsRunning() const { return running; }
  /// An edit has been queued. The packets asked for before it would undo it in the model, so they are read again.
  void NoteEdit() { outdated = true; }

 signals:
  /// Byte i is 0xFF when user preset i + 1 is stored.
  void PresetTableReceived(ByteSpan payload);
  /// Row 1 to 21 for U01 to U21; the payload is the index and 14 name bytes.
  void PresetNameReceived(int row, ByteSpan payload);
  /// The packet's index and its bytes.
  void PacketReceived(ByteSpan payload);
  /// The last packet has come and the progress window is closed: the windows can be refreshed from the model.
  void Finished();

 private:
  using Step = void (ParameterRead::*)(const ByteVector& payload);

  void Ask(const LCmd& request, Step next, Queueing queueing = Queueing::Append);
  void AskName(int index);
  void AskPacket(int index);
  void OnUploadStartReply(const ByteVector& payload);
  void OnPresetNumberReply(const ByteVector& payload);
  void OnIpAddressReply(const ByteVector& payload);
  void OnPresetNameReply(const ByteVector& payload);
  void OnParameterPacketReply(const ByteVector& payload);

  DeviceLink& link;
  int generation = 0;  // replies to the requests of an earlier one are not followed up
  bool running = false;
  bool outdated = false;
};
