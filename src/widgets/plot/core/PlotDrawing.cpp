/*
 * Turns colours, text, edges and gradients into calls on a canvas. Text passes through a
 * translation of its flags, then through one routine that draws it once, or twice for the etched
 * look of a disabled control. A gradient is a loop of strokes: the fill direction gives a shape,
 * the shape gives the number of steps and the pen width, and each step draws one stroke in a
 * blended colour. Font colour, gradient pen and painter background are put back by scope guards,
 * but the brush and the flat edge's pen stay changed.
 */
#include "widgets/plot/core/PlotDrawing.h"

#include <QFontMetrics>
#include <QScopedValueRollback>

#include "platform/Files.h"

namespace {

template <class Change>
TColor MapChannels(TColor color, Change change) {
  // Works in 64 bits, so that a large factor or amount cannot overflow before the clamp to 0..255.
  const auto channel = [&](int value) {
    return static_cast<int>(std::clamp<std::int64_t>(change(std::int64_t{value}), 0, 255));
  };
  return Rgb(channel(RedOf(color)), channel(GreenOf(color)), channel(BlueOf(color)));
}

unsigned TextFormatOf(TPlotDrawTextFlags flags) {
  constexpr std::pair<TPlotDrawTextFlag, TTextFormat> kFormats[] = {{itfCenter, dtCenter},
                                                                    {itfRight, dtRight},
                                                                    {itfVCenter, dtVCenter},
                                                                    {itfBottom, dtBottom},
                                                                    {itfWordBreak, dtWordBreak},
                                                                    {itfSingleLine, dtSingleLine},
                                                                    {itfExpandTabs, dtExpandTabs},
                                                                    {itfNoClip, dtNoClip},
                                                                    {itfCalcRect, dtCalcRect},
                                                                    {itfEndEllipsis, dtEndEllipsis},
                                                                    {itfPathEllipsis, dtPathEllipsis},
                                                                    {itfWordEllipsis, dtEndEllipsis}};
  // Without itfPrefix an ampersand is drawn as a plain character. Word ellipsis shares the end
  // ellipsis bit, because cutting single words in wrapped text is done beforehand by ElideWords.
  unsigned format = flags.Contains(itfPrefix) ? dtLeft : dtNoPrefix;
  for (const auto& [flag, bit] : kFormats)
    if (flags.Contains(flag)) format |= bit;
  return format;
}

/// Cuts short each word that no line of this width could hold.
QString ElideWords(const TFont& font, const QString& text, int width) {
  QStringList lines = SplitLines(text);
  for (QString& line : lines) {
    // Splitting at single spaces keeps empty words, so joining them again preserves runs of
    // spaces.
    QStringList words = line.split(' ');
    for (QString& word : words)
      if (font.TextWidth(word) > width) word = QFontMetrics(font.ToQt()).elidedText(word, Qt::ElideRight, width);
    line = words.join(' ');
  }
  return lines.join('\n');
}

/// Calls `draw` with the offset of each copy of the text: one copy, or the two of the etched look.
template <class Draw>
void DrawPlainOrEtched(TCanvas& canvas, TColor backColor, bool enabled, Draw draw) {
  if (enabled || ColorToRGB(backColor) == clBlack) return draw(0);
  const QScopedValueRollback restore(canvas.Font.Color, iShadeColor(clBtnFace, 64, true));
  // The light copy goes first, one pixel down and right, so that the darker copy at the true
  // position lies on top of it.
  draw(1);
  canvas.Font.Color = iShadeColor(clBtnFace, 32, false);
  draw(0);
}

TColor Blend(TColor from, TColor to, double share) {
  // A share of 0 gives `from` and 1 gives `to`; from 0 to 200 a share of 0.25 gives 50.
  const auto mix = [share](int a, int b) { return Round(share * b + (1 - share) * a); };
  return Rgb(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)), mix(BlueOf(from), BlueOf(to)));
}

/// The fill directions come in pairs that differ only in the order of the colours.
enum class GradientShape { Rows, Columns, Falling, Rising, Rectangles, Circles };

// Last is the index of the final step and is itself drawn, so -1 means that nothing is drawn.
struct GradientSteps {
  int Last;
  int PenWidth = 1;
};

