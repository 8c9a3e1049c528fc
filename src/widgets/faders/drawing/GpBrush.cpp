/*
 * Turns the brushes and pens into the QBrush and QPen that a painter takes. Constructors check
 * their input through Require, so an object made from bad input still exists, and a gradient of
 * that kind then gives an empty brush. Textures and path gradients are first rendered into an
 * image at the scale passed to ToQt, which TileBrush lays over its area and repeats. Since a
 * QBrush texture repeats without end, a clamped brush also offers Limit, by which the drawing code
 * has to cut the area it fills.
 */
#include "widgets/faders/drawing/GpBrush.h"

#include <QPainter>
#include <QtMath>

namespace {

constexpr double kLargestTile = 4096;  // device pixels

QGradientStops TwoStops(TArgb from, TArgb to) { return {{0, QColor::fromRgba(from)}, {1, QColor::fromRgba(to)}}; }

// QGradient mixes the channel values as they are, so each interval is cut into 24 short ones whose
// ends are mixed in linear light. From black to white, t = 0.5 gives 255 * 0.5^(1/2.2) = 186
// instead of 128. Alpha is mixed plainly. `stops` must not be empty.
QGradientStops MixedInLinearLight(const QGradientStops& stops) {
  constexpr int kSteps = 24;
  constexpr double kGamma = 2.2;
  QGradientStops finer = {stops.front()};
  for (qsizetype i = 1; i < stops.size(); ++i) {
    const auto& [start, a] = stops[i - 1];
    const auto& [end, b] = stops[i];
    for (int step = 1; step <= kSteps; ++step) {
      const double t = static_cast<double>(step) / kSteps;
      const auto mix = [t](double x, double y) {
        return Round(255 * std::pow(std::lerp(std::pow(x, kGamma), std::pow(y, kGamma), t), 1 / kGamma));
      };
      finer.append(
          {std::lerp(start, end, t), QColor(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()),
                                            mix(a.blueF(), b.blueF()), Round(std::lerp(a.alpha(), b.alpha(), t)))});
    }
  }
  return finer;
}

QLinearGradient Gradient(const QLineF& course, const QGradientStops& stops, bool gammaCorrected) {
  QLinearGradient gradient(course.p1(), course.p2());
  gradient.setStops(gammaCorrected ? MixedInLinearLight(stops) : stops);
  return gradient;
}

// The line runs through the centre and reaches as far as the corners project onto it. For 100 x 50
// at the origin and a scalable 45 degrees, the direction is (0.45, 0.89) and the reach 44.7, so it
// goes from (30, -15) to (70, 65), and the middle colour passes through the other two corners.
QLineF CourseAcross(const TGPRectF& rect, double degrees, bool isAngleScalable) {
  TGPPointF direction(std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees)));
  // Has to precede the divisions by width and height; the null line makes the constructor's
  // Require fail.
  if (rect.isEmpty()) return {};
  if (isAngleScalable) direction = {direction.x() / rect.width(), direction.y() / rect.height()};
  direction /= std::hypot(direction.x(), direction.y());
  const double reach = (std::abs(direction.x()) * rect.width() + std::abs(direction.y()) * rect.height()) / 2;
  return {rect.center() - direction * reach, rect.center() + direction * reach};
}

/// The tile with its mirror images beside and below it, as far as the mode flips.
QImage WithFlips(const QImage& tile, TGPWrapMode mode) {
  if (mode == WrapModeTile || mode == WrapModeClamp || tile.isNull()) return tile;
  const int columns = mode == WrapModeTileFlipY ? 1 : 2, rows = mode == WrapModeTileFlipX ? 1 : 2;
  QImage whole(tile.width() * columns, tile.height() * rows, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&whole);
  // The new image starts with undefined pixels, so each copy has to replace them, alpha included,
  // rather than blend with them.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      painter.drawImage(column * tile.width(), row * tile.height(), tile.mirrored(column == 1, row == 1));
  return whole;
}

