/*
 * Decodes pictures from bytes, files and streams, changes their pixels, encodes them again, and
 * recolours them through adjustable steps. File errors are caught here and become statuses, so
 * callers test a status instead of catching exceptions. Adding a TIFF page needs a successful save
 * of the same picture as TIFF first, since that save records the file name and the first page. The
 * recolouring steps are kept per kind of drawing: setters pass through one checked entry that
 * creates a kind's steps on first use, and readers fall back to the default kind. Pictures and
 * palettes then run through the same chain, colour by colour.
 */
#include "widgets/faders/drawing/GpImage.h"

#include <QBuffer>
#include <QColorSpace>
#include <QColorTransform>
#include <QDataStream>
#include <QFileDevice>
#include <QImageWriter>
#include <QPainter>

#include "platform/Files.h"
#include "widgets/faders/drawing/GifWriter.h"

using enum TGPStatus;

namespace {

// The bits per pixel go above the low byte and the flags are or-ed in, so a 24-bit picture without
// alpha gives 24 << 8 = 6144. Format_RGB32 is stored in 32 bits but counts as 24, because its
// fourth byte carries no alpha.
int PixelFormatOf(const QImage& image) {
  const int depth = image.format() == QImage::Format_RGB32 ? 24 : image.depth();
  if (image.colorCount() > 0) return depth << 8 | kPixelFormatIndexed;
  return image.hasAlphaChannel() && depth == 32 ? kPixelFormat32bppArgb
                                                : depth << 8 | (image.hasAlphaChannel() ? kPixelFormatAlpha : 0);
}

/// Uncompressed RGBA pages, each followed by its directory. Qt's writer makes single pages only.
QByteArray MultiPageTiff(const std::vector<QImage>& pages) {
  // TIFF wants the entries of a directory in ascending order of tag, so a new tag must also take
  // its sorted place in `fields`.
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
  // "MM" announces big-endian numbers, which is what QDataStream writes by default.
  out.writeRawData("MM\0*", 4);
  for (const QImage& page : pages) {
    const QImage pixels = page.convertToFormat(QImage::Format_RGBA8888);
    // The pixels begin after the four-byte offset written next. For a first page of 2 x 2 pixels,
    // start is 4 + 4 = 8 and length 16, so its directory lies at 24.
    const quint32 start = bytes.size() + sizeof(quint32), length = pixels.sizeInBytes();
    // On the first page this completes the file header; on later pages it is the link that ends
    // the previous directory. Nothing may be written between a directory and this offset.
    out << start + length;
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()), static_cast<int>(length));
    const std::pair<quint16, quint32> fields[] = {{kWidth, pixels.width()}, {kHeight, pixels.height()},
                                                  {kBitsPerSample, 8},      {kPhotometric, kRgb},
                                                  {kStripOffset, start},    {kSamples, 4},
                                                  {kStripBytes, length},    {kExtraSamples, kStraightAlpha}};
    out << quint16{std::size(fields)};
    for (const auto& [tag, value] : fields) out << tag << kLong << quint32{1} << value;
  }
  // A zero link ends the chain of directories.
  out << quint32{0};
  return bytes;
}

// Passes red, green and blue through `map` and keeps alpha as it is.
TArgb MapChannels(TArgb color, const auto& map) {
  return PackArgb(qAlpha(color), map(qRed(color)), map(qGreen(color)), map(qBlue(color)));
}

// Shares outside 0 to 1 are clamped, so 1.2 gives 255 and -0.1 gives 0.
int ToChannel(double share) { return std::clamp(Round(share * 255), 0, 255); }

// Multiplies the row (red, green, blue, alpha, 1) by the matrix. The constant 1 makes the fifth
// matrix row an offset: red 255 with 0.5 in [0][0], 0.3 in [4][0] and zeros elsewhere in that
// column gives 0.8, or 204. The fifth column is not read.
TArgb Multiplied(TArgb color, const TGPColorMatrix& matrix) {
  const double row[] = {qRed(color) / 255.0, qGreen(color) / 255.0, qBlue(color) / 255.0, qAlpha(color) / 255.0, 1};
  const auto channel = [&](int column) {
    double sum = 0;
    for (std::size_t i = 0; i < matrix.size(); ++i) sum += row[i] * matrix[i][column];
    return ToChannel(sum);
  };
  return PackArgb(channel(3), channel(0), channel(1), channel(2));
}

