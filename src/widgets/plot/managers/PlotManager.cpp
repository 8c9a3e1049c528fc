#include "widgets/plot/managers/PlotManager.h"

#include "platform/Properties.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/managers/PlotMasterManager.h"

TPlotObjectManagerCustom::TPlotObjectManagerCustom(TPlotMasterManager& master, QString baseName, TFactory factory)
    : master(master), baseName(std::move(baseName)), factory(std::move(factory)) {}

TPlotObject& TPlotObjectManagerCustom::ObjectAt(int index) const {
  iCheckIndex(index, Count());
  return *objects[index];
}

TPlotObject* TPlotObjectManagerCustom::FindObject(const QString& name) const {
  const int index = GetIndexByName(name);
  return index < 0 ? nullptr : objects[index].get();
}

int TPlotObjectManagerCustom::GetIndexByName(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (objects[i]->Name().compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int TPlotObjectManagerCustom::GetIndex(const TPlotObject& object) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (objects[i].get() == &object) return i;
  return -1;
}

QString TPlotObjectManagerCustom::GetNextName() const {
  qint64 highest = 0;
  for (const auto& object : objects)
    if (object->Name().startsWith(baseName, Qt::CaseInsensitive))
      highest = std::max<qint64>(highest, object->Name().mid(baseName.size()).toInt());
  return QString("%1 %2").arg(baseName).arg(highest + 1);
}

std::unique_ptr<TPlotObject> TPlotObjectManagerCustom::CreateObject() const { return factory(master.Owner()); }

int TPlotObjectManagerCustom::Insert(std::unique_ptr<TPlotObject> object) {
  const TPlotMasterManager::Delivery delivery(master);
  TPlotObject& added = *objects.emplace_back(std::move(object));
  if (added.Name().isEmpty()) {
    if (!baseName.isEmpty()) added.SetName(GetNextName());
    added.ApplyKindDefaults();
  }
  added.inserted = true;
  master.ObjectInserted(added);
  return GetIndex(added);
}

void TPlotObjectManagerCustom::Delete(int index) {
  const TPlotMasterManager::Delivery delivery(master);
  Remove(ObjectAt(index));
  emit master.OnInvalidateNow();
}

void TPlotObjectManagerCustom::Clear() {
  const TPlotMasterManager::Delivery delivery(master);
  // Counted, because a handler may add an object for each that goes.
  for (int left = Count(); left > 0 && !objects.empty(); --left) Remove(*objects.front());
  emit master.OnInvalidateNow();
}

void TPlotObjectManagerCustom::Remove(TPlotObject& object) {
  emit master.OnRemove(object);
  const int index = GetIndex(object);
  if (index < 0) return;
  std::unique_ptr<TPlotObject> removed = std::move(objects[index]);
  objects.erase(objects.begin() + index);
  removed->inserted = false;
  master.ObjectRemoved(std::move(removed));
}

TValue TPlotObjectManagerCustom::WriteToStream() const {
  std::vector<TPropertyList> items;
  for (const auto& object : objects) items.push_back(iWriteObjectProperties(*object));
  return TValue::Collection(std::move(items));
}

void TPlotObjectManagerCustom::ReadFromStream(const TValue& value) {
  std::vector<std::unique_ptr<TPlotObject>> loaded;
  if (value.GetKind() == TValue::Kind::Collection)
    for (const TPropertyList& item : value.AsCollection()) ReadProperties(*loaded.emplace_back(CreateObject()), item);
  // The objects keep the rows that the stream gives them.
  const TPlotLayoutManager::Suspension suspension(master.LayoutManager);
  Clear();
  for (auto& object : loaded) Insert(std::move(object));
}
