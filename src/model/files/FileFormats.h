// The bytes of a preset file (.prs) and of a whole-unit file (.unt); see docs/file-formats.md.
#pragma once

#include <QByteArray>
#include <optional>

#include "model/UnitControl.h"

inline constexpr qint64 kPresetFileSize = 1264;
/// What both kinds of file begin with.
inline constexpr QByteArrayView kFileHeader = "*ZELKKORVEX44V12";
/// What closes a preset file and each block of a whole-unit file.
inline constexpr QByteArrayView kFileLineEnd = "\r\n";

/// The preset body; nothing when the length or the header is wrong, or a code lies outside its range.
std::optional<ByteVector> ParsePresetFile(const QByteArray& file);

/// All that the device stores besides its current setting.
struct UnitFile {
  static constexpr char kExtension[] = "unt";
  /// What a download sends of each preset: the two leading bytes of its stream and the preset body.
  static constexpr std::size_t kDownloadSize = kStreamBodyAt + kPresetBodySize;

  /// What the model holds after an upload.
  static UnitFile Of(const LUnitControl& model);
  /// Nothing for a file that is short, has a wrong header, or has a stored block that is damaged or holds a code
  /// outside its range.
  static std::optional<UnitFile> Parse(const QByteArray& file);
  QByteArray Serialize() const;

  EepromInfo Eeprom{};
  /// By slot: the beginning of the preset's stream, at least kDownloadSize bytes, or none for an unused slot.
  std::array<ByteVector, kUserPresetCount> Streams;
};
