// Pictures for smooth drawing, and the colour adjustments that they can be drawn with.
#pragma once

#include <functional>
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
  int GetWidth() const { return Width(); }
  int GetHeight() const { return Height(); }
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
  /// From the rest of a picture file's bytes in `stream`; InvalidParameter when it cannot be read.
  static TGPBitmap FromStream(QIODevice& stream, bool useEmbeddedColorManagement = false);

  TGPStatus GetPixel(int x, int y, TArgb& color) const;
  TGPStatus SetPixel(int x, int y, TArgb color);
  /// The picture laid over a background colour, for a TCanvas.
  TBitmap GetHBITMAP(TArgb background) const;
};

enum TGPColorAdjustType {
  ColorAdjustTypeDefault,
  ColorAdjustTypeBitmap,  // pictures drawn with DrawImage
  ColorAdjustTypeBrush,   // the tiles of texture brushes made with attributes
  ColorAdjustTypePen,
  ColorAdjustTypeText,
};
/// Whether grey colours (red = green = blue) go through the colour matrix, are left alone, or take the grey one.
enum TGPColorMatrixFlags { ColorMatrixFlagsDefault, ColorMatrixFlagsSkipGrays, ColorMatrixFlagsAltGray };
/// The ink that an output channel shows; Last stands for none.
enum TGPColorChannelFlags {
  ColorChannelFlagsC,
  ColorChannelFlagsM,
  ColorChannelFlagsY,
  ColorChannelFlagsK,
  ColorChannelFlagsLast,
};
/// Multiplies the row (red, green, blue, alpha, 1), each from 0 to 1.
using TGPColorMatrix = std::array<std::array<double, 5>, 5>;
/// One entry of a remap table: pixels of exactly OldColor, alpha included, are drawn in NewColor.
struct TGPColorMap {
  TArgb OldColor;
  TArgb NewColor;
};

/// The steps by which colours are changed, in the order in which they act. Resetting a step clears it.
struct TGPColorAdjustment {
  bool NoOp = false;                                // suspends all of them
  std::optional<std::pair<TArgb, TArgb>> ColorKey;  // colours between these two become transparent
  std::vector<TGPColorMap> RemapTable;
  std::optional<TGPColorMatrix> ColorMatrix;
  TGPColorMatrixFlags MatrixFlags = ColorMatrixFlagsDefault;
  std::optional<TGPColorMatrix> GrayMatrix;
  std::optional<double> Gamma;
  std::optional<double> Threshold;                    // a channel above it becomes full, any other 0
  std::optional<TGPColorChannelFlags> OutputChannel;  // shows one ink as a grey picture
  /// An RGB profile whose colour space the inks of the output channel are separated from.
  QString OutputChannelColorProfile;

  TArgb Apply(TArgb color) const;
  /// All the steps on each colour, with the output channel's inks taken in the space of its profile.
  void Apply(std::span<TArgb> colors) const;

 private:
  static TArgb Separated(TArgb color, TGPColorChannelFlags channel);
};

/// Colour adjustments by kind of drawing. A kind that has none of its own takes the default ones. They take effect
/// when a picture is drawn with the attributes (DrawImage with a source rectangle) or tiles a brush made with them.
class TGPImageAttributes : public TGdiplusBase {
 public:
  /// A copy, with this one's remembered status.
  TGPImageAttributes Clone() const { return *this; }
  /// The kind's own adjustments, made on first use. A kind out of range gives InvalidParameter and a blank set that
  /// nothing reads.
  TGPColorAdjustment& Adjustment(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Leaves the kind unadjusted, or hands it back to the default.
  TGPStatus SetToIdentity(TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus Reset(TGPColorAdjustType type = ColorAdjustTypeDefault);

  /// InvalidParameter for ColorMatrixFlagsAltGray, which needs a grey matrix.
  TGPStatus SetColorMatrix(const TGPColorMatrix& colorMatrix, TGPColorMatrixFlags mode = ColorMatrixFlagsDefault,
                           TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus SetColorMatrices(const TGPColorMatrix& colorMatrix, const TGPColorMatrix& grayMatrix,
                             TGPColorMatrixFlags mode = ColorMatrixFlagsDefault,
                             TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearColorMatrix(TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearColorMatrices(TGPColorAdjustType type = ColorAdjustTypeDefault) { return ClearColorMatrix(type); }
  /// From 0 to 1: a channel above the threshold is drawn full, any other as 0.
  TGPStatus SetThreshold(double threshold, TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearThreshold(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Each channel, from 0 to 1, is raised to the power `gamma`, which must be above 0.
  TGPStatus SetGamma(double gamma, TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearGamma(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Suspends the kind's adjustments without forgetting them.
  TGPStatus SetNoOp(TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearNoOp(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Colours whose red, green and blue each lie between those of `low` and `high` become transparent.
  TGPStatus SetColorKey(TArgb low, TArgb high, TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearColorKey(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Shows the amount of one ink as a grey picture: white where none is needed, black where it is full.
  TGPStatus SetOutputChannel(TGPColorChannelFlags channelFlags, TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearOutputChannel(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// Separates the inks from the colours as the profile's RGB space gives them. FileNotFound when the file cannot
  /// be read, InvalidParameter when it is no RGB profile (an ink profile needs colour management that is not at
  /// hand); either way the profile is not taken.
  TGPStatus SetOutputChannelColorProfile(const QString& colorProfileFilename,
                                         TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearOutputChannelColorProfile(TGPColorAdjustType type = ColorAdjustTypeDefault);
  /// InvalidParameter for an empty map.
  TGPStatus SetRemapTable(std::span<const TGPColorMap> map, TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus ClearRemapTable(TGPColorAdjustType type = ColorAdjustTypeDefault);
  TGPStatus SetBrushRemapTable(std::span<const TGPColorMap> map) { return SetRemapTable(map, ColorAdjustTypeBrush); }
  TGPStatus ClearBrushRemapTable() { return ClearRemapTable(ColorAdjustTypeBrush); }
  /// What a source rectangle shows where it reaches beyond the picture: the picture repeated, or `color`.
  /// `clamp` is kept for callers that pass it and changes nothing.
  TGPStatus SetWrapMode(TGPWrapMode wrap, TArgb color = 0, bool clamp = false);

  TGPWrapMode WrapMode = WrapModeClamp;
  TArgb ClampColor = 0;

  TGPStatus GetAdjustedPalette(std::span<TArgb> palette, TGPColorAdjustType type) const;
  QImage Adjusted(const QImage& image, TGPColorAdjustType type) const;

 private:
  static bool IsKind(TGPColorAdjustType type);
  /// The adjustments that act on the kind: its own, or else the default ones; null for none.
  const TGPColorAdjustment* StepsFor(TGPColorAdjustType type) const;
  /// Runs `change` on the kind's own adjustments, which it first makes, unless the arguments are refused.
  TGPStatus Change(TGPColorAdjustType type, bool valid, const std::function<void(TGPColorAdjustment&)>& change);

  std::array<std::optional<TGPColorAdjustment>, ColorAdjustTypeText + 1> adjustments;
  TGPColorAdjustment discarded;
};
