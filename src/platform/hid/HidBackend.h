// What the HID layer needs of the operating system. Tests supply a fake.
#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct THidAttributes {
  std::uint16_t VendorID = 0;
  std::uint16_t ProductID = 0;
  std::uint16_t VersionNumber = 0;
};

/// What the system says of one HID interface. Whatever it does not say stays empty.
struct THidPnPInfo {
  /// Constant while the device stays plugged in, and new after a replug even when the path is the same again.
  std::uint32_t DeviceID = 0;
  QString DevicePath;
  QString ClassDescr;
  QString DeviceDescr;
  QString FriendlyName;
  QString Mfg;
  QString SerialNumber;
  QString Driver;
  QString Service;  // the kernel driver too: it is what serves the interface
  QString EnumeratorName;
  QString LocationInfo;
  QString PhysDevObjName;
  QStringList HardwareID;
  std::uint32_t BusNumber = 0;
  /// The bus the interface hangs on, as the kernel names it ("USB", "Bluetooth", "I2C"), or its number in four
  /// hexadecimal digits when it has no name here.
  QString BusType;

  // Linux says nothing of these; they stay empty, for callers that ask.
  std::uint32_t Capabilities = 0;
  QString ClassGUID;
  QStringList CompatibleIDs;
  std::uint32_t ConfigFlags = 0;
  QStringList LowerFilters;
  QStringList UpperFilters;
  QString Address;
  QString Characteristics;
  std::uint32_t DevType = 0;
  std::uint32_t Exclusive = 0;
  std::uint32_t LegacyBusType = 0;
  QString SecuritySDS;
  std::uint32_t UINumber = 0;
  QString UINumberFormat;

  std::optional<THidAttributes> Attributes;
  std::vector<std::uint8_t> ReportDescriptor;
};

enum class THidAccess { Absent, IdentityOnly, ReadWrite };
enum class THidRequest { GetFeature, SetFeature, GetInputReport, SetOutputReport };

/// An open HID interface, for one thread at a time. Every report begins with its report ID, 0 where the device has
/// none. A count below 0 is a negated errno value.
class HidHandle {
 public:
  virtual ~HidHandle() = default;
  /// 0 when no report came in time; a negative time-out waits for ever.
  virtual int Read(std::span<std::uint8_t> report, int timeoutMs) = 0;
  virtual int Write(std::span<const std::uint8_t> report) = 0;
  /// A transfer on the control pipe.
  virtual int Request(THidRequest request, std::span<std::uint8_t> report) = 0;
  /// A driver request whose argument and answer share `buffer`.
  virtual int Control(unsigned long code, std::span<std::uint8_t> buffer) = 0;
  virtual QString IndexedString(int index) = 0;
};

class HidBackend {
 public:
  virtual ~HidBackend() = default;

  /// Binds what it needs, all or nothing. Until Stop(), `changed` is called on the GUI thread whenever the set of
  /// devices or the access to one may have changed.
  virtual bool Start(std::function<void()> changed) = 0;
  virtual void Stop() = 0;
  virtual QString Version() const = 0;

  virtual std::vector<THidPnPInfo> PresentInterfaces() = 0;
  virtual THidAccess AccessTo(const THidPnPInfo& info) = 0;
  /// From any thread. Null without access, and when the path has gone to another device meanwhile.
  virtual std::unique_ptr<HidHandle> Open(const THidPnPInfo& info, bool numberedReports) = 0;
};
