/*
 * Declares a picture control whose painting runs through a single step: Paint passes the canvas
 * straight to PaintPicture. The published properties keep the state that a painting depends on,
 * namely the picture, its placement and the hint.
 */
#pragma once

#include "platform/Control.h"
#include "widgets/faders/Parts.h"
#include "widgets/faders/pictures/RichHint.h"

/// Shows one picture centred, stretched or at its top-left corner.
class TPictureBox : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnDblClick, OnMouseDown, OnMouseMove, OnMouseUp, OnMouseEnter, OnMouseLeave, OnDragOver,
                   OnDragDrop, OnStartDrag, OnEndDrag, OnContextPopup)
  UNPUBLISHED(Enabled, Caption, Color, ParentColor, Font, ParentFont, ParentShowHint, TabStop, TabOrder, DragCursor,
              DragKind, DragMode, DockSite, UseDockManager, ParentBiDiMode, ImeMode, ImeName, OEMConvert, Touch, Ctl3D,
              ParentCtl3D, DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED(bool, Center, true)
  PUBLISHED(bool, Stretch, false)
  PUBLISHED_PART(TGDIPPicture, Picture)
  PUBLISHED_PART(TRichHint, RichHint)
  PUBLISHED_VERSION("1.1.0.0")

  explicit TPictureBox(QWidget* parent = nullptr);

 protected:
  void Paint(TCanvas& canvas) override { PaintPicture(canvas); }
  // Override this instead of Paint to change or extend what is drawn; Paint does nothing besides
  // calling it.
  virtual void PaintPicture(TCanvas& canvas);
};
