// Macros that declare published properties and the enumerations and sets that they hold.
//
// A published property is a Q_PROPERTY whose name begins with a capital letter. Forms, binary streams and property
// texts all reach it through the meta-object, so a class with such properties needs Q_OBJECT (or Q_GADGET).
#pragma once

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <initializer_list>

/// A set of the members of an enumeration; bit n stands for ordinal n.
template <class Enum>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<Enum> members) {
    for (Enum member : members) Include(member);
  }
  static constexpr TSet FromBits(std::uint32_t bits) {
    TSet set;
    set.bits = bits;
    return set;
  }

  constexpr bool operator==(const TSet&) const = default;
  constexpr TSet operator+(TSet other) const { return FromBits(bits | other.bits); }
  constexpr TSet operator-(TSet other) const { return FromBits(bits & ~other.bits); }
  constexpr bool Contains(Enum member) const { return (bits & Bit(member)) != 0; }
  constexpr bool IsEmpty() const { return bits == 0; }
  constexpr std::uint32_t Bits() const { return bits; }
  constexpr void Include(Enum member, bool on = true) { bits = on ? bits | Bit(member) : bits & ~Bit(member); }
  constexpr void Exclude(Enum member) { Include(member, false); }

 private:
  static constexpr std::uint32_t Bit(Enum member) { return 1u << static_cast<int>(member); }
  std::uint32_t bits = 0;
};

bool RegisterEnumeration(QMetaType type, const char* commaSeparatedNames);
bool RegisterSet(QMetaType type, QMetaType memberType);

// Enumerations and sets, at namespace scope. Ordinals count from 0 and cannot be given explicitly.
//   PUBLISHED_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
//   PUBLISHED_SET(TFontStyles, TFontStyle);
#ifdef Q_MOC_RUN
#define PUBLISHED_ENUM(...)
#define PUBLISHED_SCOPED_ENUM(...)
#define PUBLISHED_SET(...)
#else
#define PUBLISHED_ENUM(Type, ...)  \
  enum Type : int { __VA_ARGS__ }; \
  inline const bool kRegistered##Type = RegisterEnumeration(QMetaType::fromType<Type>(), #__VA_ARGS__)
#define PUBLISHED_SCOPED_ENUM(Type, ...) \
  enum class Type : int { __VA_ARGS__ }; \
  inline const bool kRegistered##Type = RegisterEnumeration(QMetaType::fromType<Type>(), #__VA_ARGS__)
#define PUBLISHED_SET(Type, Member) \
  using Type = TSet<Member>;        \
  inline const bool kRegistered##Type = RegisterSet(QMetaType::fromType<Type>(), QMetaType::fromType<Member>())
#endif

// Properties, inside a class. Each macro leaves the access at public. The initial value is also the declared default,
// which streams leave out; it counts as one only when it is a literal, an enumerator, a named colour or a braced set.

/// Gives a property another declared default, for a subclass whose constructor changes an inherited property.
#define DECLARED_DEFAULT(Name, ...) \
  Q_CLASSINFO(#Name, #__VA_ARGS__)  \
 public:

/// Leaves inherited published properties out of the class's list, so that forms, streams and property texts no longer
/// reach them; they keep the values that the constructors give.
///   UNPUBLISHED(WordWrap, Locked)
#define UNPUBLISHED(...)                   \
  Q_CLASSINFO("unpublished", #__VA_ARGS__) \
 public:

/// Keeps of the inherited published properties only these, and the tag, bounds, cursor, hint and help context that
/// every component and control has. What the class declares itself is published as usual.
#define INHERITED_PUBLISHED(...)         \
  Q_CLASSINFO("inherited", #__VA_ARGS__) \
 public:

// Events, inside a class. An event is a signal whose name begins with "On" and a capital letter; forms bind only the
// events that the class publishes. A signal of another name binds too where a class names it in its list. A class that
// names none publishes those of its base and the events it declares itself. Each macro leaves the access at public.

/// Publishes exactly these events, which the class or its bases declare; subclasses inherit the list.
///   PUBLISHED_EVENTS(OnClick, OnMouseDown, OnMouseUp)
#define PUBLISHED_EVENTS(...)                  \
  Q_CLASSINFO("publishedEvents", #__VA_ARGS__) \
 public:

/// Leaves these events out of what the class would publish otherwise, inherited or its own.
#define UNPUBLISHED_EVENTS(...)                  \
  Q_CLASSINFO("unpublishedEvents", #__VA_ARGS__) \
 public:

/// Publishes these inherited events too, which a base leaves out.
#define ALSO_PUBLISHED_EVENTS(...)                 \
  Q_CLASSINFO("alsoPublishedEvents", #__VA_ARGS__) \
 public:

/// Publishes the getter Name() and the setter SetName() that the class declares itself.
#define PUBLISHED_ACCESSORS(Type, Name)           \
  Q_PROPERTY(Type Name READ Name WRITE Set##Name) \
 public:

#define PUBLISHED_FIELD_(Type, Name, ...)         \
  Q_PROPERTY(Type Name READ Name WRITE Set##Name) \
  Q_CLASSINFO(#Name, #__VA_ARGS__)                \
 protected:                                       \
  Type F##Name = __VA_ARGS__;                     \
                                                  \
 public:                                          \
  const Type& Name() const { return F##Name; }

/// The field FName, Name(), and a SetName() that runs the statement Then after a change.
#define PUBLISHED_THEN(Type, Name, Then, ...) \
  PUBLISHED_FIELD_(Type, Name, __VA_ARGS__)   \
  void Set##Name(const Type& value) {         \
    if (F##Name == value) return;             \
    F##Name = value;                          \
    Then;                                     \
  }

/// The field FName, Name(), and a SetName() that calls PropertyChanged() after a change.
#define PUBLISHED(Type, Name, ...) PUBLISHED_THEN(Type, Name, PropertyChanged(), __VA_ARGS__)

/// The field FName and Name(); the class defines `void SetName(Type value)`.
#define PUBLISHED_WITH_SETTER(Type, Name, ...) \
  PUBLISHED_FIELD_(Type, Name, __VA_ARGS__)    \
  void Set##Name(Type value);

/// An owned sub-object FName, held by value and streamed under dotted names ("Thumb.Size").
#define PUBLISHED_OBJECT(Type, Name)           \
  Q_PROPERTY(QObject* Name READ Name##Object)  \
 protected:                                    \
  Type F##Name;                                \
                                               \
 public:                                       \
  Type& Name() { return F##Name; }             \
  const Type& Name() const { return F##Name; } \
  QObject* Name##Object() { return &F##Name; }

/// A component that is not owned, streamed by its name and forgotten when it goes. Type must be complete.
#define PUBLISHED_REFERENCE(Type, Name)            \
  Q_PROPERTY(Type* Name READ Name WRITE Set##Name) \
 protected:                                        \
  QPointer<Type> F##Name;                          \
                                                   \
 public:                                           \
  Type* Name() const { return F##Name; }           \
  void Set##Name(Type* value) {                    \
    F##Name = value;                               \
    PropertyChanged();                             \
  }

/// The About text that a class of the control libraries publishes; it is stored and nothing reads it.
#define PUBLISHED_ABOUT() PUBLISHED_THEN(QString, About, , {})
