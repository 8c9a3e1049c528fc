#include "editing/PageEditors.h"

PageEditors::PageEditors(TForm& window, LUnitControl& model, DeviceLink& link, const LanguageTexts& texts, THandlers&)
    : context{window, model, link, texts} {}

void PageEditors::RefreshFromModel() { const SuppressSendScope quiet(context.Model); }

void PageEditors::LoadPage(PageIndex page, ChannelIndex graphChannel) {
  context.CurrentPage = page;
  if (!IsChannelPage(page) && page != pgEffect) return;
  context.ShownChannel = page;
  context.ShownGraphChannel = graphChannel;
}
