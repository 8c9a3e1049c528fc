// Pictures that keep the untouched bytes of their file.
#pragma once

#include <QRectF>

#include "platform/Canvas.h"
#include "widgets/faders/Parts.h"
#include "widgets/faders/drawing/ImageFile.h"

class QIODevice;
class TGPGraphics;
class TGPGraphicsPath;

/// The bytes of a BMP, PNG, JPEG, GIF, TIFF, icon or SVG file, decoded once when they are set. Bytes that cannot be
/// decoded leave the picture empty. In a form it is a file under resources/pictures; in a stream, the property "Data".
class TEncodedPicture : public TPersistent {
  Q_OBJECT

 public:
  bool Empty() const { return decoded.Empty(); }
  int Width() const { return size.width(); }
  int Height() const { return size.height(); }
  bool GetEmpty() const { return Empty(); }
  int GetWidth() const { return Width(); }
  int GetHeight() const { return Height(); }
  // The size is the picture's own: both leave it as it is.
  void SetWidth(int) {}
  void SetHeight(int) {}
  QSize Size() const { return size; }
  const TBitmap& Decoded() const { return decoded; }
  const QByteArray& Bytes() const { return bytes; }
  /// Takes the size from the held bytes again; false when there are none.
  bool GetImageSizes();

  /// Copies another picture; one that this class cannot take empties it, and null also raises OnClear.
  void Assign(const QObject* source);
  void Assign(const TBitmap& source);

  // Each answers whether there is a picture now. Only a missing numbered resource throws, with EFileError.
  bool LoadFromBytes(const QByteArray& fileBytes);
  bool LoadFromFile(const QString& fileName);
  bool LoadFromStream(QIODevice* stream);
  bool LoadFromResourceName(const QString& name);
  bool LoadFromResourceID(int id);
  /// "res://name" or "file://path", in any case; anything else leaves the picture as it is.
  bool LoadFromURL(const QString& url);
  void SaveToStream(QIODevice* stream) const;
  /// The stored form: the file's bytes as they stand, read without OnChange and written whole.
  void ReadData(QIODevice* stream);
  void WriteData(QIODevice* stream) const { SaveToStream(stream); }
  // The clipboard does not carry these pictures: both leave the picture and the clipboard as they are.
  void LoadFromClipboardFormat() const {}
  void SaveToClipboardFormat() const {}

  /// A BMP leaves out the colour of its bottom-left pixel; other formats have their own transparency.
  virtual void Draw(TCanvas& canvas, const TRect& rect) const;
  void Draw(TCanvas& canvas, int x, int y) const { Draw(canvas, TRect::Bounds(x, y, Width(), Height())); }

  void DefineProperties(TFiler& filer) override;

 signals:
  void OnClear(QObject* sender);

 protected:
  virtual bool Accepts(const TEncodedPicture& source) const = 0;
  /// Whether a stream without bytes empties the picture or is ignored.
  virtual bool TakesEmptyStream() const { return true; }
  bool IsBmp() const { return ImageFormatOf(bytes) == ifBMP; }
  const TBitmap& CornerKeyed() const { return cornerKeyed; }

  QSize size{0, 0};

 private:
  void Hold(const QByteArray& fileBytes, const TBitmap& picture);
  void Decode(const QByteArray& fileBytes);

  QByteArray bytes;
  TBitmap decoded;
  TBitmap cornerKeyed;
};

/// The picture of faders and of the picture control.
class TGDIPPicture : public TEncodedPicture {
  Q_OBJECT
  PUBLISHED(TColor, BackgroundColor, clBlack)  // kept; the picture is drawn with its own transparency
  PUBLISHED(bool, DoubleBuffered, false)       // kept; painting goes through a back buffer anyway

 public:
  void DrawImage(TGPGraphics& graphics, int x, int y) const { DrawImageRect(graphics, x, y, Width(), Height()); }
  void DrawImageRect(TGPGraphics& graphics, int x, int y, int width, int height) const;

 protected:
  bool Accepts(const TEncodedPicture& source) const override;
};

enum TTransparentMode { tmAuto, tmFixed };

/// The picture of fills, side buttons and the splash screen, whose transparent colour can be chosen.
class TKeyedPicture : public TEncodedPicture {
  Q_OBJECT

 public:
  /// Whether GDIPDraw leaves a colour of a BMP out, and which: the bottom-left pixel's, or TransparentColor.
  bool Transparent = false;
  TTransparentMode TransparentMode = tmAuto;
  TColor TransparentColor = clWhite;
  QString ID;

  /// Takes the size from the header of the named file, unless the picture is empty. Throws EFileError.
  bool GetImageSizesFromFileName(const QString& fileName);

  using TEncodedPicture::Draw;
  /// A BMP keeps its natural size.
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  /// A BMP with a transparent colour keeps its natural size in the first form only.
  void GDIPDraw(TGPGraphics& graphics, const TRect& rect) const;
  void GDIPDraw(TGPGraphics& graphics, const QRectF& rect) const;
  /// Tiles the area, from the origin of the surface.
  void FillRect(TGPGraphics& graphics, const QRectF& rect) const;
  void FillPath(TGPGraphics& graphics, const TGPGraphicsPath& path) const;

  // As the file has them.
  int PixelFormat() const;
  int PixelDepth() const;
  bool HasAlpha() const;
  bool HasPalette() const;

 protected:
  bool Accepts(const TEncodedPicture&) const override { return true; }
  bool TakesEmptyStream() const override { return false; }

 private:
  bool IsKeyed() const { return Transparent && IsBmp(); }
};
