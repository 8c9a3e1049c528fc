// Which events a class publishes: its own list, or its base's and its own signals, with some left out or added.
#include "platform/Control.h"
#include "platform/Handlers.h"

namespace {

class TListedEvents : public TControl {
  Q_OBJECT
  PUBLISHED_EVENTS(OnClick, OnMouseDown, OnReady)

  using TControl::TControl;

 signals:
  void OnReady(QObject* sender);
  void OnInternal(QObject* sender);
};

class TInheritedEvents : public TListedEvents {
  Q_OBJECT

  using TListedEvents::TListedEvents;

 signals:
  void OnArrived(QObject* sender);
  void Arrived(QObject* sender);  // not an event: forms bind only names that begin "On" and a capital
  void Onward(QObject* sender);
};

class TTrimmedEvents : public TInheritedEvents {
  Q_OBJECT
  UNPUBLISHED_EVENTS(OnMouseDown, OnLeft)
  ALSO_PUBLISHED_EVENTS(OnResize, OnInternal)

  using TInheritedEvents::TInheritedEvents;

 signals:
  void OnLeft(QObject* sender);
};

TEST(PublishedEvents, AListReplacesWhatAClassInheritsAndSubclassesAddTheirOwn) {
  const std::pair<const QMetaObject*, QStringList> cases[] = {
      {&TListedEvents::staticMetaObject, {"OnClick", "OnMouseDown", "OnReady"}},
      {&TInheritedEvents::staticMetaObject, {"OnClick", "OnMouseDown", "OnReady", "OnArrived"}},
      {&TTrimmedEvents::staticMetaObject, {"OnClick", "OnReady", "OnArrived", "OnResize", "OnInternal"}},
  };
  for (const auto& [type, expected] : cases)
    EXPECT_EQ(PublishedEvents(*type).join(", ").toStdString(), expected.join(", ").toStdString()) << type->className();
}

TEST(PublishedEvents, AClassWithoutAListPublishesEverySignalOfItsLine) {
  const QStringList control = PublishedEvents(TControl::staticMetaObject);
  for (const char* event : {"OnClick", "OnMouseDown", "OnCanResize", "OnConstrainedResize", "OnKeyDown"})
    EXPECT_TRUE(control.contains(event)) << event;
  // A component's change notice tells its owner; a form does not bind it.
  EXPECT_TRUE(PublishedEvents(TComponent::staticMetaObject).isEmpty());
}

}  // namespace

#include "PublishedEventsTest.moc"
