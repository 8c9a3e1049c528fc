/*
 * Holds the unit's model against a simulated device that executes each command as the model emits
 * it. After an edit, the model's image encoded as a stream body must equal the device's, so both
 * sides have to apply limits, link groups and side effects alike. Random edits from a fixed seed
 * cover the setters, and fixed cases cover link words, suppressed sending, staged packets and
 * presets. Where the model does not send by itself, the test passes the command on by hand.
 */
#include "model/UnitControl.h"

#include <random>

#include "link/protocol/Commands.h"
#include "model/Names.h"
#include "model/ParameterCommands.h"
#include "support/device/SimulatedDevice.h"
#include "support/ui/Input.h"

namespace {

using testing::ElementsAre;

/// A model whose commands go straight into a simulated device.
class UnitControl : public testing::Test {
 protected:
  UnitControl() {
    // The command is executed inside the setter's call, so the device is up to date when the
    // setter returns. The append flag is kept in the order of the commands.
    QObject::connect(&model, &LUnitControl::CommandReady, [this](const LCmd& command, bool append) {
      device.Execute(command);
      appended.push_back(append);
    });
  }

  int Random(int limit) { return random() % limit; }
  std::uint16_t Word() { return random(); }
  std::uint8_t Byte() { return random(); }

  /// Each channel of a half is a master or the member of a lower one, whose mask alone describes the group; or, with
  /// `odd`, now and then every word is any word, as a file or the device may have it.
  void LinkAtRandom(ChannelIndex first, bool odd = false) {
    std::array<int, kChannelsPerHalf> masks{};
    for (int i = 0; i < kChannelsPerHalf; ++i) {
      const int master = Random(i + 1);
      // The mask drawn is 0 if that channel is only a member, or if it is the channel itself; then
      // channel i becomes a master. Example: channel 1 draws 0 and makes mask 0 equal 0b011;
      // channel 2 draws 1, whose mask is 0, and gets 0b100 of its own.
      masks[masks[master] ? master : i] |= 1 << i;
    }
    // One draw decides for the whole half. ANDing two bytes leaves each bit set about once in four
    // times.
    odd = odd && Random(2);
    for (int i = 0; i < kChannelsPerHalf; ++i) model.SetLinkMask(first + i, odd ? Byte() & Byte() : masks[i]);
  }

  void EditAtRandom() {
    // Inputs are channels 0 to 7 and outputs 8 to 15. The effect bus takes the place of a channel
    // in one of eight draws for `any` and in one of four for `routed`.
    const ChannelIndex input = Random(8), output = 8 + Random(8), channel = Random(16);
    const ChannelIndex any = Random(8) ? channel : kEffectBus, routed = Random(4) ? output : kEffectBus;
    const CutFilters cuts{{Byte(), Word()}, {Byte(), Word()}};
    const MixGateRecord mix{Word(), Word(), Word(), Byte(), Word()};
    const std::function<void()> edits[] = {
        [&] { model.SetGain(any, Word()); },
        [&] { model.SetMute(any, Random(2)); },
        [&] { model.SetPolarity(channel, Random(2)); },
        [&] { model.SetDelay(channel, Word()); },
        [&] {
          // The number of bands depends on the channel, so the index is drawn below that channel's
          // own count.
          model.SetPeqBand(any, Random(BandCountOf(any)), {Word(), Word(), Byte(), Byte()}, Random(2));
        },
        [&] { model.SetHighPass(channel, cuts); },
        [&] { model.SetLowPass(channel, cuts); },
        [&] {
          model.SetCompressor(routed, {Word(), Word(), Word(), Word()});
        },
        [&] {
          model.SetGate(input, {Word(), Word(), Word()});
        },
        [&] { model.SetPhantom(input, model.GetMicGainStep(input) && Random(2)); },
        [&] { model.SetMicGainStep(input, Random(3)); },
        [&] { model.SetMatrixMask(routed, Random(routed == kEffectBus ? 256 : 512)); },
        [&] { model.SetChannelName(any, EncodeChannelName(QString::number(random()))); },
        [&] {
          model.SetSubCtrl(Random(2), {Byte(), Byte(), Word()});
        },
        [&] { model.SetDelayUnit(Random(3)); },
        [&] { model.SetFbqLevel(Random(5)); },
        [&] { model.SetEffectOnVolume(Random(2), Byte()); },
        [&] { model.SetAutoMix(mix); },
        [&] { model.SetCameraTracking(mix); },
        [&] { model.SetAutoMixSlope(Byte()); },
        [&] { model.SetCameraDefault(Byte()); },
        [&] {
          model.SetEcho({Word(), Word(), Word(), Word()});
          model.SetReverb({Word(), Word(), Word(), Word()});
          // Built after both setters, from the values that the model now holds, and handed to the
          // device here instead of through CommandReady.
          device.Execute(ParameterCommands(model).Echo());
          device.Execute(ParameterCommands(model).Reverb());
        },
        [&] {
          // The target lies in the same half, since a copy across the halves is ignored. The
          // device gets one command and reaches the target's group by itself, while the model has
          // to be told each member.
          const ChannelIndex target = FirstOfHalf(channel) + Random(8);
          for (ChannelIndex member : model.LinkGroupOf(target)) model.CopyChannel(channel, member);
          device.Execute(CM_MCS_CMD(1, ccCopyChannel, channel, target));
        },
    };
    // The values shared by the edits are drawn on every call, whichever edit is chosen.
    edits[Random(std::size(edits))]();
  }

