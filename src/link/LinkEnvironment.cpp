#include "link/LinkEnvironment.h"

#include "common/ConstantTexts.h"

namespace {
constexpr std::uint16_t kDevicePort = 9761;
}

LinkEnvironment LinkEnvironment::OfThisMachine() {
  LinkEnvironment environment;
  environment.DeviceAddress = IpAddress::Parse(kDefaultDeviceAddress);
  environment.DevicePort = kDevicePort;
  environment.MayDial = [](IpAddress) { return true; };
  environment.SerialPorts = ListSerialPorts;
  return environment;
}
