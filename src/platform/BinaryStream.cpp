// The tagged binary encoding of the property tree. Numbers are little-endian.
#include <QtEndian>
#include <cmath>
#include <limits>

#include "platform/Errors.h"
#include "platform/Streaming.h"

namespace {

// Each value starts with one of these bytes, so the numbers are part of the format and must not
// shift. vaNull has a second use: the same 0 byte ends sets, lists, collections, property lists
// and child lists. Numbers in the gaps after vaSet reach Reader as unknown tags and are refused.
enum Tag : std::uint8_t {
  vaNull,
  vaList,
  vaInt8,
  vaInt16,
  vaInt32,
  vaExtended,
  vaString,
  vaIdent,
  vaFalse,
  vaTrue,
  vaBinary,
  vaSet,
  vaCollection = 0x0E,
  vaWString = 0x12,
  vaInt64 = 0x13,
};

constexpr char kSignature[] = "TPF0";
// Reader calls itself for nested components and values, so this bounds its use of the stack on a
// deeply nested stream.
constexpr int kMaxDepth = 64;

// An extended float is a 64-bit mantissa with its leading 1 written out, then the sign and a 15-bit exponent.
constexpr int kExponentBias = 16382;
// All 15 exponent bits set mark infinity or NaN. It also serves as the mask that strips the sign
// from the top 16 bits.
constexpr int kSpecialExponent = 0x7FFF;
constexpr quint64 kLeadingOne = quint64{1} << 63;

// Appends to bytes in one pass. Lists carry no count in front; they run until a 0 byte, so an
// entry has to begin with something other than 0.
class Writer {
 public:
  QByteArray bytes;

  // Class name, name, properties up to their 0, then the children up to another 0. A component
  // without properties or children still writes both zeros.
  void Component(const TComponentNode& node) {
    Name(node.ClassName);
    Name(node.Name);
    Properties(node.Properties);
    for (const TComponentNode& child : node.Children) Component(child);
    Put(vaNull);
  }

  void Properties(const TPropertyList& entries) {
    for (const TPropertyEntry& entry : entries) {
      Name(entry.Path);
      Value(entry.Value);
    }
    Put(vaNull);
  }

 private:
  void Put(Tag tag) { bytes.append(static_cast<char>(tag)); }

  template <class T>
  void Number(T value) {
    char raw[sizeof value];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
  }

  // The length byte counts UTF-8 bytes, not characters, so 200 accented letters of two bytes each
  // are already too long. An empty name is a single 0, which Reader takes for the end of a list
  // where an entry could start.
  void Name(const QString& name) {
    const QByteArray raw = name.toUtf8();
    if (raw.size() > 255) throw EException("The name is too long for a stream: " + name);
    Number<quint8>(raw.size());
    bytes += raw;
  }

  // Writes nothing when the value does not fit T, so that the caller can go on to a wider type.
  template <class T>
  bool IntegerAs(Tag tag, std::int64_t value) {
    if (!std::in_range<T>(value)) return false;
    Put(tag);
    Number<T>(value);
    return true;
  }

  void Extended(double value) {
    int exponent = 0;
    quint64 mantissa = 0;
    if (!std::isfinite(value)) {
      exponent = kSpecialExponent;
      // Infinity is the leading 1 alone; NaN sets the next bit too, which is how Reader tells them
      // apart.
      mantissa = std::isnan(value) ? kLeadingOne | kLeadingOne >> 1 : kLeadingOne;
    } else if (value != 0) {
      // frexp gives a fraction from 0.5 up to 1, so scaling by 2 to the 64th puts its leading 1 in
      // the top bit. For 1.0 the fraction is 0.5 with exponent 1: the mantissa becomes kLeadingOne
      // and the stored exponent 16383.
      mantissa = static_cast<quint64>(std::ldexp(std::frexp(std::abs(value), &exponent), 64));
      exponent += kExponentBias;
    }
    Number(mantissa);
    // signbit also sees the sign of negative zero, which a comparison with 0 would lose.
    Number<quint16>(exponent | (std::signbit(value) ? 0x8000 : 0));
  }

  void String(const QString& text) {
    // The short form has a one-byte length and holds ASCII, where UTF-8 and Latin-1 agree.
    // Anything else goes out as UTF-16 with a count of code units, not bytes.
    if (text.size() <= 255 && std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; })) {
      Put(vaString);
      return Name(text);
    }
    Put(vaWString);
    Number<quint32>(text.size());
    for (QChar c : text) Number<quint16>(c.unicode());
  }

  void Value(const TValue& value) {
    switch (value.GetKind()) {
      case TValue::Kind::Integer: {
        const std::int64_t n = value.AsInteger();
        // The first type that fits wins and ends the chain. 200 is beyond qint8, so it is written
        // as vaInt16 with the bytes C8 00.
        IntegerAs<qint8>(vaInt8, n) || IntegerAs<qint16>(vaInt16, n) || IntegerAs<qint32>(vaInt32, n) ||
            IntegerAs<qint64>(vaInt64, n);
        return;
      }
      case TValue::Kind::Float:
        Put(vaExtended);
        return Extended(value.AsFloat());
      case TValue::Kind::Boolean:
        return Put(value.AsBoolean() ? vaTrue : vaFalse);
      case TValue::Kind::Text:
        throw EException("An attribute has no type until a component has read it: " + value.AsString());
      case TValue::Kind::String:
        return String(value.AsString());
      case TValue::Kind::Ident:
        Put(vaIdent);
        return Name(value.AsString());
      case TValue::Kind::Binary:
        Put(vaBinary);
        Number<quint32>(value.AsBinary().size());
        bytes += value.AsBinary();
        return;
      case TValue::Kind::Set:
        Put(vaSet);
        for (const QString& member : value.AsSet()) Name(member);
        return Put(vaNull);
      case TValue::Kind::List:
        Put(vaList);
        for (const TValue& element : value.AsList()) Value(element);
        return Put(vaNull);
      case TValue::Kind::Collection:
        Put(vaCollection);
        for (const TPropertyList& item : value.AsCollection()) {
          // Each item opens with vaList and closes with the 0 from Properties; one more 0 then
          // ends the collection.
          Put(vaList);
          Properties(item);
        }
        return Put(vaNull);
    }
  }
};

