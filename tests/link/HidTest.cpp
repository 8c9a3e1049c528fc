/*
 * Exercises the HID layer through a fake backend whose devices are numbered from 1 in the order
 * they are plugged in. A controller scans the backend and lends devices through shared pointers; a
 * lent device then reads and edits reports as plain byte vectors, guided by the page, usage and
 * report type set on it beforehand. Handlers on the controller or the device receive arrivals,
 * removals, data and errors, and tests that depend on background work wait for a condition before
 * they check the result. The descriptor parser and the status texts are tested without a
 * controller.
 */
#include <random>
#include <thread>

#include "link/hid/HidDeviceController.h"
#include "platform/hid/SystemHidBackend.h"
#include "support/device/FakeHidBackend.h"
#include "support/ui/Input.h"

namespace {

using Bytes = FakeHidBackend::Bytes;
using testing::ElementsAre;
using enum THidStatus;

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals only
// group items for the reader.
Bytes Hex(const char* text) {
  const QByteArray bytes = QByteArray::fromHex(text);
  return {bytes.begin(), bytes.end()};
}

// Report 1: three buttons, padding, and X and Y of -127 to 127 (physically -1000 to 1000) in a nested collection.
// Report 2: two key slots. Feature report 3: four bytes under one usage.
const Bytes kMixedDescriptor =
    Hex("0501 0902 a101 8501 0901 a100 0509 1901 2903 1500 2501 7501 9503 8102 7505 9501 8101"
        "0501 0930 0931 1581 257f 3618fc 46e803 7508 9502 8106 c0"
        "8502 0507 1900 2965 1500 2565 3500 4500 9502 8100"
        "8503 0600ff 0905 26ff00 9504 b102 c0");

class Hid : public testing::Test {
 protected:
  // Short slices keep the background reading quick. A device takes 10 but not 9, so this is the
  // lowest value that still has an effect.
  Hid() { controller.SetDevThreadSleepTime(10); }

  // Each call plugs in one more device, so the numbers in Unplug and "Device N" follow the order
  // of all plugs in a test. A failed check-out is only recorded here, and the caller then gets a
  // null pointer.
  THidDevicePtr Take(const FakeHidBackend::Device& kind = {}) {
    backend->Plug(kind);
    THidDevicePtr device;
    EXPECT_TRUE(controller.CheckOut(device));
    return device;
  }
  // The handler gets the report ID apart from the data. Putting it back in front lets a test
  // compare the result with the bytes it sent, such as 00aa with ID 0.
  void CollectReports() {
    controller.SetDevData([this](THidDevice&, std::uint8_t id, std::span<const std::uint8_t> data) {
      reports.push_back({id});
      reports.back().insert(reports.back().end(), data.begin(), data.end());
    });
  }
  // The order is checked in, checked out, unplugged. A lent device that is unplugged moves from
  // the second number to the third.
  std::array<int, 3> Counts() const {
    return {controller.NumCheckedInDevices(), controller.NumCheckedOutDevices(), controller.NumUnpluggedDevices()};
  }

