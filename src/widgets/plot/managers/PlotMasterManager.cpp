#include "widgets/plot/managers/PlotMasterManager.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/editor/FilePages.h"
#include "widgets/plot/editor/PlotEditor.h"

namespace {

constexpr int kChannelColors[] = {clRed,    clYellow, clBlue,   clFuchsia, clAqua,   clLime,   clWhite,  clMaroon,
                                  clGreen,  clOlive,  clNavy,   clPurple,  clTeal,   clGray,   0x0000C0, 0x00C000,
                                  0x00C0C0, 0xC00000, 0xC000C0, 0xC0C000,  clSilver, 0x0080FF, 0x8000FF, 0x8080FF,
                                  0xFF0080, 0xFF8000, 0xFF8080, 0x00FF80,  0x80FF00, 0x80FF80};

}  // namespace

TColor TPlotChannelManager::GetNextChannelColor() const {
  if (Count() < 2) return clRed;
  std::vector<TPlotColorCountObject> palette;
  for (const int color : kChannelColors) palette.push_back({TColor(color)});
  for (const TPlotChannelCustom* channel : Items()) {
    const auto entry = std::ranges::find(palette, channel->Color(), &TPlotColorCountObject::Color);
    if (entry != palette.end()) ++entry->Count;
  }
  // The first of the least used, in palette order.
  return std::ranges::min(palette, {}, &TPlotColorCountObject::Count).Color;
}

TPlotMasterManager::TPlotMasterManager(TPlotComponent& owner, TPlotObjectManagerCustom::TFactory makeChannel)
    : LayoutManager(owner), ChannelManager(*this, std::move(makeChannel)), owner(owner) {
  for (TPlotLayoutObject* marker : LayoutManager.Objects())
    connect(marker, &TPlotObject::OnChange, this, &TPlotMasterManager::ObjectChanged);
  ChannelManager.XAxisManager = DataViewManager.XAxisManager = LimitManager.XAxisManager = &XAxisManager;
  ChannelManager.YAxisManager = DataViewManager.YAxisManager = LimitManager.YAxisManager = &YAxisManager;
  DataCursorManager.ChannelManager = &ChannelManager;
  DataCursorManager.DataViewManager = &DataViewManager;
}

TPlotMasterManager::~TPlotMasterManager() {
  watch->Master = nullptr;
  ObjectManager.ShutDownSetup();
  watch->Retired.clear();
}

TPlotObjectOwnedManager* TPlotMasterManager::ManagerOf(TPlotObjectKind kind) {
  TPlotObjectOwnedManager* const byKind[] = {&ChannelManager,  &XAxisManager,   &YAxisManager, &DataCursorManager,
                                             &DataViewManager, &LegendManager,  &LimitManager, &AnnotationManager,
                                             &TableManager,    &ToolBarManager, &LabelManager};
  const auto index = static_cast<std::size_t>(kind);
  return index < std::size(byKind) ? byKind[index] : nullptr;
}

std::vector<TPlotObjectOwnedManager*> TPlotMasterManager::OwnedManagers() {
  return {&ToolBarManager,  &LegendManager,     &TableManager, &XAxisManager, &YAxisManager,     &ChannelManager,
          &DataViewManager, &DataCursorManager, &LimitManager, &LabelManager, &AnnotationManager};
}

void TPlotMasterManager::SetUserCanEditObjects(bool value) {
  userCanEditObjects = value;
  for (TPlotObject* object : Objects()) object->UserCanEdit = value;
}

void TPlotMasterManager::SetXYAxesReverse(bool value) {
  LayoutManager.SetXYAxesReverse(value);
  for (TPlotObject* object : Objects()) object->SetXYAxesReversed(value);
  emit OnInvalidateNow();
}

void TPlotMasterManager::ShowToolBars(bool visible) {
  for (TPlotToolBar* toolBar : ToolBarManager.Items()) toolBar->SetVisible(visible);
}

void TPlotMasterManager::ClearAllData() {
  // Every channel is cleared, also when the log of one before it could not be written out.
  TFirstFailure failure;
  for (TPlotChannelCustom* channel : ChannelManager.Items()) failure.Run([channel] { channel->Clear(); });
  for (TPlotAxis* axis : XAxisManager.Items()) axis->ResetFirstAlign();
  for (TPlotAxis* axis : YAxisManager.Items()) axis->ResetFirstAlign();
  failure.Throw();
}

void TPlotMasterManager::DeSelectAll() {
  const Delivery delivery(*this);
  ObjectManager.ClearAllUserSelections();
}

void TPlotMasterManager::TranslateForm(TForm& form) const {
  ::TranslateForm(form, [this](const QString& text) { return TranslationManager.FindReplacement(text); });
}

void TPlotMasterManager::BasicPropertyChanged() {
  TPlotEditorForm* form = owner.EditorForm();
  if (form && !form->IsClosing()) form->ControlPage().StoreAll();
}

void TPlotMasterManager::ObjectInserted(TPlotObject& object) {
  const Delivery delivery(*this);  // the add event's handler may delete the plot
  ObjectManager.NotificationInsert(object);
  object.SetXYAxesReversed(LayoutManager.XYAxesReverse());
  if (auto* layoutObject = qobject_cast<TPlotLayoutObject*>(&object)) LayoutManager.NotificationInsert(*layoutObject);
  if (TPlotObjectOwnedManager* manager = ManagerOf(object.Kind())) manager->NotificationInsert(object);
  object.UserCanEdit = userCanEditObjects;
  connect(&object, &TPlotObject::OnChange, this, &TPlotMasterManager::ObjectChanged);
  connect(&object, &TPlotObject::OnInvalidateNow, this, &TPlotMasterManager::OnInvalidateNow);
  connect(&object, &TPlotObject::OnRename, this, [this, &object] { ObjectRenamed(object); });
  connect(&object, &TPlotObject::OnSetFocus, this, [this, &object] { ObjectFocused(object); });
  connect(&object, &TPlotObject::OnEdit, this, [this, &object] { EditObject(object); });
  emit OnChange();
  emit OnInsert(object);
  if (delivery.MayGoOn()) object.DoInsert();
}

void TPlotMasterManager::ObjectRemoved(std::unique_ptr<TPlotObject> removed) {
  TPlotObject& object = *watch->Retired.emplace_back(std::move(removed));
  object.disconnect(this);
  ObjectManager.NotificationRemove(object);
  if (auto* layoutObject = qobject_cast<TPlotLayoutObject*>(&object)) LayoutManager.NotificationRemove(*layoutObject);
  for (TPlotObjectOwnedManager* manager : OwnedManagers()) manager->NotificationRemove(object);
  emit OnChange();
}

void TPlotMasterManager::ObjectRenamed(TPlotObject& object) {
  for (TPlotObjectOwnedManager* manager : OwnedManagers()) manager->NotificationRename(object);
  emit OnRename(object);
}

void TPlotMasterManager::ObjectFocused(TPlotObject& object) {
  const Delivery delivery(*this);
  if (!object.UserSelected()) return;
  for (TPlotObjectOwnedManager* manager : OwnedManagers())
    if (delivery.MayGoOn()) manager->NotificationSetFocus(object);
}
