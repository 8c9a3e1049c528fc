#include "widgets/faders/drawing/GpImage.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDataStream>
#include <QImageWriter>
#include <QPainter>

#include "platform/Files.h"
#include "widgets/faders/drawing/GifWriter.h"

using enum TGPStatus;

namespace {

int PixelFormatOf(const QImage& image) {
  const int depth = image.format() == QImage::Format_RGB32 ? 24 : image.depth();
  if (image.colorCount() > 0) return depth << 8 | kPixelFormatIndexed;
  return image.hasAlphaChannel() && depth == 32 ? kPixelFormat32bppArgb
                                                : depth << 8 | (image.hasAlphaChannel() ? kPixelFormatAlpha : 0);
}

/// Uncompressed RGBA pages, each followed by its directory. Qt's writer makes single pages only.
QByteArray MultiPageTiff(const std::vector<QImage>& pages) {
  enum Tag : quint16 {
    kWidth = 256,
    kHeight,
    kBitsPerSample,
    kPhotometric = 262,
    kStripOffset = 273,
    kSamples = 277,
    kStripBytes = 279,
    kExtraSamples = 338,
  };
  constexpr quint16 kLong = 4;
  constexpr quint32 kRgb = 2, kStraightAlpha = 2;
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.writeRawData("MM\0*", 4);
  for (const QImage& page : pages) {
    const QImage pixels = page.convertToFormat(QImage::Format_RGBA8888);
    const quint32 start = bytes.size() + sizeof(quint32), length = pixels.sizeInBytes();
    out << start + length;
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()), static_cast<int>(length));
    const std::pair<quint16, quint32> fields[] = {{kWidth, pixels.width()}, {kHeight, pixels.height()},
                                                  {kBitsPerSample, 8},      {kPhotometric, kRgb},
                                                  {kStripOffset, start},    {kSamples, 4},
                                                  {kStripBytes, length},    {kExtraSamples, kStraightAlpha}};
    out << quint16{std::size(fields)};
    for (const auto& [tag, value] : fields) out << tag << kLong << quint32{1} << value;
  }
  out << quint32{0};
  return bytes;
}

TArgb MapChannels(TArgb color, const auto& map) {
  return PackArgb(qAlpha(color), map(qRed(color)), map(qGreen(color)), map(qBlue(color)));
}

int ToChannel(double share) { return std::clamp(Round(share * 255), 0, 255); }

TArgb Multiplied(TArgb color, const TGPColorMatrix& matrix) {
  const double row[] = {qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0, qAlpha(color) / 255.0, 1};
  const auto channel = [&](int column) {
    double sum = 0;
    for (std::size_t i = 0; i < matrix.size(); ++i) sum += row[i] * matrix[i][column];
    return ToChannel(sum);
  };
  return PackArgb(channel(3), channel(0), channel(1), channel(2));
}

bool IsBetween(TArgb color, TArgb low, TArgb high) {
  const auto within = [=](int (*channel)(QRgb)) {
    return channel(color) >= channel(low) && channel(color) <= channel(high);
  };
  return within(qRed) && within(qGreen) && within(qBlue);
}

QColorSpace ReadProfile(const QString& fileName) {
  try {
    return QColorSpace::fromIccProfile(ReadFile(fileName));
  } catch (const EFileError&) {
    return {};
  }
}

}  // namespace

TGPImage::TGPImage(const QByteArray& bytes, bool useEmbeddedColorManagement) {
  const QImage image = DecodeImage(bytes);
  if (StoreStatus(image.isNull() ? UnknownImageFormat : Ok) != Ok) return;
  const bool converts = useEmbeddedColorManagement && image.colorSpace().isValid();
  bitmap = TBitmap(converts ? image.convertedToColorSpace(QColorSpace::SRgb) : image);
  format = ImageFormatOf(bytes);
  pixelFormat = format == ifGIF ? 8 << 8 | kPixelFormatIndexed : PixelFormatOf(image);  // Qt expands a GIF
}

TGPImage::TGPImage(const TBitmap& picture) : bitmap(picture) {
  if (Require(!picture.Empty()) != Ok) return;
  pixelFormat = kPixelFormat32bppArgb;
  format = ifMemoryBMP;
}

TGPImage TGPImage::FromFile(const QString& fileName, bool useEmbeddedColorManagement) {
  try {
    return TGPImage(ReadFile(fileName), useEmbeddedColorManagement);
  } catch (const EFileError&) {
    TGPImage missing;
    missing.StoreStatus(FileNotFound);
    return missing;
  }
}

