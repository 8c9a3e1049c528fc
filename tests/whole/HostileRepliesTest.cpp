// More than 100,000 random and mutated replies, mixed among the true ones of every sequence.
#include "Rig.h"
#include "model/files/FileFormats.h"

namespace {

constexpr int kRepliesPerLink = 34'000;
constexpr int kJunkPerReply = 40;  // fewer than the reports that USB queues
constexpr std::size_t kReportSize = 64;

constexpr std::uint8_t kReplyCodes[] = {ccAck,
                                        ccHandshake,
                                        ccIdentify,
                                        ccGetPresetNumber,
                                        ccReadEeprom,
                                        ccStartUpload,
                                        ccParameterPacket,
                                        ccDownload,
                                        ccGetStoredPresetPacket,
                                        ccGetPresetName,
                                        ccGetLockStatus,
                                        ccPassSubmit,
                                        ccGetLevels,
                                        ccGateLevels,
                                        ccGetIpAddress};

/// Puts replies that must be refused before a true one. It runs on the device's thread.
class Saboteur {
 public:
  explicit Saboteur(LinkKind link) : link(link), dice(100 + unsigned(link)) {}

  void Spoil(DeviceFrame& wire) {
    const DeviceFrame truth = std::exchange(wire, {});
    for (int i = 0; i < kJunkPerReply; ++i, ++Count) Append(wire, Junk(truth));
    Append(wire, truth);
  }

  std::atomic<int> Count = 0;
  /// A reply from another device rightly ends a scan's attempt.
  std::atomic<bool> Scanning = false;

 private:
  /// On USB each frame is a report of its own.
  void Append(ByteVector& wire, ByteVector bytes) const {
    if (link == LinkKind::Usb) bytes.resize(kReportSize);
    wire.insert(wire.end(), bytes.begin(), bytes.end());
  }

  ByteVector Junk(const DeviceFrame& truth) {
    const std::uint8_t code = truth[frame::kCodeAt];
    const ByteSpan payload = frame::Payload(truth);
    const bool indexed =
        code == ccParameterPacket || code == ccGetStoredPresetPacket || code == ccGetPresetName || code == ccDownload;
    // Other data under the true index, so that taking it would show.
    ByteVector forged = dice.Bytes(payload.size());
    if (indexed) forged[0] = payload[0];

    const int way = dice.Below(8);
    if (way == 0 && !forged.empty() && code != ccIdentify) {
      forged.resize(dice.Below(forged.size()));
      return frame::Build(1, 0, code, forged);
    }
    if (way == 1 && indexed) {
      forged[0] += dice.OneIn(2) ? dice.Pick(std::array{1, 255}) : dice.Between(1, 255);
      return frame::Build(1, 0, code, forged);
    }
    // On USB the editor follows whatever ID answers.
    if (way == 2 && link != LinkKind::Usb && !Scanning) return frame::Build(dice.Between(2, 255), 0, code, forged);
    if (way == 3) return Broken(frame::Build(1, 0, code, forged));
    if (way == 4) return Flushed(dice.Bytes(dice.Between(1, 64)));

    std::uint8_t other = code;
    while (other == code) other = dice.OneIn(4) ? dice.Below(256) : dice.Pick(kReplyCodes);
    const int size =
        dice.OneIn(2) ? dice.Pick(std::array{0, 1, 15, 24, 51, 54, 55}) : dice.Below(dice.OneIn(8) ? 255 : 56);
    return frame::Build(1, 0, other, dice.Bytes(size));
  }

  ByteVector Broken(DeviceFrame bytes) {
    const std::size_t size = bytes.size();
    if (dice.OneIn(4))
      bytes.resize(dice.Between(1, size - 2));
    else
      bytes[dice.Pick(std::array<std::size_t, 5>{0, 1, frame::kLengthAt, size - 3, size - 2})] ^= dice.Between(1, 255);
    return Flushed(bytes);
  }

  /// Enough zeros to end the longest frame that the bytes may have begun, which would swallow the true reply.
  static ByteVector Flushed(ByteVector bytes) {
    bytes.push_back(frame::kStart);  // a lone marker waits for this however long it takes
    bytes.resize(bytes.size() + 255 + frame::kOverhead);
    return bytes;
  }