  // Members are destroyed in reverse order. The list stands before the controller so that it
  // outlives the handler that appends to it, and the backend must exist before the controller is
  // built from it.
  std::vector<Bytes> reports;
  std::shared_ptr<FakeHidBackend> backend = std::make_shared<FakeHidBackend>();
  THidDeviceController controller{backend};
};

TEST(ReportDescriptor, RefusesTruncatedAndHostileBytes) {
  // Every proper prefix must be refused, the empty one included. Even the longest lacks the final
  // c0 that closes the outer collection.
  for (std::size_t length = 0; length < kMixedDescriptor.size(); ++length)
    EXPECT_FALSE(ReportDescriptor::Parse(std::span(kMixedDescriptor).first(length))) << length;
  // Each string breaks a different rule: an end without a collection, a pop without a push, a huge
  // count, a huge field size, report ID 0, a usage range from 5 down to 1, a field outside any
  // collection, a long item that promises 0x40 bytes it lacks, a field placed before the first
  // report ID, and two fields of 16383 bytes in one report.
  for (const char* hostile : {"c0", "a101 b4 c0", "a101 7520 97ffffffff 8102 c0", "a101 77ffffffff 9501 8102 c0",
                              "a101 8500 c0", "a101 1905 2901 c0", "7508 9501 8102", "a101 fe40 00 c0",
                              "a101 7508 9501 8102 8501 8102 c0", "a101 7508 96ff3f 8102 8102 c0"})
    EXPECT_FALSE(ReportDescriptor::Parse(Hex(hostile))) << hostile;

  // The fixed seed makes a failing round repeatable. A round changes up to three bytes, since the
  // same position can be drawn twice, and some results still parse.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    Bytes mutated = kMixedDescriptor;
    for (int n = 0; n < 3; ++n) mutated[random() % mutated.size()] = static_cast<std::uint8_t>(random());
    if (const auto parsed = ReportDescriptor::Parse(mutated))
      for (const THidControlCaps& caps : parsed->Controls) {
        // Code that reads or writes a field relies on this bound; a control that ended beyond its
        // report's length would make it touch bytes outside the buffer.
        ASSERT_LE(caps.BitOffset + caps.BitSize * caps.ReportCount, 8 * parsed->ReportByteLength(caps.ReportType));
      }
  }
}

TEST_F(Hid, ReadsAndWritesButtonsAndValuesByTheDescriptor) {
  const THidDevicePtr device = Take({.Descriptor = kMixedDescriptor});
  // Lengths include the ID byte. Report 1 has 3 + 5 bits and two bytes, so 4 with its ID, and is
  // longer than report 2 with 3; the feature report has 1 + 4.
  EXPECT_EQ(device->Caps().InputReportByteLength, 4);
  EXPECT_EQ(device->Caps().FeatureReportByteLength, 5);
  EXPECT_EQ(device->GetLinkCollectionNode(0).FirstChild, 1);
  // Only nodes 0 and 1 exist, so an index past the end yields an empty node.
  EXPECT_EQ(device->GetLinkCollectionNode(2).LinkUsage, 0);
  // Three buttons, X, Y and the two key slots make 7 entries.
  EXPECT_EQ(device->MaxDataListLength(), 7);

  // 05 is binary 101, so buttons 1 and 3 are down. The bytes 81 and 40 are X and Y, and 81 is -127
  // as a signed byte.
  Bytes report = Hex("01 05 81 40");
  std::vector<int> pressed;
  device->UsagePageParam = 9;
  EXPECT_EQ(device->MaxButtonListLength(), 3);
  EXPECT_EQ(device->GetUsages(pressed, report), Success);
  EXPECT_THAT(pressed, ElementsAre(1, 3));
  EXPECT_EQ(device->UnsetUsages(std::array{2}, report), ButtonNotPressed);
  std::vector<THidData> data;
  EXPECT_EQ(device->GetData(data, report), Success);
  // Data indices run through the controls in descriptor order: 0 to 2 for the buttons, then 3 for
  // X and 4 for Y. X appears as the raw 0x81 without its sign. Button 2 has no entry because it is
  // up.
  EXPECT_THAT(data, ElementsAre(THidData{0, 1}, THidData{2, 1}, THidData{3, 0x81}, THidData{4, 0x40}));

  device->UsagePageParam = 1;
  device->UsageParam = 0x30;
  std::int32_t x = 0;
  EXPECT_EQ(device->GetScaledUsageValue(x, report), Success);
  // Scaling maps the logical range to the physical one, so -127 becomes -1000. In the other
  // direction 1000 is stored as 127, the 7f in the report below.
  EXPECT_EQ(x, -1000);
  EXPECT_EQ(device->SetScaledUsageValue(1001, report), ValueOutOfRange);
  EXPECT_EQ(device->SetScaledUsageValue(1000, report), Success);
  // Index 1 is button 2, which turns 05 into 07, and index 4 sets Y to 9. The refused 1001 has
  // left no trace in the report.
  EXPECT_EQ(device->SetData(std::array{THidData{1, 1}, THidData{4, 9}}, report), Success);
  EXPECT_EQ(report, Hex("01 07 7f 09"));
  EXPECT_EQ(device->SetUsageValue(1, std::span(report).first(3)), InvalidReportLength);

  EXPECT_EQ(device->InitializeReportForID(THidReportType::Input, 2, report), Success);
  // X belongs to report 1, while the buffer now starts with ID 2.
  EXPECT_EQ(device->SetUsageValue(1, report), IncompatibleReportId);
  device->UsagePageParam = 7;
  // Three keys do not fit into two slots, yet the call still stores those that fit: 4 and 5 are in
  // the report afterwards, so releasing 4 leaves 5.
  EXPECT_EQ(device->SetUsages(std::array{4, 5, 6}, report), BufferTooSmall);
  EXPECT_EQ(device->UnsetUsages(std::array{4}, report), Success);
  std::vector<THidUsageAndPage> keys;
  EXPECT_EQ(device->GetUsagesEx(keys, report), Success);
  EXPECT_THAT(keys, ElementsAre(THidUsageAndPage{5, 7}));

  device->ReportTypeParam = THidReportType::Feature;
  device->UsagePageParam = 0xFF00;
  device->UsageParam = 5;
  Bytes feature = Hex("03 00000000"), values(4);
  // The usage covers four values, so the single-value call is refused and the array call has to be
  // used.
  EXPECT_EQ(device->SetUsageValue(1, feature), IsValueArray);
  EXPECT_EQ(device->SetUsageValueArray(Hex("0a0b0c0d"), feature), Success);
  EXPECT_EQ(device->GetUsageValueArray(values, feature), Success);
  EXPECT_EQ(values, Hex("0a0b0c0d"));

  backend->Unplug(1);
  EXPECT_EQ(ErrorOf([&] { HidCheck(device->GetData(data, feature)); }), "HID Error: device not plugged in");
}

