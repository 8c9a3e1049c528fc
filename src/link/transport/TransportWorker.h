#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "link/transport/Wire.h"
#include "platform/GuiHandOver.h"

enum class TLinkError {
  NoReply = 0,      // a frame was given up after its re-sends
  HangUp = 1,       // the port went away; the worker has ended
  WorkerStuck = 5,  // the worker still ran when closing stopped waiting for it
  WaitFailed = 6,   // the worker has ended
};

/// The thread behind a transport. It writes the one pending frame, writes it again while no answer comes, and cuts what
/// arrives into frames. Everything public is for the GUI thread, and only Stop ever waits for the worker.
class TransportWorker {
 public:
  struct Delivery {
    DeviceFrame Frame;
    std::uint32_t ElapsedMs;  // since the last request was handed over
    bool Awaited;             // the pending frame had been written by then, so this may be its answer
  };
  /// They run on the GUI thread, and never after Stop. The worker waits while a delivery is handled.
  struct Owner {
    std::function<void(const Delivery&)> Deliver;
    std::function<void(TLinkError, int detail)> OnError;
    /// When set, every byte that arrives is posted here, in order, and nothing is cut into frames or delivered.
    std::function<void(std::uint8_t byte)> OnByte = {};
  };
  struct Patience {
    int WaitMs = 800;
    int RetryLimit = 2;
  };

  /// Null when the thread cannot be started.
  static std::shared_ptr<TransportWorker> Start(std::shared_ptr<Wire> wire, Owner owner, Patience patience,
                                                bool framed);
  /// Has a frame that was handed over, and then `farewell`, written first. False when the thread is still running after
  /// `waitMs`; it then ends by itself and touches nothing but its wire.
  bool Stop(DeviceFrame farewell, int waitMs);
  bool IsRunning() const;

  /// Makes `frame` the pending frame. An empty one leaves the worker idle.
  void HandOver(DeviceFrame frame);
  /// Bytes for the worker. While an answer is awaited it waits a moment for the worker to hand over a frame.
  void Receive(ByteSpan bytes);
  void SetPatience(Patience value);
  /// Time-outs that write the pending frame again without counting against the retry limit.
  void SetExtraResends(int count);
  /// Until this is called, an unframed worker delivers whatever arrives in pieces of 64 bytes.
  void SetFramed();

 private:
  using Clock = std::chrono::steady_clock;

  TransportWorker(std::shared_ptr<Wire> wire, Owner owner) : wire(std::move(wire)), owner(std::move(owner)) {}
  void Run();
  bool TakeInput();
  void Assemble(ByteSpan bytes);
  std::optional<DeviceFrame> OnByte(std::uint8_t byte);
  void DeliverFrame(DeviceFrame frame);
  void ReportNoise();
  bool WriteWhatIsDue();
  bool OnTimeout();
  int TimeLeftMs() const;
  bool AwaitsAnswer() const { return !pending.empty() && written; }
  void PostError(TLinkError error, std::size_t detailAt);

  const std::shared_ptr<Wire> wire;
  const Owner owner;
  GuiHandOver gui;
  WakeUp wakeUp;
  std::thread thread;

  // The worker's own.
  FrameAssembler assembler;
  ByteVector rawPiece;
  int graceCount = 0;

  // Shared. The mutex is never held during a write or a delivery.
  mutable std::mutex mutex;
  std::condition_variable endedChanged;
  DeviceFrame pending;
  bool written = false;
  bool noiseReported = false;
  int retryCount = 0;
  int extraResends = 0;
  Clock::time_point requestStart = Clock::now();
  Clock::time_point waitStart;
  ByteVector inbound;
  Patience patience;
  bool framed = false;
  DeviceFrame farewell;
  bool quit = false;
  bool ended = false;
};
