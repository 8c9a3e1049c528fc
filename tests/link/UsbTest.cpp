#include <QElapsedTimer>

#include "LinkRig.h"
#include "link/transport/TrafficLog.h"
#include "support/device/HidDeviceServer.h"

namespace {

using testing::ElementsAre;

struct UsbTest : LinkRig {
  UsbTest() {
    environment.Hid = backend;
    environment.UsbProductId = FakeHidBackend::kProduct;
    environment.Times.HidReadSlice = 10;
  }

  DeviceLink& Link() {
    if (!connection) {
      connection.emplace(environment, texts, information, progress, &owner);
      QObject::connect(&connection->Link(), &DeviceLink::UsbStatusChanged,
                       [this](const QString& text) { statuses << text; });
    }
    return connection->Link();
  }
  [[nodiscard]] bool Connect() {
    Link();
    connection->btnMenuLinkClick();
    return WaitFor([&] { return Link().IsLevelPolling(); });
  }
  /// Whether a request sent now is answered.
  [[nodiscard]] bool RoundTrip() {
    const auto answered = std::make_shared<bool>(false);
    Link().SendThen(LCmd(Link().GetDeviceId(), ccKeepAlive), [=] { *answered = true; });
    return WaitFor([&] { return *answered; });
  }

  std::shared_ptr<FakeHidBackend> backend = std::make_shared<FakeHidBackend>();
  QStringList statuses;
  QWidget owner;
  TfmInformation information{texts};
  std::optional<DeviceConnection> connection;
};

TEST_F(UsbTest, ConnectsInPlaceOfTcpFollowsTheDevicesIdAndSetsANewOne) {
  device.Edit([](DeviceState& state) { state.DeviceId = 3; });
  const HidDeviceServer usb(device, backend);
  ASSERT_TRUE(Connect());
  EXPECT_TRUE(connection->Status().WindowCaption.endsWith("Connected Port => USB"));
  EXPECT_EQ(Link().GetDeviceId(), 3);
  ByteVector expected = Hex("10 13 2C 22 14 B0");
  expected.insert(expected.end(), 21, 0x29);
  expected.insert(expected.end(), 26, 0x27);
  expected.insert(expected.end(), 2, 0x12);
  ASSERT_TRUE(RoundTrip());
  EXPECT_EQ(device.RequestCodes(), expected);

  Link().SendDeviceId(7);
  ASSERT_TRUE(WaitFor([&] { return device.CountOf(ccSetDeviceId) == 1; }));
  ByteVector report = Hex("00 10 02 00 07 02 BB 07 10 03 B8");
  report.resize(65);
  EXPECT_EQ(backend->Written(usb.Id()).back(), report);
}

TEST_F(UsbTest, ASilentDeviceGetsTheHandshakeFourTimesAndIsGivenUpAfterEightWaits) {
  constexpr int kWaitMs = 100;
  environment.Times.UsbHandshake = kWaitMs;
  QElapsedTimer clock;
  std::mutex mutex;
  std::vector<qint64> written;  // when each handshake went out, and at the end when the device was given up
  // Stamped on the writer's thread, so that a busy GUI thread does not move them.
  const std::uint32_t silent = backend->Plug({.OnReport = [&](const FakeHidBackend::Bytes&) {
    const std::lock_guard lock(mutex);
    written.push_back(clock.elapsed());
  }});
  Link().DiscoverDevice();
  const SignalCounter results(Link(), &DeviceLink::LinkResult);
  clock.start();
  Link().ConnectUsb();
  ASSERT_TRUE(WaitFor([&] { return results.Count == 1; }));
  const std::lock_guard lock(mutex);
  written.push_back(clock.elapsed());
  EXPECT_EQ(backend->Written(silent).size(), 4);
  EXPECT_FALSE(Link().HasTransport());
  ASSERT_EQ(written.size(), 5);

  // Each handshake waits once, and the last one four more times for a late reply: five waits after the last write.
  // The waits are compared with each other, as a busy machine stretches them all. The end is seen on the GUI thread,
  // which a busy machine can only make later, never earlier, so a sixth wait would always show as six or more.
  for (std::size_t i = 1; i < 4; ++i) EXPECT_GE(written[i] - written[i - 1], kWaitMs - 5) << i;
  const double wait = (written[3] - written[0]) / 3.0, lastWaits = (written[4] - written[3]) / wait;
  EXPECT_GE(written[4], 8 * kWaitMs);
  EXPECT_THAT(lastWaits, testing::AllOf(testing::Gt(4.5), testing::Lt(6)));
}

TEST_F(UsbTest, AnUnplugInTheParameterReadGoesOfflineAndAReplugConnects) {
  device.Inject({.Code = ccGetParameterPacket, .Skip = 10, .Hold = true});
  std::optional<HidDeviceServer> usb(std::in_place, device, backend);
  const auto unplug =
      When([&] { return device.CountOf(ccGetParameterPacket) == 11 && progress.Visible(); }, [&] { usb.reset(); });
  Link();
  connection->btnMenuLinkClick();
  ASSERT_TRUE(WaitFor([&] { return !usb; }));
  EXPECT_STREQ(connection->Status().ButtonKey, "SID_OFFLINE");
  EXPECT_TRUE(connection->Status().ButtonEnabled);
  EXPECT_FALSE(progress.Visible());
  EXPECT_EQ(backend->OpenHandles(), 0);

  usb.emplace(device, backend);
  EXPECT_THAT(statuses, ElementsAre("Detect HID", "OffLine", "Detect HID"));
  EXPECT_TRUE(Connect());
}

TEST_F(UsbTest, OnlyTheHeldUnitIsHeardWrittenToAndMissed) {
  const std::uint32_t keyboard = backend->Plug({.Product = 1});
  HidDeviceServer usb(device, backend, {.Vendor = 0x1234});
  Link().DiscoverDevice();
  backend->Unplug(keyboard);  // moves the unit up the list before the scan reopens it
  const std::uint32_t mouse = backend->Plug({.Product = 2});
  ASSERT_TRUE(Connect());

  const std::uint32_t second = backend->Plug({});
  const ByteVector fromId9 = Joined({0}, frame::Build(9, 0, ccAck, {}));
  backend->SendReport(second, fromId9);
  // One is cut short; the other is noise that ends as a frame begins.
  for (ByteVector damaged : {Hex("00 10 02 09 00 FF 01"), Hex("00 55 55 55 55 00 10 02 55")}) {
    damaged.resize(65);
    backend->SendReport(usb.Id(), damaged);
  }
  EXPECT_TRUE(RoundTrip());
  EXPECT_EQ(Link().GetDeviceId(), 1);
  EXPECT_TRUE(backend->Written(second).empty() && backend->Written(mouse).empty());
  backend->Unplug(second);
  EXPECT_TRUE(Link().IsOnline());

  usb.Unplug();
  EXPECT_FALSE(Link().IsOnline()) << "a unit of another vendor is released too";
  EXPECT_FALSE(Link().HasHidDevice());
}

TEST_F(UsbTest, ReportsAreLoggedUpToTheirFramesEndAndOnlyWhileTheUsbLinkIsOpen) {
  const std::uint32_t unit = backend->Plug({});
  QStringList lines;
  Link().Traffic()->SetListener([&](const QString& line) { lines << line; });
  const auto report = [&](std::uint8_t code) {
    ByteVector bytes = Joined({0}, frame::Build(1, 0, code, {}));
    bytes.resize(65, 0xEE);
    backend->SendReport(unit, bytes);
  };
  Link().DiscoverDevice();
  report(ccGateLevels);
  Settle();
  EXPECT_THAT(lines, testing::IsEmpty());

  Link().DiscoverDevice();
  Link().ConnectUsb();
  ASSERT_TRUE(WaitFor([&] { return lines.size() == 1; }));
  report(ccAck);
  ASSERT_TRUE(WaitFor([&] { return lines.size() == 2; }));
  EXPECT_THAT(lines, ElementsAre("USB W 00  10 02 00 01 01 10 10 03 11 ", "USB R 00  10 02 01 00 01 01 10 03 00 "));
  Link().Traffic()->SetListener({});
}

TEST_F(UsbTest, AWriteThatFailsOnAnUnplugIsLoggedAsFailed) {
  std::optional<HidDeviceServer> usb(std::in_place, device, backend);
  ASSERT_TRUE(Connect());
  QStringList lines;
  Link().Traffic()->SetListener([&](const QString& line) { lines << line; });
  usb.reset();
  ASSERT_TRUE(WaitFor([&] { return !lines.isEmpty() && lines.back().contains(" 11 10 03 "); }));
  EXPECT_EQ(lines.back(), "USB W 00  (failed) 10 02 00 01 01 11 10 03 10 ") << "the farewell finds no device";
  Link().Traffic()->SetListener({});
}

}  // namespace
