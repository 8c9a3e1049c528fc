/*
 * Paints the thumb and the end buttons of a fader. DrawThumbShape and DrawEndButton make a closed
 * outline, fill it through FillFace, then stroke borders over the fill, so that order matters.
 * Pointed shapes and cross lines are worked out for an upright fader and have x and y swapped for
 * a horizontal one. A colour of clNone leaves out the part that it belongs to.
 */
#include "widgets/faders/fader/FacePainter.h"

#include "widgets/faders/fill/FillArea.h"

namespace {

constexpr int kThumbBands = 64;
// Includes a border of one pixel on both sides, which leaves 2 pixels for the inside.
constexpr int kSignThickness = 4;
constexpr int kDotSize = 4;

/// The rectangle through the centres of the outermost pixels.
TGPRectF OutlineOf(const TRect& rect) { return rect.ToQtF().adjusted(0, 0, -1, -1); }

void FillHalf(TGPGraphics& graphics, const TGPRectF& half, TColor from, TColor to, TGDIPGradient kind) {
  const TArgb start = OpaqueArgb(from), end = OpaqueArgb(to);
  if (kind != ggRadial) {
    // Indexed from ggVertical, so kinds other than ggRadial must be ggVertical or one of the two
    // values after it, in this order.
    constexpr TGPLinearGradientMode kModes[] = {LinearGradientModeVertical, LinearGradientModeForwardDiagonal,
                                                LinearGradientModeBackwardDiagonal};
    return FillFade(graphics, half, start, end, kModes[kind - ggVertical]);
  }
  // Twice the half's height, which puts the centre on its bottom edge: a half of 40 x 10 gets an
  // ellipse of 40 x 20 around (20,10). Such an ellipse misses the upper corners, so the end colour
  // is laid under it first.
  const TGPRectF ellipse = half.adjusted(0, 0, 0, half.height());
  graphics.FillRectangle(TGPSolidBrush(end), half);
  graphics.FillRectangle(EllipseGradient(ellipse, ellipse.center(), start, end), half);
}

bool HasTwoParts(const TFaceColors& c) {
  // One missing colour is enough to make FillFace fall back to the first pair alone. The border
  // does not count.
  return c.Color != clNone && c.ColorTo != clNone && c.Mirror != clNone && c.MirrorTo != clNone;
}

void DrawOutline(TCanvas& canvas, const TGPGraphicsPath& shape, TColor color) {
  if (color == clNone) return;
  TGPGraphics graphics(canvas);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics.DrawPath(TGPPen(ColorToARGB(color)), shape);
}

/// Fills a shape in two parts, or with what colours there are.
void FillFace(TCanvas& canvas, const TGPGraphicsPath& shape, const TTrackBarFace& face, const TFaceColors& colors,
              TTrackBarOrientation orientation) {
  // Outlines run through pixel centres, so a face 10 pixels wide spans 0 to 9. Shifted by half a
  // pixel it spans 0.5 to 9.5, which toAlignedRect widens to the full 0 to 10.
  const QPainterPath area = shape.ToQt().translated(0.5, 0.5);
  const TRect rect = TRect::From(area.boundingRect().toAlignedRect());
  const TCanvas::Clip clip(canvas, rect);
  canvas.Painter().setClipPath(area, Qt::IntersectClip);
  if (!HasTwoParts(colors))
    return FillColorPair(canvas, colors.Color, colors.ColorTo, TTrackGradientDirection(face.Gradient()), rect,
                         kThumbBands);
  // Both line colours are clNone, so only the fill is painted here; the callers draw the outlines
  // afterwards.
  DrawOfficeFill(canvas, rect, ofsRectangle, clNone, clNone, colors.Color, colors.ColorTo, colors.Mirror,
                 colors.MirrorTo, face.Gradient(), face.GradientMirror(), orientation);
}

/// The corners of the pointed shapes on an upright fader, whose x runs across the track.
QPolygonF UprightCorners(TThumbShape shape, const TGPRectF& rect, TTickMark side, bool minIsBelow) {
  // After the swap for a horizontal fader, top becomes left, which is why the minimum is at the
  // top when it is not below.
  const double left = rect.left(), right = rect.right(), middle = rect.center().y(), center = rect.center().x();
  const double minEnd = minIsBelow ? rect.bottom() : rect.top(), maxEnd = minIsBelow ? rect.top() : rect.bottom();
  // How far a tip reaches across the track: half the height, for a slope of 45°, but no more than
  // the width, or half of it when two tips share it. At 20 x 12 the depth is 6, for one tip or
  // two.
  const double depth = std::min(rect.height() / 2, rect.width() / (side == tmBoth ? 2 : 1));
  // The edge on the side of the ticks, the one opposite, and where a tip begins.
  const double front = side == tmTopLeft ? left : right, back = left + right - front;
  // With the ticks at the right of a width from 0 to 20 and a depth of 6, the neck is at 14; with
  // tmTopLeft it is at 6. tmBoth is handled like the right side here.
  const double neck = side == tmTopLeft ? left + depth : right - depth;
  const bool towardsMin = shape == tsPointerLeftUp || shape == tsTriangleLeft;
  const double tipEnd = towardsMin ? minEnd : maxEnd, otherEnd = towardsMin ? maxEnd : minEnd;
  switch (shape) {
    case tsPointerLeftUp:
    case tsPointerRightUp:
      // Only one front corner is cut off. At 20 x 12 with the ticks at the right and the tip end
      // at y = 12: (0,12), (20,12), (20,6), (14,0), (0,0).
      return QList<QPointF>{{back, tipEnd}, {front, tipEnd}, {front, middle}, {neck, otherEnd}, {back, otherEnd}};
    case tsTriangle:
      return QList<QPointF>{{back, minEnd}, {front, middle}, {back, maxEnd}};
    case tsTriangleLeft:
    case tsTriangleRight:
      // These point along the track, so the side of the ticks does not matter.
      return QList<QPointF>{{left, otherEnd}, {center, tipEnd}, {right, otherEnd}};
    default:
      // With ticks on one side the heel equals the back, and the last corner just lies on the
      // straight back edge. With tmBoth it moves in by the depth and the back becomes a second
      // tip, as in a hexagon.
      const double heel = side == tmBoth ? left + depth : back;
      return QList<QPointF>{{heel, minEnd}, {neck, minEnd}, {front, middle},
                            {neck, maxEnd}, {heel, maxEnd}, {back, middle}};
  }
}

TGPGraphicsPath ThumbOutline(const TCustomTrackBar& fader, const TTrackBarThumb& thumb, const TRect& rect) {
  const TGPRectF outline = OutlineOf(rect);
  // A larger radius would not fit the shorter side. An outline 6 pixels wide gives 3, so a rounded
  // rectangle takes 3 there instead of 4.
  const double largestRadius = std::min(outline.width(), outline.height()) / 2;
  if (thumb.Shape() == tsRectangle) return CreateFillRoundPath(outline, 0);
  if (thumb.Shape() == tsRoundRect) return CreateFillRoundPath(outline, std::min(4.0, largestRadius));
  if (thumb.Shape() == tsRound) return CreateFillRoundPath(outline, largestRadius);
  if (thumb.Shape() == tsPointer) return CreatePointerPath(outline, fader.TickMark().Position(), fader.Orientation());
  // The outline is taken after the rectangle is turned upright, and the corners are swapped back
  // below for a horizontal fader.
  QPolygonF corners = UprightCorners(thumb.Shape(), OutlineOf(FaderLayout(fader).Upright(rect)),
                                     fader.TickMark().Position(), fader.IsVertical());
  if (!fader.IsVertical())
    for (QPointF& corner : corners) corner = corner.transposed();
  TGPGraphicsPath path;
  path.AddPolygon(corners);
  return path;
}

/// A line across the track, `offset` pixels along it from the middle of `rect`.
TRect CrossLine(const FaderLayout& layout, const TRect& rect, int offset, int inset) {
  // Upright is applied on the way in and again on the way out, so it must undo itself.
  const TRect upright = layout.Upright(rect);
  return layout.Upright(
      TRect::Bounds(upright.Left + inset, upright.Top + upright.Height() / 2 + offset, upright.Width() - 2 * inset, 1));
}

void DrawSign(TCanvas& canvas, const TRect& button, bool across, bool upright, const TFaceColors& colors) {
  // The bars reach a quarter of the shorter side from the centre: in a button of 20 x 20 they run
  // from 5 before it to 5 after it.
  const int reach = std::min(button.Width(), button.Height()) / 4, half = kSignThickness / 2;
  const auto [x, y] = button.Center();
  std::vector<TRect> bars;
  if (across) bars.push_back({x - reach, y - half, x + reach, y + half});
  if (upright) bars.push_back({x - half, y - reach, x + half, y + reach});
  // All the borders come before all the insides; otherwise the second bar's border would cut
  // through the middle of a plus.
  for (const TRect& bar : bars) canvas.FillRect(bar, colors.Border);
  for (const TRect& bar : bars) canvas.FillRect(bar.Inflated(-1, -1), colors.Color);
}

const TGDIPPicture& ButtonPicture(const TTrackBarButtons& buttons, TTrackEnd end, TFaceState state) {
  // Rows follow TTrackEnd and columns TFaceState, so both enums must keep this order. The picture
  // returned still belongs to `buttons`.
  const TGDIPPicture* const pictures[2][3] = {
      {&buttons.MinPicture(), &buttons.MinPictureHot(), &buttons.MinPictureDown()},
      {&buttons.MaxPicture(), &buttons.MaxPictureHot(), &buttons.MaxPictureDown()}};
  return *pictures[static_cast<int>(end)][static_cast<int>(state)];
}

}  // namespace