  const LinkKind link;
  Dice dice;
};

class HostileReplies : public testing::TestWithParam<LinkKind> {
 protected:
  HostileReplies() {
    // Any frame answers these, and junk would only hurry the next request.
    for (const std::uint8_t code : {ccKeepAlive, ccDisconnect, ccMcuReset})
      rig.Device.Inject({.Code = code, .Times = DeviceFault::kAlways});
    rig.Device.Inject({.Times = DeviceFault::kAlways,
                       .PieceSize = rig.Kind == LinkKind::Usb ? kReportSize : 0,
                       .Corrupt = [this](DeviceFrame& wire) { saboteur.Spoil(wire); }});
  }

  /// The true replies are hostile too: names, codes and link masks that no editor would write.
  void SpoilDevice() {
    rig.Device.Edit([this](DeviceState& state) {
      state.Setting.Load(dice.HostileSetting());
      state.Presets[1] = state.Setting.PresetBody();
      state.Setting.Load(dice.HostileSetting());
    });
  }

  ByteVector Codes(std::initializer_list<std::pair<CommandCode, int>> runs) {
    ByteVector codes;
    for (const auto& [code, count] : runs) codes.insert(codes.end(), count, code);
    return codes;
  }

  void Connect() {
    saboteur.Scanning = true;
    rig.Device.ClearLog();
    rig.Reconnect();
    saboteur.Scanning = false;
    ByteVector expected = rig.ConnectionCodes();
    expected.push_back(ccKeepAlive);
    ExpectOnly(expected);
  }

  void StoreOrRecall(bool storing) {
    Script script;
    rig.ChoosePreset(script, storing, 2).Await("the sequence", [this] { return rig.IsReady(); });
    rig.AwaitAnswers(script).Run();
    ExpectOnly(storing ? Codes({{ccPresetName, 1}, {ccStorePreset, 1}, {ccKeepAlive, 2}})
                       : Codes({{ccRecallPreset, 1}, {ccGetParameterPacket, 26}, {ccKeepAlive, 2}}));
  }

  void Upload() {
    Script script;
    Rig::ChooseFile(script.Do([this] { rig.Click("Upload"); }), {});
    rig.AwaitAnswers(script).Run();
    EXPECT_TRUE(UnitFile::Of(rig.Model()).Serialize() == rig.UnitFileOfDevice());
    ExpectOnly(Codes({{ccReadEeprom, 1},
                      {ccSelectStoredPreset, 1},
                      {ccGetStoredPresetPacket, 26},
                      {ccSelectStoredPreset, 1},
                      {ccGetStoredPresetPacket, 26},
                      {ccKeepAlive, 2}}));
  }

  void Download() {
    // A file with a preset whose codes are beyond their ranges is refused, though the device may hold one.
    rig.Device.Edit([](DeviceState& state) {
      for (ByteVector& preset : state.Presets)
        if (!preset.empty() && !SimulatedSetting::HoldsCodesInRange(preset)) preset = SimulatedSetting().PresetBody();
    });
    const QByteArray file = rig.UnitFileOfDevice();
    rig.Main().Session().Download().DownloadFile(file);
    rig.AwaitFarewell();
    EXPECT_TRUE(rig.UnitFileOfDevice() == file);
    EXPECT_EQ(rig.Device.RequestCodes(),
              Codes({{ccFactoryReset, 1}, {ccWriteEeprom, 1}, {ccDownload, 50}, {ccMcuReset, 1}, {ccDisconnect, 1}}));
  }

  /// Shows every page, and paints some.
  void LookAround() {
    for (PageIndex page = 0; page < kPageCount; ++page) {
      rig.OpenPage(page);
      if (dice.OneIn(4)) rig.Main().repaint();
    }
    rig.Settle();
    ExpectOnly({ccKeepAlive});
  }

  void ExpectOnly(const ByteVector& codes) {
    EXPECT_EQ(rig.Device.RequestCodes(), codes);
    EXPECT_TRUE(rig.ModelEqualsDevice());
    rig.Device.ClearLog();
  }

  Saboteur saboteur{GetParam()};
  Rig rig{GetParam()};
  Dice dice{unsigned(GetParam())};
};

TEST_P(HostileReplies, ChangeAndSendNothing) {
  for (int round = 0; saboteur.Count < kRepliesPerLink && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Download();
    SpoilDevice();
    Connect();
    LookAround();
    Upload();
    StoreOrRecall(false);
    LookAround();
    StoreOrRecall(true);
  }
}

INSTANTIATE_TEST_SUITE_P(Links, HostileReplies, testing::ValuesIn(kAllLinks));

}  // namespace
