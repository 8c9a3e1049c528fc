/*
 * Paints frames, outlines and drop-down arrows out of one-pixel strips and small polygons. The
 * frame functions choose colours for a style and hand them to PaintSideLines, once for each ring,
 * or to PaintEtchedLine. Each returns the rectangle left inside, so a caller can nest frames or
 * fill the rest. Light at the upper left with dark at the lower right looks raised, the reverse
 * sunken. The arrow's colour is chosen against the face that the canvas's brush holds.
 */
#include "widgets/panels/UiFrames.h"

#include <QScopedValueRollback>

#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiTheme.h"

namespace {

struct Ring {
  TColor upperLeft;
  TColor lowerRight;
};

// Rings go from the outside in, each painted in what the one before has left. Two rings on all
// sides turn {0, 0, 10, 10} into {2, 2, 8, 8}; a side that is not chosen stays where it was.
TRect PaintRings(TCanvas& canvas, TRect rect, TSides sides, std::initializer_list<Ring> rings) {
  for (const Ring& ring : rings) rect = PaintSideLines(canvas, rect, ring.upperLeft, sides, ring.lowerRight);
  return rect;
}

/// The one-pixel strip along a side of `r`.
TRect StripOf(const TRect& r, TSide side) {
  switch (side) {
    case sdLeft:
      return {r.Left, r.Top, r.Left + 1, r.Bottom};
    case sdTop:
      return {r.Left, r.Top, r.Right, r.Top + 1};
    case sdRight:
      // Right and Bottom lie just outside the rectangle, so its last column is Right - 1 and its
      // last row Bottom - 1.
      return {r.Right - 1, r.Top, r.Right, r.Bottom};
    default:
      return {r.Left, r.Bottom - 1, r.Right, r.Bottom};
  }
}

void PaintStrip(TCanvas& canvas, const TRect& strip, TColor color) {
  // With clNone a side stays unpainted, though the callers still count its width. Strips that an
  // inset has used up are skipped.
  if (color != clNone && !strip.IsEmpty()) canvas.FillRect(strip, color);
}

/// The chosen sides, each stopping `gap` pixels short of the chosen sides that it would meet.
void PaintOpenSides(TCanvas& canvas, const TRect& rect, TColor color, TSides sides, int gap) {
  // A side is shortened only at ends where a chosen side crosses it, so its own direction is taken
  // out of the set. In {0, 0, 10, 10} with all sides and a gap of 2, the left strip becomes {0, 2,
  // 1, 8}; without the top it starts at 0.
  constexpr TSides kUpright{sdLeft, sdRight}, kLevel{sdTop, sdBottom};
  for (const TSide side : {sdLeft, sdTop, sdRight, sdBottom})
    if (sides.Contains(side))
      PaintStrip(canvas, InsetSides(StripOf(rect, side), sides - (kUpright.Contains(side) ? kUpright : kLevel), gap),
                 color);
}

// Two rings of one pixel, offset diagonally by one, make the line. In {0, 0, 10, 10} the `lower`
// ring fills {1, 1, 10, 10} and the `upper` one {0, 0, 9, 9}, which leaves (9, 0) and (0, 9) to be
// set singly.
TRect PaintEtchedLine(TCanvas& canvas, const TRect& r, TSides sides, TColor upper, TColor lower) {
  const bool left = sides.Contains(sdLeft), top = sides.Contains(sdTop);
  const bool right = sides.Contains(sdRight), bottom = sides.Contains(sdBottom);
  // The ends that the two offset rings leave open.
  if (right || top) canvas.SetPixel(r.Right - 1, r.Top, right ? lower : upper);
  if (bottom || left) canvas.SetPixel(r.Left, r.Bottom - 1, bottom ? lower : upper);
  // Where a side ends without a neighbour, one of the rings is a pixel short there. A top without
  // a left has its second row start at x = 1, so (0, 1) is added; the next three lines do the same
  // at the other ends.
  if (top && !left) canvas.SetPixel(r.Left, r.Top + 1, lower);
  if (left && !top) canvas.SetPixel(r.Left + 1, r.Top, lower);
  if (bottom && !right) canvas.SetPixel(r.Right - 1, r.Bottom - 2, upper);
  if (right && !bottom) canvas.SetPixel(r.Right - 2, r.Bottom - 1, upper);
  PaintSideLines(canvas, {r.Left + 1, r.Top + 1, r.Right, r.Bottom}, lower, sides, lower);
  // Painted after the `lower` ring, because the two cross, at (8, 1) and (1, 8) in that example,
  // and `upper` has to stay unbroken there.
  PaintSideLines(canvas, {r.Left, r.Top, r.Right - 1, r.Bottom - 1}, upper, sides, upper);
  return InsetSides(r, sides, 2);
}

}  // namespace

