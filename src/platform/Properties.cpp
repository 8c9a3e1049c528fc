/*
 * Reads, writes, compares and resets the published properties of objects through Qt's meta-object
 * system. InfoOf sorts each class's properties into kinds once and caches the result, and a
 * TProperty ties one object to such a cached entry, or to a field of a record in it. Writing walks
 * the properties, descends into records and sub-objects and yields dotted paths with values;
 * reading finds each path again and sets it, falling back on what the object defines for itself
 * through a TFiler. Enumerations and sets must be registered before a class that uses them is
 * first looked up, because its kinds are settled then.
 */
#include "platform/Properties.h"

#include <QLocale>
#include <QMetaProperty>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>

#include "platform/Bitmap.h"
#include "platform/Color.h"
#include "platform/Component.h"

using enum TPropertyKind;

// Copied from a base class's list to those of its subclasses, so the two pointers refer to data
// that outlives every copy: the shared ordinals and the text in the class's static meta-object.
struct TProperty::Info {
  QMetaProperty meta;
  QString name;
  TPropertyKind kind = Other;
  QStringList enumerators;
  const std::unordered_map<QString, std::int64_t>* ordinals = nullptr;  // by the case-folded name; shared per type
  // Null when no default is declared, which differs from an empty text: that one stands for zero
  // or empty.
  const char* declaredDefault = nullptr;
};

