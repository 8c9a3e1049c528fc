#include "curves/graph/ResponseGraph.h"

#include "curves/BandType.h"
#include "curves/CurveColours.h"
#include "curves/FrequencyText.h"
#include "curves/graph/CurveTrace.h"

REGISTER_CLASS(LMyFFTDraw);
REGISTER_CLASS(LMyFFTDrawPhase);

namespace {

constexpr int kNumberSize = 11;
constexpr int kTextSize = 8;
constexpr int kLineSpacing = 13;
constexpr double kHandleRadius = 6;
constexpr QColor kFillColor(128, 128, 128, 64);
constexpr QColor kFillEdgeColor(128, 128, 128, 150);

}  // namespace

void TCustomFFTDraw::DrawBlock(double y, double x, TColor color, int position, bool hide, THandleStyle style) {
  if (!IsHandle(position)) return;
  Handle& handle = handles[position];
  handle.Parameters.X = x;
  handle.Y = y;
  handle.Color = color;
  handle.Style = style;
  handle.Shown = !hide;
  SetBlockPosition(ScreenX(x), ScreenY(y), position);
}

void TCustomFFTDraw::SetBlockParameter(int position, double frequency, double gain, double q, int kind) {
  if (!IsHandle(position)) return;
  Band& band = handles[position].Parameters;
  band = {TypeOfKind(kind), band.X, gain, frequency, q};
}

void TCustomFFTDraw::SetBlockPosition(double screenX, double screenY, int position) {
  if (IsHandle(position)) handles[position].ScreenPoint = {Trunc(screenX), Trunc(screenY)};
}

TPoint TCustomFFTDraw::GetBlockPos(int position) const {
  return IsHandle(position) ? handles[position].ScreenPoint : TPoint{};
}

void TCustomFFTDraw::PagesResized() {
  for (int i = 0; i < kHandleCount; ++i) SetBlockPosition(ScreenX(handles[i].Parameters.X), ScreenY(handles[i].Y), i);
}

void TCustomFFTDraw::DrawParam(int type, double gain, double x, float frequency, double q, TColor color) {
  selection = {type, x, gain, frequency, q};
  selectionColor = color;
}

void TCustomFFTDraw::DrawTextA(int x, int y, int size, TColor color, const QString& fontName, const QString& text) {
  textOverlay = {text, {x, y}, {fontName, size, color}};
}

std::vector<TGraphText> TCustomFFTDraw::ParameterTexts() const {
  std::vector<TGraphText> texts;
  for (const Handle& handle : handles) {
    const bool isSelected = handle.Parameters.X == selection.X && handle.Y == selection.Gain;
    if (showAllParameters && handle.Shown && handle.Style == THandleStyle::NumberedCircle && !isSelected)
      AddParameterText(texts, handle.Parameters, clWhite);
  }
  if (showSelection) AddParameterText(texts, selection, selectionColor);
  return texts;
}

void TCustomFFTDraw::AddParameterText(std::vector<TGraphText>& texts, const Band& band, TColor color) const {
  const unsigned wanted = LinesOfType(band.Type);
  QStringList lines;
  if (wanted & QLine) lines << QString::asprintf("Q:%4.2f", band.Q);
  if (wanted & FrequencyLine) lines << FrequencyText(band.Frequency);
  if (wanted & GainLine) lines << QString::asprintf("%4.1fdB", band.Gain);

  // The text keeps to the side of the handle that faces 0 dB, and clear of its number.
  const int linesAbove = wanted & QLine ? 3 : static_cast<int>(lines.size());
  const int offset = band.Gain > 0 ? 20 : -30 - kLineSpacing * linesAbove;
  TPoint at{Trunc(ScreenX(band.X) - 20), Trunc(ScreenY(band.Gain) + offset)};
  for (const QString& line : lines) {
    texts.push_back({line, at, OverlayFont(kTextSize, color)});
    at.Y += kLineSpacing;
  }
}

void TCustomFFTDraw::PaintPlotArea(TCanvas& canvas) {
  // Beneath the curve on top, so that it does not dull it.
  if (showSelection) PaintFill(canvas);
  TCurveGraph::PaintPlotArea(canvas);
  if (marker) PaintMarker(canvas);
  if (!textOverlay.Text.isEmpty()) DrawTexts(canvas, {textOverlay});
  for (const TGraphText& line : ParameterTexts()) PaintLabel(canvas, line);
  // Last, so that no text hides what can be grabbed.
  for (int position = 0; position < kHandleCount; ++position)
    if (handles[position].Shown) PaintHandle(canvas, position);
}

