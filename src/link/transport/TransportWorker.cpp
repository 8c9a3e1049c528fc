/*
 * Runs the loop of the worker thread. TakeInput sleeps until there are bytes, a wake-up or a
 * time-out, and delivers the frames it can cut; WriteWhatIsDue then writes a new request, a
 * re-send or the farewell. The GUI thread changes the shared fields under the mutex and signals
 * wakeUp where the worker has to react at once. A delivery holds the worker up until it is
 * handled, while errors and bare bytes are posted without waiting.
 */
#include "link/transport/TransportWorker.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <utility>

namespace {

constexpr std::size_t kRawPieceSize = 64;
constexpr std::size_t kMaxInbound = 64 * 1024;  // a peer that floods the link must not fill the memory

}  // namespace

std::shared_ptr<TransportWorker> TransportWorker::Start(std::shared_ptr<Wire> wire, Owner owner, Patience patience,
                                                        bool framed) {
  std::shared_ptr<TransportWorker> worker(new TransportWorker(std::move(wire), std::move(owner)));
  if (!worker->wakeUp.IsValid()) return nullptr;
  worker->patience = patience;
  worker->framed = framed;
  try {
    // The thread's own shared pointer keeps the worker alive after Stop has detached it and the
    // transport has let go.
    worker->thread = std::thread([worker] { worker->Run(); });
  } catch (const std::system_error&) {
    return nullptr;
  }
  return worker;
}

bool TransportWorker::Stop(DeviceFrame lastFrame, int waitMs) {
  {
    const std::lock_guard lock(mutex);
    farewell = std::move(lastFrame);
    quit = true;
  }
  // Comes before the wait, because deliveries are handled on this very thread, which cannot do so
  // while it waits below.
  gui.Cancel();
  wakeUp.Signal();

  std::unique_lock lock(mutex);
  const bool inTime = endedChanged.wait_for(lock, std::chrono::milliseconds(waitMs), [this] { return ended; });
  lock.unlock();
  // Joining is short, as setting `ended` is the last thing Run does. A thread that is late must be
  // detached, since destroying a joinable std::thread terminates the program.
  inTime ? thread.join() : thread.detach();
  wire->Finish();
  return inTime;
}

bool TransportWorker::IsRunning() const {
  const std::lock_guard lock(mutex);
  return !ended;
}

void TransportWorker::HandOver(DeviceFrame frame) {
  {
    const std::lock_guard lock(mutex);
    pending = std::move(frame);
    if (pending.empty()) return;
    // Clearing `written` makes WriteWhatIsDue treat the frame as new. The reply time counts from
    // here, the time-out only from the write.
    written = noiseReported = false;
    retryCount = 0;
    requestStart = Clock::now();
  }
  wakeUp.Signal();
}

void TransportWorker::Receive(ByteSpan bytes) {
  bool awaited = false;
  {
    const std::lock_guard lock(mutex);
    // The limit is tested before the insert, so one piece may exceed it: with 65535 bytes waiting,
    // a piece of 1000 still goes in and makes 66535. After that, pieces are dropped whole until
    // the worker has emptied the buffer.
    if (inbound.size() < kMaxInbound) inbound.insert(inbound.end(), bytes.begin(), bytes.end());
    awaited = AwaitsAnswer();
  }
  wakeUp.Signal();
  // Usually these bytes complete the answer, which the event loop then finds as soon as it gets back.
  if (awaited) gui.AwaitQueued();
}

void TransportWorker::SetPatience(Patience value) {
  {
    const std::lock_guard lock(mutex);
    patience = value;
  }
  wakeUp.Signal();
}

void TransportWorker::SetExtraResends(int count) {
  const std::lock_guard lock(mutex);
  extraResends = count;
}

void TransportWorker::SetFramed() {
  const std::lock_guard lock(mutex);
  framed = true;
}

void TransportWorker::Run() {
  // When TakeInput fails, the write is skipped, so a dead link gets no farewell either.
  while (TakeInput() && WriteWhatIsDue()) {
  }
  const std::lock_guard lock(mutex);
  ended = true;
  endedChanged.notify_all();
}

/// Waits for something to do and delivers what has arrived; false when the link has failed for good.
bool TransportWorker::TakeInput() {
  const WakeUp::Result woken = wakeUp.Wait(wire->Descriptor(), TimeLeftMs());
  std::optional<ByteVector> bytes;
  if (woken == WakeUp::Result::Readable) bytes = wire->Read();
  {
    const std::lock_guard lock(mutex);
    // The result holds a value even when nothing had come in, so a wake-up without bytes is not
    // taken for a hang-up.
    if (woken == WakeUp::Result::Woken) bytes = std::exchange(inbound, {});
    if (woken == WakeUp::Result::Failed) {
      PostError(TLinkError::WaitFailed, frame::kDestinationAt);
    } else if (!bytes) {
      PostError(TLinkError::HangUp, frame::kSourceAt);
    }
  }
  if (bytes) Assemble(*bytes);
  return bytes.has_value();
}

