/*
 * Keeps a single shared list of controls and switches their colour phase from one timer. Instance
 * makes the list on demand, and FreeBlinkingControlsListIfEmpty drops it after the last Remove.
 * The list holds plain pointers, so a control must be removed before it is destroyed.
 */
#include "widgets/panels/UiBlinkingControlsList.h"

#include <QScopedValueRollback>
#include <algorithm>

#include "platform/Errors.h"

TUiBlinkingControlsList& TUiBlinkingControlsList::Instance() {
  if (!current) current = new TUiBlinkingControlsList;
  return *current;
}

void TUiBlinkingControlsList::FreeBlinkingControlsListIfEmpty() {
  if (!current || current->Count() > 0) return;
  TUiBlinkingControlsList* list = std::exchange(current, nullptr);
  // A control may go while the timer's own tick tells the others.
  list->firing ? list->deleteLater() : delete list;
}

TUiBlinkingControlsList::TUiBlinkingControlsList() {
  connect(&timer, &TTimer::OnTimer, this, &TUiBlinkingControlsList::TimerFired);
  timer.SetInterval(IntervalOff);
  timer.SetEnabled(true);
}

void TUiBlinkingControlsList::Add(IBlinkingControl& control) { controls.push_back(&control); }

void TUiBlinkingControlsList::Remove(IBlinkingControl& control) {
  const auto found = std::ranges::find(controls, &control);
  if (found == controls.end()) throw EException("List index out of bounds (-1)");
  controls.erase(found);
}

void TUiBlinkingControlsList::TimerFired() {
  const bool fontColorNext = blinkState == TBlinkState::bsOff;
  blinkState = fontColorNext ? TBlinkState::bsOn : TBlinkState::bsOff;
  // The new phase sets its own length: entering bsOn, the font colour, lasts IntervalOff.
  timer.SetInterval(fontColorNext ? IntervalOff : IntervalOn);
  // While this is set, freeing the list is put off with deleteLater, as the loop and this guard
  // still use its members.
  const QScopedValueRollback guard(firing, true);
  // A control that a phase change removes is not asked again.
  const std::vector<IBlinkingControl*> asked = controls;
  for (IBlinkingControl* control : asked)
    if (std::ranges::find(controls, control) != controls.end() && control->IsBlinking())
      control->SetBlinkPhase(!fontColorNext);
}
