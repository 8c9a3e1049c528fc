#include "widgets/panels/UiBorder.h"

namespace {

int WidthOf(TFrameStyleEx style, int bevelWidth) {
  if (style == fsStatus || style == fsPopup) return bevelWidth;
  return style == fsNone ? 0 : style == fsFlat ? 1 : 2;
}

/// `outside` and `inside` fill the two rings that a rounded frame leaves partly open.
TRect PaintLayer(TCanvas& canvas, const TRect& rect, const TUiBorder& border, TFrameStyleEx style, TColor outside,
                 TColor inside) {
  if (style == fsNone) return rect;
  const TColor flat = border.ShiftedFlatColor();
  const int rings = WidthOf(style, border.BevelWidth);
  switch (style) {
    case fsFlat:
    case fsFlatBold:
      return PaintBevelRings(canvas, rect, flat, border.Sides, rings, flat);
    case fsStatus:
      return PaintBevelRings(canvas, rect, border.Shadow, border.Sides, rings, border.Highlight);
    case fsPopup:
      return PaintBevelRings(canvas, rect, border.Highlight, border.Sides, rings, border.Shadow);
    case fsFlatRounded:
      PaintSideLines(canvas, PaintSideLines(canvas, rect, outside, border.Sides, outside), inside, border.Sides,
                     inside);
      return PaintRoundedOutline(canvas, rect, flat, border.Sides);
    default:
      return PaintFrameStyle(canvas, rect, style, border.Sides);
  }
}

}  // namespace

int TUiBorder::StylesWidth() const { return WidthOf(Outer, BevelWidth) + WidthOf(Inner, BevelWidth); }

TRect TUiBorder::Shrink(const TRect& rect, bool withBand) const {
  return InsetSides(withBand ? rect.Inflated(-Width, -Width) : rect, Sides, StylesWidth());
}

TRect PaintControlBorder(TCanvas& canvas, const TRect& bounds, const TUiBorder& border) {
  const TColor behind = border.Transparent ? clNone : border.ParentColor;
  const TColor face = border.Transparent ? clNone : border.Color;
  const bool hasInnerLayers = border.Width > 0 || border.Inner != fsNone;
  TRect rect = PaintLayer(canvas, bounds, border, border.Outer, behind, hasInnerLayers ? border.BandColor : face);
  rect = PaintBevelRings(canvas, rect, border.BandColor, border.Sides, border.Width, border.BandColor);
  return PaintLayer(canvas, rect, border, border.Inner, border.BandColor, face);
}
