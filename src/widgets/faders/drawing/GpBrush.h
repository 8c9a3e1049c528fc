// Brushes and pens for smooth drawing.
#pragma once

#include <QBrush>
#include <QPen>
#include <memory>

#include "widgets/faders/drawing/GpImage.h"
#include "widgets/faders/drawing/GpPath.h"
#include "widgets/faders/drawing/Hatch.h"

enum TGPPenType {
  PenTypeSolidColor,
  PenTypeHatchFill,
  PenTypeTextureFill,
  PenTypePathGradient,
  PenTypeLinearGradient,
};

class TGPBrush : public TGdiplusBase {
 public:
  virtual ~TGPBrush() = default;
  virtual std::unique_ptr<TGPBrush> Clone() const = 0;
  virtual TGPPenType Type() const = 0;
  /// For a surface with `scale` device pixels per pixel.
  virtual QBrush ToQt(double scale) const = 0;
  /// The area beyond which a brush that does not repeat paints nothing.
  virtual std::optional<QPainterPath> Limit() const { return std::nullopt; }
};

template <class Brush, TGPPenType kType>
class TGPBrushOf : public TGPBrush {
 public:
  std::unique_ptr<TGPBrush> Clone() const override { return std::make_unique<Brush>(static_cast<const Brush&>(*this)); }
  TGPPenType Type() const override { return kType; }
};

class TGPSolidBrush : public TGPBrushOf<TGPSolidBrush, PenTypeSolidColor> {
 public:
  explicit TGPSolidBrush(TArgb color) : color(color) {}
  QBrush ToQt(double) const override { return QColor::fromRgba(color); }

 private:
  TArgb color;
};

class TGPHatchBrush : public TGPBrushOf<TGPHatchBrush, PenTypeHatchFill> {
 public:
  TGPHatchBrush(TGPHatchStyle style, TArgb foreground, TArgb background)
      : style(style), foreground(foreground), background(background) {}
  TGPHatchStyle GetHatchStyle() const { return style; }
  TArgb GetForegroundColor() const { return foreground; }
  TArgb GetBackgroundColor() const { return background; }
  QBrush ToQt(double) const override { return HatchTile(style, foreground, background); }

 private:
  TGPHatchStyle style;
  TArgb foreground, background;
};

/// Repeats a picture, or a part of one, from the origin of the surface.
class TGPTextureBrush : public TGPBrushOf<TGPTextureBrush, PenTypeTextureFill> {
 public:
  explicit TGPTextureBrush(const TGPImage& image, TGPWrapMode wrapMode = WrapModeTile);
  TGPTextureBrush(const TGPImage& image, TGPWrapMode wrapMode, const TGPRectF& part);
  TGPTextureBrush(const TGPImage& image, const TGPRectF& part, const TGPImageAttributes& attributes);
  const TGPImage& GetImage() const { return tile; }
  QBrush ToQt(double scale) const override;
  std::optional<QPainterPath> Limit() const override;

  TGPWrapMode GetWrapMode() const { return WrapMode; }
  TGPStatus SetWrapMode(TGPWrapMode wrapMode) {
    WrapMode = wrapMode;
    return TGPStatus::Ok;
  }
  // The transformation from the tile's pixels to the surface.
  TGPStatus ResetTransform() {
    Transform.Reset();
    return TGPStatus::Ok;
  }
  TGPStatus TranslateTransform(double dx, double dy, TGPMatrixOrder order = MatrixOrderPrepend) {
    Transform.Translate(dx, dy, order);
    return TGPStatus::Ok;
  }
  TGPStatus ScaleTransform(double sx, double sy, TGPMatrixOrder order = MatrixOrderPrepend) {
    Transform.Scale(sx, sy, order);
    return TGPStatus::Ok;
  }
  TGPStatus RotateTransform(double degrees, TGPMatrixOrder order = MatrixOrderPrepend) {
    Transform.Rotate(degrees, order);
    return TGPStatus::Ok;
  }

  TGPWrapMode WrapMode;
  TGPMatrix Transform;

 private:
  TGPImage tile;
};

/// What both kinds of gradient share: the course of their colour from 0 to 1.
template <class Brush, TGPPenType kType>
class TGPGradientBrush : public TGPBrushOf<Brush, kType> {
 public:
  /// Mixes in linear light, which keeps the middle from looking dark.
  void SetGammaCorrection(bool on) { gammaCorrected = on; }
  /// Replaces the two end colours; the positions rise from 0 to 1.
  TGPStatus SetInterpolationColors(const QList<TArgb>& colors, const QList<double>& positions) {
    if (colors.isEmpty() || colors.size() != positions.size()) return this->Require(false);
    stops.clear();
    for (qsizetype i = 0; i < colors.size(); ++i) stops.append({positions[i], QColor::fromRgba(colors[i])});
    return TGPStatus::Ok;
  }

