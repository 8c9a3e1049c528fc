#include "editing/PageEditors.h"

PageEditors::PageEditors(TForm& window, LUnitControl& model, DeviceLink& link, const LanguageTexts& texts,
                         THandlers& handlers)
    : context{window, model, link, texts}, equalizer(context, handlers) {}

void PageEditors::RefreshFromModel() {
  const SuppressSendScope quiet(context.Model);
  equalizer.Refresh();
}

void PageEditors::LoadPage(PageIndex page, ChannelIndex graphChannel) {
  context.CurrentPage = page;
  if (IsChannelPage(page) || page == pgEffect) {
    context.ShownChannel = page;
    context.ShownGraphChannel = graphChannel;
  }
  equalizer.ShowPage();
}