// Both bounds are inclusive and each channel is tested by itself; alpha plays no part.
bool IsBetween(TArgb color, TArgb low, TArgb high) {
  const auto within = [=](int (*channel)(QRgb)) {
    return channel(color) >= channel(low) && channel(color) <= channel(high);
  };
  return within(qRed) && within(qGreen) && within(qBlue);
}

// An unreadable file gives an invalid colour space, as does a file that holds no usable profile,
// so the caller has one case to test.
QColorSpace ReadProfile(const QString& fileName) {
  try {
    return QColorSpace::fromIccProfile(ReadFile(fileName));
  } catch (const EFileError&) {
    return {};
  }
}

}  // namespace

// Bytes that do not decode leave the picture empty with UnknownImageFormat. The pixel format is
// taken from the picture as decoded, before any conversion to sRGB, so it describes the source.
TGPImage::TGPImage(const QByteArray& bytes, bool useEmbeddedColorManagement) {
  const QImage image = DecodeImage(bytes);
  if (StoreStatus(image.isNull() ? UnknownImageFormat : Ok) != Ok) return;
  const bool converts = useEmbeddedColorManagement && image.colorSpace().isValid();
  bitmap = TBitmap(converts ? image.convertedToColorSpace(QColorSpace::SRgb) : image);
  format = ImageFormatOf(bytes);
  pixelFormat = format == ifGIF ? 8 << 8 | kPixelFormatIndexed : PixelFormatOf(image);  // Qt expands a GIF
}

// A picture made this way has the format ifMemoryBMP, for which Save has no codec: it must be
// saved under another format.
TGPImage::TGPImage(const TBitmap& picture) : bitmap(picture) {
  if (Require(!picture.Empty()) != Ok) return;
  pixelFormat = kPixelFormat32bppArgb;
  format = ifMemoryBMP;
}

// A file that cannot be read gives an empty picture with FileNotFound; one that reads but does not
// decode gives UnknownImageFormat from the constructor.
TGPImage TGPImage::FromFile(const QString& fileName, bool useEmbeddedColorManagement) {
  try {
    return TGPImage(ReadFile(fileName), useEmbeddedColorManagement);
  } catch (const EFileError&) {
    TGPImage missing;
    missing.StoreStatus(FileNotFound);
    return missing;
  }
}

