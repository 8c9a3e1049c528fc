// Colour arithmetic, text, frames and gradient fills for the plots and the indicators.
#pragma once

#include "platform/Canvas.h"
#include "widgets/plot/core/PlotTypes.h"

/// Divides the raw channels by a factor of 1 or more, and multiplies them by minus any other factor.
TColor iDimColor(TColor color, int factor);
TColor iShadeColor(TColor color, int amount, bool lighter);
inline TColor iLightColor(TColor color) { return iShadeColor(color, 32, true); }
inline TColor iDarkColor(TColor color) { return iShadeColor(color, 64, false); }

/// Answers the text's height. A disabled text is etched, unless it stands on black.
int iDrawText(TCanvas& canvas, const QString& text, TRect& rect, TColor backColor, bool enabled,
              TPlotDrawTextFlags flags);
inline int iDrawText(TCanvas& canvas, const QString& text, TRect&& rect, TColor backColor, bool enabled,
                     TPlotDrawTextFlags flags) {
  return iDrawText(canvas, text, rect, backColor, enabled, flags);
}
/// Centres the turned text on `rect`; only an upright text follows `alignment`. `outRect` is what a centred text
/// covers.
void iDrawRotatedText(TCanvas& canvas, const QString& text, TRect rect, TRect& outRect, TColor backColor, bool enabled,
                      TPlotAlignmentHorizontal alignment, TPlotRotationAngle rotation);
inline void iDrawRotatedText(TCanvas& canvas, const QString& text, TRect rect, TColor backColor, bool enabled,
                             TPlotAlignmentHorizontal alignment, TPlotRotationAngle rotation) {
  iDrawRotatedText(canvas, text, rect, rect, backColor, enabled, alignment, rotation);
}
TPlotDrawTextFlag iAlignmentFlag(TPlotAlignmentHorizontal alignment);
int iTextWidthMultiLine(const TCanvas& canvas, const QString& text);
int iTextHeight(const TCanvas& canvas, const QString& text);
int iTextHeightWrapped(const TCanvas& canvas, const QString& text, int width);

/// The dotted frame that marks the focus.
inline void iDrawFocusRect(TCanvas& canvas, const TRect& rect) { canvas.DrawFocusRect(rect); }

enum TPlotEdgeStyle { iesSunken, iesRaised, iesFlat };
/// The flat edge is filled with the canvas's brush.
void iDrawEdge(TCanvas& canvas, const TRect& rect, TPlotEdgeStyle style);
void iDrawEdge(TCanvas& canvas, const TRect& rect, TPlotBevelStyle style);
/// The colours are taken raw. Diagonals, rectangles and circles are laid out from the canvas's origin, not from the
/// rectangle's top left corner.
void iDrawGradient(TCanvas& canvas, const TRect& rect, TPlotFillDirection direction, TColor startColor,
                   TColor stopColor);

/// While it lives, the gaps of lines drawn with a dashed or dotted pen are filled with `color` (clNone leaves them
/// clear). Set it up after the pen, and draw no text meanwhile: text would get a background too.
class TPenGapsFilled {
 public:
  TPenGapsFilled(TCanvas& canvas, TColor color);
  TPenGapsFilled(const TPenGapsFilled&) = delete;
  TPenGapsFilled& operator=(const TPenGapsFilled&) = delete;
  ~TPenGapsFilled();

 private:
  QPainter* painter = nullptr;  // none for a solid pen
  QBrush background;
  Qt::BGMode mode = Qt::TransparentMode;
};

// Geometry on axes that may be exchanged.
inline TPoint iPointXY(bool reversed, int a, int b) { return reversed ? TPoint{b, a} : TPoint{a, b}; }
inline TRect iNormalizedRect(int x1, int y1, int x2, int y2) { return TRect{x1, y1, x2, y2}.Normalized(); }
inline TRect iNormalizedRectXY(bool reversed, int a1, int b1, int a2, int b2) {
  return reversed ? iNormalizedRect(b1, a1, b2, a2) : iNormalizedRect(a1, b1, a2, b2);
}
