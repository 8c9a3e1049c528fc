#pragma once

#include "widgets/panels/UiBitmaps.h"
#include "widgets/panels/UiLatchingButton.h"

PUBLISHED_SCOPED_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
PUBLISHED_SCOPED_ENUM(TButtonStyle, bsAutoDetect, bsWin31, bsNew);
PUBLISHED_ENUM(TButtonBorder, bbNone, bbSingle, bbButton);
PUBLISHED_ENUM(TBtnSize, bszNeither, bszButtonToBitmap, bszStretchToButton, bszTileToButton);

/// The faces of a bitmap button. Down shows while it is pressed, StayDown while it is latched.
class TUiButtonBitmaps : public TPersistent {
  Q_OBJECT
  PUBLISHED(TBitmap, Up, {})
  PUBLISHED(TBitmap, UpAndFocused, {})
  PUBLISHED(TBitmap, Disabled, {})
  PUBLISHED(TBitmap, Down, {})
  PUBLISHED(TBitmap, StayDown, {})
  PUBLISHED(TBitmap, Hot, {})
  PUBLISHED(TColor, TransparentColor, clOlive)

  /// Raises OnChange. Every change of one of the bitmaps or of the transparent colour comes here.
  void Changed() { emit OnChange(this); }

 protected:
  void PropertyChanged() override { Changed(); }
};

/// A push button or a switch that shows a picture for each of its states, and a caption. Enter clicks it without
/// toggling; Space toggles and clicks when it is released.
class TUiBmpButton : public TUiLatchingButton {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnContextPopup, OnDblClick, OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnEnter, OnExit,
                   OnKeyDown, OnKeyPress, OnKeyUp, OnMouseActivate, OnMouseDown, OnMouseEnter, OnMouseLeave,
                   OnMouseMove, OnMouseUp, OnStartDock, OnStartDrag)
  UNPUBLISHED(ParentColor, DockSite, UseDockManager, BiDiMode, ParentBiDiMode, ImeMode, ImeName, OEMConvert, Touch,
              Ctl3D, ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED_ABOUT()
  PUBLISHED_ACCESSORS(TMenuItem*, Action)  // the menu command that the button stands for
  PUBLISHED_OBJECT(TUiButtonBitmaps, Bitmaps)
  PUBLISHED_THEN(TButtonBorder, ButtonBorder, FitToBitmap(), bbNone)
  PUBLISHED_THEN(TBtnSize, ButtonSize, FitToBitmap(), bszButtonToBitmap)
  PUBLISHED_THEN(TButtonStyle, ButtonStyle, FitToBitmap(), TButtonStyle::bsAutoDetect)
  PUBLISHED(int, CaptionDownOffset, 1)
  PUBLISHED(TButtonLayout, Layout, TButtonLayout::blGlyphLeft)
  PUBLISHED_WITH_SETTER(int, Margin, -1)  // from the edge to the glyph; -1 centres
  PUBLISHED(int, Spacing, 4)              // from the glyph to the caption; -1 spreads them evenly
  PUBLISHED(bool, ShowFocus, true)

  struct Placement {
    TRect Caption;
    TRect Glyph;
  };

  explicit TUiBmpButton(QWidget* parent = nullptr);
  /// Where the caption goes, and the bitmap for bszNeither.
  Placement CalcLayout(const TRect& face, const TBitmap& bitmap) const;
  /// The colour table of the Up bitmap, for a bitmap of indexed colours; null for one of full colour.
  TUiPalette GetPalette() const { return PaletteOf(FBitmaps.Up()); }
  /// Raises OnDblClick only while the button is down.
  void DblClick() override;

 protected:
  void Paint(TCanvas& canvas) override;
  void KeyDown(int& key, TShiftState shift) override;
  /// Any key's release ends a press by Space, so a second key pressed meanwhile cannot leave the button held.
  bool EndsKeyPress(int) const override { return true; }
  void Resized() override;
  void Loaded() override { FitToBitmap(); }
  void EnabledChanged() override;
  void StateChanged() override;
  /// Only a Hot bitmap shows where the mouse is.
  void MouseOverChanged() override {
    if (!FBitmaps.Hot().Empty()) update();
  }

 private:
  bool IsNewStyle() const { return FButtonStyle != TButtonStyle::bsWin31; }
  bool ShowsFocus() const { return FShowFocus && Focused(); }
  /// A latched button that has just been enabled looks pressed until its state next changes.
  TButtonState ShownState() const;
  /// A bitmap or the transparent colour has changed.
  void BitmapsChanged() { FitToBitmap(); }
  void FitToBitmap();
  TBitmap CurrentBitmap() const;
  TRect PaintBorder(TCanvas& canvas) const;
  void PaintCaption(TCanvas& canvas, TRect rect) const;

  bool looksPressed = false;
};