namespace {

using Info = TProperty::Info;

// Filled while the program starts, in no particular order, and so keyed by type name alone.
auto& EnumerationNames() {
  // Being local, the map is built by the first call, so a registration that runs before this
  // file's own start-up still finds it.
  static std::map<std::string_view, const char*> names;
  return names;
}
auto& SetMembers() {
  // From a set's type to the type of its members, whose names are then found in EnumerationNames.
  static std::map<std::string_view, std::string_view> members;
  return members;
}

/// An enumeration's names, and each name's ordinal by its case-folded form. Made once per type and shared by every
/// property of that type, so that classes copying their bases' lists do not copy them.
struct Enumerators {
  QStringList names;
  std::unordered_map<QString, std::int64_t> ordinals;
};

const Enumerators& EnumeratorsOf(std::string_view type) {
  // Kept for good and never freed, because each Info points into it. A map's entries stay where
  // they are when others are added.
  static auto& known = *new std::map<std::string_view, Enumerators>;
  const auto [entry, isNew] = known.try_emplace(type);
  Enumerators& enumerators = entry->second;
  if (isNew) {
    // The position in the list is the ordinal, so "a, b, c" gives b the ordinal 1. An unregistered
    // type makes at() throw, so the member type of a set needs a registration of its own.
    enumerators.names = QString(EnumerationNames().at(type)).remove(' ').split(',', Qt::SkipEmptyParts);
    // The first of two that differ only in case wins, as a search from the start would find it.
    for (qsizetype i = enumerators.names.size() - 1; i >= 0; --i)
      enumerators.ordinals[enumerators.names[i].toCaseFolded()] = i;
  }
  return enumerators;
}

void Enumerate(Info& info, std::string_view type) {
  const Enumerators& enumerators = EnumeratorsOf(type);
  info.enumerators = enumerators.names;
  info.ordinals = &enumerators.ordinals;
}

// The order of the tests matters. Colours and registered enumerations must be recognised before
// the last test, which takes whatever converts to a number. A type that passes no test stays
// Other, and Collect leaves it out.
void Classify(Info& info) {
  const QMetaType type = info.meta.metaType();
  const std::string_view name = type.name();
  const std::pair<QMetaType, TPropertyKind> kPlain[] = {
      {QMetaType::fromType<bool>(), Boolean},        {QMetaType::fromType<TColor>(), Color},
      {QMetaType::fromType<double>(), Float},        {QMetaType::fromType<float>(), Float},
      {QMetaType::fromType<QString>(), String},      {QMetaType::fromType<QChar>(), String},
      {QMetaType::fromType<QStringList>(), Strings}, {QMetaType::fromType<TBitmap>(), Picture},
      {QMetaType::fromType<QByteArray>(), Binary},   {QMetaType::fromType<QVariant>(), Variant}};
  for (const auto& [plain, kind] : kPlain)
    if (type == plain) return void(info.kind = kind);

  if (EnumerationNames().contains(name)) {
    info.kind = Enumeration;
    Enumerate(info, name);
  } else if (SetMembers().contains(name)) {
    info.kind = TPropertyKind::Set;
    Enumerate(info, SetMembers().at(name));
  } else if (type.flags() & QMetaType::PointerToQObject) {
    // A pointer that can be set refers to another object and is streamed as that object's name. A
    // read-only one is a part of this object, and its own properties are streamed under its path.
    info.kind = info.meta.isWritable() ? Reference : Object;
  } else if (type.flags() & QMetaType::IsGadget) {
    info.kind = Record;
  } else if (QMetaType::canConvert(type, QMetaType::fromType<qlonglong>())) {
    info.kind = Integer;
  }
}

struct ClassInfo;
const ClassInfo& InfoOf(const QMetaObject& type);

/// The published properties of one class, classified once.
struct ClassInfo {
  explicit ClassInfo(const QMetaObject& type) {
    // A class starts from its base's list, so that the properties of a base are classified once for all its classes.
    // It keeps those that a base left unpublished too, since a class may publish them again.
    int first = 0;
    // A class without a base starts at property 0 with empty lists; for the others, the properties
    // before the offset are those already copied.
    if (const QMetaObject* base = type.superClass()) {
      const ClassInfo& inherited = InfoOf(*base);
      all = inherited.all;
      shown = inherited.shown;
      allIndexes = inherited.allIndexes;
      first = type.propertyOffset();
      // A default that this class declares for an inherited property; the last declaration wins, as in a look-up.
      for (int at = type.classInfoOffset(); at < type.classInfoCount(); ++at) {
        const QMetaClassInfo declared = type.classInfo(at);
        const auto found = allIndexes.find(QString::fromLatin1(declared.name()));
        // The index also answers to lower-case names, hence the second comparison: a class info
        // "tag" sets no default for Tag.
        if (found != allIndexes.end() && all[found->second].name == QLatin1String(declared.name()))
          all[found->second].declaredDefault = declared.value();
      }
    }
    for (int i = first; i < type.propertyCount(); ++i) {
      const QMetaProperty meta = type.property(i);
      // Upper-case initials mark the published properties; Qt's own, such as objectName, are
      // passed over.
      if (!QChar::isUpper(meta.name()[0])) continue;
      Info info{meta, meta.name(), Other, {}, nullptr};
      Classify(info);
      // This look-up goes through the bases too, nearest class first.
      if (const int at = type.indexOfClassInfo(meta.name()); at >= 0) info.declaredDefault = type.classInfo(at).value();
      // A subclass that publishes a name again replaces the inherited property in its place.
      const auto [entry, isNew] = allIndexes.try_emplace(info.name.toLower(), all.size());
      if (isNew) {
        all.emplace_back();
        shown.push_back(true);
      }
      // Each entry is kept under its own spelling and in lower case. A subclass that spells the
      // name differently thus lands in the same slot through the lower-case key and adds its
      // spelling.
      allIndexes[info.name] = entry->second;
      all[entry->second] = info;
      shown[entry->second] = true;
    }
    // Must come after the class's own properties are in and before the published list is made from
    // the flags.
    ChooseInherited(type, first);
    // Leaves the hidden ones out, so positions differ between the two lists: with Tag, a hidden
    // Caption and Width, Width is 2 in one and 1 in the other. That is why each has its own index.
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (!shown[i]) continue;
      indexes[all[i].name] = properties.size();
      indexes.try_emplace(all[i].name.toLower(), properties.size());
      properties.push_back(all[i]);
    }
  }

