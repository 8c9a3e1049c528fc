/*
 * Edits a private set of link masters and hands it over in one piece when Set is clicked. Opening
 * the dialog loads the set from the groups, a click in a row changes it, and ShowChoice redraws
 * the buttons from it each time.
 */
#include "editing/dialogs/LinkSel.h"

TfmLinkSel::TfmLinkSel(const EditContext& context, LinkGroups& groups)
    : TProcessingDialog(context, {{"", "SID_LINK_TITLE"},
                                  {"lbLinkIn", "SID_IN"},
                                  {"lbLinkOut", "SID_OUT"},
                                  {"bnSet", "SID_SET"},
                                  {"bnExit", "SID_EXIT"}}),
      groups(groups) {
  THandlers handlers;
  ADD_HANDLER(handlers, btnBLinkInAClick);
  ADD_HANDLER(handlers, bnSetClick);
  handlers.Add("bnExitClick", this, &TForm::Close);
  Load("processing/LinkSel.xml", handlers);
}

void TfmLinkSel::Fill() {
  chosen = groups.Masters();
  ShowChoice();
}

void TfmLinkSel::btnBLinkInAClick(TControl& button) {
  const ChannelIndex row = button.Parent()->Tag();
  // The button's Tag counts from the first channel of the row's half, so Tag 0 is that first
  // channel in either half.
  chosen[row] = FirstOfHalf(row) + button.Tag();
  // A member cannot lead a group: those that followed it are on their own again.
  for (const ChannelIndex other : ChannelsOfHalf(row))
    if (chosen[other] == row && chosen[row] != row) chosen[other] = other;
  ShowChoice();
}

void TfmLinkSel::bnSetClick() {
  Close();
  groups.SetMasters(LinkMasters(chosen));  // a copy, because the refresh that follows fills this dialog
}

void TfmLinkSel::ShowChoice() {
  for (const ChannelIndex row : kAllChannels) {
    for (ChannelIndex master = FirstOfHalf(row); master <= row; ++master) {
      auto& button = Find<TUiBmpButton>(QString("btn%1Link%2").arg(ChannelLetter(row), ChannelSuffix(master)));
      // Only a channel that leads itself is offered as master, so no chain of masters can be
      // chosen. The row's own button stays enabled, which lets a channel leave its group.
      button.SetEnabled(master == row || chosen[master] == master);
      if (chosen[row] == master) button.SetDown(true);
    }
  }
}