// Walks the bytes with a single offset, and throws EReadError at the place where they stop making
// sense. It keeps a reference to the bytes, so they must outlive it.
class Reader {
 public:
  explicit Reader(const QByteArray& bytes) : bytes(bytes) {}

  TComponentNode Root() {
    if (Take(4) != kSignature) Fail("not a component stream", 0);
    return Component(0);
  }

 private:
  [[noreturn]] static void Fail(const QString& message, qsizetype at) {
    throw EReadError(TPlace{{}, at}.ToString() + ": " + message);
  }

  QByteArray Take(qint64 count) {
    // Comparing with what is left, rather than adding to offset, cannot overflow however large the
    // count in the stream is.
    if (count > bytes.size() - offset) Fail("the stream ends too early", offset);
    offset += count;
    return bytes.sliced(offset - count, count);
  }

  template <class T>
  T Number() {
    return qFromLittleEndian<T>(Take(sizeof(T)).constData());
  }

  QString Name() { return QString::fromUtf8(Take(Number<quint8>())); }

  /// Consumes the 0 that ends a list, if it comes next.
  bool AtListEnd(int depth) {
    if (depth > kMaxDepth) Fail("nested too deeply", offset);
    if (Number<quint8>() == vaNull) return true;
    // The byte belongs to the next entry, as its name length or value tag, so it is put back.
    --offset;
    return false;
  }

  TComponentNode Component(int depth) {
    TComponentNode node;
    node.Place.Position = offset;
    node.ClassName = Name();
    node.Name = Name();
    node.Properties = Properties(depth);
    while (!AtListEnd(depth)) node.Children.push_back(Component(depth + 1));
    return node;
  }

  TPropertyList Properties(int depth) {
    TPropertyList entries;
    while (!AtListEnd(depth)) {
      const TPlace place{{}, offset};
      // Braces evaluate left to right, which reads the name before its value, as they lie in the
      // stream. The arguments of an ordinary call have no such order.
      entries.push_back({Name(), Value(depth + 1), place});
    }
    return entries;
  }

  double Extended() {
    const auto mantissa = Number<quint64>();
    const auto top = Number<quint16>();
    const int exponent = top & kSpecialExponent;
    // Undoes the writer's scaling: for 1.0 this is 2 to the 63rd times 2 to the power 16383 -
    // 16382 - 64 = -63. With the special exponent the result overflows to infinity, which the next
    // line replaces by NaN unless the mantissa is the leading 1 alone.
    double value = std::ldexp(static_cast<double>(mantissa), exponent - kExponentBias - 64);
    if (exponent == kSpecialExponent && mantissa != kLeadingOne) value = std::numeric_limits<double>::quiet_NaN();
    return top & 0x8000 ? -value : value;
  }

  TValue Value(int depth) {
    switch (const auto tag = Number<quint8>()) {
      case vaInt8:
        return TValue::Integer(Number<qint8>());
      case vaInt16:
        return TValue::Integer(Number<qint16>());
      case vaInt32:
        return TValue::Integer(Number<qint32>());
      case vaInt64:
        return TValue::Integer(Number<qint64>());
      case vaExtended:
        return TValue::Float(Extended());
      case vaString:
        return TValue::String(QString::fromLatin1(Take(Number<quint8>())));
      case vaWString: {
        // The count is in UTF-16 units. Doubling it in 64 bits keeps a large 32-bit count from
        // wrapping round to a small one.
        const QByteArray raw = Take(qint64{2} * Number<quint32>());
        QString text(raw.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(raw.constData(), text.size(), text.data());
        return TValue::String(text);
      }
      case vaIdent:
        return TValue::Ident(Name());
      case vaFalse:
      case vaTrue:
        return TValue::Boolean(tag == vaTrue);
      case vaBinary:
        return TValue::Binary(Take(Number<quint32>()));
      case vaSet: {
        QStringList members;
        while (!AtListEnd(depth)) members.append(Name());
        return TValue::Set(members);
      }
      case vaList: {
        std::vector<TValue> values;
        while (!AtListEnd(depth)) values.push_back(Value(depth + 1));
        return TValue::List(std::move(values));
      }
      case vaCollection: {
        std::vector<TPropertyList> items;
        while (!AtListEnd(depth)) {
          if (Number<quint8>() != vaList) Fail("a collection item expected", offset - 1);
          items.push_back(Properties(depth));
        }
        return TValue::Collection(std::move(items));
      }
      default:
        Fail(QString("unknown value tag %1").arg(tag), offset - 1);
    }
  }

  const QByteArray& bytes;
  qsizetype offset = 0;
};

}  // namespace

QByteArray WriteBinary(const TComponentNode& node) {
  // The signature initialises bytes as a C string, so its terminating zero is left out and exactly
  // four bytes precede the root component.
  Writer writer{kSignature};
  writer.Component(node);
  return writer.bytes;
}

// A bare property list has no signature; an empty one is a single 0 byte.
QByteArray WriteBinary(const TPropertyList& properties) {
  Writer writer;
  writer.Properties(properties);
  return writer.bytes;
}

TComponentNode ReadBinary(const QByteArray& stream) { return Reader(stream).Root(); }