TEST_F(Hid, PressesAndReleasesButtonsByTheirUsages) {
  const THidDevicePtr device = Take({.Descriptor = kMixedDescriptor});
  device->UsagePageParam = 9;
  Bytes report = Hex("01 01 00 00");
  // Button 3 turns 01 into 05 and releasing button 1 leaves 04. The two refused calls change
  // nothing.
  EXPECT_EQ(device->SetButtons(std::array{3}, report), Success);
  EXPECT_EQ(device->UnsetButtons(std::array{1}, report), Success);
  EXPECT_EQ(device->UnsetButtons(std::array{2}, report), ButtonNotPressed);
  EXPECT_EQ(device->SetButtons(std::array{4}, report), UsageNotFound);
  EXPECT_EQ(report, Hex("01 04 00 00"));
  std::vector<int> buttons;
  EXPECT_EQ(device->GetButtons(buttons, report), Success);
  EXPECT_THAT(buttons, ElementsAre(3));

  // Across pages: the buttons of report 1 and the keys held in report 2's slots.
  std::vector<THidUsageAndPage> pressed;
  // This form disregards UsagePageParam, which is still 9 when the keys of page 7 are read below.
  // The first byte of the report selects the controls, and the list is replaced, not extended.
  EXPECT_EQ(device->GetButtonsEx(pressed, report), Success);
  EXPECT_THAT(pressed, ElementsAre(THidUsageAndPage{3, 9}));
  Bytes keys = Hex("02 04 29 00");
  EXPECT_EQ(device->GetButtonsEx(pressed, keys), Success);
  EXPECT_THAT(pressed, ElementsAre(THidUsageAndPage{4, 7}, THidUsageAndPage{0x29, 7}));
  device->UsagePageParam = 1;
  EXPECT_EQ(device->GetButtons(buttons, report), UsageNotFound) << "page 1 holds values only";
}