TRect InsetSides(const TRect& r, TSides sides, int amount) {
  // Reckoned in long long, so that a large amount cannot overflow int before Saturated brings the
  // result back into range. An amount larger than the rectangle turns it inside out, which
  // PaintStrip has to expect.
  const auto by = [&](TSide side) { return sides.Contains(side) ? 0LL + amount : 0LL; };
  return {Saturated(r.Left + by(sdLeft)), Saturated(r.Top + by(sdTop)), Saturated(r.Right - by(sdRight)),
          Saturated(r.Bottom - by(sdBottom))};
}

// Right and bottom are painted last, so the upper right and lower left corner pixels get
// `lowerRight`. The choice of colour relies on sdLeft and sdTop coming first among the sides.
TRect PaintSideLines(TCanvas& canvas, const TRect& rect, TColor upperLeft, TSides sides, TColor lowerRight) {
  for (const TSide side : {sdLeft, sdTop, sdRight, sdBottom})
    if (sides.Contains(side)) PaintStrip(canvas, StripOf(rect, side), side <= sdTop ? upperLeft : lowerRight);
  return InsetSides(rect, sides, 1);
}

// Repeats one pair of colours inwards; a count of 0 paints nothing and gives `rect` back.
TRect PaintBevelRings(TCanvas& canvas, const TRect& rect, TColor upperLeft, TSides sides, int count,
                      TColor lowerRight) {
  TRect inside = rect;
  for (int ring = 0; ring < count; ++ring) inside = PaintSideLines(canvas, inside, upperLeft, sides, lowerRight);
  return inside;
}

// Both states take two pixels on each chosen side, so the inside does not move when an edge
// changes from raised to lowered.
TRect PaintCtl3DEdge(TCanvas& canvas, const TRect& rect, bool lowered, TSides sides) {
  if (lowered) return PaintRings(canvas, rect, sides, {{clBtnShadow, clBtnHighlight}, {cl3DDkShadow, cl3DLight}});
  return PaintRings(canvas, rect, sides, {{cl3DLight, cl3DDkShadow}, {clBtnHighlight, clBtnShadow}});
}

TRect PaintButtonEdge(TCanvas& canvas, const TRect& rect, bool down, TSides sides) {
  // A pressed button has the same colour all round in each ring, unlike the lowered edge above.
  if (down) return PaintRings(canvas, rect, sides, {{clBtnText, clBtnText}, {clBtnShadow, clBtnShadow}});
  return PaintRings(canvas, rect, sides, {{clBtnHighlight, cl3DDkShadow}, {cl3DLight, clBtnShadow}});
}

// The same pattern as PaintButtonEdge with shades of `face`: the outer ring takes the stronger
// shift, the inner one the weaker.
TRect PaintColorButtonEdge(TCanvas& canvas, const TRect& rect, TColor face, bool down, TSides sides) {
  const TColor darkest = DarkenColor(face, 100), dark = DarkenColor(face, 50);
  if (down) return PaintRings(canvas, rect, sides, {{darkest, darkest}, {dark, dark}});
  return PaintRings(canvas, rect, sides, {{LightenColor(face, 100), darkest}, {LightenColor(face, 40), dark}});
}

