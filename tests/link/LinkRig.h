// A link with a simulated device at the other end, and the small tools of the link's tests.
#pragma once

#include "common/Information.h"
#include "common/Process.h"
#include "link/DeviceConnection.h"
#include "support/device/DeviceServer.h"
#include "support/ui/Input.h"

inline ByteVector Hex(const char* text) {
  const QByteArray bytes = QByteArray::fromHex(text);
  return {bytes.begin(), bytes.end()};
}

inline ByteVector Joined(ByteVector first, ByteSpan second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// Gives whatever should not happen the time to happen.
inline void Settle(int milliseconds = 50) {
  std::ignore = WaitFor([] { return false; }, milliseconds);
}

inline constexpr int kNeverMs = 1'000'000;

/// Short delays, and no time-out, poll or keep-alive but those that a test sets.
inline LinkTimes QuietTimes() {
  LinkTimes times;
  for (int* wait : {&times.UsbHandshake, &times.NetHandshake, &times.ComHandshake, &times.Reply, &times.LongReply,
                    &times.KeepAliveReply, &times.ComKeepAliveReply, &times.KeepAliveInterval, &times.LevelPoll,
                    &times.Watchdog, &times.ComWatchdog}) {
    *wait = kNeverMs;
  }
  times.StartConnect = times.Disconnect = times.LockPrompt = times.ProgressShow = times.ScanStep = 5;
  return times;
}

/// One device, served on the loopback address and on a pseudo-terminal. A test adjusts `environment` before it first
/// uses the link.
struct LinkRig : testing::Test {
  LinkRig() {
    environment.DeviceAddress = kLoopbackAddress;
    environment.DevicePort = tcp.Port();
    environment.Times = QuietTimes();
  }

  SimulatedDevice device;
  TcpDeviceServer tcp{device};
  PtyDeviceServer pty{device};
  LinkEnvironment environment;
  LanguageTexts texts;
  TfmProcess progress{texts};
};
