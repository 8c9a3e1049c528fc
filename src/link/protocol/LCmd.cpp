#include "link/protocol/LCmd.h"

#include <algorithm>

LCmd::LCmd(int deviceId, std::uint8_t code, ByteSpan payload)
    : deviceId(static_cast<std::uint8_t>(deviceId)), code(code), payload(payload.begin(), payload.end()) {}

std::optional<LCmd> LCmd::Parse(ByteSpan received) {
  if (!frame::IsWhole(received)) return std::nullopt;
  return LCmd(received[frame::kSourceAt], received[frame::kCodeAt], frame::Payload(received));
}

ByteVector LCmd::Encode(bool framed) const {
  if (framed) return frame::Build(0, deviceId, code, payload);
  ByteVector bytes{code};
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

void LCmd::AddBytes(std::initializer_list<int> values) {
  for (const int value : values) payload.push_back(static_cast<std::uint8_t>(value));
}

void LCmd::AddWords(std::initializer_list<int> values) {
  for (const int value : values) AddBytes({value, value >> 8});
}

void LCmd::AddData(ByteSpan data) { payload.insert(payload.end(), data.begin(), data.end()); }

void LCmd::AddField(ByteSpan data, std::size_t size, std::uint8_t filler) {
  const std::size_t end = payload.size() + size;
  AddData(data);
  payload.resize(end, filler);
}
