/*
 * Recognises picture files by their first bytes and decodes them, turning a picture that was cut
 * short into a null image. DecodeImage lets Qt decode first, because the completeness check for
 * BMP needs the decoded size.
 */
#include "widgets/faders/drawing/ImageFile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include "platform/Files.h"

namespace {

bool IsWholeBmp(const QByteArray& bytes, QSize size) {
  constexpr int kPixelOffset = 10, kHeaderSize = 14, kShortHeaderSize = 12, kShortDepth = 24, kDepth = 28;
  constexpr int kCompression = 30, kPackedSize = 34;
  const auto field = [&](int offset) -> qint64 {
    // A field beyond the end reads as 0.
    return offset + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + offset) : 0;
  };
  const bool shortHeader = field(kHeaderSize) == kShortHeaderSize;
  const bool runLength = !shortHeader && (field(kCompression) == 1 || field(kCompression) == 2);
  // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 * 4 = 12 bytes.
  // The depth has 16 bits, so the mask drops its neighbour's.
  const qint64 rowBytes = (size.width() * (field(shortHeader ? kShortDepth : kDepth) & 0xFFFF) + 31) / 32 * 4;
  return bytes.size() >= field(kPixelOffset) + (runLength ? field(kPackedSize) : rowBytes * size.height());
}

/// Qt's readers of these formats fill in what is missing and report success.
bool IsWhole(const QByteArray& bytes, QSize size) {
  switch (ImageFormatOf(bytes)) {
    case ifBMP:
      return IsWholeBmp(bytes, size);
    case ifJPEG:
      return bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA");  // the end follows the last scan
    case ifGIF: {
      // The trailer follows a block's closing zero; after it only zero bytes are accepted, as
      // padding.
      const qsizetype trailer = bytes.lastIndexOf(QByteArrayView("\0;", 2));
      return trailer >= 0 && bytes.mid(trailer + 2).count('\0') == bytes.size() - trailer - 2;
    }
    default:
      return true;
  }
}

}  // namespace

TGPImageFormat ImageFormatOf(const QByteArray& bytes) {
  // Signatures that contain a zero byte need their length, or the view would end at it.
  constexpr std::pair<QByteArrayView, TGPImageFormat> kSignatures[] = {
      {"BM", ifBMP},          {"\xFF\xD8", ifJPEG},   {"\x89PNG", ifPNG},       {"GIF8", ifGIF},
      {{"II*\0", 4}, ifTIFF}, {{"MM\0*", 4}, ifTIFF}, {{"\0\0\1\0", 4}, ifIcon}};
  for (const auto& [signature, format] : kSignatures)
    if (bytes.startsWith(signature)) return format;
  return ifUndefined;
}

QImage DecodeImage(const QByteArray& bytes) {
  const QImage image = QImage::fromData(bytes, ImageFormatOf(bytes) == ifIcon ? "ICO" : nullptr);
  return IsWhole(bytes, image.size()) ? image : QImage();
}

QSize ReadImageSize(const QString& fileName) {
  QBuffer file;
  file.setData(ReadFile(fileName));
  // Reading from a buffer hides the file's name from Qt. An unknown size is -1 x -1, which
  // expandedTo raises to 0 x 0.
  return QImageReader(&file).size().expandedTo({0, 0});
}
