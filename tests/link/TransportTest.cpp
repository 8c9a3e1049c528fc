/*
 * Exercises the sending side of the link, from the queue up to a TCP client and a serial port. In
 * the Transport tests the test itself plays the device: Append queues a frame, a worker writes it
 * to a RecordingWire, Receive feeds bytes back, and the outcome is read from the recorded frames
 * and from Reports. Time-outs start as never there, and a test shortens them at the moment it
 * wants a resend or a failure. The serial tests talk to the simulated device through a
 * pseudo-terminal.
 */
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <future>

#include "LinkRig.h"
#include "link/transport/LCommProc.h"

using testing::ElementsAre;

namespace {

// The ack comes from unit 1 while the requests go to unit 9, and yet it answers them below: the
// transport core does not compare the ids. The 9 comes back as the detail of a NoReply error.
const DeviceFrame kAck = frame::Build(1, 0, ccAck, {});
const DeviceFrame kFirst = CM_MCS_CMD(9, ccHandshake).Encode();
const DeviceFrame kSecond = CM_MCS_CMD(9, ccIdentify).Encode();

class RecordingWire : public Wire {
 public:
  void Write(ByteSpan frame) override {
    {
      // The lock ends before the wait on Gate. Otherwise Written() would block for as long as a
      // write is held up, and HasWritten could not see the frame that is stuck.
      const std::lock_guard lock(mutex);
      written.emplace_back(frame.begin(), frame.end());
    }
    // A default-constructed future has no state to wait for, so Gate counts only once a test has
    // set it.
    if (Gate.valid()) Gate.wait();
  }
  // Tells how many further time-outs a frame may sit through after its last resend. The transport
  // asks again at each of them, which is why the questions are counted.
  int GraceWaits(ByteSpan) const override {
    ++GraceQuestions;
    return Grace;
  }
  std::vector<DeviceFrame> Written() const {
    const std::lock_guard lock(mutex);
    return written;
  }

  int Grace = 0;
  mutable std::atomic<int> GraceQuestions = 0;
  std::future<void> Gate;  // a write does not return before this is ready

 private:
  mutable std::mutex mutex;
  std::vector<DeviceFrame> written;
};

/// Collects what a transport reports.
struct Reports : QObject {
  explicit Reports(Transport& transport) {
    // The bytes are copied because a ByteSpan does not own them.
    connect(&transport, &Transport::Reply, this,
            [this](ByteSpan frame) { Replies.emplace_back(frame.begin(), frame.end()); });
    connect(&transport, &Transport::LinkError, this,
            [this](TLinkError error, int detail) { Errors.emplace_back(error, detail); });
  }
  std::vector<DeviceFrame> Replies;
  std::vector<std::pair<TLinkError, int>> Errors;
};

/// The core alone, on a wire that only records; the test plays the device.
struct BareTransport : Transport {
  // Line and Seen are initialised before this body runs, so the worker starts with a wire in place
  // and with the signals connected. The endless time-out is set before Start, so that no frame is
  // written twice unless a test asks for it.
  explicit BareTransport(const LinkTimes& times = QuietTimes()) : Transport(LinkKind::Net, times) {
    SetTimeout(kNeverMs);
    EXPECT_TRUE(Start(Line));
  }
  void Append(const DeviceFrame& frame) { SendQueued({frame}, Queueing::Append); }
  // More frames than asked for pass as well; the tests compare the exact list afterwards.
  [[nodiscard]] bool HasWritten(std::size_t count) const {
    return WaitFor([&] { return Line->Written().size() >= count; });
  }

