/*
 * Paints a rectangle in layers from a set of published properties. Fill runs the order: the shadow
 * first, which shrinks the rectangle for all that follows, then the body, a background picture
 * inside the shape, the border, the glow, the focus outline, a background picture over the border
 * and last the picture. The body is one part or an upper and a lower one, whose values PartOf
 * selects after Resolved has settled the opacities. Property and picture changes meet in Changed,
 * which stays silent while an update is open.
 */
#include "widgets/faders/fill/Fill.h"

#include "widgets/faders/Parts.h"

namespace {

/// The upper form shines `end` down from the top edge over `start`, the lower form `start` up over `end`.
void DrawRadialGradient(TGPGraphics& graphics, const TGPRectF& rect, const TGPGraphicsPath& outline, bool upper,
                        TArgb start, TArgb end) {
  // The base colour fills the whole outline first, because the ellipse leaves corners uncovered.
  // For an upper part 40 high the ellipse reaches from 20 above the top edge down to the bottom,
  // with its light on the top edge. The clip keeps the rectangle filled with it inside the rounded
  // corners.
  const TArgb base = upper ? start : end, light = upper ? end : start;
  const double reach = rect.height() / 2;
  graphics.FillPath(TGPSolidBrush(base), outline);
  graphics.SetClip(outline);
  graphics.FillRectangle(EllipseGradient(upper ? rect.adjusted(0, -reach, 0, 0) : rect.adjusted(0, 0, 0, reach),
                                         {rect.center().x(), upper ? rect.top() : rect.bottom()}, light, base),
                         rect);
  graphics.ResetClip();
}

/// A band of light along one edge, `depth` deep (upwards when negative), whose ends slant inwards.
void DrawGlowBand(TGPGraphics& graphics, const TGPRectF& rect, double depth, TArgb top, TArgb bottom) {
  constexpr double kSlant = 5;
  const double edge = depth > 0 ? rect.top() : rect.bottom();
  const QPolygonF band({{rect.left(), edge},
                        {rect.right(), edge},
                        {rect.right() - kSlant, edge + depth},
                        {rect.left() + kSlant, edge + depth}});
  // The bounding rectangle is the same kind for either sign of depth, so `top` is the upper colour
  // even in a band that grows upwards.
  graphics.FillPolygon(TGPLinearGradientBrush(Grown(band.boundingRect(), 1), top, bottom, LinearGradientModeVertical),
                       band);
}

// Where a picture goes: Custom counts for ppCustom alone, and the two aspect members for
// ppStretched alone.
struct Placement {
  TFillPicturePosition Position;
  TGPPoint Custom;
  QSize Size;
  bool KeepsAspect;
  TPictureMode AspectMode;
};

TGPRect Fitted(const TGPRect& area, const Placement& place) {
  if (place.Size.isEmpty() || area.isEmpty()) return {};
  // In an area of 100 by 50, a picture of 20 by 20 keeps its size with pmNormal and becomes 50 by
  // 50 with pmStretch, centred either way. One that is too large shrinks in both modes.
  const bool smaller = place.Size.width() < area.width() && place.Size.height() < area.height();
  TGPRectF fitted({}, smaller && place.AspectMode == pmNormal
                          ? QSizeF(place.Size)
                          : QSizeF(place.Size).scaled(area.size(), Qt::KeepAspectRatio));
  fitted.moveCenter(TGPRectF(area).center());
  return RoundedRect(fitted);
}

void DrawFillPicture(TGPGraphics& graphics, const TKeyedPicture& picture, const TGPRectF& rect,
                     const Placement& place) {
  // How many halves of the free room lie to the left of the picture and above it.
  static const std::map<TFillPicturePosition, TPoint> halves = {
      {ppTopLeft, {0, 0}},    {ppTopCenter, {1, 0}},    {ppTopRight, {2, 0}},
      {ppCenterLeft, {0, 1}}, {ppCenterCenter, {1, 1}}, {ppCenterRight, {2, 1}},
      {ppBottomLeft, {0, 2}}, {ppBottomCenter, {1, 2}}, {ppBottomRight, {2, 2}}};
  // Tiles are painted as part of the body, through the Picture that DrawGradientBackGround hands
  // to FillArea.
  if (place.Position == ppTiled) return;
  const TGPRect area = RoundedRect(rect);
  TGPRect target(place.Custom, place.Size);
  if (place.Position == ppStretched) target = place.KeepsAspect ? Fitted(area, place) : area;
  if (const auto found = halves.find(place.Position); found != halves.end()) {
    // A picture 40 wide in an area of 100 leaves 60, so it starts at 0, 30 or 60. One 140 wide
    // leaves -40 and, when centred, sticks out by 20 on both sides.
    const QSize free = area.size() - place.Size;
    target.moveTo(area.x() + free.width() * found->second.X / 2, area.y() + free.height() * found->second.Y / 2);
  }
  picture.GDIPDraw(graphics, TRect::From(target));
}

}  // namespace