// Stretches to exactly the given size without keeping the proportions. The result is a memory
// picture and does not inherit the source's file format.
TGPImage TGPImage::GetThumbnailImage(int width, int height) const {
  if (bitmap.Empty()) return TGPImage(bitmap);
  return TGPImage(TBitmap(bitmap.Image().scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// The remainder by 4 counts clockwise quarter turns, and values from RotateNoneFlipX on also
// mirror left to right after the turn. With GDI+'s numbering, 5 is one quarter turn and then the
// mirroring. Flips top to bottom need no case, being a half turn plus this mirroring.
TGPStatus TGPImage::RotateFlip(TGPRotateFlipType type) {
  const QImage turned = bitmap.Image().transformed(QTransform().rotate(90 * (type % 4)));
  bitmap = TBitmap(turned.mirrored(type >= RotateNoneFlipX, false));
  return Require(!bitmap.Empty());
}

TGPStatus TGPImage::Save(QIODevice& stream, TGPImageFormat fileFormat) const {
  static const std::map<TGPImageFormat, const char*> codecs = {
      {ifBMP, "bmp"}, {ifJPEG, "jpeg"}, {ifPNG, "png"}, {ifTIFF, "tiff"}, {ifIcon, "ico"}};
  if (bitmap.Empty()) return Require(false);
  if (fileFormat != ifGIF && !codecs.contains(fileFormat)) return StoreStatus(NotImplemented);
  // Encoded whole first, because some codecs report success after their device refused a write, and a file's
  // buffered write fails only when it is flushed.
  QBuffer encoded;
  encoded.open(QIODevice::WriteOnly);
  const bool made = fileFormat == ifGIF ? WriteGif(bitmap.Image(), encoded)
                                        : QImageWriter(&encoded, codecs.at(fileFormat)).write(bitmap.Image());
  const QByteArray& bytes = encoded.data();
  auto* const file = qobject_cast<QFileDevice*>(&stream);
  // If encoding fails, nothing reaches the stream. A short write counts as a failure too.
  const bool written = made && stream.write(bytes) == bytes.size() && (!file || file->flush());
  return StoreStatus(written ? Ok : Win32Error);
}

// Encodes into memory first, so an encoding failure leaves an existing file untouched. Each call
// restarts the page list; a failed save or one in another format clears the TIFF name, after which
// SaveAdd refuses pages.
TGPStatus TGPImage::Save(const QString& fileName, TGPImageFormat fileFormat) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  TGPStatus status = Save(buffer, fileFormat);
  if (status == Ok) status = WriteFile(fileName, buffer.data());
  savedTiff = status == Ok && fileFormat == ifTIFF ? fileName : QString();
  savedPages = {bitmap.Image()};
  return status;
}

// Rewrites the whole file with all pages so far plus the new one, so every page stays in memory
// and each add costs more than the last.
TGPStatus TGPImage::SaveAdd(const TGPImage* page) {
  if (!page || page->bitmap.Empty() || savedTiff.isEmpty()) return Require(false);
  // A page joins the list only once the file holds it, so that a failed add is not written with the next one.
  std::vector<QImage> pages = savedPages;
  pages.push_back(page->bitmap.Image());
  const TGPStatus status = WriteFile(savedTiff, MultiPageTiff(pages));
  if (status == Ok) savedPages = std::move(pages);
  return status;
}

TGPStatus TGPImage::WriteFile(const QString& fileName, const QByteArray& bytes) const {
  try {
    SaveFile(fileName, bytes);
    return Ok;
  } catch (const EFileError&) {
    return StoreStatus(Win32Error);
  }
}

// Formats without alpha start as opaque black.
TGPBitmap::TGPBitmap(int width, int height, int format) : TGPImage(TBitmap(width, height)) {
  if (bitmap.Empty()) return;
  pixelFormat = format;
  if (!HasAlphaChannel()) bitmap.MutableImage().fill(Qt::black);
}

// Reads from the stream's current position to its end.
TGPBitmap TGPBitmap::FromStream(QIODevice& stream, bool useEmbeddedColorManagement) {
  if (!stream.isReadable()) return TGPBitmap(0, 0);  // an empty picture answers InvalidParameter
  return TGPBitmap(stream.readAll(), useEmbeddedColorManagement);
}

// Outside the picture, `color` is left unchanged.
TGPStatus TGPBitmap::GetPixel(int x, int y, TArgb& color) const {
  if (!bitmap.Image().valid(x, y)) return Require(false);
  color = bitmap.Image().pixelColor(x, y).rgba();
  return Ok;
}

// Without an alpha channel the alpha of `color` is ignored and the pixel becomes opaque:
// 0x00FF0000 is stored as solid red.
TGPStatus TGPBitmap::SetPixel(int x, int y, TArgb color) {
  if (!bitmap.Image().valid(x, y)) return Require(false);
  bitmap.MutableImage().setPixelColor(x, y, HasAlphaChannel() ? QColor::fromRgba(color) : QColor::fromRgb(color));
  return Ok;
}

// Lays the picture over a plain `background`, which shows through wherever the picture is
// transparent.
TBitmap TGPBitmap::GetHBITMAP(TArgb background) const {
  TBitmap flat(Width(), Height());
  if (flat.Empty()) return flat;
  flat.MutableImage().fill(QColor::fromRgba(background));
  // The temporary painter ends with this statement, so painting is finished before `flat` is
  // returned.
  QPainter(&flat.MutableImage()).drawImage(0, 0, bitmap.Image());
  return flat;
}

// The order of the steps matters: the key is tested on the incoming colour, before remapping,
// while the matrix, gamma and threshold each work on the result of the step before. This overload
// ignores the output channel's profile; the one for spans applies it.
TArgb TGPColorAdjustment::Apply(TArgb color) const {
  if (NoOp) return color;
  if (ColorKey && IsBetween(color, ColorKey->first, ColorKey->second)) return 0;
  // The whole value must match, alpha included, and the first matching entry wins.
  if (const auto entry = std::ranges::find(RemapTable, color, &TGPColorMap::OldColor); entry != RemapTable.end())
    color = entry->NewColor;
  // Whether a colour is grey is judged after remapping. In the default mode greys take the colour
  // matrix as well; with SkipGrays 0xFF808080 stays as it is while 0xFF808081 is multiplied; with
  // AltGray greys take the grey matrix.
  if (!qIsGray(color) || MatrixFlags == ColorMatrixFlagsDefault) {
    if (ColorMatrix) color = Multiplied(color, *ColorMatrix);
  } else if (MatrixFlags == ColorMatrixFlagsAltGray && GrayMatrix) {
    color = Multiplied(color, *GrayMatrix);
  }
  // A gamma of 2 turns 64 into 16, since (64 / 255)² × 255 is about 16.06.
  if (Gamma) color = MapChannels(color, [this](int value) { return ToChannel(std::pow(value / 255.0, *Gamma)); });
  // At a threshold of 0.5 the limit is 127.5, so 128 becomes 255 and 127 becomes 0.
  if (Threshold) color = MapChannels(color, [this](int value) { return value > *Threshold * 255 ? 255 : 0; });
  return OutputChannel ? Separated(color, *OutputChannel) : color;
}

void TGPColorAdjustment::Apply(std::span<TArgb> colors) const {
  if (NoOp) return;
  if (!OutputChannel || OutputChannelColorProfile.isEmpty()) {
    for (TArgb& color : colors) color = Apply(color);
    return;
  }
  // The inks come from the colours as the profile's space holds them, after every other step.
  TGPColorAdjustment before = *this;
  // Without its output channel the copy runs the other steps and stops short of the separation,
  // which has to follow the profile conversion.
  before.OutputChannel.reset();
  const QColorSpace profile = ReadProfile(OutputChannelColorProfile);
  // An invalid profile gives a default transform, which leaves colours unchanged, so separation
  // still takes place.
  const QColorTransform toProfile =
      profile.isValid() ? QColorSpace(QColorSpace::SRgb).transformationToColorSpace(profile) : QColorTransform();
  for (TArgb& color : colors) color = Separated(toProfile.map(before.Apply(color)), *OutputChannel);
}

// Shows one ink as a grey where more ink is darker. Pure red has full magenta and no cyan, so its
// magenta channel is black and its cyan channel white. `channel` indexes the array and must lie
// within its four inks.
TArgb TGPColorAdjustment::Separated(TArgb color, TGPColorChannelFlags channel) {
  const QColor inks = QColor(color).toCmyk();
  const int ink = std::array{inks.cyan(), inks.magenta(), inks.yellow(), inks.black()}[channel];
  return MapChannels(color, [ink](int) { return 255 - ink; });
}

// Creates a kind's steps on first use. They start empty rather than as a copy of the default
// kind's, and from then on the kind no longer follows the default. An unknown kind gets a scratch
// object, cleared on each such call, so the reference can still be written to.
TGPColorAdjustment& TGPImageAttributes::Adjustment(TGPColorAdjustType type) {
  if (Require(IsKind(type)) != Ok) return discarded = {};
  return adjustments[type] ? *adjustments[type] : adjustments[type].emplace();
}

bool TGPImageAttributes::IsKind(TGPColorAdjustType type) {
  return type >= ColorAdjustTypeDefault && type <= ColorAdjustTypeText;
}

// A kind's own steps replace the default ones entirely; the two are not merged. Null means that
// nothing is to be adjusted.
const TGPColorAdjustment* TGPImageAttributes::StepsFor(TGPColorAdjustType type) const {
  if (!IsKind(type)) return nullptr;
  const auto& steps = adjustments[adjustments[type] ? type : ColorAdjustTypeDefault];
  return steps ? &*steps : nullptr;
}

// The Clear methods come through here as well, so clearing a step of a kind without its own steps
// gives it empty ones that hide the default.
TGPStatus TGPImageAttributes::Change(TGPColorAdjustType type, bool valid,
                                     const std::function<void(TGPColorAdjustment&)>& change) {
  // A refused value leaves everything as it was, also a kind that has no adjustments of its own yet.
  if (Require(valid && IsKind(type)) != Ok) return InvalidParameter;
  change(Adjustment(type));
  return Ok;
}

// Leaves the kind with empty steps of its own, which shields it from the default adjustments.
// Reset instead removes them, so the kind follows the default again.
TGPStatus TGPImageAttributes::SetToIdentity(TGPColorAdjustType type) {
  return Change(type, true, [](TGPColorAdjustment& steps) { steps = {}; });
}

TGPStatus TGPImageAttributes::Reset(TGPColorAdjustType type) {
  if (Require(IsKind(type)) != Ok) return InvalidParameter;
  adjustments[type].reset();
  return Ok;
}

// AltGray is refused because this call brings no grey matrix; SetColorMatrices accepts it.
TGPStatus TGPImageAttributes::SetColorMatrix(const TGPColorMatrix& colorMatrix, TGPColorMatrixFlags mode,
                                             TGPColorAdjustType type) {
  return Change(type, mode == ColorMatrixFlagsDefault || mode == ColorMatrixFlagsSkipGrays, [&](auto& steps) {
    steps.ColorMatrix = colorMatrix;
    steps.GrayMatrix.reset();
    steps.MatrixFlags = mode;
  });
}

TGPStatus TGPImageAttributes::SetColorMatrices(const TGPColorMatrix& colorMatrix, const TGPColorMatrix& grayMatrix,
                                               TGPColorMatrixFlags mode, TGPColorAdjustType type) {
  return Change(type, mode >= ColorMatrixFlagsDefault && mode <= ColorMatrixFlagsAltGray, [&](auto& steps) {
    steps.ColorMatrix = colorMatrix;
    steps.GrayMatrix = grayMatrix;
    steps.MatrixFlags = mode;
  });
}

TGPStatus TGPImageAttributes::ClearColorMatrix(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) {
    steps.ColorMatrix.reset();
    steps.GrayMatrix.reset();
    steps.MatrixFlags = ColorMatrixFlagsDefault;
  });
}

