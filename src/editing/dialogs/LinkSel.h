#pragma once

#include "editing/LinkGroups.h"
#include "editing/dialogs/ProcessingDialog.h"

/// Forms the link groups. Each channel has a row with a button for itself and for every lower channel of its half; the
/// one that is down is its master. Nothing is stored or sent before Set.
class TfmLinkSel : public TProcessingDialog {
  Q_OBJECT

 public:
  TfmLinkSel(const EditContext& context, LinkGroups& groups);

 private:
  void Fill() override;
  void btnBLinkInAClick(TControl& button);
  void bnSetClick();

  void ShowChoice();

  LinkGroups& groups;
  LinkMasters chosen{};
};
