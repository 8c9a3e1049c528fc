/*
 * Writes a picture as a single-image GIF through giflib. The pixels first become palette indices,
 * exactly if the colours fit and by quantizing otherwise; then fully transparent pixels get an
 * index of their own, and last the blocks are written in the order the format demands. Both ways
 * of indexing return the same structure, so the later steps need not know which one ran. A failure
 * during writing may leave part of a file in the device.
 */
#include "widgets/faders/drawing/GifWriter.h"

#include <gif_lib.h>

#include <QHash>
#include <QIODevice>
#include <QImage>

namespace {

// The format stores each side in 16 bits.
constexpr int kLargestSide = 65535;
constexpr int kLargestPalette = 256;

// giflib compares the returned count with the length, so a short write or -1 makes its call fail.
int WriteToDevice(GifFileType* file, const GifByteType* bytes, int length) {
  return static_cast<int>(static_cast<QIODevice*>(file->UserData)->write(reinterpret_cast<const char*>(bytes), length));
}

GifColorType ColorOf(QRgb pixel) {
  return {static_cast<GifByteType>(qRed(pixel)), static_cast<GifByteType>(qGreen(pixel)),
          static_cast<GifByteType>(qBlue(pixel))};
}

/// One palette index per pixel, and the palette, with the transparent pixels left for the caller.
struct Indexed {
  std::vector<GifByteType> Pixels;
  std::vector<GifColorType> Palette;
};

/// The picture's own colours, or nothing when there are more than `room`.
std::optional<Indexed> ExactColors(const QImage& image, int room) {
  Indexed indexed{std::vector<GifByteType>(static_cast<std::size_t>(image.width()) * image.height()), {}};
  QHash<QRgb, GifByteType> indices;
  auto out = indexed.Pixels.begin();
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x, ++out) {
      // A transparent pixel takes no palette entry; its index stays 0 until WriteGif replaces it.
      if (qAlpha(row[x]) == 0) continue;
      // Partial transparency is dropped, so pixels that differ in nothing but alpha share an
      // entry.
      const QRgb color = row[x] | 0xFF000000;
      auto found = indices.constFind(color);
      if (found == indices.cend()) {
        // Tested before adding, so exactly `room` colours still fit. With a room of 256 the
        // highest index is 255, which a byte holds.
        if (static_cast<int>(indexed.Palette.size()) == room) return std::nullopt;
        found = indices.insert(color, static_cast<GifByteType>(indexed.Palette.size()));
        indexed.Palette.push_back(ColorOf(color));
      }
      *out = *found;
    }
  }
  return indexed;
}

// Approximates the picture with at most `room` colours. The quantizer wants each channel in an
// array of its own, and the transparent pixels take part with whatever colour they carry.
std::optional<Indexed> ReducedColors(const QImage& image, int room) {
  const std::size_t count = static_cast<std::size_t>(image.width()) * image.height();
  std::vector<GifByteType> red(count), green(count), blue(count);
  for (int y = 0, i = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x, ++i) {
      red[i] = static_cast<GifByteType>(qRed(row[x]));
      green[i] = static_cast<GifByteType>(qGreen(row[x]));
      blue[i] = static_cast<GifByteType>(qBlue(row[x]));
    }
  }
  Indexed indexed{std::vector<GifByteType>(count), std::vector<GifColorType>(kLargestPalette)};
  // Goes in as the largest palette allowed and comes back as the size in use, to which the palette
  // is then cut.
  int size = room;
  if (GifQuantizeBuffer(image.width(), image.height(), &size, red.data(), green.data(), blue.data(),
                        indexed.Pixels.data(), indexed.Palette.data()) == GIF_ERROR)
    return std::nullopt;
  indexed.Palette.resize(size);
  return indexed;
}

bool Write(GifFileType* file, const QImage& image, Indexed& indexed, std::optional<int> transparent) {
  // A GIF palette has a power of two entries, at least 2 here. Five colours need 3 bits, and the
  // palette is padded with black to 8; existing indices keep their meaning.
  int bits = 1;
  while ((1 << bits) < static_cast<int>(indexed.Palette.size())) ++bits;
  indexed.Palette.resize(std::size_t{1} << bits);
  ColorMapObject* const map = GifMakeMapObject(1 << bits, indexed.Palette.data());
  if (!map) return false;
  // The transparency extension belongs to GIF89a, and the version goes out with the screen
  // descriptor, so it has to be set before that.
  EGifSetGifVersion(file, transparent.has_value());
  bool written = EGifPutScreenDesc(file, image.width(), image.height(), bits, 0, map) == GIF_OK;
  // The descriptor call made its own copy of the map, so this one is freed whether or not it
  // succeeded.
  GifFreeMapObject(map);
  // The control block applies to the image that follows it, so it must precede the image
  // descriptor.
  if (written && transparent) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.TransparentColor = *transparent;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&control, extension));
    written = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
  }
  written = written && EGifPutImageDesc(file, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  for (int y = 0; written && y < image.height(); ++y)
    written = EGifPutLine(file, indexed.Pixels.data() + std::size_t(y) * image.width(), image.width()) == GIF_OK;
  return written;
}

}  // namespace

bool WriteGif(const QImage& picture, QIODevice& device) {
  if (picture.isNull() || picture.width() > kLargestSide || picture.height() > kLargestSide) return false;
  // In this format every row can be read as an array of QRgb with unpremultiplied channels.
  const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
  const bool hasHoles = image.hasAlphaChannel() && [&] {
    for (int y = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 0; })) return true;
    }
    return false;
  }();
  // One of the 256 entries is kept free for transparency, leaving 255 colours.
  const int room = kLargestPalette - (hasHoles ? 1 : 0);
  std::optional<Indexed> indexed = ExactColors(image, room);
  if (!indexed) indexed = ReducedColors(image, room);
  if (!indexed) return false;
  std::optional<int> transparent;
  if (hasHoles) {
    // The first index after the colours, at most 255 thanks to the reserved entry. It is assigned
    // after indexing because the quantizer gives transparent pixels an ordinary index.
    transparent = static_cast<int>(indexed->Palette.size());
    indexed->Palette.push_back({0, 0, 0});
    for (int y = 0, i = 0; y < image.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x, ++i)
        if (qAlpha(row[x]) == 0) indexed->Pixels[i] = static_cast<GifByteType>(*transparent);
    }
  }
  int error = 0;
  GifFileType* const file = EGifOpen(&device, WriteToDevice, &error);
  if (!file) return false;
  const bool written = Write(file, image, *indexed, transparent);
  // Closing comes first in the condition because it must also run after a failed write, to free
  // the file; it writes the trailer too, so its own failure counts.
  return EGifCloseFile(file, &error) == GIF_OK && written;
}