TArgb ColorToARGB(TColor color) { return OpaqueArgb(color); }

TGPGraphicsPath CreateRoundRectPath(const TGPRectF& rect, double radius) { return CreateFillRoundPath(rect, radius); }

TGPGraphicsPath CreatePointerPath(const TGPRectF& rect, TTickMark side, TTrackBarOrientation orientation) {
  const bool vertical = orientation == trVertical;
  // Swaps the axes of a horizontal rectangle; the corners are swapped back below.
  const TGPRectF upright = vertical ? rect : TGPRectF(rect.y(), rect.x(), rect.height(), rect.width());
  QPolygonF corners = UprightCorners(tsPointer, upright, side, vertical);
  if (!vertical)
    for (QPointF& corner : corners) corner = corner.transposed();
  TGPGraphicsPath path;
  path.AddPolygon(corners);
  return path;
}

void DrawRoundRectPath(TGPGraphics& graphics, const TGPRectF& rect, double radius, TColor color) {
  graphics.DrawPath(TGPPen(ColorToARGB(color)), CreateRoundRectPath(rect, radius));
}

void DrawOfficeFill(TCanvas& canvas, const TRect& rect, TOfficeFillShape shape, TColor edge, TColor innerLine,
                    TColor color, TColor colorTo, TColor colorMirror, TColor colorMirrorTo, TGDIPGradient gradient,
                    TGDIPGradient gradientMirror, TTrackBarOrientation orientation) {
  if (HasTwoParts({color, colorTo, colorMirror, colorMirrorTo, clNone})) {
    TGPGraphics graphics(canvas);
    // The halves overlap around the middle so that no seam shows. From 0 to 20 the upper one ends
    // at 11 and the lower one starts at 9; the lower is painted later and covers the shared strip.
    // The split is from top to bottom in either orientation.
    const int middle = rect.Center().Y;
    FillHalf(graphics, TRect{rect.Left, rect.Top, rect.Right, middle + 1}.ToQtF(), color, colorTo, gradient);
    FillHalf(graphics, TRect{rect.Left, middle - 1, rect.Right, rect.Bottom}.ToQtF(), colorMirrorTo, colorMirror,
             gradientMirror);
  }
  if (edge == clNone && innerLine == clNone) return;
  TRect outer = rect;
  if (shape == ofsRound) {
    // The largest square across the track, centred along it.
    const int side = orientation == trVertical ? rect.Width() : rect.Height();
    const TPoint center = rect.Center();
    // Upright at 12 x 20 from the top 0, the side is 12 and the square starts at 10 - 6 = 4.
    outer = orientation == trVertical ? TRect::Bounds(rect.Left, center.Y - side / 2, side, side)
                                      : TRect::Bounds(center.X - side / 2, rect.Top, side, side);
  }
  const auto outline = [shape](const TRect& square) {
    const TGPRectF edges = OutlineOf(square);
    return CreateFillRoundPath(edges, shape == ofsRound ? edges.width() / 2 : 0);
  };
  DrawOutline(canvas, outline(outer), edge);
  DrawOutline(canvas, outline(shape == ofsRound ? outer.Inflated(-1, -1) : outer), innerLine);
}