TGPImage TGPImage::GetThumbnailImage(int width, int height) const {
  if (bitmap.Empty()) return TGPImage(bitmap);
  return TGPImage(TBitmap(bitmap.Image().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

TGPStatus TGPImage::RotateFlip(TGPRotateFlipType type) {
  const QImage turned = bitmap.Image().transformed(QTransform().rotate(90 * (type % 4)));
  bitmap = TBitmap(turned.mirrored(type >= RotateNoneFlipX, false));
  return Require(!bitmap.Empty());
}

TGPStatus TGPImage::Save(QIODevice& stream, TGPImageFormat fileFormat) const {
  static const std::map<TGPImageFormat, const char*> codecs = {
      {ifBMP, "bmp"}, {ifJPEG, "jpeg"}, {ifPNG, "png"}, {ifTIFF, "tiff"}, {ifIcon, "ico"}};
  if (bitmap.Empty()) return Require(false);
  if (fileFormat == ifGIF) return StoreStatus(WriteGif(bitmap.Image(), stream) ? Ok : Win32Error);
  if (!codecs.contains(fileFormat)) return StoreStatus(NotImplemented);
  return StoreStatus(QImageWriter(&stream, codecs.at(fileFormat)).write(bitmap.Image()) ? Ok : Win32Error);
}

TGPStatus TGPImage::Save(const QString& fileName, TGPImageFormat fileFormat) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  TGPStatus status = Save(buffer, fileFormat);
  if (status == Ok) status = WriteFile(fileName, buffer.data());
  savedTiff = status == Ok && fileFormat == ifTIFF ? fileName : QString();
  savedPages = {bitmap.Image()};
  return status;
}

TGPStatus TGPImage::SaveAdd(const TGPImage* page) {
  if (!page || page->bitmap.Empty() || savedTiff.isEmpty()) return Require(false);
  savedPages.push_back(page->bitmap.Image());
  return WriteFile(savedTiff, MultiPageTiff(savedPages));
}

TGPStatus TGPImage::WriteFile(const QString& fileName, const QByteArray& bytes) const {
  try {
    SaveFile(fileName, bytes);
    return Ok;
  } catch (const EFileError&) {
    return StoreStatus(Win32Error);
  }
}

TGPBitmap::TGPBitmap(int width, int height, int format) : TGPImage(TBitmap(width, height)) {
  if (bitmap.Empty()) return;
  pixelFormat = format;
  if (!HasAlphaChannel()) bitmap.MutableImage().fill(Qt::black);
}

TGPStatus TGPBitmap::GetPixel(int x, int y, TArgb& color) const {
  if (!bitmap.Image().valid(x, y)) return Require(false);
  color = bitmap.Image().pixelColor(x, y).rgba();
  return Ok;
}

TGPStatus TGPBitmap::SetPixel(int x, int y, TArgb color) {
  if (!bitmap.Image().valid(x, y)) return Require(false);
  bitmap.MutableImage().setPixelColor(x, y, HasAlphaChannel() ? QColor::fromRgba(color) : QColor::fromRgb(color));
  return Ok;
}

TBitmap TGPBitmap::GetHBITMAP(TArgb background) const {
  TBitmap flat(Width(), Height());
  if (flat.Empty()) return flat;
  flat.MutableImage().fill(QColor::fromRgba(background));
  QPainter(&flat.MutableImage()).drawImage(0, 0, bitmap.Image());
  return flat;
}

TArgb TGPColorAdjustment::Apply(TArgb color) const {
  if (NoOp) return color;
  if (ColorKey && IsBetween(color, ColorKey->first, ColorKey->second)) return 0;
  if (const auto entry = std::ranges::find(RemapTable, color, &std::pair<TArgb, TArgb>::first);
      entry != RemapTable.end())
    color = entry->second;
  if (!qIsGray(color) || MatrixFlags == ColorMatrixFlagsDefault) {
    if (ColorMatrix) color = Multiplied(color, *ColorMatrix);
  } else if (MatrixFlags == ColorMatrixFlagsAltGray && GrayMatrix) {
    color = Multiplied(color, *GrayMatrix);
  }
  if (Gamma) color = MapChannels(color, [this](int value) { return ToChannel(std::pow(value / 255.0, *Gamma)); });
  if (Threshold) color = MapChannels(color, [this](int value) { return value > *Threshold * 255 ? 255 : 0; });
  if (!OutputChannel) return color;
  const QColor inks = QColor(color).toCmyk();
  const int ink = std::array{inks.cyan(), inks.magenta(), inks.yellow(), inks.black()}[*OutputChannel];
  return MapChannels(color, [ink](int) { return 255 - ink; });
}

TGPColorAdjustment& TGPImageAttributes::Adjustment(TGPColorAdjustType type) {
  return adjustments[type] ? *adjustments[type] : adjustments[type].emplace();
}

void TGPImageAttributes::SetColorKey(TArgb low, TArgb high, TGPColorAdjustType type) {
  Adjustment(type).ColorKey = {low, high};
}

TGPStatus TGPImageAttributes::GetAdjustedPalette(std::span<TArgb> palette, TGPColorAdjustType type) const {
  if (const auto& steps = adjustments[adjustments[type] ? type : ColorAdjustTypeDefault])
    for (TArgb& color : palette) color = steps->Apply(color);
  return Require(!palette.empty());
}

QImage TGPImageAttributes::Adjusted(const QImage& image, TGPColorAdjustType type) const {
  const auto& steps = adjustments[adjustments[type] ? type : ColorAdjustTypeDefault];
  if (!steps || steps->NoOp || image.isNull()) return image;
  QImage adjusted = image.convertToFormat(QImage::Format_ARGB32);
  if (steps->OutputChannel && !steps->OutputChannelColorProfile.isEmpty()) {
    const QColorSpace profile = ReadProfile(steps->OutputChannelColorProfile);
    if (Require(profile.isValid()) == Ok)
      adjusted.applyColorTransform(QColorSpace(QColorSpace::SRgb).transformationToColorSpace(profile));
  }
  GetAdjustedPalette({reinterpret_cast<TArgb*>(adjusted.bits()), adjusted.sizeInBytes() / sizeof(TArgb)}, type);
  return adjusted;
}
