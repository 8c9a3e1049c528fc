/*
 * Draws lines, shapes, text and pictures through a QPainter, with integer rectangles whose right
 * and bottom edges lie outside. The painter is either created here for a device or bitmap, or
 * borrowed from the caller. Pen, Brush and Font are plain state on the canvas, and the drawing
 * methods convert them to Qt's objects just before use, so a change takes effect at the next call.
 * Lines and frames one pixel wide are mostly built from filled rectangles, and DrawText relies on
 * MeasureText for placing and clipping.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>

#include "platform/Files.h"

namespace {

QPolygon ToPolygon(std::span<const TPoint> points) {
  QPolygon polygon;
  polygon.reserve(std::ssize(points));
  for (TPoint point : points) polygon.append(point.ToQt());
  return polygon;
}

/// The outline whose pen stays on the pixels of `rect`.
QRect Outline(const TRect& rect, const TPen& pen) {
  const int inset = pen.Style == psInsideFrame ? pen.Width / 2 : 0;
  // Qt strokes a rectangle's right and bottom edges one pixel beyond its width and height. A 10 by
  // 10 area is therefore passed as 9 by 9, and a one-pixel pen covers pixels 0 to 9.
  return rect.Normalized().Inflated(-inset, -inset).ToQt().adjusted(0, 0, -1, -1);
}

QString JoinLines(const QString& text, unsigned format) {
  if (!text.contains('\r') && !text.contains('\n')) return text;
  return SplitLines(text).join(format & dtSingleLine ? ' ' : '\n');
}

int QtTextFlags(unsigned format) {
  // Centre wins when both dtCenter and dtRight are given. Vertical alignment is left out, since
  // DrawText works out the top itself.
  int flags = format & dtCenter ? Qt::AlignHCenter : format & dtRight ? Qt::AlignRight : Qt::AlignLeft;
  if (format & dtWordBreak && !(format & dtSingleLine)) flags |= Qt::TextWordWrap;
  if (format & dtExpandTabs) flags |= Qt::TextExpandTabs;
  if (!(format & dtNoPrefix)) flags |= Qt::TextShowMnemonic;
  return flags | Qt::TextIncludeTrailingSpaces;
}

/// One line without markup characters needs no layout, which is most of what controls draw.
bool IsSimple(const QString& text, unsigned format) {
  if (format & dtWordBreak && !(format & dtSingleLine)) return false;
  // Tabs and line breaks count as control characters here, and an ampersand matters unless
  // dtNoPrefix makes it plain text.
  return std::ranges::none_of(text, [&](QChar c) { return c < ' ' || (c == '&' && !(format & dtNoPrefix)); });
}

}  // namespace

QPen TPen::ToQt() const {
  if (Style == psClear || Color == clNone) return Qt::NoPen;
  constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  // The table is indexed by the style's value, so its order must follow the enumeration. Styles
  // outside it are drawn solid.
  const Qt::PenStyle style = Style >= psSolid && Style < psClear ? kStyles[Style] : Qt::SolidLine;
  if (Width <= 1) return {ToQColor(Color), 1, style, Qt::SquareCap, Qt::MiterJoin};
  return {ToQColor(Color), static_cast<double>(Width), style, Qt::RoundCap, Qt::RoundJoin};
}

QBrush TBrush::ToQt() const {
  constexpr Qt::BrushStyle kStyles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
                                        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  // The range check keeps the table lookup in bounds. A default QBrush paints nothing.
  if (Color == clNone || Style < bsSolid || Style > bsDiagCross) return {};
  return {ToQColor(Color), kStyles[Style]};
}

TCanvas::TCanvas(QPaintDevice* device) : ownPainter(std::make_unique<QPainter>(device)), painter(ownPainter.get()) {}

TCanvas::TCanvas(TBitmap& bitmap) : ownPainter(std::make_unique<QPainter>()), painter(ownPainter.get()) {
  // A painter cannot begin on an empty picture; a picture recorder takes the strokes instead and is thrown away.
  if (bitmap.Empty()) discarded = std::make_unique<QPicture>();
  // MutableImage turns an SVG drawing into pixels here, even if nothing is drawn afterwards. The
  // bitmap must outlive the canvas, which paints straight into it.
  painter->begin(discarded ? static_cast<QPaintDevice*>(discarded.get()) : &bitmap.MutableImage());
}

TCanvas::TCanvas(QPainter& painter) : painter(&painter) {}

TCanvas::~TCanvas() = default;

void TCanvas::LineTo(int x, int y) { Line(position.X, position.Y, x, y); }

// A thin line leaves out its end point, so that joined lines do not paint the shared pixel twice;
// a wide one runs to the end. The position moves to the end point even when nothing is drawn.
void TCanvas::Line(int x1, int y1, int x2, int y2) {
  position = {x2, y2};
  if (Pen.Style == psClear) return;
  if (Pen.Width <= 1) {
    // In floating point, because the difference of two distant coordinates can leave int.
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    // Moves the end back by one step along the longer axis: a line from (0, 0) to (10, 10) has 10
    // steps and stops at (9, 9).
    x2 = Round(x2 - dx / steps);
    y2 = Round(y2 - dy / steps);
    if ((x1 == x2 || y1 == y2) && (Pen.Style == psSolid || Pen.Style == psInsideFrame)) {
      const TRect span = TRect{x1, y1, x2, y2}.Normalized();
      // Both ends are now inclusive, so 1 is added to make the far edges exclusive. From (0, 0) to
      // (10, 0) this fills x from 0 to 10 and y from 0 to 1, which is ten pixels. Adding 1.0 in
      // floating point cannot overflow.
      painter->fillRect(QRectF(QPointF(span.Left, span.Top), QPointF(span.Right + 1.0, span.Bottom + 1.0)),
                        ToQColor(Pen.Color));
      return;
    }
  }
  painter->setPen(Pen.ToQt());
  painter->drawLine(x1, y1, x2, y2);
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  if (points.size() < 2) return;
  painter->setPen(Pen.ToQt());
  if (Pen.Width > 1) return painter->drawPolyline(ToPolygon(points));
  const TPoint start = position, from = points[points.size() - 2];
  // Qt draws the last point of a polyline, so only the part before the final segment goes to it,
  // and Line draws that segment without its end pixel. For (0, 0), (10, 0), (10, 10) the last
  // pixel is (10, 9). Line also moves the position, which is therefore restored.
  if (points.size() > 2) painter->drawPolyline(ToPolygon(points.first(points.size() - 1)));
  Line(from.X, from.Y, points.back().X, points.back().Y);
  position = start;
}

void TCanvas::SetPixel(int x, int y, TColor color) { FillRect(TRect::Bounds(x, y, 1, 1), color); }

void TCanvas::Polygon(std::span<const TPoint> points) {
  SelectPenAndBrush();
  painter->drawPolygon(ToPolygon(points));
}

void TCanvas::Rectangle(const TRect& rect) {
  const TRect area = rect.Normalized();
  if (area.IsEmpty()) return;
  FillRect(area);
  // A thin solid outline is made of four fills. Other pens stroke the outline, with mitred joins
  // because the round ones of a wide pen would round off the corners.
  if (Pen.Width <= 1 && (Pen.Style == psSolid || Pen.Style == psInsideFrame)) return FrameRect(area, Pen.Color);
  QPen pen = Pen.ToQt();
  pen.setJoinStyle(Qt::MiterJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(Outline(area, Pen));
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  // A corner of one pixel or less has no visible curve, so this takes the path of a plain
  // rectangle.
  if (cornerWidth <= 1 || cornerHeight <= 1) return Rectangle(rect);
  if (rect.Normalized().IsEmpty()) return;
  SelectPenAndBrush();
  // In floating point: a QRect's width leaves int for a rectangle as wide as int allows.
  painter->drawRoundedRect(TRect::From(Outline(rect, Pen)).ToQtF(), cornerWidth / 2.0, cornerHeight / 2.0);
}

void TCanvas::Ellipse(const TRect& rect) {
  if (rect.Normalized().IsEmpty()) return;
  SelectPenAndBrush();
  painter->drawEllipse(Outline(rect, Pen));
}

// Text and focus rectangles change the painter's pen as well, so shapes set both again instead of
// relying on what was left there.
void TCanvas::SelectPenAndBrush() {
  painter->setPen(Pen.ToQt());
  painter->setBrush(Brush.ToQt());
}

void TCanvas::FillRect(const TRect& rect) {
  // The colour overload skips clNone; patterned and clear brushes go through ToQt, where clNone
  // becomes an empty brush.
  if (Brush.Style == bsSolid) return FillRect(rect, Brush.Color);
  if (!rect.IsEmpty()) painter->fillRect(rect.ToQt(), Brush.ToQt());
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
  if (!rect.IsEmpty() && color != clNone) painter->fillRect(rect.ToQt(), ToQColor(color));
}

void TCanvas::FrameRect(const TRect& rect, TColor color) { Frame3D(rect, color, color); }

// The bottom and right edges own the top right and bottom left corners. In a 10 by 10 rectangle
// the top covers x 0 to 9 and the right edge column 9, so they do not overlap. The result is the
// area inside the frame, ready for another frame or the contents.
TRect TCanvas::Frame3D(const TRect& rect, TColor topLeft, TColor bottomRight) {
  if (!rect.IsEmpty()) {
    FillRect({rect.Left, rect.Top, rect.Right - 1, rect.Top + 1}, topLeft);
    FillRect({rect.Left, rect.Top + 1, rect.Left + 1, rect.Bottom - 1}, topLeft);
    FillRect({rect.Right - 1, rect.Top, rect.Right, rect.Bottom - 1}, bottomRight);
    FillRect({rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
  }
  return rect.Inflated(-1, -1);
}

// Two nested frames, the outer one drawn first. The result is two pixels smaller on each side, so
// 20 by 20 leaves 16 by 16.
TRect TCanvas::DrawEdge(const TRect& rect, bool raised) {
  if (raised) return Frame3D(Frame3D(rect, cl3DLight, cl3DDkShadow), clBtnHighlight, clBtnShadow);
  return Frame3D(Frame3D(rect, clBtnShadow, clBtnHighlight), cl3DDkShadow, cl3DLight);
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  // Dashes and gaps are one pixel each. A flat cap is needed, since a square one would lengthen
  // each dash and close the gaps.
  QPen pen(ToQColor(clSecondaryText), 1, Qt::CustomDashLine, Qt::FlatCap);
  pen.setDashPattern({1, 1});
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(Outline(rect, {}));
}

void TCanvas::SelectFont() {
  painter->setFont(Font.ToQt());
  painter->setPen(ToQColor(Font.Color));
}

// The point is the top left of the text, while Qt draws from the baseline, hence the added ascent:
// y 100 with an ascent of 12 draws at 112. Rotated text turns about that same point, and the sign
// is flipped because Qt's positive angles run clockwise.
void TCanvas::TextOut(int x, int y, const QString& text, double degrees) {
  SelectFont();
  const int ascent = QFontMetrics(Font.ToQt()).ascent();
  if (degrees == 0) return painter->drawText(QPointF(x, static_cast<double>(y) + ascent), text);
  painter->save();
  painter->translate(x, y);
  painter->rotate(-degrees);
  painter->drawText(0, ascent, text);
  painter->restore();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const QString& text) {
  const Clip clip(*this, rect);
  TextOut(x, y, text);
}

TRect TCanvas::MeasureText(const TFont& font, const QString& text, const TRect& rect, unsigned format) {
  const QString lines = JoinLines(text, format);
  if (IsSimple(lines, format)) return TRect::Bounds(rect.Left, rect.Top, font.TextWidth(lines), font.TextHeight());
  // The width is where text wraps; the height is just a very large number, so that no line is cut
  // from the measurement. Alignment is dropped, as only the size is used.
  const QRect room(0, 0, std::max(rect.Width(), 0), 1 << 20);
  const QRect bounds = QFontMetrics(font.ToQt()).boundingRect(room, QtTextFlags(format & ~(dtCenter | dtRight)), lines);
  return TRect::Bounds(rect.Left, rect.Top, bounds.width(), std::max(bounds.height(), font.TextHeight()));
}

int TCanvas::DrawText(const QString& text, TRect& rect, unsigned format) {
  // With dtCalcRect nothing is drawn and rect is replaced by the measured size at the same top
  // left. Without it rect stays unchanged.
  if (format & dtCalcRect) {
    rect = MeasureText(Font, text, rect, format);
    return rect.Height();
  }
  QString shown = JoinLines(text, format);
  // Only text that fits IsSimple is shortened; wrapped or multi-line text is clipped instead.
  // Paths lose their middle, so the file name at the end stays readable.
  if (format & (dtEndEllipsis | dtPathEllipsis) && IsSimple(shown, format)) {
    const auto mode = format & dtPathEllipsis ? Qt::ElideMiddle : Qt::ElideRight;
    shown = QFontMetrics(Font.ToQt()).elidedText(shown, mode, rect.Width());
  }
  const TRect size = MeasureText(Font, shown, rect, format);
  int top = rect.Top;
  // Vertical alignment applies to single lines alone. Text 16 high in a rectangle 40 high starts
  // 12 lower; if the text is taller than the rectangle the offset turns negative and it sticks out
  // equally at both ends.
  if (format & dtSingleLine && format & dtVCenter)
    top += (rect.Height() - size.Height()) / 2;
  else if (format & dtSingleLine && format & dtBottom)
    top = rect.Bottom - size.Height();

  std::optional<Clip> clip;
  // Clipping saves and changes the painter's state, so it is set up only when the text is larger
  // than the rectangle.
  if (!(format & dtNoClip) && (size.Width() > rect.Width() || size.Height() > rect.Height())) clip.emplace(*this, rect);
  if (IsSimple(shown, format)) {
    const int spare = rect.Width() - size.Width();
    // With a rectangle 100 wide and text 60 wide, spare is 40: centred text moves by 20 and
    // right-aligned text by 40.
    TextOut(rect.Left + (format & dtCenter ? spare / 2 : format & dtRight ? spare : 0), top, shown);
  } else {
    SelectFont();
    painter->drawText(QRect(rect.Left, top, rect.Width(), size.Height()), QtTextFlags(format) | Qt::TextDontClip,
                      shown);
  }
  return size.Height();
}

void TCanvas::CopyRect(const TRect& target, const TBitmap& picture, const TRect& source) {
  if (target.IsEmpty() || source.IsEmpty()) return;
  const double scale = picture.Image().devicePixelRatio();
  const QRectF part = source.ToQtF();
  // The source is given in logical units, but Qt wants it in image pixels. At ratio 2, a 20 by 20
  // part at (10, 0) is read as 40 by 40 at (20, 0).
  painter->drawImage(target.ToQtF(), picture.Image(), QRectF(part.topLeft() * scale, part.size() * scale));
}

void TCanvas::Tile(const TRect& rect, const TBitmap& picture) {
  if (picture.Empty() || rect.IsEmpty()) return;
  const TRect visible = VisibleRect();
  // In 64 bits, because stepping past the right or bottom edge could overflow int. The check above
  // also keeps the divisions below from dividing by zero.
  const long long width = picture.Width(), height = picture.Height();
  // The copies of the grid that starts at the rectangle's top left which begin inside it and meet the visible part.
  const long long firstColumn = std::max(0LL + visible.Left - rect.Left, 0LL) / width;
  // Skips rows that end above the visible part: with the rectangle at 0, the visible top at 250
  // and a height of 100, drawing starts at row 2, y 200. Columns work the same way.
  const long long firstRow = std::max(0LL + visible.Top - rect.Top, 0LL) / height;
  const long long right = std::min(rect.Right, visible.Right), bottom = std::min(rect.Bottom, visible.Bottom);
  for (long long y = rect.Top + firstRow * height; y < bottom; y += height)
    for (long long x = rect.Left + firstColumn * width; x < right; x += width)
      Draw(static_cast<int>(x), static_cast<int>(y), picture);
}

TRect TCanvas::VisibleRect() const {
  using Limits = std::numeric_limits<int>;
  // Starts from everything int can address, which remains the answer for a recording without a
  // clip.
  QRectF visible(QPointF(Limits::min(), Limits::min()), QPointF(Limits::max(), Limits::max()));
  // A recording grows with what is drawn on it, so only its clip bounds it.
  if (QPaintDevice* const device = painter->device(); device && device->devType() != QInternal::Picture) {
    // The transform maps logical coordinates to device pixels, its pixel ratio included, so it is undone on the
    // device's area in pixels. A widget measures itself in logical units; images and pixmaps in pixels.
    const double ratio = device->devType() == QInternal::Widget ? device->devicePixelRatioF() : 1.0;
    // A widget 300 wide at ratio 2 gives 600 pixels, and the inverse transform brings that back to
    // 300 logical units when nothing else is scaled or moved.
    const QRectF area(0, 0, device->width() * ratio, device->height() * ratio);
    visible = painter->combinedTransform().inverted().mapRect(area);
  }
  if (painter->hasClipping()) visible &= painter->clipBoundingRect();
  if (visible.isEmpty()) return {};
  // Whole pixels that the area touches, within int.
  return {Trunc(std::floor(visible.left())), Trunc(std::floor(visible.top())), Trunc(std::ceil(visible.right())),
          Trunc(std::ceil(visible.bottom()))};
}

TCanvas::Clip::Clip(TCanvas& canvas, const TRect& rect) : painter(canvas.Painter()) {
  painter.save();
  // Intersecting keeps the clip already in force, so a nested clip can narrow the area but not
  // widen it.
  painter.setClipRect(rect.IsEmpty() ? QRect() : rect.ToQt(), Qt::IntersectClip);
}