  /// Applies the class's choice among the properties it inherits: "unpublished" names those it leaves out,
  /// "inherited" those it keeps (with the tag, the bounds, the cursor, the hint and the help context, which every
  /// component and control keeps), also when a base left them out.
  void ChooseInherited(const QMetaObject& type, int ownFirst) {
    QStringList dropped, kept;
    bool keepsOnly = false;
    for (int at = type.classInfoOffset(); at < type.classInfoCount(); ++at) {
      const QMetaClassInfo declared = type.classInfo(at);
      const bool unpublished = std::strcmp(declared.name(), "unpublished") == 0;
      if (!unpublished && std::strcmp(declared.name(), "inherited") != 0) continue;
      const QStringList names = QString::fromLatin1(declared.value()).remove(' ').split(',', Qt::SkipEmptyParts);
      (unpublished ? dropped : kept) += names;
      // An "inherited" entry counts even when it names nothing; the class then keeps just the
      // names in the fixed list below and its own.
      keepsOnly = keepsOnly || !unpublished;
    }
    // Without a choice of its own, a class keeps the flags of its base.
    if (dropped.isEmpty() && !keepsOnly) return;
    static const QStringList kAlwaysKept{"Tag", "Left", "Top", "Width", "Height", "Cursor", "Hint", "HelpContext"};
    for (std::size_t i = 0; i < all.size(); ++i) {
      // What the class declares itself stays, and so does a name that it publishes again.
      if (all[i].meta.propertyIndex() >= ownFirst) continue;
      // A name in both lists is left out, since this test comes first. Both tests need the exact
      // spelling.
      if (dropped.contains(all[i].name)) {
        shown[i] = false;
      } else if (keepsOnly) {
        // Sets the flag either way, which is how a property that a base left out comes back. With
        // "unpublished" alone, it stays out.
        shown[i] = kept.contains(all[i].name) || kAlwaysKept.contains(all[i].name);
      }
    }
  }

  // Tries the exact spelling first, on borrowed characters, and makes a lower-case copy just when
  // that fails. Null means no published property of that name.
  const Info* Find(QStringView name) const {
    auto found = indexes.find(QString::fromRawData(name.data(), name.size()));
    if (found == indexes.end()) found = indexes.find(name.toString().toLower());
    return found == indexes.end() ? nullptr : &properties[found->second];
  }

  // Every property of the class, published or not, and whether it is published.
  std::vector<Info> all;
  // Runs parallel to the list above, so the two must grow together.
  std::vector<bool> shown;
  std::unordered_map<QString, std::size_t> allIndexes;
  // The published ones, in order.
  std::vector<Info> properties;
  std::unordered_map<QString, std::size_t> indexes;
};

// Keyed by the address of the meta-object and kept for the rest of the program. Adding classes
// leaves earlier entries in place, so the entries that a TProperty refers to stay valid.
const ClassInfo& InfoOf(const QMetaObject& type) {
  static auto& classes = *new std::unordered_map<const QMetaObject*, ClassInfo>;
  if (const auto found = classes.find(&type); found != classes.end()) return found->second;
  // Built before it is stored, because building it stores its bases.
  ClassInfo info(type);
  return classes.emplace(&type, std::move(info)).first->second;
}

// Ignores case and throws for an unknown name, listing the possible ones in the message.
std::int64_t OrdinalOfName(const Info& info, const QString& name) {
  if (info.ordinals)
    if (const auto found = info.ordinals->find(name.toCaseFolded()); found != info.ordinals->end())
      return found->second;
  throw EConvertError(QString("\"%1\" is not one of %2").arg(name, info.enumerators.join(", ")));
}

std::int64_t OrdinalOf(const Info& info, const TValue& value) {
  switch (info.kind) {
    case Boolean:
      return value.AsBoolean();
    case Enumeration:
      return OrdinalOfName(info, value.AsString());
    case TPropertyKind::Set: {
      std::int64_t bits = 0;
      // Members with ordinals 0 and 2 give 1 + 4 = 5; a member named twice changes nothing.
      for (const QString& member : value.AsSet()) bits |= std::int64_t{1} << OrdinalOfName(info, member);
      return bits;
    }
    case Color:
      // A colour comes either as a number or as text that ParseColor understands.
      if (value.GetKind() == TValue::Kind::Integer) return value.AsInteger();
      if (const auto color = ParseColor(value.AsString())) return *color;
      throw EConvertError(QString("\"%1\" is not a colour").arg(value.AsString()));
    default:
      return value.AsInteger();
  }
}

/// The initial value as the class's source spells it, without scopes, braces and quotes.
QString DeclaredText(const Info& info) {
  // Turns "TKind::kFirst" into "kFirst", "TKinds{kFirst, kLast}" into "kFirst,kLast", and "{}" or
  // "QString()" into nothing.
  static const QRegularExpression syntax(R"(\w+\s*::|\w*\s*\{|[}\s"]|QString\s*\(\s*\))");
  return QString(info.declaredDefault).remove(syntax);
}

