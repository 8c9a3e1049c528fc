/*
 * Checks the byte layout of the link protocol in both directions, without a transport in between.
 * Commands from the CM_MCS helpers are compared with bytes written out by hand, and bytes in the
 * form a device sends them go through LCmd::Parse, FrameAssembler, Answers and the level reports.
 * The tests share no state, and their tables hold the bytes as hex text, so a change of the layout
 * shows up as a row that no longer fits.
 */
#include "LinkRig.h"
#include "link/protocol/Replies.h"

namespace {

// A request has the unit id in byte 3 and 0 in byte 2. The last byte is the XOR of the bytes
// before it, with the 10 02 and 10 03 marks included: 10^02^00^01^01^10^10^03 = 11 in the first
// row. Words go low byte first, so the gain 280, which is 0x118, is sent as 18 01.
TEST(Frames, EncodeByteForByte) {
  const std::pair<LCmd, const char*> cases[] = {
      {CM_MCS_CMD(1, ccHandshake), "10 02 00 01 01 10 10 03 11"},
      {CM_MCS_CMD(1, ccGetLevels), "10 02 00 01 01 40 10 03 41"},
      {CM_MCS_CMD(1, ccGetPresetName, 0), "10 02 00 01 02 29 00 10 03 2B"},
      {CM_MCS_GAIN(1, 8, 280), "10 02 00 01 04 34 08 18 01 10 03 21"},
      {CM_MCS_CMD(255, ccDisconnect), "10 02 00 FF 01 11 10 03 EE"},
  };
  for (const auto& [command, bytes] : cases) {
    const ByteVector frame = command.Encode();
    EXPECT_EQ(frame, Hex(bytes)) << bytes;
    // Unframed, it is what the frame's LEN counts.
    EXPECT_EQ(command.Encode(false), ByteVector(frame.begin() + 5, frame.begin() + 5 + frame[4])) << bytes;
  }
}

// Texts are brought to a fixed length in different ways: the preset name is filled with spaces to
// 14 bytes, the channel name with zeros to 8, and the lock code of five bytes is cut to 4.
// WRITE_EEPROM puts the length of its data, 02, after the address by itself.
TEST(Commands, CarryTheirCodeAndTheirValuesInOrder) {
  const ByteVector text = Hex("41 42");
  const std::pair<LCmd, const char*> cases[] = {
      {CM_MCS_CMD(1, ccSetIpAddress, 10, 0, 0, 2), "B8 0A 00 00 02"},
      {CM_MCS_MCU_RESET(1), "04"},
      {CM_MCS_DELAYUNIT(1, 2), "15 02"},
      {CM_MCS_READ_EEPROM(1, 0x102, 19), "19 02 01 13"},
      {CM_MCS_WRITE_EEPROM(1, 1, text), "1A 01 00 02 41 42"},
      {CM_MCS_DOWNLOAD(1, 24, 3, text), "25 18 03 41 42"},
      {CM_MCS_PRESETNAME(1, text), "26 41 42 20 20 20 20 20 20 20 20 20 20 20 20"},
      {CM_MCS_PASS_SUBMIT(1, 0, text), "2D 00 41 42 00 00"},
      {CM_MCS_SET_LOCK(1, Hex("31 32 33 34 35")), "2F 31 32 33 34"},
      {CM_MCS_COMP(1, 18, 1, 2, 0x103, 4), "30 12 01 00 02 00 03 01 04 00"},
      {CM_MCS_LOW_PASS(1, 9, 300, 5), "31 09 2C 01 05"},
      {CM_MCS_HIGH_PASS(1, 9, 300, 5), "32 09 2C 01 05"},
      {CM_MCS_PEQ(1, 8, 6, 240, 300, 100, 2, true), "33 08 06 F0 00 2C 01 64 02 01"},
      {CM_MCS_MUTE(1, 7, true), "35 07 01"},
      {CM_MCS_POLARITY(1, 7, true), "36 07 01"},
      {CM_MCS_DELAY(1, 15, 0xABCD), "38 0F CD AB"},
      {CM_MCS_WORK_MODE(1, 3, 17), "39 03 11"},
      {CM_MCS_MATRIX(1, 8, 0x101), "3A 08 01 01"},
      {CM_MCS_CHANNEL_NAME(1, 2, text), "3D 02 41 42 00 00 00 00 00 00"},
      {CM_MCS_GATE(1, 2, 1, 0x302, 4), "3E 02 01 00 02 03 04 00"},
      {CM_MCS_DSP_SUB_CTRL(1, 1, 100, 0, 0x0F), "5B 01 64 00 0F 00"},
      {CM_MCS_RVB(1, {1, 2, 3, 0x504}), "60 01 00 02 00 03 00 04 05"},
      {CM_MCS_ECHO(1, {1, 2, 3, 0x504}), "62 01 00 02 00 03 00 04 05"},
      {CM_MCS_MIX_GATE(1, 19, {1, 2, 3, 4, 0x605}), "64 13 01 00 02 00 03 00 04 00 05 06"},
  };
  for (const auto& [command, text] : cases) {
    const ByteVector bytes = Hex(text);
    // This comparison also covers the unit id, which the unframed bytes below do not contain.
    EXPECT_EQ(command, LCmd(1, bytes[0], ByteSpan(bytes).subspan(1))) << text;
    EXPECT_EQ(command.Encode(false), bytes) << text;
  }
}

// The good frame carries 10 03 as payload ahead of its real end mark, so its LEN of 3 has to
// decide where it ends. Its last byte is 00 although the XOR would be 66.
TEST(Frames, AReplyHasItsIdInByteTwoAndItsChecksumIsNotTested) {
  EXPECT_EQ(LCmd::Parse(Hex("10 02 07 63 03 13 10 03 10 03 00")), LCmd(7, ccIdentify, Hex("10 03")));
  // In turn: a wrong end mark, a LEN of 0 that leaves no room for a code, a LEN of 9 that runs
  // past the end, and no bytes at all.
  for (const char* damaged :
       {"10 02 07 00 01 13 10 04 00", "10 02 07 00 00 10 03 00", "10 02 07 00 09 13 10 03 00", ""}) {
    EXPECT_FALSE(LCmd::Parse(Hex(damaged))) << damaged;
  }
}

TEST(Frames, TheAssemblerFindsTheGoodFrameBehindDamage) {
  const ByteVector good = Hex("10 02 01 00 03 13 10 03 10 03 00");
  // The lone 10 joins the good frame to give 10 10 02, where the second 10 has to count as a new
  // start. The last damage has a fitting LEN and shows its fault only where the end mark belongs.
  const char* damages[] = {"", "55 02 03", "10", "10 55", "10 02 01 00 00 10 03 00", "10 02 01 00 01 13 AA BB 00"};
  for (const char* damage : damages) {
    // A new assembler for each row keeps the leftovers of one damage out of the next.
    FrameAssembler assembler;
    std::vector<DeviceFrame> frames;
    for (const std::uint8_t byte : Joined(Hex(damage), good)) {
      if (const auto whole = assembler.Push(byte)) frames.push_back(*whole);
    }
    EXPECT_THAT(frames, testing::ElementsAre(good)) << damage;
  }
}

TEST(Replies, AnswerOnlyWithTheRightCodeLengthAndIndex) {
  struct Case {
    LCmd Request;
    std::uint8_t Code, FirstByte;
    std::size_t LeastSize;
    // True where the reply repeats the request's index in its first byte, so that a reply for
    // another index is refused.
    bool Indexed;
  };
  const Case cases[] = {
      {CM_MCS_CMD(1, ccGetParameterPacket, 24), 0x24, 24, 51, true},
      {CM_MCS_CMD(1, ccGetParameterPacket, 25), 0x24, 25, 13, true},
      {CM_MCS_CMD(1, ccGetStoredPresetPacket, 0), 0x28, 0, 51, true},
      {CM_MCS_CMD(1, ccGetPresetName, 20), 0x29, 20, 15, true},
      {CM_MCS_DOWNLOAD(1, 3, 0, {}), 0x25, 3, 1, true},
      {CM_MCS_READ_EEPROM(1, 0, 19), 0x19, 0, 19, false},
      {CM_MCS_CMD(1, ccStartUpload), 0x22, 0, 21, false},
      {CM_MCS_CMD(1, ccGetLockStatus), 0x2C, 0, 6, false},
      {CM_MCS_CMD(1, ccGetPresetNumber), 0x14, 0, 1, false},
      {CM_MCS_CMD(1, ccGetIpAddress), 0xB0, 0, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.Request.GetCode()});
    EXPECT_TRUE(Answers(c.Request, LCmd(1, c.Code, ByteVector(c.LeastSize, c.FirstByte))));
    // For the download row this is an empty payload, so the length must be checked before the
    // index byte is read.
    EXPECT_FALSE(Answers(c.Request, LCmd(1, c.Code, ByteVector(c.LeastSize - 1, c.FirstByte))));
    EXPECT_FALSE(Answers(c.Request, LCmd(1, ccAck, ByteVector(c.LeastSize, c.FirstByte))));
    EXPECT_EQ(Answers(c.Request, LCmd(1, c.Code, ByteVector(c.LeastSize, c.FirstByte + 1))), !c.Indexed);
  }
  EXPECT_TRUE(Answers(CM_MCS_CMD(1, ccSelectStoredPreset, 1), LCmd(1, ccAck)));
  EXPECT_FALSE(Answers(CM_MCS_CMD(1, ccSelectStoredPreset, 1), LCmd(1, ccParameterPacket)));
}

