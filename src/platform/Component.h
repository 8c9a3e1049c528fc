// The base classes of everything that has published properties and can be loaded from a form.
#pragma once

#include <QObject>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Errors.h"
#include "platform/PropertyTree.h"
#include "platform/Published.h"

class QWidget;

/// Collects the stored properties of an object that are not published ones.
class TFiler {
 public:
  struct Definition {
    QString Name;
    std::function<void(const TValue&)> Read;
    std::function<TValue()> Write;  // empty when nothing is to be written
  };

  explicit TFiler(bool reading) : reading(reading) {}
  bool Reading() const { return reading; }
  /// `write` is called only when `hasData`; a property that is only ever read needs neither.
  void DefineProperty(QString name, std::function<void(const TValue&)> read, std::function<TValue()> write = {},
                      bool hasData = true) {
    definitions.push_back({std::move(name), std::move(read), hasData ? std::move(write) : nullptr});
  }
  const std::vector<Definition>& Definitions() const { return definitions; }

 private:
  bool reading;
  std::vector<Definition> definitions;
};

/// What a QObject overrides to take part in streaming.
class TStreamable {
 public:
  virtual ~TStreamable() = default;

  /// Called on writing, and on reading for each name that is not a published property.
  virtual void DefineProperties(TFiler&) {}
  /// False keeps a published property out of streams and property texts.
  virtual bool IsStored(const char* /*propertyName*/) const { return true; }

  /// True from a component's creation by the loader until its Loaded().
  bool Loading() const { return loading; }
  void BeginLoading() { loading = true; }
  void AbandonLoading() { loading = false; }
  void EndLoading() {
    loading = false;
    Loaded();
  }

 protected:
  /// Called once the whole form is read and its references are resolved, before handlers are bound.
  virtual void Loaded() {}

 private:
  bool loading = false;
};

/// An object with published properties that tells its owner when one changes.
class TPersistent : public QObject, public TStreamable {
  Q_OBJECT

 public:
  explicit TPersistent(QObject* owner = nullptr) : QObject(owner) {}

 signals:
  void OnChange(QObject* sender);

 protected:
  virtual void PropertyChanged() { emit OnChange(this); }
};

/// A named part of a form that has no window of its own, such as a timer.
class TComponent : public TPersistent {
  Q_OBJECT
  UNPUBLISHED_EVENTS(OnChange)  // the change notice is for owners, not for forms
  PUBLISHED_THEN(int, Tag, , 0)

  using TPersistent::TPersistent;
  QString Name() const { return objectName(); }
};

using TComponentFactory = QObject* (*)(QObject* parent);
bool RegisterComponentClass(const QMetaObject& type, TComponentFactory create, bool needsWidgetParent);

template <class T>
bool RegisterClass() {
  using Parent = std::conditional_t<std::is_base_of_v<QWidget, T>, QWidget, QObject>;
  const TComponentFactory create = [](QObject* parent) -> QObject* { return new T(static_cast<Parent*>(parent)); };
  return RegisterComponentClass(T::staticMetaObject, create, std::is_base_of_v<QWidget, T>);
}

/// In a class's source file: lets forms name the class. A control is constructed with its parent widget, any other
/// component with its owner.
#define REGISTER_CLASS(Type) [[maybe_unused]] static const bool kRegistered##Type = RegisterClass<Type>()
