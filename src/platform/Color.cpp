/*
 * Holds one table of named colours, and derives from it at compile time a second one that gives
 * each named system colour a fixed RGB value. ColorToRGB reads the second table, and ToQColor
 * resolves through it. ColorName and ParseColor search the first table from its start, by value
 * and by name.
 */
#include "platform/Color.h"

#include <array>

namespace {

struct NamedColor {
  const char* name;
  TColor color;
  TColor rgb;
};

#define PLAIN(name) \
  NamedColor { #name, name, name }
#define SYSTEM(name, rgb) \
  NamedColor { #name, name, rgb }
constexpr NamedColor kColors[] = {
    PLAIN(clBlack),
    PLAIN(clMaroon),
    PLAIN(clGreen),
    PLAIN(clOlive),
    PLAIN(clNavy),
    PLAIN(clPurple),
    PLAIN(clTeal),
    PLAIN(clGray),
    PLAIN(clSilver),
    PLAIN(clRed),
    PLAIN(clLime),
    PLAIN(clYellow),
    PLAIN(clBlue),
    PLAIN(clFuchsia),
    PLAIN(clAqua),
    PLAIN(clWhite),
    PLAIN(clMoneyGreen),
    PLAIN(clSkyBlue),
    PLAIN(clCream),
    PLAIN(clMedGray),
    PLAIN(clDesk),
    PLAIN(clCard),
    PLAIN(clCardEdge),
    PLAIN(clWell),
    PLAIN(clText),
    PLAIN(clSecondaryText),
    PLAIN(clAccent),
    PLAIN(clNone),
    PLAIN(clDefault),
    SYSTEM(clScrollBar, clCardEdge),
    SYSTEM(clBackground, clDesk),
    SYSTEM(clActiveCaption, Rgb(0x2A, 0x6F, 0xD6)),
    SYSTEM(clInactiveCaption, clCardEdge),
    SYSTEM(clMenu, clCard),
    SYSTEM(clWindow, clWell),
    SYSTEM(clWindowFrame, Rgb(0x56, 0x5E, 0x6B)),
    SYSTEM(clMenuText, clText),
    SYSTEM(clWindowText, clText),
    SYSTEM(clCaptionText, clWhite),
    SYSTEM(clActiveBorder, clCardEdge),
    SYSTEM(clInactiveBorder, clCardEdge),
    SYSTEM(clAppWorkSpace, clDesk),
    SYSTEM(clHighlight, Rgb(0x2A, 0x6F, 0xD6)),
    SYSTEM(clHighlightText, clWhite),
    SYSTEM(clBtnFace, clCard),
    SYSTEM(clBtnShadow, Rgb(0x15, 0x17, 0x1B)),
    SYSTEM(clGrayText, Rgb(0x73, 0x7B, 0x87)),
    SYSTEM(clBtnText, clText),
    SYSTEM(clInactiveCaptionText, clSecondaryText),
    SYSTEM(clBtnHighlight, Rgb(0x56, 0x5E, 0x6B)),
    SYSTEM(cl3DDkShadow, Rgb(0x0A, 0x0B, 0x0D)),
    SYSTEM(cl3DLight, clCardEdge),
    SYSTEM(clInfoText, clText),
    SYSTEM(clInfoBk, clCardEdge),
    SYSTEM(clHotLight, clAccent),
    SYSTEM(clGradientActiveCaption, clAccent),
    SYSTEM(clGradientInactiveCaption, clCardEdge),
    SYSTEM(clMenuHighlight, Rgb(0x2A, 0x6F, 0xD6)),
    SYSTEM(clMenuBar, clDesk),
};
#undef PLAIN
#undef SYSTEM

// A system colour is negative and carries its index in the low byte: clBackground is 0xFF000001
// and fills entry 1. Indexes without a constant, such as 25 between clInfoBk and clHotLight, stay
// 0, which is black.
constexpr auto kSystemColors = [] {
  std::array<TColor, 256> table{};
  for (const NamedColor& entry : kColors)
    if (entry.color < 0) table[entry.color & 0xFF] = entry.rgb;
  return table;
}();

}  // namespace

TColor ColorToRGB(TColor color) { return color < 0 ? kSystemColors[color & 0xFF] : color; }

QColor ToQColor(TColor color) {
  // This must come before the channels are taken: clNone is positive, so ColorToRGB would return
  // it unchanged and its low 24 bits would give opaque white.
  if (color == clNone) return Qt::transparent;
  const TColor rgb = ColorToRGB(color);
  return {RedOf(rgb), GreenOf(rgb), BlueOf(rgb)};
}

TColor FromQColor(const QColor& color) { return Rgb(color.red(), color.green(), color.blue()); }

QString ColorName(TColor color) {
  // Values are compared unresolved, so clBtnFace answers its own name and not that of clCard.
  for (const NamedColor& entry : kColors)
    if (entry.color == color) return QLatin1String(entry.name);
  return {};
}

std::optional<TColor> ParseColor(QStringView text) {
  bool ok = false;
  if (text.startsWith(u'#')) {
    const uint rgb = text.mid(1).toUInt(&ok, 16);
    if (!ok || text.size() != 7) return std::nullopt;
    // Rgb masks each channel, so the shifts need no masks: "#FF8000" gives red FF, green 80 and
    // blue 00, stored as 0x0080FF.
    return Rgb(rgb >> 16, rgb >> 8, rgb);
  }
  // A number is taken as the raw value, sign included: "255" is clRed and "-16777216" is
  // clScrollBar.
  if (const int bits = text.toInt(&ok); ok) return TColor(bits);
  for (const NamedColor& entry : kColors)
    if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0) return entry.color;
  return std::nullopt;
}