/// Repeats the pixels of `tile`, the first time over `area`.
QBrush TileBrush(QImage tile, const TGPRectF& area, TGPWrapMode mode, const QTransform& transform = {}) {
  if (tile.isNull()) return {};
  // Sizes here count raw pixels. With a ratio of 2, WithFlips would draw each copy at half its
  // size.
  tile.setDevicePixelRatio(1);
  QBrush brush(WithFlips(tile, mode));
  // The left matrix applies first: it fits one unflipped tile to `area`, so mirror images fall
  // beside it, and `transform` then moves the result. A 200 pixel tile for an area 100 wide is
  // scaled by 0.5.
  brush.setTransform(QTransform(area.width() / tile.width(), 0, 0, area.height() / tile.height(), area.x(), area.y()) *
                     transform);
  return brush;
}

}  // namespace

TGPTextureBrush::TGPTextureBrush(const TGPImage& image, TGPWrapMode wrapMode) : WrapMode(wrapMode), tile(image) {
  Require(!image.Bitmap().Empty());
}

// QImage::copy takes a null rectangle to mean the whole image, so an empty part becomes an empty
// bitmap instead, which the first constructor's Require rejects.
TGPTextureBrush::TGPTextureBrush(const TGPImage& image, TGPWrapMode wrapMode, const TGPRectF& part)
    : TGPTextureBrush(TGPImage(part.isEmpty() ? TBitmap() : TBitmap(image.Bitmap().Image().copy(part.toRect()))),
                      wrapMode) {}

TGPTextureBrush::TGPTextureBrush(const TGPImage& image, const TGPRectF& part, const TGPImageAttributes& attributes)
    : TGPTextureBrush(TGPImage(TBitmap(attributes.Adjusted(image.Bitmap().Image(), ColorAdjustTypeBrush))),
                      attributes.WrapMode, part) {}

QBrush TGPTextureBrush::ToQt(double scale) const {
  const TRect area = tile.Bitmap().Rect();
  TBitmap pixels(area.Width(), area.Height(), scale);
  if (pixels.Empty()) return {};
  QPainter painter(&pixels.MutableImage());
  tile.Bitmap().Draw(painter, area);
  painter.end();
  return TileBrush(pixels.Image(), area.ToQt(), WrapMode, Transform.ToQt());
}

// The tile's rectangle goes through the same Transform as its pixels, so a rotated brush is
// limited to a rotated rectangle.
std::optional<QPainterPath> TGPTextureBrush::Limit() const {
  if (WrapMode != WrapModeClamp) return std::nullopt;
  return Transform.ToQt().map(TGPRegion(tile.Bitmap().Rect().ToQt()).ToQt());
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const QLineF& course, TArgb color1, TArgb color2) : course(course) {
  Require(!course.isNull());
  stops = TwoStops(color1, color2);
}

TGPLinearGradientBrush::TGPLinearGradientBrush(TGPPointF from, TGPPointF to, TArgb color1, TArgb color2)
    : TGPLinearGradientBrush(QLineF(from, to), color1, color2) {}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, TArgb color1, TArgb color2,
                                               TGPLinearGradientMode mode)
    : TGPLinearGradientBrush(rect, color1, color2, ModeAngle(mode), true) {
  // A mode out of range leaves a brush that paints nothing.
  if (Require(mode >= LinearGradientModeHorizontal && mode <= LinearGradientModeBackwardDiagonal) != TGPStatus::Ok)
    course = {};
}

double TGPLinearGradientBrush::ModeAngle(TGPLinearGradientMode mode) {
  // Indexed by the mode, so the angles must keep the order of TGPLinearGradientMode.
  constexpr double kAngles[] = {0, 90, 45, 135};
  return mode >= 0 && mode < std::ssize(kAngles) ? kAngles[mode] : 0;
}

TGPLinearGradientBrush::TGPLinearGradientBrush(const TGPRectF& rect, TArgb color1, TArgb color2, double degrees,
                                               bool isAngleScalable)
    : TGPLinearGradientBrush(CourseAcross(rect, degrees, isAngleScalable), color1, color2) {}

QBrush TGPLinearGradientBrush::ToQt(double) const {
  if (course.isNull()) return {};
  if (stops.size() == 2 && stops.front().second == stops.back().second) return stops.front().second;
  QLinearGradient gradient = Gradient(course, stops, gammaCorrected);
  gradient.setSpread(QGradient::RepeatSpread);
  return gradient;
}

// `outline` is made from `shape`, which therefore has to stay declared before it. Curves are
// flattened into short sides, and each of their points counts for the surround colours.
TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath& path)
    : CenterPoint(path.ToQt().boundingRect().center()), shape(path.ToQt()), outline(shape.toFillPolygon()) {
  // The closing point repeats the first. Without this a triangle would have four points and a side
  // of no length.
  if (outline.isClosed()) outline.removeLast();
  Require(outline.size() >= 3);
}

