#pragma once

#include <atomic>
#include <mutex>

#include "link/hid/HidUsages.h"
#include "platform/CodePage.h"
#include "platform/hid/HidBackend.h"

class THidDevice;
class THidDeviceController;
class THidWorker;

/// A handler with an identity, so that the controller can tell which devices still use its default.
template <class... Args>
class THidEvent {
 public:
  THidEvent() = default;
  template <std::invocable<Args...> Function>
  THidEvent(Function function) : handler(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

  bool operator==(const THidEvent&) const = default;
  explicit operator bool() const { return handler != nullptr; }
  void operator()(Args... arguments) const {
    if (const auto running = handler) (*running)(arguments...);  // the handler may replace itself
  }

 private:
  std::shared_ptr<std::function<void(Args...)>> handler;
};

using THidPlugEvent = THidEvent<THidDevice&>;
using THidDataEvent = THidEvent<THidDevice&, std::uint8_t /*reportId*/, std::span<const std::uint8_t> /*data*/>;
using THidDataErrorEvent = THidEvent<THidDevice&, int /*errno*/>;

enum THidOpenExMode { omhRead, omhWrite };

/// A device's configuration record. The hidraw driver has none to read or to set, so it stays zeroed.
struct THidConfiguration {
  std::uint32_t Cookie = 0;
  std::uint32_t Size = 0;
  std::uint32_t RingBufferSize = 0;
};

/// A physical descriptor, in 16-bit words.
using THidPhysicalDescriptor = std::vector<std::uint16_t>;

/// Reads the input reports of a checked-out device and hands each to the GUI thread, waiting until it has been handled.
/// Only the device makes one: it starts when made and stops when destroyed.
class THidDeviceReadThread {
 public:
  /// Throws EControllerError: a read thread belongs to its device.
  explicit THidDeviceReadThread(bool CreateSuspended);
  THidDeviceReadThread(const THidDeviceReadThread&) = delete;
  ~THidDeviceReadThread();

  THidDevice* const Device;
  /// The bytes of the last completed read, report ID included.
  std::atomic<std::uint32_t> NumBytesRead = 0;
  /// The thread's buffer, as long as the device's input report. The thread alone touches it.
  std::vector<std::uint8_t> Report;

 protected:
  /// The loop of the thread, until it is told to stop.
  void Execute();

 private:
  friend class THidDevice;
  THidDeviceReadThread(THidDevice& device, std::shared_ptr<HidHandle> handle);
  /// Runs on the GUI thread what the thread is waiting to hand over.
  void RunPending();
  // What the thread hands to the GUI thread: a report, with its ID byte first, and the errno of a failed read. Each
  // owns its data, as a cancelled hand-over may still run after the thread has ended.
  static void DoData(THidDevice& device, const std::vector<std::uint8_t>& report);
  static void DoDataError(THidDevice& device, int error);

  std::shared_ptr<HidHandle> handle;
  std::unique_ptr<THidWorker> thread;
  /// The same worker, for the thread itself: it stays set while the destructor waits for the thread to end.
  THidWorker* worker = nullptr;
};

/// One HID interface in the controller's list. It is accessible while it is plugged in and either checked out or being
/// enumerated; otherwise every transfer fails. While it is checked out and has an OnData handler, a thread reads its
/// input reports and hands each to the GUI thread. Caps and WriteFile may be called from any thread, and a write under
/// way keeps its handle even when the device is closed; everything else belongs to the GUI thread.
class THidDevice : public THidUsages, public std::enable_shared_from_this<THidDevice> {
 public:
  using Completion = std::function<void(THidDevice&, int count)>;  // a count below 0 is a negated errno value

  /// Throws EControllerError: devices are made by their controller.
  THidDevice();
  ~THidDevice() override;

  const THidPnPInfo& PnPInfo() const { return info; }
  const THidAttributes& Attributes() const { return *info.Attributes; }
  /// All zero when the device's descriptor was refused.
  const THidCaps& Caps() const { return caps; }
  THidLinkCollectionNode GetLinkCollectionNode(std::size_t index) const;
  const QString& VendorName() const { return info.Mfg; }
  const QString& ProductName() const { return info.DeviceDescr; }
  const QString& SerialNumber() const { return info.SerialNumber; }
  /// Empty for index 0 and on failure.
  QString GetDeviceStringUnicode(int index);
  /// The same in the system code page.
  QByteArray GetDeviceStringAnsi(int index) { return ToCodePage(GetDeviceStringUnicode(index)); }
  /// The names of the languages of the device's strings, read once. Linux has no names for the USB language
  /// identifiers, so each is named "unknown Locale ID $" and its number; and hidapi's hidraw library reads no string
  /// 0, so a real device lists none.
  const QStringList& LanguageStrings();
  /// The hidraw driver reads no physical descriptor: it stays empty.
  const THidPhysicalDescriptor& PhysicalDescriptor() const { return physicalDescriptor; }
  /// Zeroed, as the hidraw driver keeps no configuration; setting one opens the device and changes nothing.
  THidConfiguration Configuration();
  void SetConfiguration(const THidConfiguration& configuration);
  /// The parsed report descriptor; null when the device's descriptor was refused.
  const ReportDescriptor* PreparsedData() const override { return descriptor ? &*descriptor : nullptr; }

