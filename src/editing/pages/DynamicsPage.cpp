/*
 * Runs the sequence that both pages share: a fader change is sent, the columns of its link group
 * are redrawn, and its channel becomes the shown one. Select writes through a reference into the
 * context, so the choice is still there at the next refresh.
 */
#include "editing/pages/DynamicsPage.h"

DynamicsPage::DynamicsPage(EditContext& context, QString module, const char* titleKey, ChannelIndex& shownChannel)
    : context(context),
      model(context.Model),
      module(std::move(module)),
      titleKey(titleKey),
      shownChannel(shownChannel) {}

void DynamicsPage::Refresh() {
  const SuppressSendScope quiet(model);
  for (const ChannelIndex channel : ChannelsOfHalf(shownChannel)) ShowColumn(channel);
  Select(shownChannel);
}

void DynamicsPage::ShowTitles() {
  const QString side = IsInput(shownChannel) ? "In" : "Out";
  const QString channel = QString("%1 %2").arg(side).arg(IndexInHalf(shownChannel) + 1);
  context.Window.Find<TControl>("lbHead" + module + side).SetCaption(channel);
  context.Window.Find<TControl>("lb" + module + "Name").SetCaption(channel + "  " + context.Texts.LookupText(titleKey));
}

void DynamicsPage::FaderChange(TFader& fader) {
  if (model.GetSuppressSend()) return;
  const ChannelIndex channel = fader.Tag();
  SendParam(channel, fader);

  // Opened after SendParam: ShowColumn moves faders, and their change events now return at the
  // guard above instead of sending again.
  const SuppressSendScope quiet(model);
  for (const ChannelIndex member : model.LinkGroupOf(channel)) ShowColumn(member);
  Select(channel);
}

void DynamicsPage::Select(ChannelIndex channel) {
  shownChannel = channel;
  ShowCurve(channel);
  ShowTitles();
}
