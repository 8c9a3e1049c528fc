#pragma once

#include "platform/Control.h"
#include "widgets/panels/UiBitmaps.h"
#include "widgets/panels/UiLatchingButton.h"

PUBLISHED_SCOPED_ENUM(TBorderStyle, bsNone, bsSingle);
PUBLISHED_ENUM(TUiCaptionPosition, cpCentered, cpXY);

/// A button in the shape of a picture's opaque part; elsewhere the mouse reaches what lies beneath. In a picture made
/// of pixels, the colour of the bottom left one is transparent.
class TUiShapeButton : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnContextPopup, OnDragDrop, OnDragOver, OnEndDrag, OnMouseActivate, OnMouseDown,
                   OnMouseMove, OnMouseUp, OnStartDrag)
  INHERITED_PUBLISHED(Anchors, Caption, Constraints, DragCursor, DragMode, Enabled, Font, ParentFont, ParentShowHint,
                      ShowHint, Visible)
  PUBLISHED_ABOUT()
  PUBLISHED_THEN(bool, AutoSize, SetSize(Width(), Height()), true)
  PUBLISHED_THEN(TBitmap, Bitmap, BitmapChanged(), {})
  PUBLISHED_THEN(TColor, BevelHighlightColor, BitmapChanged(), clBtnHighlight)
  PUBLISHED_THEN(TColor, BevelShadowColor, BitmapChanged(), clBtnShadow)
  PUBLISHED_WITH_SETTER(int, BevelWidth, 2)  // 0 to 2
  PUBLISHED_THEN(TColor, BorderColor, BitmapChanged(), cl3DDkShadow)
  PUBLISHED_THEN(TBorderStyle, BorderStyle, BitmapChanged(), TBorderStyle::bsSingle)
  PUBLISHED_WITH_SETTER(int, CaptionX, 0)  // either one switches to cpXY
  PUBLISHED_WITH_SETTER(int, CaptionY, 0)
  PUBLISHED_THEN(TUiCaptionPosition, CaptionPosition, ApplyMask(), cpCentered)
  PUBLISHED_THEN(bool, PreciseClick, ApplyMask(), true)
  PUBLISHED_THEN(bool, PreciseShowHint, , true)

  explicit TUiShapeButton(QWidget* parent = nullptr);

  /// Bitmap with its bevel and border, as released and as pressed. Streams carry both.
  const TBitmap& BitmapUp() const { return bitmapUp; }
  const TBitmap& BitmapDown() const { return bitmapDown; }
  void SetBitmapUp(const TBitmap& picture);
  void SetBitmapDown(const TBitmap& picture);
  /// True on the shape, and everywhere while there is none.
  bool PtInMask(int x, int y) const { return !hitMask || hitMask->contains(QPoint(x, y)); }
  void SetCaptionXY(int x, int y);
  /// The colour table of Bitmap, for a picture of indexed colours; null for one of full colour.
  TUiPalette GetPalette() const { return PaletteOf(FBitmap); }

  void SetBounds(int left, int top, int width, int height) override;
  bool DialogChar(QChar character) override;
  void DefineProperties(TFiler& filer) override;
  bool IsStored(const char* propertyName) const override;

 protected:
  /// Where `text` goes in `font`: centred, or at (CaptionX, CaptionY). Also what the mask keeps for the caption.
  virtual TRect GetCaptionRect(const TFont& font, const QString& text) const;
  /// One line centred in `rect`, a pixel down and to the right while pressed (bsDown).
  virtual void DrawCaptionText(TCanvas& canvas, const QString& text, TButtonState state, const TRect& rect) const;
  void Paint(TCanvas& canvas) override;
  void Loaded() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CaptureLost() override;
  void TextChanged() override { ApplyMask(); }
  void FontChanged() override { ApplyMask(); }
  void Resized() override;
  bool event(QEvent* event) override;

 private:
  void BitmapChanged();
  TBitmap BuildBevelImage(bool down) const;
  /// The colour of a bevel ring's right and bottom (`lowerRight`) or left and top, as released or pressed.
  TColor BevelColor(bool down, bool lowerRight) const;
  void BuildHitMask();
  void ApplyMask();
  bool HoldsPressAt(int x, int y) const;
  void SetPressed(bool value);

  TBitmap bitmapUp;
  TBitmap bitmapDown;
  TColor transparentColor = clNone;
  std::optional<QRegion> hitMask;
  bool dragging = false;
  bool pressed = false;
};
