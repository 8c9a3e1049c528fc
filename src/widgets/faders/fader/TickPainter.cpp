/*
 * Picks the values of a trackbar that get an automatic tick and paints each as a line or an image,
 * with an optional text. Paint turns values into offsets along the track, and PaintTick lets the
 * handlers change a tick before PaintMark and PaintText draw it. Positions are computed as if the
 * fader stood upright, and layout.Upright converts them to and from the screen.
 */
#include "widgets/faders/fader/TickPainter.h"

TickPainter::TickPainter(TCustomTrackBar& fader, TCanvas& canvas)
    : fader(fader), canvas(canvas), ticks(fader.TickMark()), layout(fader) {}

TRect TickPainter::Area(TTickMark side) const {
  TRect area = layout.Upright(side == tmTopLeft ? fader.TopLeftTickRect() : fader.BottomRightTickRect());
  side == tmTopLeft ? area.Left += layout.TickTextRoom() : area.Right -= layout.TickTextRoom();
  return area;
}

/// Plain ticks stop at as many as there is room for, which are then spread over the whole track.
int TickPainter::LastValue() const {
  // With a longer side of 200, a start of 10 and a Max of 1000, plain ticks end at (200 - 20) / 2
  // = 90.
  if (fader.HasDrawTickHandler() || ticks.ShowText()) return fader.Max();
  const int start = Area(ticks.Position() == tmTopLeft ? tmTopLeft : tmBottomRight).Top;
  return std::min(fader.Max(), (std::max(fader.Width(), fader.Height()) - 2 * start) / 2);
}

void TickPainter::Paint() {
  if (ticks.Style() != tsAuto || ticks.Size() <= 0) return;
  // 64 bits keep Max - Min and index * Span from overflowing. A count of 0 paints offset 0 alone,
  // a negative one nothing.
  const qint64 count = qint64{LastValue()} - fader.Min();
  const bool drawsAll = fader.HasDrawTickHandler();
  for (qint64 index = 0; index <= count;) {
    const int offset = count == 0 ? 0 : static_cast<int>(index * layout.Span() / count);
    for (const TTickMark side : {tmTopLeft, tmBottomRight})
      if (ticks.HasSide(side)) PaintTick(static_cast<int>(fader.Min() + index), offset, side);
    // Also keeps a Span of 0 out of the division below. With a Span of 100 and a count of 1000,
    // index goes from 0 to (2000 + 99) / 100 = 20, which lies at offset 2.
    if (!drawsAll && layout.Span() <= 0) return;
    // Ticks that would touch are skipped: on to the first one that lies two pixels further.
    index = drawsAll ? index + 1 : std::max(index + 1, ((offset + 2) * count + layout.Span() - 1) / layout.Span());
  }
}

void TickPainter::PaintTick(int value, int offset, TTickMark side) {
  const TRect area = Area(side);
  const int along = fader.IsVertical() ? area.Bottom - offset : area.Top + offset;
  // Evaluated again after OnDrawTick, because a handler may have changed the length.
  const auto lineOf = [&](int length) {
    return TRect::Bounds(side == tmTopLeft ? area.Left : area.Right - length, along, length, 1);
  };
  int length = ticks.Size();
  TColor color = fader.Enabled() ? ticks.Color() : ticks.ColorDisabled(), textColor = ticks.Font().Color;
  QString text;
  bool defaultDraw = true;
  if (ticks.ShowText()) {
    text = QString::number(value);
    emit fader.OnGetTickMarkText(&fader, value, text);
  }
  emit fader.OnDrawTick(&fader, canvas, layout.Upright(lineOf(length).TopLeft()), value, side, length, color, textColor,
                        text, defaultDraw);
  if (ticks.ShowImageAtThumbOnly()) defaultDraw = value == fader.Position();
  if (ticks.ShowImageAtSteps() > 1) defaultDraw = value % ticks.ShowImageAtSteps() == 0;
  if (!defaultDraw) return;
  PaintMark(value, lineOf(length), color);
  if (ticks.ShowText()) PaintText(text, textColor, lineOf(length), side);
}

void TickPainter::PaintMark(int value, const TRect& line, TColor color) {
  if (const TImageList* images = fader.TickImages(); images && images->Count() > 0) {
    // Centres the image on the tick; a value outside the list gets image 0.
    const int half = (fader.IsVertical() ? images->Height() : images->Width()) / 2;
    const TPoint at = layout.Upright(line.Offset(0, -half).TopLeft());
    return images->Draw(canvas, at.X, at.Y, value >= 0 && value < images->Count() ? value : 0, fader.Enabled());
  }
  canvas.FillRect(layout.Upright(line), color);
  if (ticks.Line3D()) canvas.FillRect(layout.Upright(line.Offset(0, -1)), BlendColor(color, clWhite, 10));
}

void TickPainter::PaintText(const QString& text, TColor color, const TRect& line, TTickMark side) {
  canvas.Font = ticks.Font();
  canvas.Font.Color = color;
  // The text lies along the track, except that a vertical fader may have it upright.
  const bool turned = fader.IsVertical() && ticks.RotateFontVert(), liesAlong = turned || !fader.IsVertical();
  const int width = canvas.TextWidth(text), height = canvas.TextHeight();
  // A text 20 wide and 12 high starts 10 before the tick when it lies along the track, and 6
  // before it when it stands upright beside a vertical one.
  const int across = liesAlong ? height : width, along = liesAlong ? width : height;
  const int gap = FaderLayout::kTickTextOffset, left = side == tmTopLeft ? line.Left - gap - across : line.Right + gap;
  const TRect box = layout.Upright(TRect::Bounds(left, line.Top - along / 2, across, along));
  if (!turned) return canvas.TextOut(box.Left, box.Top, text);
  side == tmTopLeft ? canvas.TextOut(box.Left, box.Bottom, text, 90) : canvas.TextOut(box.Right, box.Top, text, -90);
}
