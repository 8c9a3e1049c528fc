/*
 * Draws shapes, images and text through a QPainter, with a world transform and a clip of its own.
 * Every drawing method here hands its painting as a function to Draw, which checks the state and
 * then runs it through DrawWithSettings, either straight on the target or on a layer that
 * DrawInLinearLight mixes in. Those functions must paint through the `painter` member, since it
 * points to the layer's painter in the second case. While GetHDC has lent out the painter, Draw
 * refuses to work until ReleaseHDC takes it back.
 */
#include "widgets/faders/drawing/GpGraphics.h"

namespace {

// Whole coordinates mean the middle of a pixel here but its corner in Qt. Moved by this, a line of
// width 1 at y = 10 covers row 10 instead of half of rows 9 and 10.
constexpr TGPPointF kPixelCenter(0.5, 0.5);
// Stands for an unlimited area where a finite shape is needed, so coordinates beyond 8192 either
// way fall outside it.
constexpr TGPRectF kEverywhere(-8192, -8192, 16384, 16384);
constexpr TGPRectF kMeasuringBox(0, 0, 10000, 10000);

/// A path of the one shape that `add` puts into it.
template <class Result, class... Parameters>
TGPGraphicsPath PathOf(Result (TGPGraphicsPath::*add)(Parameters...), const auto&... arguments) {
  TGPGraphicsPath path;
  (path.*add)(arguments...);
  return path;
}

// Only the hint without grid fitting gives up hinting, which would pull the glyphs onto whole
// pixels. Hints not named here leave the font as it is.
QFont Rendered(QFont font, TGPTextRenderingHint hint) {
  if (hint == TextRenderingHintSingleBitPerPixel || hint == TextRenderingHintSingleBitPerPixelGridFit)
    font.setStyleStrategy(QFont::NoAntialias);
  if (hint == TextRenderingHintAntiAlias || hint == TextRenderingHintAntiAliasGridFit)
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
  if (hint == TextRenderingHintAntiAlias) font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

int ToByte(double share) { return std::clamp(Round(share * 255), 0, 255); }

}  // namespace

TGPGraphics::TGPGraphics(TGPImage& image) {
  // Leaves `painter` null, which Draw and GetHDC report as a failure on each later call.
  if (Require(!image.bitmap.Empty()) != TGPStatus::Ok) return;
  ownPainter = std::make_unique<QPainter>(&image.bitmap.MutableImage());
  painter = ownPainter.get();
}

TCanvas TGPGraphics::GetHDC() {
  if (painter && !lent) {
    lent = true;
    return TCanvas(*painter);
  }
  StoreStatus(painter ? TGPStatus::ObjectBusy : TGPStatus::InvalidParameter);
  TBitmap nothing;
  return TCanvas(nothing);
}

TGPStatus TGPGraphics::ReleaseHDC(TCanvas& canvas) {
  // Takes back only a canvas on this very painter; with another one the loan goes on.
  if (Require(lent && &canvas.Painter() == painter) != TGPStatus::Ok) return TGPStatus::InvalidParameter;
  lent = false;
  return TGPStatus::Ok;
}

TGPStatus TGPGraphics::SetTransform(const TGPMatrix& matrix) {
  // A matrix without an inverse leaves the old transform in place, because Clear has to invert
  // `world`.
  if (matrix.IsInvertible()) world = matrix.ToQt();
  return Require(matrix.IsInvertible());
}

void TGPGraphics::SetClip(const TGPRegion& region, TGPCombineMode mode) {
  // The region is mapped once, here, so a later change of transform does not move the clip. No
  // clip at all counts as kEverywhere, so excluding an area from it leaves everything around that
  // area.
  const QPainterPath area = world.map(region.ToQt()), old = clip.value_or(TGPRegion(kEverywhere).ToQt());
  switch (mode) {
    case CombineModeReplace:
      clip = area;
      break;
    case CombineModeIntersect:
      clip = old & area;
      break;
    case CombineModeUnion:
      clip = old | area;
      break;
    case CombineModeXor:
      clip = (old - area) | (area - old);
      break;
    case CombineModeExclude:
      clip = old - area;
      break;
    case CombineModeComplement:
      clip = area - old;
      break;
  }
}

TGPStatus TGPGraphics::Draw(bool valid, const std::function<void()>& draw, bool blends) {
  if (lent) return StoreStatus(TGPStatus::ObjectBusy);
  if (!valid || !painter) return Require(false);
  // An empty clip is not the same as none: nothing can be painted, and that counts as success.
  if (clip && clip->isEmpty()) return TGPStatus::Ok;
  const bool linear = compositing == CompositingQualityHighQuality || compositing == CompositingQualityGammaCorrected;
  // The cast below is valid only for a painter on a QImage; other devices get Qt's plain mixing.
  if (blends && linear && painter->device()->devType() == QInternal::Image)
    DrawInLinearLight(*static_cast<QImage*>(painter->device()), draw);
  else
    DrawWithSettings(draw);
  return TGPStatus::Ok;
}

void TGPGraphics::DrawWithSettings(const std::function<void()>& draw) {
  painter->save();
  // The clip is already mapped by `world`, so it has to be set before that transform is added, or
  // it would be transformed twice.
  if (clip) painter->setClipPath(*clip, Qt::IntersectClip);
  painter->setWorldTransform(world, true);
  painter->setRenderHint(QPainter::Antialiasing, IsSmooth());
  // The save and restore around this let `draw` move the painter, narrow its clip or change its
  // hints without affecting the next call.
  draw();
  painter->restore();
}

void TGPGraphics::DrawInLinearLight(QImage& target, const std::function<void()>& draw) {
  // Not premultiplied, because the mixing below multiplies each colour by its alpha itself.
  QImage layer(target.size(), QImage::Format_ARGB32);
  layer.setDevicePixelRatio(target.devicePixelRatio());
  layer.fill(Qt::transparent);
  {
    QPainter layerPainter(&layer);
    // The layer's painter starts with the transform and clip of the real one, so that
    // DrawWithSettings adds the same things to both.
    layerPainter.setTransform(painter->transform());
    if (painter->hasClipping()) layerPainter.setClipPath(painter->clipPath());
    QPainter* const outer = std::exchange(painter, &layerPainter);
    DrawWithSettings(draw);
    painter = outer;
  }
  // The sRGB curve for each of the 256 channel values, worked out once; `encoded` is its inverse.
  static const std::array<double, 256> linear = [] {
    std::array<double, 256> table{};
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  const auto encoded = [](double c) {
    return ToByte(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
  };
  for (int y = 0; y < layer.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const double alpha = qAlpha(row[x]) / 255.0;
      // Leaves untouched pixels exactly as they were, and keeps `total` above 0 for the division
      // below.
      if (alpha == 0) continue;
      const QRgb under = target.pixelColor(x, y).rgba();
      // What lies below shows through the rest of the alpha. White at alpha 128 over opaque black
      // mixes to 0.502 in linear light, which is encoded as 188, where plain mixing would give
      // 128.
      const double below = qAlpha(under) / 255.0 * (1 - alpha), total = alpha + below;
      const auto mixed = [&](int (*channel)(QRgb)) {
        return encoded((linear[channel(row[x])] * alpha + linear[channel(under)] * below) / total);
      };
      target.setPixelColor(x, y, QColor(mixed(qRed), mixed(qGreen), mixed(qBlue), ToByte(total)));
    }
  }
}

TGPStatus TGPGraphics::Clear(TArgb color) {
  return Draw(
      true,
      [&] {
        // Undoes the world transform, so that a scaled or rotated one cannot shrink or turn the
        // cleared area. The clip still holds.
        painter->setWorldTransform(world.inverted(), true);
        // Replaces the pixels, so a transparent colour really clears. That is also why `blends` is
        // false: mixing from a layer would skip transparent pixels and leave the old picture
        // standing.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->fillRect(kEverywhere, QColor::fromRgba(color));
      },
      false);
}

TGPStatus TGPGraphics::DrawPath(const TGPPen& pen, const TGPGraphicsPath& path) {
  return Draw(path.Status() == TGPStatus::Ok, [&] {
    painter->translate(kPixelCenter);
    painter->strokePath(path.ToQt(), pen.ToQt(Scale()));
  });
}

// Like the shapes below, this builds a path and leaves the rest to DrawPath, which fails if the
// path's status is not Ok.
TGPStatus TGPGraphics::DrawLine(const TGPPen& pen, TGPPointF from, TGPPointF to) {
  return DrawPath(pen, PathOf(&TGPGraphicsPath::AddLine, from, to));
}

TGPStatus TGPGraphics::DrawRectangle(const TGPPen& pen, const TGPRectF& rect) {
  return DrawPath(pen, PathOf(&TGPGraphicsPath::AddRectangle, rect));
}

TGPStatus TGPGraphics::DrawEllipse(const TGPPen& pen, const TGPRectF& rect) {
  return DrawPath(pen, PathOf(&TGPGraphicsPath::AddEllipse, rect));
}

TGPStatus TGPGraphics::DrawArc(const TGPPen& pen, const TGPRectF& rect, double startAngle, double sweepAngle) {
  return DrawPath(pen, PathOf(&TGPGraphicsPath::AddArc, rect, startAngle, sweepAngle));
}

TGPStatus TGPGraphics::FillPath(const TGPBrush& brush, const TGPGraphicsPath& path) {
  return Draw(path.Status() == TGPStatus::Ok, [&] {
    const std::optional<QPainterPath> limit = brush.Limit();
    // Intersecting paths is costly and can alter their curves, so it is left out when the path is
    // the brush's own shape, as when a path gradient fills the path it was made from.
    const QPainterPath area = limit && *limit != path.ToQt() ? path.ToQt() & *limit : path.ToQt();
    // A smooth fill moves by half a pixel just as DrawPath does, so that a shape and its outline
    // stay together.
    painter->fillPath(IsSmooth() ? area.translated(kPixelCenter) : area, brush.ToQt(Scale()));
  });
}

TGPStatus TGPGraphics::FillRectangle(const TGPBrush& brush, const TGPRectF& rect) {
  return FillPath(brush, PathOf(&TGPGraphicsPath::AddRectangle, rect));
}

TGPStatus TGPGraphics::FillEllipse(const TGPBrush& brush, const TGPRectF& rect) {
  return FillPath(brush, PathOf(&TGPGraphicsPath::AddEllipse, rect));
}

TGPStatus TGPGraphics::FillPolygon(const TGPBrush& brush, const QPolygonF& points, TGPFillMode mode) {
  TGPGraphicsPath path(mode);
  path.AddPolygon(points);
  return FillPath(brush, path);
}

TGPStatus TGPGraphics::DrawImage(const TGPImage& image, int x, int y) {
  return DrawImage(image, TGPRectF(x, y, image.Width(), image.Height()));
}

TGPStatus TGPGraphics::DrawImage(const TGPImage& image, const TGPRectF& target) {
  return Draw(!image.Bitmap().Empty(), [&] {
    if (target.isEmpty()) return;
    // A drawing is rendered at the nearest whole size, so only the remainder is stretched.
    const QSize whole = target.size().toSize().expandedTo({1, 1});
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(target.topLeft());
    painter->scale(target.width() / whole.width(), target.height() / whole.height());
    image.Bitmap().Draw(*painter, {0, 0, whole.width(), whole.height()});
  });
}

TGPStatus TGPGraphics::DrawImage(const TGPImage& image, const TGPRectF& target, const TGPRectF& source,
                                 TGPUnit sourceUnit, const TGPImageAttributes& attributes) {
  return Draw(!image.Bitmap().Empty() && !source.isEmpty(), [&] {
    const double unit = PixelsPer(sourceUnit);
    TGPTextureBrush brush(TGPImage(TBitmap(attributes.Adjusted(image.Bitmap().Image(), ColorAdjustTypeBitmap))),
                          attributes.WrapMode);
    // Maps the source rectangle, converted to pixels, onto three corners of the target, so a
    // source 10 wide on a target 20 wide is doubled.
    brush.Transform = TGPMatrix({source.topLeft() * unit, source.size() * unit},
                                {target.topLeft(), target.topRight(), target.bottomLeft()});
    // A repeating brush has no limit and covers the whole target. A clamped one leaves the parts
    // outside the picture, which get ClampColor.
    const QPainterPath area = TGPRegion(target).ToQt(), covered = area & brush.Limit().value_or(area);
    painter->fillPath(area - covered, QColor::fromRgba(attributes.ClampColor));
    painter->fillPath(covered, brush.ToQt(1));
  });
}

TGPStatus TGPGraphics::DrawString(const QString& text, const TGPFont& font, const TGPRectF& layoutRect,
                                  const TGPBrush& brush, const TGPStringFormat& format) {
  return Draw(font.Status() == TGPStatus::Ok, [&] {
    // The overload that takes a point passes an empty rectangle, and clipping to that would hide
    // the whole text.
    if (!layoutRect.isEmpty() && !(format.FormatFlags & StringFormatFlagsNoClip))
      painter->setClipRect(layoutRect, Qt::IntersectClip);
    if (const auto limit = brush.Limit()) painter->setClipPath(*limit, Qt::IntersectClip);
    const TGPStringLayout layout(text, font, layoutRect, format);
    const QBrush ink = brush.ToQt(Scale());
    // The hint changes the font for painting alone; the layout above uses the plain one, as
    // MeasureString does, so both place the lines alike.
    painter->setFont(Rendered(font.ToQt(), textHint));
    painter->setPen(QPen(ink, 1));
    for (const TGPStringLayout::Line& line : layout.Lines) painter->drawText(line.Baseline, line.Text);
    // Without a marked character this rectangle is empty and nothing is filled.
    painter->fillRect(layout.HotkeyUnderline, ink);
  });
}

TGPStatus TGPGraphics::DrawString(const QString& text, const TGPFont& font, TGPPointF origin, const TGPBrush& brush,
                                  const TGPStringFormat& format) {
  return DrawString(text, font, TGPRectF(origin, QSizeF(0, 0)), brush, format);
}

TGPRectF TGPGraphics::MeasureString(const QString& text, const TGPFont& font, const TGPRectF& layoutRect,
                                    const TGPStringFormat& format) {
  return TGPStringLayout(text, font, layoutRect, format).Bounds;
}

TGPFont TGPGraphics::MakeFont(const TFont& font) {
  // Strikeout is taken out of the style, so text drawn with this font does not show it.
  return {font.Name, static_cast<double>(font.Size), font.Style - TFontStyles{fsStrikeOut}};
}

int TGPGraphics::TextWidth(const QString& text, const TFont& font) {
  return Round(MeasureString(text, MakeFont(font), kMeasuringBox).width());
}

int TGPGraphics::TextHeight(const QString& text, const TFont& font) {
  return Round(MeasureString(text, MakeFont(font), kMeasuringBox).height());
}

int TGPGraphics::DrawText(const QString& text, TRect& rect, const TFont& font, unsigned style, TColor background) {
  const TGPFont face = MakeFont(font);
  // `rect` is resized only when it is to be measured or a background needs its size; otherwise the
  // height returned is that of the rectangle passed in.
  if (style & dtCalcRect || background != clNone) {
    // Runs that follow each other leave out the margins of their boxes, and a last blank has to count.
    const int cut = font.Size > 8 ? 2 + Round((font.Size - 8) / 1.5) : 2;
    // An "i" takes the place of the last blank, so "ab " is measured as "abi". The text drawn
    // below keeps its blank.
    const TGPRectF box = MeasureString(text.size() > 1 && text.endsWith(' ') ? text.chopped(1) + 'i' : text, face);
    rect.Right = rect.Left + Round(box.width() - cut);
    rect.Bottom = rect.Top + Round(box.height());
    if (background != clNone)
      FillRectangle(TGPSolidBrush(OpaqueArgb(background)),
                    TGPRectF(rect.Left + 1, rect.Top, box.width() - cut + 1, box.height()));
  }
  if (!(style & dtCalcRect)) DrawString(text, face, rect.TopLeft().ToQt(), TGPSolidBrush(OpaqueArgb(font.Color)));
  return rect.Height();
}
