// One-pixel frames. Each function answers the rectangle that remains inside what it drew; clNone draws nothing.
#pragma once

#include "platform/Canvas.h"

PUBLISHED_ENUM(TFrameStyleEx, fsNone, fsFlat, fsGroove, fsBump, fsLowered, fsButtonDown, fsRaised, fsButtonUp, fsStatus,
               fsPopup, fsFlatBold, fsFlatRounded);
/// The styles up to fsFlatBold. fsFlatRounded exists only for the borders of panels and labels.
using TFrameStyle = TFrameStyleEx;
PUBLISHED_ENUM(TSide, sdLeft, sdTop, sdRight, sdBottom);
PUBLISHED_SET(TSides, TSide);
inline constexpr TSides kAllSides{sdLeft, sdTop, sdRight, sdBottom};

/// Moves the chosen sides inward, or outward for a negative amount.
[[nodiscard]] TRect InsetSides(const TRect& rect, TSides sides, int amount);

TRect PaintSideLines(TCanvas& canvas, const TRect& rect, TColor upperLeft, TSides sides, TColor lowerRight);
TRect PaintBevelRings(TCanvas& canvas, const TRect& rect, TColor upperLeft, TSides sides, int count, TColor lowerRight);
TRect PaintCtl3DEdge(TCanvas& canvas, const TRect& rect, bool lowered, TSides sides = kAllSides);
TRect PaintButtonEdge(TCanvas& canvas, const TRect& rect, bool down, TSides sides = kAllSides);
TRect PaintColorButtonEdge(TCanvas& canvas, const TRect& rect, TColor face, bool down, TSides sides = kAllSides);
/// In system colours. fsFlatRounded draws nothing.
TRect PaintFrameStyle(TCanvas& canvas, const TRect& rect, TFrameStyle style, TSides sides = kAllSides);
/// In shades of `face`.
TRect PaintColoredFrameStyle(TCanvas& canvas, const TRect& rect, TColor face, TFrameStyle style,
                             TSides sides = kAllSides);

TRect PaintOutline(TCanvas& canvas, const TRect& rect, TColor color);
TRect PaintDottedOutline(TCanvas& canvas, const TRect& rect, TColor color = clBlack);
TRect PaintRoundedOutline(TCanvas& canvas, const TRect& rect, TColor color, TSides sides = kAllSides);
/// An outline without its four corner pixels.
TRect PaintCutOutline(TCanvas& canvas, const TRect& rect, TColor color);
/// The corner pixels of `rect` at which two chosen sides meet.
void PaintCornerPixels(TCanvas& canvas, const TRect& rect, TColor color, TSides sides);

/// Classic draws a triangle, Themed a chevron in the colour of the themed drop-down button; from Vista on, every
/// arrow is Plain, which is the classic triangle.
enum class TUiArrowStyle { Classic, Themed, Plain };
/// The colour of the arrow on a face of the canvas brush's colour: black, or cl3DDkShadow on a face like black;
/// clBtnShadow when disabled; the themed button's own arrow colour for Themed, cl3DDkShadow where that is like
/// clWindow. Where that does not stand out from the face, a dark face gets the light secondary text colour, or
/// clBtnHighlight when disabled, and a light face black, or clBtnShadow.
TColor DropDownArrowColor(TColor face, TUiArrowStyle style, bool enabled);
/// The arrow of a drop-down button whose face has the colour of the canvas's brush. The pen and the brush are kept.
void PaintDropDownArrow(TCanvas& canvas, const TRect& rect, TUiArrowStyle style, bool enabled);
