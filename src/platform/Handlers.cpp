/*
 * Connects a form's events to handlers found by name, and works out which events a class
 * publishes. Bind looks up and checks every event first, then gives each one that still has a
 * sender a Relay, which passes the signal's raw arguments to the stored handler. PublishedEvents
 * is separate: it merges the lists in class info with the base's events and caches the result per
 * class.
 */
#include "platform/Handlers.h"

#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/Errors.h"

namespace {

/// Receives any signal and passes its arguments to a handler. It belongs to the sender.
class Relay : public QObject {
 public:
  Relay(QObject& sender, const QMetaMethod& signal, const THandlers::Handler& handler)
      : QObject(&sender), call(handler.Call) {
    // The first index past QObject's own methods is this object's one slot.
    QMetaObject::connect(&sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount(),
                         Qt::DirectConnection);
  }

  int qt_metacall(QMetaObject::Call kind, int id, void** arguments) override {
    // QObject lowers the id by the count of its own methods, so the relay's slot arrives here as
    // 0; returning -1 marks the call as handled.
    id = QObject::qt_metacall(kind, id, arguments);
    if (id < 0 || kind != QMetaObject::InvokeMetaMethod) return id;
    call(*parent(), arguments + 2);  // past the result and the sender
    return -1;
  }

 private:
  // A copy, so the THandlers given to Bind need not outlive the connection.
  std::function<void(QObject&, void**)> call;
};

// Signal parameter 0 is the sender, so argument i is matched with parameter i + 1: a signal with
// three parameters accepts at most two arguments. The inherits test makes the handler's
// static_cast of the sender valid.
bool Fits(const THandlers::Handler& handler, const TEventBindings::Event& event) {
  if (!event.Sender->metaObject()->inherits(handler.SenderClass)) return false;
  for (int i = 0; i < std::ssize(handler.Arguments); ++i) {
    if (i + 1 >= event.Signal.parameterCount()) return false;
    // A reference parameter has no meta-type, only a name.
    if (event.Signal.parameterMetaType(i + 1) != handler.Arguments[i] &&
        event.Signal.parameterTypeName(i + 1).replace('&', "") != handler.Arguments[i].name())
      return false;
  }
  return true;
}

/// The names that a class's declaration of the kind gives, if it gives one itself.
std::optional<QStringList> DeclaredNames(const QMetaObject& type, const char* kind) {
  // The offset skips what the bases declare. A declared but empty list is not nullopt: as
  // publishedEvents it still shuts out inherited events.
  for (int at = type.classInfoOffset(); at < type.classInfoCount(); ++at)
    if (std::strcmp(type.classInfo(at).name(), kind) == 0)
      return QString::fromLatin1(type.classInfo(at).value()).remove(' ').split(',', Qt::SkipEmptyParts);
  return std::nullopt;
}

bool IsEvent(const QMetaMethod& method) {
  const QByteArray name = method.name();
  return method.methodType() == QMetaMethod::Signal && name.size() > 2 && name.startsWith("On") &&
         QChar::isUpper(name[2]);
}

QStringList CollectPublishedEvents(const QMetaObject& type) {
  QStringList events;
  if (const auto exactly = DeclaredNames(type, "publishedEvents")) {
    events = *exactly;
  } else {
    if (type.superClass()) events = PublishedEvents(*type.superClass());
    for (int i = type.methodOffset(); i < type.methodCount(); ++i)
      if (const QMetaMethod method = type.method(i); IsEvent(method)) events.append(QString::fromLatin1(method.name()));
  }
  if (const auto also = DeclaredNames(type, "alsoPublishedEvents")) events += *also;
  // Removal comes last, so it also beats alsoPublishedEvents.
  if (const auto left = DeclaredNames(type, "unpublishedEvents"))
    for (const QString& name : *left) events.removeAll(name);
  events.removeDuplicates();
  return events;
}

}  // namespace

const THandlers::Handler* THandlers::Find(const QString& name) const {
  const auto found = handlers.constFind(name);
  return found == handlers.constEnd() ? nullptr : &*found;
}

// An event whose sender is gone still needs a known handler name, but gets no relay.
void TEventBindings::Bind(const THandlers& handlers) const {
  for (const Event& event : Events) {
    const THandlers::Handler* handler = handlers.Find(event.HandlerName);
    if (handler && (!event.Sender || Fits(*handler, event))) continue;
    throw EReadError(QString("%1: handler %2 %3")
                         .arg(event.Place.ToString(), event.HandlerName,
                              handler ? "does not fit " + event.Signal.methodSignature() : "is unknown"));
  }
  for (const Event& event : Events)
    if (event.Sender) new Relay(*event.Sender, event.Signal, *handlers.Find(event.HandlerName));
}

const QStringList& PublishedEvents(const QMetaObject& type) {
  // Never destroyed, and its nodes stay put when it grows, so returned references remain valid.
  static auto& classes = *new std::unordered_map<const QMetaObject*, QStringList>;
  if (const auto found = classes.find(&type); found != classes.end()) return found->second;
  // Collected before it is stored, because collecting stores its bases.
  QStringList events = CollectPublishedEvents(type);
  return classes.emplace(&type, std::move(events)).first->second;
}
