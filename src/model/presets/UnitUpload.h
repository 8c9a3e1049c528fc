#pragma once

#include "model/UnitContext.h"
#include "model/files/FileFormats.h"
#include "platform/Timer.h"

/// File/Upload: reads the EEPROM block and every stored preset from the device, then offers to save them.
class UnitUpload {
 public:
  explicit UnitUpload(const UnitContext& context);

  /// Returns when the reading has ended. The save dialog follows a moment later.
  void UploadUnit();

 private:
  /// The first stored preset from that number on, or the end.
  void UploadNextPreset(int preset);
  void AskPacket(int preset, int packet);
  void OnStoredPresetPacketReply(int preset, ByteSpan payload);

  /// Saves the file a moment after the reading has ended, outside the exchange.
  void tmUploadTimer();

  UnitContext context;
  TTimer tmUpload;
  /// What the reading ended with, until it is saved.
  std::optional<UnitFile> uploaded;
};