// Any finite value is accepted. From 1 upwards every channel becomes 0, and below 0 every channel
// becomes 255.
TGPStatus TGPImageAttributes::SetThreshold(double threshold, TGPColorAdjustType type) {
  return Change(type, std::isfinite(threshold), [=](auto& steps) { steps.Threshold = threshold; });
}

TGPStatus TGPImageAttributes::ClearThreshold(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.Threshold.reset(); });
}

TGPStatus TGPImageAttributes::SetGamma(double gamma, TGPColorAdjustType type) {
  // Zero would turn every channel to 255, and a negative power of a zero channel is infinite. NaN
  // fails the first comparison.
  return Change(type, gamma > 0 && std::isfinite(gamma), [=](auto& steps) { steps.Gamma = gamma; });
}

TGPStatus TGPImageAttributes::ClearGamma(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.Gamma.reset(); });
}

// The other steps are kept, so ClearNoOp brings them back into force.
TGPStatus TGPImageAttributes::SetNoOp(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.NoOp = true; });
}

TGPStatus TGPImageAttributes::ClearNoOp(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.NoOp = false; });
}

// If `low` exceeds `high` in any of red, green or blue, the key matches no colour.
TGPStatus TGPImageAttributes::SetColorKey(TArgb low, TArgb high, TGPColorAdjustType type) {
  return Change(type, true, [=](auto& steps) { steps.ColorKey = {low, high}; });
}

