#include "widgets/faders/drawing/Hatch.h"

namespace {

constexpr int kSide = 8;

/// Evenly scattered dots, by an ordered dither.
constexpr std::uint64_t Dots(int percent) {
  std::uint64_t bits = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      int rank = 0;
      for (int bit = 0; bit < 3; ++bit) rank = rank << 2 | ((x ^ y) >> bit & 1) << 1 | (y >> bit & 1);
      bits = bits << 1 | (rank * 100 < percent * kSide * kSide);
    }
  return bits;
}

/// By TGPHatchStyle: one byte for each row from the top, its highest bit at the left.
constexpr std::uint64_t kPatterns[] = {
    0xFF00000000000000,
    0x8080808080808080,
    0x8040201008040201,
    0x0102040810204080,  // lines
    0xFF80808080808080,
    0x8142241818244281,  // crosses
    Dots(5),
    Dots(10),
    Dots(20),
    Dots(25),
    Dots(30),
    Dots(40),  //
    Dots(50),
    Dots(60),
    Dots(70),
    Dots(75),
    Dots(80),
    Dots(90),  //
    0x8844221188442211,
    0x1122448811224488,
    0xCC663399CC663399,
    0x3366CC993366CC99,  // light and dark diagonals
    0xE070381C0E0783C1,
    0x070E1C3870E0C183,  // wide diagonals
    0x8888888888888888,
    0xFF000000FF000000,
    0xAAAAAAAAAAAAAAAA,
    0xFF00FF00FF00FF00,  // light and narrow lines
    0xCCCCCCCCCCCCCCCC,
    0xFFFF0000FFFF0000,  // dark lines
    0x8844221100000000,
    0x1122448800000000,
    0xF00000000F000000,
    0x8080808008080808,  // dashes
    0x4004100180082002,
    0xC0C6063030031B18,
    0x8142241881422418,
    0x0030498600304986,  // confetti, zigzag, wave
    0x0102040814224180,
    0xFF808080FF080808,
    0xF5050505005F5050,
    0xF0F0F0F055AA55AA,  // bricks, weave, plaid
    0x2010200002040200,
    0xAA00800080008000,
    0x8000220008002200,
    0x8142241808040201,  // divot, dotted, shingle
    0xFF99FF66FF99FF66,
    0x3C4E9FBFFFFF7E3C,
    0xFF888888FF888888,
    0xCCCC3333CCCC3333,  // trellis, sphere, small grids
    0xF0F0F0F00F0F0F0F,
    0x1028448201824428,
    0x00183C7E7E3C1800,
    Dots(100),  // chequers, diamonds
};
static_assert(std::size(kPatterns) == HatchStyleTotal + 1);

}  // namespace

QImage HatchTile(TGPHatchStyle style, QRgb foreground, QRgb background) {
  const std::uint64_t bits = kPatterns[std::clamp(style, HatchStyleHorizontal, HatchStyleTotal)];
  QImage tile(kSide, kSide, QImage::Format_ARGB32);
  for (int i = 0; i < kSide * kSide; ++i)
    tile.setPixel(i % kSide, i / kSide, bits >> (kSide * kSide - 1 - i) & 1 ? foreground : background);
  return tile;
}
