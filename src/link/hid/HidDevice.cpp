#include "link/hid/HidDevice.h"

#include <cerrno>
#include <condition_variable>
#include <thread>

#include "platform/GuiHandOver.h"

/// A thread that works for a device and reports to the GUI thread. Destroying it stops it, also from its own report.
class THidWorker {
 public:
  explicit THidWorker(std::function<void(THidWorker&)> work)
      : thread([this, work = std::move(work)] { work(*this); }) {}

  ~THidWorker() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    Gui.Cancel();
    thread.join();
  }

  /// Waits that long, or until the worker is stopped.
  void Pause(int milliseconds) {
    std::unique_lock lock(mutex);
    wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping.load(); });
  }
  bool Stopping() const { return stopping; }

  GuiHandOver Gui;

 private:
  std::mutex mutex;
  std::condition_variable wake;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

THidDevice::THidDevice(std::shared_ptr<HidBackend> source, THidPnPInfo record)
    : backend(std::move(source)),
      info(std::move(record)),
      descriptor(ReportDescriptor::Parse(info.ReportDescriptor)),
      caps(descriptor ? descriptor->Caps() : THidCaps()) {
  if (backend->AccessTo(info) == THidAccess::Absent) throw EControllerError("device cannot be opened");
  if (!info.Attributes) throw EControllerError("device cannot be identified");
  RefreshAccess();
}

THidDevice::~THidDevice() {
  dataThread.reset();
  CloseHandles();
}

THidLinkCollectionNode THidDevice::GetLinkCollectionNode(std::size_t index) const {
  return descriptor && index < descriptor->Nodes.size() ? descriptor->Nodes[index] : THidLinkCollectionNode();
}

QString THidDevice::GetDeviceStringUnicode(int index) {
  const auto handle = index == 0 ? nullptr : Handle(file);
  return handle ? handle->IndexedString(index) : QString();
}

bool THidDevice::CheckOut() {
  if (!pluggedIn || checkedOut.exchange(true)) return false;
  StartThread();
  return true;
}

void THidDevice::SetDataEvent(THidDataEvent handler) {
  if (!handler) StopThread();
  onData = std::move(handler);
  StartThread();
}

void THidDevice::SetThreadSleepTime(int milliseconds) {
  if (milliseconds >= 10 && milliseconds <= 10000) threadSleepTime = milliseconds;
}

std::unique_ptr<HidHandle> THidDevice::Open() const {
  return IsAccessible() ? backend->Open(info, descriptor && descriptor->NumberedReports) : nullptr;
}

std::shared_ptr<HidHandle> THidDevice::Handle(std::shared_ptr<HidHandle>& slot) {
  const std::lock_guard lock(handleMutex);
  if (!slot) slot = Open();
  return slot;
}

void THidDevice::Release(std::shared_ptr<HidHandle>& slot) {
  const std::lock_guard lock(handleMutex);
  slot.reset();
}

bool THidDevice::ReadFile(Report report, int& bytesRead) {
  const auto handle = Handle(file);
  bytesRead = handle ? std::max(handle->Read(report, -1), 0) : 0;
  return bytesRead > 0;
}

bool THidDevice::WriteFile(ConstReport report, int& bytesWritten) {
  const auto handle = Handle(file);
  bytesWritten = handle ? std::max(handle->Write(report), 0) : 0;
  return bytesWritten > 0;
}

bool THidDevice::FlushQueue() {
  const auto handle = Handle(file);
  if (!handle) return false;
  // Bounded by the driver's queue, in case the device sends faster than this reads.
  constexpr int kQueuedReports = 64;
  std::vector<std::uint8_t> report(caps.InputReportByteLength);
  int count = 1;
  for (int i = 0; i < kQueuedReports && count > 0; ++i) count = handle->Read(report, 0);
  return count >= 0;
}

bool THidDevice::Request(THidRequest request, Report report) {
  const auto handle = Handle(file);
  return handle && !report.empty() && handle->Request(request, report) >= 0;
}

bool THidDevice::DeviceIoControl(unsigned long code, std::span<std::uint8_t> buffer, int& result) {
  const auto handle = Handle(file);
  result = handle ? handle->Control(code, buffer) : -ENODEV;
  return result >= 0;
}

bool THidDevice::ReadFileEx(Report report, Completion done) {
  return StartTransfer(
      omhRead, [this, report](HidHandle& handle) { return handle.Read(report, threadSleepTime); }, std::move(done));
}

bool THidDevice::WriteFileEx(ConstReport report, Completion done) {
  return !report.empty() &&
         StartTransfer(
             omhWrite, [report](HidHandle& handle) { return handle.Write(report); }, std::move(done));
}

bool THidDevice::StartTransfer(THidOpenExMode mode, std::function<int(HidHandle&)> attempt, Completion done) {
  CancelIO(mode);
  const auto handle = Handle(overlapped[mode].handle);
  if (!handle) return false;
  overlapped[mode].worker = std::make_unique<THidWorker>([=, this](THidWorker& worker) {
    int count = 0;
    while (count == 0 && !worker.Stopping()) count = attempt(*handle);
    worker.Gui.Post([=, this] {
      const auto keep = shared_from_this();
      overlapped[mode].result = std::max(count, 0);
      if (done) done(*this, count);
    });
  });
  return true;
}

bool THidDevice::CancelIO(THidOpenExMode mode) {
  overlapped[mode].worker.reset();
  overlapped[mode].result = 0;
  return overlapped[mode].handle != nullptr;
}

void THidDevice::CloseFileEx(THidOpenExMode mode) {
  CancelIO(mode);
  Release(overlapped[mode].handle);
}

void THidDevice::CloseHandles() {
  CloseFile();
  CloseFileEx(omhRead);
  CloseFileEx(omhWrite);
}

void THidDevice::RefreshAccess() {
  // A new node gets its permissions a moment after it appears.
  readWriteAccess = backend->AccessTo(info) == THidAccess::ReadWrite;
  StartThread();
}

void THidDevice::StartThread() {
  if (!onData || !pluggedIn || !checkedOut || !readWriteAccess || caps.InputReportByteLength == 0 || dataThread) return;
  // Opened here and not by the thread: reports queue only for open handles, and a reply may come at once.
  dataThread = std::make_unique<THidWorker>(
      [this, handle = std::shared_ptr(Open())](THidWorker& worker) mutable { ReadReports(worker, std::move(handle)); });
}

void THidDevice::StopThread() {
  if (const auto worker = std::move(dataThread)) worker->Gui.RunPending();
}

void THidDevice::ReadReports(THidWorker& worker, std::shared_ptr<HidHandle> handle) {
  std::vector<std::uint8_t> report(caps.InputReportByteLength);
  while (!worker.Stopping()) {
    if (!handle) handle = Open();
    const int count = handle ? handle->Read(report, threadSleepTime) : -ENODEV;
    if (count > 0) {
      worker.Gui.Call([this, bytes = std::vector(report.begin(), report.begin() + count)] {
        onData(*shared_from_this(), bytes.front(), std::span(bytes).subspan(1));
      });
    } else if (count < 0) {
      handle.reset();
      worker.Gui.Call([this, count] { OnDataError(*shared_from_this(), -count); });
      worker.Pause(threadSleepTime);
    }
  }
}

void THidDevice::DoUnplug() {
  pluggedIn = false;
  CloseHandles();
  std::exchange(OnUnplug, {})(*this);
}
