#include "widgets/plot/objects/PlotAnnotationPainter.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QScopeGuard>

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/objects/PlotCharUnits.h"

namespace {

constexpr int kHandleReach = 3;

/// Undoes what is done to the painter while the result lives.
[[nodiscard]] auto SavePainter(TCanvas& canvas) {
  canvas.Painter().save();
  return qScopeGuard([&canvas] { canvas.Painter().restore(); });
}

/// Lets the gaps of dashes and hatches show a colour in place of what lies beneath.
void FillGaps(TCanvas& canvas, TColor color) {
  canvas.Painter().setBackground(ToQColor(color));
  canvas.Painter().setBackgroundMode(Qt::OpaqueMode);
}

TRect CentredOn(TPoint centre, int width, int height) {
  return TRect::Bounds(centre.X - width / 2, centre.Y - height / 2, width, height);
}

bool IsSideways(TPlotRotationAngle rotation) { return rotation == ira090 || rotation == ira270; }

}  // namespace

TPlotAnnotationPainter::TPlotAnnotationPainter(const TPlotAnnotation& annotation, TCanvas& canvas, const TRect& view,
                                               TColor backGroundColor)
    : annotation(annotation),
      canvas(canvas),
      view(view),
      backGroundColor(backGroundColor),
      anchor(PixelAt(annotation.X(), annotation.Y())) {}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::Draw() {
  canvas.Pen = {annotation.PenColor(), annotation.PenStyle(), annotation.PenWidth()};
  canvas.Brush = {annotation.BrushColor(), annotation.BrushStyle()};
  canvas.Font = annotation.Font();
  const TDrawn shape = DrawShape();
  if (shape && annotation.UserSelected() && annotation.ShowFocusRect()) InvertHandles(*shape);
  return shape;
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawShape() {
  const bool reversed = annotation.XYAxesReversed();
  const TPoint half = annotation.HalfSizePixels(), reach = iPointXY(reversed, half.X, half.Y);
  const TPoint second = PixelAt(annotation.X2(), annotation.Y2());
  const TRect centredBox = CentredOn(anchor, 2 * reach.X, 2 * reach.Y);
  const TRect cornerBox = iNormalizedRect(anchor.X, anchor.Y, second.X, second.Y);
  switch (annotation.Style()) {
    case ipasText:
    case ipasTextBox:
      return DrawText(annotation.Style() == ipasTextBox);
    case ipasLine:
      return DrawLine(second);
    case ipasLineX:
      return DrawCrossLine(!reversed);
    case ipasLineY:
      return DrawCrossLine(reversed);
    case ipasImage:
      return DrawImage();
    case ipasRectangle:
    case ipasTextRectangle:
      return DrawBox(centredBox, &TCanvas::Rectangle);
    case ipasRectangle2:
      return DrawBox(cornerBox, &TCanvas::Rectangle);
    case ipasEllipse:
      return DrawBox(cornerBox, &TCanvas::Ellipse);
    case ipasEllipse2:
      return DrawBox(centredBox, &TCanvas::Ellipse);
    case ipasPolygon:
      return DrawPolygon();
  }
  return std::nullopt;
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawText(bool boxed) {
  const int margin = boxed ? BoundedPixels(annotation.OuterMargin()) : 0;
  const QSize size = TextSize() + QSize(2 * margin, 2 * margin);
  const int sideways = BoundedPixels(canvas.TextWidth("A") * annotation.TextHorzMargin()) + size.width() / 2;
  const int upright = CharHeights(canvas.Font, annotation.TextVertMargin()) + size.height() / 2;
  const TPlotAlignmentHorizontal horz = annotation.TextHorzAlignment();
  const TPlotAlignmentVertical vert = annotation.TextVertAlignment();
  const int dx = horz == iahLeft ? sideways : horz == iahRight ? -sideways : 0;
  const int dy = vert == iavTop ? upright : vert == iavBottom ? -upright : 0;
  const TRect rect = CentredOn(anchor, size.width(), size.height()).Offset(dx, dy);
  if (!MeetsView(rect)) return std::nullopt;
  if (boxed) Fill([&] { canvas.Rectangle(rect); });
  WriteText(rect.Inflated(-margin, -margin));
  return TPlotAnnotationShape{rect, rect};
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawLine(TPoint end) {
  QPainterPath path(anchor.ToQt());
  path.lineTo(end.ToQt());
  if (!path.intersects(QRectF(view.ToQt()))) return std::nullopt;
  Stroke(anchor, end);
  const TRect box = iNormalizedRect(anchor.X, anchor.Y, end.X, end.Y);
  const TRect near = box.Inflated(kPlotGrabDistance + 1, kPlotGrabDistance + 1);
  return TPlotAnnotationShape{
      .Box = box, .ClickRect = near.Intersected(view), .Line = QLine(anchor.ToQt(), end.ToQt())};
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawCrossLine(bool upright) {
  const TRect line =
      upright ? TRect{anchor.X, view.Top, anchor.X, view.Bottom} : TRect{view.Left, anchor.Y, view.Right, anchor.Y};
  if (!MeetsView(line)) return std::nullopt;
  const TPoint start = line.TopLeft(), stop{line.Right, line.Bottom};
  upright ? Stroke(start, stop) : Stroke(stop, start);
  return TPlotAnnotationShape{line,
                              upright ? line.Inflated(kPlotGrabDistance, 0) : line.Inflated(0, kPlotGrabDistance)};
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawImage() {
  const TBitmap& own = annotation.Image();
  const int number = annotation.ImageListIndex(), index = annotation.ImageIndex();
  const TImageList& list = *annotation.Plot().ImageList(number == 0 || number == 1 ? number : 2);
  if (own.Empty() && list.Picture(index).Empty()) return std::nullopt;
  const TRect rect =
      own.Empty() ? CentredOn(anchor, list.Width(), list.Height()) : CentredOn(anchor, own.Width(), own.Height());
  if (!MeetsView(rect)) return std::nullopt;
  if (own.Empty())
    list.Draw(canvas, rect.Left, rect.Top, index, annotation.Enabled());
  else
    canvas.Draw(rect.Left, rect.Top, own.Keyed(own.Pixel(0, own.Height() - 1)));
  return TPlotAnnotationShape{rect, rect};
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawBox(const TRect& box,
                                                               void (TCanvas::*outline)(const TRect&)) {
  if (!MeetsView(box)) return std::nullopt;
  Fill([&] { (canvas.*outline)(box); });
  if (annotation.Style() == ipasTextRectangle) DrawTextInBox(box);
  return WithHandles(box);
}

TPlotAnnotationPainter::TDrawn TPlotAnnotationPainter::DrawPolygon() {
  if (annotation.PolyPointsCount() < 2) return std::nullopt;
  std::vector<TPoint> points;
  for (const auto& [x, y] : annotation.PolyPoints()) points.push_back(PixelAt(x, y));
  const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &TPoint::X);
  const auto [highest, lowest] = std::ranges::minmax(points, {}, &TPoint::Y);
  const TRect box{leftmost.X, highest.Y, rightmost.X, lowest.Y};
  if (!MeetsView(box)) return std::nullopt;
  Fill([&] { canvas.Polygon(points); });
  return WithHandles(box);
}

void TPlotAnnotationPainter::DrawTextInBox(const TRect& box) {
  const QSize size = TextSize();
  const int horzMargin = CharWidths(canvas.Font, annotation.TextHorzMargin());
  const int vertMargin = CharHeights(canvas.Font, annotation.TextVertMargin());
  const TRect inner = box.Inflated(-horzMargin, -vertMargin);
  TRect rect = box;
  if (const TPlotAlignmentHorizontal horz = annotation.TextHorzAlignment(); horz != iahCenter) {
    rect.Left = horz == iahLeft ? inner.Left : inner.Right - size.width();
    rect.Right = rect.Left + size.width();
  }
  const TPlotAlignmentVertical vert = annotation.TextVertAlignment();
  const int middleTop = box.Top + (box.Height() - size.height()) / 2;
  rect.Top = vert == iavTop ? inner.Top : vert == iavBottom ? inner.Bottom - size.height() : middleTop;
  rect.Bottom = rect.Top + size.height();
  WriteText(rect);
}

/// The whole block of lines is turned about the rectangle's centre.
void TPlotAnnotationPainter::WriteText(const TRect& rect) {
  const TPlotRotationAngle rotation = annotation.TextRotation();
  const auto restore = SavePainter(canvas);
  TRect block = rect;
  if (rotation != ira000) {
    canvas.Painter().translate(rect.Center().ToQt());
    canvas.Painter().rotate(-90 * rotation);
    const QSize size = IsSideways(rotation) ? TextSize().transposed() : TextSize();
    block = CentredOn({}, size.width(), size.height());
  }
  iDrawText(canvas, annotation.Text(), block, backGroundColor, true,
            {iAlignmentFlag(annotation.TextLineAlignment()), itfNoClip});
}

void TPlotAnnotationPainter::Stroke(TPoint from, TPoint to) {
  const auto restore = SavePainter(canvas);
  FillGaps(canvas, backGroundColor);
  canvas.Line(from.X, from.Y, to.X, to.Y);
}

void TPlotAnnotationPainter::Fill(const std::function<void()>& drawFigure) {
  const auto restore = SavePainter(canvas);
  if (canvas.Brush.Style != bsClear) FillGaps(canvas, backGroundColor);
  drawFigure();
}

void TPlotAnnotationPainter::InvertHandles(const TPlotAnnotationShape& shape) {
  const auto restore = SavePainter(canvas);
  // A printer cannot read back what it has drawn; there the handles are plain.
  if (canvas.Painter().paintEngine()->hasFeature(QPaintEngine::BlendModes))
    canvas.Painter().setCompositionMode(QPainter::CompositionMode_Difference);
  for (const TRect& handle : shape.Handles) canvas.FillRect(handle, clWhite);
}

TPoint TPlotAnnotationPainter::PixelAt(double x, double y) const {
  return iPointXY(annotation.XYAxesReversed(), annotation.PositionXToPixels(x), annotation.PositionYToPixels(y));
}

QSize TPlotAnnotationPainter::TextSize() const {
  const QSize size(iTextWidthMultiLine(canvas, annotation.Text()), iTextHeight(canvas, annotation.Text()));
  return IsSideways(annotation.TextRotation()) ? size.transposed() : size;
}

/// Edges count, so that a figure without width or height can meet the view too.
bool TPlotAnnotationPainter::MeetsView(const TRect& rect) const {
  return rect.Left <= view.Right && rect.Right >= view.Left && rect.Top <= view.Bottom && rect.Bottom >= view.Top;
}

TPlotAnnotationShape TPlotAnnotationPainter::WithHandles(const TRect& box) const {
  const auto handle = [this](int x, int y) {
    return TRect::Bounds(x, y, 1, 1).Inflated(kHandleReach, kHandleReach).Intersected(view);
  };
  return {box,
          box.Intersected(view),
          {handle(box.Left, box.Top), handle(box.Right, box.Bottom), handle(box.Right, box.Top),
           handle(box.Left, box.Bottom)}};
}