TEST_F(Hid, KeepsTheUnknownGlobalItemsOfEachControlWithoutOpeningTheDevice) {
  // Unknown global C4 is 7 for the buttons, 9 and unknown F4 for X and Y, and popped back to 7 for the keys.
  const Bytes descriptor =
      Hex("0501 0902 a101 c507 a100 0509 1901 2903 1500 2501 7501 9503 8102 7505 9501 8101"
          "a4 c509 f60201 0501 0930 0931 1581 257f 7508 9502 8106 b4 c0"
          "0507 1900 2965 1500 2565 9502 8100 c0");
  THidDevicePtr held = Take({.Descriptor = descriptor});
  // The second pointer keeps the object alive after the check-in has taken the first one back.
  const THidDevicePtr device = held;
  controller.CheckIn(held);

  // Buttons take indices 0 to 2, X and Y 3 and 4. The key array has one index for each usage from
  // 0 to 0x65, so it covers 5 to 106, and 107 is the first that does not exist.
  const std::pair<int, std::vector<THidUnknownToken>> cases[] = {{0, {{0xC4, 7}}},
                                                                 {2, {{0xC4, 7}}},
                                                                 {3, {{0xC4, 9}, {0xF4, 0x102}}},
                                                                 {4, {{0xC4, 9}, {0xF4, 0x102}}},
                                                                 {106, {{0xC4, 7}}}};
  std::vector<THidUnknownToken> unknowns;
  for (const auto& [index, expected] : cases) {
    EXPECT_EQ(device->GetExtendedAttributes(THidReportType::Input, index, unknowns), Success) << index;
    EXPECT_EQ(unknowns, expected) << index;
  }
  EXPECT_EQ(device->GetExtendedAttributes(THidReportType::Input, 107, unknowns), DataIndexNotFound);
  EXPECT_EQ(device->GetExtendedAttributes(THidReportType::Output, 0, unknowns), DataIndexNotFound);
  EXPECT_TRUE(unknowns.empty());

  // The second c0 closes nothing, so the descriptor is refused. The device can still be lent, and
  // only calls that need the parsed descriptor fail.
  backend->Plug({.Descriptor = Hex("a101 c0 c0")});
  controller.DeviceChange();
  THidDevicePtr refused;
  ASSERT_TRUE(controller.CheckOutByIndex(refused, 1));
  EXPECT_EQ(refused->GetExtendedAttributes(THidReportType::Input, 0, unknowns), InvalidPreparsedData);
}

TEST_F(Hid, ReadsIndexedStringsInTheSystemCodePageAndHasAFixedVersion) {
  const THidDevicePtr device = Take({.Strings = {{1, "Gerät"}, {2, "中文"}}});
  // The default locale belongs to the whole process and has to be put back for the tests that
  // follow.
  const auto previous = QLocale();
  // The code page follows the locale: ä becomes the single byte e4 in the English one, which has
  // no Chinese characters and gives 3f, a question mark, for each. Indices without a string give
  // an empty result.
  const std::tuple<QLocale::Language, int, const char*> cases[] = {{QLocale::English, 1, "476572e474"},
                                                                   {QLocale::English, 2, "3f3f"},
                                                                   {QLocale::Chinese, 2, "d6d0cec4"},
                                                                   {QLocale::English, 0, ""},
                                                                   {QLocale::English, 3, ""}};
  for (const auto& [language, index, hex] : cases) {
    QLocale::setDefault(QLocale(language));
    EXPECT_EQ(device->GetDeviceStringAnsi(index).toHex(), hex) << index;
  }
  QLocale::setDefault(previous);
  EXPECT_EQ(device->GetDeviceStringUnicode(2), "中文");
  backend->Unplug(1);
  EXPECT_EQ(device->GetDeviceStringUnicode(2), "");

  EXPECT_EQ(controller.Version(), "V1.2");
  // The write succeeds as far as Qt is concerned, but the value stays as it was.
  EXPECT_TRUE(controller.setProperty("Version", "9.9"));
  EXPECT_EQ(controller.property("Version").toString(), "V1.2");

  // The sleep time is published too; a device takes only what its own setter accepts.
  EXPECT_TRUE(controller.setProperty("DevThreadSleepTime", 5));
  EXPECT_EQ(controller.DevThreadSleepTime(), 5);
  EXPECT_EQ(device->ThreadSleepTime(), 10);
  // The device refuses 5 and stays at its own default of 100, although the controller keeps the 5.
  // A device already lent is not changed either.
  EXPECT_EQ(Take()->ThreadSleepTime(), 100);
  EXPECT_TRUE(controller.setProperty("DevThreadSleepTime", 50));
  EXPECT_EQ(Take()->ThreadSleepTime(), 50);
}

