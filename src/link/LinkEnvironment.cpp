/*
 * Builds the environment of a real run: the default address is parsed from its constant text, any
 * address may be dialled, and USB is present only in a build that defines KORVEX_USB_PRODUCT_ID.
 */
#include "link/LinkEnvironment.h"

#include "common/ConstantTexts.h"
#include "platform/hid/SystemHidBackend.h"

namespace {
constexpr std::uint16_t kDevicePort = 9761;
}

LinkEnvironment LinkEnvironment::OfThisMachine() {
  LinkEnvironment environment;
  environment.DeviceAddress = IpAddress::Parse(kDefaultDeviceAddress);
  environment.DevicePort = kDevicePort;
  environment.MayDial = [](IpAddress) { return true; };
  environment.SerialPorts = ListSerialPorts;
#ifdef KORVEX_USB_PRODUCT_ID
  environment.Hid = std::make_shared<SystemHidBackend>("/sys", "/dev");
  environment.UsbProductId = KORVEX_USB_PRODUCT_ID;
#endif
  return environment;
}
