#include "link/protocol/Levels.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr std::size_t kLevelSize = 3;
constexpr int kEffectLevel = 16;
constexpr std::size_t kCompressorBitsAt = 51;
constexpr std::size_t kAutoMixBitsAt = 52;
constexpr std::size_t kCameraBitsAt = 53;
constexpr std::size_t kStatusAt = 54;

// A segment lights above its threshold, in dB below full scale.
constexpr double kInputThresholds[] = {-70, -60, -50, -40, -25, -20, -15, -10, -4};
constexpr double kOutputThresholds[] = {-70, -50, -30, -25, -20, -15, -10, -4};

/// A level is the upper three bytes of a float, 1.0 being full scale, in the order second, first, third highest.
float LevelAt(ByteSpan payload, int index) {
  const ByteSpan bytes = payload.subspan(index * kLevelSize, kLevelSize);
  return std::bit_cast<float>(std::uint32_t{bytes[1]} << 24 | std::uint32_t{bytes[0]} << 16 |
                              std::uint32_t{bytes[2]} << 8);
}

int MeterPosition(float level, std::span<const double> thresholds) {
  if (!(level > 0)) return 0;  // FF FF FF, the device's silence, is not a number
  const double decibels = 20 * std::log10(double{level});
  return static_cast<int>(std::ranges::lower_bound(thresholds, decibels) - thresholds.begin());
}

}  // namespace

std::optional<LevelReport> LevelReport::Decode(ByteSpan payload) {
  if (payload.size() <= kStatusAt) return std::nullopt;
  LevelReport report;
  for (const ChannelIndex input : kInputChannels) {
    report.Positions[input] = MeterPosition(LevelAt(payload, input), kInputThresholds);
  }
  for (const ChannelIndex output : kOutputChannels) {
    report.Positions[output] = MeterPosition(LevelAt(payload, output), kOutputThresholds);
  }
  report.EffectPosition = MeterPosition(LevelAt(payload, kEffectLevel), kInputThresholds);
  report.OutputCompressing = payload[kCompressorBitsAt];
  // The gate bits are active low.
  report.AutoMixGateOpen = ~payload[kAutoMixBitsAt];
  report.CameraGateOpen = ~payload[kCameraBitsAt];
  report.EffectCompressing = payload[kStatusAt] & 1;
  report.AutoMixSteps = payload[kStatusAt] >> 1 & 7;
  report.CameraPosition = payload[kStatusAt] >> 4;
  return report;
}

QString LevelReport::AutoMixGainText(int slope) const {
  const double gain = AutoMixSteps == 0 ? 0 : -10 * std::log10(AutoMixSteps + 1) * (slope + 3) / 3;
  return QString::asprintf("%3.1fdB", gain);
}

QString LevelReport::CameraPositionText() const {
  return CameraPosition == 0 ? QString("None") : QString("In%1").arg(CameraPosition);
}

std::optional<GateLevelReport> GateLevelReport::Decode(ByteSpan payload) {
  if (payload.size() < kChannelsPerHalf * kLevelSize) return std::nullopt;
  GateLevelReport report;
  for (const ChannelIndex input : kInputChannels) {
    report.Positions[input] = MeterPosition(LevelAt(payload, input), kInputThresholds);
  }
  return report;
}