  bool IsPluggedIn() const { return pluggedIn; }
  bool IsCheckedOut() const { return checkedOut; }
  bool HasReadWriteAccess() const { return readWriteAccess; }
  /// False when the device is unplugged or lent already.
  bool CheckOut();

  const THidDataEvent& OnData() const { return onData; }
  void SetDataEvent(THidDataEvent handler);
  THidDataErrorEvent OnDataError;
  THidPlugEvent OnUnplug;
  /// How soon the read thread sees that it should stop; only 10 to 10,000 ms are taken.
  int ThreadSleepTime() const { return threadSleepTime; }
  void SetThreadSleepTime(int milliseconds);
  int Tag = 0;

  // Blocking transfers, which open the device when needed. A report begins with its ID.
  bool OpenFile() { return Handle(file) != nullptr; }
  /// The blocking handle, and the handles of the transfers in the background; null while closed.
  std::shared_ptr<HidHandle> HidFileHandle() const { return Held(file); }
  std::shared_ptr<HidHandle> HidOverlappedRead() const { return Held(overlapped[omhRead].handle); }
  std::shared_ptr<HidHandle> HidOverlappedWrite() const { return Held(overlapped[omhWrite].handle); }
  // The driver's queue of input reports for each open handle. The hidraw driver's is fixed, so the counts read its
  // length while the handle is open and 0 while it is closed, and a setter only opens the handle.
  static constexpr int kHidrawQueueLength = 64;
  int NumInputBuffers() const { return HidFileHandle() ? kHidrawQueueLength : 0; }
  void SetNumInputBuffers(int count);
  int NumOverlappedBuffers() const { return HidOverlappedRead() ? kHidrawQueueLength : 0; }
  void SetNumOverlappedBuffers(int count);
  void CloseFile() { Release(file); }
  bool ReadFile(Report report, int& bytesRead);
  bool WriteFile(ConstReport report, int& bytesWritten);
  bool FlushQueue();
  bool GetFeature(Report report) { return Request(THidRequest::GetFeature, report); }
  bool SetFeature(Report report) { return Request(THidRequest::SetFeature, report); }
  bool GetInputReport(Report report) { return Request(THidRequest::GetInputReport, report); }
  bool SetOutputReport(Report report) { return Request(THidRequest::SetOutputReport, report); }
  bool DeviceIoControl(unsigned long code, std::span<std::uint8_t> buffer, int& result);

  // Transfers in the background, one each way, on handles of their own. `done` runs on the GUI thread. The report must
  // stay valid until then, or until the transfer is cancelled or replaced by the next.
  bool OpenFileEx(THidOpenExMode mode) { return Handle(overlapped[mode].handle) != nullptr; }
  void CloseFileEx(THidOpenExMode mode);
  bool ReadFileEx(Report report, Completion done);
  bool WriteFileEx(ConstReport report, Completion done);
  bool CancelIO(THidOpenExMode mode);
  /// The bytes of the last such transfer; 0 while it is pending and when it failed.
  int HidOverlappedResult(THidOpenExMode mode) const { return overlapped[mode].result; }
  int HidOverlappedReadResult() const { return HidOverlappedResult(omhRead); }
  int HidOverlappedWriteResult() const { return HidOverlappedResult(omhWrite); }

 protected:
  bool IsAccessible() const override { return pluggedIn && (checkedOut || enumerated); }

 private:
  friend class THidDeviceController;
  friend class THidDeviceReadThread;

  struct Overlapped {
    std::shared_ptr<HidHandle> handle;
    std::unique_ptr<THidWorker> worker;
    int result = 0;
  };

  /// Throws EControllerError.
  THidDevice(std::shared_ptr<HidBackend> backend, THidPnPInfo info);

  std::unique_ptr<HidHandle> Open() const;
  std::shared_ptr<HidHandle> Handle(std::shared_ptr<HidHandle>& slot);
  std::shared_ptr<HidHandle> Held(const std::shared_ptr<HidHandle>& slot) const;
  void Release(std::shared_ptr<HidHandle>& slot);
  bool Request(THidRequest request, Report report);
  bool StartTransfer(THidOpenExMode mode, std::function<int(HidHandle&)> attempt, Completion done);

  void RefreshAccess();
  void StartThread();
  void StopThread();
  void CloseHandles();
  void DoUnplug();

  const std::shared_ptr<HidBackend> backend;
  const THidPnPInfo info;
  const std::optional<ReportDescriptor> descriptor;
  const THidCaps caps;

  std::atomic<bool> pluggedIn = true;
  std::atomic<bool> checkedOut = false;
  std::atomic<bool> enumerated = false;
  std::atomic<int> threadSleepTime = 100;
  bool readWriteAccess = false;
  THidDataEvent onData;

  QStringList languageStrings;
  THidPhysicalDescriptor physicalDescriptor;

  mutable std::mutex handleMutex;
  std::shared_ptr<HidHandle> file;
  std::array<Overlapped, 2> overlapped;
  std::unique_ptr<THidDeviceReadThread> dataThread;
};
