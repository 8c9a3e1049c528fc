#include "widgets/plot/managers/PlotMasterManager.h"

TPlotMasterManager::TPlotMasterManager(TPlotComponent& owner, TPlotObjectManagerCustom::TFactory makeChannel)
    : LayoutManager(owner), ChannelManager(*this, "Channel", std::move(makeChannel)), owner(owner) {
  for (TPlotLayoutObject* marker : LayoutManager.Objects())
    connect(marker, &TPlotObject::OnChange, this, &TPlotMasterManager::OnChange);
}

TPlotObjectManagerCustom* TPlotMasterManager::ManagerOf(TPlotObjectKind kind) {
  TPlotObjectManagerCustom* const byKind[] = {&ChannelManager,  &XAxisManager,   &YAxisManager, &DataCursorManager,
                                              &DataViewManager, &LegendManager,  &LimitManager, &AnnotationManager,
                                              &TableManager,    &ToolBarManager, &LabelManager};
  const auto index = static_cast<std::size_t>(kind);
  return index < std::size(byKind) ? byKind[index] : nullptr;
}

void TPlotMasterManager::SetUserCanEditObjects(bool value) {
  userCanEditObjects = value;
  for (TPlotObject* object : objects) object->UserCanEdit = value;
}

void TPlotMasterManager::SetXYAxesReverse(bool value) {
  LayoutManager.SetXYAxesReverse(value);
  for (TPlotObject* object : objects) object->SetXYAxesReversed(value);
  emit OnInvalidateNow();
}

void TPlotMasterManager::ShowToolBars(bool visible) {
  for (TPlotToolBar* toolBar : ToolBarManager.Items()) toolBar->SetVisible(visible);
}

void TPlotMasterManager::ClearAllData() {
  for (TPlotChannelCustom* channel : ChannelManager.Items()) channel->Clear();
  for (TPlotAxis* axis : XAxisManager.Items()) axis->ResetFirstAlign();
  for (TPlotAxis* axis : YAxisManager.Items()) axis->ResetFirstAlign();
}

void TPlotMasterManager::DeSelectAll() {
  const Delivery delivery(*this);
  for (TPlotObject* object : Objects()) object->SetUserSelected(false);
}

void TPlotMasterManager::ObjectInserted(TPlotObject& object) {
  objects.push_back(&object);
  object.UserCanEdit = userCanEditObjects;
  object.SetXYAxesReversed(LayoutManager.XYAxesReverse());
  if (auto* layoutObject = qobject_cast<TPlotLayoutObject*>(&object)) LayoutManager.NotificationInsert(*layoutObject);
  connect(&object, &TPlotObject::OnChange, this, &TPlotMasterManager::OnChange);
  connect(&object, &TPlotObject::OnInvalidateNow, this, &TPlotMasterManager::OnInvalidateNow);
  connect(&object, &TPlotObject::OnRename, this, [this, &object] { ObjectRenamed(object); });
  connect(&object, &TPlotObject::OnSetFocus, this, [this, &object] { ObjectFocused(object); });
  connect(&object, &TPlotObject::OnEdit, this, [this, &object] { EditProperties(&object); });
  emit OnChange();
  emit OnInsert(object);
  object.DoInsert();
}

void TPlotMasterManager::ObjectRemoved(std::unique_ptr<TPlotObject> removed) {
  TPlotObject& object = *retired.emplace_back(std::move(removed));
  object.disconnect(this);
  std::erase(objects, &object);
  if (auto* layoutObject = qobject_cast<TPlotLayoutObject*>(&object)) LayoutManager.NotificationRemove(*layoutObject);
  for (TPlotObject* other : Objects()) other->NotificationRemove(object);
  emit OnChange();
}

void TPlotMasterManager::ObjectRenamed(TPlotObject& object) {
  for (TPlotObject* each : objects) each->NotificationRename(object);
  emit OnRename(object);
}

void TPlotMasterManager::ObjectFocused(TPlotObject& object) {
  const Delivery delivery(*this);
  for (TPlotObject* other : Objects())
    if (other != &object && object.UserSelected()) other->NotificationSetFocus(object);
}