GradientSteps StepsOf(GradientShape shape, const TRect& rect) {
  // Taken from the right and bottom edges, not the width and height, because the shapes that use
  // it are laid out from the origin.
  const int extent = std::max(rect.Right, rect.Bottom);
  switch (shape) {
    case GradientShape::Rows:
      return {rect.Height() - 1};
    case GradientShape::Columns:
      return {rect.Width() - 1};
    case GradientShape::Falling:
    case GradientShape::Rising:
      // Twice the longer side, so that the diagonal moves about one pixel per step along it: an
      // extent of 100 gives steps 0 to 198.
      return {2 * extent - 2};
    case GradientShape::Rectangles:
      // With an extent of 100 there are 33 steps, and each side moves out by 1.5 pixels per step,
      // less than the pen's 2, so no gaps show.
      return {(extent - 1) / 3, 2};
    case GradientShape::Circles:
      // With an extent of 100 there are 12 steps of nearly 6 pixels in radius, well covered by the
      // pen of 16.
      return {(extent - 1) / 8, 16};
  }
  return {-1};
}

void DrawGradientStep(TCanvas& canvas, const TRect& rect, GradientShape shape, int step, double share) {
  // About the square root of 2: an ellipse enlarged by this much passes through the corners of the
  // rectangle, so the last one reaches them.
  constexpr double kReachesCorners = 1.414;
  const int right = rect.Right - 1, bottom = rect.Bottom - 1;
  // The rectangle scaled by `f` about its middle: with `right` at 99, a factor of 0.5 spans 25 to
  // 74 and a factor of 1 spans 0 to 99.
  const auto centred = [&](double f) {
    return TRect{Round((1 - f) * right / 2), Round((1 - f) * bottom / 2), Round((1 + f) * right / 2),
                 Round((1 + f) * bottom / 2)};
  };
  switch (shape) {
    case GradientShape::Rows:
      return canvas.Line(rect.Left, rect.Top + step, rect.Right, rect.Top + step);
    case GradientShape::Columns:
      return canvas.Line(rect.Left + step, rect.Top, rect.Left + step, rect.Bottom);
    case GradientShape::Falling:
      // Sweeps from the top left corner; at a share of 0.5 the line joins the top right and bottom
      // left corners, and at 1 it has passed the bottom right one.
      return canvas.Line(Round(2 * share * right) - 1, 0, -1, Round(2 * share * bottom));
    case GradientShape::Rising:
      // The same sweep from the bottom left corner towards the top right.
      return canvas.Line(0, bottom - Round(2 * share * bottom), Round(2 * share * right), bottom);
    case GradientShape::Rectangles:
      return canvas.Rectangle(centred(share));
    case GradientShape::Circles:
      // The first circle has no size, so it is drawn as the dot that the wide pen would leave.
      if (step == 0) return canvas.Line(right / 2, bottom / 2, right / 2 + 1, bottom / 2);
      return canvas.Ellipse(centred(share * kReachesCorners));
  }
}

}  // namespace

TColor iDimColor(TColor color, int factor) {
  // Factor 2 turns 200 into 100, -2 turns it into 400, clamped to 255, and 0 gives black.
  return MapChannels(color, [factor](std::int64_t value) { return factor >= 1 ? value / factor : -value * factor; });
}

TColor iShadeColor(TColor color, int amount, bool lighter) {
  // ColorToRGB comes first because a system colour such as clBtnFace has no channels of its own to
  // shift.
  return MapChannels(ColorToRGB(color), [=](std::int64_t value) { return lighter ? value + amount : value - amount; });
}

int iDrawText(TCanvas& canvas, const QString& text, TRect& rect, TColor backColor, bool enabled,
              TPlotDrawTextFlags flags) {
  const unsigned format = TextFormatOf(flags);
  // Measuring returns before any word is cut, so the height is that of the full text.
  if (flags.Contains(itfCalcRect)) return canvas.DrawText(text, rect, format);
  const bool cutsWords = flags.Contains(itfWordBreak) && flags.Contains(itfWordEllipsis);
  const QString shown = cutsWords ? ElideWords(canvas.Font, text, rect.Width()) : text;
  int height = 0;
  DrawPlainOrEtched(canvas, backColor, enabled,
                    [&](int offset) { height = canvas.DrawText(shown, rect.Offset(offset, offset), format); });
  return height;
}