  // Shared with the worker, which may need the wire longer than the transport lives.
  std::shared_ptr<RecordingWire> Line = std::make_shared<RecordingWire>();
  Reports Seen{*this};
};

TEST(SendQueue, ReplacesOnlyTheLastFrameAndOnlyForTheSameTarget) {
  constexpr Queueing R = Queueing::Replace, A = Queueing::Append;
  const auto gain = [](int channel, int code) { return CM_MCS_GAIN(1, channel, code); };
  const auto band = [](int index, int code) { return CM_MCS_PEQ(1, 8, index, code, 0, 0, 0, false); };
  const auto plain = [](int code, int b1, int b2) { return CM_MCS_CMD(1, code, b1, b2); };
  struct Case {
    std::vector<std::pair<LCmd, Queueing>> Pushed;
    // Indexes into Pushed of the frames that are still queued at the end, in order.
    std::vector<int> Left;
  };
  // In the third row the second gain for channel 0 must not replace the first, as it would then
  // overtake the band pushed in between. In the fourth a Replace follows an Append, and neither
  // touches the other. In the last row the first value differs and the frame is replaced all the
  // same, so for that command it is no part of the target.
  const Case cases[] = {
      {{{gain(0, 1), R}, {gain(0, 2), R}, {gain(0, 3), R}}, {2}},
      {{{gain(0, 1), R}, {gain(1, 1), R}, {gain(1, 2), R}}, {0, 2}},
      {{{gain(0, 1), R}, {band(0, 1), R}, {gain(0, 2), R}}, {0, 1, 2}},
      {{{gain(0, 1), A}, {gain(0, 2), R}, {gain(0, 3), A}, {gain(0, 4), R}}, {0, 1, 2, 3}},
      {{{band(0, 1), R}, {band(1, 1), R}, {band(1, 2), R}}, {0, 2}},
      {{{plain(ccSetPhantom, 0, 1), R}, {plain(ccSetPhantom, 1, 1), R}}, {0, 1}},
      {{{CM_MCS_DSP_SUB_CTRL(1, 0, 5, 0, 0), R}, {CM_MCS_DSP_SUB_CTRL(1, 1, 5, 0, 0), R}}, {0, 1}},
      {{{plain(ccSetEffectOnVolume, 0, 1), R}, {plain(ccSetEffectOnVolume, 1, 2), R}}, {1}},
  };
  for (const Case& c : cases) {
    SendQueue queue;
    for (const auto& [command, queueing] : c.Pushed) queue.Push({command.Encode()}, queueing);
    std::vector<DeviceFrame> left, expected;
    while (!queue.IsEmpty()) left.push_back(queue.Pop().Frame);
    for (const int index : c.Left) expected.push_back(c.Pushed[index].first.Encode());
    EXPECT_EQ(left, expected) << "case " << &c - cases;
  }
}

// With 3 resends and 4 grace waits the frame is written 4 times and the wire is asked 5 times:
// four answers grant another wait, and the fifth finds them used up. Without grace it is asked
// once, whatever the number of resends, so the resends come first.
TEST(Transport, GivesAFrameUpAfterItsResendsAndGraceWaitsAndThenOnlyQueues) {
  for (const auto [retries, grace] : {std::array{0, 0}, {2, 0}, {3, 4}}) {
    BareTransport transport;
    transport.Line->Grace = grace;
    transport.SetTimeout(5);
    transport.SetRetryCount(retries);
    transport.Append(kFirst);
    ASSERT_TRUE(WaitFor([&] { return !transport.Seen.Errors.empty(); }));
    // After the failure a new frame, an ack and a farewell are each offered, and none of them may
    // lead to another write.
    transport.Append(kSecond);
    transport.Receive(kAck);
    Settle();
    transport.Close(kSecond);
    EXPECT_EQ(transport.Line->Written(), std::vector(retries + 1, kFirst));
    EXPECT_EQ(transport.Line->GraceQuestions, grace + 1);
    EXPECT_THAT(transport.Seen.Errors, ElementsAre(std::pair(TLinkError::NoReply, 9)));
  }
}

TEST(Transport, NeverWritesAnAnsweredFrameAgain) {
  BareTransport transport;
  transport.Append(kFirst);
  ASSERT_TRUE(transport.HasWritten(1));
  transport.Receive(kAck);
  ASSERT_TRUE(WaitFor([&] { return !transport.Seen.Replies.empty(); }));
  // Shortened only after the reply was seen. From here on a frame still taken for unanswered would
  // be written again within Settle.
  transport.SetTimeout(1);
  Settle();
  EXPECT_THAT(transport.Line->Written(), ElementsAre(kFirst));
  EXPECT_TRUE(transport.Seen.Errors.empty());
}

TEST(Transport, AReplyThatLostAByteDoesNotSpoilTheNext) {
  BareTransport transport;
  // At 5 ms for each try the frame must not be given up before the test has sent its ack.
  transport.SetRetryCount(1000);
  transport.Append(kFirst);
  ASSERT_TRUE(transport.HasWritten(1));
  transport.Receive(Hex("10 02 01 00 C8 01"));  // announces 200 bytes
  transport.SetTimeout(5);
  // The second write has to drop the half-read reply. Otherwise the ack would be swallowed as part
  // of the 200 bytes.
  ASSERT_TRUE(transport.HasWritten(2));
  transport.Receive(kAck);
  EXPECT_TRUE(WaitFor([&] { return !transport.Seen.Replies.empty(); }));
}

TEST(Transport, AFrameThatCameBeforeARequestWasWrittenDoesNotAnswerIt) {
  BareTransport transport;
  for (const DeviceFrame& frame : {kFirst, kSecond, kFirst}) transport.Append(frame);
  ASSERT_TRUE(transport.HasWritten(1));
  // Both acks arrive while only the first frame is written. The first ack releases the second
  // frame; the other is reported, but it must not release the third.
  transport.Receive(Joined(kAck, kAck));
  ASSERT_TRUE(transport.HasWritten(2));
  Settle();
  EXPECT_THAT(transport.Seen.Replies, ElementsAre(kAck, kAck));
  EXPECT_THAT(transport.Line->Written(), ElementsAre(kFirst, kSecond));
}

TEST(Transport, KeepsAliveOnlyWhileIdleAndSwitchedOn) {
  LinkTimes times = QuietTimes();
  times.KeepAliveInterval = 5;
  times.KeepAliveReply = 5;
  BareTransport transport(times);
  transport.SetKeepAliveDeviceId(7);
  // With a time-out of never this frame stays unanswered, so the link is busy for many keep-alive
  // intervals.
  transport.Append(kFirst);
  ASSERT_TRUE(transport.HasWritten(1));
  Settle();
  // Switched off before the ack arrives, so that there is no moment in which the link is both idle
  // and switched on.
  transport.SetKeepAliveOff(true);
  transport.Receive(kAck);
  Settle();
  EXPECT_THAT(transport.Line->Written(), ElementsAre(kFirst));

  // The keep-alive also brings its own time-out.
  transport.SetRetryCount(0);
  transport.SetKeepAliveOff(false);
  ASSERT_TRUE(WaitFor([&] { return !transport.Seen.Errors.empty(); }));
  EXPECT_THAT(transport.Line->Written(), ElementsAre(kFirst, LCmd(7, ccKeepAlive).Encode()));
}

TEST(Transport, DeliversPiecesOf64BytesUntilAFrameIsSent) {
  BareTransport transport;
  // Something other than a frame is sent, so the transport does not look for frames in what comes
  // back. Of the 130 bytes two pieces of 64 are delivered and 2 bytes are left over.
  transport.Send(Hex("55"));
  ASSERT_TRUE(transport.HasWritten(1));
  transport.Receive(ByteVector(130, 0x55));
  ASSERT_TRUE(WaitFor([&] { return transport.Seen.Replies.size() == 2; }));
  EXPECT_EQ(transport.Seen.Replies[1], ByteVector(64, 0x55));
}

TEST(Transport, ClosesUnderItsOwnDeliveryAndWritesOnlyTheFarewell) {
  BareTransport transport;
  const DeviceFrame farewell = LCmd(1, ccDisconnect).Encode();
  // Seen was connected earlier and Qt calls slots in the order of connection, so the first reply
  // is recorded before the transport closes. The second ack is then not delivered, and kSecond is
  // dropped from the queue.
  QObject::connect(&transport, &Transport::Reply, [&] { transport.Close(farewell); });
  transport.Append(kFirst);
  transport.Append(kSecond);
  ASSERT_TRUE(transport.HasWritten(1));
  transport.Receive(Joined(kAck, kAck));
  ASSERT_TRUE(WaitFor([&] { return !transport.IsOpen(); }));
  Settle();
  EXPECT_THAT(transport.Line->Written(), ElementsAre(kFirst, farewell));
  EXPECT_EQ(transport.Seen.Replies.size(), 1u);
  EXPECT_TRUE(transport.Seen.Errors.empty());
}

TEST(Transport, ReportsAStuckWorkerWhichThenOutlivesIt) {
  LinkTimes times = QuietTimes();
  times.WorkerEnd = 10;
  std::promise<void> gate;
  auto transport = std::make_unique<BareTransport>(times);
  // Set before the first frame is queued, so the worker finds it at its first write and hangs
  // there until set_value.
  transport->Line->Gate = gate.get_future();
  transport->Append(kFirst);
  ASSERT_TRUE(transport->HasWritten(1));
  transport->Close();
  EXPECT_TRUE(WaitFor([&] { return !transport->Seen.Errors.empty(); }));
  EXPECT_THAT(transport->Seen.Errors, ElementsAre(std::pair(TLinkError::WorkerStuck, 0)));

  // Taken while the transport still holds the wire. After the reset only the blocked worker keeps
  // it alive, so its expiry shows that the worker came to its end and let go.
  const std::weak_ptr<Wire> wire = transport->Line;
  transport.reset();
  gate.set_value();
  EXPECT_TRUE(WaitFor([&] { return wire.expired(); }));
}

using TcpClientTest = LinkRig;

TEST_F(TcpClientTest, HoldsAFrameUntilItIsConnectedAndDialsOnlyWhatItMay) {
  TcpClient client(environment);
  SignalCounter dials(client, &TcpClient::Connecting);
  SignalCounter connects(client, &TcpClient::Connected);
  // Sent before Activate and therefore not kept: the device later sees the handshake, code 10, and
  // no identify.
  client.SendBuf(kSecond);
  client.Activate();
  ASSERT_EQ(connects.Count, 0);
  client.SendBuf(kFirst);
  ASSERT_TRUE(WaitFor([&] { return !device.Requests().empty(); }));
  EXPECT_EQ(device.RequestCodes(), Hex("10"));

  // This address is not one that may be dialled, so the count of dials stays at 1 while the
  // present connection is given up.
  client.PointTo({{127, 0, 0, 2}});
  EXPECT_EQ(dials.Count, 1);
  EXPECT_TRUE(WaitFor([&] { return !tcp.HasClient(); }));
}

struct SerialTransport : LinkRig {
  LCommProc serial{QuietTimes(), std::make_shared<TrafficLog>()};
  Reports seen{serial};
};

TEST_F(SerialTransport, OpensAPortRawAndExclusively) {
  // Opened before the port is claimed, since a second opening fails afterwards. Terminal settings
  // belong to the terminal and not to the descriptor, so the test can spoil them here and read
  // later what Open made of them.
  const int other = open(qPrintable(pty.Path()), O_RDWR | O_NOCTTY);
  termios mode{};
  ASSERT_EQ(tcgetattr(other, &mode), 0);
  mode.c_iflag |= IXON | IXOFF;
  mode.c_cflag |= CRTSCTS;
  ASSERT_EQ(tcsetattr(other, TCSANOW, &mode), 0);

  EXPECT_FALSE(serial.Open("/nonexistent/tty"));
  EXPECT_FALSE(serial.Open(pty.Path(), {.BaudRate = 1199}));
  ASSERT_TRUE(serial.Open(pty.Path()));
  EXPECT_FALSE(RawSerialPort::Open(pty.Path(), {}));
  ASSERT_EQ(tcgetattr(other, &mode), 0);
  close(other);
  EXPECT_EQ(mode.c_iflag & (IXON | IXOFF), 0u);
  EXPECT_EQ(mode.c_cflag & CRTSCTS, 0u);

  // Every byte that a terminal treats specially goes both ways unchanged.
  const ByteVector special = Hex("11 13 0D 0A 03 04 1A 7F FF");
  const LCmd request(1, ccIdentify, special);
  // The reply carries the special bytes too, so that they are tested on the way back as well.
  device.Inject({.Payload = [=](ByteVector& payload) { payload = special; }});
  serial.SetTimeout(kNeverMs);
  serial.SendQueued({request.Encode()}, Queueing::Append);
  ASSERT_TRUE(WaitFor([&] { return !seen.Replies.empty(); }));
  EXPECT_THAT(device.Requests(), ElementsAre(request));
  EXPECT_EQ(LCmd::Parse(seen.Replies[0])->GetPayload(), special);

  serial.Close();
  EXPECT_TRUE(RawSerialPort::Open(pty.Path(), {}));
}

TEST_F(SerialTransport, AtAnotherRateRepliesAnswerNothingAndExtraResendsAreNotCounted) {
  SignalCounter otherRate(serial, &LCommProc::ReplyAtOtherBaudRate);
  ASSERT_TRUE(serial.Open(pty.Path(), {.BaudRate = 9600}));
  serial.SetTimeout(5);
  serial.SetRetryCount(0);
  serial.SetExtraResends(1);
  serial.SendQueued({kFirst}, Queueing::Append);
  // No resend is allowed but one extra, which makes two writes and two replies. Waiting for the
  // error alone could end before the second reply is in.
  ASSERT_TRUE(WaitFor([&] { return !seen.Errors.empty() && otherRate.Count == 2; }));
  EXPECT_EQ(device.CountOf(ccHandshake), 2);
  EXPECT_TRUE(seen.Replies.empty());
}

TEST_F(SerialTransport, LeftBarePostsEveryByteAndWritesTheFrameAgainUntilItGivesUp) {
  ByteVector bytes;
  QObject::connect(&serial, &Transport::ByteReceived, [&](std::uint8_t byte) { bytes.push_back(byte); });
  ASSERT_TRUE(serial.Open(pty.Path(), {}, Arrival::Bytes));
  serial.SetTimeout(kNeverMs);
  serial.SetRetryCount(1);
  serial.SendQueued({kFirst}, Queueing::Append);
  const auto whole = [&] {
    // The size is checked first, as the length byte may not have arrived yet. A LEN of 1 makes a
    // frame of nine bytes.
    return bytes.size() > frame::kLengthAt && bytes.size() == bytes[frame::kLengthAt] + frame::kOverhead;
  };
  ASSERT_TRUE(WaitFor(whole));
  // Kept while the time-out is still never, so that it holds one reply. The complete reply does
  // not count as an answer here, and the shortened time-out brings the second write and a second
  // copy of it.
  const ByteVector reply = bytes;
  serial.SetTimeout(5);
  ASSERT_TRUE(WaitFor([&] { return !seen.Errors.empty(); }));
  Settle();

  ASSERT_TRUE(LCmd::Parse(reply));
  EXPECT_EQ(LCmd::Parse(reply)->GetCode(), ccHandshake);
  EXPECT_EQ(bytes, Joined(reply, reply));
  EXPECT_EQ(device.RequestCodes(), Hex("10 10"));
  EXPECT_THAT(seen.Replies, testing::IsEmpty());
  EXPECT_THAT(seen.Errors, ElementsAre(std::pair(TLinkError::NoReply, 9)));
}

TEST_F(SerialTransport, AHangUpEndsTheWorker) {
  ASSERT_TRUE(serial.Open(pty.Path()));
  pty.HangUp();
  // The error and the closing are awaited together, as a test that saw one could run ahead of the
  // other.
  ASSERT_TRUE(WaitFor([&] { return !seen.Errors.empty() && !serial.IsOpen(); }));
  EXPECT_THAT(seen.Errors, ElementsAre(std::pair(TLinkError::HangUp, 0)));
}

}  // namespace
