#include "link/protocol/DeviceFrame.h"

#include <functional>
#include <numeric>
#include <utility>

namespace frame {

DeviceFrame Build(std::uint8_t source, std::uint8_t destination, std::uint8_t code, ByteSpan payload) {
  DeviceFrame bytes;
  bytes.reserve(payload.size() + 1 + kOverhead);
  bytes.assign({kMarker, kStart, source, destination, static_cast<std::uint8_t>(payload.size() + 1), code});
  for (const std::uint8_t byte : payload) bytes.push_back(byte);
  bytes.push_back(kMarker);
  bytes.push_back(kEnd);
  bytes.push_back(std::accumulate(bytes.begin(), bytes.end(), std::uint8_t{0}, std::bit_xor<std::uint8_t>()));
  return bytes;
}

bool IsWhole(ByteSpan bytes) {
  const std::size_t size = bytes.size();
  return size > kOverhead && size == bytes[kLengthAt] + kOverhead && bytes[0] == kMarker && bytes[1] == kStart &&
         bytes[size - 3] == kMarker && bytes[size - 2] == kEnd;
}

ByteSpan Payload(ByteSpan bytes) { return bytes.subspan(kPayloadAt, bytes[kLengthAt] - 1); }

}  // namespace frame

bool FrameAssembler::Rejects(std::uint8_t byte) const {
  return !InFrame() && byte != (RxFrame.empty() ? frame::kMarker : frame::kStart);
}

std::optional<DeviceFrame> FrameAssembler::Push(std::uint8_t byte) {
  if (Rejects(byte)) return std::nullopt;
  RxFrame.push_back(byte);
  if (RxFrame.size() <= frame::kLengthAt || RxFrame.size() < RxFrame[frame::kLengthAt] + frame::kOverhead) {
    return std::nullopt;
  }
  DeviceFrame bytes = std::exchange(RxFrame, {});
  if (!frame::IsWhole(bytes)) return std::nullopt;
  return bytes;
}
