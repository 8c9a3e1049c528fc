/*
 * Builds the page editors around one shared context and routes events between them, the device
 * link, the link groups and the dialogs. Level replies go to the meters and the effect page, and a
 * changed model refreshes every page. Page changes are first written to the context, from which
 * the pages take what is on show.
 */
#include "editing/PageEditors.h"

PageEditors::PageEditors(TForm& window, LUnitControl& model, DeviceLink& link, const LanguageTexts& texts,
                         THandlers& handlers)
    : context{window, model, link, texts},
      strips(context, handlers),
      equalizer(context, handlers),
      gates(context, handlers),
      compressors(context, handlers),
      delays(context, handlers),
      matrix(context, handlers),
      effects(context, handlers) {
  AddMenuHandlers(handlers);
  ConnectMeters();
  connect(&texts, &LanguageTexts::LanguageChanged, this, [this] {
    gates.ShowTitles();
    compressors.ShowTitles();
  });
  // The panel is made on first use, so there is nothing to connect to until then.
  fmPhantomPotent.WhenBuilt([this](TfmPhantomPotent& panel) {
    connect(&panel, &TfmPhantomPotent::Edited, this, [this] { strips.Refresh(); });
  });
  // Without a device LinkGroups raises ModelChanged before GroupsChanged, so the controls are
  // already up to date when the Gain page opens.
  connect(&linkGroups, &LinkGroups::ModelChanged, this, &PageEditors::RefreshFromModel);
  // The open channel page may belong to another group now; the Gain page shows them all.
  connect(&linkGroups, &LinkGroups::GroupsChanged, &window.Find<TControl>("btnMenuGain"), &TControl::Click);
}

void PageEditors::AddMenuHandlers(THandlers& handlers) {
  ADD_HANDLER(handlers, LinkClick);
  ADD_HANDLER(handlers, CopyClick);
  ADD_HANDLER(handlers, TestToneClick);
  ADD_HANDLER(handlers, SubCtrlClick);
  ADD_HANDLER(handlers, PhantomPotentClick);
}

void PageEditors::ConnectMeters() {
  const DeviceLink* link = &context.Link;
  connect(link, &DeviceLink::LevelsReceived, this, [this](const LevelReport& levels) {
    meters.OnLevelReply(levels);
    effects.ShowActivity(levels);
  });
  connect(link, &DeviceLink::GateLevelsReceived, this,
          [this](const GateLevelReport& levels) { meters.OnGateLevelReply(levels); });
  connect(link, &DeviceLink::MetersReset, this, [this] {
    meters.ResetLevelMeters();
    effects.ShowActivity({});
  });
}

void PageEditors::RefreshFromModel() {
  // Filling the controls must not send their values back to the device; the scope has to last
  // until the final refresh.
  const SuppressSendScope quiet(context.Model);
  strips.Refresh();
  equalizer.Refresh();
  gates.Refresh();
  compressors.Refresh();
  delays.Refresh();
  matrix.Refresh();
  effects.Refresh();
  linkGroups.UpdateLinkedMenuCaptions();
  // A dialog that has not been built is skipped, since it fills itself when it opens.
  fmLinkSel.IfBuilt(&TfmLinkSel::Refresh);
  fmTest.IfBuilt(&TfmTest::Refresh);
  fmSubCtrl.IfBuilt(&TfmSubCtrl::Refresh);
}

void PageEditors::LoadPage(PageIndex page, ChannelIndex graphChannel) {
  // The calls below take no arguments, so the context must be complete before them. A page that is
  // neither a channel page nor the effect page leaves the last shown channel in place.
  context.CurrentPage = page;
  if (IsChannelPage(page) || page == pgEffect) {
    context.ShownChannel = page;
    context.ShownGraphChannel = graphChannel;
    strips.LoadChannelPage();
  }
  equalizer.ShowPage();
}

void PageEditors::FollowLayout(int extraHeight) {
  // Stored before the redraw, which is not given the height itself.
  context.ExtraHeight = extraHeight;
  delays.RedrawAll();
}
