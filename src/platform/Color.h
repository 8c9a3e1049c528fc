// Colour values, the fixed table of system colours, and the colours of the program's look.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

/// 0x00BBGGRR, or 0xFF0000nn for system colour nn. Make other values with Rgb() or TColor(bits).
enum TColor : std::int32_t {
  clBlack = 0x000000,
  clMaroon = 0x000080,
  clGreen = 0x008000,
  clOlive = 0x008080,
  clNavy = 0x800000,
  clPurple = 0x800080,
  clTeal = 0x808000,
  clGray = 0x808080,
  clSilver = 0xC0C0C0,
  clRed = 0x0000FF,
  clLime = 0x00FF00,
  clYellow = 0x00FFFF,
  clBlue = 0xFF0000,
  clFuchsia = 0xFF00FF,
  clAqua = 0xFFFF00,
  clWhite = 0xFFFFFF,
  clMoneyGreen = 0xC0DCC0,
  clSkyBlue = 0xF0CAA6,
  clCream = 0xF0FBFF,
  clMedGray = 0xA4A0A0,

  // The look of the program's own windows.
  clDesk = 0x231E1B,
  clCard = 0x322B27,
  clCardEdge = 0x4A403A,
  clWell = 0x181412,
  clText = 0xEBE8E6,
  clSecondaryText = 0xAEA39A,
  clAccent = 0xFD8B3D,

  clNone = 0x1FFFFFFF,
  clDefault = 0x20000000,

  clScrollBar = -0x1000000,
  clBackground,
  clActiveCaption,
  clInactiveCaption,
  clMenu,
  clWindow,
  clWindowFrame,
  clMenuText,
  clWindowText,
  clCaptionText,
  clActiveBorder,
  clInactiveBorder,
  clAppWorkSpace,
  clHighlight,
  clHighlightText,
  clBtnFace,
  clBtnShadow,
  clGrayText,
  clBtnText,
  clInactiveCaptionText,
  clBtnHighlight,
  cl3DDkShadow,
  cl3DLight,
  clInfoText,
  clInfoBk,
  clHotLight = clInfoBk + 2,
  clGradientActiveCaption,
  clGradientInactiveCaption,
  clMenuHighlight,
  clMenuBar,
};

constexpr TColor Rgb(int red, int green, int blue) {
  return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}
// The raw channels; resolve a system colour with ColorToRGB first.
constexpr int RedOf(TColor color) { return color & 0xFF; }
constexpr int GreenOf(TColor color) { return color >> 8 & 0xFF; }
constexpr int BlueOf(TColor color) { return color >> 16 & 0xFF; }

/// Resolves a system colour; any other value is returned as it is.
TColor ColorToRGB(TColor color);
/// clNone gives a fully transparent colour.
QColor ToQColor(TColor color);
TColor FromQColor(const QColor& color);

/// The colour's constant name ("clRed"), or an empty text when it has none.
QString ColorName(TColor color);
/// Reads a constant name, "#RRGGBB" or a decimal value.
std::optional<TColor> ParseColor(QStringView text);
