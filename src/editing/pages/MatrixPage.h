#pragma once

#include "editing/EditContext.h"
#include "editing/dialogs/ChNameList.h"
#include "model/dialogs/NameDialogs.h"
#include "platform/Deferred.h"
#include "widgets/panels/UiBmpButton.h"

/// The sources of each output, the lines that show them in the block diagram, and the channel names in it.
class MatrixPage {
 public:
  MatrixPage(EditContext& context, THandlers& handlers);

  void Refresh();

 private:
  void btnAMatrixOut1Click(TUiBmpButton& button);
  void DrawMatrixLines(TControl& box, TCanvas& canvas);
  void lbMatrixChNameInAClick(TControl& label);
  void ChNameListClick() { fmChNameList->ShowModal(); }

  void SetChannelName(ChannelIndex channel, const ChannelNameBytes& name);
  void ShowName(ChannelIndex channel);

  EditContext& context;
  LUnitControl& model;
  TDeferred<TfmChannelName> fmChannelName{
      [this] { return std::make_unique<TfmChannelName>(context.Texts, &context.Window); }};
  TDeferred<TfmChNameList> fmChNameList{[this] { return std::make_unique<TfmChNameList>(context); }};
};
