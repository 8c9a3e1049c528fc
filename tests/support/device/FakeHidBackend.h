#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "platform/hid/HidBackend.h"

/// HID devices that exist only in a test. Plug and unplug them on the GUI thread; the rest is for any thread.
class FakeHidBackend : public HidBackend, public std::enable_shared_from_this<FakeHidBackend> {
 public:
  using Bytes = std::vector<std::uint8_t>;

  // For tests only: no real device is known by these.
  static constexpr std::uint16_t kVendor = 0xFFF0;
  static constexpr std::uint16_t kProduct = 0xFFF1;
  /// Vendor-defined input and output reports of 64 bytes without IDs, so 65 with the ID byte.
  static Bytes PlainDescriptor();

  struct Device {
    std::uint16_t Vendor = kVendor;
    std::uint16_t Product = kProduct;
    Bytes Descriptor = PlainDescriptor();
    THidAccess Access = THidAccess::ReadWrite;
    /// Gets each output report, with its ID byte, on the writer's thread.
    std::function<void(const Bytes&)> OnReport = {};
    /// The device's strings by index.
    std::map<int, QString> Strings = {};
  };

  /// Answers the new device's ID. These three tell the listener at once.
  std::uint32_t Plug(Device device);
  void Unplug(std::uint32_t id);
  void SetAccess(std::uint32_t id, THidAccess access);

  /// Queues an input report, with its ID byte, for every handle that is open on the device.
  void SendReport(std::uint32_t id, const Bytes& report);
  std::vector<Bytes> Written(std::uint32_t id) const;
  int OpenHandles() const;

  bool Start(std::function<void()> changed) override;
  void Stop() override { listener = nullptr; }
  QString Version() const override { return "fake"; }
  std::vector<THidPnPInfo> PresentInterfaces() override;
  THidAccess AccessTo(const THidPnPInfo& info) override;
  std::unique_ptr<HidHandle> Open(const THidPnPInfo& info, bool numberedReports) override;

 private:
  class Handle;
  void Change(const std::function<void()>& change);

  mutable std::mutex mutex;
  std::condition_variable wake;
  std::map<std::uint32_t, Device> devices;
  std::map<std::uint32_t, std::vector<Bytes>> written;
  std::vector<Handle*> handles;
  std::uint32_t lastId = 0;
  std::function<void()> listener;
};
