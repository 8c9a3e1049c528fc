// The machine's serial ports: their list, and one of them opened as a raw byte stream.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct SerialPortEntry {
  QString Name;  // "ttyUSB0"
  QString Path;  // "/dev/ttyUSB0"
};

/// In no particular order.
std::vector<SerialPortEntry> ListSerialPorts();

enum class SerialParity { None, Odd, Even };

struct SerialSettings {
  int BaudRate = 115200;
  int DataBits = 8;
  SerialParity Parity = SerialParity::None;
  int StopBits = 1;
};

/// An exclusively opened port that passes every byte unchanged, without flow control, and never waits for input.
class RawSerialPort {
 public:
  /// Null when the port cannot be opened, is in use, or does not take the settings. Discards what the port held.
  static std::unique_ptr<RawSerialPort> Open(const QString& path, const SerialSettings& settings);
  RawSerialPort(const RawSerialPort&) = delete;
  /// Gives what was written a moment to leave, and discards the rest.
  ~RawSerialPort();

  int Descriptor() const { return descriptor; }
  /// The rate at which the port runs now; 0 when it cannot be told.
  int BaudRate() const;
  /// The bytes that are waiting, once the descriptor is readable; nothing after a hang-up.
  std::optional<std::vector<std::uint8_t>> Read();
  /// Gives up when the driver takes nothing for a moment.
  void Write(std::span<const std::uint8_t> bytes);

 private:
  explicit RawSerialPort(int descriptor) : descriptor(descriptor) {}
  bool Configure(const SerialSettings& settings);
  bool HasUnsentBytes() const;

  int descriptor;
};
