// Pictures for smooth drawing, and the colour adjustments that they can be drawn with.
#pragma once

#include <vector>

#include "platform/Bitmap.h"
#include "widgets/faders/drawing/GpTypes.h"
#include "widgets/faders/drawing/ImageFile.h"

class QIODevice;

/// A pixel format holds its bits per pixel in bits 8 to 15, and these flags.
constexpr int kPixelFormatIndexed = 1 << 16;
constexpr int kPixelFormatAlpha = 1 << 18;
constexpr int kPixelFormat32bppArgb = 0x26200A;

/// Clockwise turns, then a flip from left to right.
enum TGPRotateFlipType {
  RotateNoneFlipNone,
  Rotate90FlipNone,
  Rotate180FlipNone,
  Rotate270FlipNone,
  RotateNoneFlipX,
  Rotate90FlipX,
  Rotate180FlipX,
  Rotate270FlipX,
};

/// A picture, of 0 x 0 pixels when it could not be made.
class TGPImage : public TGdiplusBase {
 public:
  TGPImage() = default;
  /// From the bytes of a picture file. With colour management, a profile in the file converts its colours to sRGB.
  explicit TGPImage(const QByteArray& bytes, bool useEmbeddedColorManagement = false);
  explicit TGPImage(const TBitmap& picture);
  static TGPImage FromFile(const QString& fileName, bool useEmbeddedColorManagement = false);

  int Width() const { return bitmap.Width(); }
  int Height() const { return bitmap.Height(); }
  const TBitmap& Bitmap() const { return bitmap; }
  TGPImageFormat GetFormat() const { return format; }
  int GetPixelFormat() const { return pixelFormat; }
  int GetPixelDepth() const { return pixelFormat >> 8 & 0xFF; }
  bool HasPalette() const { return pixelFormat & kPixelFormatIndexed; }
  bool HasAlphaChannel() const { return pixelFormat & kPixelFormatAlpha; }

  TGPImage GetThumbnailImage(int width, int height) const;
  TGPStatus RotateFlip(TGPRotateFlipType type);

  /// NotImplemented for metafiles, which cannot be written; Win32Error when the file cannot be written.
  TGPStatus Save(QIODevice& stream, TGPImageFormat fileFormat) const;
  TGPStatus Save(const QString& fileName, TGPImageFormat fileFormat);
  /// Appends a page to the TIFF file that was saved last.
  TGPStatus SaveAdd(const TGPImage* page);

 protected:
  friend class TGPGraphics;

  TBitmap bitmap;
  int pixelFormat = 0;

 private:
  TGPStatus WriteFile(const QString& fileName, const QByteArray& bytes) const;

  TGPImageFormat format = ifUndefined;
  QString savedTiff;
  std::vector<QImage> savedPages;
};

/// A picture whose pixels can be read and written.
class TGPBitmap : public TGPImage {
 public:
  using TGPImage::TGPImage;
  /// Transparent, or black for a format without alpha.
  TGPBitmap(int width, int height, int format = kPixelFormat32bppArgb);

  TGPStatus GetPixel(int x, int y, TArgb& color) const;
  TGPStatus SetPixel(int x, int y, TArgb color);
  /// The picture laid over a background colour, for a TCanvas.
  TBitmap GetHBITMAP(TArgb background) const;
};

enum TGPColorAdjustType {
  ColorAdjustTypeDefault,
  ColorAdjustTypeBitmap,
  ColorAdjustTypeBrush,
  ColorAdjustTypePen,
  ColorAdjustTypeText,
};
enum TGPColorMatrixFlags { ColorMatrixFlagsDefault, ColorMatrixFlagsSkipGrays, ColorMatrixFlagsAltGray };
enum TGPColorChannelFlags { ColorChannelFlagsC, ColorChannelFlagsM, ColorChannelFlagsY, ColorChannelFlagsK };
/// Multiplies the row (red, green, blue, alpha, 1), each from 0 to 1.
using TGPColorMatrix = std::array<std::array<double, 5>, 5>;

/// The steps by which colours are changed, in the order in which they act. Resetting a step clears it.
struct TGPColorAdjustment {
  bool NoOp = false;                                // suspends all of them
  std::optional<std::pair<TArgb, TArgb>> ColorKey;  // colours between these two become transparent
  std::vector<std::pair<TArgb, TArgb>> RemapTable;
  std::optional<TGPColorMatrix> ColorMatrix;
  TGPColorMatrixFlags MatrixFlags = ColorMatrixFlagsDefault;
  std::optional<TGPColorMatrix> GrayMatrix;
  std::optional<double> Gamma;
  std::optional<double> Threshold;                    // a channel above it becomes full, any other 0
  std::optional<TGPColorChannelFlags> OutputChannel;  // shows one ink as a grey picture
  QString OutputChannelColorProfile;                  // an ICC file, for the colours that the inks are taken from

  TArgb Apply(TArgb color) const;
};

/// Colour adjustments by kind of drawing. A kind that has none of its own takes the default ones.
class TGPImageAttributes : public TGdiplusBase {
 public:
  TGPColorAdjustment& Adjustment(TGPColorAdjustType type = ColorAdjustTypeDefault);
  void SetColorKey(TArgb low, TArgb high, TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Leaves the kind unadjusted, or hands it back to the default.
  void SetToIdentity(TGPColorAdjustType type = ColorAdjustTypeDefault) { adjustments[type].emplace(); }
  void Reset(TGPColorAdjustType type = ColorAdjustTypeDefault) { adjustments[type].reset(); }

  /// What a source rectangle shows where it reaches beyond the picture.
  TGPWrapMode WrapMode = WrapModeClamp;
  TArgb ClampColor = 0;

  TGPStatus GetAdjustedPalette(std::span<TArgb> palette, TGPColorAdjustType type) const;
  QImage Adjusted(const QImage& image, TGPColorAdjustType type) const;

 private:
  std::array<std::optional<TGPColorAdjustment>, ColorAdjustTypeText + 1> adjustments;
};
