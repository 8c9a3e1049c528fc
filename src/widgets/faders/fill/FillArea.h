// Filling and outlining one rectangle or path.
#pragma once

#include "widgets/faders/drawing/GpGraphics.h"

class TKeyedPicture;

PUBLISHED_ENUM(TFillGradientType, gtSolid, gtRadial, gtVertical, gtHorizontal, gtForwardDiagonal, gtBackwardDiagonal,
               gtAngle, gtHatch, gtPath, gtTexture, gtNone);
PUBLISHED_ENUM(TFillRoundingType, rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight);

/// A closed rectangle with quarter circles at the corners that `type` names.
TGPGraphicsPath CreateFillRoundPath(const TGPRectF& rect, double radius, TFillRoundingType type = rtBoth);

struct FillAreaParams {
  TGPGraphics* Graphics = nullptr;        // where FillArea(params) draws; none draws nothing
  const TGPGraphicsPath* Path = nullptr;  // filled when UsePath is set
  bool UsePath = false;                   // else Rect is filled
  TGPRectF Rect;                          // also what a gradient spans
  TFillGradientType Kind = gtSolid;
  TColor Color = clBlack;
  TColor ColorTo = clBlack;
  int Opacity = 255;  // also of the border
  int OpacityTo = 255;
  TGPHatchStyle HatchStyle = HatchStyleHorizontal;
  int Angle = 0;
  const TKeyedPicture* Picture = nullptr;  // the tile of gtTexture
  TColor BorderColor = clNone;
  int BorderWidth = 0;
  TGPDashStyle BorderDashStyle = DashStyleSolid;
  bool TopLineSolid = false;  // repaints the top line of a straight or diagonal gradient in Color
};

/// gtRadial, gtPath and gtNone draw the border alone.
void FillArea(TGPGraphics& graphics, const FillAreaParams& area);
/// On the params' own Graphics.
void FillArea(const FillAreaParams& area);
/// Fills `rect` with a gradient that spans one pixel more on every side, so that its repeat never shows at the edge.
void FillFade(TGPGraphics& graphics, const TGPRectF& rect, TArgb from, TArgb to, TGPLinearGradientMode mode);
/// A gradient from `center` at `centerPoint` to `edge` on the ellipse.
TGPPathGradientBrush EllipseGradient(const TGPRectF& ellipse, TGPPointF centerPoint, TArgb center, TArgb edge);
