/*
 * Lets the user pick a source and a destination of the same half and hands the copy to LinkGroups,
 * which ignores a channel copied onto itself.
 */
#include "editing/dialogs/Copy.h"

#include "widgets/panels/UiComboBox.h"

TfmCopy::TfmCopy(const EditContext& context, LinkGroups& groups)
    : TDialog(context.Texts, &context.Window,
              {{"", "SID_COPY_TITLE"},
               {"lbInCopy", "SID_IN"},
               {"lbOutCopy", "SID_OUT"},
               {"bnInChCopy", "SID_COPY"},
               {"bnOutChCopy", "SID_COPY"},
               {"bnExit", "SID_EXIT"}}),
      groups(groups) {
  THandlers handlers;
  ADD_HANDLER(handlers, bnInChCopyClick);
  handlers.Add("bnExitClick", this, &TForm::Close);
  Load("processing/Copy.xml", handlers);
}

void TfmCopy::bnInChCopyClick(TControl& button) {
  // Tag 0 marks the input button; any other tag means outputs.
  const bool inputs = button.Tag() == 0;
  const auto chosen = [&](const QString& role) {
    // List items count from 0 within the half: item 2 of the outputs is channel 8 + 2 = 10, Out3.
    return (inputs ? kFirstInput : kFirstOutput) + Find<TUiComboBox>((inputs ? "cbIn" : "cbOut") + role).ItemIndex();
  };
  groups.CopyChannel(chosen("Source"), chosen("Destination"));
}
