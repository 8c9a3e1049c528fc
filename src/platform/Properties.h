// Access to published properties by name, for the form loader, the streams, property texts and editors.
#pragma once

#include <QSet>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/PropertyTree.h"

enum class TPropertyKind {
  Integer,
  Boolean,
  Color,
  Enumeration,
  Set,  // the ordinal kinds
  Float,
  String,
  Strings,    // QStringList
  Picture,    // TBitmap
  Binary,     // QByteArray
  Record,     // a Q_GADGET held by value, such as TFont
  Object,     // an owned sub-object: a QObject pointer without a setter
  Reference,  // another component: a QObject pointer with a setter
  Variant,    // a QVariant, which streams hold when it is a number, a Boolean or a text
  Other,
};

/// The text of a variant's value, and back. A text that reads as a whole number, a number, True or False becomes one;
/// a variant that holds nothing, or no number, Boolean or text, has an empty text.
QString VariantText(const QVariant& value);
QVariant VariantFromText(const QString& text);

/// One published property of one object, possibly inside a sub-object or a record. It must not outlive the object.
class TProperty {
 public:
  /// The published properties of `object`: inherited ones first, each class's in declaration order.
  static std::vector<TProperty> Of(QObject& object);
  /// Follows a dotted path, ignoring case; nothing when a part is missing or a sub-object is null.
  static std::optional<TProperty> Find(QObject& object, QStringView path);

  QString Name() const;
  TPropertyKind Kind() const;
  bool IsOrdinal() const { return Kind() <= TPropertyKind::Set; }
  bool IsWritable() const;
  bool IsStored() const;
  /// The properties of a Record or an Object.
  std::vector<TProperty> Members() const;
  /// The names of an Enumeration's or a Set's members, by ordinal.
  QStringList Enumerators() const;

  QVariant Get() const;
  /// Throws EConvertError when the value does not convert to the property's type.
  void Set(const QVariant& value) const;
  /// Booleans are 0 and 1, colours their 32 bits, sets their bit mask.
  std::int64_t Ordinal() const;
  /// Throws EConvertError for an ordinal that the type does not have.
  void SetOrdinal(std::int64_t ordinal) const;

  /// The value as a stream holds it, and back. SetValue also parses XML attribute text; it throws EConvertError.
  TValue Value() const;
  void SetValue(const TValue& value) const;
  /// True when a stream may leave the value out: an ordinal equal to its declared default, or a zero or empty value of
  /// a property that begins as one.
  bool IsDefault() const;
  /// The ordinal that the property declares as its default, which a stream leaves out; nothing for a property of
  /// another kind or one that declares none.
  std::optional<std::int64_t> DefaultOrdinal() const;
  /// Gives the property the value that IsDefault lets a stream leave out, when there is one; answers whether it could.
  bool ResetToDefault() const;

  struct Info;

 private:
  TProperty(QObject& object, const Info& info, const Info* member = nullptr)
      : object(&object), info(&info), member(member) {}
  const Info& Leaf() const { return member ? *member : *info; }

  QObject* object;
  const Info* info;
  const Info* member;  // the field, when `info` is a record
};

/// The stored published properties of `object` that are not at their defaults, then its defined properties.
TPropertyList WriteProperties(QObject& object);
/// Applies the entries in order, to published or defined properties. Throws EReadError naming the entry's place.
void ReadProperties(QObject& object, const TPropertyList& entries);
/// Applies the entries as ReadProperties does, then gives each stored published property that WriteProperties may leave
/// out, and that no entry names, the value it then stands for: so the values that the object had before never stand in
/// for those left out. Defined properties stay as they are.
void ReadPropertiesInFull(QObject& object, const TPropertyList& entries);
/// Gives each stored, writable published property whose full path `named` does not hold (in lower case) the value that
/// IsDefault lets a writer leave out, going into records and sub-objects; one that `named` holds is left whole. With
/// `textKindsOnly`, only whole numbers, flags, colours, choices and variants, which are all that a property text leaves
/// out: the first at their declared defaults, a variant when it is empty.
void ResetPropertiesLeftOut(QObject& object, const QSet<QString>& named, bool textKindsOnly = false);
/// One entry, with the result of looking its path up.
void ReadProperty(QObject& object, const TPropertyEntry& entry, const std::optional<TProperty>& property);
/// Copies every writable published property that both objects have, through the target's setters and into sub-objects.
void AssignProperties(QObject& target, QObject& source);
