// Event handlers by name, and their binding to the events that a form resource names.
#pragma once

#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "platform/PropertyTree.h"

/// The handlers that a form may name. A handler is a member function that takes the sender, as a reference to the
/// class it expects, and then the event's other arguments; it may leave arguments off the end.
class THandlers {
 public:
  struct Handler {
    const QMetaObject* SenderClass = &QObject::staticMetaObject;
    std::vector<QMetaType> Arguments;
    std::function<void(QObject& sender, void** arguments)> Call;
  };

  template <class Owner, class Class>
  void Add(const char* name, Owner* owner, void (Class::*method)()) {
    handlers[QLatin1String(name)] = {&QObject::staticMetaObject, {}, [=](QObject&, void**) { (owner->*method)(); }};
  }

  template <class Owner, class Class, class Sender, class... Args>
  void Add(const char* name, Owner* owner, void (Class::*method)(Sender&, Args...)) {
    const auto call = [=](QObject& sender, [[maybe_unused]] void** arguments) {
      [&]<std::size_t... I>(std::index_sequence<I...>) {
        (owner->*method)(static_cast<Sender&>(sender), *static_cast<std::remove_cvref_t<Args>*>(arguments[I])...);
      }
      (std::index_sequence_for<Args...>());
    };
    handlers[QLatin1String(name)] = {
        &Sender::staticMetaObject, {QMetaType::fromType<std::remove_cvref_t<Args>>()...}, call};
  }

  const Handler* Find(const QString& name) const;

 private:
  QHash<QString, Handler> handlers;
};

/// Inside a member function: offers this object's member function `Name` under that name.
#define ADD_HANDLER(handlers, Name) (handlers).Add(#Name, this, &std::remove_cvref_t<decltype(*this)>::Name)

/// The names of the events that a form may bind on an object of `type`, as its class publishes them (see
/// PUBLISHED_EVENTS): in the order of the class's list, or else the base's first and then the class's own.
const QStringList& PublishedEvents(const QMetaObject& type);

/// The events of a loaded form that still wait for their handlers.
class [[nodiscard]] TEventBindings {
 public:
  struct Event {
    QPointer<QObject> Sender;
    QMetaMethod Signal;
    QString HandlerName;
    TPlace Place;
  };

  /// Connects every event, or none: throws EReadError with file and line for a handler that is unknown or whose
  /// arguments do not fit. The handlers' owners must outlive the events.
  void Bind(const THandlers& handlers) const;

  std::vector<Event> Events;
};
