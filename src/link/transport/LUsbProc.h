#pragma once

#include "link/transport/Transport.h"

class THidDevice;
class TrafficLog;

/// The USB transport: one frame in each HID report. Whoever holds the device feeds it the input reports.
class LUsbProc : public Transport {
  Q_OBJECT

 public:
  explicit LUsbProc(const LinkTimes& times) : Transport(LinkKind::Usb, times) {}
  /// Writes to this device only; once it is unplugged or returned, writes are skipped.
  bool Open(std::shared_ptr<THidDevice> device, std::shared_ptr<TrafficLog> log);
};
