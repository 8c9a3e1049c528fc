/*
 * Prepares caption strings, picks alignment flags, finds where text belongs in a rectangle and
 * draws it on a canvas. Placement and drawing are separate steps: a caller chooses a format,
 * places the rectangle, then draws. Relief copies go beneath the text, which the caller draws
 * afterwards.
 */
#include "widgets/panels/UiText.h"

#include <QFontDatabase>
#include <QScopedValueRollback>

QString StripAccelerators(const QString& text) {
  QString plain;
  // An ampersand stays only if another follows it or the text ends there: "Save && E&xit" becomes
  // "Save & Exit".
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i] != '&' || i + 1 == text.size() || text[i + 1] == '&') plain += text[i];
  return plain;
}

char32_t LastCharOf(const QString& text) {
  const qsizetype last = text.size() - 1;
  // The test for last > 0 keeps a lone low surrogate from reading before the text; it is then
  // returned as it stands. D83D DE00 gives 0x1F600.
  if (last > 0 && text[last].isLowSurrogate() && text[last - 1].isHighSurrogate())
    return QChar::surrogateToUcs4(text[last - 1], text[last]);
  return text[last].unicode();
}

// QFontInfo names the family really in use, which may be a substitute for the one asked for.
bool IsTrueTypeFont(const TFont& font) { return QFontDatabase::isSmoothlyScalable(QFontInfo(font.ToQt()).family()); }

TAngledFont CreateAngledFont(const TFont& font, int degrees) {
  const QFont face = font.ToQt();
  QFont angled;
  angled.setFamilies(face.families());
  angled.setPixelSize(font.PixelSize());
  angled.setWeight(font.Style.Contains(fsBold) ? QFont::Bold : QFont::Normal);
  angled.setItalic(font.Style.Contains(fsItalic));
  angled.setUnderline(font.Style.Contains(fsUnderline));
  angled.setStrikeOut(font.Style.Contains(fsStrikeOut));
  angled.setFixedPitch(face.fixedPitch());
  if (face.fixedPitch()) angled.setStyleHint(QFont::TypeWriter);
  return {angled, degrees * 10, font.Color};
}

void TAngledFont::TextOut(TCanvas& canvas, int x, int y, const QString& text) const {
  QPainter& painter = canvas.Painter();
  painter.save();
  painter.setFont(Font);
  painter.setPen(ToQColor(Color));
  // Moving the origin first makes (x, y) the pivot. QPainter turns clockwise, hence the minus: an
  // Escapement of 900 rotates by -90.
  painter.translate(x, y);
  painter.rotate(-Escapement / 10.0);
  painter.drawText(0, 0, text);
  painter.restore();
}

unsigned AlignmentFormat(TAlignment alignment, bool rightToLeft) {
  if (alignment == taCenter) return dtCenter;
  // The inequality swaps sides: taRightJustify read right to left gives dtLeft.
  return (alignment == taRightJustify) != rightToLeft ? dtRight : dtLeft;
}

TRect PlaceTextVertically(const TFont& font, const QString& text, const TRect& rect, unsigned format,
                          TAlignmentVertical alignment) {
  const int height = TCanvas::MeasureText(font, text, rect, format).Height();
  TRect placed = rect;
  if (alignment == avCenter) placed.Top = (rect.Bottom + rect.Top - height) / 2;
  // Keeps one pixel free below: height 10 in 0 to 40 starts at 29. Text too tall starts at
  // rect.Top.
  if (alignment == avBottom) placed.Top = std::max(rect.Top, rect.Bottom - height - 1);
  placed.Bottom = std::min(rect.Bottom, placed.Top + height);
  return placed;
}

int DrawCanvasText(TCanvas& canvas, const QString& text, TRect& rect, unsigned format) {
  const qsizetype end = text.indexOf(QChar(0));
  return canvas.DrawText(end < 0 ? text : text.left(end), rect, format);
}

void DrawCenteredText(TCanvas& canvas, const QString& text, const TRect& rect) {
  canvas.DrawText(text, TRect(rect), dtSingleLine | dtVCenter | dtCenter);
}

void TUiTextRelief::Paint(TCanvas& canvas, const std::function<void(int offset)>& draw) const {
  const auto pass = [&](TColor color, int offset) {
    // The canvas gets its font colour back after each copy, even if draw throws.
    const QScopedValueRollback ink(canvas.Font.Color, color);
    draw(offset);
  };
  if (Style == tsShadow) pass(Shadow, ShadowDepth);
  if (Style == tsRaised && !LightOnly) pass(Shadow, 1);
  // The second copy covers the first where they overlap, so raised text shows its highlight on top
  // and recessed text its shadow.
  if (Style == tsRaised || Style == tsRecessed) pass(Highlight, Style == tsRaised ? -1 : 1);
  if (Style == tsRecessed && !LightOnly) pass(Shadow, -1);
}
