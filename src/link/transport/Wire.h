#pragma once

#include "link/protocol/DeviceFrame.h"
#include "platform/WakeUp.h"

/// What differs between the links as a transport's worker thread sees them. The worker shares its ownership and may
/// outlive the transport, so a wire must not refer to anything that it does not keep alive.
class Wire {
 public:
  virtual ~Wire() = default;

  /// May block. A failed write shows as a missing reply.
  virtual void Write(ByteSpan frame) = 0;

  /// For a link that the worker reads itself. The others are fed through Transport::Receive.
  virtual int Descriptor() const { return WakeUp::kNoDescriptor; }
  /// Called when the descriptor is readable; nothing means a hang-up.
  virtual std::optional<ByteVector> Read() { return std::nullopt; }

  /// The time-outs that pass without a write between the last re-send of `frame` and giving it up.
  virtual int GraceWaits(ByteSpan /*frame*/) const { return 0; }
  /// Bytes that cannot begin a frame came in place of the reply to `frame`. Called once per request at most.
  virtual void OnNoise(ByteSpan /*frame*/) {}

  /// The only call on the GUI thread: the transport is closing and has stopped waiting for its worker.
  virtual void Finish() {}
};