TEST_F(Hid, ShowsItsHandlesAndGivesTheNearestFormOfWhatHidrawCannotRead) {
  const THidDevicePtr device = Take({.Strings = {{0, QString(QChar(0x0409)) + QChar(0x0804)}}});
  EXPECT_EQ(device->PreparsedData()->Caps().InputReportByteLength, 65);
  EXPECT_EQ(device->LanguageStrings(), QStringList({"unknown Locale ID $0409", "unknown Locale ID $0804"}));
  EXPECT_FALSE(device->HidFileHandle()) << "closed again after the read";
  EXPECT_TRUE(device->PhysicalDescriptor().empty());
  const THidConfiguration configuration = device->Configuration();
  EXPECT_EQ(configuration.Cookie + configuration.Size + configuration.RingBufferSize, 0);

  device->CloseFile();
  EXPECT_EQ(device->NumInputBuffers(), 0);
  // Setting a buffer count opens the file as a side effect, and the count read back is the fixed
  // queue length, not 200. The overlapped count does the same for the read handle alone.
  device->SetNumInputBuffers(200);
  EXPECT_TRUE(device->HidFileHandle());
  EXPECT_EQ(device->NumInputBuffers(), THidDevice::kHidrawQueueLength) << "the driver's queue is fixed";
  EXPECT_EQ(device->NumOverlappedBuffers(), 0);
  device->SetNumOverlappedBuffers(8);
  EXPECT_TRUE(device->HidOverlappedRead());
  EXPECT_FALSE(device->HidOverlappedWrite());
  EXPECT_EQ(device->NumOverlappedBuffers(), THidDevice::kHidrawQueueLength);
  device->CloseFileEx(omhRead);
  device->CloseFile();
  EXPECT_EQ(device->NumInputBuffers() + device->NumOverlappedBuffers(), 0);

  EXPECT_EQ(ErrorOf([] { THidDevice(); }), "Direct creation of a THidDevice object is not allowed");
  EXPECT_EQ(ErrorOf([] { THidDeviceReadThread(true); }),
            "Direct creation of a THidDeviceReadThread object is not allowed");
}

TEST(HidStatus, OnlyFailuresHaveTexts) {
  // Having a text decides whether HidCheck and HidError throw. C0120001 has none and passes
  // silently, while C0110011, one above a named code, gets the general text with the code in hex.
  const std::pair<std::uint32_t, const char*> cases[] = {{0x00110000, ""},
                                                         {0xC0120001, ""},
                                                         {0xC0110003, "HID Error: invalid report length"},
                                                         {0xC0110010, "HID Error: report does not exist"},
                                                         {0xC0110011, "HID Error: unknown HID error c0110011"}};
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(HidErrorString(THidStatus(code)), text);
    // A code without a text raises nothing, from either operation.
    const QString raised = *text ? text : "(no exception)";
    EXPECT_EQ(ErrorOf([&] { HidError(THidStatus(code)); }), raised) << code;
    EXPECT_EQ(ErrorOf([&] { HidCheck(THidStatus(code)); }), raised) << code;
  }
}

TEST_F(Hid, AScanRaisesItsEventsInOrderAndSurvivesACheckInByTheUnplugHandler) {
  QStringList log;
  THidDevicePtr held;
  controller.SetDeviceChangeEvent([&] { log << "change"; });
  controller.OnArrival = [&](THidDevice& device) { log << "arrival " + device.ProductName(); };
  controller.OnRemoval = [&](THidDevice& device) { log << "removal " + device.ProductName(); };
  controller.SetDevUnplug([&](THidDevice&) {
    log << "unplug";
    controller.CheckIn(held);
  });
  ASSERT_TRUE(WaitFor([&] { return !log.isEmpty(); })) << "the first scan reports even an empty list";
  // This device takes number 1 but raises no event, which is why the log starts with Device 2. The
  // extra scan below finds no change and adds nothing.
  backend->Plug({.Access = THidAccess::Absent});
  held = Take();
  controller.DeviceChange();
  backend->Unplug(2);
  EXPECT_EQ(log.join(", "), "change, arrival Device 2, change, unplug, removal Device 2, change");
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
}