void DrawThumbShape(TCanvas& canvas, const TCustomTrackBar& fader, const TTrackBarThumb& thumb, const TRect& rect,
                    const TFaceColors& colors) {
  const FaderLayout layout(fader);
  const TThumbShape shape = thumb.Shape();
  if (shape == tsLine) {
    // Four lines of one pixel lie side by side at offsets -2 to 1 around the middle, in the order
    // of the colours below.
    int offset = -2;
    for (const TColor color :
         {colors.ColorTo, colors.Color, BlendColor(colors.Color, clWhite, 60), BlendColor(colors.Color, clWhite, 10)})
      canvas.FillRect(CrossLine(layout, rect, offset++, 0), color);
    return;
  }
  const TGPGraphicsPath outline = ThumbOutline(fader, thumb, rect);
  FillFace(canvas, outline, thumb, colors, fader.Orientation());
  // Without a border colour the white inner line, the pointer's middle line and the dot are left
  // out as well.
  if (colors.Border == clNone) return;
  // The white line lies a pixel inside the border and is drawn before it, so the border stays on
  // top where smoothing makes them touch. A round thumb gets it only with a fill in two parts.
  if (shape != tsRound || HasTwoParts(colors))
    DrawOutline(canvas, ThumbOutline(fader, thumb, rect.Inflated(-1, -1)), clWhite);
  DrawOutline(canvas, outline, colors.Border);
  if (shape == tsPointer) canvas.FillRect(CrossLine(layout, rect, 0, thumb.Size() / 3), colors.Border);
  if (shape != tsRound) return;
  TGPGraphics graphics(canvas);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  // An empty rectangle at the centre grows by 2 on each side into a dot of 4 pixels. The division
  // is between integers, so an odd kDotSize would lose a pixel.
  graphics.FillEllipse(TGPSolidBrush(ColorToARGB(colors.Border)),
                       Grown({OutlineOf(rect).center(), QSizeF(0, 0)}, kDotSize / 2));
}

