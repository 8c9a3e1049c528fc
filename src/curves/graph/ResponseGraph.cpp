#include "curves/graph/ResponseGraph.h"

#include <numeric>

#include "curves/BandType.h"
#include "curves/CurveColours.h"
#include "curves/FrequencyText.h"
#include "curves/graph/CurveTrace.h"
#include "curves/graph/ReadoutPlacement.h"

REGISTER_CLASS(LMyFFTDraw);
REGISTER_CLASS(LMyFFTDrawPhase);

namespace {

constexpr int kNumberSize = 11;
constexpr int kTextSize = 8;
constexpr int kLineSpacing = 13;
constexpr double kHandleRadius = 6;
constexpr int kRim = 1;         // the ground's colour around every text
constexpr int kReadoutGap = 1;  // between a parameter text and what it keeps clear of
constexpr int kLabelGap = 3;    // between a handle's number or name and the others, so that each reads as a word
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

TPoint TCustomFFTDraw::HandleCentre(int position) const {
  return IsHandle(position) ? CentreOf(handles[position]) : TPoint{};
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

std::vector<TCustomFFTDraw::TReadout> TCustomFFTDraw::Readouts() const {
  // The selected band's text is placed first, so that it stays beside the handle that is being moved.
  std::vector<TReadout> readouts;
  const auto add = [&](const Band& band, TColor color) {
    if (std::optional<TReadout> readout = ReadoutOf(band, color)) readouts.push_back(std::move(*readout));
  };
  if (showSelection) add(selection, selectionColor);
  for (const Handle& handle : handles) {
    const bool isSelected = handle.Parameters.X == selection.X && handle.Y == selection.Gain;
    if (showAllParameters && handle.Shown && handle.Style == THandleStyle::NumberedCircle && !isSelected)
      add(handle.Parameters, clWhite);
  }

  std::vector<TRect> wanted;
  for (const TReadout& readout : readouts) wanted.push_back(readout.Rect);
  const std::vector<TRect> obstacles = HandleRects();
  const std::vector<TRect> placed =
      PlaceClear(wanted, obstacles, TRect::Bounds(0, 0, GetPlotWidth(), GetPlotHeight()), kReadoutGap);
  const std::vector<TPoint> centres = HandleCentres();
  for (std::size_t i = 0; i < readouts.size(); ++i) {
    const int dx = placed[i].Left - wanted[i].Left, dy = placed[i].Top - wanted[i].Top;
    readouts[i].Rect = placed[i];
    for (TGraphText& line : readouts[i].Lines) line.At = {line.At.X + dx, line.At.Y + dy};
    JoinToHandle(readouts[i], centres);
  }
  return readouts;
}

namespace {

/// The point of a rectangle, with its exclusive edges, that lies nearest to `at`.
TPoint NearestPointOf(const TRect& rect, TPoint at) {
  return {std::clamp(at.X, rect.Left, rect.Right - 1), std::clamp(at.Y, rect.Top, rect.Bottom - 1)};
}

long long SquaredDistance(TPoint a, TPoint b) {
  const long long dx = a.X - b.X, dy = a.Y - b.Y;
  return dx * dx + dy * dy;
}

}  // namespace

void TCustomFFTDraw::JoinToHandle(TReadout& readout, const std::vector<TPoint>& centres) const {
  const TPoint own = readout.Anchor;
  const TPoint end = NearestPointOf(readout.Rect, own);
  const long long ownDistance = SquaredDistance(end, own);
  // A handle drawn on the same spot as its own is no other place that the text could be taken for.
  const bool astray = std::ranges::any_of(centres, [&](TPoint centre) {
    return centre != own && SquaredDistance(NearestPointOf(readout.Rect, centre), centre) <= ownDistance;
  });
  if (!astray) return;
  // From the edge of the handle's mark, so that the line does not cross it.
  const double length = std::sqrt(static_cast<double>(ownDistance));
  const double edge = std::min(kHandleRadius + 1, length);
  const TPoint start{own.X + Trunc((end.X - own.X) * edge / std::max(length, 1.0)),
                     own.Y + Trunc((end.Y - own.Y) * edge / std::max(length, 1.0))};
  readout.Leader = std::pair{start, end};
}

std::vector<TGraphText> TCustomFFTDraw::ParameterTexts() const {
  std::vector<TGraphText> texts;
  for (const TReadout& readout : Readouts()) texts.insert(texts.end(), readout.Lines.begin(), readout.Lines.end());
  return texts;
}

std::optional<TCustomFFTDraw::TReadout> TCustomFFTDraw::ReadoutOf(const Band& band, TColor color) const {
  const unsigned wanted = LinesOfType(band.Type);
  QStringList lines;
  if (wanted & QLine) lines << QString::asprintf("Q:%4.2f", band.Q);
  if (wanted & FrequencyLine) lines << FrequencyText(band.Frequency);
  if (wanted & GainLine) lines << QString::asprintf("%4.1fdB", band.Gain);
  if (lines.isEmpty()) return std::nullopt;

  // The text keeps to the side of the handle that faces 0 dB, and clear of its number.
  const int linesAbove = wanted & QLine ? 3 : static_cast<int>(lines.size());
  const int offset = band.Gain > 0 ? 20 : -30 - kLineSpacing * linesAbove;
  const TFont font = OverlayFont(kTextSize, color);
  TReadout readout;
  // Beside the handle where it is drawn, which at an end of the range is just inside the plot area.
  const TPoint place{Trunc(ScreenX(band.X)), Trunc(ScreenY(band.Gain))};
  readout.Anchor = Inward(place, static_cast<int>(kHandleRadius) + 1);
  TPoint at{Trunc(ScreenX(band.X) - 20) + readout.Anchor.X - place.X,
            Trunc(ScreenY(band.Gain) + offset) + readout.Anchor.Y - place.Y};
  int width = 0;
  for (const QString& line : lines) {
    readout.Lines.push_back({line, at, font});
    width = std::max(width, font.TextWidth(line));
    at.Y += kLineSpacing;
  }
  const int height = kLineSpacing * static_cast<int>(lines.size() - 1) + font.TextHeight();
  readout.Rect = TRect::Bounds(readout.Lines[0].At.X, readout.Lines[0].At.Y, width, height).Inflated(kRim, kRim);
  return readout;
}

TRect TCustomFFTDraw::RectOf(const TGraphText& label) {
  return TRect::Bounds(label.At.X, label.At.Y, label.Font.TextWidth(label.Text), label.Font.TextHeight())
      .Inflated(kRim, kRim);
}

TRect TCustomFFTDraw::MarkOf(const Handle& handle) const {
  // The mark with the rim of the ground's colour that its pen draws around it.
  const TPoint centre = CentreOf(handle);
  const int reach = static_cast<int>(kHandleRadius) + 1;
  return {centre.X - reach, centre.Y - reach, centre.X + reach + 1, centre.Y + reach + 1};
}

std::vector<TGraphText> TCustomFFTDraw::HandleLabels() const {
  std::vector<int> positions;
  for (int position = 0; position < kHandleCount; ++position)
    if (handles[position].Shown && IsPainted(handles[position])) positions.push_back(position);
  std::vector<TGraphText> labels;
  std::vector<TRect> wanted, marks;
  for (const int position : positions) {
    labels.push_back(LabelOf(position));
    wanted.push_back(RectOf(labels.back()));
    marks.push_back(MarkOf(handles[position]));
  }
  const auto isCut = [&](std::size_t i) {
    const THandleStyle style = handles[positions[i]].Style;
    return style == THandleStyle::LowPass || style == THandleStyle::HighPass;
  };
  std::vector<std::size_t> order(positions.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::stable_partition(order, isCut);

  // Where the high-pass and the low-pass names meet, they part at the middle between them: the one whose handle lies
  // further left goes left. Moving only the second would stack them, and either could then be read as the other's.
  const auto cuts = std::ranges::count_if(order, isCut);
  for (long first = 0; first < cuts; ++first)
    for (long second = first + 1; second < cuts; ++second) {
      TRect &a = wanted[order[first]], &b = wanted[order[second]];
      if (!Meet(a.Inflated(kLabelGap, kLabelGap), b)) continue;
      const bool aLeft = marks[order[first]].Left <= marks[order[second]].Left;
      TRect& left = aLeft ? a : b;
      TRect& right = aLeft ? b : a;
      const int middle = (left.Left + left.Right + right.Left + right.Right) / 4;
      left = left.Offset(middle - kLabelGap / 2 - left.Right, 0);
      right = right.Offset(middle + (kLabelGap + 1) / 2 - right.Left, 0);
    }

  const TRect area = TRect::Bounds(0, 0, GetPlotWidth(), GetPlotHeight());
  std::vector<TRect> placed;
  for (const std::size_t i : order) {
    // A label keeps clear of every mark but its own, which it sits against.
    std::vector<TRect> obstacles = placed;
    for (std::size_t j = 0; j < marks.size(); ++j)
      if (j != i) obstacles.push_back(marks[j]);
    const TRect rect = PlaceClear(std::span(&wanted[i], 1), obstacles, area, kLabelGap).front();
    const TRect label = RectOf(labels[i]);
    labels[i].At = {labels[i].At.X + rect.Left - label.Left, labels[i].At.Y + rect.Top - label.Top};
    placed.push_back(rect);
  }
  return labels;
}

std::vector<TRect> TCustomFFTDraw::HandleRects() const {
  std::vector<TRect> rects;
  for (const Handle& handle : handles)
    if (handle.Shown && IsPainted(handle)) rects.push_back(MarkOf(handle));
  for (const TGraphText& label : HandleLabels()) rects.push_back(RectOf(label));
  return rects;
}

std::vector<TPoint> TCustomFFTDraw::HandleCentres() const {
  std::vector<TPoint> centres;
  for (const Handle& handle : handles)
    if (handle.Shown && IsPainted(handle)) centres.push_back(CentreOf(handle));
  return centres;
}

bool TCustomFFTDraw::IsPainted(const Handle& handle) const {
  const TPoint centre = CentreOf(handle);
  const int reach = static_cast<int>(kHandleRadius);
  const TRect nearby{centre.X - reach - 20, centre.Y - reach - 20, centre.X + reach + 20, centre.Y + reach};
  return Meet(nearby, TRect::Bounds(0, 0, GetPlotWidth(), GetPlotHeight()));
}

TPoint TCustomFFTDraw::CentreOf(const Handle& handle) const {
  return Inward({Trunc(ScreenX(handle.Parameters.X)), Trunc(ScreenY(handle.Y))}, static_cast<int>(kHandleRadius) + 1);
}

TPoint TCustomFFTDraw::Inward(TPoint at, int reach) const {
  // Only a point on the plot area, or on its edge, is at an end of the range; one beyond it is drawn as it lies.
  const int width = GetPlotWidth(), height = GetPlotHeight();
  if (at.X < -1 || at.X > width || at.Y < -1 || at.Y > height || width <= 2 * reach || height <= 2 * reach) return at;
  return {std::clamp(at.X, reach, width - 1 - reach), std::clamp(at.Y, reach, height - 1 - reach)};
}

TGraphText TCustomFFTDraw::LabelOf(int position) const {
  const Handle& handle = handles[position];
  const auto [x, y] = CentreOf(handle);
  const bool cut = handle.Style == THandleStyle::LowPass || handle.Style == THandleStyle::HighPass;
  TGraphText label =
      cut ? TGraphText{handle.Style == THandleStyle::LowPass ? "LPF" : "HPF",
                       {x - 8, y - 20},
                       OverlayFont(kTextSize, clWhite)}
          : TGraphText{QString::number(position + 1), {x - 3, y - 23}, OverlayFont(kNumberSize, clWhite)};
  // At the top of the range the number goes beneath its handle, and at the sides it keeps within the plot area, so
  // that it is read whole.
  if (label.At.Y < 0 && y >= 0) label.At.Y = y + static_cast<int>(kHandleRadius) + 2;
  const int width = label.Font.TextWidth(label.Text);
  if (x >= 0 && x <= GetPlotWidth() && width < GetPlotWidth())
    label.At.X = std::clamp(label.At.X, 0, GetPlotWidth() - width);
  return label;
}

void TCustomFFTDraw::PaintPlotArea(TCanvas& canvas) {
  // The fill lies beneath the curve on top, so that it does not dull it.
  CuveDisplayPaint(canvas);
  TCurveGraph::PaintPlotArea(canvas);
  LinePaint(canvas);
  TextPaint(canvas);
  BlockPaint(canvas);
}

void TCustomFFTDraw::BlockPaint(TCanvas& canvas) const {
  // The lines that join texts to their handles lie beneath the handles, which they leave at their edges.
  const std::vector<TReadout> readouts = Readouts();
  for (const TReadout& readout : readouts)
    if (readout.Leader) {
      canvas.Pen = {readout.Lines.front().Font.Color, psSolid, 1};
      canvas.Line(readout.Leader->first.X, readout.Leader->first.Y, readout.Leader->second.X, readout.Leader->second.Y);
    }
  for (const Handle& handle : handles)
    if (handle.Shown && IsPainted(handle)) PaintHandle(canvas, handle);
  // Then the numbers and names, which no mark may hide. Last: the texts are placed clear of the handles, and where
  // there is no room for that they stay readable.
  for (const TGraphText& label : HandleLabels()) PaintLabel(canvas, label);
  for (const TReadout& readout : readouts) ShowParam(canvas, readout);
}

void TCustomFFTDraw::ShowParam(TCanvas& canvas, const TReadout& readout) const {
  for (const TGraphText& line : readout.Lines) PaintLabel(canvas, line);
}

void TCustomFFTDraw::TextPaint(TCanvas& canvas) const {
  if (!textOverlay.Text.isEmpty()) DrawTexts(canvas, {textOverlay});
}

void TCustomFFTDraw::CuveDisplayPaint(TCanvas& canvas) const {
  if (!showSelection) return;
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

void TCustomFFTDraw::PaintHandle(TCanvas& canvas, const Handle& handle) const {
  const TPoint centre = CentreOf(handle);
  const QRectF box(QPointF(centre.X, centre.Y) - QPointF(kHandleRadius, kHandleRadius),
                   QSizeF(2 * kHandleRadius, 2 * kHandleRadius));

  // A rim in the colour of the ground sets the handle off from a curve of its own colour.
  QPainter& painter = canvas.Painter();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(ToQColor(FColor), 2));
  painter.setBrush(ToQColor(ReadableOn(handle.Color, FColor)));
  handle.Style == THandleStyle::NumberedCircle ? painter.drawEllipse(box) : painter.drawRoundedRect(box, 2, 2);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

void TCustomFFTDraw::LinePaint(TCanvas& canvas) const {
  if (!marker) return;
  // Its box is 9 pixels wide, and is drawn whole at the ends of the range too.
  constexpr int kBoxReach = 4;
  const int width = GetPlotWidth();
  int x = Trunc(ScreenX(marker->X));
  if (x >= -1 && x <= width && width > 2 * kBoxReach) x = std::clamp(x, kBoxReach, width - 1 - kBoxReach);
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
