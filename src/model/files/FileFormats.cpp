/*
 * Turns file bytes into checked preset data and a unit's data back into file bytes. Both parsers
 * test length and header first and code ranges last, and return nothing at the first failure, so a
 * caller never gets part of a file. In a UnitFile an empty stream stands for an unused slot, from
 * reading the model through to writing the blocks.
 */
#include "model/files/FileFormats.h"

#include <algorithm>

#include "model/CodeRanges.h"

namespace {

constexpr qsizetype kBlocksAt = kFileHeader.size() + std::tuple_size_v<EepromInfo>;
constexpr qsizetype kBlockSize = 1258;  // the preset's number, then its stream
constexpr qsizetype kBlockPitch = kBlockSize + kFileLineEnd.size();
// Leaves out the line ends, 42 bytes for 21 presets, so a file of this size ends inside its last
// block. Parse therefore checks the length of each stored block too.
constexpr qsizetype kLeastUnitFileSize = kBlocksAt + kUserPresetCount * kBlockSize;
// Must differ from kStoredMark, or IsStored would take an unused block for a preset.
constexpr char kEmptyBlockFiller = 0x64;

QByteArrayView ViewOf(ByteSpan bytes) { return {bytes.data(), std::ssize(bytes)}; }

/// At most `size` bytes: the file may end sooner.
ByteVector BytesAt(const QByteArray& file, qsizetype offset, qsizetype size) {
  // An offset past the end gives an empty result.
  const QByteArray bytes = file.mid(offset, size);
  return {bytes.begin(), bytes.end()};
}

// The mark is the first byte of the stream, right behind the preset's number. A block cut off
// before it counts as unused.
bool IsStored(ByteSpan block) { return block.size() > 1 && block[1] == kStoredMark; }

}  // namespace

std::optional<ByteVector> ParsePresetFile(const QByteArray& file) {
  if (file.size() != kPresetFileSize || !file.startsWith(kFileHeader)) return std::nullopt;
  ByteVector body = BytesAt(file, kFileHeader.size(), kPresetBodySize);
  if (!HasCodesInRange(body)) return std::nullopt;
  return body;
}

UnitFile UnitFile::Of(const LUnitControl& model) {
  UnitFile unit;
  unit.Eeprom = model.GetEepromInfo();
  for (int slot = 0; slot < kUserPresetCount; ++slot) {
    const StoredPresetBlock& block = model.GetStoredPresetBlock(slot);
    // Skips the preset's number, which Serialize writes anew from the slot.
    if (model.IsPresetSlotUsed(slot)) unit.Streams[slot].assign(block.begin() + 1, block.begin() + kBlockSize);
  }
  return unit;
}

std::optional<UnitFile> UnitFile::Parse(const QByteArray& file) {
  if (file.size() < kLeastUnitFileSize || !file.startsWith(kFileHeader)) return std::nullopt;
  const auto blockOf = [&](int slot) { return BytesAt(file, kBlocksAt + slot * kBlockPitch, kBlockSize); };
  // Looks at the place behind the last valid block; in a file that ends there the block is empty
  // and passes.
  if (IsStored(blockOf(kUserPresetCount))) return std::nullopt;  // the device has no slot for it

  UnitFile unit;
  std::ranges::copy(BytesAt(file, kFileHeader.size(), std::ssize(unit.Eeprom)), unit.Eeprom.begin());
  for (int slot = 0; slot < kUserPresetCount; ++slot) {
    const ByteVector block = blockOf(slot);
    if (!IsStored(block)) continue;
    // The length test has to come first, since the range check below takes its span from within
    // the block. Slot 0 must carry number 1.
    if (block.size() < 1 + kDownloadSize || block[0] != slot + 1) return std::nullopt;
    if (!HasCodesInRange(ByteSpan(block).subspan(1 + kStreamBodyAt, kPresetBodySize))) return std::nullopt;
    unit.Streams[slot].assign(block.begin() + 1, block.end());
  }
  return unit;
}

QByteArray UnitFile::Serialize() const {
  QByteArray file = kFileHeader.toByteArray().append(ViewOf(Eeprom));
  for (char number = 1; const ByteVector& stream : Streams) {
    // The padding fills a short stream with zeros but cuts nothing. A stream may hold at most 1257
    // bytes, as Of and Parse ensure; a longer one would shift every block behind it.
    const QByteArray block = stream.empty() ? QByteArray(kBlockSize, kEmptyBlockFiller)
                                            : QByteArray(1, number).append(ViewOf(stream)).leftJustified(kBlockSize, 0);
    file.append(block).append(kFileLineEnd);
    ++number;
  }
  return file;
}
