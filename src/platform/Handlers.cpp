#include "platform/Handlers.h"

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
    id = QObject::qt_metacall(kind, id, arguments);
    if (id < 0 || kind != QMetaObject::InvokeMetaMethod) return id;
    call(*parent(), arguments + 2);  // past the result and the sender
    return -1;
  }

 private:
  std::function<void(QObject&, void**)> call;
};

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

}  // namespace

const THandlers::Handler* THandlers::Find(const QString& name) const {
  const auto found = handlers.constFind(name);
  return found == handlers.constEnd() ? nullptr : &*found;
}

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