void DrawEndButton(TCanvas& canvas, const TCustomTrackBar& fader, TTrackEnd end) {
  const FaderLayout layout(fader);
  const TTrackBarButtons& buttons = fader.Buttons();
  TRect rect = layout.ButtonRect(end);
  if (rect.IsEmpty()) return;
  const TFaceState state = fader.ButtonState(end);
  // A picture replaces the whole button, its face, outlines and sign.
  if (const TGDIPPicture& picture = ButtonPicture(buttons, end, state); !picture.Empty()) {
    // On an upright fader the picture may reach beyond its button; on a horizontal one it is cut
    // off there.
    const TCanvas::Clip clip(canvas, fader.IsVertical() ? fader.ClientRect() : rect);
    // A tall picture at the maximum end is aligned to the button's bottom and grows upwards: with
    // the bottom at 30 and a height of 20 it starts at 10. At the minimum end it starts at the
    // button's top and grows downwards.
    const bool overhangs = fader.IsVertical() && end == TTrackEnd::Max && picture.Height() > buttons.Size();
    return picture.Draw(canvas, rect.Left, overhangs ? rect.Bottom - picture.Height() : rect.Top);
  }
  const bool round = buttons.Shape() == bsRound;
  if (round) {
    const TRect lane = layout.Upright(rect);
    const int side = buttons.Size();
    // A square centred across the track: in a lane 24 wide a size of 16 leaves 4 on either side.
    // The second Upright turns it back.
    rect = layout.Upright(TRect::Bounds(lane.Left + (lane.Width() - side) / 2, lane.Top, side, side));
  }
  const TGPRectF bounds = OutlineOf(rect);
  const TFaceColors colors = buttons.Colors(state);
  FillFace(canvas, CreateFillRoundPath(bounds, round ? bounds.width() / 2 : 0), buttons, colors, fader.Orientation());
  // clNone must be kept apart, since blending it would yield a colour and so draw an edge that is
  // not wanted.
  const TColor edge = colors.Border == clNone ? clNone : BlendColor(colors.Border, clWhite, 30);
  // With no fill colours this call adds just the two outlines to the face filled above.
  DrawOfficeFill(canvas, rect, round ? ofsRound : ofsRectangle, edge, colors.Border, clNone, clNone, clNone, clNone,
                 buttons.Gradient(), buttons.GradientMirror(), fader.Orientation());
  // A plus needs both bars and looks the same when turned. A minus has the bar across, or the
  // upright one when its sign is turned on an upright fader.
  const bool plus = end == TTrackEnd::Max, turned = fader.IsVertical() && buttons.RotateText();
  DrawSign(canvas, rect, plus || !turned, plus || turned, colors);
}