TGPStatus TGPImageAttributes::ClearColorKey(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.ColorKey.reset(); });
}

TGPStatus TGPImageAttributes::SetOutputChannel(TGPColorChannelFlags channelFlags, TGPColorAdjustType type) {
  // Leaving out ColorChannelFlagsLast keeps the value within the array that Separated indexes.
  return Change(type, channelFlags >= ColorChannelFlagsC && channelFlags < ColorChannelFlagsLast,
                [=](auto& steps) { steps.OutputChannel = channelFlags; });
}

TGPStatus TGPImageAttributes::ClearOutputChannel(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.OutputChannel.reset(); });
}

// The file is read here to check it, but just its name is kept. It is read again whenever a span
// of colours is separated, so it must stay in place for the conversion to go on working.
TGPStatus TGPImageAttributes::SetOutputChannelColorProfile(const QString& colorProfileFilename,
                                                           TGPColorAdjustType type) {
  QByteArray profile;
  try {
    profile = ReadFile(colorProfileFilename);
  } catch (const EFileError&) {
    return StoreStatus(FileNotFound);
  }
  const QColorSpace space = QColorSpace::fromIccProfile(profile);
  return Change(type, space.isValid(), [&](auto& steps) { steps.OutputChannelColorProfile = colorProfileFilename; });
}

