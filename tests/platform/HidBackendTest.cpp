/*
 * Runs the HID backend, its library loader and its enumerator on a sysfs tree built in a temporary
 * folder, with a test library that treats ordinary files as devices. The fixture lays out the USB
 * device once; Plug then adds a node or hands it to another device, and the tests ask the backend
 * what it lists and opens. Reports pass through the files in the dev folder, so a read gives a
 * file's bytes and a write shows in its content. The backend is started before it is asked to list
 * or open anything.
 */
#include <QTemporaryDir>

#include "platform/Files.h"
#include "platform/hid/SystemHidBackend.h"
#include "support/ui/Input.h"
#include "support/ui/WaitingFile.h"

namespace {

QString BesideTests(const char* library) { return QCoreApplication::applicationDirPath() + '/' + library; }

/// A sysfs tree and a folder of nodes, laid out as the kernel does.
class SystemHid : public testing::Test {
 protected:
  SystemHid() {
    for (const char* folder : {"dev", "sys/class/hidraw"}) root.mkpath(folder);
    root.mkpath(kUsb);
    for (const auto& [name, text] :
         {std::pair{"idVendor", "fff0"}, {"manufacturer", "Maker\n"}, {"bcdDevice", "0112\n"}})
      SaveFile(root.filePath(kUsb + name), text);
  }

  void Plug(const QString& node, const QString& instance,
            const QByteArray& uevent = "HID_ID=0003:0000FFF0:0000FFF1\n") {
    const QString device = root.filePath(kUsb + "1-2:1.0/0003:FFF0:FFF1." + instance);
    root.mkpath(device);
    root.mkpath("sys/class/hidraw/" + node);
    SaveFile(device + "/uevent", uevent);
    // fromHex skips the blanks, which leaves the 8 bytes that the listing test counts.
    SaveFile(device + "/report_descriptor", QByteArray::fromHex("0600ff 0901 a101 c0"));
    // QFile::link fails where the name exists, so the old link goes first. That lets a second Plug
    // on the same node pass it to a new device.
    root.remove("sys/class/hidraw/" + node + "/device");
    QFile::link(device, root.filePath("sys/class/hidraw/" + node + "/device"));
    SaveFile(root.filePath("dev/" + node), "ab");
  }

