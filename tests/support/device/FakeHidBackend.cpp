/*
 * Simulates HID devices in memory, with one mutex over the devices, the open handles and their
 * queues. What a handle writes is logged by device and passed to the device's OnReport;
 * SendReport() goes the other way and fills the queue of each handle open on the device, where
 * Read() waits. Plugging, unplugging and access changes go through Change(), which wakes the
 * readers and then calls the listener.
 */
#include "support/device/FakeHidBackend.h"

#include <cerrno>

// Shares ownership of the backend, so the mutex outlives each handle. The queue is guarded by that
// mutex too.
class FakeHidBackend::Handle : public HidHandle {
 public:
  Handle(std::shared_ptr<FakeHidBackend> backend, std::uint32_t id) : id(id), backend(std::move(backend)) {}
  // Takes the handle off the list, or SendReport() would write to a dead object.
  ~Handle() override {
    const std::lock_guard lock(backend->mutex);
    std::erase(backend->handles, this);
  }

  int Read(std::span<std::uint8_t> report, int timeoutMs) override {
    std::unique_lock lock(backend->mutex);
    // A missing device counts as ready, so that unplugging ends a wait without limit.
    const auto ready = [this] { return !queue.empty() || !backend->devices.contains(id); };
    if (timeoutMs < 0)
      backend->wake.wait(lock, ready);
    else if (!backend->wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready))
      return 0;
    // Ready with an empty queue means that the device has gone. Reports queued before that are
    // still delivered first.
    if (queue.empty()) return -ENODEV;
    // A report longer than the buffer is cut, and its rest is lost with pop_front().
    const std::size_t count = std::min(report.size(), queue.front().size());
    std::copy_n(queue.front().begin(), count, report.begin());
    queue.pop_front();
    return static_cast<int>(count);
  }

  int Write(std::span<const std::uint8_t> report) override {
    std::unique_lock lock(backend->mutex);
    if (!backend->devices.contains(id)) return -ENODEV;
    const Bytes bytes(report.begin(), report.end());
    backend->written[id].push_back(bytes);
    // Copied under the lock and called after it is released, so the callback can call SendReport()
    // or other locking methods without a deadlock.
    const auto onReport = backend->devices[id].OnReport;
    lock.unlock();
    if (onReport) onReport(bytes);
    return static_cast<int>(report.size());
  }

  int Request(THidRequest, std::span<std::uint8_t>) override { return -EPIPE; }
  int Control(unsigned long, std::span<std::uint8_t>) override { return -ENOTTY; }
  QString IndexedString(int index) override {
    const std::lock_guard lock(backend->mutex);
    const auto device = backend->devices.find(id);
    if (device == backend->devices.end()) return {};
    const auto text = device->second.Strings.find(index);
    return text == device->second.Strings.end() ? QString() : text->second;
  }

  const std::uint32_t id;
  std::deque<Bytes> queue;

 private:
  std::shared_ptr<FakeHidBackend> backend;
};

FakeHidBackend::Bytes FakeHidBackend::PlainDescriptor() {
  return {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00, 0x75,
          0x08, 0x95, 0x40, 0x09, 0x01, 0x81, 0x02, 0x09, 0x02, 0x91, 0x02, 0xC0};
}

void FakeHidBackend::Change(const std::function<void()>& change) {
  {
    const std::lock_guard lock(mutex);
    change();
  }
  // The lock is already released here, because a listener may call PresentInterfaces(), which
  // takes it.
  wake.notify_all();
  if (listener) listener();
}

std::uint32_t FakeHidBackend::Plug(Device device) {
  // IDs are not reused, so a handle left from an unplugged device cannot reach a later one.
  const std::uint32_t id = ++lastId;
  Change([&] { devices[id] = std::move(device); });
  return id;
}

void FakeHidBackend::Unplug(std::uint32_t id) {
  // The log in `written` stays, so Written() still answers for a device that has gone.
  Change([&] { devices.erase(id); });
}

void FakeHidBackend::SetAccess(std::uint32_t id, THidAccess access) {
  // An unknown ID makes at() throw, and neither the readers nor the listener are told.
  Change([&] { devices.at(id).Access = access; });
}

void FakeHidBackend::SendReport(std::uint32_t id, const Bytes& report) {
  constexpr std::size_t kQueuedReports = 64;
  const std::lock_guard lock(mutex);
  // A handle with 64 reports waiting misses the new one; the older ones are kept.
  for (Handle* handle : handles)
    if (handle->id == id && handle->queue.size() < kQueuedReports) handle->queue.push_back(report);
  wake.notify_all();
}

std::vector<FakeHidBackend::Bytes> FakeHidBackend::Written(std::uint32_t id) const {
  const std::lock_guard lock(mutex);
  return written.contains(id) ? written.at(id) : std::vector<Bytes>();
}

int FakeHidBackend::OpenHandles() const {
  const std::lock_guard lock(mutex);
  return static_cast<int>(handles.size());
}

bool FakeHidBackend::Start(std::function<void()> changed) {
  listener = std::move(changed);
  return true;
}

std::vector<THidPnPInfo> FakeHidBackend::PresentInterfaces() {
  const std::lock_guard lock(mutex);
  std::vector<THidPnPInfo> present;
  for (const auto& [id, device] : devices) {
    THidPnPInfo& info = present.emplace_back();
    info.DeviceID = id;
    info.ClassDescr = "HIDClass";
    info.Mfg = "Test";
    info.DeviceDescr = QString("Device %1").arg(id);
    info.Attributes = {device.Vendor, device.Product};
    info.ReportDescriptor = device.Descriptor;
  }
  return present;
}

THidAccess FakeHidBackend::AccessTo(const THidPnPInfo& info) {
  const std::lock_guard lock(mutex);
  return devices.contains(info.DeviceID) ? devices[info.DeviceID].Access : THidAccess::Absent;
}

std::unique_ptr<HidHandle> FakeHidBackend::Open(const THidPnPInfo& info, bool) {
  // AccessTo() locks the mutex itself, so it must run before the lock below, as std::mutex is not
  // recursive.
  if (AccessTo(info) != THidAccess::ReadWrite) return nullptr;
  // shared_from_this() needs a backend that is already owned by a shared_ptr.
  auto handle = std::make_unique<Handle>(shared_from_this(), info.DeviceID);
  const std::lock_guard lock(mutex);
  handles.push_back(handle.get());
  return handle;
}