void Collect(const std::vector<TProperty>& properties, const QString& prefix, TPropertyList& entries);

// Adds what an object streams beyond its properties: DefineProperties fills a filer opened for
// writing, and definitions without a writer are left out.
void CollectDefined(QObject& object, const QString& prefix, TPropertyList& entries) {
  auto* streamable = dynamic_cast<TStreamable*>(&object);
  if (!streamable) return;
  TFiler filer(false);
  streamable->DefineProperties(filer);
  for (const TFiler::Definition& definition : filer.Definitions())
    if (definition.Write) entries.push_back({prefix + definition.Name, definition.Write()});
}

void Collect(const std::vector<TProperty>& properties, const QString& prefix, TPropertyList& entries) {
  for (const TProperty& property : properties) {
    // A property of kind Other has no form in a stream, so it is skipped like one that is not to
    // be stored.
    if (!property.IsStored() || property.Kind() == Other) continue;
    const QString path = prefix + property.Name();
    if (property.Kind() == Record || property.Kind() == Object) {
      Collect(property.Members(), path + '.', entries);
      // Null for a record, so just sub-objects add definitions of their own, after their
      // properties.
      if (auto* child = property.Get().value<QObject*>()) CollectDefined(*child, path + '.', entries);
    } else if (property.IsWritable() && !property.IsDefault()) {
      entries.push_back({path, property.Value()});
    }
  }
}

// Splits at the last dot: "Outer.Inner.Data" looks for the sub-object "Outer.Inner" and in it for
// the definition "Data".
void ReadDefined(QObject& object, const TPropertyEntry& entry) {
  const qsizetype dot = entry.Path.lastIndexOf('.');
  QObject* owner = &object;
  if (dot >= 0) {
    const auto holder = TProperty::Find(object, QStringView(entry.Path).left(dot));
    // With no such sub-object the owner is null; the filer then stays empty and the function ends
    // in the exception.
    owner = holder && holder->Kind() == Object ? holder->Get().value<QObject*>() : nullptr;
  }
  TFiler filer(true);
  if (auto* streamable = dynamic_cast<TStreamable*>(owner)) streamable->DefineProperties(filer);
  for (const TFiler::Definition& definition : filer.Definitions())
    if (definition.Name.compare(entry.Path.mid(dot + 1), Qt::CaseInsensitive) == 0) return definition.Read(entry.Value);
  throw EException(QString("%1 has no such property").arg(object.metaObject()->className()));
}

/// What a stream holds of a variant; nothing for one that holds no number, Boolean or text.
std::optional<TValue> StreamedVariant(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return TValue::Boolean(value.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return TValue::Integer(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
      return TValue::Float(value.toDouble());
    case QMetaType::QString:
    case QMetaType::QChar:
      return TValue::String(value.toString());
    default:
      return std::nullopt;
  }
}

}  // namespace

// An empty result means that there is nothing to write, and IsDefault relies on that. Numbers use
// the shortest form that reads back to the same value.
QString VariantText(const QVariant& value) {
  const std::optional<TValue> streamed = StreamedVariant(value);
  if (!streamed) return {};
  switch (streamed->GetKind()) {
    case TValue::Kind::Boolean:
      return streamed->AsBoolean() ? "True" : "False";
    case TValue::Kind::Integer:
      return QString::number(streamed->AsInteger());
    case TValue::Kind::Float:
      return QString::number(streamed->AsFloat(), 'g', QLocale::FloatingPointShortest);
    default:
      return streamed->AsString();
  }
}

// Tries whole numbers before fractions, so "12" becomes an integer and "12.5" a double. Text that
// looks like a number does not stay text: "007" becomes 7. "inf" and "nan" do stay text, because
// of the test for finite values.
QVariant VariantFromText(const QString& text) {
  bool valid = false;
  if (const qlonglong whole = text.toLongLong(&valid); valid) return whole;
  if (const double number = text.toDouble(&valid); valid && std::isfinite(number)) return number;
  if (text.compare("True", Qt::CaseInsensitive) == 0) return true;
  if (text.compare("False", Qt::CaseInsensitive) == 0) return false;
  return text;
}

