#include "editing/LinkGroups.h"

LinkMasters LinkGroups::Masters() const {
  LinkMasters masters;
  for (const ChannelIndex channel : kAllChannels) {
    masters[channel] = channel;
    // Masks from a file may chain; a member cannot lead a group.
    if (const ChannelIndex lowest = model.LinkGroupOf(channel).front(); masters[lowest] == lowest)
      masters[channel] = lowest;
  }
  return masters;
}

void LinkGroups::SetMasters(const LinkMasters& masters) {
  bool changed = false;
  for (const ChannelIndex master : kAllChannels) {
    const unsigned before = model.GetLinkMask(master);
    unsigned mask = 0;
    for (const ChannelIndex member : ChannelsOfHalf(master)) {
      if (masters[member] != master) continue;
      mask |= ChannelBit(member);
      if (member != master && !(before & ChannelBit(member))) CopyOntoNewMember(master, member);
    }
    if (mask == before) continue;
    model.SetLinkMask(master, mask);
    changed = true;
  }
  if (!changed) return;
  ResyncAfterLink();
  emit GroupsChanged();
}

void LinkGroups::CopyOntoNewMember(ChannelIndex master, ChannelIndex member) {
  if (!context.Link.IsConnected()) return model.CopyChannel(master, member);
  // A copy reaches all that are linked with its target, so the channel first leaves the group that it was in.
  if (const int alone = ChannelBit(member); model.GetLinkMask(member) != alone) model.SetLinkMask(member, alone);
  context.Link.SendCommand(CopyCommand(master, member));
}

void LinkGroups::ResyncAfterLink() {
  DeviceLink& link = context.Link;
  if (!link.IsConnected()) return emit ModelChanged();
  link.SetLevelPolling(false);
  link.SendAndReload(CM_MCS_CMD(link.GetDeviceId(), ccKeepAlive));
  context.Window.Find<TControl>("btnMenuLink").SetFocus();
}

void LinkGroups::CopyChannel(ChannelIndex source, ChannelIndex target) {
  if (source == target) return;
  if (context.Link.IsConnected()) return context.Link.SendAndReload(CopyCommand(source, target));
  for (const ChannelIndex member : model.LinkGroupOf(target)) model.CopyChannel(source, member);
  emit ModelChanged();
}

LCmd LinkGroups::CopyCommand(ChannelIndex source, ChannelIndex target) const {
  return CM_MCS_CMD(context.Link.GetDeviceId(), ccCopyChannel, source, target);
}

void LinkGroups::UpdateLinkedMenuCaptions() const {
  const LinkMasters masters = Masters();
  for (const ChannelIndex channel : kAllChannels) {
    const QString linked = QString("%1=%2").arg(IndexInHalf(channel) + 1).arg(IndexInHalf(masters[channel]) + 1);
    context.Find("btnMenu", channel).SetCaption(masters[channel] == channel ? ChannelShownName(channel) : linked);
  }
}
