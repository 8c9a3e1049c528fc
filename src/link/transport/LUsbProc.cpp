#include "link/transport/LUsbProc.h"

#include "link/hid/HidDevice.h"
#include "link/transport/TrafficLog.h"

namespace {

constexpr int kGraceWaits = 4;
constexpr std::uint8_t kCodeWithoutGrace = 0x05;

class LUsb : public Wire {
 public:
  LUsb(std::shared_ptr<THidDevice> device, std::shared_ptr<TrafficLog> log)
      : device(std::move(device)), log(std::move(log)) {}

  void Write(ByteSpan frame) override {
    // Report ID 0, the frame, and zeros up to the device's report length.
    ByteVector report(device->Caps().OutputReportByteLength);
    int written = 0;
    const bool fits = frame.size() < report.size();
    if (fits) std::ranges::copy(frame, report.begin() + 1);
    // A write that fails, as on an unplug, is shown too: it is what explains the missing reply.
    log->Add(fits && device->WriteFile(report, written) ? "USB W 00  " : "USB W 00  (failed) ", frame);
  }

  int GraceWaits(ByteSpan frame) const override {
    return frame.size() > frame::kCodeAt && frame[frame::kCodeAt] == kCodeWithoutGrace ? 0 : kGraceWaits;
  }

 private:
  std::shared_ptr<THidDevice> device;
  std::shared_ptr<TrafficLog> log;
};

}  // namespace

bool LUsbProc::Open(std::shared_ptr<THidDevice> device, std::shared_ptr<TrafficLog> log) {
  return device && Start(std::make_shared<LUsb>(std::move(device), std::move(log)));
}
