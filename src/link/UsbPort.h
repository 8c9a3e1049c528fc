#pragma once

#include <QPointer>

#include "link/LinkEnvironment.h"
#include "link/hid/HidDeviceController.h"
#include "link/transport/LUsbProc.h"

/// Finds the device among the HID devices, holds it whichever link is in use, and passes its reports to the USB
/// transport. Of several units it holds the one listed last, but never changes units under an open transport.
class UsbPort : public QObject {
  Q_OBJECT

 public:
  UsbPort(const LinkEnvironment& environment, std::shared_ptr<TrafficLog> log);
  ~UsbPort() override;

  /// While a device is held, the scan tries USB in place of TCP.
  bool HasHidDevice() const { return HidDevice != nullptr; }
  /// Before a scan: looks for devices again, and reopens the held one so that no old report is waiting.
  void Refresh();
  THidDeviceController& Controller() { return HidCtl; }
  /// An open transport over the held device; null when there is none.
  std::unique_ptr<Transport> OpenTransport();

 signals:
  /// "Detect HID" when a device is taken, "OffLine" when it is unplugged.
  void StatusChanged(const QString& text);
  void Unplugged();

 private:
  void HidCtlDeviceChange();
  void HidCtlDeviceData(const THidDevice& device, std::uint8_t reportId, ByteSpan data);
  void HidCtlDeviceUnplug(THidDevice& device);
  void ReopenHidDevice();
  bool InUse() const { return transport && transport->IsOpen(); }

  const LinkEnvironment& environment;
  const std::shared_ptr<TrafficLog> log;
  QPointer<LUsbProc> transport;
  THidDevicePtr HidDevice;
  THidDeviceController HidCtl;
};
