#include "platform/hid/HidEnumerator.h"

#include <linux/input.h>

#include <QRegularExpression>
#include <map>

#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

/// Empty for an attribute that is missing or has just gone with its device.
QByteArray Attribute(const QString& folder, const char* name) {
  try {
    return ReadFile(folder + '/' + name, 1 << 16);
  } catch (const EFileError&) {
    return {};
  }
}

QString Text(const QString& folder, const char* name) { return QString::fromUtf8(Attribute(folder, name)).trimmed(); }

/// The names of the buses that HID devices are found on, by the numbers that the kernel gives them.
QString BusName(const QString& field) {
  bool isNumber = false;
  const int bus = field.toInt(&isNumber, 16);
  if (!isNumber || field.size() != 4) return {};
  static const std::map<int, const char*> kNames = {
      {BUS_PCI, "PCI"},           {BUS_USB, "USB"},     {BUS_BLUETOOTH, "Bluetooth"},
      {BUS_VIRTUAL, "Virtual"},   {BUS_I8042, "I8042"}, {BUS_RS232, "RS232"},
      {BUS_GAMEPORT, "Gameport"}, {BUS_I2C, "I2C"},     {BUS_HOST, "Host"},
      {BUS_SPI, "SPI"},           {BUS_RMI, "RMI"},     {BUS_INTEL_ISHTP, "ISHTP"},
      {BUS_AMD_SFH, "AMD SFH"}};
  const auto name = kNames.find(bus);
  return name != kNames.end() ? QString(name->second) : field.toUpper();
}

QString EventValue(const QStringList& uevent, const QString& key) {
  for (const QString& line : uevent)
    if (line.startsWith(key + '=')) return line.mid(key.size() + 1);
  return {};
}

/// A HID device lies below its USB interface, and that below the USB device, which holds the strings.
void AddUsbFacts(THidPnPInfo& info, const QString& deviceFolder) {
  const QString usb = QDir::cleanPath(deviceFolder + "/../..");
  if (Text(usb, "idVendor").isEmpty()) return;
  info.EnumeratorName = "USB";
  info.Mfg = Text(usb, "manufacturer");
  info.DeviceDescr = Text(usb, "product");
  info.SerialNumber = Text(usb, "serial");
  info.BusNumber = Text(usb, "busnum").toUInt();
  if (info.Attributes) info.Attributes->VersionNumber = Text(usb, "bcdDevice").toUShort(nullptr, 16);
}

}  // namespace

HidEnumerator::HidEnumerator(const QString& sysfsRoot, QString nodeFolder)
    : classFolder(sysfsRoot + "/class/hidraw"), nodeFolder(std::move(nodeFolder)) {}

bool HidEnumerator::LoadSetupApi() {
  if (users == 0) {
    auto opened = std::make_unique<QFileSystemWatcher>();
    if (!opened->addPath(nodeFolder)) return false;
    connect(opened.get(), &QFileSystemWatcher::directoryChanged, this, &HidEnumerator::Changed, Qt::QueuedConnection);
    watcher = std::move(opened);
  }
  ++users;
  return true;
}

void HidEnumerator::UnloadSetupApi() {
  if (users > 0 && --users == 0) watcher.reset();
}

std::vector<THidPnPInfo> HidEnumerator::PresentInterfaces() const {
  std::vector<THidPnPInfo> present;
  if (users == 0) return present;
  QStringList nodes = QDir(classFolder).entryList({"hidraw*"}, QDir::Dirs);
  std::ranges::sort(nodes, {}, [](const QString& node) { return std::pair(node.size(), node); });
  for (const QString& node : nodes)
    if (auto info = Describe(node)) present.push_back(std::move(*info));
  return present;
}

bool HidEnumerator::IsPresent(const THidPnPInfo& info) const {
  return DeviceFolder(QFileInfo(info.DevicePath).fileName()) == info.PhysDevObjName;
}

QString HidEnumerator::DeviceFolder(const QString& node) const {
  return QFileInfo(classFolder + '/' + node + "/device").canonicalFilePath();
}

std::optional<THidPnPInfo> HidEnumerator::Describe(const QString& node) const {
  THidPnPInfo info;
  const QString folder = info.PhysDevObjName = DeviceFolder(node);
  // The folder is named "bus:vendor:product.instance", and the kernel never gives an instance number out twice.
  bool numbered = false;
  info.DeviceID = QFileInfo(folder).suffix().toUInt(&numbered, 16);
  if (!numbered) return std::nullopt;

  const QStringList uevent = SplitLines(Text(folder, "uevent"));
  info.DevicePath = nodeFolder + '/' + node;
  info.ClassDescr = "HIDClass";
  info.DeviceDescr = info.FriendlyName = EventValue(uevent, "HID_NAME");
  info.SerialNumber = EventValue(uevent, "HID_UNIQ");
  info.Driver = info.Service = EventValue(uevent, "DRIVER");
  info.LocationInfo = EventValue(uevent, "HID_PHYS");
  info.HardwareID = EventValue(uevent, "MODALIAS").split(' ', Qt::SkipEmptyParts);
  const QString identity = EventValue(uevent, "HID_ID");
  info.BusType = BusName(identity.section(':', 0, 0));
  static const QRegularExpression kIdentifiers("^[0-9A-F]{4}:0000([0-9A-F]{4}):0000([0-9A-F]{4})$");
  if (const auto match = kIdentifiers.match(identity); match.hasMatch())
    info.Attributes = {match.captured(1).toUShort(nullptr, 16), match.captured(2).toUShort(nullptr, 16)};
  const QByteArray descriptor = Attribute(folder, "report_descriptor");
  info.ReportDescriptor.assign(descriptor.begin(), descriptor.end());
  AddUsbFacts(info, folder);
  return info;
}
