/*
 * Lets a see-through control show what lies behind it by rendering its ancestors, outermost first,
 * into the control's own painter. The other direction is covered too: a parent can repaint the
 * children whose Transparent property is set, which is looked up by name in Qt's meta-object, so
 * those controls need no common transparent base class.
 */
#include "widgets/panels/UiBackground.h"

void PaintParentImage(const QWidget& control, QPainter& painter, bool invalidateParent) {
  QWidget* parent = control.parentWidget();
  if (!parent || control.isWindow()) return;
  // From the window down, so that each opaque layer covers those above it, as erasing would.
  std::vector<QWidget*> layers;
  for (QWidget* layer = parent; layer; layer = layer->isWindow() ? nullptr : layer->parentWidget())
    layers.push_back(layer);
  painter.save();
  painter.setClipRect(QRect(-control.pos(), parent->size()), Qt::IntersectClip);
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    // For a control at (30, 20) within the layer the painter moves by (-30, -20), which puts the
    // layer's pixel (30, 20) at the control's origin.
    const QPoint offset = (*layer)->mapFrom(control.window(), control.mapTo(control.window(), QPoint()));
    painter.save();
    painter.translate(-offset);
    (*layer)->render(&painter, QPoint(), QRegion(), {});
    painter.restore();
  }
  painter.restore();
  if (invalidateParent && !qobject_cast<TControl*>(parent)) parent->update();
}

void PaintParentImageOnCanvas(const QWidget& control, TCanvas& canvas, bool invalidateParent) {
  PaintParentImage(control, canvas.Painter(), invalidateParent);
}

void InvalidateTransparentChildren(const TControl& control) {
  for (TControl* child : control.Controls()) {
    const QMetaObject& type = *child->metaObject();
    const int index = type.indexOfProperty("Transparent");
    if (index >= 0 && type.property(index).read(child).toBool()) child->update();
  }
}
