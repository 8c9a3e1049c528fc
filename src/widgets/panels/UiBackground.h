// What shows behind a transparent control.
#pragma once

#include "platform/Control.h"

/// Paints into `painter`, whose origin is the control's top left, what the control's parent and those above it draw
/// of themselves beneath the control, lined up with their own pixels and clipped to the parent. Siblings and the
/// control itself are left out. With `invalidateParent` a parent that is a plain widget, not a control or a form,
/// is asked to repaint as well, as such a parent does not repaint itself when what it shows through changes.
/// A control without a parent paints nothing.
void PaintParentImage(const QWidget& control, QPainter& painter, bool invalidateParent);
void PaintParentImageOnCanvas(const QWidget& control, TCanvas& canvas, bool invalidateParent);

/// Repaints every direct child control that has a published Transparent property that is set, as each shows what
/// lies beneath it.
void InvalidateTransparentChildren(const TControl& control);
