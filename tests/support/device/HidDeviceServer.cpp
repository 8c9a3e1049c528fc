/*
 * Joins a DeviceSession to a fake HID device. Reports written by the PC are stripped of their ID
 * byte and gathered in the inbox on the writer's thread; the server's own thread hands them to the
 * session and sends its output back as input reports.
 */
#include "support/device/HidDeviceServer.h"

namespace {
constexpr std::size_t kReportLength = 65;
}

/// The frames that the PC has written. Shared, because a write may still be under way when the server has gone.
struct HidDeviceServer::Inbox {
  std::mutex mutex;
  std::condition_variable_any wake;
  ByteVector bytes;
};

HidDeviceServer::HidDeviceServer(SimulatedDevice& device, std::shared_ptr<FakeHidBackend> usb,
                                 FakeHidBackend::Device kind)
    : backend(std::move(usb)) {
  const auto inbox = std::make_shared<Inbox>();
  kind.OnReport = [inbox](const ByteVector& report) {
    if (report.size() != kReportLength || report[0] != 0) return;
    const std::lock_guard lock(inbox->mutex);
    inbox->bytes.insert(inbox->bytes.end(), report.begin() + 1, report.end());
    inbox->wake.notify_all();
  };
  id = backend->Plug(std::move(kind));
  // Started after Plug(), because Serve() sends to `id`.
  thread = std::jthread([this, &device, inbox](const std::stop_token& stop) { Serve(device, *inbox, stop); });
}

void HidDeviceServer::Unplug() {
  // Joins the thread before the device goes. The destructor may repeat this after a cut, when both
  // are already gone.
  thread = {};
  backend->Unplug(id);
}

void HidDeviceServer::Serve(SimulatedDevice& device, Inbox& inbox, const std::stop_token& stop) {
  using namespace std::chrono_literals;
  DeviceSession session(device);
  while (!stop.stop_requested() && !session.IsCut()) {
    std::unique_lock lock(inbox.mutex);
    // Returns early for new bytes or a stop. Pending output shortens the wait to 100us.
    inbox.wake.wait_for(lock, stop, session.HasOutput() ? 100us : 1s, [&] { return !inbox.bytes.empty(); });
    const ByteVector received = std::exchange(inbox.bytes, {});
    // Released before the session works, so that writers are not held up.
    lock.unlock();
    session.Receive(received);
    while (auto report = session.TakeOutput()) {
      report->insert(report->begin(), 0);
      // A 10-byte output becomes the ID byte, the 10 bytes and 54 zeros.
      report->resize(kReportLength);
      backend->SendReport(id, *report);
    }
  }
  // Unplug() joins this very thread, so it has to run on another one.
  if (session.IsCut()) gui.Post([this] { Unplug(); });
}
