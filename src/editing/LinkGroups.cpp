/*
 * Turns a wanted set of masters into link masks, and copies settings between channels. SetMasters
 * compares the wish with the present groups, copies each master onto its new members, stores the
 * masks that differ and then resynchronises. With a device connected the copies are only commands,
 * so the model is out of date until the reload that ends the sequence.
 */
#include "editing/LinkGroups.h"

std::vector<ChannelIndex> EditedFirst(const LUnitControl& model, ChannelIndex n) {
  std::vector<ChannelIndex> members{n};
  std::ranges::copy_if(model.LinkGroupOf(n), std::back_inserter(members), [n](ChannelIndex k) { return k != n; });
  return members;
}

LinkMasters LinkGroups::Masters() const {
  LinkMasters masters;
  for (const ChannelIndex channel : kAllChannels) masters[channel] = model.LinkMasterOf(channel);
  return masters;
}

void LinkGroups::SetMasters(const LinkMasters& masters) {
  // Taken before the loop, because the copies and SetLinkMask change the masks from which
  // Masters() is worked out.
  const LinkMasters before = Masters();
  bool changed = false;
  for (const ChannelIndex master : kAllChannels) {
    // A channel that follows another ends with mask 0: if In4 follows In1, In1's mask holds both
    // bits and In4's none.
    unsigned mask = 0;
    for (const ChannelIndex member : ChannelsOfHalf(master)) {
      if (masters[member] != master) continue;
      mask |= ChannelBit(member);
      if (member != master && before[member] != master) CopyOntoNewMember(master, member);
    }
    // The mask is read only now, since the copies above may have changed it.
    if (mask == static_cast<unsigned>(model.GetLinkMask(master))) continue;
    model.SetLinkMask(master, mask);
    changed = true;
  }
  if (!changed) return;
  ResyncAfterLink();
  emit GroupsChanged();
}

void LinkGroups::CopyOntoNewMember(ChannelIndex master, ChannelIndex member) {
  if (!context.Link.IsConnected()) return model.CopyChannel(master, member);
  // A copy reaches all that are linked with its target, so the channel first leaves the group that it was in: no
  // other word may name it, and its own names only itself.
  for (const ChannelIndex other : ChannelsOfHalf(member)) {
    const int word = model.GetLinkMask(other);
    // Only words that really change are sent. The member's own bit is temporary: SetMasters gives
    // the final masks as its loop goes on.
    const int isolated = other == member ? ChannelBit(member) : word & ~ChannelBit(member);
    if (word != isolated) model.SetLinkMask(other, isolated);
  }
  context.Link.SendCommand(CopyCommand(master, member));
}

void LinkGroups::ResyncAfterLink() {
  DeviceLink& link = context.Link;
  // Offline the model already holds the copies, so a refresh of the controls is enough.
  if (!link.IsConnected()) return emit ModelChanged();
  link.SetLevelPolling(false);
  link.SendAndReload(CM_MCS_CMD(link.GetDeviceId(), ccKeepAlive));
  context.Window.Find<TControl>("btnMenuLink").SetFocus();
}

void LinkGroups::CopyChannel(ChannelIndex source, ChannelIndex target) {
  if (source == target) return;
  if (context.Link.IsConnected()) return context.Link.SendAndReload(CopyCommand(source, target));
  // Repeats what the device does by itself: the copy reaches the target's whole group.
  for (const ChannelIndex member : model.LinkGroupOf(target)) model.CopyChannel(source, member);
  emit ModelChanged();
}

LCmd LinkGroups::CopyCommand(ChannelIndex source, ChannelIndex target) const {
  return CM_MCS_CMD(context.Link.GetDeviceId(), ccCopyChannel, source, target);
}

void LinkGroups::UpdateLinkedMenuCaptions() const {
  const LinkMasters masters = Masters();
  for (const ChannelIndex channel : kAllChannels) {
    // Numbers count from 1 within each half, so Out3 following Out1 also reads "3=1".
    const QString linked = QString("%1=%2").arg(IndexInHalf(channel) + 1).arg(IndexInHalf(masters[channel]) + 1);
    context.Find("btnMenu", channel).SetCaption(masters[channel] == channel ? ChannelShownName(channel) : linked);
  }
}
