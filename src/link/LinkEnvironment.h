#pragma once

#include <functional>
#include <memory>

#include "link/IpAddress.h"
#include "link/LinkTimes.h"
#include "platform/SerialPort.h"
#include "platform/hid/HidBackend.h"

/// The outside world as the link sees it. A default value reaches nothing: no address, no serial port, no USB.
struct LinkEnvironment {
  /// The device's factory address and port, any address that the user enters, and the ports of this machine.
  static LinkEnvironment OfThisMachine();

  /// The address at start; without one TCP is not tried.
  IpAddress DeviceAddress = {};
  std::uint16_t DevicePort = 0;
  /// Asked before every TCP connection, because the address may also come from the user or from a USB device.
  std::function<bool(IpAddress)> MayDial = [](IpAddress address) { return address == kLoopbackAddress; };
  /// Asked at the start of every scan.
  std::function<std::vector<SerialPortEntry>()> SerialPorts = [] { return std::vector<SerialPortEntry>(); };
  /// Without a backend USB is not offered. The device is known by its product identifier alone, from any vendor.
  std::shared_ptr<HidBackend> Hid = {};
  std::uint16_t UsbProductId = 0;
  LinkTimes Times = {};
};
