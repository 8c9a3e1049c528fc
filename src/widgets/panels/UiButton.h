#pragma once

#include "widgets/panels/UiLatchingButton.h"
#include "widgets/panels/UiText.h"

PUBLISHED_ENUM(TUiHotTrackColorType, htctActual, htctComplement);

/// What a self-painted push button builds on: pressing and latching, a styled caption, hot tracking and the themed
/// look. Its setters hand the repaint to RepaintButton.
class TUiCustomButton : public TUiLatchingButton {
  Q_OBJECT
  PUBLISHED_THEN(TAlignmentVertical, AlignmentVertical, RepaintButton(), avCenter)
  PUBLISHED_THEN(TColor, HighlightColor, RepaintButton(), clHighlight)
  PUBLISHED_THEN(bool, HotTrack, HotTrackChanged(), false)
  PUBLISHED_THEN(bool, LightTextStyle, RepaintButton(), false)
  PUBLISHED_THEN(TTextStyle, TextStyle, RepaintButton(), tsNormal)
  PUBLISHED_THEN(TColor, TextHighlightColor, RepaintButton(), clBtnHighlight)
  PUBLISHED_THEN(TColor, TextShadowColor, RepaintButton(), clBtnShadow)
  PUBLISHED_THEN(int, TextShadowDepth, RepaintButton(), 2)
  PUBLISHED_THEN(bool, ThemeAware, RepaintButton(), true)

  /// ThemeAware, and visual styles are on.
  virtual bool UsingThemes() const;
  /// A transparent button lets its parent show where its face leaves room, as at the cut corners of the hot-tracking
  /// look; another one first fills itself with Color.
  bool Transparent() const { return transparent; }
  virtual void SetTransparent(bool value);

 protected:
  using TUiLatchingButton::TUiLatchingButton;

  /// Paints what shows behind a transparent button. Nothing here: a control leaves its parent showing wherever it
  /// paints nothing itself.
  virtual void PaintTransparentBackground(TCanvas&) {}
  /// HotTrack has changed.
  virtual void HotTrackChanged() { RepaintButton(); }

  /// A setting that shows has changed.
  virtual void RepaintButton() {}
  /// The focus has come or gone: repaints at once.
  virtual void FocusRepaint() { repaint(); }
  /// What changes when the mouse comes or goes.
  virtual TRect GetHotRect() const { return ClientRect(); }
  /// The caption in its text style, placed in `rect` by AlignmentVertical and the TTextFormat `format`.
  virtual void DrawCaption(TCanvas& canvas, const TRect& rect, unsigned format) const;

  void MouseOverChanged() override;
  void FocusChanged(bool focused) override;

 private:
  bool transparent = false;
};

/// A self-painted push button or toggle with a plain, a hot-tracking and a themed look, and a styled caption.
class TUiButton : public TUiCustomButton {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnContextPopup, OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnEnter, OnExit, OnKeyDown,
                   OnKeyPress, OnKeyUp, OnMouseActivate, OnMouseDown, OnMouseEnter, OnMouseLeave, OnMouseMove,
                   OnMouseUp, OnStartDock, OnStartDrag)
  UNPUBLISHED(DockSite, UseDockManager, ImeMode, ImeName, OEMConvert, Touch, Ctl3D, ParentCtl3D)
  PUBLISHED_ABOUT()
  PUBLISHED_ACCESSORS(TMenuItem*, Action)  // the menu command that the button stands for
  PUBLISHED(TAlignment, Alignment, taCenter)
  PUBLISHED_WITH_SETTER(bool, Default, false)  // clicked by Enter
  PUBLISHED_WITH_SETTER(bool, Cancel, false)   // clicked by Esc
  PUBLISHED_THEN(bool, DropDownOnEnter, , true)
  PUBLISHED(TColor, FrameColor, cl3DDkShadow)
  PUBLISHED(TColor, HotTrackColor, Rgb(240, 155, 20))
  PUBLISHED(TUiHotTrackColorType, HotTrackColorType, htctActual)
  PUBLISHED(bool, ShowFocusRect, true)

  explicit TUiButton(QWidget* parent = nullptr);
  /// Whether Enter clicks this button: it has the focus, or it is the default and no other push button has.
  bool Active() const;
  void DefineProperties(TFiler& filer) override;

 protected:
  void RepaintButton() override { update(); }
  /// A hot-tracking button is transparent, so that its parent shows at the cut corners.
  void HotTrackChanged() override;
  void Paint(TCanvas& canvas) override;
  /// Inside the face by 5 pixels, and in the plain look a pixel down and to the right while pressed.
  virtual TRect GetCaptionRect() const;
  /// The caption in Font, placed in GetCaptionRect by Alignment and AlignmentVertical, word-wrapped.
  virtual void PaintCaption(TCanvas& canvas) const;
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
  /// The face of a latched button: 8 by 8 pixels of Color with silver where x and y have the same parity, or grey on
  /// a silver face, or the highlight on a dark one.
  TBitmap MakeDownPattern() const;

  bool clicking = false;
};
