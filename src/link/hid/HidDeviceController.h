#pragma once

#include <QObject>
#include <QUuid>

#include "common/ConstantTexts.h"
#include "link/hid/HidDevice.h"

using THidDevicePtr = std::shared_ptr<THidDevice>;
/// Answers whether to go on.
using THidEnumerateEvent = std::function<bool(THidDevice&, int index)>;

/// Keeps the list of the machine's HID interfaces, follows plugging and unplugging, and lends devices out. An unplugged
/// device stays listed until its holder checks it in. Without a backend that starts, it lists nothing. GUI thread only.
class THidDeviceController : public QObject {
  Q_OBJECT
  /// The version of this layer, a fixed text: setting it changes nothing.
  Q_PROPERTY(QString Version READ Version WRITE SetVersion)
  Q_PROPERTY(int DevThreadSleepTime READ DevThreadSleepTime WRITE SetDevThreadSleepTime)
  Q_CLASSINFO("DevThreadSleepTime", "100")

 public:
  using THidCheckCallback = std::function<bool(THidDevice&)>;

  /// The first scan runs once the event loop does, so that the handlers can be set before it.
  explicit THidDeviceController(std::shared_ptr<HidBackend> backend);
  ~THidDeviceController() override;
  /// Whether the HID library and the device listing could be bound; without them nothing is ever listed.
  bool IsHidLoaded() const { return backend != nullptr; }

  THidPlugEvent OnArrival;
  THidPlugEvent OnRemoval;
  THidEnumerateEvent OnEnumerate;
  void SetEnumerate(THidEnumerateEvent handler) { OnEnumerate = std::move(handler); }
  /// After a scan that added or removed a device, and after every scan until the system first reports a change.
  /// Setting it scans at once, unless the first scan is still to come.
  void SetDeviceChangeEvent(std::function<void()> handler);
  const std::function<void()>& OnDeviceChange() const { return onDeviceChange; }

  // The defaults of the devices; each also reaches the listed devices that have the previous default. A device found
  // later takes all but the error handler.
  void SetDevData(const THidDataEvent& handler);
  void SetDevDataError(const THidDataErrorEvent& handler);
  void SetDevUnplug(const THidPlugEvent& handler);
  void SetDevThreadSleepTime(int milliseconds);
  const THidDataEvent& OnDeviceData() const { return devData; }
  const THidDataErrorEvent& OnDeviceDataError() const { return devDataError; }
  const THidPlugEvent& OnDeviceUnplug() const { return devUnplug; }
  int DevThreadSleepTime() const { return devThreadSleepTime; }

  /// Scans the present interfaces and raises the events of the change.
  void DeviceChange();
  /// Raises OnEnumerate for the plugged-in devices until it answers false; answers how many were visited.
  int Enumerate();

  // Each lends the first matching device that is not lent already, or sets `device` to null and answers false.
  bool CheckOut(THidDevicePtr& device);
  bool CheckOutByIndex(THidDevicePtr& device, int index);
  /// A product of -1 matches any.
  bool CheckOutByID(THidDevicePtr& device, int vendor, int product) {
    return CheckOutByCallback(device, ById(vendor, product));
  }
  bool CheckOutByProductName(THidDevicePtr& device, const QString& name) {
    return CheckOutByText(device, &THidPnPInfo::DeviceDescr, name);
  }
  bool CheckOutByVendorName(THidDevicePtr& device, const QString& name) {
    return CheckOutByText(device, &THidPnPInfo::Mfg, name);
  }
  bool CheckOutByClass(THidDevicePtr& device, const QString& name) {
    return CheckOutByText(device, &THidPnPInfo::ClassDescr, name);
  }
  bool CheckOutByCallback(THidDevicePtr& device, const THidCheckCallback& check);
  /// Stops the device's thread, closes it and sets `device` to null.
  void CheckIn(THidDevicePtr& device);
  /// As CheckIn, but a fresh object takes the device's place and handlers, if one can be made.
  void Discard(THidDevicePtr& device);

  // Of the plugged-in devices, lent or not.
  int CountByID(int vendor, int product) { return CountByCallback(ById(vendor, product)); }
  int CountByProductName(const QString& name) { return CountByCallback(ByText(&THidPnPInfo::DeviceDescr, name)); }
  int CountByVendorName(const QString& name) { return CountByCallback(ByText(&THidPnPInfo::Mfg, name)); }
  int CountByClass(const QString& name) { return CountByCallback(ByText(&THidPnPInfo::ClassDescr, name)); }
  int CountByCallback(const THidCheckCallback& check);

  int NumCheckedInDevices() const;
  int NumCheckedOutDevices() const;
  int NumUnpluggedDevices() const;
  /// Linux keeps no class identifier for HID interfaces, so this is the one published for them.
  static QUuid HidGuid() { return QUuid("{4D1E55B2-F16F-11CF-88CB-001111000030}"); }
  QString Version() const { return kProgramVersion; }
  void SetVersion(const QString&) {}
  /// The version of the HID library; empty without one.
  QString HidVersion() const { return backend ? backend->Version() : QString(); }

 private:
  static THidCheckCallback ById(int vendor, int product);
  static THidCheckCallback ByText(QString THidPnPInfo::*field, const QString& text);
  /// Calls `action` with the device accessible, and closes it afterwards unless it is lent.
  static bool Visit(THidDevice& device, const THidCheckCallback& action);

  bool CheckOutByText(THidDevicePtr& device, QString THidPnPInfo::*field, const QString& text);
  /// Lends the device at that place when `condition` holds and it is not lent already.
  bool CheckThisOut(THidDevicePtr& device, std::size_t position, bool condition);
  /// Where the system's notices of a change arrive, and the first scan.
  void EventPipe(bool bySystem);
  // Each raises its event, with the device open to the handler.
  void DoArrival(THidDevice& device);
  void DoRemoval(THidDevice& device);
  void DoDeviceChange();
  bool DoEnumerate(THidDevice& device, int index);
  bool RemoveMissing(const std::vector<THidPnPInfo>& present);
  bool AddNew(const std::vector<THidPnPInfo>& present);
  THidDevicePtr Make(const THidPnPInfo& info) const;

  std::shared_ptr<HidBackend> backend;
  std::vector<THidDevicePtr> list;
  std::function<void()> onDeviceChange;
  THidDataEvent devData;
  THidDataErrorEvent devDataError;
  THidPlugEvent devUnplug;
  int devThreadSleepTime = 100;
  bool scanned = false;
  bool systemHasNotified = false;
  bool inDeviceChange = false;
  bool notifiedMeanwhile = false;
};