// The text is not copied and must last as long as the program. Names stand in the order of their
// ordinals from 0, without gaps. A second registration of a type changes nothing and returns
// false.
bool RegisterEnumeration(QMetaType type, const char* commaSeparatedNames) {
  return EnumerationNames().emplace(type.name(), commaSeparatedNames).second;
}

// The member type may be registered later, as its names are looked up when a class is classified.
bool RegisterSet(QMetaType type, QMetaType memberType) {
  return SetMembers().emplace(type.name(), memberType.name()).second;
}

// Lists the published properties in order. The results refer to the object without owning it and
// must not outlive it.
std::vector<TProperty> TProperty::Of(QObject& object) {
  std::vector<TProperty> properties;
  for (const Info& info : InfoOf(*object.metaObject()).properties) properties.push_back({object, info});
  return properties;
}

// Resolves the part before the first dot here and leaves the rest to the record or the sub-object.
// Names hidden by a class, and paths through a null sub-object, give nothing.
std::optional<TProperty> TProperty::Find(QObject& object, QStringView path) {
  const qsizetype dot = path.indexOf('.');
  const Info* info = InfoOf(*object.metaObject()).Find(dot < 0 ? path : path.left(dot));
  if (!info) return std::nullopt;
  if (dot < 0) return TProperty(object, *info);
  // The whole rest must name a field, so a path ends one level inside a record.
  if (info->kind == Record) {
    if (const Info* member = InfoOf(*info->meta.metaType().metaObject()).Find(path.mid(dot + 1)))
      return TProperty(object, *info, member);
  } else if (info->kind == Object) {
    if (auto* child = info->meta.read(&object).value<QObject*>()) return Find(*child, path.mid(dot + 1));
  }
  return std::nullopt;
}

QString TProperty::Name() const { return Leaf().name; }

TPropertyKind TProperty::Kind() const { return Leaf().kind; }

// A field needs a writable record around it too, because Set writes the whole record back.
bool TProperty::IsWritable() const { return info->meta.isWritable() && Leaf().meta.isWritable(); }

// The object is asked by the name of its own property, so for a field of a record the answer is
// that of the record.
bool TProperty::IsStored() const {
  const auto* streamable = dynamic_cast<const TStreamable*>(object);
  return Leaf().meta.isStored() && (!streamable || streamable->IsStored(info->meta.name()));
}

// Fields stay tied to the object and the record's property, while the members of a sub-object are
// tied to that sub-object. A record inside a record yields no members.
std::vector<TProperty> TProperty::Members() const {
  std::vector<TProperty> members;
  if (Kind() == Record && !member) {
    for (const Info& field : InfoOf(*info->meta.metaType().metaObject()).properties)
      members.push_back({*object, *info, &field});
  } else if (Kind() == Object) {
    if (auto* child = Get().value<QObject*>()) members = Of(*child);
  }
  return members;
}

QStringList TProperty::Enumerators() const { return Leaf().enumerators; }

// For a field, this reads a copy of the whole record and takes the field from it.
QVariant TProperty::Get() const {
  const QVariant value = info->meta.read(object);
  return member ? member->meta.readOnGadget(value.constData()) : value;
}

void TProperty::Set(const QVariant& value) const {
  if (!IsWritable()) throw EConvertError("The property is read-only");
  // A variant takes the value unchanged, including an empty one; the conversion below is for
  // properties with a fixed type.
  if (Kind() == Variant && !member) return void(info->meta.write(object, value));
  QVariant typed = value;
  const QMetaType type = Leaf().meta.metaType();
  if (typed.metaType() != type && !typed.convert(type)) throw EConvertError("The value is of another type");
  if (!member) return void(info->meta.write(object, typed));
  // Changing the copy alone would not reach the object. Writing the record back does, and runs the
  // property's setter with the complete record.
  QVariant record = info->meta.read(object);
  member->meta.writeOnGadget(record.data(), typed);
  info->meta.write(object, record);
}

std::int64_t TProperty::Ordinal() const {
  const QVariant value = Get();
  if (Kind() != Color && Kind() != Enumeration && Kind() != TPropertyKind::Set) return value.toLongLong();
  // Takes the value's four bytes as they are, so the types of these three kinds must be four bytes
  // wide.
  std::int32_t bits = 0;
  std::memcpy(&bits, value.constData(), sizeof bits);
  // Without the unsigned step, a set whose member 31 is present would come out negative instead of
  // having just that high bit.
  return Kind() == TPropertyKind::Set ? std::int64_t{static_cast<std::uint32_t>(bits)} : bits;
}

