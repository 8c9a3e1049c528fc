#include "model/ParameterStream.h"

#include <algorithm>

namespace {

/// Bytes that the body and the image have in common.
struct Run {
  std::size_t Body, Image, Size;
};

constexpr std::size_t kBusAt = offsetof(ParameterImage, EffectBus);
constexpr std::size_t kGroupsAt = offsetof(ParameterImage, SubCtrl);

// A body byte between two runs is the high byte of a widened field: written as 0 and never read.
constexpr Run kRuns[] = {
    {0, offsetof(ParameterImage, PresetName), 502},  // through the inputs to the bus's name
    {kBusSelectionAt, kBusAt + offsetof(EffectBusRecord, InputSelection), 1},
    {504, kBusAt + offsetof(EffectBusRecord, FbqLevel), 2},
    {506, kBusAt + offsetof(EffectBusRecord, EffectOn), 1},
    {508, kBusAt + offsetof(EffectBusRecord, EffectVolume), 1},
    {510, kBusAt + offsetof(EffectBusRecord, CameraDefault), 1},
    {512, kBusAt + offsetof(EffectBusRecord, AutoMixSlope), 726},  // through the outputs to the bypass words
    // Each group's volume and mute travel as single bytes.
    {1238, kGroupsAt, 1},
    {1239, kGroupsAt + 2, 1},
    {1240, kGroupsAt + 4, 2},
    {1242, kGroupsAt + 6, 1},
    {1243, kGroupsAt + 8, 1},
    {1244, kGroupsAt + 10, 2},
    {kPresetBodySize, offsetof(ParameterImage, TestToneSource), 14},
};

using ImageBytes = std::array<std::uint8_t, sizeof(ParameterImage)>;

}  // namespace

ByteVector EncodeStreamBody(const ParameterImage& image) {
  const auto bytes = std::bit_cast<ImageBytes>(image);
  ByteVector body(kStreamSize - kStreamBodyAt);
  for (const Run& run : kRuns) std::copy_n(&bytes[run.Image], run.Size, &body[run.Body]);
  return body;
}

void DecodeStreamBody(ByteSpan body, ParameterImage& image) {
  auto bytes = std::bit_cast<ImageBytes>(image);
  for (const Run& run : kRuns)
    if (run.Body + run.Size <= body.size()) std::copy_n(&body[run.Body], run.Size, &bytes[run.Image]);
  image = std::bit_cast<ParameterImage>(bytes);
  for (SubCtrlRecord& group : image.SubCtrl) {
    group.Volume &= 0xFF;
    group.Mute &= 0xFF;
  }
}

PacketResult PacketStaging::Stage(ByteSpan payload) {
  if (payload.empty() || payload[0] >= kPacketCount) return PacketResult::Ignored;
  const int packet = payload[0];
  const std::size_t offset = packet * kPacketSize;
  const std::size_t size = std::min(kPacketSize, kStreamSize - offset);
  const ByteSpan data = payload.subspan(1);
  if (data.size() < size) return PacketResult::Ignored;

  if (packet == 0) Reset();
  std::copy_n(data.begin(), size, &stream[offset]);
  arrived.set(packet);
  if (packet < kPacketCount - 1) return PacketResult::Staged;
  return std::exchange(arrived, {}).all() ? PacketResult::Complete : PacketResult::Incomplete;
}