TGPStatus TGPImageAttributes::ClearOutputChannelColorProfile(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.OutputChannelColorProfile.clear(); });
}

// Replaces the earlier table with a copy, so the caller's entries need not outlive the call. An
// empty table is refused; ClearRemapTable removes one.
TGPStatus TGPImageAttributes::SetRemapTable(std::span<const TGPColorMap> map, TGPColorAdjustType type) {
  return Change(type, !map.empty(), [&](auto& steps) { steps.RemapTable.assign(map.begin(), map.end()); });
}

TGPStatus TGPImageAttributes::ClearRemapTable(TGPColorAdjustType type) {
  return Change(type, true, [](auto& steps) { steps.RemapTable.clear(); });
}

// Applies to the whole object rather than to one kind of drawing.
TGPStatus TGPImageAttributes::SetWrapMode(TGPWrapMode wrap, TArgb color, bool /*clamp*/) {
  if (Require(wrap >= WrapModeTile && wrap <= WrapModeClamp) != Ok) return InvalidParameter;
  WrapMode = wrap;
  ClampColor = color;
  return Ok;
}

// Changes the palette in place; with no steps for the kind it stays as it was and the answer is
// still Ok.
TGPStatus TGPImageAttributes::GetAdjustedPalette(std::span<TArgb> palette, TGPColorAdjustType type) const {
  if (Require(!palette.empty() && IsKind(type)) != Ok) return InvalidParameter;
  if (const TGPColorAdjustment* steps = StepsFor(type)) steps->Apply(palette);
  return Ok;
}

QImage TGPImageAttributes::Adjusted(const QImage& image, TGPColorAdjustType type) const {
  const TGPColorAdjustment* steps = StepsFor(type);
  if (!steps || steps->NoOp || image.isNull()) return image;
  // ARGB32 keeps the colours unmultiplied by alpha, as the steps expect. Calling bits() below
  // detaches the copy, so the caller's picture does not change.
  QImage adjusted = image.convertToFormat(QImage::Format_ARGB32);
  // Rows of 32-bit pixels lie end to end, so one pass covers the picture and reads a colour profile once.
  steps->Apply(
      {reinterpret_cast<TArgb*>(adjusted.bits()), static_cast<std::size_t>(adjusted.sizeInBytes()) / sizeof(TArgb)});
  return adjusted;
}