void TProperty::SetOrdinal(std::int64_t ordinal) const {
  const auto require = [ordinal](bool inRange) {
    if (!inRange) throw EConvertError(QString("%1 is out of range").arg(ordinal));
  };
  const qsizetype count = Leaf().enumerators.size();
  if (Kind() == Boolean || Kind() == Integer) {
    // Converts to the property's type and compares: 4294967296 comes back from an int as 0, and 2
    // from a Boolean as 1, so both are refused.
    QVariant value(static_cast<qlonglong>(ordinal));
    require(value.convert(Leaf().meta.metaType()) && value.toLongLong() == ordinal);
    return Set(value);
  }
  if (!IsOrdinal()) throw EConvertError("The property is not an ordinal");
  // A colour may be given signed or unsigned, and -1 and 4294967295 yield the same bits. Three
  // names allow 0 to 2 for an enumeration and 0 to 7, that is 2^3 - 1, for a set.
  if (Kind() == Color)
    require(ordinal >= INT32_MIN && ordinal <= UINT32_MAX);
  else
    require(ordinal >= 0 && ordinal < (Kind() == Enumeration ? count : std::int64_t{1} << count));
  const auto bits = static_cast<std::uint32_t>(ordinal);
  // Builds a value of the property's own type from the four bytes, the reverse of Ordinal.
  Set(QVariant(Leaf().meta.metaType(), &bits));
}

TValue TProperty::Value() const {
  switch (Kind()) {
    case Integer:
      return TValue::Integer(Ordinal());
    case Boolean:
      return TValue::Boolean(Ordinal() != 0);
    case Color: {
      // A colour with a name is written by name, the others as numbers.
      const QString name = ColorName(TColor(Ordinal()));
      return name.isEmpty() ? TValue::Integer(Ordinal()) : TValue::Ident(name);
    }
    case Enumeration:
      // An ordinal outside the names gives an empty identifier rather than a failure.
      return TValue::Ident(Leaf().enumerators.value(Ordinal()));
    case TPropertyKind::Set: {
      QStringList members;
      // Bits 5, binary 101, give the first and the third name.
      for (qsizetype i = 0; i < Leaf().enumerators.size(); ++i)
        if (Ordinal() >> i & 1) members.append(Leaf().enumerators[i]);
      return TValue::Set(members);
    }
    case Float:
      return TValue::Float(Get().toDouble());
    case String:
      return TValue::String(Get().toString());
    case Strings:
      return TValue::Strings(Get().toStringList());
    case Picture:
      return TValue::Binary(Get().value<TBitmap>().ToBytes());
    case Binary:
      return TValue::Binary(Get().toByteArray());
    case Reference: {
      // A null reference gives an empty name, which IsDefault takes as the sign that there is
      // nothing to write.
      const auto* component = Get().value<QObject*>();
      return TValue::Ident(component ? component->objectName() : QString());
    }
    case Variant:
      // A variant with nothing to stream goes on to the exception. Collect does not get that far,
      // since IsDefault is true for such a variant.
      if (const std::optional<TValue> streamed = StreamedVariant(Get())) return *streamed;
      [[fallthrough]];
    default:
      throw EConvertError("The property has no single value");
  }
}