TGPStatus TGPPathGradientBrush::GetSurroundColors(std::span<TArgb> colors, int& count) const {
  if (colors.data() == nullptr) return Require(false);
  const qsizetype needed = surround.size();
  if (needed <= 0 || count < needed || std::ssize(colors) < needed) return StoreStatus(TGPStatus::InsufficientBuffer);
  std::ranges::copy(surround, colors.begin());
  count = static_cast<int>(needed);
  return Status();
}

TGPStatus TGPPathGradientBrush::SetSurroundColors(const QList<TArgb>& colors) {
  // Refusing an empty list keeps `surround.size() - 1` a valid index in SectorBrush.
  if (colors.isEmpty() || colors.size() > outline.size()) return Require(false);
  surround = colors;
  return Status();
}

/// Between one side of the outline and the centre, the gradient is a linear one at right angles to that side.
QBrush TGPPathGradientBrush::SectorBrush(qsizetype index) const {
  const TGPPointF from = outline[index], side = outline[(index + 1) % outline.size()] - from;
  if (side.isNull()) return {};
  // Projects the centre onto the line through the side. For a side from (0, 0) to (10, 0) and a
  // centre at (5, 5) the share is 50 / 100, so the foot is (5, 0).
  const TGPPointF foot =
      from + side * TGPPointF::dotProduct(CenterPoint - from, side) / TGPPointF::dotProduct(side, side);
  // A centre on the side's own line leaves the gradient no length to run along.
  if (foot == CenterPoint) return {};
  const TArgb edge = surround[std::min(index, surround.size() - 1)];
  return Gradient({foot, CenterPoint}, stops.isEmpty() ? TwoStops(edge, CenterColor) : stops, gammaCorrected);
}

QBrush TGPPathGradientBrush::ToQt(double scale) const {
  // The tile is laid out in whole pixels, so an outline whose size int cannot hold has none.
  const QRectF area = outline.boundingRect();
  // Half of int's range leaves room for rounding outwards, and the negated comparison below turns
  // away NaN as well.
  constexpr double kLargestSide = std::numeric_limits<int>::max() / 2;
  if (outline.size() < 3 || !(area.width() < kLargestSide && area.height() < kLargestSide)) return {};
  const TGPRect bounds = area.toAlignedRect();
  if (bounds.isEmpty()) return {};
  // A path 8192 wide is rendered at 0.5 at most, and TileBrush stretches it back. A thin one could
  // round to no height at all, hence the minimum of one pixel.
  scale = std::min(scale, kLargestTile / std::max(bounds.width(), bounds.height()));
  QImage tile((bounds.size() * scale).expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  QPainter painter(&tile);
  // Neighbouring sectors overlap by their pens, and blending would make translucent colours denser
  // there.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.setWindow(bounds);
  for (qsizetype i = 0; i < outline.size(); ++i) {
    // The pen lets each sector reach past its edges, which leaves no gaps and gives a smooth outline pixels to cover.
    painter.setBrush(SectorBrush(i));
    painter.setPen(QPen(painter.brush(), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(QList{CenterPoint, outline[i], outline[(i + 1) % outline.size()]});
  }
  painter.end();
  return TileBrush(tile, bounds, WrapMode);
}

// Gives the path itself, not the flattened outline, so that FillPath can recognise a fill of the
// very same path.
std::optional<QPainterPath> TGPPathGradientBrush::Limit() const {
  return WrapMode == WrapModeClamp ? std::optional(shape) : std::nullopt;
}

QPen TGPPen::ToQt(double scale) const {
  constexpr Qt::PenCapStyle kCaps[] = {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap};
  // Lengths count in pen widths, so {3, 1} on a pen 2 wide draws 6 and skips 2. Both tables are
  // indexed by their enums and must keep their order.
  static const QList<qreal> dashes[] = {{}, {3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}};
  QPen pen(brush->ToQt(scale), std::max(width, 1.0), Qt::SolidLine, kCaps[EndCap], Qt::MiterJoin);
  if (DashStyle != DashStyleSolid) pen.setDashPattern(dashes[DashStyle]);
  return pen;
}
