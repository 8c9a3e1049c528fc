// The ordered lists in which a plot owns its objects, one for each kind.
#pragma once

#include <memory>

#include "widgets/plot/objects/PlotObject.h"

class TPlotMasterManager;

/// What every manager does, whatever it holds.
class TPlotObjectManagerCustom {
 public:
  using TFactory = std::function<std::unique_ptr<TPlotObject>(TPlotComponent&)>;

  /// Objects are named after `baseName`; an empty one leaves them unnamed.
  TPlotObjectManagerCustom(TPlotMasterManager& master, QString baseName, TFactory factory);

  int Count() const { return static_cast<int>(objects.size()); }
  const QString& GetBaseName() const { return baseName; }
  /// Throws EException for an index out of range.
  TPlotObject& ObjectAt(int index) const;
  /// Names are compared ignoring case; null or -1 when there is no such object.
  TPlotObject* FindObject(const QString& name) const;
  int GetIndexByName(const QString& name) const;
  int GetIndex(const TPlotObject& object) const;
  /// The first object's name; empty when there is none.
  QString FirstName() const { return objects.empty() ? QString() : objects.front()->Name(); }
  /// The base name with a number above all those in use.
  QString GetNextName() const;

  /// A new object that is in no list yet and whose notices go nowhere.
  std::unique_ptr<TPlotObject> CreateObject() const;
  /// Appends and announces the object, and answers its index. One without a name gets its kind's defaults.
  int Insert(std::unique_ptr<TPlotObject> object);
  int Add() { return Insert(CreateObject()); }
  /// Announces the removal while the object is still whole, then destroys it.
  void Delete(int index);
  void Clear();

  TValue WriteToStream() const;
  /// Replaces the objects by those of a collection, and by none for any other value. A failure changes nothing.
  void ReadFromStream(const TValue& value);

 protected:
  std::vector<std::unique_ptr<TPlotObject>> objects;

 private:
  void Remove(TPlotObject& object);

  TPlotMasterManager& master;
  QString baseName;
  TFactory factory;
};

template <class T>
std::unique_ptr<TPlotObject> MakePlotObject(TPlotComponent& plot) {
  return std::make_unique<T>(plot);
}

/// A manager with typed access to its objects.
template <class T>
class TPlotManager : public TPlotObjectManagerCustom {
 public:
  TPlotManager(TPlotMasterManager& master, QString baseName, TFactory factory = MakePlotObject<T>)
      : TPlotObjectManagerCustom(master, std::move(baseName), std::move(factory)) {}

  T& GetItem(int index) const { return static_cast<T&>(ObjectAt(index)); }
  T* GetObjectByName(const QString& name) const { return static_cast<T*>(FindObject(name)); }
  T* First() const { return objects.empty() ? nullptr : &GetItem(0); }
  /// A copy of the list, so that a loop may go on while event handlers add and delete.
  std::vector<T*> Items() const {
    std::vector<T*> items;
    items.reserve(objects.size());
    for (const auto& object : objects) items.push_back(static_cast<T*>(object.get()));
    return items;
  }
};
