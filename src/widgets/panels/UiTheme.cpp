/*
 * Paints rounded button and group faces, picks colours by visual style and colour scheme, and
 * compares the emulated desktop version with a requested one. The colour functions ask SchemeOf
 * for a table row and fall back to shades of system colours when it has none. The row number is
 * read from the user's settings once and then kept in schemeIndex, so a later change of scheme
 * shows only after ReloadXPColorScheme.
 */
#include "widgets/panels/UiTheme.h"

#include <QScreen>
#include <QSettings>

#include "platform/Errors.h"
#include "platform/Files.h"
#include "widgets/panels/UiColors.h"

namespace {

struct Scheme {
  TUiGradientColors gradient;
  TColor flat;
};

// Rows stand in the order of ReadXPColorScheme's answers, 0 to 2, which index them unchecked.
constexpr Scheme kSchemes[] = {{{Rgb(227, 239, 255), Rgb(153, 187, 234)}, Rgb(87, 127, 191)},
                               {{Rgb(255, 255, 237), Rgb(184, 199, 146)}, Rgb(127, 161, 119)},
                               {{Rgb(249, 249, 255), Rgb(189, 188, 208)}, Rgb(159, 159, 177)}};

// Empty until the first lookup that needs it.
std::optional<int> schemeIndex;

// Null tells the caller to use system colours. A row stays valid after a reload, which changes
// only the index.
const Scheme* SchemeOf(TUiGradientColorStyle style) {
  if (style != gcsMSOffice || !VisualStylesEnabled()) return nullptr;
  if (!schemeIndex) ReloadXPColorScheme();
  return &kSchemes[*schemeIndex];
}

void PaintRounded(TCanvas& canvas, const TRect& rect, TColor edge, TColor face) {
  constexpr double kRadius = 3;
  const TCanvas::Clip savedState(canvas, rect);
  QPainter& painter = canvas.Painter();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(ToQColor(edge));
  painter.setBrush(ToQColor(face));
  // The half pixel inset centres the one pixel pen on whole pixels: a rect from 0 to 10 is
  // outlined from 0.5 to 9.5, so the edge stays inside and sharp.
  painter.drawRoundedRect(rect.ToQtF().adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

const TWindowsVersion* VersionOf(int code) {
  static constexpr TWindowsVersion kVersions[] = {{1, 4, 0}, {2, 4, 0}, {1, 4, 10}, {1, 4, 90}, {2, 5, 0},
                                                  {2, 5, 1}, {2, 5, 2}, {2, 6, 0},  {2, 6, 1}};
  // Only the low seven bits count, so 0x85 means the same as 5, and a negative code cannot index
  // before the table. The rows follow TWindowsCode.
  code &= 0x7F;
  return code <= win7 ? &kVersions[code] : nullptr;
}

}  // namespace

TColor ThemeElementColor(TUiThemeColor kind) {
  constexpr TColor kColors[] = {clCardEdge, clText, clWhite, clCard, clDesk, clHighlight, clAccent, clCardEdge};
  if (!VisualStylesEnabled()) return clBtnFace;
  const auto index = static_cast<std::size_t>(kind);
  // Colours stand in the order of TUiThemeColor; a kind beyond the table gets clWhite.
  return index < std::size(kColors) ? kColors[index] : clWhite;
}

void PaintThemedButton(TCanvas& canvas, const TRect& rect, TUiThemeState state) {
  constexpr std::pair<TColor, TColor> kEdgeAndFace[] = {{clWindowFrame, clCardEdge},
                                                        {clAccent, clBtnHighlight},
                                                        {clAccent, clDesk},
                                                        {clCardEdge, clCard},
                                                        {clAccent, clCardEdge}};
  // Rows follow TUiThemeState and the index is unchecked, so a new state needs a row here.
  const auto [edge, face] = kEdgeAndFace[static_cast<int>(state)];
  PaintRounded(canvas, rect, edge, face);
}

void PaintThemedDropDownButton(TCanvas& canvas, const TRect& rect, TUiThemeState state) {
  PaintThemedButton(canvas, rect, state);
  const TColor ink = state == TUiThemeState::Disabled ? clGrayText : clBtnText;
  const TPoint middle = rect.Center();
  // The rows are 7, 5, 3 and 1 pixels wide, from two above the middle to one below.
  for (int row = 0; row < 4; ++row)
    canvas.FillRect({middle.X - 3 + row, middle.Y - 2 + row, middle.X + 4 - row, middle.Y - 1 + row}, ink);
}

void PaintThemedGroupFrame(TCanvas& canvas, const TRect& rect, bool enabled) {
  PaintRounded(canvas, rect, enabled ? clWindowFrame : clCardEdge, clNone);
}

bool ScreenHasFullColor() {
  // There may be no primary screen, which counts as not full colour.
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->depth() > 8;
}

int ReadXPColorScheme() {
  try {
    RequireReadableSettings(QSettings::UserScope, "Microsoft", "Windows");
  } catch (const EFileError&) {
    return 0;  // as for a store that cannot be read
  }
  const QSettings key("Microsoft", "Windows");
  // Upper case makes the comparison ignore case; a missing value gives an empty name and so 0.
  const QString name = key.value("CurrentVersion/ThemeManager/ColorName").toString().toUpper();
  return name == "HOMESTEAD" ? 1 : name == "METALLIC" ? 2 : 0;
}

void ReloadXPColorScheme() { schemeIndex = ReadXPColorScheme(); }

TUiGradientColors SchemeGradientColors(TUiGradientColorStyle style) {
  const Scheme* scheme = SchemeOf(style);
  return scheme ? scheme->gradient : TUiGradientColors{clWindow, DarkenColor(clBtnFace, 10)};
}

TColor SchemeFlatColor(TUiGradientColorStyle style) {
  const Scheme* scheme = SchemeOf(style);
  return scheme ? scheme->flat : LightenColor(clBtnShadow, 30);
}

TUiBannerColors SchemeBannerColors(TUiGradientColorStyle style) {
  if (const Scheme* scheme = SchemeOf(style)) return {scheme->gradient, scheme->gradient.Stop};
  return {{clWindow, DarkenColor(clBtnFace, 20)}, DarkenColor(clBtnFace, 40)};
}

bool IsWindowsVersion(int code) {
  const TWindowsVersion *asked = VersionOf(code), &host = EmulatedWindowsVersion;
  if (!asked || asked->Platform != host.Platform) return false;
  // winNT4 stands for the NT family up to major 4, whatever the minor: a host of {2, 3, 51}
  // matches.
  if (asked == VersionOf(winNT4)) return host.Major <= asked->Major;
  // In the 95 family a lower major also matches, but the minor must be equal in both families.
  return host.Minor == asked->Minor && (host.Platform == 1 ? host.Major <= asked->Major : host.Major == asked->Major);
}

bool IsWindowsVersionOrLater(int code) {
  const TWindowsVersion *asked = VersionOf(code), &host = EmulatedWindowsVersion;
  // IsWindowsVersion comes first for hosts it accepts below the asked number, such as {2, 3, 51}
  // for winNT4. The pairs compare major before minor, so 6.0 is later than 5.2.
  return IsWindowsVersion(code) || (asked && host.Platform >= asked->Platform &&
                                    std::pair(host.Major, host.Minor) >= std::pair(asked->Major, asked->Minor));
}
