/*
 * Fills one edit box per channel, the effect bus included, from the model and reports changed
 * names when Set is pressed. It stores nothing itself: the receiver of NameEntered does.
 */
#include "editing/dialogs/ChNameList.h"

#include "model/Names.h"
#include "platform/TextControls.h"

TfmChNameList::TfmChNameList(const EditContext& context)
    : TProcessingDialog(context, {{"", "SID_CH_NAME_LIST"},
                                  {"lbInNames", "SID_IN"},
                                  {"lbOutNames", "SID_OUT"},
                                  {"btnOK", "SID_SET"},
                                  {"btnCancel", "SID_EXIT"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, btnOKClick);
  handlers.Add("btnCancelClick", this, &TForm::Close);
  Load("processing/ChNameList.xml", handlers);
}

TEdit& TfmChNameList::EditOf(ChannelIndex channel) const {
  return Find<TEdit>("edMatrixChName" + ChannelSuffix(channel));
}

void TfmChNameList::Fill() {
  for (const ChannelIndex channel : kNamedChannels)
    EditOf(channel).SetText(ChannelNameText(model.GetChannelName(channel)));
}

void TfmChNameList::btnOKClick() {
  for (const ChannelIndex channel : kNamedChannels) {
    // Texts are compared, not bytes: a name that this system's code page cannot hold must survive untouched.
    const QString stored = ChannelNameText(model.GetChannelName(channel));
    const QString typed = EditOf(channel).Text();
    const ChannelNameBytes name = EncodeChannelName(typed);
    // Encoding can alter what was typed, so the result is decoded and compared too; an entry that
    // comes out as the stored name raises nothing.
    if (typed != stored && ChannelNameText(name) != stored) emit NameEntered(channel, name);
  }
  // Reads the model again, so a receiver must have stored the name before its slot returns.
  Refresh();
  Close();
}
