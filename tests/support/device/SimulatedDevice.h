// A KORVEX44 in software: bytes in, bytes out, with a request log and scripted faults. DeviceServer.h puts it on a
// socket or a pseudo-terminal.
#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>

#include "support/device/DeviceState.h"

/// What goes wrong with which requests: `device.Inject({.Code = ccStorePreset, .Cut = true})`.
struct DeviceFault {
  static constexpr int kAlways = std::numeric_limits<int>::max();

  std::optional<std::uint8_t> Code = {};  // only requests with this code count
  int Skip = 0;                           // so many are spared first
  int Times = 1;

  bool Cut = false;   // the link is closed, and the request is logged but not carried out
  bool Drop = false;  // it is carried out but not answered
  bool Hold = false;  // the reply, and those behind it, wait for Release()
  std::chrono::milliseconds Delay = {};
  std::size_t PieceSize = 0;                       // the reply is written in pieces of this size
  std::function<void(ByteVector&)> Payload = {};   // edits the reply's payload, which is then framed properly
  std::function<void(DeviceFrame&)> Corrupt = {};  // edits the bytes on the wire
};

/// A request's code and payload in hexadecimal: "34 0A 4F 00".
QString RequestText(const LCmd& request);

/// Every member may be called from any thread.
class SimulatedDevice {
 public:
  DeviceState State() const;
  /// `device.Edit([](DeviceState& state) { state.Locked = true; });`
  void Edit(const std::function<void(DeviceState&)>& change);

  /// Where several faults fit a request, the one injected first strikes.
  void Inject(DeviceFault fault);
  void ClearFaults();
  /// Lets go of the replies that are held at this moment.
  void Release() { ++releases; }

  /// In order of arrival, each with the ID that it was addressed to.
  std::vector<LCmd> Requests() const;
  ByteVector RequestCodes() const;
  int CountOf(std::uint8_t code) const;
  void ClearLog();
  /// Empties the log and answers what it held.
  std::vector<LCmd> TakeRequests();

  /// Logs and carries out a request without any link, and without faults.
  LCmd Execute(const LCmd& request);

 private:
  friend class DeviceSession;

  DeviceFault TakeFault(std::uint8_t code);
  void Log(const LCmd& request);

  mutable std::mutex mutex;
  DeviceState state;
  std::vector<DeviceFault> faults;
  std::vector<LCmd> log;
  std::atomic<int> releases = 0;
};

/// One connection to the device. It never blocks, and belongs to one thread at a time.
class DeviceSession {
 public:
  explicit DeviceSession(SimulatedDevice& device) : device(device) {}

  void Receive(ByteSpan bytes);
  /// The next reply, or piece of one, if it is due.
  std::optional<ByteVector> TakeOutput();
  /// Whether something is still to be taken, now or later.
  bool HasOutput() const { return !outbox.empty(); }
  /// A fault asks for the link to be closed.
  bool IsCut() const { return cut; }

 private:
  struct Piece {
    ByteVector Bytes;
    std::chrono::steady_clock::time_point Due;
    int ReleasesNeeded;
  };

  void Answer(const LCmd& request);

  SimulatedDevice& device;
  FrameAssembler assembler;
  std::deque<Piece> outbox;
  bool cut = false;
};
