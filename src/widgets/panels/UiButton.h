#pragma once

#include "widgets/panels/UiLatchingButton.h"
#include "widgets/panels/UiText.h"

PUBLISHED_ENUM(TUiHotTrackColorType, htctActual, htctComplement);

/// A self-painted push button or toggle with a plain, a hot-tracking and a themed look, and a styled caption.
class TUiButton : public TUiLatchingButton {
  Q_OBJECT
  UNPUBLISHED(DockSite, UseDockManager, ImeMode, ImeName, OEMConvert, Touch, Ctl3D, ParentCtl3D)
  PUBLISHED_ABOUT()
  PUBLISHED(TAlignment, Alignment, taCenter)
  PUBLISHED(TAlignmentVertical, AlignmentVertical, avCenter)
  PUBLISHED_WITH_SETTER(bool, Default, false)  // clicked by Enter
  PUBLISHED_WITH_SETTER(bool, Cancel, false)   // clicked by Esc
  PUBLISHED_THEN(bool, DropDownOnEnter, , true)
  PUBLISHED(TColor, FrameColor, cl3DDkShadow)
  PUBLISHED(TColor, HighlightColor, clHighlight)
  PUBLISHED(bool, HotTrack, false)
  PUBLISHED(TColor, HotTrackColor, Rgb(240, 155, 20))
  PUBLISHED(TUiHotTrackColorType, HotTrackColorType, htctActual)
  PUBLISHED(bool, ShowFocusRect, true)
  PUBLISHED(TTextStyle, TextStyle, tsNormal)
  PUBLISHED(bool, LightTextStyle, false)
  PUBLISHED(TColor, TextHighlightColor, clBtnHighlight)
  PUBLISHED(TColor, TextShadowColor, clBtnShadow)
  PUBLISHED(int, TextShadowDepth, 2)
  PUBLISHED(bool, ThemeAware, true)

  explicit TUiButton(QWidget* parent = nullptr);
  /// Whether Enter clicks this button: it has the focus, or it is the default and no other push button has.
  bool Active() const;
  bool UsingThemes() const;
  void DefineProperties(TFiler& filer) override;

 protected:
  void Paint(TCanvas& canvas) override;
  bool ClicksAt(int x, int y) const override { return ClientRect().Contains(x, y); }
  void ReleaseClick() override;
  void KeyDown(int& key, TShiftState shift) override;
  void FocusChanged(bool focused) override;

 private:
  bool LooksPressed() const { return Pressed() || Latched(); }
  bool LooksFocused() const { return FGroupIndex == 0 && Active() && !Pressed(); }
  // Each answers the face inside its frame.
  TRect PaintThemed(TCanvas& canvas) const;
  TRect PaintHotTracking(TCanvas& canvas) const;
  TRect PaintHotTrackingFrames(TCanvas& canvas) const;
  TRect PaintPlain(TCanvas& canvas) const;
  void PaintGlow(TCanvas& canvas, const TRect& face) const;
  void DrawCaption(TCanvas& canvas, const TRect& rect) const;

  bool clicking = false;
};
