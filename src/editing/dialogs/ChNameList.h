#pragma once

#include "editing/dialogs/ProcessingDialog.h"

class TEdit;

inline constexpr std::array<ChannelIndex, kChannelCount + 1> kNamedChannels = {0, 1,  2,  3,  4,  5,  6,  7,         8,
                                                                               9, 10, 11, 12, 13, 14, 15, kEffectBus};

/// Edits the names of all channels at once.
class TfmChNameList : public TProcessingDialog {
  Q_OBJECT

 public:
  explicit TfmChNameList(const EditContext& context);

 signals:
  /// Set was pressed: raised for each name that differs from the stored one.
  void NameEntered(ChannelIndex channel, const ChannelNameBytes& name);

 private:
  void Fill() override;
  void btnOKClick();

  TEdit& EditOf(ChannelIndex channel) const;
};
