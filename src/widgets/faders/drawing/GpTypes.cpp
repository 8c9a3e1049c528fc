/*
 * Converts colours and units, remembers failures and composes matrices. The steps of a matrix pass
 * through Combine, which alone decides whether a step acts before or after those already there.
 */
#include "widgets/faders/drawing/GpTypes.h"

TArgb MakeArgb(int alpha, TColor color) {
  const TColor rgb = ColorToRGB(color);
  return PackArgb(alpha, RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

double PixelsPer(TGPUnit unit) {
  constexpr double kDpi = 96;
  // Indexed by TGPUnit, so the order must match the enum. A point is 96 / 72 pixels: 3 points make
  // 4 pixels.
  constexpr double kPixels[] = {1, 1, 1, kDpi / 72, kDpi, kDpi / 300, kDpi / 25.4};
  return kPixels[unit];
}

TGPStatus TGdiplusBase::StoreStatus(TGPStatus status) const {
  // Ok is not stored, so an earlier failure survives until GetLastStatus.
  if (status != TGPStatus::Ok) lastResult = status;
  return status;
}

TGPMatrix::TGPMatrix(const TGPRectF& rect, const std::array<TGPPointF, 3>& corners) {
  // An empty `rect` would divide by zero; the matrix then stays the identity.
  if (Require(rect.width() != 0 && rect.height() != 0) != TGPStatus::Ok) return;
  const TGPPointF across = (corners[1] - corners[0]) / rect.width(), down = (corners[2] - corners[0]) / rect.height();
  SetElements({across.x(), across.y(), down.x(), down.y(), corners[0].x(), corners[0].y()});
  // Prepended, so `rect` is moved to the origin before it is stretched. From (10,20) sized 100 x
  // 50 to (0,0), (200,0), (0,50), the corner (110,20) becomes (100,0), then (200,0).
  Translate(-rect.x(), -rect.y());
}

std::optional<TGPMatrix> TGPMatrix::Clone() const {
  return Status() == TGPStatus::Ok ? std::optional(*this) : std::nullopt;
}

TMatrixArray TGPMatrix::GetElements() const {
  return {transform.m11(), transform.m12(), transform.m21(), transform.m22(), transform.dx(), transform.dy()};
}

void TGPMatrix::Combine(const QTransform& step, TGPMatrixOrder order) {
  // Qt multiplies points as rows from the left, so the left factor acts first.
  transform = order == MatrixOrderPrepend ? step * transform : transform * step;
}

void TGPMatrix::Multiply(const TGPMatrix& matrix, TGPMatrixOrder order) { Combine(matrix.transform, order); }

void TGPMatrix::Translate(double dx, double dy, TGPMatrixOrder order) {
  Combine(QTransform::fromTranslate(dx, dy), order);
}

void TGPMatrix::Scale(double sx, double sy, TGPMatrixOrder order) { Combine(QTransform::fromScale(sx, sy), order); }

void TGPMatrix::Rotate(double degrees, TGPMatrixOrder order) { Combine(QTransform().rotate(degrees), order); }

void TGPMatrix::RotateAt(double degrees, TGPPointF center, TGPMatrixOrder order) {
  // Qt's chained calls each prepend, so the last one, which moves the centre to the origin, acts
  // first.
  Combine(QTransform().translate(center.x(), center.y()).rotate(degrees).translate(-center.x(), -center.y()), order);
}

void TGPMatrix::Shear(double shearX, double shearY, TGPMatrixOrder order) {
  Combine(QTransform().shear(shearX, shearY), order);
}

TGPStatus TGPMatrix::Invert() {
  if (!IsInvertible()) return Require(false);
  transform = transform.inverted();
  return TGPStatus::Ok;
}