 protected:
  QGradientStops stops;
  bool gammaCorrected = false;
};

enum TGPLinearGradientMode {
  LinearGradientModeHorizontal,
  LinearGradientModeVertical,
  LinearGradientModeForwardDiagonal,   // from the top left
  LinearGradientModeBackwardDiagonal,  // from the top right
};

/// Runs from one colour to another and then repeats.
class TGPLinearGradientBrush : public TGPGradientBrush<TGPLinearGradientBrush, PenTypeLinearGradient> {
 public:
  TGPLinearGradientBrush(TGPPointF from, TGPPointF to, TArgb color1, TArgb color2);
  /// InvalidParameter for a mode out of range.
  TGPLinearGradientBrush(const TGPRectF& rect, TArgb color1, TArgb color2, TGPLinearGradientMode mode);
  /// From corner to corner at `degrees` clockwise. A scalable angle is measured as if the rectangle were a square.
  TGPLinearGradientBrush(const TGPRectF& rect, TArgb color1, TArgb color2, double degrees, bool isAngleScalable);
  QBrush ToQt(double scale) const override;

 private:
  TGPLinearGradientBrush(const QLineF& course, TArgb color1, TArgb color2);
  /// 0 for a mode out of range.
  static double ModeAngle(TGPLinearGradientMode mode);

  QLineF course;
};

/// Runs from the surround colours on a path's outline (0) to the centre colour at its centre point (1).
class TGPPathGradientBrush : public TGPGradientBrush<TGPPathGradientBrush, PenTypePathGradient> {
 public:
  explicit TGPPathGradientBrush(const TGPGraphicsPath& path);
  int GetPointCount() const { return static_cast<int>(outline.size()); }
  /// `count` says how many colours the caller has room for, and receives how many there are. InvalidParameter without
  /// any list at all; InsufficientBuffer, with `count` unchanged, when the list or `count` is too small for them.
  TGPStatus GetSurroundColors(std::span<TArgb> colors, int& count) const;
  /// One for each point of the outline; the last serves the points that remain.
  TGPStatus SetSurroundColors(const QList<TArgb>& colors);
  QBrush ToQt(double scale) const override;
  std::optional<QPainterPath> Limit() const override;

  TGPStatus GetCenterColor(TArgb& color) const {
    color = CenterColor;
    return Status();
  }
  TGPStatus SetCenterColor(TArgb color) {
    CenterColor = color;
    return Status();
  }
  TGPStatus GetCenterPoint(TGPPointF& point) const {
    point = CenterPoint;
    return TGPStatus::Ok;
  }
  TGPStatus SetCenterPoint(TGPPointF point) {
    CenterPoint = point;
    return TGPStatus::Ok;
  }
  TGPStatus SetWrapMode(TGPWrapMode wrapMode) {
    WrapMode = wrapMode;
    return TGPStatus::Ok;
  }

  TArgb CenterColor = RgbToArgb(0, 0, 0);
  TGPPointF CenterPoint;
  TGPWrapMode WrapMode = WrapModeClamp;

 private:
  QBrush SectorBrush(qsizetype index) const;

  QPainterPath shape;
  QPolygonF outline;
  QList<TArgb> surround = {RgbToArgb(255, 255, 255)};
};

enum TGPDashStyle { DashStyleSolid, DashStyleDash, DashStyleDot, DashStyleDashDot, DashStyleDashDotDot };
enum TGPLineCap { LineCapFlat, LineCapSquare, LineCapRound };

class TGPPen {
 public:
  explicit TGPPen(TArgb color, double width = 1) : TGPPen(TGPSolidBrush(color), width) {}
  explicit TGPPen(const TGPBrush& brush, double width = 1) : brush(brush.Clone()), width(width) {}
  const TGPBrush& GetBrush() const { return *brush; }
  void SetBrush(const TGPBrush& value) { brush = value.Clone(); }
  TGPPenType GetPenType() const { return brush->Type(); }
  TGPDashStyle GetDashStyle() const { return DashStyle; }
  void SetDashStyle(TGPDashStyle dashStyle) { DashStyle = dashStyle; }
  void SetEndCap(TGPLineCap endCap) { EndCap = endCap; }
  QPen ToQt(double scale) const;

  TGPDashStyle DashStyle = DashStyleSolid;
  TGPLineCap EndCap = LineCapFlat;

 private:
  std::shared_ptr<const TGPBrush> brush;
  double width;
};
