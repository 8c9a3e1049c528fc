/*
 * Turns what happens to a plot's objects into Qt signals. Events that several kinds share are
 * looked up by FamilyOf in a table of signal pointers, one row per kind, and emitted through
 * Raise, which drops them when the pointer is null, the object is in no manager or the plot is
 * loading. Axis events choose between an X and a Y signal instead. Where a signal has a reference
 * parameter, the operation passes its own variable and returns what the handlers left in it.
 */
#include "widgets/plot/control/PlotEvents.h"

#include <QScopeGuard>

#include "widgets/plot/axes/PlotAxis.h"
#include "widgets/plot/channels/PlotChannel.h"
#include "widgets/plot/control/PlotComponent.h"

namespace {

// A pointer to a signal that takes the sender, the object's index and then its own parameters, the
// shape that Raise expects.
template <class... Parameters>
using TEvent = void (TPlotEvents::*)(QObject*, int, Parameters...);

/// The events of one kind of object; null where it has none.
struct TFamily {
  // The macros below fill these fields by position, so both must keep the same order.
  TEvent<> Add = nullptr;
  TEvent<> Remove = nullptr;
  TEvent<TMouseButton, TShiftState, int, int> MouseDown = nullptr;
  TEvent<TShiftState, int, int> MouseMove = nullptr;
  TEvent<TMouseButton, TShiftState, int, int> MouseUp = nullptr;
  TEvent<> Click = nullptr;
  TEvent<> DblClick = nullptr;
  TEvent<int, TShiftState, int, int> MouseWheel = nullptr;
  TEvent<TCursor&> GetMouseCursor = nullptr;
  TEvent<bool&, int, int> PopupMenu = nullptr;
  // The focus events stand last so that a row of COMMON_EVENTS alone leaves them null, as for
  // limits.
  TEvent<> GotFocus = nullptr;
  TEvent<> LostFocus = nullptr;
};

using E = TPlotEvents;
#define COMMON_EVENTS(Kind)                                                                               \
  &E::OnAdd##Kind, &E::OnRemove##Kind, &E::OnMouseDown##Kind, &E::OnMouseMove##Kind, &E::OnMouseUp##Kind, \
      &E::OnClick##Kind, &E::OnDblClick##Kind, &E::OnMouseWheel##Kind, &E::OnGetMouseCursor##Kind,        \
      &E::OnPopupMenu##Kind
#define ALL_EVENTS(Kind) COMMON_EVENTS(Kind), &E::OnGotFocus##Kind, &E::OnLostFocus##Kind

/// In the order of TPlotObjectKind.
constexpr TFamily kFamilies[] = {
    {ALL_EVENTS(Channel)},    {ALL_EVENTS(XAxis)},      {ALL_EVENTS(YAxis)},
    {ALL_EVENTS(DataCursor)}, {ALL_EVENTS(DataView)},   {ALL_EVENTS(Legend)},
    {COMMON_EVENTS(Limit)},   {ALL_EVENTS(Annotation)}, {&E::OnAddTable, &E::OnRemoveTable}};

TFamily FamilyOf(const TPlotObject& object) {
  // A kind past the last row gets an empty family, whose null pointers make Raise do nothing. With
  // nine rows, index 8 is the row of tables and index 9 is already outside.
  const auto index = static_cast<std::size_t>(object.Kind());
  return index < std::size(kFamilies) ? kFamilies[index] : TFamily{};
}

}  // namespace

void TPlotEvents::DoAddEvent(const TPlotObject& object) { Raise(FamilyOf(object).Add, object); }

void TPlotEvents::DoRemoveEvent(const TPlotObject& object) { Raise(FamilyOf(object).Remove, object); }

void TPlotEvents::DoMouseDownEvent(const TPlotObject& object, const TPlotMouseData& mouse) {
  Raise(FamilyOf(object).MouseDown, object, mouse.Button, mouse.Shift, mouse.X, mouse.Y);
}

void TPlotEvents::DoMouseMoveEvent(const TPlotObject& object, const TPlotMouseData& mouse) {
  Raise(FamilyOf(object).MouseMove, object, mouse.Shift, mouse.X, mouse.Y);
}

void TPlotEvents::DoMouseUpEvent(const TPlotObject& object, const TPlotMouseData& mouse) {
  Raise(FamilyOf(object).MouseUp, object, mouse.Button, mouse.Shift, mouse.X, mouse.Y);
}

