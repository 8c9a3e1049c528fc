/*
 * Shows one page at a time below a strip of tabs that it paints itself. The pages are the direct
 * child sheets, and the tab index counts them all, including those whose tab is hidden; Tabs()
 * holds only the ones with a visible tab. Clicks, arrow keys, resizing and changes of tab
 * visibility all end in SetTabIndex, which settles the active page and sets the bounds of the
 * pages. Painting and hit testing both use TabRect, so they agree on where a tab lies.
 */
#include "widgets/plot/editor/controls/EditorPageControl.h"

REGISTER_CLASS(TEditorTabSheet);
REGISTER_CLASS(TEditorPageControl);

namespace {

constexpr int kTabHeight = 21;
constexpr int kWidestTabPadding = 18;
constexpr int kUnderline = 2;

}  // namespace

TEditorTabSheet::TEditorTabSheet(QWidget* parent) : TEditorRow(parent) { FMargin = 6; }

void TEditorTabSheet::SetTabVisible(bool value) {
  FTabVisible = value;
  // Setting the same index again makes the control leave this page if its tab has just been
  // hidden.
  if (auto* pages = qobject_cast<TEditorPageControl*>(Parent())) pages->SetTabIndex(pages->TabIndex());
}

TEditorPageControl::TEditorPageControl(QWidget* parent) : TControl(parent) { SetTabStop(true); }

std::vector<TEditorTabSheet*> TEditorPageControl::Pages() const {
  const QList<TEditorTabSheet*> pages = findChildren<TEditorTabSheet*>(Qt::FindDirectChildrenOnly);
  return {pages.begin(), pages.end()};
}

std::vector<TEditorTabSheet*> TEditorPageControl::Tabs() const {
  std::vector<TEditorTabSheet*> tabs = Pages();
  std::erase_if(tabs, std::not_fn(&TEditorTabSheet::TabVisible));
  return tabs;
}

TEditorTabSheet* TEditorPageControl::ActivePage() const {
  const std::vector<TEditorTabSheet*> pages = Pages();
  return FTabIndex >= 0 && FTabIndex < std::ssize(pages) ? pages[FTabIndex] : nullptr;
}

void TEditorPageControl::SetActivePage(const TEditorTabSheet& page) {
  const std::vector<TEditorTabSheet*> pages = Pages();
  // A page that is not in this control gives an index past the end, which SetTabIndex answers with
  // the first visible tab.
  SetTabIndex(static_cast<int>(std::ranges::find(pages, &page) - pages.begin()));
}

void iSetActivePageIndex(TEditorPageControl& pageControl, int index) {
  const std::vector<TEditorTabSheet*> pages = pageControl.Pages();
  // An index out of range is ignored here, whereas SetTabIndex would switch to the first visible
  // tab.
  if (index >= 0 && index < std::ssize(pages)) pageControl.SetActivePage(*pages[index]);
}

int iGetActivePageIndex(const TEditorPageControl& pageControl) {
  const std::vector<TEditorTabSheet*> pages = pageControl.Pages();
  const auto active = std::ranges::find(pages, pageControl.ActivePage());
  return pageControl.ActivePage() && active != pages.end() ? static_cast<int>(active - pages.begin()) : -1;
}

void TEditorPageControl::SetTabIndex(int value) {
  FTabIndex = value;
  // While loading, only the index is kept; a later call, such as the one from Resized, applies it.
  if (Loading()) return;
  // A missing page or one with a hidden tab gives way to the first visible tab, and the nested
  // call ends there because that page qualifies. If no tab is visible the index stands, so a page
  // can be shown without any tab.
  if (const TEditorTabSheet* wanted = ActivePage(); (!wanted || !wanted->TabVisible()) && !Tabs().empty())
    return SetActivePage(*Tabs().front());
  const TEditorTabSheet* const active = ActivePage();
  for (TEditorTabSheet* page : Pages()) {
    page->SetBounds(0, kTabHeight, Width(), Height() - kTabHeight);
    page->SetVisible(page == active);
  }
  Invalidate();
}

void TEditorPageControl::Resized() {
  SetTabIndex(FTabIndex);
  TControl::Resized();
}

TRect TEditorPageControl::TabRect(const TEditorTabSheet& page) const {
  const std::vector<TEditorTabSheet*> tabs = Tabs();
  double natural = 0;
  for (const TEditorTabSheet* tab : tabs) natural += FFont.TextWidth(tab->Caption());
  // Crowded tabs give up their padding first, and then share the width by the length of their captions.
  const double padding = std::clamp<double>((Width() - natural) / std::ssize(tabs), 0, kWidestTabPadding);
  const double scale = natural > Width() ? Width() / natural : 1;
  double left = 0;
  for (const TEditorTabSheet* tab : tabs) {
    const double right = left + FFont.TextWidth(tab->Caption()) * scale + padding;
    // Edges are rounded from one running sum, so a tab ends exactly where the next begins.
    if (tab == &page) return {Round(left), 0, Round(right), kTabHeight};
    left = right;
  }
  // A page without a visible tab has an empty rectangle.
  return {};
}

void TEditorPageControl::Paint(TCanvas& canvas) {
  if (Parent() && Parent()->isWindow()) canvas.FillRect({0, 0, Width(), kTabHeight}, clDesk);
  // Drawn before the tabs, so that the active tab's underline covers it.
  canvas.FillRect({0, kTabHeight - 1, Width(), kTabHeight}, clCardEdge);
  for (const TEditorTabSheet* page : Tabs()) {
    TRect tab = TabRect(*page);
    const bool active = page == ActivePage();
    if (active && Focused()) canvas.FillRect(tab, clCardEdge);
    if (active) canvas.FillRect({tab.Left, tab.Bottom - kUnderline, tab.Right, tab.Bottom}, clAccent);
    canvas.Font.Color = active ? clText : clSecondaryText;
    tab.Bottom -= kUnderline;
    canvas.DrawText(page->Caption(), tab, dtSingleLine | dtCenter | dtVCenter | dtNoPrefix | dtEndEllipsis);
  }
}

void TEditorPageControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TControl::MouseDown(button, shift, x, y);
  for (const TEditorTabSheet* page : Tabs()) {
    if (button != mbLeft || !TabRect(*page).Contains(x, y)) continue;
    SetFocus();
    SetActivePage(*page);
  }
}

void TEditorPageControl::KeyDown(int& key, TShiftState shift) {
  TControl::KeyDown(key, shift);
  if (key != Qt::Key_Left && key != Qt::Key_Right) return;
  const std::vector<TEditorTabSheet*> tabs = Tabs();
  // Zeroing the key marks it as used, even when there is no further tab to go to.
  const int step = std::exchange(key, 0) == Qt::Key_Right ? 1 : -1;
  // Steps through the visible tabs only and stops at either end. If the active page has no visible
  // tab, find yields the end, so Left goes to the last tab and Right does nothing.
  const auto index = std::ranges::find(tabs, ActivePage()) - tabs.begin() + step;
  if (index >= 0 && index < std::ssize(tabs)) SetActivePage(*tabs[index]);
}
