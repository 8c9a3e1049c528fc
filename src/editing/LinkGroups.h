#pragma once

#include "editing/EditContext.h"

/// n, then the rest of its link group in ascending order: the order in which an edit that is sent once for each
/// member goes out.
std::vector<ChannelIndex> EditedFirst(const LUnitControl& model, ChannelIndex n);

/// For each input and output, the channel that it follows: itself, or a lower one of its half that follows itself.
using LinkMasters = std::array<ChannelIndex, kChannelCount>;

/// Forms link groups and copies channels. With a device the device copies and all parameters are read again; without
/// one the model copies.
class LinkGroups : public QObject {
  Q_OBJECT

 public:
  explicit LinkGroups(const EditContext& context) : context(context), model(context.Model) {}

  LinkMasters Masters() const;
  /// Copies each master onto its new members, and stores and sends the masks that change.
  void SetMasters(const LinkMasters& masters);
  /// Onto the target and all that are linked with it.
  void CopyChannel(ChannelIndex source, ChannelIndex target);
  /// Captions each page button "In4", or "4=1" for a member of In1's group.
  void UpdateLinkedMenuCaptions() const;

 signals:
  /// There is no device and so no parameter read: every control is to be refreshed now.
  void ModelChanged();
  void GroupsChanged();

 private:
  void CopyOntoNewMember(ChannelIndex master, ChannelIndex member);
  void ResyncAfterLink();
  LCmd CopyCommand(ChannelIndex source, ChannelIndex target) const;

  const EditContext& context;
  LUnitControl& model;
};
