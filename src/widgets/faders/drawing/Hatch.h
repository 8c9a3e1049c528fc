// The hatch patterns of brushes and fills.
#pragma once

#include <QImage>

#include "platform/Published.h"

// Names the hatch patterns and turns one into a small tile to repeat. A value's position is its
// index in the pattern table behind HatchTile, so adding, removing or moving a value needs the
// same change there; the table's static_assert checks the length but not the order.
// HatchStyleTotal must stay last, yet it is a pattern of its own and not just a count. A style out
// of range is clamped to the first or last one, and both colours keep their alpha.
PUBLISHED_ENUM(TGPHatchStyle, HatchStyleHorizontal, HatchStyleVertical, HatchStyleForwardDiagonal,
               HatchStyleBackwardDiagonal, HatchStyleCross, HatchStyleDiagonalCross, HatchStyle05Percent,
               HatchStyle10Percent, HatchStyle20Percent, HatchStyle25Percent, HatchStyle30Percent, HatchStyle40Percent,
               HatchStyle50Percent, HatchStyle60Percent, HatchStyle70Percent, HatchStyle75Percent, HatchStyle80Percent,
               HatchStyle90Percent, HatchStyleLightDownwardDiagonal, HatchStyleLightUpwardDiagonal,
               HatchStyleDarkDownwardDiagonal, HatchStyleDarkUpwardDiagonal, HatchStyleWideDownwardDiagonal,
               HatchStyleWideUpwardDiagonal, HatchStyleLightVertical, HatchStyleLightHorizontal,
               HatchStyleNarrowVertical, HatchStyleNarrowHorizontal, HatchStyleDarkVertical, HatchStyleDarkHorizontal,
               HatchStyleDashedDownwardDiagonal, HatchStyleDashedUpwardDiagonal, HatchStyleDashedHorizontal,
               HatchStyleDashedVertical, HatchStyleSmallConfetti, HatchStyleLargeConfetti, HatchStyleZigZag,
               HatchStyleWave, HatchStyleDiagonalBrick, HatchStyleHorizontalBrick, HatchStyleWeave, HatchStylePlaid,
               HatchStyleDivot, HatchStyleDottedGrid, HatchStyleDottedDiamond, HatchStyleShingle, HatchStyleTrellis,
               HatchStyleSphere, HatchStyleSmallGrid, HatchStyleSmallCheckerBoard, HatchStyleLargeCheckerBoard,
               HatchStyleOutlinedDiamond, HatchStyleSolidDiamond, HatchStyleTotal);

/// The 8 x 8 tile of a pattern; HatchStyleTotal is all foreground.
QImage HatchTile(TGPHatchStyle style, QRgb foreground, QRgb background);
