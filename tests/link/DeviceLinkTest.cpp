/*
 * Drives a DeviceLink against a simulated device over TCP or a pseudo terminal, and checks both
 * what the device is asked and what the link signals. A test usually injects faults, connects,
 * waits on a condition while events run, and then compares the device's request log. The fixture
 * counts finished reads and lost links over the life of one link object, so tests compare against
 * earlier counts or reset them. Requests are written as hex codes in the order in which the device
 * received them.
 */
#include <QDir>
#include <QTemporaryDir>

#include "LinkRig.h"
#include "link/hid/HidDeviceController.h"

using testing::ElementsAre;

namespace {

/// The link without its dialogs.
struct DeviceLinkTest : LinkRig {
  // The link is made at first use, so a test can change `environment` before the link exists. The
  // counters are connected once here and go on counting over reconnections.
  DeviceLink& Link() {
    if (!made) {
      made.emplace(environment, progress);
      QObject::connect(&made->Parameters(), &ParameterRead::Finished, [this] { ++reads; });
      QObject::connect(&*made, &DeviceLink::LinkLost, [this] { ++losses; });
    }
    return *made;
  }
  void Open() { serial ? Link().ConnectCom({"ttyS7", pty.Path()}) : Link().ConnectNet(); }
  /// Connects, and leaves the link idle and the device's log empty.
  void Connect() {
    // Comparing with the count from before makes this work for a second connection too. A failed
    // ASSERT leaves only this function, so the calling test still runs on.
    const int before = reads;
    Open();
    ASSERT_TRUE(WaitFor([&] { return reads > before; }));
    Drain();
    device.ClearLog();
  }
  /// Waits until all that is queued has been answered. This shows in the device's log as ccGetPresetNumber.
  void Drain() {
    bool answered = false;
    // The answer to this last request can only follow the answers to what was queued before it,
    // which makes it a marker for the end of the queue.
    Link().SendThen(LCmd(1, ccGetPresetNumber), [&] { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
  }
  [[nodiscard]] bool DeviceGets(std::uint8_t code, int count = 1) {
    return WaitFor([&] { return device.CountOf(code) >= count; });
  }
  /// Shortens the time-out once the request that is to fail has arrived, so that no other can run into it.
  [[nodiscard]] std::shared_ptr<void> LosePatienceAt(std::uint8_t code, int count = 1) {
    // The caller has to hold the returned handle for as long as the watch is needed.
    return When([=, this] { return device.CountOf(code) >= count; }, [this] { Link().SetReplyTimeout(10); });
  }

  bool serial = false;
  int reads = 0;
  int losses = 0;
  std::optional<DeviceLink> made;
};

struct EitherLink : DeviceLinkTest, testing::WithParamInterface<bool> {
  // The parameter is set before the test body runs, and so before Link() or Open() is first used.
  EitherLink() { serial = GetParam(); }
};
INSTANTIATE_TEST_SUITE_P(, EitherLink, testing::Bool(), [](const auto& info) { return info.param ? "Serial" : "Tcp"; });

TEST_P(EitherLink, ReadsEverythingOnceAndThenPollsTheLevels) {
  ByteVector expected = Hex("10 13 2C 22 14");
  // One request for each of the 21 preset names, then one for each of the 26 parameter packets.
  // The three 0x40 at the end are level polls, matching the three level replies the test waits
  // for.
  expected.insert(expected.end(), 21, 0x29);
  expected.insert(expected.end(), 26, 0x27);
  expected.insert(expected.end(), {0x12, 0x40, 0x40, 0x40});
  environment.Times.LevelPoll = 10;
  environment.Times.ProgressShow = 40;  // after the end of an instant read, in the middle of a slow one
  device.Edit([](DeviceState& state) {
    state.StorePreset(4, "Live");
    state.CurrentPreset = 4;
  });

  ByteVector table, stream;
  std::map<int, std::string> names;
  ParameterRead& read = Link().Parameters();
  QObject::connect(&read, &ParameterRead::PresetTableReceived, [&](ByteSpan payload) { table = Joined({}, payload); });
  // The first byte of a name or packet payload is its index, so it is left out of the collected
  // data.
  QObject::connect(&read, &ParameterRead::PresetNameReceived,
                   [&](int row, ByteSpan payload) { names[row].assign(payload.begin() + 1, payload.end()); });
  QObject::connect(&read, &ParameterRead::PacketReceived,
                   [&](ByteSpan payload) { stream = Joined(stream, payload.subspan(1)); });
  SignalCounter progressShows(progress, &TForm::OnShow);

  // The same link object runs both rounds: first replies in one piece, then replies that arrive
  // byte by byte and have to be put together again.
  for (const std::size_t pieceSize : {0, 1}) {
    SignalCounter levels(Link(), &DeviceLink::LevelsReceived);
    stream.clear();
    device.ClearLog();
    // The fault of the previous round applies to every reply for good, so it has to go before the
    // new piece size is set.
    device.ClearFaults();
    device.Inject({.Times = DeviceFault::kAlways, .PieceSize = pieceSize});
    Open();
    ASSERT_TRUE(WaitFor([&] { return levels.Count >= 3; }));
    Settle();
    ByteVector codes = device.RequestCodes();
    // More polls may have arrived by now; they are cut off. A log that is too short would be
    // filled with zeros and fail the comparison.
    codes.resize(expected.size());
    EXPECT_EQ(codes, expected);
    EXPECT_FALSE(progress.Visible());
    EXPECT_EQ(progress.Position(), 26);
    EXPECT_EQ(Link().PortText(), serial ? "ttyS7" : "IP : 127.0.0.1");
    EXPECT_EQ(Link().CurrentPreset(), 4);
    // Presets count from 1 and the table from 0, so preset 4 is entry 3.
    EXPECT_EQ(table.at(3), 0xFF);
    EXPECT_EQ(names.size(), 21u);
    EXPECT_THAT(names[4], testing::StartsWith("Live"));
    ASSERT_EQ(stream.size(), 1262u);
    // The first two bytes of the joined packets come before the setting, which makes up the other
    // 1260.
    EXPECT_TRUE(std::ranges::equal(ByteSpan(stream).subspan(2), device.State().Setting.Body()));

    // Polling is stopped, resumed and then ended by the disconnection, yet the meters may be reset
    // only once in all.
    SignalCounter resets(Link(), &DeviceLink::MetersReset);
    Link().SetLevelPolling(false);
    Drain();
    Link().SetLevelPolling(true);
    Link().Disconnect();
    ASSERT_TRUE(DeviceGets(ccDisconnect));
    EXPECT_EQ(device.Requests().back(), LCmd(1, ccDisconnect));
    EXPECT_FALSE(Link().IsLevelPolling());
    EXPECT_EQ(resets.Count, 1);
    ASSERT_TRUE(WaitFor([&] { return !tcp.HasClient(); }));
    Settle();  // the farewell's acknowledgement is still on its way
  }
  EXPECT_GE(progressShows.Count, 1);
}

TEST_P(EitherLink, KeepsTheLastGainOfAChannelAndTheMutesOfAll) {
  Connect();
  // The edits are sent without a pause between them, so the gains wait behind the polarity edit.
  // Each gain of the same channel replaces the waiting one and only 300 is left, while mutes of
  // different channels do not replace each other.
  const LCmd edits[] = {CM_MCS_POLARITY(1, 0, true), CM_MCS_GAIN(1, 8, 100),  CM_MCS_GAIN(1, 8, 200),
                        CM_MCS_GAIN(1, 8, 300),      CM_MCS_MUTE(1, 0, true), CM_MCS_MUTE(1, 1, true)};
  for (const LCmd& edit : edits) Link().SendCommand(edit, Queueing::Replace);
  Drain();
  EXPECT_THAT(device.Requests(), ElementsAre(edits[0], edits[3], edits[4], edits[5], LCmd(1, ccGetPresetNumber)));
}

TEST_P(EitherLink, AStoreCutShortIsNotContinuedOnTheNextConnection) {
  Connect();
  SignalCounter abandoned(Link(), &DeviceLink::SequenceAbandoned);
  // The name is never acknowledged, so the continuation that would send the store command stays
  // pending until the link is lost.
  device.Inject({.Code = ccPresetName, .Times = DeviceFault::kAlways, .Drop = true});
  Link().RequestAck(asStorePresetName, CM_MCS_PRESETNAME(1, Hex("41")),
                    [this] { Link().SendCommand(CM_MCS_CMD(1, ccStorePreset, 4)); });
  EXPECT_EQ(Link().AckState(), asStorePresetName);
  Link().SetReplyTimeout(10);
  ASSERT_TRUE(WaitFor([&] { return losses == 1; }));
  ASSERT_TRUE(DeviceGets(ccPresetName, 3));
  // The first attempt and two repeats; then the link gives up.
  EXPECT_EQ(device.RequestCodes(), Hex("26 26 26"));
  EXPECT_EQ(Link().AckState(), asIdle);
  EXPECT_EQ(abandoned.Count, 1);

  // The mute is acknowledged on the new connection. Had the old continuation survived, that
  // acknowledgement could have set off the store into preset 4, which is Presets[3].
  Connect();
  Link().SendCommand(CM_MCS_MUTE(1, 0, true));
  Drain();
  EXPECT_TRUE(device.State().Presets[3].empty());
  EXPECT_EQ(device.CountOf(ccStorePreset), 0);
}

TEST_P(EitherLink, LeavesNoThreadOrDescriptorBehind) {
  const auto count = [] {
    // QDir::System is needed because descriptors of sockets and pipes appear as links without a
    // real target, which QDir otherwise leaves out.
    return QDir("/proc/self/task").count() + QDir("/proc/self/fd", {}, {}, QDir::AllEntries | QDir::System).count();
  };
  const auto cycle = [&] {
    Connect();
    Link().Close();
    ASSERT_TRUE(WaitFor([&] { return !tcp.HasClient(); }));
  };
  environment.Times.ProgressShow = kNeverMs;
  // One cycle runs before the count is taken, so that whatever is created once and then kept is
  // not mistaken for a leak.
  cycle();
  const auto before = count();
  for (int i = 0; i < 5; ++i) cycle();
  // Threads may end a little after the connection is closed, hence the wait instead of a single
  // comparison.
  EXPECT_TRUE(WaitFor([&] { return count() <= before; }));
}

TEST_F(DeviceLinkTest, TheAcknowledgementOfAnEarlierEditDoesNotContinueASequence) {
  Connect();
  device.Inject({.Code = ccRecallPreset, .Hold = true});
  bool continued = false;
  Link().SendCommand(CM_MCS_MUTE(1, 0, true));
  Link().RequestAck(asRecallPreset, CM_MCS_CMD(1, ccRecallPreset, 0), [&] { continued = true; });
  ASSERT_TRUE(DeviceGets(ccRecallPreset));
  // The device has the recall, but its answer is held back. Only the mute can have been
  // acknowledged so far, and that must not run the continuation.
  EXPECT_FALSE(continued);
  device.Release();
  EXPECT_TRUE(WaitFor([&] { return continued; }));
  EXPECT_EQ(Link().AckState(), asIdle);
}

TEST_F(DeviceLinkTest, ABadReplyInTheReadReachesNobodyAndEndsAsALostLink) {
  // In order: a short lock status, a name index past 20, a packet index past 25, a packet one byte
  // short, a frame without its end mark 03, and a frame from source 2 while the link talks to
  // device 1. `Skip` lets that many good replies through first.
  const DeviceFault faults[] = {
      {.Code = ccGetLockStatus, .Payload = [](ByteVector& payload) { payload.resize(5); }},
      {.Code = ccGetPresetName, .Skip = 20, .Payload = [](ByteVector& payload) { payload[0] = 21; }},
      {.Code = ccGetParameterPacket, .Skip = 3, .Payload = [](ByteVector& payload) { payload[0] = 26; }},
      {.Code = ccGetParameterPacket, .Skip = 3, .Payload = [](ByteVector& payload) { payload.pop_back(); }},
      {.Code = ccGetParameterPacket, .Skip = 3, .Corrupt = [](DeviceFrame& bytes) { bytes[bytes.size() - 2] = 0; }},
      {.Code = ccGetParameterPacket, .Skip = 3, .Corrupt = [](DeviceFrame& bytes) { bytes[frame::kSourceAt] = 2; }},
  };
  for (DeviceFault fault : faults) {
    SignalCounter names(Link().Parameters(), &ParameterRead::PresetNameReceived);
    SignalCounter packets(Link().Parameters(), &ParameterRead::PacketReceived);
    losses = 0;
    // The repeats of the request have to fail too, or the link would recover.
    fault.Times = DeviceFault::kAlways;
    device.ClearLog();
    device.ClearFaults();
    device.Inject(fault);
    const auto impatient = LosePatienceAt(*fault.Code, fault.Skip + 1);
    Open();
    ASSERT_TRUE(WaitFor([&] { return losses == 1 && !tcp.HasClient(); }));
    // The good replies before the bad one are delivered, and nothing after them. For the lock
    // status that means no packet at all.
    EXPECT_EQ((fault.Code == ccGetPresetName ? names : packets).Count, fault.Skip);
    EXPECT_EQ(device.CountOf(ccHandshake), 1);
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(progress.Visible());
    EXPECT_FALSE(Link().HasTransport());
  }
}

TEST_F(DeviceLinkTest, RepliesThatNobodyAskedForStartNothing) {
  Connect();
  SignalCounter packets(Link().Parameters(), &ParameterRead::PacketReceived);
  SignalCounter levels(Link(), &DeviceLink::LevelsReceived);
  SignalCounter gateLevels(Link(), &DeviceLink::GateLevelsReceived);
  device.Inject({.Corrupt = [](DeviceFrame& bytes) {
    // Joined in one read; the level reply is too short.
    for (const int code : {0x10, 0x13, 0x19, 0x22, 0x24, 0x25, 0x28, 0x29, 0x2C, 0x02, 0x40, 0x41}) {
      bytes = Joined(bytes, frame::Build(1, 0, code, ByteVector(51)));
    }
  }});
  Link().SendCommand(LCmd(1, ccKeepAlive));
  // 0x41 is the last frame added, so its signal shows that the whole joined block has been taken
  // apart.
  ASSERT_TRUE(WaitFor([&] { return gateLevels.Count == 1; }));
  Drain();
  EXPECT_EQ(device.RequestCodes(), Hex("12 14"));
  EXPECT_EQ(packets.Count + levels.Count, 0);
  EXPECT_TRUE(Link().IsOnline());
}

TEST_F(DeviceLinkTest, NoiseInPlaceOfATcpReplyHasTheRequestWrittenAgainOnce) {
  Connect();
  QStringList lines;
  Link().Traffic()->SetListener([&](const QString& line) { lines << line; });
  device.Inject({.Times = DeviceFault::kAlways, .Corrupt = [](DeviceFrame& bytes) { bytes = {0x55}; }});
  Link().SendCommand(LCmd(1, ccGetLevels));
  ASSERT_TRUE(WaitFor([&] { return lines.size() >= 4; }));
  // Gives a third write the time to appear, which the exact list below would then show.
  Settle();
  EXPECT_THAT(lines, ElementsAre("NET W 10 02 00 01 01 40 10 03 41 ", "NET R 55 ", "NET RW 10 02 00 01 01 40 10 03 41 ",
                                 "NET R 55 "));
  EXPECT_EQ(device.CountOf(ccGetLevels), 2);
}

TEST_F(DeviceLinkTest, DisconnectingInTheReadClosesTheProgressWindowButDoesNothingBeforeTheIdentity) {
  device.Inject({.Code = ccIdentify, .Hold = true});
  // Without the sixth packet the read cannot finish, so the progress window is still open when the
  // disconnection comes.
  device.Inject({.Code = ccGetParameterPacket, .Skip = 5, .Drop = true});
  Open();
  ASSERT_TRUE(DeviceGets(ccIdentify));
  Link().Disconnect();
  EXPECT_TRUE(Link().IsConnected());

  const auto leave = When([&] { return progress.IsModal() && progress.Position() == 4; }, [&] { Link().Disconnect(); });
  device.Release();
  ASSERT_TRUE(WaitFor([&] { return !Link().HasTransport(); }));
  EXPECT_FALSE(progress.Visible());
  // A disconnection that was asked for is not reported as a lost link.
  EXPECT_EQ(losses, 0);
}

TEST_F(DeviceLinkTest, EveryPacketAndTheDisconnectionReturnToTheProgramFolder) {
  // The current folder belongs to the whole process, so it is put back at the end for the tests
  // that follow.
  const QString started = QDir::currentPath();
  const QString program = QCoreApplication::applicationDirPath();
  QTemporaryDir elsewhere;
  // As a file dialog would: each packet's receiver finds the program's folder and leaves another behind.
  QStringList found;
  QObject::connect(&Link().Parameters(), &ParameterRead::PacketReceived, [&](ByteSpan) {
    found << QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
  });
  QDir::setCurrent(elsewhere.path());
  device.Inject({.Code = ccIdentify, .Hold = true});
  Open();
  ASSERT_TRUE(DeviceGets(ccIdentify));
  Link().Disconnect();
  EXPECT_EQ(QDir::currentPath(), elsewhere.path()) << "a disconnection before the identity does nothing";
  device.Release();
  ASSERT_TRUE(WaitFor([&] { return reads == 1; }));
  EXPECT_EQ(found, QStringList(26, program));
  EXPECT_EQ(QDir::currentPath(), elsewhere.path());

  Link().Disconnect();
  EXPECT_FALSE(Link().HasTransport());
  EXPECT_EQ(QDir::currentPath(), program);
  QDir::setCurrent(started);
}

TEST_F(DeviceLinkTest, AReceiverMayEndTheLinkUnderTheLastPacket) {
  QObject::connect(&Link().Parameters(), &ParameterRead::PacketReceived, [&](ByteSpan payload) {
    // Packets are numbered from 0, so 25 is the last of 26. The link ends inside the signal, and
    // the read must not be reported as finished afterwards.
    if (payload[0] == 25) Link().EndAsLostLink();
  });
  Open();
  ASSERT_TRUE(WaitFor([&] { return losses == 1; }));
  EXPECT_TRUE(DeviceGets(ccDisconnect));
  EXPECT_EQ(reads, 0);
  EXPECT_FALSE(Link().IsLevelPolling());
}

TEST_F(DeviceLinkTest, ALockedDeviceIsReadOnlyAfterThePassword) {
  device.Edit([](DeviceState& state) { state.Locked = true; });
  environment.Times.LockPrompt = 50;
  SignalCounter prompts(Link(), &DeviceLink::UnlockRequested);
  std::vector<int> verdicts;
  QObject::connect(&Link(), &DeviceLink::PasswordVerdict, [&](int verdict) { verdicts.push_back(verdict); });
  // An edit before the prompt must not make it fail to appear.
  QObject::connect(&Link(), &DeviceLink::OnlineChanged, [&] { Link().SendCommand(CM_MCS_MUTE(1, 0, true)); });
  Open();
  ASSERT_TRUE(WaitFor([&] { return prompts.Count == 1; }));
  for (const char* password : {"30 30 30 30", "37 33 39 31"})
    Link().SendCommand(CM_MCS_PASS_SUBMIT(1, 0, Hex(password)));
  ASSERT_TRUE(WaitFor([&] { return verdicts.size() == 2; }));
  EXPECT_THAT(verdicts, ElementsAre(0, 1));
  // The read stops after the lock status 2C; then come the edit and the two passwords. An accepted
  // password does not start the read by itself, the caller does that.
  EXPECT_EQ(device.RequestCodes(), Hex("10 13 2C 35 2D 2D"));
  Link().Parameters().Start(Queueing::Replace);
  EXPECT_TRUE(WaitFor([&] { return reads == 1; }));
}

TEST_F(DeviceLinkTest, TwoReloadsInARowReadThePacketsOnce) {
  Connect();
  Link().SendAndReload(CM_MCS_CMD(1, ccCopyChannel, 0, 1));
  Link().SendAndReload(LCmd(1, ccKeepAlive));
  // One read comes from Connect and one from both reloads together. The log was cleared after the
  // first, so 26 packets are one full read.
  ASSERT_TRUE(WaitFor([&] { return reads == 2; }));
  Drain();
  EXPECT_EQ(device.CountOf(ccGetParameterPacket), 26);
  EXPECT_FALSE(progress.Visible());
}

TEST_F(DeviceLinkTest, AFactoryResetRestartsTheDeviceDropsTheLinkAndTheHidControllersComponents) {
  Connect();
  THidDeviceController& controller = Link().HidController();
  // Both are children of the controller, but only the TComponent is to be deleted. A QPointer
  // turns null when its object goes, which makes this visible.
  const QPointer<QObject> component = new TComponent(&controller), other = new QObject(&controller);
  SignalCounter broken(Link(), &DeviceLink::LinkBroken);
  Link().SendFactoryDefault();
  EXPECT_FALSE(Link().IsLevelPolling());
  EXPECT_TRUE(component);  // until the device has acknowledged
  ASSERT_TRUE(WaitFor([&] { return broken.Count == 1; }));
  ASSERT_TRUE(DeviceGets(ccDisconnect));
  EXPECT_EQ(device.RequestCodes(), Hex("23 04 11"));
  // The reset ends in LinkBroken and not in LinkLost.
  EXPECT_EQ(losses, 0);
  EXPECT_FALSE(component);
  EXPECT_TRUE(other);
  delete other;
}

}  // namespace