struct TGDIPFill::Part {
  TFillGradientType Kind;
  TColor Color, ColorTo;
  int Opacity, OpacityTo;
  TGPHatchStyle HatchStyle;
};

TGDIPFill::TGDIPFill() {
  for (const TKeyedPicture* picture : {&FPicture, &FBackGroundPicture})
    connect(picture, &TPersistent::OnChange, this, &TGDIPFill::PropertyChanged);
}

void TGDIPFill::PropertyChanged() { Changed(); }

void TGDIPFill::Changed() {
  if (updateCount == 0) emit OnChange(this);
}

void TGDIPFill::Assign(const QObject* source) {
  if (!qobject_cast<const TGDIPFill*>(source)) return;
  // Holds back OnChange while the properties are copied. EndUpdate raises nothing itself, hence
  // the call of Changed, which stays silent too if the caller has an update open.
  BeginUpdate();
  CopyPublished(*this, *source);
  EndUpdate();
  Changed();
}

void TGDIPFill::SetColors(TColor color, TColor colorTo, TColor mirror, TColor mirrorTo, TColor border) {
  SetColor(color);
  SetColorTo(colorTo);
  SetColorMirror(mirror);
  SetColorMirrorTo(mirrorTo);
  SetBorderColor(border);
}

TGPRect TGDIPFill::InsideOf(const TRect& bounds) const {
  // With a border 1 wide the inset is 1, and bounds of 100 by 20 give 97 by 17: one pixel less at
  // the left and top, two at the right and bottom.
  const int inset = FBorderColor != clNone ? BorderInset() : 0;
  return bounds.ToQt().adjusted(inset, inset, -1 - inset, -1 - inset);
}

TFillOpacities TGDIPFill::Resolved(TFillOpacities given) const {
  // Since 255 means "not given", a caller cannot force full opacity: 255 over an own value of 128
  // gives 128, while 254 gives 254.
  const auto choose = [](quint8 value, quint8 own) { return value == 255 ? own : value; };
  return {choose(given.Border, FBorderOpacity), choose(given.Upper, FOpacity), choose(given.UpperTo, FOpacityTo),
          choose(given.Mirror, FOpacityMirror), choose(given.MirrorTo, FOpacityMirrorTo)};
}

TGDIPFill::Part TGDIPFill::PartOf(bool mirror, TFillOpacities opacities) const {
  const TFillOpacities o = Resolved(opacities);
  if (mirror) return {FGradientMirrorType, FColorMirror, FColorMirrorTo, o.Mirror, o.MirrorTo, FHatchStyleMirror};
  return {FGradientType, FColor, FColorTo, o.Upper, o.UpperTo, FHatchStyle};
}

