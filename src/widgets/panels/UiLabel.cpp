#include "widgets/panels/UiLabel.h"

#include <QtMath>

#include "widgets/panels/UiOldPropReader.h"

REGISTER_CLASS(TUiLabel);

namespace {

/// Draws a line turned about `at`, which is the point `anchor` of the text, measured from its top left.
void DrawTurned(TCanvas& canvas, const QString& text, TPoint at, TPoint anchor, double degrees) {
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.translate(at.ToQt());
  painter.rotate(-degrees);
  canvas.TextOut(-anchor.X, -anchor.Y, text);
  painter.restore();
}

int AscentOf(const TFont& font) { return QFontMetrics(font.ToQt()).ascent(); }

}  // namespace

TUiLabel::TUiLabel(QWidget* parent) : TLabel(parent) {
  FLayout = tlTop;
  SetParentColor(true);
  TUiBlinkingControlsList::Instance().Add(*this);
}

TUiLabel::~TUiLabel() {
  TUiBlinkingControlsList::Current()->Remove(*this);
  TUiBlinkingControlsList::FreeBlinkingControlsListIfEmpty();
}

void TUiLabel::DefineProperties(TFiler& filer) {
  TUiOldPropReader::DefineOldProp(filer, "FrameSides", TUiOldPropReader::ReadOldSetProp);
}

void TUiLabel::Loaded() {
  if (FRotation != roNone) RequireTrueTypeFont();
  colorBetweenBlinks = FFont.Color;
  TLabel::Loaded();
}

void TUiLabel::RequireTrueTypeFont() {
  if (Loading() || IsTrueTypeFont(FFont)) return;
  TFont font = FFont;
  font.Name = "Verdana";
  SetFont(font);
}

void TUiLabel::FontChanged() {
  if (!Loading() && FAngle != 0 && !IsTrueTypeFont(FFont)) FAngle = 0;
  TLabel::FontChanged();
}

void TUiLabel::SetAngle(int value) {
  if (FAngle == value) return;
  // Only one turn is added to a negative angle, so below -360 it stays negative; the drawing takes it modulo 360.
  value = value < 0 ? 360 + value : value % 360;
  if (value != 0) RequireTrueTypeFont();
  FAngle = value;
  if (value != 0 && FRotation == roNone) FRotation = roFlat;
  TextChanged();
}

void TUiLabel::SetRotation(TRotation value) {
  if (std::exchange(FRotation, value) == value) return;
  if (value != roNone) RequireTrueTypeFont();
  if (value != roCurve) SetAngle(0);
  if (value == roFlat) FCenterPoint = cpCenter;
  update();
}

void TUiLabel::SetCondenseCaption(TUiCondenseCaption value) {
  if (std::exchange(FCondenseCaption, value) == value) return;
  if (value != ccNone) SetAutoSize(false);
  update();
}

void TUiLabel::SetBlinking(bool value) {
  if (std::exchange(FBlinking, value) == value) return;
  if (value)
    colorBetweenBlinks = FFont.Color;
  else
    SetBlinkPhase(false);
}

void TUiLabel::SetBlinkPhase(bool on) {
  blinkState = on ? TBlinkState::bsOn : TBlinkState::bsOff;
  update();
}

TColor TUiLabel::CurrentColor() const {
  if (FBlinking) return blinkState == TBlinkState::bsOn ? FBlinkColor : colorBetweenBlinks;
  return FFlyByEnabled && mouseOver ? FFlyByColor : FFont.Color;
}

void TUiLabel::SetMouseOver(bool over) {
  mouseOver = over;
  if (FFlyByEnabled) update();
}

void TUiLabel::MouseEnter() {
  SetMouseOver(true);
  TLabel::MouseEnter();
}

void TUiLabel::MouseLeave() {
  SetMouseOver(false);
  TLabel::MouseLeave();
}

unsigned TUiLabel::CaptionFormat() const {
  constexpr unsigned kEllipses[] = {0, dtEndEllipsis, dtPathEllipsis};
  return (TextFormat() & ~(dtCenter | dtRight)) | AlignmentFormat(FAlignment, isRightToLeft()) | dtExpandTabs |
         kEllipses[FCondenseCaption];
}

TUiTextRelief TUiLabel::Relief() const {
  return {FTextStyle, FLightTextStyle, FHighlightColor, FShadowColor, FShadowDepth};
}

void TUiLabel::GrowByBorders(TRect& rect) const {
  const TRect size =
      InsetSides(rect, FBorderSides, -Border().StylesWidth() - FBorderWidth).Inflated(FTextMargin, FTextMargin);
  const bool turned = FRotation == roFlat && FAngle % 180 != 0;  // the sizes below do not depend on the sign
  const int shadow = FTextStyle != tsShadow ? 0 : FRotation == roNone ? FShadowDepth : turned ? FShadowDepth / 2 : 0;
  const double angle = turned ? qDegreesToRadians(static_cast<double>(FAngle)) : 0;
  const double cosine = std::abs(std::cos(angle)), sine = std::abs(std::sin(angle));
  const int along = size.Width() + shadow, across = size.Height() + shadow;
  rect =
      TRect::Bounds(size.Left, size.Top, Round(cosine * along + sine * across), Round(sine * along + cosine * across));
}

void TUiLabel::AdjustBounds() {
  if (!FAutoSize) return;
  TRect size = TCanvas::MeasureText(FFont, FCaption, ShrinkByBorders(ClientRect(), true), CaptionFormat());
  GrowByBorders(size);
  const int width = size.Width(), height = size.Height();
  SetBounds(Left() + (CaptionFormat() & dtRight ? Width() - width : 0), Top(), width, height);
}

