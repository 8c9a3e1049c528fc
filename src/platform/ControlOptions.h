// The published sub-objects and enumerations that every control has besides its plain properties.
#pragma once

#include "platform/Component.h"
#include "platform/Geometry.h"

class TControl;

PUBLISHED_ENUM(TDragMode, dmManual, dmAutomatic);
PUBLISHED_ENUM(TDragKind, dkDrag, dkDock);
PUBLISHED_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove);
PUBLISHED_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly);
PUBLISHED_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese,
               imSHanguel, imHanguel);
PUBLISHED_ENUM(TMouseActivate, maDefault, maActivate, maActivateAndEat, maNoActivate, maNoActivateAndEat);
PUBLISHED_ENUM(TInteractiveGesture, igZoom, igPan, igRotate, igTwoFingerTap, igPressAndTap);
PUBLISHED_SET(TInteractiveGestures, TInteractiveGesture);
PUBLISHED_ENUM(TInteractiveGestureOption, igoPanSingleFingerHorizontal, igoPanSingleFingerVertical, igoPanInertia,
               igoPanGutter, igoParentPassthrough);
PUBLISHED_SET(TInteractiveGestureOptions, TInteractiveGestureOption);
PUBLISHED_ENUM(TInteractiveGestureFlag, gfBegin, gfInertia, gfEnd);
PUBLISHED_SET(TInteractiveGestureFlags, TInteractiveGestureFlag);
PUBLISHED_ENUM(TTabletOption, toPressAndHold, toPenTapFeedback, toPenBarrelFeedback, toFlicks, toSmoothScrolling,
               toTouchUIForceOn, toTouchUIForceOff, toFlickFallbackKeys);
PUBLISHED_SET(TTabletOptions, TTabletOption);

/// The smallest and largest size that a control may take; 0 sets no limit. A limit that crosses the other one moves
/// it along, so the smallest size never exceeds the largest.
class TSizeConstraints : public TPersistent {
  Q_OBJECT
  PUBLISHED_WITH_SETTER(int, MaxHeight, 0)
  PUBLISHED_WITH_SETTER(int, MaxWidth, 0)
  PUBLISHED_WITH_SETTER(int, MinHeight, 0)
  PUBLISHED_WITH_SETTER(int, MinWidth, 0)

  using TPersistent::TPersistent;
};

/// Which touch gestures reach the control. They are Qt's gestures: a pinch for zooming and rotating, a pan, a tap with
/// two fingers and a press held down.
class TTouchManager : public TPersistent {
  Q_OBJECT
  PUBLISHED(TInteractiveGestures, InteractiveGestures, {igPan, igPressAndTap})
  PUBLISHED(TInteractiveGestureOptions, InteractiveGestureOptions,
            {igoPanSingleFingerHorizontal, igoPanSingleFingerVertical, igoPanInertia, igoPanGutter,
             igoParentPassthrough})
  PUBLISHED(bool, ParentTabletOptions, true)
  PUBLISHED(TTabletOptions, TabletOptions, {toPressAndHold})

  using TPersistent::TPersistent;
  /// Grabs the gestures on the widget and lets touch events in while any is wanted.
  void ApplyTo(QWidget& widget) const;
  /// Lets go of every gesture, for a widget that hands its input to another.
  static void Release(QWidget& widget);
};

/// One step of a touch gesture, as OnGesture reports it. Location is in the control's coordinates. Qt reports a pinch
/// by its scale rather than by the fingers' distance, so a zoom's Distance is that scale in percent (100 at the start);
/// a rotation's Angle is in radians, anticlockwise; a pan's InertiaVector is its movement since the last step.
struct TGestureEventInfo {
  TInteractiveGesture GestureID = igPan;
  TPoint Location;
  TInteractiveGestureFlags Flags;
  double Angle = 0;
  int Distance = 0;
  TPoint InertiaVector;
  TPoint TapLocation;
};

/// What is being dragged or docked: a control, or an object that a handler of OnStartDrag puts in its place.
class TDragObject : public QObject {
  Q_OBJECT

 public:
  explicit TDragObject(TControl* control = nullptr) : control(control) {}
  TControl* Control() const { return control; }
  /// Where the pointer is, on the screen, and the control below it that takes the drop.
  TPoint DragPos;
  QObject* DragTarget = nullptr;
  /// Where a docked control would go, on the screen.
  TRect DockRect;
  bool Docking = false;

 private:
  TControl* control;
};
