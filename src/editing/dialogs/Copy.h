#pragma once

#include "common/Dialog.h"
#include "editing/LinkGroups.h"

/// Copies the settings of one input onto another, or of one output onto another, and stays open.
class TfmCopy : public TDialog {
  Q_OBJECT

 public:
  TfmCopy(const EditContext& context, LinkGroups& groups);

 private:
  void bnInChCopyClick(TControl& button);

  LinkGroups& groups;
};
