// The three-layer border of panels and labels: an outer style, a plain band and an inner style.
#pragma once

#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiFrameController.h"

struct TUiBorder {
  TFrameStyleEx Outer = fsNone;
  TFrameStyleEx Inner = fsNone;
  TSides Sides = kAllSides;
  int Width = 0;       // of the band
  int BevelWidth = 1;  // of fsStatus and fsPopup
  TColor BandColor = clBtnFace;
  TColor Highlight = clBtnHighlight;
  TColor Shadow = clBtnShadow;
  TColor FlatColor = clBtnShadow;
  int FlatColorAdjustment = 0;
  // Of the control that has the border.
  bool Transparent = false;
  TColor Color = clBtnFace;
  TColor ParentColor = clBtnFace;

  /// The pixels that the two styles take on each chosen side.
  int StylesWidth() const;
  TColor ShiftedFlatColor() const { return ShiftColorLuminance(FlatColor, FlatColorAdjustment); }
  [[nodiscard]] TRect Shrink(const TRect& rect, bool withBand) const;
};

/// Answers the rectangle inside the border.
TRect PaintControlBorder(TCanvas& canvas, const TRect& bounds, const TUiBorder& border);

/// Inside a control: the properties of a border, and Border(). `Then` runs when the border's thickness may have
/// changed.
#define PUBLISHED_BORDER(Then)                                                  \
  PUBLISHED_THEN(int, BevelWidth, Then, 1)                                      \
  PUBLISHED_THEN(TFrameStyleEx, BorderInner, Then, fsNone)                      \
  PUBLISHED_THEN(TFrameStyleEx, BorderOuter, Then, fsNone)                      \
  PUBLISHED_THEN(TSides, BorderSides, Then, {sdLeft, sdTop, sdRight, sdBottom}) \
  PUBLISHED_THEN(int, BorderWidth, Then, 0)                                     \
  PUBLISHED(TColor, BorderColor, clBtnFace)                                     \
  PUBLISHED(TColor, BorderHighlight, clBtnHighlight)                            \
  PUBLISHED(TColor, BorderShadow, clBtnShadow)                                  \
  PUBLISHED(TColor, FlatColor, clBtnShadow)                                     \
  PUBLISHED(int, FlatColorAdjustment, 30)                                       \
  TUiBorder Border() const {                                                    \
    return {FBorderOuter,                                                       \
            FBorderInner,                                                       \
            FBorderSides,                                                       \
            FBorderWidth,                                                       \
            FBevelWidth,                                                        \
            FBorderColor,                                                       \
            FBorderHighlight,                                                   \
            FBorderShadow,                                                      \
            FFlatColor,                                                         \
            FFlatColorAdjustment,                                               \
            FTransparent,                                                       \
            FColor,                                                             \
            Parent() ? Parent()->Color() : clBtnFace};                          \
  }

/// Gives a control with PUBLISHED_BORDER those settings of its frame controller that it listens to.
template <class Control>
void ApplyFrameSettingsToBorder(Control& control) {
  const TUiFrameController* controller = control.FrameController();
  if (!controller || !controller->FrameVisible()) return;
  const TUiFrameControllerNotifications wanted = control.FrameControllerNotifications();
  if (wanted.Contains(fcpFrameStyle)) control.SetBorderOuter(controller->FrameStyle());
  if (wanted.Contains(fcpFrameSides)) control.SetBorderSides(controller->FrameSides());
  if (wanted.Contains(fcpFrameColor)) {
    control.SetFlatColor(controller->FrameColor());
    control.SetFlatColorAdjustment(0);
  }
  if (wanted.Contains(fcpColor)) control.SetColor(controller->Color());
  if (wanted.Contains(fcpParentColor)) control.SetParentColor(controller->ParentColor());
  if (wanted.Contains(fcpColor)) {
    control.SetBorderHighlight(LightenColor(control.Color(), 100));
    control.SetBorderShadow(DarkenColor(control.Color(), 50));
  }
}