void iDrawRotatedText(TCanvas& canvas, const QString& text, TRect rect, TRect& outRect, TColor backColor, bool enabled,
                      TPlotAlignmentHorizontal alignment, TPlotRotationAngle rotation) {
  const auto [x, y] = rect.Center();
  const int halfWidth = canvas.TextWidth(text) / 2, height = canvas.TextHeight(), halfHeight = height / 2;
  const TRect centre{x, y, x, y};
  // A quarter turn exchanges the half sizes: a text of 40 by 10 centred on (100, 50) covers
  // 80..120 by 45..55 upright and 95..105 by 30..70 turned. `rect` is a copy, so a caller may pass
  // the same variable as `outRect`.
  outRect = rotation == ira090 || rotation == ira270 ? centre.Inflated(halfHeight, halfWidth)
                                                     : centre.Inflated(halfWidth, halfHeight);
  if (rotation == ira000) {
    TPlotDrawTextFlags flags{iAlignmentFlag(alignment), itfVCenter, itfNoClip};
    flags.Include(itfSingleLine, !text.contains('\r'));
    iDrawText(canvas, text, rect, backColor, enabled, flags);
    return;
  }
  // The start is the corner where the turned text begins, for the same text (95, 70), (120, 55)
  // and (105, 30). At 270 degrees, `height - halfHeight` keeps the odd pixel: a height of 11 gives
  // 6, not 5.
  const TPoint start = rotation == ira090   ? TPoint{x - halfHeight, y + halfWidth}
                       : rotation == ira180 ? TPoint{x + halfWidth, y + halfHeight}
                                            : TPoint{x + height - halfHeight, y - halfWidth};
  // The angle is computed from the enum's value, so the rotations must stay numbered 0 to 3 in
  // quarter turns.
  DrawPlainOrEtched(canvas, backColor, enabled,
                    [&](int offset) { canvas.TextOut(start.X + offset, start.Y + offset, text, 90 * rotation); });
}

TPlotDrawTextFlag iAlignmentFlag(TPlotAlignmentHorizontal alignment) {
  return alignment == iahLeft ? itfLeft : alignment == iahRight ? itfRight : itfCenter;
}

int iTextWidthMultiLine(const TCanvas& canvas, const QString& text) {
  int width = 0;
  for (const QString& line : SplitLines(text)) width = std::max(width, canvas.TextWidth(line));
  return width;
}

int iTextHeight(const TCanvas& canvas, const QString& text) {
  return TCanvas::MeasureText(canvas.Font, text, {}, dtNoPrefix).Height();
}

int iTextHeightWrapped(const TCanvas& canvas, const QString& text, int width) {
  // The given width makes the lines wrap; the height of 0 is only a starting value for the
  // measurement.
  return TCanvas::MeasureText(canvas.Font, text, {0, 0, width, 0}, dtNoPrefix | dtWordBreak).Height();
}

void iDrawEdge(TCanvas& canvas, const TRect& rect, TPlotEdgeStyle style) {
  if (style != iesFlat) return void(canvas.DrawEdge(rect, style == iesRaised));
  canvas.Pen = {clBtnShadow};
  canvas.Rectangle(rect);
}

void iDrawEdge(TCanvas& canvas, const TRect& rect, TPlotBevelStyle style) {
  if (style != ibsNone) iDrawEdge(canvas, rect, style == ibsRaised ? iesRaised : iesSunken);
}

void iDrawGradient(TCanvas& canvas, const TRect& rect, TPlotFillDirection direction, TColor startColor,
                   TColor stopColor) {
  // Relies on the order of both enums: direction 5 gives shape 2, Falling, and being odd it
  // exchanges the colours.
  const auto shape = static_cast<GradientShape>(direction / 2);
  if (direction % 2 != 0) std::swap(startColor, stopColor);
  const GradientSteps steps = StepsOf(shape, rect);
  // Rectangles and ellipses must be outlines only, or each larger one would cover the smaller ones
  // drawn before it.
  canvas.Brush.Style = bsClear;
  const QScopedValueRollback restore(canvas.Pen, TPen{startColor, psSolid, steps.PenWidth});
  for (int step = 0; step <= steps.Last; ++step) {
    // The lower bound of 1 avoids dividing by zero when there is a single step, which then gets
    // the start colour.
    const double share = static_cast<double>(step) / std::max(steps.Last, 1);
    canvas.Pen.Color = Blend(startColor, stopColor, share);
    DrawGradientStep(canvas, rect, shape, step, share);
  }
  // The first rectangle has no size, so the middle pixel is given the start colour directly.
  if (shape == GradientShape::Rectangles)
    canvas.SetPixel(rect.Left + rect.Width() / 2 - 1, rect.Top + rect.Height() / 2 - 1, startColor);
}

TPenGapsFilled::TPenGapsFilled(TCanvas& canvas, TColor color) {
  // The range test needs the dashed and dotted styles to stay adjacent in the enum. Leaving here
  // keeps `painter` null, which tells the destructor that there is nothing to restore.
  if (color == clNone || canvas.Pen.Style < psDash || canvas.Pen.Style > psDashDotDot) return;
  painter = &canvas.Painter();
  background = painter->background();
  mode = painter->backgroundMode();
  painter->setBackground(ToQColor(color));
  // Qt fills the gaps of a dashed line with the background brush only in opaque mode.
  painter->setBackgroundMode(Qt::OpaqueMode);
}

TPenGapsFilled::~TPenGapsFilled() {
  if (!painter) return;
  // The painter is held by a bare pointer, so this object must be destroyed before the painter is.
  painter->setBackground(background);
  painter->setBackgroundMode(mode);
}
