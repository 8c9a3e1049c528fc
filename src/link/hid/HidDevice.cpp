/*
 * Wraps one HID device: its description, its handles, and the threads that read and write it.
 * Handles are opened at first use and shared, so one in use outlives its release. Continuous
 * reading runs in THidDeviceReadThread, which starts once the device is plugged in, checked out,
 * accessible and has a data handler. Single transfers run in a worker for each direction. Both
 * kinds of thread pass their results through GuiHandOver, and destroying a worker joins its
 * thread, so no worker outlives its owner.
 */
#include "link/hid/HidDevice.h"

#include <cerrno>
#include <condition_variable>
#include <thread>

#include "platform/GuiHandOver.h"

/// A thread that works for a device and reports to the GUI thread. Destroying it stops it, also from its own report.
class THidWorker {
 public:
  // Lets an owner store the worker before its thread starts, for work that needs to reach the
  // worker through that owner.
  THidWorker() = default;
  explicit THidWorker(std::function<void(THidWorker&)> work) { Start(std::move(work)); }

  ~THidWorker() {
    {
      // Set under the mutex, so that Pause cannot check the flag, miss the notification and then
      // sleep for its full time.
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    // Comes before the join, because the thread may be inside a hand-over to the GUI at this
    // moment.
    Gui.Cancel();
    if (thread.joinable()) thread.join();
  }

  // May be called once for each worker: assigning to a std::thread that is still joinable ends the
  // program.
  void Start(std::function<void(THidWorker&)> work) {
    thread = std::thread([this, work = std::move(work)] { work(*this); });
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

THidDeviceReadThread::THidDeviceReadThread(bool) : Device(nullptr) {
  throw EControllerError("Direct creation of a THidDeviceReadThread object is not allowed");
}

THidDeviceReadThread::THidDeviceReadThread(THidDevice& device, std::shared_ptr<HidHandle> opened)
    : Device(&device), Report(device.Caps().InputReportByteLength), handle(std::move(opened)) {
  // Everything above is set before the thread runs.
  thread = std::make_unique<THidWorker>();
  // Execute uses this plain pointer and not the owning one, because reset() empties the owning
  // pointer before the worker's destructor has joined the thread.
  worker = thread.get();
  worker->Start([this](THidWorker&) { Execute(); });
}

// Joins the thread first, while the buffer and the handle that it uses still exist.
THidDeviceReadThread::~THidDeviceReadThread() { thread.reset(); }

// The first byte is the report ID and the rest is the data. The temporary shared pointer keeps the
// device alive until the handler returns, even if the handler drops the last other reference.
void THidDeviceReadThread::DoData(THidDevice& device, const std::vector<std::uint8_t>& report) {
  device.onData(*device.shared_from_this(), report.front(), std::span(report).subspan(1));
}

void THidDeviceReadThread::DoDataError(THidDevice& device, int error) {
  device.OnDataError(*device.shared_from_this(), error);
}

void THidDeviceReadThread::RunPending() { worker->Gui.RunPending(); }

void THidDeviceReadThread::Execute() {
  THidDevice& device = *Device;
  while (!worker->Stopping()) {
    // Empty at the start if the device could not be opened, and again after a read error, so each
    // round makes a new attempt.
    if (!handle) handle = device.Open();
    std::ranges::fill(Report, 0);
    // The time limit lets the loop check regularly whether it should stop. A count of 0 means that
    // no report came, and the loop just goes round.
    const int count = handle ? handle->Read(Report, device.threadSleepTime) : -ENODEV;
    if (count > 0) {
      NumBytesRead = count;
      // Hands over a copy cut to the bytes read, since Report is cleared and filled again in the
      // next round.
      worker->Gui.Call(
          [&device, report = std::vector(Report.begin(), Report.begin() + count)] { DoData(device, report); });
    } else if (count < 0) {
      handle.reset();
      worker->Gui.Call([&device, count] { DoDataError(device, -count); });
      // Keeps a device that goes on failing from turning this loop into a busy one; a stop ends
      // the pause early.
      worker->Pause(device.threadSleepTime);
    }
  }
}

THidDevice::THidDevice(std::shared_ptr<HidBackend> source, THidPnPInfo record)
    : backend(std::move(source)),
      info(std::move(record)),
      descriptor(ReportDescriptor::Parse(info.ReportDescriptor)),
      caps(descriptor ? descriptor->Caps() : THidCaps()) {
  if (backend->AccessTo(info) == THidAccess::Absent) throw EControllerError("device cannot be opened");
  if (!info.Attributes) throw EControllerError("device cannot be identified");
  RefreshAccess();
}

THidDevice::THidDevice() : info(), caps() {
  throw EControllerError("Direct creation of a THidDevice object is not allowed");
}

THidDevice::~THidDevice() {
  // The reading thread holds a reference to this device and has to end before anything it uses
  // goes away.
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

const QStringList& THidDevice::LanguageStrings() {
  // Only a list that is not empty is kept, so a read that failed is tried again at the next call.
  if (!languageStrings.isEmpty()) return languageStrings;
  const auto handle = Handle(file);
  // String 0 holds the identifiers of the languages, one in each character.
  const QString identifiers = handle ? handle->IndexedString(0) : QString();
  CloseFile();
  for (const QChar identifier : identifiers)
    languageStrings << QString("unknown Locale ID $%1").arg(identifier.unicode(), 4, 16, QChar('0'));
  return languageStrings;
}

THidConfiguration THidDevice::Configuration() {
  OpenFile();
  return {};
}

void THidDevice::SetConfiguration(const THidConfiguration&) { OpenFile(); }

void THidDevice::SetNumInputBuffers(int count) {
  if (count != NumInputBuffers()) OpenFile();
}

void THidDevice::SetNumOverlappedBuffers(int count) {
  if (count != NumOverlappedBuffers()) OpenFileEx(omhRead);
}

bool THidDevice::CheckOut() {
  // The exchange tests and sets the mark in one step, so of two callers only one gets the device.
  // An unplugged device is refused before it is marked.
  if (!pluggedIn || checkedOut.exchange(true)) return false;
  StartThread();
  return true;
}

void THidDevice::SetDataEvent(THidDataEvent handler) {
  // Stopped while the old handler is still in place, because StopThread delivers the pending
  // reports to it. A running thread is kept when one handler replaces another.
  if (!handler) StopThread();
  onData = std::move(handler);
  StartThread();
}

void THidDevice::SetThreadSleepTime(int milliseconds) {
  // A value outside 10 to 10000 is ignored, and the former one stays.
  if (milliseconds >= 10 && milliseconds <= 10000) threadSleepTime = milliseconds;
}

std::unique_ptr<HidHandle> THidDevice::Open() const {
  return IsAccessible() ? backend->Open(info, descriptor && descriptor->NumberedReports) : nullptr;
}

std::shared_ptr<HidHandle> THidDevice::Handle(std::shared_ptr<HidHandle>& slot) {
  const std::lock_guard lock(handleMutex);
  // Opened at first use. The caller gets a shared copy, so a Release from elsewhere does not close
  // the handle under a read or write in progress.
  if (!slot) slot = Open();
  return slot;
}

std::shared_ptr<HidHandle> THidDevice::Held(const std::shared_ptr<HidHandle>& slot) const {
  const std::lock_guard lock(handleMutex);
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
  // Reads without waiting until the queue is empty, an error comes or the limit is reached; only
  // an error makes the result false.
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

// The report is a view of the caller's buffer, which must stay valid until done is called or the
// transfer is cancelled.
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
  // Each direction has one transfer at a time, so starting a new one drops the one under way,
  // whose completion is then not called.
  CancelIO(mode);
  const auto handle = Handle(overlapped[mode].handle);
  if (!handle) return false;
  overlapped[mode].worker = std::make_unique<THidWorker>([=, this](THidWorker& worker) {
    int count = 0;
    while (count == 0 && !worker.Stopping()) count = attempt(*handle);
    // Posted, so the worker's thread does not depend on the completion having run. The device is
    // kept alive in it, as done may give up the last reference.
    worker.Gui.Post([=, this] {
      const auto keep = shared_from_this();
      overlapped[mode].result = std::max(count, 0);
      if (done) done(*this, count);
    });
  });
  return true;
}

bool THidDevice::CancelIO(THidOpenExMode mode) {
  // Joins the thread, so this waits until the current attempt returns. The result tells whether a
  // handle is open in this mode, not whether a transfer was running.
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
  // Each change that may complete these conditions simply calls this method; the thread starts
  // when the last one is met, and a further call does nothing.
  if (!onData || !pluggedIn || !checkedOut || !readWriteAccess || caps.InputReportByteLength == 0 || dataThread) return;
  // Opened here and not by the thread: reports queue only for open handles, and a reply may come at once.
  dataThread.reset(new THidDeviceReadThread(*this, Open()));
}

void THidDevice::StopThread() {
  // Moved out first, so dataThread is already empty while the pending reports run their handlers.
  // The thread itself ends when this statement does.
  if (const auto thread = std::move(dataThread)) thread->RunPending();
}

void THidDevice::DoUnplug() {
  // Cleared first, so that from here on CheckOut and StartThread refuse the device.
  pluggedIn = false;
  CloseHandles();
  // The handler is taken out before it is called, so it cannot be called a second time.
  std::exchange(OnUnplug, {})(*this);
}
