#include "link/transport/SendQueue.h"

#include <algorithm>

#include "link/protocol/CommandCode.h"

namespace {

/// How many bytes at the start of a payload say what the command is aimed at: a channel or group, and a band.
std::size_t TargetSize(std::uint8_t code) {
  constexpr CommandCode kPerChannel[] = {
      ccComp,        ccLowPass,     ccHighPass, ccGain,        ccMute,       ccPolarity,       ccDelay,      ccMatrix,
      ccSetLinkMask, ccSetEqBypass, ccGate,     ccChannelName, ccSetPhantom, ccSetMicGainStep, ccDspSubCtrl, ccMixGate};
  return code == ccPeq ? 2 : std::ranges::count(kPerChannel, code);
}

bool SetSameParameter(const DeviceFrame& a, const DeviceFrame& b) {
  if (a.size() != b.size() || !frame::IsWhole(a)) return false;
  const std::size_t end = frame::kPayloadAt + TargetSize(a[frame::kCodeAt]);
  return std::equal(a.begin() + frame::kCodeAt, a.begin() + end, b.begin() + frame::kCodeAt);
}

}  // namespace

void SendQueue::Push(LinkRequest request, Queueing queueing) {
  const bool replaceable = queueing == Queueing::Replace;
  if (replaceable && lastIsReplaceable && !IsEmpty() && SetSameParameter(requests.back().Frame, request.Frame)) {
    requests.pop_back();
  }
  requests.push_back(std::move(request));
  lastIsReplaceable = replaceable;
}

LinkRequest SendQueue::Pop() {
  LinkRequest oldest = std::move(requests.front());
  requests.pop_front();
  return oldest;
}