// Ordinal kinds share one way in, where OrdinalOf resolves names and SetOrdinal checks the range.
// The other kinds are converted one by one.
void TProperty::SetValue(const TValue& value) const {
  if (IsOrdinal()) return SetOrdinal(OrdinalOf(Leaf(), value));
  switch (Kind()) {
    case Float:
      return Set(value.AsFloat());
    case String:
      // The appended null character lets an empty text give a null character, where front() on it
      // alone would have nothing to return.
      if (Leaf().meta.metaType() == QMetaType::fromType<QChar>()) return Set((value.AsString() + QChar()).front());
      return Set(value.AsString());
    case Strings:
      return Set(value.AsStrings());
    case Binary:
      return Set(value.AsBinary());
    case Picture: {
      // Text without the "data:" prefix names a resource, and empty text clears the picture. Other
      // values are the picture's bytes.
      if (value.GetKind() == TValue::Kind::Text && !value.AsString().startsWith(u"data:"))
        return Set(
            QVariant::fromValue(value.AsString().isEmpty() ? TBitmap() : TBitmap::FromResource(value.AsString())));
      const TBitmap picture = TBitmap::FromBytes(value.AsBinary());
      // Empty bytes make an empty picture and are accepted; bytes that yield an empty picture are
      // an error.
      if (picture.Empty() && !value.AsBinary().isEmpty()) throw EConvertError("The picture cannot be decoded");
      return Set(QVariant::fromValue(picture));
    }
    case Variant:
      switch (value.GetKind()) {
        case TValue::Kind::Integer:
          return Set(qlonglong{value.AsInteger()});
        case TValue::Kind::Float:
          return Set(value.AsFloat());
        case TValue::Kind::Boolean:
          return Set(value.AsBoolean());
        case TValue::Kind::Text:
          // Plain text carries no type, so it is guessed from the content; the kinds below keep
          // theirs as text.
          return Set(VariantFromText(value.AsString()));
        default:
          return Set(value.AsString());
      }
    case Object:
      // A sub-object that is all content, such as a picture, may be written without its ".Data".
      if (auto* child = Get().value<QObject*>()) return ReadDefined(*child, {"Data", value});
      [[fallthrough]];
    default:
      throw EConvertError("The property takes no single value");
  }
}

// Decides whether a writer may leave the property out. When in doubt the answer is false, so the
// value is written.
bool TProperty::IsDefault() const {
  const QVariant value = Get();
  if (Kind() == Reference) return Value().AsString().isEmpty();
  if (Kind() == Picture) return value.value<TBitmap>().Empty();
  // A variant declares no default; one with nothing to write is left out.
  if (Kind() == Variant) return VariantText(value).isEmpty();
  // With no declared default, a reader could not restore the value, so it must be written even
  // when it is zero or empty.
  if (!Leaf().declaredDefault) return false;
  const QString declared = DeclaredText(Leaf());
  switch (Kind()) {
    case Float:
      // For fractions just a declared zero counts. A property declared as 1.5 is written even
      // while it holds 1.5.
      return value.toDouble() == 0 && (declared.isEmpty() || declared == "0" || declared == "0.0");
    case String:
    case Binary:
      return value.toString().isEmpty() && declared.isEmpty();
    case Strings:
      return value.toStringList().isEmpty() && declared.isEmpty();
    default: {
      const auto ordinal = DefaultOrdinal();
      return ordinal && Ordinal() == *ordinal;
    }
  }
}

// The declared default as a number, or nothing when there is none that can be told from its text.
std::optional<std::int64_t> TProperty::DefaultOrdinal() const {
  if (!IsOrdinal() || !Leaf().declaredDefault) return std::nullopt;
  const QString declared = DeclaredText(Leaf());
  try {
    // An empty text comes from an initialiser such as "{}" and means 0; otherwise the text goes
    // through the same conversion as a value that is read.
    return declared.isEmpty() ? 0 : OrdinalOf(Leaf(), TValue::Text(declared));
  } catch (const EConvertError&) {
    return std::nullopt;  // an expression, which declares no default
  }
}

// Returns whether the property holds its default afterwards. It follows the cases of IsDefault,
// and a change to one needs the same in the other, or what a writer leaves out is not restored.
bool TProperty::ResetToDefault() const {
  // Leaves the setter alone when there is nothing to change.
  if (IsDefault()) return true;
  if (const auto ordinal = DefaultOrdinal()) {
    SetOrdinal(*ordinal);
    return true;
  }
  if (Kind() == Picture) {
    Set(QVariant::fromValue(TBitmap()));
    return true;
  }
  // A variant declares no default: what a writer leaves out is one with nothing to write, which is the empty one.
  if (Kind() == Variant) {
    Set(QVariant());
    return true;
  }
  if (!Leaf().declaredDefault) return false;
  const QString declared = DeclaredText(Leaf());
  switch (Kind()) {
    case Float:
      // Refuses a default that is not zero, since the text is not evaluated; the value then stays
      // as it is.
      if (!declared.isEmpty() && declared != "0" && declared != "0.0") return false;
      Set(0.0);
      return true;
    case String:
      if (!declared.isEmpty() || Leaf().meta.metaType() == QMetaType::fromType<QChar>()) return false;
      Set(QString());
      return true;
    case Binary:
      if (!declared.isEmpty()) return false;
      Set(QByteArray());
      return true;
    case Strings:
      if (!declared.isEmpty()) return false;
      Set(QStringList());
      return true;
    default:
      return false;
  }
}