TGPRectF TGDIPFill::Fill(TGPGraphics& graphics, TGPRectF rect, TFillOpacities opacities) {
  const TGPPen border(MakeArgb(Resolved(opacities).Border, FBorderColor), FBorderWidth);
  // A rectangle one pixel thin has no room for shadow or body and shows its border as a line.
  if (rect.width() == 1 || rect.height() == 1) {
    if (HasBorder()) graphics.DrawLine(border, rect.topLeft(), rect.bottomRight());
  } else {
    rect = DrawShadow(graphics, rect);
    DrawBody(graphics, rect, opacities);
    DrawBackGroundPicture(graphics, rect, pmInsideFill);
    if (HasBorder()) graphics.DrawPath(border, Outline(rect));
  }
  DrawGlow(graphics, rect);
  // Kept on every call, with or without Focus, for FocusRect and for DrawFocus, which reads it
  // next.
  focusRect = Grown(rect, -FBorderWidth);
  if (Focus) DrawFocus(graphics, Resolved(opacities).Upper);
  DrawBackGroundPicture(graphics, rect, pmOutsideFill);
  DrawPicture(graphics, rect);
  return rect;
}

TGPRectF TGDIPFill::DrawShadow(TGPGraphics& graphics, const TGPRectF& rect) const {
  const int offset = FShadowOffset;
  if (offset <= 0 || FShadowColor == clNone) return rect;
  if (FShadowType == stBottom) {
    // With an offset of 4 and a bottom at 40, the shadow covers 32 to 40 and the body ends at 36,
    // so the upper half of the shadow lies beneath the body.
    const TGPRectF band(rect.x(), rect.bottom() - 2 * offset, rect.width(), 2 * offset);
    DrawRadialGradient(graphics, band, CreateFillRoundPath(band, FRounding, rtBottom), true, MakeArgb(0, FShadowColor),
                       OpaqueArgb(FShadowColor));
    return rect.adjusted(0, 0, 0, -offset);
  }
  const TGPGraphicsPath outline = FShadowType == stSurround ? CreateFillRoundPath(rect, offset) : Outline(rect);
  const TArgb shade = MakeArgb(180, FShadowColor);
  TGPPathGradientBrush brush(outline);
  // Positions run from the outline to the centre: the shadow is transparent at its rim and reaches
  // its full shade a tenth of the way in.
  brush.SetInterpolationColors({0, shade, shade}, {0, 0.1, 1});
  graphics.FillPath(brush, outline);
  return FShadowType == stSurround ? Grown(rect, -offset) : rect.adjusted(0, 0, -offset, -offset);
}

void TGDIPFill::DrawBody(TGPGraphics& graphics, const TGPRectF& rect, TFillOpacities opacities) const {
  const auto draw = [&](const TGPRectF& area, bool mirror, TFillRoundingType radialCorners) {
    const Part part = PartOf(mirror, opacities);
    // FillArea has no fill for gtRadial, so radial parts are drawn here.
    if (part.Kind != gtRadial) return DrawGradientBackGround(graphics, area, mirror, opacities);
    if (part.Color == clNone) return;
    DrawRadialGradient(graphics, area, CreateFillRoundPath(area, FRounding, radialCorners), !mirror,
                       MakeArgb(part.Opacity, part.Color),
                       MakeArgb(part.OpacityTo, part.ColorTo != clNone ? part.ColorTo : part.Color));
  };
  if (FGradientType == gtHatch || FGradientType == gtTexture || FColorMirror == clNone)
    return draw(rect, false, FRoundingType);
  const double beyondHalf = rect.height() / 2 - 1;  // the parts overlap by two pixels
  // At a height of 40 the upper part covers 0 to 21 and the lower 19 to 40; the lower is drawn
  // second and wins where they meet.
  draw(rect.adjusted(0, 0, 0, -beyondHalf), false, rtTop);
  draw(rect.adjusted(0, beyondHalf, 0, 0), true, rtBottom);
}

