/*
 * Measures and draws an axis in two coordinates, the distance along the scale and the depth
 * outward from its inner edge, which one function turns into pixels for the four sides. From the
 * inside out come the inner margin, tick marks, a gap, the labels, the title and the outer margin,
 * and measuring and drawing must agree on that order. Measuring asks the axis for label texts,
 * which can run a handler, so it checks the delivery before it touches the axis again. Cartesian
 * axes differ: their marks straddle the line, they show no title, and their labels give way to
 * reserved space.
 */
#include "widgets/plot/axes/PlotAxisPainter.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"

namespace {

TRect Between(TPoint a, TPoint b) { return iNormalizedRect(a.X, a.Y, b.X, b.Y); }

}  // namespace

// Depth grows away from the data view, so left and top subtract it from the band's far edge. With
// a band ending at Right = 100, depth 7 on the left side is x = 93.
TPoint TPlotAxisPainter::At(int along, int depth) const {
  const TRect& band = axis.DrawRect;
  switch (axis.QuadSide()) {
    case iqsLeft:
      return {band.Right - depth, along};
    case iqsRight:
      return {band.Left + depth, along};
    case iqsTop:
      return {along, band.Bottom - depth};
    default:
      return {along, band.Top + depth};
  }
}

TPlotAxisPainter::TPlotAxisPainter(TPlotAxis& axis, TCanvas& canvas)
    : axis(axis), canvas(canvas), delivery(axis.Plot().Master()) {}

int TPlotAxisPainter::LabelHeight() {
  // The text of Min stands for the height of all labels. Making it can raise the label event, so
  // the axis's font is read after the check.
  const QString text = axis.GetLabelText(axis.Min());
  if (!delivery.MayGoOn()) return 0;
  canvas.Font = axis.LabelsFont();
  return iTextHeight(canvas, text);
}

int TPlotAxisPainter::LabelGap() const { return Round(axis.LabelsFont().TextHeight() * axis.LabelsMargin()); }

int TPlotAxisPainter::Thickness() {
  int thickness = axis.InnerMargin() + axis.OuterMargin();
  // The 0 keeps negative mark lengths from making the axis thinner.
  if (axis.ScaleLinesShow()) thickness += std::max({0, axis.MajorLength(), axis.MinorLength()});
  if (axis.LabelsVisible()) {
    const int gap = LabelGap();
    const int labels = axis.LabelsAlongScale() ? LabelHeight() : axis.GetMaxLabelWidth(canvas);
    if (!delivery.MayGoOn()) return 0;
    thickness += gap + labels;
  }
  if (axis.TitleShow() && !axis.IsCartesian()) {
    canvas.Font = axis.TitleFont();
    const int height = iTextHeight(canvas, axis.Title());
    const int extent = axis.TitleRotated() ? iTextWidthMultiLine(canvas, axis.Title()) : height;
    thickness += Round(extent + height * axis.TitleMargin());
  }
  return thickness;
}

int TPlotAxisPainter::Overhang() {
  if (!axis.LabelsVisible()) return 0;
  // Labels are centred on their ticks, so half of one can stick out past the end. Nothing reads
  // the axis after the measuring call, which is why no check follows.
  return (axis.LabelsAlongScale() ? axis.GetMaxLabelWidth(canvas) : axis.LabelsFont().TextHeight()) / 2;
}

int TPlotAxisPainter::StackingMargin() {
  const int label = axis.LabelsAlongScale() ? axis.GetMaxLabelWidth(canvas) : LabelHeight();
  if (!delivery.MayGoOn()) return 0;
  const TFont& font = axis.LabelsFont();
  // With a label height and a text height of 16 and the default margin of 0.5, a vertical axis
  // gives up (16 + 8) / 2 = 12 pixels.
  if (axis.IsVert()) return (label + Round(font.TextHeight() * axis.StackingEndsMargin())) / 2;
  return (axis.LabelsVisible() ? Round(label / 2.0) : 0) + Round(font.TextWidth("0") * axis.StackingEndsMargin());
}

void TPlotAxisPainter::ReserveScaleLine() {
  const TRect& line = axis.ScaleRect();
  // The extra pixel leaves a strip to reserve even when the rectangle has no thickness.
  axis.Plot().ReserveAxisLabelSpace({line.Left, line.Top, line.Right + 1, line.Bottom + 1});
}

