// Placing and drawing captions.
#pragma once

#include "platform/Control.h"

PUBLISHED_ENUM(TAlignmentVertical, avTop, avCenter, avBottom);
PUBLISHED_ENUM(TTextStyle, tsNormal, tsRaised, tsRecessed, tsShadow);

/// Of two ampersands one stays, a single one goes unless it ends the text.
QString StripAccelerators(const QString& text);
/// The last character of a text that is not empty, a character beyond U+FFFF whole.
char32_t LastCharOf(const QString& text);
/// True for an outline font, which can be drawn at any angle.
bool IsTrueTypeFont(const TFont& font);

/// A font whose lines run at an angle. Qt turns the painter, not the font, so the angle travels with the font.
struct TAngledFont {
  QFont Font;
  int Escapement = 0;  // tenths of a degree, counter-clockwise
  TColor Color = clWindowText;

  /// One line whose baseline begins at (x, y).
  void TextOut(TCanvas& canvas, int x, int y, const QString& text) const;
};
/// `font` turned by `degrees`: the same height in pixels, bold or normal weight, italic, underline, strike-out, pitch
/// and face, and nothing else of it.
TAngledFont CreateAngledFont(const TFont& font, int degrees);

/// dtLeft, dtRight or dtCenter; left and right change places for right-to-left reading.
unsigned AlignmentFormat(TAlignment alignment, bool rightToLeft = false);
/// The part of `rect` that `text` takes when it is placed by `alignment`.
TRect PlaceTextVertically(const TFont& font, const QString& text, const TRect& rect, unsigned format,
                          TAlignmentVertical alignment);
/// Draws `text` by TTextFormat flags and answers its height; with dtCalcRect it only moves the right and bottom edges
/// of `rect` to hold the text. The text ends at its first NUL character, as a C string would.
int DrawCanvasText(TCanvas& canvas, const QString& text, TRect& rect, unsigned format);
/// One line, centred both ways.
void DrawCenteredText(TCanvas& canvas, const QString& text, const TRect& rect);

/// The copies of a text that are drawn beneath it to raise it, sink it or give it a shadow.
struct TUiTextRelief {
  TTextStyle Style;
  bool LightOnly;
  TColor Highlight;
  TColor Shadow;
  int ShadowDepth;

  /// Calls `draw` for each copy with its offset to the right and down, and its colour in the canvas's font.
  void Paint(TCanvas& canvas, const std::function<void(int offset)>& draw) const;
};