  ByteVector Packet(int index) { return device.Execute(CM_MCS_CMD(1, ccGetParameterPacket, index)).GetPayload(); }
  ByteVector DeviceBody() const { return device.State().Setting.Body(); }

  LUnitControl model;
  SimulatedDevice device;
  std::vector<bool> appended;
  // A fixed seed and a new fixture for each test make a failing step come back at the same place.
  std::mt19937 random{44};
};

TEST_F(UnitControl, StaysEqualToTheDeviceThroughRandomEditsAndLinkGroups) {
  ASSERT_EQ(EncodeStreamBody(model.Image()), DeviceBody());
  for (int step = 0; step < 3000; ++step) {
    // Thirty times in the run one half gets new groups, often from words that no editor would
    // write.
    if (step % 100 == 99) LinkAtRandom(8 * Random(2), true);
    EditAtRandom();
    // Compared after each edit, so that the last command in the device's log is the one that broke
    // the equality. The plus prints the code as a number.
    ASSERT_EQ(EncodeStreamBody(model.Image()), DeviceBody()) << "after command " << +device.RequestCodes().back();
  }
  EXPECT_EQ(device.State().Malformed, 0);

  // A model that has seen none of the edits must arrive at the same image from the packets alone.
  // This also tests the decoder, which the comparisons above do not use.
  LUnitControl reader;
  for (int packet = 0; packet < kPacketCount; ++packet) reader.StoreParameterPacket(Packet(packet));
  EXPECT_EQ(reader.Image(), model.Image());
}

TEST_F(UnitControl, EditOfAMemberReachesItsWholeGroupWithOneCommand) {
  // Bit n stands for channel n of the half, so 0b0110 on channel 9 links channels 9 and 10.
  model.SetLinkMask(9, 0b0110);
  model.SetLinkMask(10, 0);
  model.SetLinkMask(12, 0);  // in no group at all
  model.SetLinkMask(0, 0b0011);
  model.SetLinkMask(1, 0);
  // Removes the link commands, so that only those of the three edits are compared.
  device.ClearLog();

  // Channel 10 is a member and not the master. Its delay also reaches 9 in the model, but the
  // command names 10 alone, and the device spreads the value itself.
  model.SetDelay(10, 480);
  model.SetDelay(12, 96);
  model.SetPhantom(1, 1);

  std::vector<int> delays;
  for (ChannelIndex n : kOutputChannels) delays.push_back(model.GetDelay(n));
  EXPECT_THAT(delays, ElementsAre(0, 480, 480, 0, 96, 0, 0, 0));
  EXPECT_TRUE(model.GetPhantom(0) && model.GetPhantom(1) && !model.GetPhantom(2));
  EXPECT_THAT(device.Requests(),
              ElementsAre(CM_MCS_DELAY(1, 10, 480), CM_MCS_DELAY(1, 12, 96), CM_MCS_CMD(1, ccSetPhantom, 1, 1)));
}

TEST_F(UnitControl, EveryLinkWordJoinsTheChannelsThatItNamesIntoOneGroup) {
  struct Case {
    const char* Name;
    std::array<int, kChannelsPerHalf> Words;
    std::array<ChannelIndex, kChannelsPerHalf> Masters;
  };
  // The master is the lowest channel of a group, wherever the word stands: 0x0C on channel 3 names
  // 2 and 3, so 2 is the master. Words that share a channel merge: 0x03 and 0x06 meet in channel 1
  // and link 0, 1 and 2. 0x86 on channel 0 names 1, 2 and 7, and the channel holding the word
  // joins them.
  const Case cases[] = {
      {"as the editor links", {0x0B, 0, 0x04, 0, 0x10, 0x20, 0x40, 0x80}, {0, 0, 2, 0, 4, 5, 6, 7}},
      {"a group on a higher channel", {0x01, 0x02, 0x00, 0x0C, 0x10, 0x20, 0x40, 0x80}, {0, 1, 2, 2, 4, 5, 6, 7}},
      {"chained groups", {0x03, 0x06, 0x00, 0x18, 0x00, 0x20, 0x40, 0x80}, {0, 0, 0, 3, 3, 5, 6, 7}},
      {"members in no group", {0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a word without its own channel", {0x86, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 3, 4, 5, 6, 0}},
      {"bits beyond the half", {0xFF01, 0x0102, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const auto& [name, words, masters] : cases) {
    for (const ChannelIndex first : {kFirstInput, kFirstOutput}) {
      // All eight words of the half are written, so nothing of the case before remains.
      for (int i = 0; i < kChannelsPerHalf; ++i) model.SetLinkMask(first + i, words[i]);
      for (int i = 0; i < kChannelsPerHalf; ++i) {
        const ChannelIndex n = first + i;
        EXPECT_EQ(model.LinkMasterOf(n), first + masters[i]) << name << " " << n;
        // Every member finds the same group, and the group holds it.
        EXPECT_EQ(model.LinkGroupOf(n), model.LinkGroupOf(model.LinkMasterOf(n))) << name << " " << n;
        EXPECT_TRUE(model.LinkMaskOf(n) & ChannelBit(n)) << name << " " << n;
      }
    }
  }
  EXPECT_THAT(model.LinkGroupOf(kEffectBus), ElementsAre(kEffectBus));
}

TEST_F(UnitControl, SuppressionNestsAndSparesTheMicrophoneSetters) {
  SignalCounter dirty(model, &LUnitControl::CurveDirty);
  model.GetDeviceId = [] { return 7; };
  {
    const SuppressSendScope outer(model);
    { const SuppressSendScope inner(model); }
    model.SetGain(3, 100);
    model.SetPeqBand(3, 0, {130, 170, 25, 0}, true);
    // The phantom and gain step commands go out in spite of the scope. The gain step of 0 that
    // follows switches the phantom power off again.
    model.SetPhantom(3, 1);
    model.SetMicGainStep(3, 0);
  }
  model.SetChannelName(3, EncodeChannelName(u"Kick"));
  model.SetLinkMask(3, 8);

  EXPECT_EQ(model.GetGain(3), 100);
  EXPECT_FALSE(model.GetPhantom(3));
  EXPECT_EQ(dirty.Count, 1);
  EXPECT_THAT(device.RequestCodes(), ElementsAre(ccSetPhantom, ccSetMicGainStep, ccChannelName, ccSetLinkMask));
  EXPECT_THAT(appended, ElementsAre(false, true, true, true));
  EXPECT_EQ(device.Requests().back().GetDeviceId(), 7);
}

// Two settings are undone by one reset, so the gain of channel 1 is sent. Inside the scope the
// reset changes nothing, so that of channel 2 is held back, and sending resumes with channel 3
// when the scope ends.
TEST_F(UnitControl, TheSuppressionFlagIsNoCountAndLeavesTheScopesAlone) {
  model.SetSuppressSend(true);
  model.SetSuppressSend(true);
  model.SetGain(0, 100);
  model.SetSuppressSend(false);
  model.SetGain(1, 100);
  {
    const SuppressSendScope quiet(model);
    model.SetSuppressSend(true);
    model.SetSuppressSend(false);
    model.SetGain(2, 100);
  }
  model.SetGain(3, 100);

  EXPECT_THAT(device.Requests(), ElementsAre(CM_MCS_GAIN(1, 1, 100), CM_MCS_GAIN(1, 3, 100)));
}

TEST_F(UnitControl, KeepsOddValuesAndIgnoresWhatAChannelLacks) {
  // The mute keeps its 2 in the model and in the command. The polarity keeps its 5 in the model
  // but is sent as true. An input stores no delay, yet its command goes out.
  model.SetMute(kEffectBus, 2);
  model.SetPolarity(9, 5);
  model.SetDelay(0, 480);
  EXPECT_EQ(model.Image().MuteBits.EffectBus, 2);
  EXPECT_EQ(model.Image().Outputs[1].Polarity, 5);
  EXPECT_EQ(model.GetDelay(0), 0);
  EXPECT_THAT(device.Requests(),
              ElementsAre(CM_MCS_CMD(1, ccMute, 18, 2), CM_MCS_POLARITY(1, 9, true), CM_MCS_DELAY(1, 0, 480)));

  // From here on nothing may change: band numbers that the channel lacks, a gain page that is no
  // channel, and a copy from an input to an output.
  const ParameterImage before = model.Image();
  for (int band : {-1, 5, 15}) {
    model.SetPeqBand(0, band, {1, 2, 3, 4}, true);
    EXPECT_EQ(model.GetPeqBand(0, band), PeqBandRecord{});
  }
  model.SetGain(kGainPageInputGraph, 1);
  model.CopyChannel(0, 8);
  EXPECT_EQ(model.Image(), before);
}

TEST_F(UnitControl, DecodesOnlyAStreamOfWhichEveryPacketArrivedWhole) {
  // Sends the packets in order and returns the result of the last one stored; -1 leaves none out.
  const auto stageAllBut = [&](int missing) {
    PacketResult result{};
    for (int packet = 0; packet < kPacketCount; ++packet)
      if (packet != missing) result = model.StoreParameterPacket(Packet(packet));
    return result;
  };
  ASSERT_EQ(stageAllBut(-1), PacketResult::Complete);
  // Makes the device differ from the model. Had one of the incomplete streams been decoded, the
  // gain of 333 would show up in the image compared below.
  device.Execute(CM_MCS_GAIN(1, 0, 333));

  EXPECT_EQ(stageAllBut(7), PacketResult::Incomplete);
  // The round before staged packet 0 and lacked 7, while this one brings 7 and lacks 0. The result
  // is still Incomplete, so packets of an ended round must not fill the gaps of the next.
  EXPECT_EQ(stageAllBut(0), PacketResult::Incomplete);
  // The first byte is the packet's index. Here the payload is empty, packet 3 is one byte short of
  // 51, packet 25 is one short of 13, and 26 lies past the last packet.
  for (const ByteVector& bad : {ByteVector{}, ByteVector(50, 3), ByteVector(12, 25), ByteVector(51, 26)})
    EXPECT_EQ(model.StoreParameterPacket(bad), PacketResult::Ignored);
  EXPECT_EQ(model.Image(), DefaultParameterImage());

  ASSERT_EQ(stageAllBut(25), PacketResult::Staged);
  // A packet may be longer than needed: the surplus bytes are ignored, and this last one completes
  // the stream.
  ByteVector overlong = Packet(25);
  overlong.resize(250, 0xEE);
  EXPECT_EQ(model.StoreParameterPacket(overlong), PacketResult::Complete);
  EXPECT_EQ(EncodeStreamBody(model.Image()), DeviceBody());

  EXPECT_EQ(model.StorePresetPacket(22, Packet(0)), PacketResult::Ignored);
  EXPECT_FALSE(model.SetPresetSlotFlags(ByteVector(20, 0xFF)));
  EXPECT_FALSE(model.ShowPresetName(ByteVector(15, 21)));
  EXPECT_FALSE(model.ShowPresetName(ByteVector(14, 1)));
  EXPECT_FALSE(model.SetEepromInfo(ByteVector(18)));
}

TEST_F(UnitControl, LoadingAPresetSendsEveryParameterAndKeepsWhatItLacks) {
  for (int step = 0; step < 1000; ++step) EditAtRandom();
  // Taken midway; the further edits and new groups then make the present state differ from the
  // preset.
  const ByteVector preset = device.State().Setting.PresetBody();
  for (int step = 0; step < 1000; ++step) EditAtRandom();
  LinkAtRandom(kFirstInput);
  LinkAtRandom(kFirstOutput);
  model.SetDelayUnit(2);
  device.ClearLog();
  appended.clear();

  // The load must send in spite of the suppression, and each command must be appended, as a
  // replaced one would lose a parameter.
  const SuppressSendScope quiet(model);
  model.LoadPresetBody(preset);

  // The count is that of the commands for one whole preset; it changes when a parameter gets a
  // command of its own or loses it.
  EXPECT_EQ(appended, std::vector(293, true));
  EXPECT_EQ(device.State().Setting.PresetBody(), preset);
  EXPECT_EQ(EncodeStreamBody(model.Image()), DeviceBody());
  EXPECT_EQ(model.GetDelayUnit(), 2);
}

TEST_F(UnitControl, APresetReachesEachChannelAsItIsWhateverGroupsTheDeviceAndThePresetHave) {
  // Offsets in the preset body. The inputs have records of 60 bytes with the mask at 58, so the
  // second input's mask is at 72 + 60 = 132; the outputs have records of 76 bytes with the mask at
  // 74.
  constexpr int kLinkMaskAt[] = {14 + 58, 590 + 74};  // in the first input's and the first output's record
  constexpr int kRecordSize[] = {60, 76};
  for (int trial = 0; trial < 40; ++trial) {
    for (int step = 0; step < 100; ++step) EditAtRandom();
    ByteVector preset = device.State().Setting.PresetBody();
    for (int half = 0; half < 2; ++half)
      for (int i = 0; i < kChannelsPerHalf; ++i) preset[kLinkMaskAt[half] + kRecordSize[half] * i] = Byte() & Byte();
    // The groups in force before the load differ from those in the preset. A value sent to a
    // linked channel reaches its whole group, so members with different values would overwrite
    // each other if the load left any group in force meanwhile.
    LinkAtRandom(kFirstInput, true);
    LinkAtRandom(kFirstOutput, true);

    model.LoadPresetBody(preset);
    ASSERT_EQ(device.State().Setting.PresetBody(), preset) << "trial " << trial;
    ASSERT_EQ(EncodeStreamBody(model.Image()), DeviceBody()) << "trial " << trial;
  }
}

TEST_F(UnitControl, APresetWithPhantomPowerOnALineInputLeavesItOffOnBothSides) {
  model.SetPhantom(2, true);
  // The body is read from the device right after the setter, so the preset itself has the phantom
  // power of input 2 switched on.
  model.LoadPresetBody(device.State().Setting.PresetBody());

  EXPECT_FALSE(model.GetPhantom(2));
  EXPECT_EQ(EncodeStreamBody(model.Image()), DeviceBody());
}

}  // namespace
