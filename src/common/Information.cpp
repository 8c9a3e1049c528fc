/*
 * Puts the message in place and then runs the box modally. The message label is not among the
 * captions set on showing, so the message survives that step.
 */
#include "common/Information.h"

TfmInformation::TfmInformation(const LanguageTexts& texts, QWidget* parent)
    : TDialog(texts, parent, {{"", "SID_INFO_TITLE"}, {"btnOK", "SID_EXIT_OK"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, btnOKClick);
  Load("Information.xml", handlers);
  lbMessage = &Find<TControl>("lbMessage");
}

void TfmInformation::Inform(const QString& key) {
  lbMessage->SetCaption(LookupText(key));
  ShowModal();
}

void TfmInformation::Inform(const QString& key, const QString& first, const QString& second) {
  lbMessage->SetCaption(LookupText(key).arg(first, second));
  ShowModal();
}