TEST_F(Hid, AHandlerOfARemovalMayReturnOrDropEveryDeviceThatTheScanHasStillToReach) {
  ASSERT_TRUE(WaitFor([&] { return controller.NumCheckedInDevices() == 0; }));
  THidDevicePtr first = Take(), second = Take();
  backend->Stop();  // so that one scan finds both gone
  backend->Unplug(1);
  backend->Unplug(2);
  QStringList removals;
  // The scan goes from the last device to the first. During the event for Device 2 the handler
  // gives back both devices, and Device 1 must still get its own event. That second run passes
  // pointers that were already handed back.
  controller.OnRemoval = [&](THidDevice& device) {
    removals << device.ProductName();
    controller.Discard(first);
    controller.CheckIn(second);
  };
  controller.DeviceChange();
  EXPECT_EQ(removals.join(", "), "Device 2, Device 1");
  EXPECT_FALSE(first || second);
  EXPECT_THAT(Counts(), ElementsAre(0, 0, 0));
  controller.DeviceChange();
  EXPECT_EQ(removals.size(), 2) << "each device is removed once";

  // An arrival handler that takes the new device and drops it at once: the entry is made again in its place.
  QStringList arrivals;
  // The entry made again by Discard must count as known, otherwise each scan would report another
  // arrival for the same device.
  controller.OnArrival = [&](THidDevice& device) {
    arrivals << device.ProductName();
    THidDevicePtr taken;
    if (controller.CheckOutByProductName(taken, device.ProductName())) controller.Discard(taken);
  };
  backend->Plug({});
  backend->Plug({});
  controller.DeviceChange();
  EXPECT_EQ(arrivals.join(", "), "Device 3, Device 4");
  EXPECT_THAT(Counts(), ElementsAre(2, 0, 0));
  controller.DeviceChange();
  EXPECT_EQ(arrivals.size(), 2) << "each device arrives once";
}

TEST(HidController, WithoutABackendThatStartsItListsNothingAndLendsNothing) {
  THidDeviceController inert(std::make_shared<SystemHidBackend>("/nonexistent", "/nonexistent", "libmissing.so"));
  EXPECT_FALSE(inert.IsHidLoaded());
  inert.DeviceChange();
  THidDevicePtr device;
  EXPECT_FALSE(inert.CheckOut(device));
  EXPECT_EQ(inert.Enumerate(), 0);
  EXPECT_TRUE(THidDeviceController(std::make_shared<FakeHidBackend>()).IsHidLoaded());
}

TEST_F(Hid, LendsEachDeviceOnceAndKeepsAnUnpluggedOneUntilItIsReturned) {
  for (const std::uint16_t product : {1, 2, 2}) backend->Plug({.Product = product});
  THidDevicePtr a, b, none;
  // Devices 2 and 3 share this product number and the first match is lent. Of the indices below,
  // -1 and 3 are out of range and 1 is the device just lent.
  EXPECT_TRUE(controller.CheckOutByID(a, FakeHidBackend::kVendor, 2));
  EXPECT_TRUE(controller.CheckOutByProductName(b, "Device 3"));
  for (const int index : {-1, 1, 3}) EXPECT_FALSE(controller.CheckOutByIndex(none, index)) << index;
  EXPECT_FALSE(controller.CheckOutByClass(none, ""));
  EXPECT_EQ(controller.CountByID(FakeHidBackend::kVendor, -1), 3);
  EXPECT_EQ(controller.Enumerate(), 1) << "without a handler the walk ends at once";

  backend->Unplug(2);
  EXPECT_THAT(Counts(), ElementsAre(1, 1, 1));
  EXPECT_EQ(controller.CountByVendorName("Test"), 2);
  // Returning the unplugged device removes its entry for good, whereas discarding a present one
  // makes a fresh entry. Index 1 therefore means Device 3 from here on.
  controller.CheckIn(a);
  controller.Discard(b);
  EXPECT_THAT(Counts(), ElementsAre(2, 0, 0));
  ASSERT_TRUE(controller.CheckOutByIndex(b, 1));
  backend->SetAccess(3, THidAccess::Absent);
  controller.Discard(b);
  EXPECT_THAT(Counts(), ElementsAre(1, 0, 0)) << "an entry that cannot be made again is dropped";
}

