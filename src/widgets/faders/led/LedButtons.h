// The LED toggle button and the bevelled push button.
#pragma once

#include "platform/Control.h"
#include "widgets/faders/led/LedButtonClasses.h"

PUBLISHED_ENUM(TTextAlignment, vtaLeft, vtaCenter, vtaRight, vtaTopLeft, vtaTop, vtaTopRight, vtaBottomLeft, vtaBottom,
               vtaBottomRight);

/// What both buttons share: outline and bevel, and the course of a press by the left mouse button or by Space.
/// OnClick is raised for the user only, once for each completed press.
class TLedButtonControl : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnContextPopup, OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnEnter, OnExit, OnKeyDown,
                   OnKeyPress, OnKeyUp, OnMouseDown, OnMouseMove, OnMouseUp, OnStartDock, OnStartDrag)
  PUBLISHED(quint8, BevelWidth, 2)
  PUBLISHED(quint8, OutlineWidth, 1)
  PUBLISHED(TColor, HighlightColor, clBtnHighlight)
  PUBLISHED(TColor, ShadowColor, clBtnShadow)
  PUBLISHED(TColor, OutlineColor, clBlack)
  PUBLISHED(TColor, FocusColor, clBlue)
  PUBLISHED_THEN(QString, Version, , QStringLiteral("1.4.5"))

  explicit TLedButtonControl(QWidget* parent = nullptr);
  /// Holds repainting back until the matching EndUpdate.
  void BeginUpdate() { ++updateCount; }
  void EndUpdate();
  /// True while a release would complete the press.
  bool Down() const { return press != PressKind::None && !outside; }
  bool DialogChar(QChar character) override;

 signals:
  void OnFontChanged(QObject* sender);
  void OnTextChanged(QObject* sender);

 protected:
  virtual void RepaintControl();
  /// Raise OnMouseEnter and OnMouseLeave.
  virtual void DoMouseEnter() { TControl::MouseEnter(); }
  virtual void DoMouseLeave() { TControl::MouseLeave(); }
  /// Raise OnFontChanged and OnTextChanged after the repaint that a new font or caption asks for.
  virtual void DoFontChanged() { emit OnFontChanged(this); }
  virtual void DoTextChanged() { emit OnTextChanged(this); }
  /// Ends a press of the left button or of Space; answers whether it was completed.
  bool EndMousePress(TMouseButton button, TPoint at);
  bool EndKeyPress(int key);
  /// Draws the outline; answers the rectangle inside it.
  TRect PaintOutline(TCanvas& canvas) const;

  void PropertyChanged() override { RepaintControl(); }
  void TextChanged() override {
    RepaintControl();
    DoTextChanged();
  }
  void FontChanged() override {
    RepaintControl();
    DoFontChanged();
  }
  void ColorChanged() override { RepaintControl(); }
  void FocusChanged(bool focused) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseEnter() override { DoMouseEnter(); }
  void MouseLeave() override { DoMouseLeave(); }
  void CaptureLost() override;
  void KeyDown(int& key, TShiftState shift) override;

  enum class PressKind { None, Mouse, Key };
  void SetPress(PressKind kind, bool isOutside = false);
  /// From the start of a press to its end, wherever the pointer goes meanwhile.
  bool PressUnderWay() const { return press != PressKind::None; }

 private:
  PressKind press = PressKind::None;
  bool outside = false;
  int updateCount = 0;
};

/// Paints through an off-screen picture of the control's size, which reaches the screen in one step.
class TLedButtonImageControl : public TLedButtonControl {
  Q_OBJECT

 public:
  using TLedButtonControl::TLedButtonControl;

 protected:
  /// Sizes the off-screen picture to the control and fills it with Color.
  virtual void ClearBitmap();
  /// The canvas on the off-screen picture, during a paint.
  TCanvas& BitmapCanvas() { return *bitmapCanvas; }
  /// Draws the face on BitmapCanvas, which has the control's font, brush and pen.
  virtual void PaintImage(TCanvas& canvas) = 0;
  void Paint(TCanvas& canvas) override;

 private:
  TBitmap bitmapImage;
  std::unique_ptr<TCanvas> bitmapCanvas;
  double scale = 1;  // device pixels of the screen per pixel
};

/// A caption with a square LED that is lit while Active. A press switches Active and then raises OnClick.
class TLedToggleButton : public TLedButtonImageControl {
  Q_OBJECT
  UNPUBLISHED(Align, DockSite, UseDockManager, BiDiMode, ParentBiDiMode, ImeMode, ImeName, OEMConvert, Touch, Ctl3D,
              ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED(bool, Active, false)
  PUBLISHED(int, LedWidth, 12)
  PUBLISHED(int, LedHeight, 12)
  PUBLISHED_PART(TLedPalette, Palette)
  PUBLISHED(int, Spacing, 5)  // from the LED to the caption; -1 shares out the free room
  PUBLISHED(int, Margin, -1)  // from the edge to the LED; -1 centres LED and caption
  PUBLISHED(TImageTextLayout, Layout, ImageLeft)

  explicit TLedToggleButton(QWidget* parent = nullptr);
  TRect ImageRect() const { return places.Led; }
  TRect TextBounds() const { return places.Caption; }

 protected:
  /// Places LED and caption again, in the font, size and caption that the button has now.
  void UpdateLayout(bool repaint);
  void PropertyChanged() override { UpdateLayout(true); }
  void TextChanged() override;
  void FontChanged() override;
  void Resized() override;
  void PaintImage(TCanvas& canvas) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void KeyUp(int& key, TShiftState shift) override;

 private:
  TLedAndCaption Arrange() const;
  void DrawLed(TCanvas& canvas, const TRect& rect) const;

  TLedAndCaption places;
};

/// A bevelled button whose caption takes FontEnter under the pointer and FontLeave otherwise.
class TLedPushButton : public TLedButtonImageControl {
  Q_OBJECT
  UNPUBLISHED(Align, Font, ParentFont, DockSite, UseDockManager, ImeMode, ImeName, OEMConvert, Touch, Ctl3D,
              ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED(TBitmap, Bitmap, {})  // tiled over the face
  PUBLISHED(TFont, FontEnter, CaptionFont(clRed))
  PUBLISHED(TFont, FontLeave, CaptionFont(clBlack))
  PUBLISHED(TTextAlignment, TextAlignment, vtaCenter)
  PUBLISHED(TColor, DisabledTextColor, clInactiveCaption)
  PUBLISHED_PART(TFont3D, Font3D)
  PUBLISHED(bool, Flat, false)  // raised only under the pointer

  explicit TLedPushButton(QWidget* parent = nullptr);
  /// Begins a press of the mouse at (x, y), when that lies on the button and no press is under way.
  void Press(int x, int y);
  /// A press is under way. It is Down as long as the pointer stays on the button.
  bool Pressed() const { return PressUnderWay(); }

 protected:
  void PaintImage(TCanvas& canvas) override;
  /// OnMouseDown comes before the press begins.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;
  void KeyUp(int& key, TShiftState shift) override;

 private:
  static TFont CaptionFont(TColor color) { return {QStringLiteral("Arial"), 12, color, {fsBold}}; }

  bool hasMouse = false;
};