TEST(Levels, LightTheSegmentsOfEachKindOfMeter) {
  const std::tuple<const char*, int, int> cases[] = {{"00 3F 00", 8, 7}, {"A3 3C D7", 4, 2}, {"80 3F 00", 9, 8},
                                                     {"FF FF FF", 0, 0}, {"00 00 00", 0, 0}, {"00 BF 00", 0, 0},
                                                     {"C0 7F 00", 0, 0}};
  for (const auto& [bytes, input, output] : cases) {
    // 55 bytes are 17 levels of three bytes and four indicator bytes. The value goes to level 7,
    // the last input, level 8, the first output, and level 16, the effect. In the first row it
    // lights 8 segments on the input and the effect but 7 on the output.
    ByteVector payload(55);
    for (const int level : {7, 8, 16}) std::ranges::copy(Hex(bytes), payload.begin() + 3 * level);
    std::array<int, kChannelCount> expected = {};
    expected[7] = input;
    expected[8] = output;
    EXPECT_EQ(LevelReport::Decode(payload)->Positions, expected) << bytes;
    EXPECT_EQ(LevelReport::Decode(payload)->EffectPosition, input) << bytes;
    // The gate report has levels for the eight inputs alone, hence 8 * 3 = 24 bytes.
    EXPECT_EQ(GateLevelReport::Decode(ByteSpan(payload).first(24))->Positions[7], input) << bytes;
  }
  EXPECT_FALSE(LevelReport::Decode(ByteVector(54)));
  EXPECT_FALSE(GateLevelReport::Decode(ByteVector(23)));
}

TEST(Levels, CarryTheIndicatorsAndTheirTexts) {
  const auto decode = [](const char* indicators) {
    return *LevelReport::Decode(Joined(ByteVector(51), Hex(indicators)));
  };
  const LevelReport busy = decode("81 FE 7F C3");
  EXPECT_EQ(busy.OutputCompressing, 0x81);
  // The two gate bytes are read inverted: FE becomes 01 and 7F becomes 80.
  EXPECT_EQ(busy.AutoMixGateOpen, 0x01);
  EXPECT_EQ(busy.CameraGateOpen, 0x80);
  EXPECT_TRUE(busy.EffectCompressing);
  EXPECT_EQ(busy.AutoMixGainText(0), "-3.0dB");
  EXPECT_EQ(busy.AutoMixGainText(3), "-6.0dB");
  EXPECT_EQ(busy.CameraPositionText(), "In12");

  const LevelReport idle = decode("00 FF FF 00");
  EXPECT_FALSE(idle.EffectCompressing);
  EXPECT_EQ(idle.AutoMixGainText(3), "0.0dB");
  EXPECT_EQ(idle.CameraPositionText(), "None");
}

}  // namespace