void TPlotEvents::DoMouseWheelEvent(const TPlotObject& object, int wheelDelta, const TPlotMouseData& mouse) {
  // Among channels, only time channels have a wheel event, whatever plot holds them.
  if (object.Kind() == TPlotObjectKind::Channel && !qobject_cast<const TPlotChannel*>(&object)) return;
  Raise(FamilyOf(object).MouseWheel, object, wheelDelta, mouse.Shift, mouse.X, mouse.Y);
}

void TPlotEvents::DoGotFocusEvent(const TPlotObject& object) { Raise(FamilyOf(object).GotFocus, object); }

void TPlotEvents::DoLostFocusEvent(const TPlotObject& object) { Raise(FamilyOf(object).LostFocus, object); }

void TPlotEvents::DoClickEvent(const TPlotObject& object) {
  // The exchange reads the flag and clears it in one step, so a pending double click gives one
  // DblClick event and the next call gives a Click again.
  Raise(std::exchange(DblClickActive, false) ? FamilyOf(object).DblClick : FamilyOf(object).Click, object);
}

void TPlotEvents::DoClickDataPointEvent(const TPlotObject& channel, int dataIndex) {
  // The flag is only read here, so a data point event must come before DoClickEvent for the same
  // release, or it would go out as a single click.
  Raise(DblClickActive ? &E::OnDblClickDataPoint : &E::OnClickDataPoint, channel, dataIndex);
}

TCursor TPlotEvents::DoGetMouseCursorEvent(const TPlotObject& object, TCursor cursor) {
  // The handler writes into this call's own copy of the cursor, which comes back unchanged when no
  // event is raised.
  Raise(FamilyOf(object).GetMouseCursor, object, cursor);
  return cursor;
}

bool TPlotEvents::DoPopupMenuEvent(const TPlotObject& object, TPoint screenPosition) {
  bool cancel = false;
  Raise(FamilyOf(object).PopupMenu, object, cancel, screenPosition.X, screenPosition.Y);
  return !cancel;
}

QString TPlotEvents::DoAxisCustomizeLabel(const TPlotAxis& axis, double value, QString label) {
  // The handler may delete the plot, which then has no label to forget.
  const TPlotMasterManager::Delivery delivery(axis.Plot().Master());
  // From here labelBeingMade points at this call's label, so SetCustomizeLabelText reaches it
  // during the event. The former pointer comes back at the end, in case one label is made inside
  // the event of another. The guard is declared after delivery and so runs while delivery still
  // exists.
  const auto making = qScopeGuard([&delivery, this, outer = std::exchange(labelBeingMade, &label)] {
    if (delivery.MayGoOn()) labelBeingMade = outer;
  });
  Raise(axis.IsXAxis() ? &E::OnXAxisCustomizeLabel : &E::OnYAxisCustomizeLabel, axis, value, label);
  return label;
}

void TPlotEvents::DoAxisMinChange(const TPlotAxis& axis, double oldValue, double newValue) {
  Raise(axis.IsXAxis() ? &E::OnXAxisMinChange : &E::OnYAxisMinChange, axis, oldValue, newValue);
}

void TPlotEvents::DoAxisSpanChange(const TPlotAxis& axis, double oldValue, double newValue) {
  Raise(axis.IsXAxis() ? &E::OnXAxisSpanChange : &E::OnYAxisSpanChange, axis, oldValue, newValue);
}

void TPlotEvents::DoAxisMinSpanChange(const TPlotAxis& axis, double oldMin, double oldSpan, double newMin,
                                      double newSpan) {
  Raise(axis.IsXAxis() ? &E::OnXAxisMinSpanChange : &E::OnYAxisMinSpanChange, axis, oldMin, oldSpan, newMin, newSpan);
}

void TPlotEvents::DoAxisMinSpanChangeFinished(const TPlotAxis& axis, double oldMin, double oldSpan, double newMin,
                                              double newSpan) {
  Raise(axis.IsXAxis() ? &E::OnXAxisMinSpanChangeFinished : &E::OnYAxisMinSpanChangeFinished, axis, oldMin, oldSpan,
        newMin, newSpan);
}

QString TPlotEvents::DoXAxisCustomizeHint(const TPlotAxis& axis, QString text) {
  Raise(&E::OnXAxisCustomizeHint, axis, text);
  return text;
}

QString TPlotEvents::DoYAxisCustomizeHint(const TPlotAxis& axis, QString text) {
  Raise(&E::OnYAxisCustomizeHint, axis, text);
  return text;
}

void TPlotEvents::SetCustomizeLabelText(const QString& text) {
  // Outside a label event the pointer is null and the text is dropped.
  if (labelBeingMade) *labelBeingMade = text;
}
