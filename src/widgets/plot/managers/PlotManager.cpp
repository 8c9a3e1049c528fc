/*
 * Keeps plot objects in lists, finds and names them, and passes events on to them. In an owned
 * manager, Insert takes ownership and announces the object through the master, and
 * NotificationInsert puts it into the list; Remove takes it out of both and hands it to the
 * master. Event handlers may delete objects or even the plot. Rounds that can meet such a handler
 * therefore run over a Snapshot and ask a Delivery before they go on.
 */
#include "widgets/plot/managers/PlotManager.h"

#include "platform/Properties.h"
#include "widgets/plot/core/PlotClasses.h"
#include "widgets/plot/core/PropertyText.h"
#include "widgets/plot/managers/PlotMasterManager.h"

TPlotObjectManagerCustom::TPlotObjectManagerCustom(TPlotMasterManager& master, QString baseName)
    : master(master), baseName(std::move(baseName)) {}

TPlotObject& TPlotObjectManagerCustom::ObjectAt(int index) const {
  iCheckIndex(index, Count());
  return *list[index];
}

TPlotObject* TPlotObjectManagerCustom::FindObject(const QString& name) const {
  const int index = GetIndexByName(name);
  return index < 0 ? nullptr : list[index];
}

// Upper and lower case are the same here, and the first of several equal names is found.
int TPlotObjectManagerCustom::GetIndexByName(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (list[i]->Name().compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// Goes by identity, not by name. InsertObject admits no object twice, so searching from the end,
// where new ones are, gives the same index.
int TPlotObjectManagerCustom::GetIndex(const TPlotObject& object) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (list[i] == &object) return i;
  return -1;
}

// Goes on from the highest number and fills no gaps: with the base name "Channel", "Channel 2" and
// "Channel 7" lead to "Channel 8". A rest that is no number counts as 0, so the first name ends in
// 1. The 64 bits keep the addition from overflowing at the highest int.
QString TPlotObjectManagerCustom::GetNextName() const {
  qint64 highest = 0;
  for (const TPlotObject* object : list)
    if (object->Name().startsWith(baseName, Qt::CaseInsensitive))
      highest = std::max<qint64>(highest, object->Name().mid(baseName.size()).toInt());
  return QString("%1 %2").arg(baseName).arg(highest + 1);
}

bool TPlotObjectManagerCustom::InsertObject(TPlotObject& object) {
  // A false tells NotificationInsert to leave a known object alone, so that it is not set up a
  // second time.
  if (GetIndex(object) >= 0) return false;
  list.push_back(&object);
  return true;
}

void TPlotObjectManagerCustom::NotificationRemove(TPlotObject& sender) {
  const int index = GetIndex(sender);
  if (index < 0) return;
  // The entry goes first, so ObjectRemoved already finds the list without it.
  list.erase(list.begin() + index);
  ObjectRemoved(sender);
}

void TPlotObjectManagerCustom::NotificationRename(const TPlotObject& sender) const {
  for (TPlotObject* object : Snapshot()) object->NotificationRename(sender);
}

void TPlotObjectManagerCustom::NotificationSetFocus(TPlotObject& sender) const {
  // An object's own selection is no news to it. The others lose theirs, and a lost-focus handler may delete the plot.
  const TPlotMasterManager::Delivery delivery(master);
  for (TPlotObject* object : Snapshot())
    if (delivery.MayGoOn() && object != &sender) object->NotificationSetFocus(sender);
}

// Takes out just the entry: the object itself is not destroyed, and ObjectRemoved is not called.
// ObjectAt checks the index first.
void TPlotObjectManagerCustom::Delete(int index) { list.erase(list.begin() + GetIndex(ObjectAt(index))); }

// Stores the objects in list order, in the form that ReadFromStream takes apart again.
TValue TPlotObjectManagerCustom::WriteToStream() const {
  std::vector<TPropertyList> items;
  for (TPlotObject* object : list) items.push_back(iWriteObjectProperties(*object));
  return TValue::Collection(std::move(items));
}

TPlotObjectOwnedManager::TPlotObjectOwnedManager(TPlotMasterManager& master, QString baseName, TFactory factory)
    : TPlotObjectManagerCustom(master, std::move(baseName)), factory(std::move(factory)) {}

std::unique_ptr<TPlotObject> TPlotObjectOwnedManager::CreateObject() const { return factory(master.Owner()); }

int TPlotObjectOwnedManager::Insert(std::unique_ptr<TPlotObject> object) {
  const TPlotMasterManager::Delivery delivery(master);
  // Owned before it is announced, so that a handler that removes it at once finds it in `owned`.
  TPlotObject& added = *owned.emplace_back(std::move(object));
  master.ObjectInserted(added);
  // A handler that deleted the plot leaves no index to answer.
  return delivery.MayGoOn() ? GetIndex(added) : -1;
}

void TPlotObjectOwnedManager::NotificationInsert(TPlotObject& sender) {
  if (!Accepts(sender) || !InsertObject(sender)) return;
  // An empty name marks a new object. One that arrives with a name, as a loaded one may, keeps it
  // and is not given the defaults of its kind.
  if (sender.Name().isEmpty()) {
    if (!GetBaseName().isEmpty()) sender.SetName(GetNextName());
    sender.ApplyKindDefaults();
  }
  MarkInserted(sender, true);
}

void TPlotObjectOwnedManager::NotificationRemove(TPlotObject& sender) {
  // The sender may belong to another manager. The objects here still hear that it goes, and the
  // base method then finds no entry to take out.
  for (TPlotObject* object : Snapshot())
    if (object != &sender) object->NotificationRemove(sender);
  TPlotObjectManagerCustom::NotificationRemove(sender);
}

void TPlotObjectOwnedManager::Delete(int index) {
  const TPlotMasterManager::Delivery delivery(master);
  Remove(ObjectAt(index));
  // The master may be gone along with the plot, so it is asked for a repaint only if the delivery
  // may go on.
  if (delivery.MayGoOn()) emit master.OnInvalidateNow();
}

void TPlotObjectOwnedManager::Clear() {
  const TPlotMasterManager::Delivery delivery(master);
  // Counted, because a handler may add an object for each that goes.
  for (int left = Count(); left > 0 && delivery.MayGoOn() && !list.empty(); --left) Remove(*list.front());
  if (delivery.MayGoOn()) emit master.OnInvalidateNow();
}

void TPlotObjectOwnedManager::Remove(TPlotObject& object) {
  // The remove event's handler may delete the plot, and this manager with it.
  const TPlotMasterManager::Delivery delivery(master);
  // Sent while the object is still owned and listed, so a handler sees it in its place.
  emit master.OnRemove(object);
  if (!delivery.MayGoOn()) return;
  const auto found = std::ranges::find(owned, &object, &std::unique_ptr<TPlotObject>::get);
  // The handler may have removed the object itself. The inner call has then done all the work, and
  // nothing is reported twice.
  if (found == owned.end()) return;
  // Held here once its entry in `owned` is erased, so that the object outlives the notifications
  // below. The master takes it over at the end.
  std::unique_ptr<TPlotObject> removed = std::move(*found);
  owned.erase(found);
  // Out of its own list before the others hear of it, so that none of them finds it there.
  TPlotObjectManagerCustom::NotificationRemove(object);
  MarkInserted(object, false);
  master.ObjectRemoved(std::move(removed));
}

void TPlotObjectOwnedManager::ReadFromStream(const TValue& value) {
  // Everything is created and read before Clear, so a stream that fails halfway leaves the present
  // objects untouched. A value that is no collection leaves this list empty, and the manager is
  // just cleared.
  std::vector<std::unique_ptr<TPlotObject>> loaded;
  if (value.GetKind() == TValue::Kind::Collection)
    for (const TPropertyList& item : value.AsCollection()) ReadProperties(*loaded.emplace_back(CreateObject()), item);
  // The objects keep the rows that the stream gives them.
  const TPlotLayoutManager::Suspension suspension(master.LayoutManager);
  Clear();
  for (auto& object : loaded) Insert(std::move(object));
}

std::unique_ptr<TPlotObject> TPlotObjectManager::CreateObject() const {
  throw EException("Object Manager does not support creation of objects");
}

void TPlotObjectManager::ForSelected(const std::function<void(TPlotObject&)>& deliver) const {
  // Any handler may delete any object, the one that raised the event included: the delivery keeps them in memory
  // until the round is over, and one that has left the plot is passed over.
  const TPlotMasterManager::Delivery delivery(master);
  // The delivery is asked first, because an object that has left the plot is not to be questioned
  // further. The selection is read when its turn comes, so an object that an earlier handler
  // deselected gets nothing.
  for (TPlotObject* object : Snapshot())
    if (delivery.MayGoOn(*object) && object->UserSelected()) deliver(*object);
}

void TPlotObjectManager::ClearAllUserSelections() const {
  // A handler that deletes the plot ends the round.
  const TPlotMasterManager::Delivery delivery(master);
  for (TPlotObject* object : Snapshot())
    if (delivery.MayGoOn()) object->SetUserSelected(false);
}

void TPlotObjectManager::SetShiftState(TShiftState shift) const {
  for (TPlotObject* object : list) object->SetShiftState(shift);
}

void TPlotObjectManager::MouseDownFocusObjects(const TPlotMouseData& mouse) const {
  ForSelected([&](TPlotObject& object) { object.iMouseDown(mouse); });
}

void TPlotObjectManager::MouseMoveFocusObjects(const TPlotMouseData& mouse) const {
  ForSelected([&](TPlotObject& object) {
    // iMouseMove needs a hint to fill in, but nothing reads it here.
    TPlotHintData hint;
    object.iMouseMove(hint, mouse);
  });
}

void TPlotObjectManager::MouseUpFocusObjects(const TPlotMouseData& mouse) const {
  ForSelected([&](TPlotObject& object) { object.iMouseUp(mouse); });
}

void TPlotObjectManager::KeyDownFocusObjects(int key, TShiftState shift) const {
  ForSelected([&](TPlotObject& object) { object.iKeyDown(key, shift); });
}

bool TPlotObjectManager::MouseWheelFocusObjects(int wheelDelta, const TPlotMouseData& mouse) const {
  bool handled = false;
  // The call stands to the left of the `||`, so each selected object gets the wheel even after
  // another has handled it. The other way round, the first to handle it would keep it from the
  // rest.
  ForSelected([&](TPlotObject& object) { handled = object.iMouseWheel(wheelDelta, mouse) || handled; });
  return handled;
}

// Cuts these three signals off from all their receivers, so that what the objects still do on the
// way down starts no repaint or new layout. The objects stay in the list, and their other signals
// stay connected.
void TPlotObjectManager::ShutDownSetup() const {
  for (TPlotObject* object : list) {
    QObject::disconnect(object, &TPlotObject::OnChange, nullptr, nullptr);
    QObject::disconnect(object, &TPlotObject::OnLayoutChange, nullptr, nullptr);
    QObject::disconnect(object, &TPlotObject::OnInvalidateNow, nullptr, nullptr);
  }
}
