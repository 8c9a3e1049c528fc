/*
 * Switches pages by showing and hiding boxes whose names are put together from a prefix and a page
 * suffix. Clicks reach OpenPage, which passes a real change on to ShowPage; that marks the button,
 * works out the boxes, announces the page and only then swaps what is visible. Channel pages share
 * boxes: linked channels use the graph of their master, and the channels of a half use one
 * parameter box, so both are retitled on opening.
 */
#include "app/PageNavigator.h"

#include "model/UnitControl.h"
#include "platform/BasicControls.h"
#include "widgets/panels/UiBmpButton.h"

namespace {

/// The ending of the names of a page's button and of its graph box.
QString PageSuffix(PageIndex page) {
  // Indexed by the distance from pgComp, so the order must match that of the page indices.
  constexpr const char* kFunctionPages[] = {"Comp", "Delay", "Eff", "Matrix", "Gate", "Gain"};
  return IsChannelPage(page) ? ChannelSuffix(page) : kFunctionPages[page - pgComp];
}

/// The same for its parameter box, which the channels of a half share.
QString ParameterSuffix(PageIndex page) { return PageSuffix(IsChannelPage(page) ? FirstOfHalf(page) : page); }

bool HasBands(PageIndex page) { return IsChannelPage(page) || page == pgEffect; }

}  // namespace

PageNavigator::PageNavigator(TForm& window, const LUnitControl& model, THandlers& handlers)
    : window(window), model(model) {
  ADD_HANDLER(handlers, btnMenuInAClick);
  ADD_HANDLER(handlers, lbMatrixHpLpInAClick);
  ADD_HANDLER(handlers, lbMatrixDelayInAClick);
  ADD_HANDLER(handlers, lbMatrixCompOut1Click);
  ADD_HANDLER(handlers, lbMatrixGateInAClick);
  ADD_HANDLER(handlers, lbMatrixCompEffClick);
  ADD_HANDLER(handlers, btnDelaySelInClick);
  ADD_HANDLER(handlers, btnGainSelInClick);
  // Nobody can be connected to PageOpening yet, so the owner has to load the first page's values
  // itself.
  ShowPage(currentPage);
}

QString PageNavigator::PageButtonName(PageIndex page) { return "btnMenu" + PageSuffix(page); }

TUiBmpButton& PageNavigator::PageButton(PageIndex page) const {
  return window.Find<TUiBmpButton>(PageButtonName(page));
}

void PageNavigator::btnMenuInAClick(TControl& button) { OpenPage(button.Tag()); }

void PageNavigator::lbMatrixDelayInAClick() {
  // The half is set even when the delay page is already open and OpenPage does nothing.
  OpenPage(pgDelay);
  ShowHalf("Delay", true);
}

void PageNavigator::OpenPage(PageIndex page) {
  if (page != currentPage) ShowPage(page);
}

void PageNavigator::FollowLinkGroups() {
  if (HasBands(currentPage) && GraphChannelOf(currentPage) != shownGraphChannel) ShowPage(currentPage);
}

void PageNavigator::ShowPage(PageIndex page) {
  // White comes before lime, so a page that is opened again still ends up lime.
  PageButton(std::exchange(currentPage, page)).SetFontColor(clWhite);
  PageButton(page).SetFontColor(clLime);
  PageButton(page).SetDown(true);

  QStringList names{"grpParam" + ParameterSuffix(page)};
  if (HasBands(page)) {
    // Set before the title and the signal, which both use it. Pages without bands leave the last
    // value standing.
    shownGraphChannel = GraphChannelOf(page);
    names << "grpFft" + ChannelSuffix(shownGraphChannel) << "pnlPeq" + ChannelSuffix(shownGraphChannel);
  } else {
    names << "grpFft" + PageSuffix(page);
  }
  if (IsChannelPage(page)) TitleChannelPage(page);
  // Listeners fill in the values while the new boxes are still hidden.
  emit PageOpening(page, shownGraphChannel);

  // A box that both pages use is not hidden in between, such as the parameter box when moving
  // between two channels of one half.
  for (TControl* box : std::exchange(shownBoxes, {}))
    if (!names.contains(box->Name())) box->SetVisible(false);
  for (const QString& name : names) shownBoxes.emplace_back(&window.Find<TControl>(name))->SetVisible(true);
}

ChannelIndex PageNavigator::GraphChannelOf(PageIndex page) const {
  return IsChannelPage(page) ? model.LinkMasterOf(page) : page;
}

void PageNavigator::TitleChannelPage(ChannelIndex channel) {
  const QString shared = ParameterSuffix(channel);
  // The graph box may belong to the link master, but the caption names the channel that was
  // opened.
  window.Find<TControl>("lbFftChannel" + ChannelSuffix(shownGraphChannel)).SetCaption(ChannelShownName(channel));
  window.Find<TControl>("lbGainName" + shared).SetCaption(ChannelShownName(channel));
  window.Find<TShape>("spGainColour" + shared).SetBrush(window.Find<TShape>("spMenu" + ChannelSuffix(channel)).Brush());
}

void PageNavigator::ShowHalf(const QString& page, bool outputs) {
  window.Find<TControl>("pnl" + page + "In").SetVisible(!outputs);
  window.Find<TControl>("lb" + page + "Input").SetVisible(!outputs);
  window.Find<TControl>("pnl" + page + "Out").SetVisible(outputs);
  window.Find<TControl>("lb" + page + "Output").SetVisible(outputs);
}