TEST_F(Hid, ReportsArriveInOrderOnceThereIsAccessAndAHandlerMayReturnTheDevice) {
  CollectReports();
  THidDevicePtr device = Take({.Access = THidAccess::IdentityOnly});
  int written = 0;
  EXPECT_FALSE(device->WriteFile(Hex("0001"), written));
  // The same lent object gains access without a new check-out.
  backend->SetAccess(1, THidAccess::ReadWrite);
  EXPECT_TRUE(device->WriteFile(Hex("0001"), written));
  for (const char* report : {"00aa", "00bb"}) backend->SendReport(1, Hex(report));
  ASSERT_TRUE(WaitFor([&] { return reports.size() == 2; }));
  EXPECT_THAT(reports, ElementsAre(Hex("00aa"), Hex("00bb")));

  // The check-in happens inside the device's own data event, so the device has to survive until
  // its handler has returned, and its files must be closed afterwards.
  device->SetDataEvent([&](THidDevice&, std::uint8_t, std::span<const std::uint8_t>) { controller.CheckIn(device); });
  backend->SendReport(1, Hex("00cc"));
  EXPECT_TRUE(WaitFor([&] { return !device; }));
  EXPECT_EQ(backend->OpenHandles(), 0);
}

TEST_F(Hid, AReadThatCannotStartWaitsASliceAndWritesMayRaceTheUnplug) {
  CollectReports();
  THidDevicePtr device = Take();
  int errors = 0;
  controller.SetDevDataError([&](THidDevice&, int) { ++errors; });
  device->SetThreadSleepTime(9);
  EXPECT_EQ(device->ThreadSleepTime(), 10);
  device->SetThreadSleepTime(10000);
  // The thread holds its own pointer to the device and writes until the unplug makes a write fail,
  // which ends the loop.
  std::thread writer([device] {
    for (int written = 0; device->WriteFile(Hex("00"), written);) std::this_thread::yield();
  });
  ASSERT_TRUE(WaitFor([&] { return backend->OpenHandles() == 2; }));
  backend->Unplug(1);
  writer.join();
  ASSERT_TRUE(WaitFor([&] { return errors > 0; }));
  // After a failed read the next attempt waits a whole slice of 10000 ms, so no second error can
  // fall into these 50 ms.
  EXPECT_FALSE(WaitFor([&] { return errors > 1; }, 50));
  controller.CheckIn(device);
  EXPECT_EQ(backend->OpenHandles(), 0);
}

TEST_F(Hid, BackgroundTransfersCompleteOnTheGuiThreadOrAreCancelled) {
  // Each written report comes back as input, so the 3 bytes written below complete the pending
  // read with 3 bytes of its 65.
  const THidDevicePtr device = Take({.OnReport = [this](const Bytes& report) { backend->SendReport(1, report); }});
  Bytes in(65);
  const Bytes out = Hex("00 12 34");
  int completed = 0;
  const auto count = [&](THidDevice&, int) { ++completed; };
  ASSERT_TRUE(device->ReadFileEx(in, count));
  EXPECT_EQ(device->HidOverlappedResult(omhRead), 0);
  ASSERT_TRUE(device->WriteFileEx(out, count));
  ASSERT_TRUE(WaitFor([&] { return completed == 2; }));
  EXPECT_EQ(device->HidOverlappedReadResult(), 3);
  EXPECT_EQ(device->HidOverlappedWriteResult(), 3);
  EXPECT_EQ(in[2], 0x34);
  device->CloseFileEx(omhWrite);
  EXPECT_EQ(device->HidOverlappedWriteResult(), 0) << "a closed handle has no result";

  ASSERT_TRUE(device->ReadFileEx(in, count));
  EXPECT_TRUE(device->CancelIO(omhRead));
  // A completion that was still queued would be delivered here, so the unchanged count shows that
  // cancelling suppresses the handler.
  QCoreApplication::processEvents();
  EXPECT_EQ(completed, 2);
}

}  // namespace