void TUiLabel::Paint(TCanvas& canvas) {
  const TUiBorder border = Border();
  const TRect inside = PaintControlBorder(canvas, ClientRect(), border);
  if (!FTransparent) canvas.FillRect(inside, FColor);
  if (FCaption.isEmpty()) return;
  canvas.Font.Color = isEnabled() ? CurrentColor() : clGrayText;
  const TRect area = ShrinkByBorders(ClientRect(), true).Inflated(-FTextMargin, -FTextMargin);
  if (FRotation == roCurve)
    PaintCurvedText(canvas);
  else if (FRotation == roFlat)
    PaintRotatedText(canvas, area);
  else
    PaintLevelText(canvas, area);
}

void TUiLabel::PaintLevelText(TCanvas& canvas, TRect area) const {
  const unsigned format = CaptionFormat();
  if (FLayout != tlTop) {
    const int spare = area.Height() - TCanvas::MeasureText(FFont, FCaption, area, format).Height();
    area = area.Offset(0, FLayout == tlBottom ? spare : spare / 2);
  }
  if (FTextStyle == tsShadow)
    area = area.Offset(format & dtRight ? -FShadowDepth : 0, FLayout == tlBottom ? -FShadowDepth : 0);
  const auto draw = [&](int offset) {
    TRect at = area.Offset(offset, offset);
    DrawCanvasText(canvas, FCaption, at, format);
  };
  if (isEnabled()) Relief().Paint(canvas, draw);
  draw(0);
}

/// Where turned text begins; at an odd angle, and centred at 0, where its middle lies.
TPoint TUiLabel::RotatedAnchor(const TRect& area, int shadow) const {
  const unsigned format = CaptionFormat();
  const auto aligned = [format](int left, int center, int right) {
    return format & dtCenter ? center : format & dtRight ? right : left;
  };
  const int length = FFont.TextWidth(FCaption) + shadow, height = FFont.TextHeight() + shadow;
  const TPoint middle = ClientRect().Center();
  // The baseline lies a quarter of a line from the middle of the letters.
  const double normal = qDegreesToRadians(DrawnAngle() + 90.0), quarter = FFont.TextHeight() / 4.0;
  const TPoint baseline{middle.X - Round(std::cos(normal) * quarter), middle.Y + Round(std::sin(normal) * quarter)};
  const auto [left, top, right, bottom] = area;
  switch (DrawnAngle()) {
    case 0:
      return {aligned(left + shadow, middle.X, right - length - shadow), middle.Y - height / 2};
    case 90:
      return {baseline.X, aligned(bottom - shadow, bottom - (bottom - length) / 2, top + length + shadow)};
    case 180:
      return {aligned(right - shadow, right - (right - length) / 2, left + length), middle.Y - height / 4};
    case 270:
      return {baseline.X, aligned(top + shadow, (bottom - length) / 2, bottom - length - shadow)};
    default:
      return baseline;
  }
}

void TUiLabel::PaintRotatedText(TCanvas& canvas, const TRect& area) const {
  TUiTextRelief relief = Relief();
  relief.ShadowDepth = FTextStyle == tsShadow ? FShadowDepth / 2 : 0;
  const TPoint at = RotatedAnchor(area, relief.ShadowDepth);
  const bool byMiddle = DrawnAngle() % 90 != 0 || (DrawnAngle() == 0 && FAlignment == taCenter);
  const TPoint anchor{byMiddle ? FFont.TextWidth(FCaption) / 2 : 0, DrawnAngle() == 0 ? 0 : AscentOf(FFont)};
  const TCanvas::Clip clip(canvas, area);
  const auto draw = [&](int offset) {
    DrawTurned(canvas, FCaption, {at.X + offset, at.Y + offset}, anchor, DrawnAngle());
  };
  if (isEnabled()) relief.Paint(canvas, draw);
  draw(isEnabled() ? -relief.ShadowDepth : 0);
}

void TUiLabel::PaintCurvedText(TCanvas& canvas) const {
  // The centre and the radius along one axis; `place` is 0, 1 or 2 for the near edge, the middle and the far edge.
  const auto axis = [this](int size, int place) {
    const int center = place == 0 ? FBorderWidth : place == 1 ? size / 2 : size - FBorderWidth;
    return std::pair(center, (place == 1 ? size / 2 : size) - 2 * FBorderWidth);
  };
  const auto [centerX, radiusX] = axis(Width(), FCenterPoint % 3);
  const auto [centerY, radiusY] = axis(Height(), FCenterPoint / 3);
  if (radiusX <= 0) return;
  const int line = FFont.TextHeight(), ascent = AscentOf(FFont);
  const double pitch = (FFont.TextWidth("w") + 2.0) / radiusX;
  double angle = qDegreesToRadians(static_cast<double>(FAngle));
  for (const char32_t code : FCaption.toUcs4()) {
    const QString letter = QString::fromUcs4(&code, 1);
    const int x = centerX - Round((radiusX - line) * std::sin(angle));
    const int y = centerY - Round((radiusY - line) * std::cos(angle));
    const auto draw = [&](int offset) {
      DrawTurned(canvas, letter, {x + offset, y + offset}, {FFont.TextWidth(letter) / 2, ascent},
                 qRadiansToDegrees(angle));
    };
    Relief().Paint(canvas, draw);
    if (!isEnabled()) {
      canvas.Font.Color = clBtnHighlight;
      draw(1);
      canvas.Font.Color = clBtnShadow;
    }
    draw(0);
    angle -= pitch;
  }
}
