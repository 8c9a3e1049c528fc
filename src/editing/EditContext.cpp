/*
 * Sets a button's latch and its caption from one flag, so they cannot disagree.
 */
#include "editing/EditContext.h"

#include "widgets/panels/UiBmpButton.h"

void EditContext::ShowSwitch(const QString& name, bool on, const char* onKey, const char* offKey) const {
  auto& button = Window.Find<TUiBmpButton>(name);
  button.SetDown(on);
  button.SetCaption(Texts.LookupText(on ? onKey : offKey));
}