namespace {

/// Stops once `alive` is null: a setter's handler may delete the object, and a modal loop of its own free it.
void ResetLeftOut(const std::vector<TProperty>& properties, const QString& prefix, const QSet<QString>& named,
                  bool textKindsOnly, const QPointer<QObject>& alive) {
  for (const TProperty& property : properties) {
    // Tested before every property, because the setter that ran last may have destroyed the object
    // that the remaining entries refer to.
    if (!alive) return;
    const QString path = prefix + property.Name();
    // The names must be in lower case, as ReadPropertiesInFull makes them. A sub-object named as a
    // whole is skipped with all its members.
    if (!property.IsStored() || property.Kind() == Other || named.contains(path.toLower())) continue;
    if (property.Kind() == Record || property.Kind() == Object)
      ResetLeftOut(property.Members(), path + '.', named, textKindsOnly, alive);
    else if (property.IsWritable() && (!textKindsOnly || property.IsOrdinal() || property.Kind() == Variant))
      property.ResetToDefault();
  }
}

}  // namespace

// With textKindsOnly set, just ordinals and variants are reset. The pointer made from the object
// turns null if the object is destroyed on the way.
void ResetPropertiesLeftOut(QObject& object, const QSet<QString>& named, bool textKindsOnly) {
  ResetLeftOut(TProperty::Of(object), {}, named, textKindsOnly, &object);
}

// Gives the object the complete state that the entries describe: what they name is read first, and
// what they omit then returns to its default where one is known. Paths are compared without regard
// to case.
void ReadPropertiesInFull(QObject& object, const TPropertyList& entries) {
  ReadProperties(object, entries);
  QSet<QString> named;
  for (const TPropertyEntry& entry : entries) named.insert(entry.Path.toLower());
  ResetPropertiesLeftOut(object, named);
}

// Published properties come first, in the order of the class, and then the object's own
// definitions.
TPropertyList WriteProperties(QObject& object) {
  TPropertyList entries;
  Collect(TProperty::Of(object), {}, entries);
  CollectDefined(object, {}, entries);
  return entries;
}

void ReadProperty(QObject& object, const TPropertyEntry& entry, const std::optional<TProperty>& property) {
  try {
    // No property means that the path may belong to a definition, and ReadDefined throws if it
    // does not.
    property ? property->SetValue(entry.Value) : ReadDefined(object, entry);
  } catch (const EReadError&) {
    throw;  // from an item of a collection, which has named its own place
  } catch (const EException& error) {
    // Puts the place and the path in front of the message, so that an error points to the entry
    // that caused it.
    throw EReadError(QString("%1: %2: %3").arg(entry.Place.ToString(), entry.Path, error.Message()));
  }
}

void ReadProperties(QObject& object, const TPropertyList& entries) {
  // Each path is looked up just before it is set, so a setter that replaces a sub-object affects
  // the entries after it. The first error ends the loop and leaves the earlier values set.
  for (const TPropertyEntry& entry : entries) ReadProperty(object, entry, TProperty::Find(object, entry.Path));
}

// Copies properties that both objects publish under the same name and with the same kind, so the
// classes may differ. Defaults are copied too; data that exists just through DefineProperties is
// not.
void AssignProperties(QObject& target, QObject& source) {
  for (const TProperty& from : TProperty::Of(source)) {
    const auto to = TProperty::Find(target, from.Name());
    if (!to || to->Kind() != from.Kind()) continue;
    if (from.Kind() == Object) {
      // Sub-objects are copied property by property and stay the target's own; a null on either
      // side is skipped.
      auto *toObject = to->Get().value<QObject*>(), *fromObject = from.Get().value<QObject*>();
      if (toObject && fromObject) AssignProperties(*toObject, *fromObject);
    } else if (to->IsWritable()) {
      // A record goes over whole, and a reference then points to the same object as the source's.
      to->Set(from.Get());
    }
  }
}
