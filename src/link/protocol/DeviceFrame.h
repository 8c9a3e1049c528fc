// The byte layout of requests and replies on every link:
//   10 02 <source> <destination> LEN <code> <payload...> 10 03 <XOR of all bytes before it>
// LEN counts the code and the payload. The PC is source 0. The checksum of a received frame is not tested.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

using ByteSpan = std::span<const std::uint8_t>;
using ByteVector = std::vector<std::uint8_t>;
using DeviceFrame = ByteVector;

namespace frame {

inline constexpr std::uint8_t kMarker = 0x10;
inline constexpr std::uint8_t kStart = 0x02;
inline constexpr std::uint8_t kEnd = 0x03;

inline constexpr std::size_t kSourceAt = 2;
inline constexpr std::size_t kDestinationAt = 3;
inline constexpr std::size_t kLengthAt = 4;
inline constexpr std::size_t kCodeAt = 5;
inline constexpr std::size_t kPayloadAt = 6;
/// A frame is this much longer than its LEN.
inline constexpr std::size_t kOverhead = 8;

DeviceFrame Build(std::uint8_t source, std::uint8_t destination, std::uint8_t code, ByteSpan payload);
/// Whether the bytes are exactly one frame, with a code and with both pairs of markers.
bool IsWhole(ByteSpan bytes);
/// The payload of a whole frame.
ByteSpan Payload(ByteSpan bytes);

}  // namespace frame

/// Cuts a byte stream into whole frames. Payloads are not escaped, so only LEN marks the end. Bytes between frames,
/// frames without a code and frames with wrong end markers are discarded.
class FrameAssembler {
 public:
  std::optional<DeviceFrame> Push(std::uint8_t byte);
  void Reset() { RxFrame.clear(); }
  /// Whether `byte` would be discarded because it can neither begin a frame nor continue one.
  bool Rejects(std::uint8_t byte) const;
  /// Whether both start markers of an unfinished frame have arrived.
  bool InFrame() const { return RxFrame.size() > 1; }

 private:
  DeviceFrame RxFrame;
};
