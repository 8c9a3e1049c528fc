#pragma once

#include <QObject>

#include "model/UnitContext.h"
#include "model/files/FileFormats.h"

/// File/Download: wipes the device, writes a whole-unit file into it and restarts it, which ends the connection.
class UnitDownload : public QObject {
 public:
  explicit UnitDownload(const UnitContext& context);

  /// Returns once the download has begun. The window stays disabled until it ends, in whatever way.
  void DownloadUnit();
  /// The same for a file's contents.
  void DownloadFile(const QByteArray& file);

 private:
  bool RequireConnection();
  void Start();
  void WriteEeprom();
  /// The first stored preset from that slot on, or the end.
  void DownloadNextBlock(int slot);
  void SendPacket(int slot, int packet);
  void Finish();
  void ReleaseWindow();

  UnitContext context;
  std::optional<UnitFile> unit;  // while a download runs
};
