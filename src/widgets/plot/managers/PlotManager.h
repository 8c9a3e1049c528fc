// The ordered lists in which a plot keeps its objects: one that owns the objects of each kind, and one of them all.
#pragma once

#include <memory>

#include "widgets/plot/objects/PlotObject.h"

class TPlotMasterManager;

/// What every manager does, whatever it holds. The list is in the order of arrival, holds no object twice, and does
/// not own what it holds.
class TPlotObjectManagerCustom {
 public:
  using TFactory = std::function<std::unique_ptr<TPlotObject>(TPlotComponent&)>;

  /// Objects are named after `baseName`; an empty one leaves them unnamed.
  TPlotObjectManagerCustom(TPlotMasterManager& master, QString baseName);
  TPlotObjectManagerCustom(const TPlotObjectManagerCustom&) = delete;
  virtual ~TPlotObjectManagerCustom() = default;

  int Count() const { return static_cast<int>(list.size()); }
  const QString& GetBaseName() const { return baseName; }
  /// Throws EException for an index out of range.
  TPlotObject& ObjectAt(int index) const;
  TPlotObject& GetItem(int index) const { return ObjectAt(index); }
  /// Names are compared ignoring case; null or -1 when there is no such object.
  TPlotObject* FindObject(const QString& name) const;
  TPlotObject* GetObjectByName(const QString& name) const { return FindObject(name); }
  int GetIndexByName(const QString& name) const;
  int GetIndex(const TPlotObject& object) const;
  /// The first object's name; empty when there is none.
  QString FirstName() const { return list.empty() ? QString() : list.front()->Name(); }
  /// The base name with a number above all those in use.
  QString GetNextName() const;

  /// A new object that is in no list yet and whose notices go nowhere.
  virtual std::unique_ptr<TPlotObject> CreateObject() const = 0;
  /// Appends the object unless the list holds it already; answers whether it did.
  bool InsertObject(TPlotObject& object);
  /// An object has joined the plot.
  virtual void NotificationInsert(TPlotObject& sender) = 0;
  /// An object is leaving the plot: it leaves the list, if it is there.
  virtual void NotificationRemove(TPlotObject& sender);
  /// Tells every object held that `sender` has a new name.
  void NotificationRename(const TPlotObject& sender) const;
  /// Tells every other object held that `sender` has been selected.
  void NotificationSetFocus(TPlotObject& sender) const;
  /// Takes the entry out of the list; the object stays where it is.
  virtual void Delete(int index);
  virtual void Clear() {}

  /// Whether a stream holds the manager's collection: only when it has objects.
  bool DoWriteToStream() const { return Count() > 0; }
  TValue WriteToStream() const;

 protected:
  /// Called with the object just taken out of the list.
  virtual void ObjectRemoved(TPlotObject& /*object*/) {}
  static void MarkInserted(TPlotObject& object, bool inserted) { object.inserted = inserted; }
  /// A copy of the list, so that a loop may go on while event handlers add and delete.
  std::vector<TPlotObject*> Snapshot() const { return list; }

  TPlotMasterManager& master;
  std::vector<TPlotObject*> list;

 private:
  QString baseName;
};

/// A manager that owns its objects: deleting or clearing frees them, as does the manager's end.
class TPlotObjectOwnedManager : public TPlotObjectManagerCustom {
 public:
  TPlotObjectOwnedManager(TPlotMasterManager& master, QString baseName, TFactory factory);

  std::unique_ptr<TPlotObject> CreateObject() const override;
  /// Takes the object and announces it; one of the manager's kind joins the list, and gets the kind's defaults when
  /// it has no name. Answers its index.
  int Insert(std::unique_ptr<TPlotObject> object);
  int Add() { return Insert(CreateObject()); }
  /// Accepts an object of the manager's class only, and gives one without a name its name and its kind's defaults.
  void NotificationInsert(TPlotObject& sender) override;
  /// Tells the other objects first, so that they let go of `sender`.
  void NotificationRemove(TPlotObject& sender) override;
  /// Announces the removal while the object is still whole, then frees it.
  void Delete(int index) override;
  void Clear() override;
  /// Replaces the objects by those of a collection, and by none for any other value. A failure changes nothing.
  void ReadFromStream(const TValue& value);

 protected:
  virtual bool Accepts(const TPlotObject& object) const = 0;
  const TFactory& Factory() const { return factory; }
  void SetFactory(TFactory value) { factory = std::move(value); }

 private:
  void Remove(TPlotObject& object);

  std::vector<std::unique_ptr<TPlotObject>> owned;
  TFactory factory;
};

template <class T>
std::unique_ptr<TPlotObject> MakePlotObject(TPlotComponent& plot) {
  return std::make_unique<T>(plot);
}

/// An owning manager with typed access to its objects.
template <class T>
class TPlotManager : public TPlotObjectOwnedManager {
 public:
  TPlotManager(TPlotMasterManager& master, QString baseName, TFactory factory = MakePlotObject<T>)
      : TPlotObjectOwnedManager(master, std::move(baseName), std::move(factory)) {}

  // Each throws EInvalidCast where it meets an object of another class, which InsertObject may have added.
  T& GetItem(int index) const { return PlotObjectCast<T>(ObjectAt(index)); }
  /// Null when no object has the name.
  T* GetObjectByName(const QString& name) const {
    TPlotObject* const found = FindObject(name);
    return found ? &PlotObjectCast<T>(*found) : nullptr;
  }
  T* First() const { return list.empty() ? nullptr : &GetItem(0); }
  /// A copy of the list, so that a loop may go on while event handlers add and delete.
  std::vector<T*> Items() const {
    std::vector<T*> items;
    items.reserve(list.size());
    for (TPlotObject* object : list) items.push_back(&PlotObjectCast<T>(*object));
    return items;
  }

 protected:
  bool Accepts(const TPlotObject& object) const override { return qobject_cast<const T*>(&object) != nullptr; }
};

/// Every object of the plot, of every kind, in the order of arrival. It hands the plot's input to the objects that the
/// user has selected. It owns nothing and makes nothing.
class TPlotObjectManager : public TPlotObjectManagerCustom {
 public:
  explicit TPlotObjectManager(TPlotMasterManager& master) : TPlotObjectManagerCustom(master, "n/a") {}

  /// Throws EException: objects come to this list from the managers of their kinds.
  std::unique_ptr<TPlotObject> CreateObject() const override;
  void NotificationInsert(TPlotObject& sender) override { InsertObject(sender); }
  std::vector<TPlotObject*> Objects() const { return list; }

  void ClearAllUserSelections() const;
  /// Hands the keys held at the plot's mouse input to every object.
  void SetShiftState(TShiftState shift) const;
  // Each hands the input, as it came, to every selected object.
  void MouseDownFocusObjects(const TPlotMouseData& mouse) const;
  /// Each object gets a hint record of its own.
  void MouseMoveFocusObjects(const TPlotMouseData& mouse) const;
  void MouseUpFocusObjects(const TPlotMouseData& mouse) const;
  void KeyDownFocusObjects(int key, TShiftState shift) const;
  /// Every selected object gets the turn; true when any of them took it.
  bool MouseWheelFocusObjects(int wheelDelta, const TPlotMouseData& mouse) const;
  /// Cuts every object's change notices, so that a plot being destroyed hears nothing from the objects it frees.
  void ShutDownSetup() const;
  /// Hands the input to each selected object that is still in the plot.
  void ForSelected(const std::function<void(TPlotObject&)>& deliver) const;
};
