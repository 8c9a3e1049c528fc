/*
 * Answers protocol requests in place of hardware and spoils chosen replies on demand. A session
 * assembles incoming bytes into frames, asks the shared device for a fault that fits, has the
 * request logged and carried out, and queues the framed reply in timed pieces until they are
 * taken. State, faults and log sit behind one mutex that is held for a single step at a time,
 * while the queue belongs to the session alone.
 */
#include "support/device/SimulatedDevice.h"

#include <algorithm>
#include <utility>

QString RequestText(const LCmd& request) {
  QByteArray bytes(1, static_cast<char>(request.GetCode()));
  for (const std::uint8_t byte : request.GetPayload()) bytes += static_cast<char>(byte);
  return bytes.toHex(' ').toUpper();
}

DeviceState SimulatedDevice::State() const {
  const std::lock_guard lock(mutex);
  return state;
}

void SimulatedDevice::Edit(const std::function<void(DeviceState&)>& change) {
  // The change runs under the mutex, which is not recursive, so it must work on the state it is
  // given and not call the device's locking members.
  const std::lock_guard lock(mutex);
  change(state);
}

void SimulatedDevice::Inject(DeviceFault fault) {
  const std::lock_guard lock(mutex);
  faults.push_back(std::move(fault));
}

void SimulatedDevice::ClearFaults() {
  const std::lock_guard lock(mutex);
  faults.clear();
}

DeviceFault SimulatedDevice::TakeFault(std::uint8_t code) {
  const std::lock_guard lock(mutex);
  std::optional<DeviceFault> striking;
  // Every fitting fault with some Skip left spends one per request, even when another fault
  // strikes. With A {Skip 1} before B {Skip 0}, the first request is struck by B and the second by
  // A.
  for (DeviceFault& fault : faults) {
    if (fault.Times == 0 || fault.Code.value_or(code) != code) continue;
    if (fault.Skip > 0) {
      --fault.Skip;
    } else if (!striking) {
      --fault.Times;
      striking = fault;
    }
  }
  return striking.value_or(DeviceFault{});
}

std::vector<LCmd> SimulatedDevice::Requests() const {
  const std::lock_guard lock(mutex);
  return log;
}

ByteVector SimulatedDevice::RequestCodes() const {
  const std::lock_guard lock(mutex);
  ByteVector codes;
  for (const LCmd& request : log) codes.push_back(request.GetCode());
  return codes;
}

int SimulatedDevice::CountOf(std::uint8_t code) const { return std::ranges::count(RequestCodes(), code); }

void SimulatedDevice::ClearLog() { TakeRequests(); }

std::vector<LCmd> SimulatedDevice::TakeRequests() {
  const std::lock_guard lock(mutex);
  return std::exchange(log, {});
}

void SimulatedDevice::Log(const LCmd& request) {
  const std::lock_guard lock(mutex);
  log.push_back(request);
}

LCmd SimulatedDevice::Execute(const LCmd& request) {
  const std::lock_guard lock(mutex);
  log.push_back(request);
  return state.Execute(request);
}

void DeviceSession::Receive(ByteSpan bytes) {
  for (std::uint8_t byte : bytes) {
    if (const auto request = assembler.Push(byte); request && !cut)
      Answer({(*request)[frame::kDestinationAt], (*request)[frame::kCodeAt], frame::Payload(*request)});
  }
}

void DeviceSession::Answer(const LCmd& request) {
  const DeviceFault fault = device.TakeFault(request.GetCode());
  // Counted before the request shows in the log, so that a test which sees it there and releases is never too early.
  const int releasesNeeded = fault.Hold ? device.releases + 1 : 0;
  if (fault.Cut) {
    device.Log(request);
    cut = true;
    return;
  }
  const LCmd reply = device.Execute(request);
  if (fault.Drop) return;

  ByteVector payload = reply.GetPayload();
  if (fault.Payload) fault.Payload(payload);
  DeviceFrame bytes = frame::Build(reply.GetDeviceId(), 0, reply.GetCode(), payload);
  if (fault.Corrupt) fault.Corrupt(bytes);

  // The pause between pieces makes them arrive in separate reads.
  constexpr std::chrono::microseconds kPause{100};
  auto due = std::chrono::steady_clock::now() + fault.Delay;
  // A piece size of 0 sends the whole frame at once; 10 bytes in pieces of 4 leave as 4, 4 and 2,
  // due 0, 100 and 200 microseconds after the delay.
  for (ByteSpan rest = bytes; !rest.empty(); due += kPause) {
    const ByteSpan piece = rest.first(fault.PieceSize ? std::min(fault.PieceSize, rest.size()) : rest.size());
    outbox.push_back({{piece.begin(), piece.end()}, due, releasesNeeded});
    rest = rest.subspan(piece.size());
  }
}

std::optional<ByteVector> DeviceSession::TakeOutput() {
  // Only the front is looked at, so a held or late piece also keeps back those behind it, and the
  // bytes stay in order.
  if (outbox.empty() || outbox.front().Due > std::chrono::steady_clock::now() ||
      outbox.front().ReleasesNeeded > device.releases)
    return std::nullopt;
  ByteVector bytes = std::move(outbox.front().Bytes);
  outbox.pop_front();
  return bytes;
}