void TGDIPFill::DrawGradientBackGround(TGPGraphics& graphics, const TGPRectF& rect, bool mirror,
                                       TFillOpacities opacities) const {
  const Part part = PartOf(mirror, opacities);
  if (part.Color == clNone) return;
  TFillRoundingType corners = FRoundingType;
  // With two parts, the edge where they meet must stay square: rtBoth becomes rtTop for the upper
  // part and rtBottom for the lower, and a rounding meant for the other part is dropped.
  if (FColorMirror != clNone && corners == (mirror ? rtTop : rtBottom)) corners = rtNone;
  if (FColorMirror != clNone && corners == rtBoth) corners = mirror ? rtBottom : rtTop;
  const TGPGraphicsPath outline = CreateFillRoundPath(rect, FRounding, corners);
  const TGPSmoothingMode smoothing = graphics.GetSmoothingMode();
  if (FRounding != 0) graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  // Only a tiled picture is passed on. For other positions a gtTexture area gets no paint here,
  // and DrawBackGroundPicture places the picture.
  FillArea({.Graphics = &graphics,
            .Path = &outline,
            .UsePath = FRounding != 0,
            .Rect = rect,
            .Kind = part.ColorTo == clNone ? gtSolid : part.Kind,
            .Color = part.Color,
            .ColorTo = part.ColorTo,
            .Opacity = part.Opacity,
            .OpacityTo = part.OpacityTo,
            .HatchStyle = part.HatchStyle,
            .Angle = FAngle,
            .Picture = FBackGroundPicturePosition == ppTiled ? &FBackGroundPicture : nullptr,
            .TopLineSolid = mirror});
  graphics.SetSmoothingMode(smoothing);
}

void TGDIPFill::DrawGlow(TGPGraphics& graphics, const TGPRectF& rect) const {
  if (FGlow == gmNone) return;
  const TGPRectF inside = Grown(rect, -1);
  graphics.SetClip(TGPRegion(rect));
  // gmRadialGradient passes both this test and the one below, and so gets both lights.
  if (FGlow != gmRadial) {
    const auto light = [this](int alpha) { return MakeArgb(alpha, FGlowGradientColor); };
    graphics.DrawPath(TGPPen(light(200)), Outline(inside));
    DrawGlowBand(graphics, inside, 4, light(175), light(0));
    DrawGlowBand(graphics, inside, -7, light(0), light(220));
  }
  if (FGlow != gmGradient) {
    // For an inside from 0 to 20 the ellipse runs from -10 to 50. Its bright centre thus lies on
    // the bottom edge, and the clip cuts off the rest.
    const TGPRectF ellipse(inside.x() + 10, inside.y() - inside.height() / 2, inside.width() - 20, 3 * inside.height());
    graphics.FillEllipse(
        EllipseGradient(ellipse, ellipse.center(), MakeArgb(150, FGlowRadialColor), MakeArgb(0, FColor)), ellipse);
  }
  graphics.ResetClip();
}

void TGDIPFill::DrawFocus(TGPGraphics& graphics, int opacity) const {
  TGPPen pen(MakeArgb(opacity, FocusColor));
  pen.DashStyle = DashStyleDot;
  const TGPSmoothingMode smoothing = graphics.GetSmoothingMode();
  graphics.SetSmoothingMode(SmoothingModeDefault);
  // The radius shrinks with the border to follow its inner edge; at 0 or less the corners become
  // square.
  graphics.DrawPath(pen, CreateFillRoundPath(focusRect, FRounding - FBorderWidth, FRoundingType));
  graphics.SetSmoothingMode(smoothing);
}

void TGDIPFill::DrawBackGroundPicture(TGPGraphics& graphics, const TGPRectF& rect, TFillPictureMode mode) const {
  // Fill calls this once before the border and once after the focus outline, and only the call
  // with the matching mode draws.
  if (FGradientType != gtTexture || FBackGroundPictureMode != mode) return;
  if (mode == pmInsideFill) graphics.SetClip(Outline(rect));
  DrawFillPicture(graphics, FBackGroundPicture, rect,
                  {FBackGroundPicturePosition,
                   {FBackGroundPictureLeft, FBackGroundPictureTop},
                   FBackGroundPicture.Size(),
                   FBackGroundPictureAspectRatio,
                   FBackGroundPictureAspectMode});
  if (mode == pmInsideFill) graphics.ResetClip();
}

void TGDIPFill::DrawPicture(TGPGraphics& graphics, const TGPRectF& rect) const {
  const QSize size = FPictureSize == psCustom ? QSize(FPictureWidth, FPictureHeight) : FPicture.Size();
  DrawFillPicture(graphics, FPicture, rect,
                  {FPicturePosition, {FPictureLeft, FPictureTop}, size, FPictureAspectRatio, FPictureAspectMode});
}
