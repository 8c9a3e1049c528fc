#pragma once

#include <QObject>

#include "link/LinkTimes.h"
#include "link/transport/SendQueue.h"
#include "link/transport/TransportWorker.h"
#include "platform/Timer.h"

enum class LinkKind { Serial, Usb, Net };

/// What a transport makes of the bytes that arrive. The program's links cut them into frames. Bare, a transport posts
/// every byte to ByteReceived; it then keeps no queue and hands each frame to its worker at once, which writes it again
/// at every time-out until the retries are spent, since nothing answers it.
enum class Arrival { Frames, Bytes };

/// The core of all three links: one request in flight, a queue of waiting ones, and a keep-alive for the pauses.
/// It belongs to the GUI thread. A derived class opens it with the wire of its link; a closed one is not opened again.
class Transport : public QObject {
  Q_OBJECT

 public:
  ~Transport() override;

  LinkKind Kind() const { return kind; }
  bool IsOpen() const { return worker && worker->IsRunning(); }
  /// Drops what waits. `farewell` is written first, unless a frame has been given up. May be called under a delivery.
  void Close(DeviceFrame farewell = {});

  /// Sends at once, or queues behind the request in flight. Ignored unless open.
  void SendQueued(LinkRequest request, Queueing queueing);
  /// The same with Replace, for bytes whose replies are not frames.
  void Send(ByteSpan bytes);
  /// Bytes from the device, in pieces of any size.
  void Receive(ByteSpan bytes);

  void SetTimeout(int milliseconds);
  void SetRetryCount(int count);
  void SetKeepAliveOff(bool off) { KeepAliveOff = off; }
  void SetKeepAliveDeviceId(int id) { KeepAliveDeviceId = id; }

 signals:
  /// Every frame that arrives, asked for or not. Nothing more is written until the handlers have returned.
  void Reply(ByteSpan frame, std::uint32_t elapsedMs);
  /// From the event loop. After NoReply the transport only queues, and is of no more use.
  void LinkError(TLinkError error, int detail);
  /// From the event loop, for a transport opened with Arrival::Bytes: each byte that arrives, in order.
  void ByteReceived(std::uint8_t byte);

 protected:
  Transport(LinkKind kind, const LinkTimes& times);
  /// False when already open, or when the thread cannot be started.
  bool Start(std::shared_ptr<Wire> wire, Arrival arrival = Arrival::Frames);
  virtual void DeliverFrame(const TransportWorker::Delivery& delivery);
  /// Whether a request waits for its answer, and how many have been handed to the worker.
  bool AnswerDue() const { return inFlight.has_value(); }
  std::uint64_t RequestsSent() const { return requestsSent; }

  std::shared_ptr<TransportWorker> worker;

 private:
  void Enqueue(LinkRequest request, Queueing queueing);
  void SendNext();
  void KeepAliveTick();

  const LinkKind kind;
  const LinkTimes times;
  TransportWorker::Patience patience;
  SendQueue queue;
  std::optional<LinkRequest> inFlight;
  std::uint64_t requestsSent = 0;
  bool stalled = false;
  Arrival arrival = Arrival::Frames;
  TTimer KeepAliveTimer;
  bool KeepAliveOff = false;
  int KeepAliveDeviceId = 1;
};
