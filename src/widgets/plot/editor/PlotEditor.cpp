/*
 * Builds the editor form, owns its pages and passes changes between them and the plot. Insert and
 * remove signals of the master manager go to the page of the object's kind, while UpdateAll
 * refreshes the plot's page and the object pages. Closing ends both: the signals are disconnected
 * and UpdateAll returns at once, although the form itself may live on until it is freed.
 */
#include "widgets/plot/editor/PlotEditor.h"

#include <QScreen>

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/editor/FilePages.h"
#include "widgets/plot/editor/LayoutPage.h"
#include "widgets/plot/editor/controls/EditorLayout.h"
#include "widgets/plot/editor/controls/EditorPageControl.h"
#include "widgets/plot/editor/controls/EditorPickers.h"

namespace {

std::unique_ptr<TObjectPage> MakePage(TPlotEditorForm& form, const TObjectPageInfo& info) {
  switch (info.Kind) {
    case TPlotObjectKind::XAxis:
    case TPlotObjectKind::YAxis:
      return std::make_unique<TAxisPage>(form, info);
    case TPlotObjectKind::Channel:
      return std::make_unique<TChannelPage>(form, info);
    case TPlotObjectKind::Label:
      return std::make_unique<TLabelPage>(form, info);
    default:
      return std::make_unique<TObjectPage>(form, info);
  }
}

}  // namespace

TPlotEditorForm::TPlotEditorForm(TPlotComponent& plot) : TCustomEditorForm(&plot), plot(plot) {
  // Has to come first, because the pages look up their controls by name in their constructors.
  Load("plot/Editor.xml");
  SetBorderStyle(TFormBorderStyle::bsDialog);
  controlPage = std::make_unique<TControlPage>(*this);
  layoutPage = std::make_unique<TLayoutPage>(*this);
  // Each page keeps a reference to its table entry, so the table must outlive the form.
  for (const TObjectPageInfo& info : ObjectPageTable()) objectPages.push_back(MakePage(*this, info));
  FollowPlot();
  connect(this, &TForm::OnClose, this, &TPlotEditorForm::iCustomEditorFormClose);
}

TPlotEditorForm::~TPlotEditorForm() {
  // A form can be destroyed without having been closed. Disconnecting before the event keeps
  // changes made by its handler away from the pages.
  Master().disconnect(this);
  // An exception that left the destructor would end the program.
  IgnoringErrors([this] { emit plot.OnAfterCloseEditor(this); });
}

TPlotMasterManager& TPlotEditorForm::Master() const { return plot.Master(); }

void TPlotEditorForm::FollowPlot() {
  connect(&Master(), &TPlotMasterManager::OnInsert, this, [this](TPlotObject& object) {
    // A handler of the plot's event may have deleted it again already.
    if (TObjectPage* page = PageOf(object); page && object.IsInserted()) page->ObjectInserted(object);
  });
  connect(&Master(), &TPlotMasterManager::OnRemove, this, [this](const TPlotObject& object) {
    if (TObjectPage* page = PageOf(object)) page->ObjectRemoved(object);
  });
  // Only a form that is not modal lets the plot be changed behind it.
  connect(this, &TForm::OnActivate, this, [this] {
    if (FFormStyle == fsStayOnTop) UpdateAll();
  });
}

void TPlotEditorForm::iCustomEditorFormClose() {
  // Text still being typed is committed while the form follows the plot; after the next two lines
  // the pages would no longer be refreshed.
  if (auto* edit = qobject_cast<TEditorEdit*>(TControl::Of(focusWidget()))) edit->CommitText();
  closing = true;
  Master().disconnect(this);
}

void TPlotEditorForm::showEvent(QShowEvent* event) {
  // Spontaneous events come from the window system, as when a minimized window is restored;
  // centering then would undo the user's placement.
  if (event->spontaneous()) return;
  const QPoint center = screen()->geometry().center();
  move(center.x() - OuterWidth() / 2, center.y() - OuterHeight() / 2);
}

void TPlotEditorForm::UpdateAll() {
  if (closing) return;
  controlPage->Refresh();
  for (const auto& page : objectPages) page->Refresh();
}

void TPlotEditorForm::EnableControls(const QString& prefix, bool enable) {
  for (TControl* control : findChildren<TControl*>()) {
    if (!control->Name().startsWith(prefix, Qt::CaseInsensitive) || qobject_cast<TEditorPageControl*>(control) ||
        qobject_cast<TEditorBox*>(control) || qobject_cast<TLabel*>(control))
      continue;
    // Value controls have their own pair of calls, since disabling them also empties them.
    if (auto* field = dynamic_cast<TEditorControl*>(control))
      enable ? field->Enable() : field->Disable();
    else
      control->SetEnabled(enable);
  }
}

TChannelPage& TPlotEditorForm::ChannelPage() const {
  // Neither the search nor the cast is checked: the table must have a channel entry, and MakePage
  // must build a TChannelPage for it.
  return static_cast<TChannelPage&>(**std::ranges::find(objectPages, TPlotObjectKind::Channel, &TObjectPage::Kind));
}

void TPlotEditorForm::ResetChannelStats() { ChannelPage().ResetChannelStats(); }

void TPlotEditorForm::UpdateChannelStats() { ChannelPage().UpdateChannelStats(); }

// Null for a kind that has no page; callers then do nothing.
TObjectPage* TPlotEditorForm::PageOf(const TPlotObject& object) const {
  const auto page = std::ranges::find(objectPages, object.Kind(), &TObjectPage::Kind);
  return page == objectPages.end() ? nullptr : page->get();
}

void TPlotEditorForm::OpenPageOf(const TPlotObject& object) {
  if (TObjectPage* page = PageOf(object)) page->Open(object);
}

// The title is recognized by its place as the first label, not by a property of its own.
bool TPlotEditorForm::IsTitle(const TPlotObject& object) const { return &object == Master().LabelManager.First(); }

void TPlotEditorForm::RemoveObject(const TPlotObject& object) {
  if (IsTitle(object)) return;
  // The object may no longer exist after this call, so nothing below may use it. The removal
  // signal refreshes just the page of its kind; UpdateAll brings the others up to date.
  Master().ManagerOf(object.Kind())->Delete(object.Index());
  UpdateAll();
}

// Reaches the pickers that exist at the time of the call; one added later would need another call.
void TPlotEditorForm::SetFormTranslationMethod(const TFormTranslationMethod& method) {
  for (TEditorValueConverterPicker* picker : findChildren<TEditorValueConverterPicker*>())
    picker->SetTranslationMethod(method);
}
