// The editors' push button and paint box.
#pragma once

#include "platform/BasicControls.h"
#include "platform/Form.h"

class TEditorButton : public TControl {
  Q_OBJECT
  PUBLISHED_THEN(TModalResult, ModalResult, , mrNone)  // given to the form by a click
  PUBLISHED(TBitmap, Glyph, {})                        // drawn in the middle, for a button without a caption
  DECLARED_DEFAULT(TabStop, true)

  explicit TEditorButton(QWidget* parent = nullptr);
  void Click() override;

 protected:
  virtual TFont CaptionFont() const { return FFont; }
  void Paint(TCanvas& canvas) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void CaptureLost() override;
  void KeyDown(int& key, TShiftState shift) override;

 private:
  bool pressed = false;
};

/// An area that its OnPaint handler draws.
class TPlotPaintBox : public TPaintBox {
  Q_OBJECT
  PUBLISHED_EVENTS(OnPaint)
  INHERITED_PUBLISHED(Align)

 public:
  using TPaintBox::TPaintBox;
};
