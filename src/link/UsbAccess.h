#pragma once

#include <memory>

class Transport;

/// What the connection and the scan need of the USB side.
class UsbAccess {
 public:
  virtual ~UsbAccess() = default;

  /// While a device is held, the scan tries USB in place of TCP.
  virtual bool HasHidDevice() const = 0;
  /// Before a scan: looks for devices again, and gives the held one back and takes it anew.
  virtual void Refresh() = 0;
  /// An open transport over the held device; null when it cannot be opened.
  virtual std::unique_ptr<Transport> OpenTransport() = 0;
};
