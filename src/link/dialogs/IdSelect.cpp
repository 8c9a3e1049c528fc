/*
 * Offers the link's current device ID for editing when shown, and on Set passes a new one to the
 * link. FormShow decides through the enabled state of gnIdNumer what Set will do later.
 */
#include "link/dialogs/IdSelect.h"

#include "common/Information.h"
#include "link/DeviceLink.h"
#include "link/dialogs/NumberEdit.h"

TfmIdSelect::TfmIdSelect(DeviceLink& link, const LanguageTexts& texts, TfmInformation& information, QWidget* parent)
    : TDialog(texts, parent,
              {{"", "SID_SET_ID_TITLE"}, {"lbMessage", "SID_INPUT_ID"}, {"bnSet", "SID_SET"}, {"bnExit", "SID_EXIT"}}),
      link(link),
      information(information) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormShow);
  ADD_HANDLER(handlers, bnSetClick);
  ADD_HANDLER(handlers, bnExitClick);
  Load("IdSelect.xml", handlers);
  gnIdNumer = &Find<TControl>("gnIdNumer");
  edId = &Find<TEdit>("edId");
}

void TfmIdSelect::FormShow() {
  gnIdNumer->SetEnabled(link.CanReaddressDevice());
  ShowAsLocked(*edId, !link.CanReaddressDevice());
  edId->SetText(QString::number(link.GetDeviceId()));
  if (gnIdNumer->Enabled()) edId->SelectAll();
}

void TfmIdSelect::bnSetClick() {
  // An empty edit counts as 0. An unchanged ID leaves the dialog open.
  const int id = NumberIn(*edId).value_or(0);
  if (id == link.GetDeviceId()) return;
  if (!IsValidDeviceId(id)) return information.Inform("SID_ID_NUMBER_ERROR");
  Close();
  // While the edit is locked the device is not told, and only the link's own ID changes.
  gnIdNumer->Enabled() ? link.SendDeviceId(id) : link.SetDeviceId(id);
}
