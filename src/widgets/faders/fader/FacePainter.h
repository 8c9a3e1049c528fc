// The drawn looks of a fader's thumb and end buttons, for when they have no pictures.
#pragma once

#include "widgets/faders/drawing/GpGraphics.h"
#include "widgets/faders/fader/FaderLayout.h"

/// The outlines that DrawOfficeFill can draw: a square with round ends, or the rectangle itself.
enum TOfficeFillShape { ofsRound, ofsRectangle };

/// An opaque GDI+ colour of `color`.
TArgb ColorToARGB(TColor color);
/// `rect` with quarter circles of `radius` at its four corners.
TGPGraphicsPath CreateRoundRectPath(const TGPRectF& rect, double radius);
/// The pointer thumb in `rect`: a body with a tip towards each side that `side` names, whose depth is half the
/// thumb's length along the track.
TGPGraphicsPath CreatePointerPath(const TGPRectF& rect, TTickMark side, TTrackBarOrientation orientation);
/// Outlines CreateRoundRectPath with a 1-pixel pen.
void DrawRoundRectPath(TGPGraphics& graphics, const TGPRectF& rect, double radius, TColor color);
/// The two-part fill of drawn thumbs and buttons: the upper half from `color` to `colorTo`, the lower from
/// `colorMirrorTo` to `colorMirror`, when all four are set; then `edge` and `innerLine` as outlines of `shape`, each
/// left out when it is clNone. The caller clips to the shape.
void DrawOfficeFill(TCanvas& canvas, const TRect& rect, TOfficeFillShape shape, TColor edge, TColor innerLine,
                    TColor color, TColor colorTo, TColor colorMirror, TColor colorMirrorTo, TGDIPGradient gradient,
                    TGDIPGradient gradientMirror, TTrackBarOrientation orientation);

/// `thumb.Shape()` in `rect`, its tips towards the fader's tick marks.
void DrawThumbShape(TCanvas& canvas, const TCustomTrackBar& fader, const TTrackBarThumb& thumb, const TRect& rect,
                    const TFaceColors& colors);
/// The button at one end, by its picture or else drawn with a minus or a plus.
void DrawEndButton(TCanvas& canvas, const TCustomTrackBar& fader, TTrackEnd end);
