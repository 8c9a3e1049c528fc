/*
 * Edits two group records, group 0 for inputs and group 1 for outputs, through one set of
 * handlers. A handler takes the group from the control's Tag and changes a single word of the
 * record by way of SendSubCtrl, which stores the record and refills both sides.
 */
#include "editing/dialogs/SubCtrl.h"

#include "editing/values/Bits.h"
#include "editing/values/FaderFields.h"

TfmSubCtrl::TfmSubCtrl(const EditContext& context)
    : TProcessingDialog(context, {{"", "SID_SUB_CTRL_TITLE"},
                                  {"lbInSubCtrl", "SID_IN"},
                                  {"lbOutSubCtrl", "SID_OUT"},
                                  {"lbInSubCtrlSel", "SID_CH_SELECT"},
                                  {"lbOutSubCtrlSel", "SID_CH_SELECT"},
                                  {"lbInSubCtrlVol", "SID_GAIN"},
                                  {"lbOutSubCtrlVol", "SID_GAIN"},
                                  {"btnInSubCtrlMute", "SID_MUTE"},
                                  {"btnOutSubCtrlMute", "SID_MUTE"}}) {
  THandlers handlers;
  // The handlers carry the names of the input side but hold nothing specific to it, since the Tag
  // selects the group.
  ADD_HANDLER(handlers, isInSubCtrlVolChange);
  ADD_HANDLER(handlers, btnInSubCtrlSelAClick);
  ADD_HANDLER(handlers, btnInSubCtrlMuteClick);
  Load("processing/SubCtrl.xml", handlers);
}

void TfmSubCtrl::Fill() {
  FillGroup(0, "In");
  FillGroup(1, "Out");
}

void TfmSubCtrl::FillGroup(int group, const QString& side) {
  const SubCtrlRecord record = model.GetSubCtrl(group);
  const QString name = side + "SubCtrl";
  ShowFaderValue(*this, name + "Vol", record.Volume, [](int percent) { return QString::asprintf(" %3d%%", percent); });
  Find<TUiBmpButton>("btn" + name + "Mute").SetDown(record.Mute != 0);
  for (int member = 0; member < kChannelsPerHalf; ++member)
    Find<TUiBmpButton>("btn" + name + "Sel" + ChannelLetter(member)).SetDown(HasBit(record.MemberMask, member));
}

void TfmSubCtrl::isInSubCtrlVolChange(TFader& fader) {
  if (!Filling()) SendSubCtrl(fader.Tag(), &SubCtrlRecord::Volume, fader.Position());
}

void TfmSubCtrl::btnInSubCtrlSelAClick(TUiBmpButton& button) {
  const unsigned members = model.GetSubCtrl(button.Tag()).MemberMask;
  // GroupIndex counts members from 1 and the mask counts bits from 0, so a button with GroupIndex
  // 3 changes bit 2 and leaves the other members alone.
  SendSubCtrl(button.Tag(), &SubCtrlRecord::MemberMask, WithBit(members, button.GroupIndex() - 1, button.Down()));
}

void TfmSubCtrl::btnInSubCtrlMuteClick(TUiBmpButton& button) {
  SendSubCtrl(button.Tag(), &SubCtrlRecord::Mute, button.Down());
}

// The member pointer names the word to replace. The record is read afresh from the model, so the
// other two words keep their current values.
void TfmSubCtrl::SendSubCtrl(int group, std::uint16_t SubCtrlRecord::*word, int value) {
  SubCtrlRecord record = model.GetSubCtrl(group);
  record.*word = value;
  model.SetSubCtrl(group, record);
  Refresh();
}
