#include "platform/Streaming.h"

#include <map>

#include "platform/Control.h"
#include "platform/Properties.h"

namespace {

struct ComponentClass {
  TComponentFactory create;
  bool needsWidgetParent;
};

auto& Classes() {
  static std::map<QString, ComponentClass> classes;
  return classes;
}

[[noreturn]] void Fail(const TPlace& place, const QString& message) {
  throw EReadError(place.ToString() + ": " + message);
}

/// The signal of that name which the most derived class declares.
QMetaMethod FindEvent(const QMetaObject& type, const QString& name) {
  static auto& events = *new std::map<std::pair<const QMetaObject*, QString>, QMetaMethod>;
  const auto [entry, isNew] = events.try_emplace({&type, name});
  for (int i = 0; isNew && i < type.methodCount(); ++i)
    if (type.method(i).methodType() == QMetaMethod::Signal && name == QLatin1String(type.method(i).name()))
      entry->second = type.method(i);
  return entry->second;
}

class Loader {
 public:
  TEventBindings Load(QObject& root, const TComponentNode& node) {
    try {
      Read(root, node);
      for (const auto& [property, entry] : references) Resolve(property, *entry);
      for (QObject* component : components)
        if (auto* streamable = dynamic_cast<TStreamable*>(component)) streamable->EndLoading();
    } catch (...) {
      for (const QPointer<QObject>& child : created) delete child.data();
      if (auto* streamable = dynamic_cast<TStreamable*>(&root)) streamable->AbandonLoading();
      throw;
    }
    return std::move(bindings);
  }

 private:
  void Read(QObject& component, const TComponentNode& node) {
    if (auto* streamable = dynamic_cast<TStreamable*>(&component)) streamable->BeginLoading();
    if (!node.Name.isEmpty()) {
      component.setObjectName(node.Name);
      if (std::exchange(names[node.Name.toLower()], &component)) Fail(node.Place, "duplicate name " + node.Name);
    }
    for (const TPropertyEntry& entry : node.Properties) Apply(component, entry);
    for (const TComponentNode& child : node.Children) Read(Create(component, child), child);
    components.push_back(&component);
  }

  void Apply(QObject& component, const TPropertyEntry& entry) {
    const QMetaObject& type = *component.metaObject();
    // A method that a class publishes under another name, such as TranslationMethod, binds as an event does.
    const bool published = PublishedEvents(type).contains(entry.Path);
    const QMetaMethod signal = entry.Path.startsWith(u"On") || published ? FindEvent(type, entry.Path) : QMetaMethod();
    const bool isEvent = signal.isValid();
    if (isEvent && published) return bindings.Events.push_back({&component, signal, NameIn(entry), entry.Place});
    const auto property = TProperty::Find(component, entry.Path);
    // A signal that the class does not publish is no more bindable than an unpublished property is settable.
    if (isEvent && !property) Fail(entry.Place, QString("%1: %2 has no such event").arg(entry.Path, type.className()));
    if (property && property->Kind() == TPropertyKind::Reference)
      references.emplace_back(*property, &entry);
    else
      ReadProperty(component, entry, property);
  }

  QObject& Create(QObject& owner, const TComponentNode& node) {
    const auto found = Classes().find(node.ClassName);
    if (found == Classes().end()) Fail(node.Place, "unknown class " + node.ClassName);
    QObject* parent = &owner;
    if (found->second.needsWidgetParent) {
      auto* control = qobject_cast<TControl*>(&owner);
      if (!control) Fail(node.Place, node.ClassName + " must lie in a control");
      parent = control->ChildHost();
    }
    return *created.emplace_back(found->second.create(parent));
  }

  void Resolve(const TProperty& property, const TPropertyEntry& entry) const {
    QObject* target = names.value(NameIn(entry).toLower());
    if (!target) Fail(entry.Place, entry.Path + ": no component is named " + NameIn(entry));
    try {
      property.Set(QVariant::fromValue(target));
    } catch (const EConvertError& error) {
      Fail(entry.Place, entry.Path + ": " + error.Message());
    }
  }

  static QString NameIn(const TPropertyEntry& entry) {
    try {
      return entry.Value.AsString();
    } catch (const EConvertError& error) {
      Fail(entry.Place, entry.Path + ": " + error.Message());
    }
  }

  std::vector<QPointer<QObject>> created;
  std::vector<QObject*> components;  // children before their parent
  QHash<QString, QObject*> names;
  std::vector<std::pair<TProperty, const TPropertyEntry*>> references;
  TEventBindings bindings;
};

}  // namespace

bool RegisterComponentClass(const QMetaObject& type, TComponentFactory create, bool needsWidgetParent) {
  return Classes().emplace(type.className(), ComponentClass{create, needsWidgetParent}).second;
}

QStringList RegisteredClassNames() {
  QStringList names;
  for (const auto& [name, type] : Classes()) names.append(name);
  return names;
}

TEventBindings LoadComponent(QObject& root, const TComponentNode& node) {
  if (!root.inherits(node.ClassName.toLatin1().constData()))
    Fail(node.Place, QString("%1 cannot be loaded into a %2").arg(node.ClassName, root.metaObject()->className()));
  return Loader().Load(root, node);
}

TComponentNode SaveComponent(QObject& root) {
  TComponentNode node{root.metaObject()->className(), root.objectName(), WriteProperties(root), {}, {}};
  QObjectList children = root.children();
  if (auto* control = qobject_cast<TControl*>(&root); control && control->ChildHost() != control)
    children += control->ChildHost()->children();
  for (QObject* child : children)
    if (!child->objectName().isEmpty() && Classes().contains(child->metaObject()->className()))
      node.Children.push_back(SaveComponent(*child));
  return node;
}
