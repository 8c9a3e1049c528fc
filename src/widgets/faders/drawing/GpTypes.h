// The values that the smooth drawing objects share: geometry, colours with alpha, statuses and matrices.
#pragma once

#include <QRectF>
#include <QTransform>
#include <array>
#include <optional>
#include <span>

#include "platform/Color.h"
#include "platform/Geometry.h"

using TGPPoint = QPoint;
using TGPPointF = QPointF;
using TGPRect = QRect;
using TGPRectF = QRectF;

constexpr TGPPoint MakeGPPoint(int x, int y) { return {x, y}; }
constexpr TGPPointF MakeGPPointF(double x, double y) { return {x, y}; }
constexpr TGPRectF MakeGPRectF(double x, double y, double width, double height) { return {x, y, width, height}; }

/// Each of left, top, width and height rounded on its own.
inline TGPRect RoundedRect(const TGPRectF& r) {
  return {Round(r.x()), Round(r.y()), Round(r.width()), Round(r.height())};
}
inline TGPRectF Grown(const TGPRectF& rect, double by) { return rect.adjusted(-by, -by, by, by); }

/// 0xAARRGGBB.
using TArgb = QRgb;
constexpr TArgb PackArgb(int alpha, int red, int green, int blue) { return qRgba(red, green, blue, alpha); }
constexpr TArgb RgbToArgb(int red, int green, int blue) { return qRgb(red, green, blue); }
constexpr int ArgbRed(TArgb color) { return qRed(color); }
constexpr int ArgbGreen(TArgb color) { return qGreen(color); }
constexpr int ArgbBlue(TArgb color) { return qBlue(color); }
TArgb MakeArgb(int alpha, TColor color);
inline TArgb OpaqueArgb(TColor color) { return MakeArgb(255, color); }

/// What an operation of the drawing objects came to, numbered as the drawing library of the picture files numbers it.
enum class TGPStatus {
  Ok,
  GenericError,
  InvalidParameter,
  OutOfMemory,
  ObjectBusy,
  InsufficientBuffer,
  NotImplemented,
  Win32Error,  // the operating system refused, as in writing a file
  WrongState,
  Aborted,
  FileNotFound,
  ValueOverflow,
  AccessDenied,
  UnknownImageFormat,
  FontFamilyNotFound,
  FontStyleNotFound,
  NotTrueTypeFont,
  UnsupportedGdiplusVersion,
  GdiplusNotInitialized,
  PropertyNotFound,
  PropertyNotSupported,
};

enum TGPWrapMode { WrapModeTile, WrapModeTileFlipX, WrapModeTileFlipY, WrapModeTileFlipXY, WrapModeClamp };
enum TGPMatrixOrder { MatrixOrderPrepend, MatrixOrderAppend };
enum TGPUnit { UnitWorld, UnitDisplay, UnitPixel, UnitPoint, UnitInch, UnitDocument, UnitMillimeter };

/// How many pixels one unit is, at 96 dpi.
double PixelsPer(TGPUnit unit);

/// Drawing objects never throw. Each remembers its last failure, which a later success does not clear.
class TGdiplusBase {
 public:
  TGPStatus Status() const { return lastResult; }
  /// Answers the remembered status and forgets it.
  TGPStatus GetLastStatus() { return std::exchange(lastResult, TGPStatus::Ok); }

 protected:
  TGPStatus StoreStatus(TGPStatus status) const;
  /// Ok, or else InvalidParameter, which is remembered.
  TGPStatus Require(bool valid) const { return StoreStatus(valid ? TGPStatus::Ok : TGPStatus::InvalidParameter); }

 private:
  mutable TGPStatus lastResult = TGPStatus::Ok;
};

/// m11, m12, m21, m22, dx, dy.
using TMatrixArray = std::array<double, 6>;

/// An affine transformation. A prepended step acts on points before the ones already there, an appended one after.
class TGPMatrix : public TGdiplusBase {
 public:
  TGPMatrix() = default;
  explicit TGPMatrix(const TMatrixArray& elements) { SetElements(elements); }
  /// Takes the top-left, top-right and bottom-left corner of `rect` to the three points.
  TGPMatrix(const TGPRectF& rect, const std::array<TGPPointF, 3>& corners);
  /// Nothing once an operation has failed.
  std::optional<TGPMatrix> Clone() const;

  TMatrixArray GetElements() const;
  void SetElements(const TMatrixArray& m) { transform = {m[0], m[1], m[2], m[3], m[4], m[5]}; }
  double OffsetX() const { return transform.dx(); }
  double OffsetY() const { return transform.dy(); }
  bool IsInvertible() const { return transform.isInvertible(); }
  bool IsIdentity() const { return transform.isIdentity(); }
  const QTransform& ToQt() const { return transform; }

  void Reset() { transform.reset(); }
  void Multiply(const TGPMatrix& matrix, TGPMatrixOrder order = MatrixOrderPrepend);
  void Translate(double dx, double dy, TGPMatrixOrder order = MatrixOrderPrepend);
  void Scale(double sx, double sy, TGPMatrixOrder order = MatrixOrderPrepend);
  /// Clockwise on the screen.
  void Rotate(double degrees, TGPMatrixOrder order = MatrixOrderPrepend);
  void RotateAt(double degrees, TGPPointF center, TGPMatrixOrder order = MatrixOrderPrepend);
  void Shear(double shearX, double shearY, TGPMatrixOrder order = MatrixOrderPrepend);
  TGPStatus Invert();

  /// For arrays of TGPPoint or TGPPointF, in place. Vectors are not translated.
  void TransformPoints(auto&& points) const {
    for (auto& point : points) point = transform.map(point);
  }
  void TransformVectors(auto&& vectors) const {
    TGPMatrix({transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0}).TransformPoints(vectors);
  }

 private:
  void Combine(const QTransform& step, TGPMatrixOrder order);

  QTransform transform;
};