  // Members are built in the order they are declared: root needs the folder's path and backend
  // needs root, so they must keep this order.
  const QString kUsb = "sys/devices/usb1/1-2/";
  QTemporaryDir folder;
  QDir root{folder.path()};
  SystemHidBackend backend{root.filePath("sys"), root.filePath("dev"), BesideTests("libfile-hidapi.so")};
};

TEST(ModuleLoader, LoadsALibraryOnceAndGathersMissingExportsInOneFlag) {
  using namespace ModuleLoader;
  TModuleHandle module = nullptr;
  ASSERT_TRUE(LoadModule(module, BesideTests("libfile-hidapi.so")));
  const TModuleHandle first = module;
  EXPECT_TRUE(LoadModule(module, BesideTests("libmissing.so"))) << "a set variable loads nothing";
  EXPECT_EQ(module, first);

  // A lookup may lower the flag but does not raise it, so a whole run of lookups can be judged by
  // one test at the end.
  bool found = true;
  EXPECT_TRUE(GetModuleSymbolEx(module, "hid_open_path", found));
  EXPECT_TRUE(found);
  EXPECT_FALSE(GetModuleSymbolEx(module, "hid_missing", found));
  EXPECT_TRUE(GetModuleSymbolEx(module, "hid_open_path", found));
  EXPECT_FALSE(found) << "a lowered flag stays lowered";

  int value = 7;
  EXPECT_TRUE(WriteModuleData(module, "file_hidapi_value", std::as_bytes(std::span(&value, 1))));
  // Cleared so that the 7 read below can come from nowhere but the library's own variable, reached
  // through a second load of the same file.
  value = 0;
  const TModuleLoader loader(BesideTests("libfile-hidapi.so"));
  ASSERT_TRUE(loader.Valid());
  EXPECT_TRUE(loader.ReadData("file_hidapi_value", std::as_writable_bytes(std::span(&value, 1))));
  EXPECT_EQ(value, 7) << "one library, however often it is loaded";
  EXPECT_FALSE(loader.ReadData("hid_missing", std::as_writable_bytes(std::span(&value, 1))));

  UnloadModule(module);
  EXPECT_EQ(module, nullptr);
  EXPECT_FALSE(GetModuleSymbol(module, "hid_open_path"));
  EXPECT_FALSE(LoadModule(module, BesideTests("libmissing.so")));
  EXPECT_EQ(module, nullptr);
}

TEST(HidLibrary, BindsAllOrNothing) {
  const auto installed = HidLibrary::LoadHid();
  ASSERT_TRUE(installed);
  EXPECT_THAT(installed->VersionText(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\..*"));
  EXPECT_FALSE(HidLibrary::LoadHid(BesideTests("libincomplete-hidapi.so")));
  EXPECT_FALSE(SystemHidBackend("/nonexistent", QDir::tempPath(), BesideTests("libmissing.so")).Start([] {}));

  const auto bound = std::const_pointer_cast<HidLibrary>(HidLibrary::LoadHid(BesideTests("libfile-hidapi.so")));
  ASSERT_TRUE(bound && bound->IsHidLoaded() && bound->OpenPath);
  EXPECT_FALSE(bound->GetInputReport) << "an optional entry may be missing";
  bound->UnloadHid();
  EXPECT_FALSE(bound->IsHidLoaded());
  // Unloading also clears the bound entries, so that no pointer into a library that has gone is
  // left to call.
  EXPECT_FALSE(bound->OpenPath || bound->VersionText || bound->GetIndexedString);
}

TEST_F(SystemHid, ListsInterfacesAndNoticesPlugsAndPermissions) {
  int notices = 0;
  ASSERT_TRUE(backend.Start([&] { ++notices; }));
  Plug("hidraw10", "001A");
  Plug("hidraw2", "0003", "HID_ID=nonsense\n");
  // A node without a device link is not an interface: three nodes are present and two are listed.
  root.mkpath("sys/class/hidraw/hidraw3");
  ASSERT_TRUE(WaitFor([&] { return notices > 0; }));

  const std::vector<THidPnPInfo> present = backend.PresentInterfaces();
  ASSERT_EQ(present.size(), 2);
  // Interfaces are sorted by the node's number, so hidraw2 comes before hidraw10, which sorting as
  // text would put first. An unreadable identity leaves Attributes empty but keeps the interface
  // in the list.
  EXPECT_FALSE(present[0].Attributes);
  EXPECT_EQ(present[1].DeviceID, 0x1A);
  EXPECT_EQ(present[1].Attributes.value().ProductID, 0xFFF1);
  EXPECT_EQ(present[1].Attributes.value().VersionNumber, 0x112);
  EXPECT_EQ(present[1].Mfg, "Maker");
  EXPECT_EQ(present[1].ReportDescriptor.size(), 8);

  // Notices still queued from the plugs are delivered before the count is cleared, so the next one
  // can be put down to the change of permissions.
  QCoreApplication::processEvents();
  notices = 0;
  QFile::setPermissions(present[1].DevicePath, QFile::ReadOwner);
  EXPECT_TRUE(WaitFor([&] { return notices > 0; }));
  QFile::remove(present[1].DevicePath);
  EXPECT_EQ(backend.AccessTo(present[1]), THidAccess::Absent);
  backend.Stop();
  EXPECT_TRUE(backend.PresentInterfaces().empty());
}

TEST_F(SystemHid, NamesTheBusFromTheBusFieldOfTheIdentity) {
  ASSERT_TRUE(backend.Start([] {}));
  // The bus is a field of four hex digits. Known numbers get a name, an unknown one such as 00fe
  // is shown in capitals, and a field of another length, such as 3, gives no name at all.
  const std::pair<const char*, const char*> cases[] = {{"HID_ID=0003:0000FFF0:0000FFF1", "USB"},
                                                       {"HID_ID=0005:0000FFF0:0000FFF1", "Bluetooth"},
                                                       {"HID_ID=0018:0000FFF0:0000FFF1", "I2C"},
                                                       {"HID_ID=00fe:0000FFF0:0000FFF1", "00FE"},
                                                       {"HID_ID=3:0000FFF0:0000FFF1", ""},
                                                       {"HID_ID=nonsense", ""},
                                                       {"HID_NAME=no identity", ""}};
  int instance = 0;
  for (const auto& [uevent, bus] : cases) {
    Plug("hidraw0", QString::number(++instance, 16), uevent);
    EXPECT_EQ(backend.PresentInterfaces().at(0).BusType, bus) << uevent;
  }
  Plug("hidraw0", "A0", "HID_ID=0003:0000FFF0:0000FFF1\nDRIVER=hid-generic\n");
  const THidPnPInfo usb = backend.PresentInterfaces().at(0);
  EXPECT_EQ(usb.Service, "hid-generic");
  EXPECT_EQ(usb.Driver, "hid-generic");
}

TEST_F(SystemHid, AddsReportIdZeroToReadsAndNeverOpensANodeThatChangedHands) {
  Plug("hidraw0", "0001");
  ASSERT_TRUE(backend.Start([] {}));
  const THidPnPInfo info = backend.PresentInterfaces().at(0);
  std::array<std::uint8_t, 4> report{9, 9, 9, 9};
  // With false, a zero is put before the file's two bytes, which makes 3, and the last 9 stays
  // untouched. With true, the two bytes arrive as they are.
  EXPECT_EQ(backend.Open(info, false)->Read(report, 0), 3);
  EXPECT_THAT(report, testing::ElementsAre(0, 'a', 'b', 9));
  EXPECT_EQ(backend.Open(info, true)->Read(report, 0), 2);
  EXPECT_EQ(report[0], 'a');
  EXPECT_EQ(backend.Open(info, false)->Write(std::array<std::uint8_t, 2>{0, 'c'}), 2);
  EXPECT_EQ(ReadFile(info.DevicePath), QByteArray("ab\0c", 4));
  // The library lacks this optional entry, so the request answers with a negative number instead
  // of calling through a null pointer.
  EXPECT_LT(backend.Open(info, false)->Request(THidRequest::GetInputReport, report), 0);

  // The path is the same but now leads to device 0002, so what was learned of 0001 must no longer
  // open it.
  Plug("hidraw0", "0002");
  EXPECT_FALSE(backend.Open(info, false));
}

TEST_F(SystemHid, AnAttributeWhoseReadWaitsReadsAsMissingAtOnce) {
  ASSERT_TRUE(backend.Start([] {}));
  const QString device = kUsb + "1-2:1.0/0003:FFF0:FFF1.0001/";
  for (const QString& attribute : {device + "uevent", device + "report_descriptor", kUsb + "manufacturer"}) {
    SCOPED_TRACE(attribute.toStdString());
    // The last round replaced one attribute, so all are written afresh. Plug does not write the
    // manufacturer, which is why the next line does.
    Plug("hidraw0", "0001");
    SaveFile(root.filePath(kUsb + "manufacturer"), "Maker\n");
    QFile::remove(root.filePath(attribute));
    const TWaitingRegularFile waiting(root.filePath(attribute));
    const std::vector<THidPnPInfo> present = backend.PresentInterfaces();
    ASSERT_EQ(present.size(), 1);
    EXPECT_EQ(present[0].Attributes.has_value(), !attribute.endsWith("uevent"));
    EXPECT_EQ(present[0].ReportDescriptor.empty(), attribute.endsWith("report_descriptor"));
    EXPECT_EQ(present[0].Mfg.isEmpty(), attribute.endsWith("manufacturer"));
    EXPECT_GT(waiting.Opens(), 0);
    EXPECT_FALSE(waiting.Waited()) << "the enumeration waited for the attribute to give more";
  }
}

TEST_F(SystemHid, TheEnumeratorWorksUntilItsLastUserLeaves) {
  Plug("hidraw0", "0001");
  HidEnumerator enumerator(root.filePath("sys"), root.filePath("dev"));
  // Loads are counted: two loads need two unloads, and after the first unload the list still
  // works.
  ASSERT_TRUE(enumerator.LoadSetupApi() && enumerator.LoadSetupApi());
  enumerator.UnloadSetupApi();
  EXPECT_EQ(enumerator.PresentInterfaces().size(), 1);
  enumerator.UnloadSetupApi();
  EXPECT_FALSE(enumerator.IsSetupApiLoaded());
}

}  // namespace
