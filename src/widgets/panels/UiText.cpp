#include "widgets/panels/UiText.h"

#include <QFontDatabase>
#include <QScopedValueRollback>

QString StripAccelerators(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] != '&' || i + 1 == text.size() || text[i + 1] == '&') plain += text[i];
  return plain;
}

bool IsTrueTypeFont(const TFont& font) { return QFontDatabase::isSmoothlyScalable(QFontInfo(font.ToQt()).family()); }

unsigned AlignmentFormat(TAlignment alignment, bool rightToLeft) {
  if (alignment == taCenter) return dtCenter;
  return (alignment == taRightJustify) != rightToLeft ? dtRight : dtLeft;
}

TRect PlaceTextVertically(const TFont& font, const QString& text, const TRect& rect, unsigned format,
                          TAlignmentVertical alignment) {
  const int height = TCanvas::MeasureText(font, text, rect, format).Height();
  TRect placed = rect;
  if (alignment == avCenter) placed.Top = (rect.Bottom + rect.Top - height) / 2;
  if (alignment == avBottom) placed.Top = std::max(rect.Top, rect.Bottom - height - 1);
  placed.Bottom = std::min(rect.Bottom, placed.Top + height);
  return placed;
}

void DrawCenteredText(TCanvas& canvas, const QString& text, const TRect& rect) {
  canvas.DrawText(text, TRect(rect), dtSingleLine | dtVCenter | dtCenter);
}

void TUiTextRelief::Paint(TCanvas& canvas, const std::function<void(int offset)>& draw) const {
  const auto pass = [&](TColor color, int offset) {
    const QScopedValueRollback ink(canvas.Font.Color, color);
    draw(offset);
  };
  if (Style == tsShadow) pass(Shadow, ShadowDepth);
  if (Style == tsRaised && !LightOnly) pass(Shadow, 1);
  if (Style == tsRaised || Style == tsRecessed) pass(Highlight, Style == tsRaised ? -1 : 1);
  if (Style == tsRecessed && !LightOnly) pass(Shadow, -1);
}