void TransportWorker::Assemble(ByteSpan bytes) {
  bool endsInNoise = false;
  bool delivered = false;
  for (const std::uint8_t byte : bytes) {
    // Overwritten for each byte: a piece counts as noise only if its last byte is rejected and no
    // frame came out of it.
    endsInNoise = !owner.OnByte && assembler.Rejects(byte);
    if (auto frame = OnByte(byte)) {
      DeliverFrame(std::move(*frame));
      delivered = true;
    }
  }
  if (endsInNoise && !delivered) ReportNoise();
}

std::optional<DeviceFrame> TransportWorker::OnByte(std::uint8_t byte) {
  if (owner.OnByte) {
    gui.Post([onByte = owner.OnByte, byte] { onByte(byte); });
    return std::nullopt;
  }
  const std::lock_guard lock(mutex);
  if (framed) return assembler.Push(byte);
  rawPiece.push_back(byte);
  if (rawPiece.size() < kRawPieceSize) return std::nullopt;
  return std::exchange(rawPiece, {});
}

void TransportWorker::DeliverFrame(DeviceFrame frame) {
  std::unique_lock lock(mutex);
  const std::int64_t elapsed = (Clock::now() - requestStart) / std::chrono::milliseconds(1);
  // Capped instead of wrapped: 32 bits of milliseconds last about 49.7 days.
  const auto capped = std::min<std::int64_t>(elapsed, std::numeric_limits<std::uint32_t>::max());
  Delivery delivery{std::move(frame), static_cast<std::uint32_t>(capped), AwaitsAnswer()};
  // Must be released before the call: the handler may hand over the next request, which takes the
  // same mutex, while this thread waits for the handler. Holding it would deadlock both.
  lock.unlock();
  gui.Call([deliver = owner.Deliver, delivery = std::move(delivery)] { deliver(delivery); });
}

void TransportWorker::ReportNoise() {
  std::unique_lock lock(mutex);
  // The exchange stands last, so the flag is used up only when noise is really reported. HandOver
  // clears it for the next request.
  if (quit || !AwaitsAnswer() || std::exchange(noiseReported, true)) return;
  const DeviceFrame frame = pending;
  lock.unlock();
  wire->OnNoise(frame);
}

/// False once the worker is to end.
bool TransportWorker::WriteWhatIsDue() {
  std::unique_lock lock(mutex);
  // `written` is set only if a frame is pending. A new frame goes out even when quitting, a
  // re-send does not.
  const bool isNew = !pending.empty() && !std::exchange(written, true);
  const bool timedOut =
      !isNew && !quit && AwaitsAnswer() && Clock::now() >= waitStart + std::chrono::milliseconds(patience.WaitMs);
  // Every time-out starts a new wait, including one that passes without a write.
  if (isNew || timedOut) waitStart = Clock::now();
  const bool resend = timedOut && OnTimeout();
  const DeviceFrame frame = isNew || resend ? pending : DeviceFrame();
  const DeviceFrame last = std::exchange(farewell, {});
  const bool goOn = !quit;
  lock.unlock();

  if (resend) assembler.Reset();  // a reply that lost a byte must not swallow the next one
  if (!frame.empty()) wire->Write(frame);
  if (!last.empty()) wire->Write(last);
  return goOn;
}

/// With the mutex held. True when the pending frame is to be written again.
bool TransportWorker::OnTimeout() {
  if (extraResends > 0) {
    --extraResends;
    return true;
  }
  // With a wait of 800 ms, 2 retries and no grace waits, the frame is written at 0, 800 and 1600
  // ms and given up at 2400 ms. One grace wait moves the end to 3200 ms.
  if (retryCount < patience.RetryLimit) {
    ++retryCount;
    graceCount = 0;
    return true;
  }
  if (graceCount < wire->GraceWaits(pending)) {
    ++graceCount;
  } else {
    PostError(TLinkError::NoReply, frame::kDestinationAt);
    // Cleared after the error is posted, because PostError reads its detail from this frame. From
    // then on the worker waits without a limit.
    pending.clear();
  }
  return false;
}

int TransportWorker::TimeLeftMs() const {
  const std::lock_guard lock(mutex);
  if (!AwaitsAnswer()) return WakeUp::kForever;
  const auto spent = (Clock::now() - waitStart) / std::chrono::milliseconds(1);
  // Never negative: if the wait is cut to 300 ms when 500 have passed, the result is 0 and the
  // time-out is handled at once.
  return static_cast<int>(std::max<std::int64_t>(patience.WaitMs - spent, 0));
}

/// With the mutex held. The error's detail is a byte of the pending frame.
void TransportWorker::PostError(TLinkError error, std::size_t detailAt) {
  // Read now, as the pending frame may have changed by the time the GUI thread runs the report.
  // Without a frame, or with one too short, the detail is 0.
  const int detail = detailAt < pending.size() ? pending[detailAt] : 0;
  gui.Post([report = owner.OnError, error, detail] { report(error, detail); });
}
