#include "platform/hid/SystemHidBackend.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace {

/// hidapi answers -1 for every failure and leaves the reason in errno, if anywhere.
int WithReason(int count) { return count >= 0 ? count : errno > 0 ? -errno : -EIO; }

class HidrawHandle : public HidHandle {
 public:
  HidrawHandle(std::shared_ptr<const HidLibrary> library, HidLibrary::Device device, QByteArray path, bool numbered)
      : library(std::move(library)), device(device), path(std::move(path)), numbered(numbered) {}
  HidrawHandle(const HidrawHandle&) = delete;
  ~HidrawHandle() override { library->Close(device); }

  int Read(std::span<std::uint8_t> report, int timeoutMs) override {
    // The driver leaves report ID 0 out of what it reads, though it expects it in what is written.
    const int omitted = numbered ? 0 : 1;
    if (std::ssize(report) <= omitted) return -EINVAL;
    report[0] = 0;
    errno = 0;
    const int count = WithReason(library->ReadTimeout(device, &report[omitted], report.size() - omitted, timeoutMs));
    return count > 0 ? count + omitted : count;
  }

  int Write(std::span<const std::uint8_t> report) override {
    return WithReason(library->Write(device, report.data(), report.size()));
  }

  int Request(THidRequest request, std::span<std::uint8_t> report) override {
    const auto call = [&](auto entry) {
      return entry ? WithReason(entry(device, report.data(), report.size())) : -ENOSYS;
    };
    if (request == THidRequest::GetFeature) return call(library->GetFeatureReport);
    if (request == THidRequest::SetFeature) return call(library->SendFeatureReport);
    return request == THidRequest::GetInputReport ? call(library->GetInputReport) : call(library->SendOutputReport);
  }

  int Control(unsigned long code, std::span<std::uint8_t> buffer) override {
    if (_IOC_SIZE(code) > buffer.size()) return -EINVAL;
    // hidapi keeps its descriptor to itself.
    const int node = open(path.constData(), O_RDWR | O_CLOEXEC);
    if (node < 0) return -errno;
    const int answer = WithReason(ioctl(node, code, buffer.data()));
    close(node);
    return answer;
  }

  QString IndexedString(int index) override {
    wchar_t text[255] = {};
    return library->GetIndexedString(device, index, text, std::size(text) - 1) < 0 ? QString()
                                                                                   : QString::fromWCharArray(text);
  }

 private:
  std::shared_ptr<const HidLibrary> library;
  HidLibrary::Device device;
  QByteArray path;
  bool numbered;
};

}  // namespace

SystemHidBackend::SystemHidBackend(const QString& sysfsRoot, const QString& nodeFolder, QString libraryName)
    : enumerator(sysfsRoot, nodeFolder), libraryName(std::move(libraryName)) {}

bool SystemHidBackend::Start(std::function<void()> changed) {
  if (!library) library = HidLibrary::LoadHid(libraryName);
  if (!library || !enumerator.LoadSetupApi()) return false;
  listener = QObject::connect(&enumerator, &HidEnumerator::Changed, std::move(changed));
  return true;
}

void SystemHidBackend::Stop() {
  QObject::disconnect(listener);
  enumerator.UnloadSetupApi();
}

QString SystemHidBackend::Version() const { return library ? library->VersionText() : ""; }

THidAccess SystemHidBackend::AccessTo(const THidPnPInfo& info) {
  // Asked, not tried: opening every keyboard and mouse just to list them would wake them all.
  const QByteArray path = QFile::encodeName(info.DevicePath);
  if (access(path.constData(), F_OK) != 0) return THidAccess::Absent;
  return access(path.constData(), R_OK | W_OK) == 0 ? THidAccess::ReadWrite : THidAccess::IdentityOnly;
}

std::unique_ptr<HidHandle> SystemHidBackend::Open(const THidPnPInfo& info, bool numberedReports) {
  // hidapi keeps one error text for the whole process and replaces it on every open.
  static std::mutex opening;
  const std::lock_guard lock(opening);
  const QByteArray path = QFile::encodeName(info.DevicePath);
  const HidLibrary::Device device = library ? library->OpenPath(path.constData()) : nullptr;
  if (!device) return nullptr;
  auto handle = std::make_unique<HidrawHandle>(library, device, path, numberedReports);
  // Tested after opening, so that a replug in between cannot hand over another device.
  if (!enumerator.IsPresent(info)) return nullptr;
  return handle;
}
