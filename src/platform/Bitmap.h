// Pictures held by value, and lists of them.
#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Geometry.h"

class QPainter;

/// A picture that is cheap to copy: pixels with alpha, or an SVG drawing that is rendered once per size and scale.
class TBitmap {
 public:
  TBitmap() = default;
  /// A transparent picture; `scale` is its device pixels per logical pixel.
  TBitmap(int width, int height, double scale = 1);
  explicit TBitmap(QImage image);

  /// A file under resources/pictures. In "button-up.svg#3D8BFD" the colour stands for the drawing's `currentColor`.
  /// A drawing whose root has `data-slice="N"` keeps N pixels at each edge unstretched. Throws EFileError.
  static TBitmap FromResource(const QString& name);
  /// The bytes of a picture file; empty when they cannot be decoded.
  static TBitmap FromBytes(const QByteArray& bytes);
  /// The picture as a file that FromBytes reads: SVG for a drawing, else PNG.
  QByteArray ToBytes() const;

  /// True for copies of one picture, without comparing pixels.
  bool operator==(const TBitmap& other) const;
  bool Empty() const { return Width() <= 0 || Height() <= 0; }
  int Width() const;
  int Height() const;
  TRect Rect() const { return {0, 0, Width(), Height()}; }

  /// The pixels; a drawing gives them at its natural size and scale 1.
  const QImage& Image() const;
  /// The pixels for writing. A drawing becomes plain pixels.
  QImage& MutableImage();
  /// clNone outside the picture and where it is fully transparent.
  TColor Pixel(int x, int y) const;
  /// A copy in which `color` is transparent. Drawings carry their own alpha and are returned as they are.
  [[nodiscard]] TBitmap Keyed(TColor color) const;

  /// The colour table of a picture that was read with indexed colours; empty for one of full colour.
  const std::vector<TColor>& Palette() const { return palette; }

  /// Stretches the picture over `target`, sharp at the painter's scale.
  void Draw(QPainter& painter, const TRect& target) const;

 private:
  class Drawing;
  QImage image;
  std::shared_ptr<Drawing> drawing;
  std::vector<TColor> palette;
};

/// Numbered pictures of one size. In a form: `Pictures="a.svg|b.svg"`.
class TImageList : public TComponent {
  Q_OBJECT
  PUBLISHED(int, Width, 16)
  PUBLISHED(int, Height, 16)

  using TComponent::TComponent;
  int Count() const { return static_cast<int>(pictures.size()); }
  int Add(const TBitmap& picture);
  void Delete(int index);
  void Clear();
  /// Empty for an index out of range.
  TBitmap Picture(int index) const;
  /// Draws nothing for an index out of range; a disabled picture is faded.
  void Draw(class TCanvas& canvas, int x, int y, int index, bool enabled = true) const;

  /// The whole list as one block of bytes, and back; FromBytes throws EReadError.
  QByteArray ToBytes() const;
  void FromBytes(const QByteArray& bytes);
  void DefineProperties(TFiler& filer) override;

 private:
  std::vector<TBitmap> pictures;
};