// The width of the result depends on the style: fsFlat, fsStatus and fsPopup take one pixel on
// each chosen side, the other styles listed take two. A style that is not listed paints nothing
// and leaves the rectangle whole.
TRect PaintFrameStyle(TCanvas& canvas, const TRect& rect, TFrameStyle style, TSides sides) {
  switch (style) {
    case fsFlat:
      return PaintSideLines(canvas, rect, cl3DDkShadow, sides, cl3DDkShadow);
    case fsStatus:
      return PaintSideLines(canvas, rect, clBtnShadow, sides, clBtnHighlight);
    case fsPopup:
      return PaintSideLines(canvas, rect, clBtnHighlight, sides, clBtnShadow);
    case fsFlatBold:
      return PaintBevelRings(canvas, rect, clBtnShadow, sides, 2, clBtnShadow);
    case fsLowered:
    case fsRaised:
      return PaintCtl3DEdge(canvas, rect, style == fsLowered, sides);
    case fsButtonDown:
    case fsButtonUp:
      return PaintButtonEdge(canvas, rect, style == fsButtonDown, sides);
    case fsGroove:
      // Groove and bump are one drawing with the two colours exchanged.
      return PaintEtchedLine(canvas, rect, sides, clBtnShadow, clBtnHighlight);
    case fsBump:
      return PaintEtchedLine(canvas, rect, sides, clBtnHighlight, clBtnShadow);
    default:
      return rect;
  }
}

TRect PaintColoredFrameStyle(TCanvas& canvas, const TRect& rect, TColor face, TFrameStyle style, TSides sides) {
  // The four shades stand in for the system colours of PaintFrameStyle, so that the relief fits
  // any face. In the lowered and raised styles `dark` takes the place of clBtnShadow, `darkest` of
  // cl3DDkShadow, `light` of cl3DLight and `lightest` of clBtnHighlight.
  const TColor darkest = DarkenColor(face, 100), dark = DarkenColor(face, 50);
  const TColor lightest = LightenColor(face, 100), light = LightenColor(face, 50);
  switch (style) {
    case fsFlat:
      return PaintSideLines(canvas, rect, dark, sides, dark);
    case fsFlatBold:
      return PaintBevelRings(canvas, rect, dark, sides, 2, dark);
    case fsStatus:
      return PaintSideLines(canvas, rect, dark, sides, lightest);
    case fsPopup:
      return PaintSideLines(canvas, rect, lightest, sides, dark);
    case fsLowered:
      return PaintRings(canvas, rect, sides, {{dark, lightest}, {darkest, light}});
    case fsRaised:
      return PaintRings(canvas, rect, sides, {{light, darkest}, {lightest, dark}});
    case fsButtonDown:
    case fsButtonUp:
      return PaintColorButtonEdge(canvas, rect, face, style == fsButtonDown, sides);
    case fsGroove:
      return PaintEtchedLine(canvas, rect, sides, dark, lightest);
    case fsBump:
    case fsFlatRounded:
      return PaintEtchedLine(canvas, rect, sides, lightest, dark);
    default:
      return rect;
  }
}

TRect PaintOutline(TCanvas& canvas, const TRect& rect, TColor color) {
  return PaintSideLines(canvas, rect, color, kAllSides, color);
}

// Every second pixel, beginning one past the corner. In {0, 0, 5, 5} the dots are at 1 and 3 on
// each side and the corners stay open; with an even size the last dot falls on a corner.
TRect PaintDottedOutline(TCanvas& canvas, const TRect& r, TColor color) {
  for (int y = r.Top + 1; y < r.Bottom; y += 2)
    for (const int x : {r.Left, r.Right - 1}) canvas.SetPixel(x, y, color);
  for (int x = r.Left + 1; x < r.Right; x += 2)
    for (const int y : {r.Top, r.Bottom - 1}) canvas.SetPixel(x, y, color);
  return r.Inflated(-1, -1);
}

// Sides that stop two pixels short, joined by one pixel set diagonally inwards. In {0, 0, 10, 10}
// the corner runs (0, 2), (1, 1), (2, 0). A corner where only one side is chosen stays square.
TRect PaintRoundedOutline(TCanvas& canvas, const TRect& rect, TColor color, TSides sides) {
  PaintOpenSides(canvas, rect, color, sides, 2);
  PaintCornerPixels(canvas, rect.Inflated(-1, -1), color, sides);
  return InsetSides(rect, sides, 2);
}

