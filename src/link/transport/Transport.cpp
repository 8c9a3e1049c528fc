/*
 * Runs the request side of a link on the GUI thread. Enqueue puts a request into the queue,
 * SendNext makes it the one in flight and hands it to the worker, and a delivered frame that the
 * request accepts as its answer brings on the next. The keep-alive timer feeds the same path while
 * nothing is in flight. Nothing is sent before Start has succeeded or after Close.
 */
#include "link/transport/Transport.h"

#include <QTimer>

#include "link/protocol/LCmd.h"

Transport::Transport(LinkKind kind, const LinkTimes& times) : kind(kind), times(times) {
  KeepAliveTimer.SetInterval(times.KeepAliveInterval);
  connect(&KeepAliveTimer, &TTimer::OnTimer, this, &Transport::KeepAliveTick);
}

Transport::~Transport() { Close(); }

bool Transport::Start(std::shared_ptr<Wire> wire, Arrival how) {
  if (worker) return false;
  arrival = how;
  const auto deliver = [this](const TransportWorker::Delivery& delivery) { DeliverFrame(delivery); };
  const auto report = [this](TLinkError error, int detail) {
    // After an error of any kind Close drops its farewell.
    stalled = true;
    emit LinkError(error, detail);
  };
  TransportWorker::Owner owner{deliver, report};
  if (arrival == Arrival::Bytes) owner.OnByte = [this](std::uint8_t byte) { emit ByteReceived(byte); };
  worker = TransportWorker::Start(std::move(wire), std::move(owner), patience, kind == LinkKind::Serial);
  KeepAliveTimer.SetEnabled(worker && arrival == Arrival::Frames);
  return worker != nullptr;
}

void Transport::Close(DeviceFrame farewell) {
  if (!worker) return;
  KeepAliveTimer.SetEnabled(false);
  queue.Clear();
  inFlight.reset();
  if (stalled) farewell.clear();
  // The member is null before Stop begins to wait, so IsOpen is already false and a nested Close
  // returns at once; the temporary keeps the worker alive until Stop is done.
  if (!std::exchange(worker, nullptr)->Stop(std::move(farewell), times.WorkerEnd)) {
    // Reported from the event loop, not from inside Close. When the destructor closes, the shot is
    // dropped together with this object.
    QTimer::singleShot(0, this, [this] { emit LinkError(TLinkError::WorkerStuck, 0); });
  }
}

void Transport::SendQueued(LinkRequest request, Queueing queueing) {
  if (worker) worker->SetFramed();
  Enqueue(std::move(request), queueing);
}

void Transport::Send(ByteSpan bytes) { Enqueue({DeviceFrame(bytes.begin(), bytes.end())}, Queueing::Replace); }

void Transport::Enqueue(LinkRequest request, Queueing queueing) {
  if (!IsOpen() || request.Frame.empty()) return;
  if (arrival == Arrival::Bytes) return worker->HandOver(std::move(request.Frame));
  KeepAliveTimer.Restart();
  queue.Push(std::move(request), queueing);
  if (!inFlight) SendNext();
}

void Transport::SendNext() {
  inFlight.reset();
  if (!queue.IsEmpty()) inFlight = queue.Pop();
  if (inFlight) ++requestsSent;
  // An empty frame clears the worker's pending one, so it stops waiting and writes nothing again.
  worker->HandOver(inFlight ? inFlight->Frame : DeviceFrame());
  if (!inFlight || !inFlight->OnWritten) return;
  // The callback is copied, because another request may be in flight by the time the event loop
  // runs it.
  QTimer::singleShot(0, this, [this, notify = inFlight->OnWritten] {
    if (worker) notify();
  });
}

void Transport::DeliverFrame(const TransportWorker::Delivery& delivery) {
  // Any handler may close the transport.
  emit Reply(delivery.Frame, delivery.ElapsedMs);
  if (!delivery.Awaited || !inFlight) return;
  // A copy, since the function may close the transport, which destroys the request that holds it.
  // Without a function the first awaited frame is the answer; one that returns false keeps the
  // request in flight for further frames.
  const auto takeAnswer = inFlight->TakeAnswer;
  if ((!takeAnswer || takeAnswer(delivery.Frame)) && worker) SendNext();
}

void Transport::Receive(ByteSpan bytes) {
  if (worker) worker->Receive(bytes);
}

void Transport::SetTimeout(int milliseconds) {
  patience.WaitMs = milliseconds;
  if (worker) worker->SetPatience(patience);
}

void Transport::SetRetryCount(int count) {
  patience.RetryLimit = count;
  if (worker) worker->SetPatience(patience);
}

void Transport::KeepAliveTick() {
  if (inFlight || KeepAliveOff) return;
  // This wait stays in force for later requests until SetTimeout is called again.
  SetTimeout(kind == LinkKind::Serial ? times.ComKeepAliveReply : times.KeepAliveReply);
  SendQueued({LCmd(KeepAliveDeviceId, ccKeepAlive).Encode()}, Queueing::Replace);
}
