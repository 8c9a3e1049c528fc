// The texts that are the same in every language.
#pragma once

#include <algorithm>
#include <array>

inline constexpr char kProgramTitle[] = "KORVEX44 DSP Processor Editor";
inline constexpr char kProgramVersion[] = "V1.2";
inline constexpr char kDefaultDeviceAddress[] = "192.168.1.101";

/// By band type. These and the bypass text are padded to twelve characters.
inline constexpr std::array kBandTypeTexts = {" Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ",
                                              " High Cut   ", " Allpass 1  ", " Allpass 2  "};
inline constexpr char kBandBypassText[] = "   BYPASS   ";

/// By the compressor's ratio selection.
inline constexpr std::array kCompRatioTexts = {"1.0", "1.1", "1.3", "1.5", "1.7", "2.0",  "2.5",  "3.0",
                                               "3.5", "4.0", "5.0", "6.0", "8.0", "10.0", "20.0", "Limit"};

/// A table's entry for a code from a file or the device: one beyond either end reads as that end.
template <class Table>
constexpr auto BoundedEntry(const Table& table, int code) {
  return table[std::clamp(code, 0, static_cast<int>(std::size(table)) - 1)];
}
