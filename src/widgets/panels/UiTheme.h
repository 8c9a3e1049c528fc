// What the controls look like under visual styles, the colour schemes, and the desktop version whose look they follow.
#pragma once

#include "platform/Application.h"
#include "platform/Canvas.h"

PUBLISHED_ENUM(TUiGradientColorStyle, gcsSystem, gcsMSOffice, gcsCustom);
PUBLISHED_ENUM(TUiVisualStyle, vsClassic, vsWinXP, vsGradient);

enum class TUiThemeColor {
  EditBorder,
  NormalGroupText,
  SpecialGroupText,
  NormalGroupFill,
  ExplorerBarGradient,
  SpecialGroupHeadFill,
  GroupBoxText,
  SpinBorder,
};
/// clBtnFace without visual styles.
TColor ThemeElementColor(TUiThemeColor kind);

enum class TUiThemeState { Normal, Hot, Pressed, Disabled, Defaulted };
void PaintThemedButton(TCanvas& canvas, const TRect& rect, TUiThemeState state);
/// The button of a themed combo box: a button face with a solid arrow whose middle is at the middle of `rect`.
void PaintThemedDropDownButton(TCanvas& canvas, const TRect& rect, TUiThemeState state);
void PaintThemedGroupFrame(TCanvas& canvas, const TRect& rect, bool enabled);

bool ScreenHasFullColor();
/// The user's colour scheme: 0 blue, 1 olive, 2 silver.
int ReadXPColorScheme();
/// The scheme is read on first use, and again by this.
void ReloadXPColorScheme();

struct TUiGradientColors {
  TColor Start;
  TColor Stop;
};
struct TUiBannerColors {
  TUiGradientColors Fill;
  TColor Frame;
};
// The scheme's colours for gcsMSOffice under visual styles; otherwise shades of the system colours.
TUiGradientColors SchemeGradientColors(TUiGradientColorStyle style);
TColor SchemeFlatColor(TUiGradientColorStyle style);
TUiBannerColors SchemeBannerColors(TUiGradientColorStyle style);

enum TWindowsCode { win95, winNT4, win98, winMe, win2000, winXP, winServer2003, winVista, win7 };
struct TWindowsVersion {
  int Platform;  // 1 is the 95 family, 2 the NT family
  int Major;
  int Minor;
};
/// The version whose look the controls follow.
inline TWindowsVersion EmulatedWindowsVersion{2, 6, 1};
bool IsWindowsVersion(int code);
bool IsWindowsVersionOrLater(int code);
