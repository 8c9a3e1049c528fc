/*
 * Draws round and rectangular lamps and controls the change of their state. Both setters go
 * through StoreActive, which asks for permission, stores the value and starts the repaint; the
 * change is reported after that. Both shapes take their colour from LampColor. Handlers may delete
 * the lamp, so members are touched after a signal only once a QPointer has shown that it still
 * exists.
 */
#include "widgets/plot/leds/Led.h"

#include <QLineF>
#include <QPainterPath>
#include <QPointer>

#include "widgets/plot/core/PlotDrawing.h"

REGISTER_CLASS(TLedRound);
REGISTER_CLASS(TLedRectangle);

TLed::TLed(QWidget* parent) : TCustomInstrument(parent) { SetSize(20, 20); }

void TLed::SetActive(bool value) {
  if (StoreActive(value)) DoChange();
}

void TLed::SetActiveNoEvent(bool value) {
  if (StoreActive(value)) emit OnChangeProtected(this, QStringLiteral("Active"));
}

void TLed::DoChange() {
  // Each handler may delete the lamp.
  const QPointer<TLed> alive(this);
  emit OnChangeProtected(this, QStringLiteral("Active"));
  if (alive) emit OnChange(this);
}

bool TLed::StoreActive(bool value) {
  // Setting the same value again ends here, before a handler is asked.
  if (value == FActive) return false;
  // Stays true when no handler is connected, so the change is allowed by default.
  bool canEdit = true;
  const QPointer<TLed> alive(this);
  emit OnRequestEdit(this, QStringLiteral("Active"), canEdit);
  // A lamp that the handler deleted has nothing left to change or to report.
  if (!alive || !canEdit) return false;
  // Stored before the callers report it, so that their handlers already read the new state.
  FActive = value;
  BackGroundChange();
  return true;
}

TColor TLed::LampColor() const {
  if (FActive) return FActiveColor;
  // Dimming clLime takes its green from 255 to 85, which is 0x005500, the default of
  // InactiveColor.
  return FAutoInactiveColor ? iDimColor(FActiveColor, 3) : FInactiveColor;
}

// The width wins if both sizes change: a lamp of 20 by 20 that is given 30 by 50 becomes 30 by 30,
// but given 20 by 50 it becomes 50 by 50. While loading, both are taken as they come.
void TLedRound::SetBounds(int left, int top, int width, int height) {
  if (!Loading() && width != Width())
    height = width;
  else if (!Loading() && height != Height())
    width = height;
  TLed::SetBounds(left, top, width, height);
}

void TLedRound::DrawToCanvas(TCanvas& canvas) {
  PaintBackGround(canvas, FBackGroundColor);
  TRect lamp = ClientRect();
  if (FBevelStyle != ibsNone) {
    DrawRing(canvas);
    // At a size of 20 this is {2, 2, 17, 17}, which leaves the rim of the disc from DrawRing in
    // sight.
    lamp = {2, 2, Width() - 3, Height() - 3};
  }
  // Whole pixels would make a square of so small a circle.
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ToQColor(LampColor()));
  painter.drawEllipse(lamp.ToQt());
  if (FShowReflection) DrawReflection(canvas, lamp);
  painter.restore();
}

// Fills the whole disc with the gradient; the lamp is painted over its middle afterwards, so the
// order of the two matters.
void TLedRound::DrawRing(TCanvas& canvas) const {
  const TCanvas::Clip clip(canvas, ClientRect());
  QPainterPath circle;
  circle.addEllipse(rect());
  canvas.Painter().setClipPath(circle, Qt::IntersectClip);
  const auto direction = FBevelStyle == ibsRaised ? ifdTopLeftBottomRight : ifdBottomRightTopLeft;
  iDrawGradient(canvas, ClientRect(), direction, iLightColor(clBtnFace), iDarkColor(clBtnFace));
}

void TLedRound::DrawReflection(TCanvas& canvas, const TRect& lamp) const {
  // QPainter::drawArc counts angles in sixteenths of a degree, so a quarter turn is 1440.
  constexpr int kUnitsPerDegree = 16;
  const QPointF centre = QRectF(lamp.ToQt()).center();
  // From the top to the left side, counter-clockwise, is about a quarter turn.
  const QLineF start(centre, QPoint(lamp.Right / 2, lamp.Top)), end(centre, QPoint(lamp.Left, lamp.Bottom / 2));
  canvas.Painter().setPen(Qt::white);
  // Two arcs one pixel apart make a thicker line: insets of 5 and 6 at a width of 20.
  for (const int inset : {Width() / 4, Width() / 4 + 1}) {
    const QRectF box = lamp.Inflated(-inset, -inset).Normalized().ToQt();
    canvas.Painter().drawArc(box, Round(start.angle() * kUnitsPerDegree), Round(start.angleTo(end) * kUnitsPerDegree));
  }
}

void TLedRectangle::DrawToCanvas(TCanvas& canvas) {
  canvas.FillRect(ClientRect(), LampColor());
  iDrawEdge(canvas, ClientRect(), FBevelStyle);
  if (FShowReflection) canvas.FillRect({3, 3, 5, 4}, clWhite);
  if (!FCenterLabelText.trimmed().isEmpty()) DrawLabel(canvas);
}

void TLedRectangle::DrawLabel(TCanvas& canvas) const {
  canvas.Font = FCenterLabelFont;
  canvas.Font.Color = FActive ? FCenterLabelFontActiveColor : FCenterLabelFontInactiveColor;
  TPlotDrawTextFlags flags{iAlignmentFlag(FCenterLabelAlignment), itfVCenter, itfNoClip};
  flags.Include(itfWordBreak, FCenterLabelWordWrap);
  const TRect room = ClientRect().Inflated(-FCenterLabelEndsMargin - 2, -2);
  // The first pass only measures, with the same flags, so that wrapped text is counted with all
  // its lines.
  const int height =
      iDrawText(canvas, FCenterLabelText, TRect(room), FBackGroundColor, true, flags + TPlotDrawTextFlags{itfCalcRect});
  const int middle = GetCenterPoint().Y;
  // Halving drops the odd pixel: a height of 13 around 10 gives 4 to 16. With itfNoClip the text
  // is not cut for that.
  iDrawText(canvas, FCenterLabelText, {room.Left, middle - height / 2, room.Right, middle + height / 2},
            FBackGroundColor, true, flags);
}
