/*
 * Keeps one matching HID device checked out and bridges it to the USB transport. The controller's
 * callbacks drive it: a device change may take a unit, a report goes to the transport if one is
 * open, and an unplug gives the unit back and tells the listeners. The caller owns the transport;
 * this class only watches it, so a destroyed transport simply counts as not in use.
 */
#include "link/UsbPort.h"

#include "link/transport/TrafficLog.h"

UsbPort::UsbPort(const LinkEnvironment& environment, std::shared_ptr<TrafficLog> log)
    : environment(environment), log(std::move(log)), HidCtl(environment.Hid) {
  HidCtl.SetDevThreadSleepTime(environment.Times.HidReadSlice);
  HidCtl.SetDeviceChangeEvent([this] { HidCtlDeviceChange(); });
  HidCtl.SetDevData(std::bind_front(&UsbPort::HidCtlDeviceData, this));
  HidCtl.SetDevUnplug(std::bind_front(&UsbPort::HidCtlDeviceUnplug, this));
}

UsbPort::~UsbPort() {
  // With no transport, a report that is delivered while the device is given back is ignored.
  transport = nullptr;
  HidCtl.CheckIn(HidDevice);
}

void UsbPort::Refresh() {
  HidCtl.DeviceChange();
  ReopenHidDevice();
}

std::unique_ptr<Transport> UsbPort::OpenTransport() {
  auto usb = std::make_unique<LUsbProc>(environment.Times);
  if (!usb->Open(HidDevice, log)) return nullptr;
  transport = usb.get();
  return usb;
}

void UsbPort::HidCtlDeviceChange() {
  if (HidDevice && InUse()) return;
  THidDevicePtr last;
  HidCtl.OnEnumerate = [&](THidDevice& device, int) {
    // Each match replaces the one before, which leaves the last listed.
    if (device.Attributes().ProductID == environment.UsbProductId) last = device.shared_from_this();
    return true;
  };
  HidCtl.Enumerate();
  HidCtl.OnEnumerate = nullptr;
  // CheckOut refuses a device that is already checked out, so finding the held object again
  // changes nothing. The new unit is secured before the old one is given back.
  if (!last || !last->CheckOut()) return;
  HidCtl.CheckIn(HidDevice);
  HidDevice = last;
  emit StatusChanged("Detect HID");
}

void UsbPort::HidCtlDeviceData(const THidDevice& device, std::uint8_t reportId, ByteSpan data) {
  if (!InUse() || &device != HidDevice.get() || data.size() <= frame::kLengthAt) return;
  const std::size_t length = data[frame::kLengthAt] + frame::kOverhead;
  // A frame never continues in the next report, so a damaged one must not leave the assembler waiting for more.
  if (length <= data.size() && frame::IsWhole(data.first(length))) transport->Receive(data.first(length));
  log->Add(QString::asprintf("USB R %02X  ", reportId), data.first(std::min(length, data.size())));
}

void UsbPort::HidCtlDeviceUnplug(THidDevice& device) {
  if (&device != HidDevice.get()) return;
  HidCtl.CheckIn(HidDevice);
  emit StatusChanged("OffLine");
  emit Unplugged();
}

void UsbPort::ReopenHidDevice() {
  // The copy keeps the device object alive across CheckIn, so that the same one can be checked out
  // again.
  const THidDevicePtr held = HidDevice;
  HidCtl.CheckIn(HidDevice);
  if (held && held->CheckOut()) HidDevice = held;
}
