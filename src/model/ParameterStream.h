// A whole setting as the device sends it: two leading bytes and a body, in 26 packets. The body is the parameter image
// with a few fields widened or narrowed; a preset file holds all of it but its last seven words.
#pragma once

#include <bitset>

#include "link/protocol/DeviceFrame.h"
#include "model/ParameterImage.h"

inline constexpr std::size_t kStreamSize = 1262;
inline constexpr std::size_t kStreamBodyAt = 2;
inline constexpr std::size_t kPresetBodySize = 1246;
inline constexpr std::size_t kPacketSize = 50;
inline constexpr int kPacketCount = 26;
/// The first byte of a stored preset's stream, and a used slot in the preset directory.
inline constexpr std::uint8_t kStoredMark = 0xFF;
/// Where the body holds the effect bus's input selection, as a word.
inline constexpr std::size_t kBusSelectionAt = 502;

ByteVector EncodeStreamBody(const ParameterImage& image);
/// Reads a stream body or a preset body. What it does not carry keeps its value.
void DecodeStreamBody(ByteSpan body, ParameterImage& image);

enum class PacketResult {
  Ignored,     // out of range or too short
  Staged,      // more packets follow
  Complete,    // the last packet, and all others have arrived
  Incomplete,  // the last packet, but another is missing
};

/// Collects the packets of one stream. Packet 0 begins a new one, and the last packet ends it.
class PacketStaging {
 public:
  /// The payload is the packet's index and its data.
  PacketResult Stage(ByteSpan payload);
  void Reset() { arrived.reset(); }
  ByteSpan Stream() const { return stream; }

 private:
  std::array<std::uint8_t, kStreamSize> stream{};
  std::bitset<kPacketCount> arrived;
};