void TPlotAxisPainter::Draw() {
  canvas.Font = axis.LabelsFont();
  // Labels go before the tick marks because the marks of a cartesian axis reserve space
  // themselves, and labels are tested against what is reserved so far.
  for (const TPlotTickObject& tick : axis.Ticks())
    if (tick.Show && tick.TickType == ipttMajor && axis.LabelsVisible()) DrawTickLabel(tick);
  if (axis.ScaleLinesShow()) {
    canvas.Pen = {axis.ScaleLinesColor(), psSolid, 1};
    if (axis.ScaleLineShow()) DrawScaleLine();
    for (const TPlotTickObject& tick : axis.Ticks())
      if (tick.Show) DrawTickMark(tick);
  }
  if (!axis.IsCartesian() && axis.TitleShow() && !axis.Title().trimmed().isEmpty()) DrawTitle();
}

void TPlotAxisPainter::DrawTickLabel(const TPlotTickObject& tick) {
  // With the default sizes the marks end at depth 5 + 7 = 12, or at 4 on a cartesian axis, where
  // half of each mark lies on the other side of the line.
  const int marks = axis.IsCartesian() ? (axis.MajorLength() + 1) / 2
                                       : axis.InnerMargin() + (axis.ScaleLinesShow() ? axis.MajorLength() : 0);
  const int depth = marks + LabelGap();
  int length = iTextWidthMultiLine(canvas, tick.Text), thickness = iTextHeight(canvas, tick.Text);
  // From here on length runs along the scale and thickness across it, however the text is turned.
  if (!axis.LabelsAlongScale()) std::swap(length, thickness);
  const TRect box =
      Between(At(tick.PositionPixels - length / 2, depth), At(tick.PositionPixels + length / 2, depth + thickness));
  if (!axis.IsCartesian() || axis.Plot().CheckAxisLabelSpace(box))
    iDrawRotatedText(canvas, tick.Text, box, clBtnFace, true, iahCenter, axis.LabelsRotation());
}

void TPlotAxisPainter::DrawScaleLine() {
  const TRect& scale = axis.ScaleRect();
  const int depth = axis.IsCartesian() ? 0 : axis.InnerMargin();
  canvas.Polyline({At(axis.IsHorz() ? scale.Left : scale.Top, depth),
                   At((axis.IsHorz() ? scale.Right : scale.Bottom) + (axis.QuadSide() == iqsTop ? 0 : 1), depth)});
}

void TPlotAxisPainter::DrawTickMark(const TPlotTickObject& tick) {
  const bool isMajor = tick.TickType == ipttMajor;
  const int length = isMajor ? axis.MajorLength() : axis.MinorLength(), at = tick.PositionPixels;
  if (axis.IsCartesian()) {
    const int half = (length + 1) / 2;
    axis.Plot().ReserveAxisLabelSpace(Between(At(at, half), At(at + 1, -half - 1)));
    return canvas.Polyline({At(at, half), At(at, -half - 1)});
  }
  const TPoint inner = At(at, axis.InnerMargin()), outer = At(at, axis.InnerMargin() + length);
  isMajor ? canvas.Polyline({inner, outer}) : canvas.Polyline({outer, inner});
}

void TPlotAxisPainter::DrawTitle() {
  canvas.Font = axis.TitleFont();
  const TRect& scale = axis.ScaleRect();
  const int extent =
      axis.TitleRotated() ? iTextWidthMultiLine(canvas, axis.Title()) : iTextHeight(canvas, axis.Title());
  // The title is placed from the outer edge inward. A scale 50 deep with an outer margin of 5 and
  // a title extent of 16 puts it between depths 29 and 45.
  const int outerDepth = (axis.IsHorz() ? scale.Height() : scale.Width()) - axis.OuterMargin();
  const TRect box = Between(At(axis.IsHorz() ? scale.Left : scale.Top, outerDepth - extent),
                            At(axis.IsHorz() ? scale.Right : scale.Bottom, outerDepth));
  // TitleRotated is relative to the scale: an unrotated title reads along it, which on a vertical
  // axis takes a turn of 90 degrees.
  iDrawRotatedText(canvas, axis.Title(), box, clBtnFace, true, iahCenter,
                   axis.IsHorz() == axis.TitleRotated() ? ira090 : ira000);
}
