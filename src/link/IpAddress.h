#pragma once

#include <QString>
#include <array>
#include <cstdint>

/// An IPv4 address, first octet first. All zero stands for no address.
struct IpAddress {
  std::array<std::uint8_t, 4> Octets = {};

  /// No address for a text that is not one.
  static IpAddress Parse(const QString& text);
  QString ToString() const;
  bool IsSet() const { return *this != IpAddress(); }
  bool operator==(const IpAddress&) const = default;
};

inline constexpr IpAddress kLoopbackAddress{{127, 0, 0, 1}};