// A gap of 1 leaves out just the corner pixels.
TRect PaintCutOutline(TCanvas& canvas, const TRect& rect, TColor color) {
  PaintOpenSides(canvas, rect, color, kAllSides, 1);
  return rect.Inflated(-1, -1);
}

// The strip of a strip is a single pixel: right and then bottom of {0, 0, 10, 10} give {9, 0, 10,
// 10} and then {9, 9, 10, 10}. Only corners where both sides are chosen are set.
void PaintCornerPixels(TCanvas& canvas, const TRect& r, TColor color, TSides sides) {
  for (const TSide upright : {sdLeft, sdRight})
    for (const TSide level : {sdTop, sdBottom})
      if (sides.Contains(upright) && sides.Contains(level))
        PaintStrip(canvas, StripOf(StripOf(r, upright), level), color);
}

namespace {

// From Vista on every style is drawn as Plain, so the themed shape and its sampled colour are used
// on earlier systems only.
TUiArrowStyle EffectiveArrowStyle(TUiArrowStyle style) {
  return IsWindowsVersionOrLater(winVista) ? TUiArrowStyle::Plain : style;
}

/// The colour at the middle of the themed drop-down button, which is its arrow's.
TColor ThemedArrowColor() {
  TBitmap sample(17, 21);
  {
    // The canvas is gone at the end of this block, so nothing is painting on the bitmap when its
    // pixel is read.
    TCanvas canvas(sample);
    PaintThemedDropDownButton(canvas, {0, 0, 16, 20}, TUiThemeState::Normal);
  }
  return sample.Pixel(8, 10);
}

/// Whether `ink` stands out from `face` by its lightness.
bool ShowsOn(TColor ink, TColor face) {
  constexpr int kLeastContrast = 60;  // luminance steps
  // Hue plays no part: a red and a green of equal lightness do not stand out from each other.
  return std::abs(SplitColorToHsl(ink).L - SplitColorToHsl(face).L) >= kLeastContrast;
}

}  // namespace

TColor DropDownArrowColor(TColor face, TUiArrowStyle style, bool enabled) {
  // The ink of a disabled arrow. The branches below replace it for an enabled one, and the result
  // is kept only if it stands out from the face.
  TColor ink = clBtnShadow;
  if (enabled && EffectiveArrowStyle(style) == TUiArrowStyle::Themed) {
    ink = ThemedArrowColor();
    // A sampled colour close to the window's own would hardly be seen, so a dark one replaces it.
    if (ColorsAreSimilar(ink, clWindow)) ink = cl3DDkShadow;
  } else if (enabled) {
    ink = ColorsAreSimilar(face, clBlack) ? cl3DDkShadow : clBlack;
  }
  if (ShowsOn(ink, face)) return ink;
  // The last resort goes by the face alone: a lighter ink on a dark face, a darker one on a light
  // face.
  if (IsDarkColor(face)) return enabled ? clSecondaryText : clBtnHighlight;
  return enabled ? clBlack : clBtnShadow;
}

void PaintDropDownArrow(TCanvas& canvas, const TRect& rect, TUiArrowStyle style, bool enabled) {
  // Must be read before the brush is replaced, since the brush still holds the face. Both
  // rollbacks give the caller its pen and brush back.
  const TColor ink = DropDownArrowColor(canvas.Brush.Color, style, enabled);
  const QScopedValueRollback pen(canvas.Pen, TPen{.Style = psClear});
  const QScopedValueRollback brush(canvas.Brush, TBrush{ink});
  // The middle, rounded down. In {0, 0, 17, 20} it is (8, 9), and the plain triangle has its
  // corners at (8, 11), (5, 7) and (12, 7). The pen is clear, so the fill alone makes the shape.
  const int x = rect.Left + rect.Width() / 2, y = rect.Top + (rect.Height() - 1) / 2;
  if (EffectiveArrowStyle(style) == TUiArrowStyle::Themed)
    canvas.Polygon({{x, y + 4}, {x - 4, y - 1}, {x - 3, y - 3}, {x, y + 1}, {x + 3, y - 3}, {x + 5, y - 1}});
  else
    canvas.Polygon({{x, y + 2}, {x - 3, y - 2}, {x + 4, y - 2}});
}
