#pragma once

#include <thread>

#include "platform/GuiHandOver.h"
#include "support/device/FakeHidBackend.h"
#include "support/device/SimulatedDevice.h"

/// Plugs a simulated device into a fake HID backend for as long as it lives. A cut unplugs it for good.
class HidDeviceServer {
 public:
  HidDeviceServer(SimulatedDevice& device, std::shared_ptr<FakeHidBackend> backend, FakeHidBackend::Device kind = {});
  ~HidDeviceServer() { Unplug(); }

  std::uint32_t Id() const { return id; }
  void Unplug();

 private:
  struct Inbox;
  void Serve(SimulatedDevice& device, Inbox& inbox, const std::stop_token& stop);

  const std::shared_ptr<FakeHidBackend> backend;
  std::uint32_t id;
  GuiHandOver gui;
  std::jthread thread;
};
