/*
 * Keeps a control's size limits consistent and tells Qt which touch gestures a widget should
 * receive. A size setter checks its value, stores it, moves the opposite limit if the two cross,
 * then reports the change. Gesture choices reach a widget only through ApplyTo, which clears the
 * earlier grabs first.
 */
#include "platform/ControlOptions.h"

#include <QWidget>

namespace {

// Runs before anything is stored, so a negative value throws and leaves the old limits in place.
void RequireSize(int value) {
  if (value < 0) throw EConvertError(QString("%1 is out of range").arg(value));
}

}  // namespace

void TSizeConstraints::SetMaxHeight(int value) {
  RequireSize(value);
  if (std::exchange(FMaxHeight, value) == value) return;
  // The field is written directly, so one change reports once: a maximum of 50 over a minimum of
  // 80 makes both 50.
  if (value > 0 && value < FMinHeight) FMinHeight = value;
  PropertyChanged();
}

void TSizeConstraints::SetMaxWidth(int value) {
  RequireSize(value);
  if (std::exchange(FMaxWidth, value) == value) return;
  if (value > 0 && value < FMinWidth) FMinWidth = value;
  PropertyChanged();
}

void TSizeConstraints::SetMinHeight(int value) {
  RequireSize(value);
  if (std::exchange(FMinHeight, value) == value) return;
  // A maximum of 0 means unlimited and stays so, whatever the minimum.
  if (FMaxHeight > 0 && value > FMaxHeight) FMaxHeight = value;
  PropertyChanged();
}

void TSizeConstraints::SetMinWidth(int value) {
  RequireSize(value);
  if (std::exchange(FMinWidth, value) == value) return;
  if (FMaxWidth > 0 && value > FMaxWidth) FMaxWidth = value;
  PropertyChanged();
}

namespace {
// Zoom and rotation share the pinch, so either one is enough to grab it.
constexpr std::pair<TInteractiveGesture, Qt::GestureType> kGestures[] = {{igZoom, Qt::PinchGesture},
                                                                         {igRotate, Qt::PinchGesture},
                                                                         {igPan, Qt::PanGesture},
                                                                         {igTwoFingerTap, Qt::TapGesture},
                                                                         {igPressAndTap, Qt::TapAndHoldGesture}};
}

void TTouchManager::ApplyTo(QWidget& widget) const {
  // Gestures since removed from the set would otherwise stay grabbed.
  Release(widget);
  for (const auto& [gesture, type] : kGestures)
    if (FInteractiveGestures.Contains(gesture)) widget.grabGesture(type);
  widget.setAttribute(Qt::WA_AcceptTouchEvents, !FInteractiveGestures.IsEmpty());
}

void TTouchManager::Release(QWidget& widget) {
  for (const auto& [gesture, type] : kGestures) widget.ungrabGesture(type);
  widget.setAttribute(Qt::WA_AcceptTouchEvents, false);
}
