// What the owned parts of the controls in this folder share: copying, lists of items, and the version property.
#pragma once

#include <QPointer>
#include <QScopeGuard>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Properties.h"

/// A Version property that accepts what a form has stored and drops it.
#define PUBLISHED_VERSION(text)                                                \
  PUBLISHED_ACCESSORS(QString, Version)                                        \
  QString Version() const { return QStringLiteral(text); }                     \
  quint32 GetVersionNr() const { return VersionNumber(QStringLiteral(text)); } \
  void SetVersion(const QString&) {}

/// "1.1.0.0" as 0x01010000: one byte for each part, the first the most significant.
quint32 VersionNumber(const QString& version);

/// An owned sub-object, whose setter copies the given one by its Assign.
#define PUBLISHED_PART(Type, Name) \
  PUBLISHED_OBJECT(Type, Name)     \
  void Set##Name(const Type* source) { F##Name.Assign(source); }

/// Copies the published properties through the target's setters, pictures and other sub-objects included.
void CopyPublished(QObject& target, const QObject& source, const QStringList& except = {});

/// Throws EConvertError unless `source` is of the target's class.
void RequireAssignable(const QObject& target, const QObject* source);

/// A part whose changes can be held back and reported as one.
class TNotifyingPersistent : public TPersistent {
  Q_OBJECT

 public:
  using TPersistent::TPersistent;
  void BeginUpdate() { ++updateCount; }
  void EndUpdate();
  /// Raises OnChange unless an update is open.
  void Changed();
  /// Copies a part of the same class with one OnChange; throws EConvertError for anything else.
  void Assign(const QObject* source);

 protected:
  void PropertyChanged() override { Changed(); }

 private:
  int updateCount = 0;
};

/// The signal of TPartCollection, which as a template cannot declare one.
class TPartCollectionEvents : public TNotifyingPersistent {
  Q_OBJECT

 signals:
  /// Just before the item goes.
  void OnDeleteItem(QObject* sender, int index);
};

/// An owned list of parts that raises OnChange when the list or one of its items changes.
template <class Item>
class TPartCollection : public TPartCollectionEvents {
 public:
  int Count() const { return static_cast<int>(items.size()); }
  /// Throws EException for an index out of range.
  Item& operator[](int index) const { return *items[Checked(index, Count())]; }
  Item& Add() { return Insert(Count()); }
  Item& Insert(int index) { return Adopt(Checked(index, Count() + 1), std::make_unique<Item>()); }
  /// The handler of OnDeleteItem may delete the list's owner, and the list with it.
  void Delete(int index) {
    const QPointer<QObject> alive(this);
    emit OnDeleteItem(this, Checked(index, Count()));
    if (!alive) return;
    items.erase(items.begin() + Checked(index, Count()));
    Changed();
  }
  void Clear() {
    const QPointer<QObject> alive(this);
    BeginUpdate();
    while (alive && !items.empty()) Delete(Count() - 1);
    if (alive) EndUpdate();
  }
  void Assign(const TPartCollection& source) {
    if (&source != this) Refill(source.items, [](Item& item, const auto& other) { item.Assign(other.get()); });
  }

  /// Offers the list to forms and streams as the collection property `name` of its owner.
  void Define(TFiler& filer, const QString& name) {
    const auto read = [this](const TValue& value) { Refill(value.AsCollection(), ReadProperties); };
    const auto write = [this] {
      std::vector<TPropertyList> stored;
      for (const auto& item : items) stored.push_back(WriteProperties(*item));
      return TValue::Collection(std::move(stored));
    };
    filer.DefineProperty(name, read, write, Count() > 0);
  }

 private:
  static int Checked(int index, int limit) {
    if (index < 0 || index >= limit) throw EException(QString("List index out of bounds (%1)").arg(index));
    return index;
  }
  Item& Adopt(int index, std::unique_ptr<Item> made) {
    Item& item = **items.insert(items.begin() + index, std::move(made));
    connect(&item, &TPersistent::OnChange, this, &TNotifyingPersistent::Changed);
    Changed();
    return item;
  }
  /// The new items are made and filled before the old ones go, so that a source that fails leaves the list as it was.
  void Refill(const auto& sources, const auto& fill) {
    std::vector<std::unique_ptr<Item>> made;
    for (const auto& source : sources) fill(*made.emplace_back(std::make_unique<Item>()), source);
    BeginUpdate();
    const auto end = qScopeGuard([this] { EndUpdate(); });
    Clear();
    for (auto& item : made) Adopt(Count(), std::move(item));
  }

  std::vector<std::unique_ptr<Item>> items;
};
