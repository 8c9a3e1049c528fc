#pragma once

#include <initializer_list>

#include "link/protocol/CommandCode.h"
#include "link/protocol/DeviceFrame.h"

/// One request or one reply: the device addressed or answering, a command code and a payload. The classes derived from
/// it add only a constructor, so a command may be passed and kept as a plain LCmd.
class LCmd {
 public:
  LCmd() = default;
  LCmd(int deviceId, std::uint8_t code, ByteSpan payload = {});
  /// Reads a frame from the device; nothing when it is not one whole frame.
  static std::optional<LCmd> Parse(ByteSpan received);

  /// The frame that carries this command from the PC to the device; unframed, only what the frame's LEN counts: the
  /// code and the payload.
  ByteVector Encode(bool framed = true) const;

  std::uint8_t GetDeviceId() const { return deviceId; }
  std::uint8_t GetCode() const { return code; }
  const ByteVector& GetPayload() const { return payload; }

  bool operator==(const LCmd&) const = default;

 protected:
  // Each appends to the payload. A word goes low byte first.
  void AddBytes(std::initializer_list<int> values);
  void AddWords(std::initializer_list<int> values);
  void AddData(ByteSpan data);
  /// Exactly `size` bytes: `data` is cut, or filled up with `filler`.
  void AddField(ByteSpan data, std::size_t size, std::uint8_t filler);

 private:
  std::uint8_t deviceId = 0;
  std::uint8_t code = 0;
  ByteVector payload;
};