void TCustomFFTDraw::PaintFill(TCanvas& canvas) const {
  const TGraphScale xScale{FXMin, FXMax, TMyAxisFormat::Linear}, yScale{FYMin, FYMax, TMyAxisFormat::Linear};
  const double width = GetPlotWidth(), height = GetPlotHeight();
  CurveTrace trace;
  const std::span<const double> values = selectionCurve->Values();
  for (int i = 0; i < std::ssize(values); ++i) {
    const double y = height - height * yScale.Fraction(values[i]);
    if (!std::isnan(y)) trace.Add({width * xScale.Fraction(i), std::clamp(y, -height, 2 * height)});
  }
  const QPolygonF edge = trace.Take();
  if (edge.isEmpty()) return;
  QPolygonF area = edge;
  if (selection.Type >= ptPeak) {
    const double base = ScreenY(selection.Type <= ptHighShelf ? 0 : FYMin);
    area << QPointF(edge.last().x(), base) << QPointF(edge.first().x(), base);
  }

  QPainter& painter = canvas.Painter();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFillColor);
  painter.drawPolygon(area);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(kFillEdgeColor);
  painter.drawPolyline(edge);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void TCustomFFTDraw::PaintHandle(TCanvas& canvas, int position) const {
  using enum THandleStyle;
  const Handle& handle = handles[position];
  const QPointF centre(std::trunc(ScreenX(handle.Parameters.X)), std::trunc(ScreenY(handle.Y)));
  const QRectF box(centre - QPointF(kHandleRadius, kHandleRadius), QSizeF(2 * kHandleRadius, 2 * kHandleRadius));
  if (!QRectF(0, 0, GetPlotWidth(), GetPlotHeight()).intersects(box.adjusted(-20, -20, 20, 0))) return;

  // A rim in the colour of the ground sets the handle off from a curve of its own colour.
  QPainter& painter = canvas.Painter();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ToQColor(FColor), 2));
  painter.setBrush(ToQColor(ReadableOn(handle.Color, FColor)));
  handle.Style == NumberedCircle ? painter.drawEllipse(box) : painter.drawRoundedRect(box, 2, 2);
  painter.setRenderHint(QPainter::Antialiasing, false);

  const int x = Trunc(centre.x()), y = Trunc(centre.y());
  if (handle.Style == LowPass || handle.Style == HighPass)
    PaintLabel(canvas, {handle.Style == LowPass ? "LPF" : "HPF", {x - 8, y - 20}, OverlayFont(kTextSize, clWhite)});
  else
    PaintLabel(canvas, {QString::number(position + 1), {x - 3, y - 23}, OverlayFont(kNumberSize, clWhite)});
}

void TCustomFFTDraw::PaintMarker(TCanvas& canvas) const {
  const int x = Trunc(ScreenX(marker->X));
  canvas.Pen = {clRed, psDot, 1};
  canvas.Line(x, 0, x, GetPlotHeight());
  if (!marker->Box) return;
  canvas.Pen = {clYellow, psSolid, 1};
  canvas.Brush = {FColor, bsSolid};
  canvas.Rectangle(TRect::Bounds(x, Trunc(ScreenY(-3)), 0, 0).Inflated(4, 4));
}

void TCustomFFTDraw::PaintLabel(TCanvas& canvas, const TGraphText& label) const {
  // A rim of the ground's colour, one pixel wide, keeps the text readable over a curve, which shows between the
  // letters and around them.
  TGraphText rim = label;
  rim.Font.Color = FColor;
  for (const TPoint step : {TPoint{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
    rim.At = {label.At.X + step.X, label.At.Y + step.Y};
    DrawTexts(canvas, {rim});
  }
  DrawTexts(canvas, {label});
}

unsigned LMyFFTDraw::LinesOfType(int type) const {
  if (type == ptPeak) return QLine | FrequencyLine | GainLine;
  return type == ptLowShelf || type == ptHighShelf ? FrequencyLine | GainLine : unsigned{FrequencyLine};
}

unsigned LMyFFTDrawPhase::LinesOfType(int type) const {
  if (type <= ptHighShelf) return QLine | FrequencyLine | GainLine;
  if (type == ptLowCut || type == ptHighCut || type == ptAllpass2) return QLine | FrequencyLine;
  const bool isCutStage = type == TypeOfKind(fkLowPass1A) || type == TypeOfKind(fkLowPass2A);
  return type == ptAllpass1 || isCutStage ? unsigned{FrequencyLine} : 0;
}

int LMyFFTDrawPhase::TypeOfKind(int kind) const {
  if (kind == fkAllPass1) return ptAllpass1;
  return kind == fkAllPass2 ? ptAllpass2 : TCustomFFTDraw::TypeOfKind(kind);
}
