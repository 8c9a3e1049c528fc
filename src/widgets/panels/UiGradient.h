// Gradient fills.
#pragma once

#include "platform/Canvas.h"

// "Horizontal" and "Vertical" name the lie of the colour bands. The Center and Box directions have the start colour at
// the edges and the stop colour in the middle.
PUBLISHED_ENUM(TGradientDirection, gdDiagonalUp, gdDiagonalDown, gdHorizontalEnd, gdHorizontalCenter, gdHorizontalBox,
               gdVerticalEnd, gdVerticalCenter, gdVerticalBox, gdSquareBox, gdBigSquareBox);

/// `steps` above 1 makes the bands coarser: up to 8 it is their width, beyond that about their number.
void FillGradient(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start, TColor stop,
                  int steps = 1);
/// The outermost two pixels of the same fill.
void PaintGradientFrame(TCanvas& canvas, const TRect& rect, TGradientDirection direction, TColor start, TColor stop);
