#pragma once

#include <deque>
#include <functional>

#include "link/protocol/DeviceFrame.h"

/// Replace lets a frame take the place of the last waiting one, if that was queued likewise and sets the same
/// parameter of the same channel. Nothing replaces an appended frame, or passes it.
enum class Queueing { Append, Replace };

struct LinkRequest {
  DeviceFrame Frame;
  /// Offered each frame that arrives while this request waits; false leaves it waiting. Without it any frame answers.
  std::function<bool(ByteSpan reply)> TakeAnswer = {};
  /// Called from the event loop once the frame is sure to be written, even if the transport is closed right away.
  std::function<void()> OnWritten = {};
};

/// The requests that wait while another is in flight, oldest first.
class SendQueue {
 public:
  void Push(LinkRequest request, Queueing queueing);
  LinkRequest Pop();
  bool IsEmpty() const { return requests.empty(); }
  void Clear() { requests.clear(); }

 private:
  std::deque<LinkRequest> requests;
  bool lastIsReplaceable = false;
};
