#pragma once

#include "editing/EditContext.h"
#include "editing/values/FaderFields.h"
#include "editing/values/TypedEntry.h"

/// What the compressor page and the gate page share: a column of faders for each channel of one half, and above them
/// the transfer curve of the column that was touched last.
class DynamicsPage {
 public:
  virtual ~DynamicsPage() = default;

  void Refresh();
  /// Names the shown channel above its curve and its meter, in the current language.
  void ShowTitles();

 protected:
  /// `module` is the page's word in control names; `shownChannel` is the context's field for this page.
  DynamicsPage(EditContext& context, QString module, const char* titleKey, ChannelIndex& shownChannel);

  template <class Fields>
  void AcceptTypedFields(const Fields& fields) {
    for (const ChannelIndex channel : ChannelsOfHalf(shownChannel))
      for (const auto& field : fields)
        AcceptTypedValues(context.Find<TRoundedEdit>(QString("cvd") + field.Name, channel),
                          context.Find<TFader>(QString("is") + field.Name, channel), field.Read, field.Text);
  }
  void FaderChange(TFader& fader);
  void ColumnMouseDown(TControl& control) { Select(control.Tag()); }

  EditContext& context;
  LUnitControl& model;

 private:
  /// Stores the fader's value for the channel's link group, and sends it for the channel.
  virtual void SendParam(ChannelIndex channel, const TFader& fader) = 0;
  virtual void ShowColumn(ChannelIndex channel) = 0;
  virtual void ShowCurve(ChannelIndex channel) = 0;

  void Select(ChannelIndex channel);

  const QString module;
  const char* const titleKey;
  ChannelIndex& shownChannel;
};
