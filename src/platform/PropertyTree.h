// The tree of components and property values that both the XML forms and the binary stream encode.
#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <vector>

/// Where something was read, for error messages: "forms/Main.xml:12" or "stream offset 40".
struct TPlace {
  QString File;  // empty for a binary stream
  qint64 Position = 0;

  QString ToString() const;
};

struct TPropertyEntry;
using TPropertyList = std::vector<TPropertyEntry>;

/// One stored value. The As... functions convert where that loses nothing, and throw EConvertError otherwise.
class TValue {
 public:
  /// Text is an XML attribute, whose meaning the reader of the property decides.
  enum class Kind { Text, Integer, Float, Boolean, String, Ident, Binary, Set, List, Collection };

  static TValue Text(QString text);
  static TValue Integer(std::int64_t value);
  static TValue Float(double value);
  static TValue Boolean(bool value);
  static TValue String(QString text);
  static TValue Ident(QString name);
  static TValue Binary(QByteArray bytes);
  static TValue Set(const QStringList& members);
  static TValue List(std::vector<TValue> values);
  static TValue Strings(const QStringList& lines);
  static TValue Collection(std::vector<TPropertyList> items);

  Kind GetKind() const { return kind; }
  std::int64_t AsInteger() const;
  double AsFloat() const;
  bool AsBoolean() const;
  /// Of a text, a string or an identifier.
  const QString& AsString() const;
  /// A text names a file under resources/, such as "help/codes.rtf", or holds the bytes as "data:" and base64.
  QByteArray AsBinary() const;
  /// A text lists the members with commas, in brackets or not.
  QStringList AsSet() const;
  /// A text separates its values with "|".
  std::vector<TValue> AsList() const;
  QStringList AsStrings() const;
  const std::vector<TPropertyList>& AsCollection() const;

 private:
  explicit TValue(Kind kind) : kind(kind) {}
  static TValue OfText(Kind kind, QString text);

  Kind kind;
  std::int64_t integer = 0;
  double real = 0;
  QString text;
  QByteArray bytes;
  std::vector<TValue> values;
  std::vector<TPropertyList> items;
};

struct TPropertyEntry {
  QString Path;  // dotted for a sub-object's property: "Font.Color"
  TValue Value;
  TPlace Place = {};
};

struct TComponentNode {
  QString ClassName;
  QString Name;
  TPropertyList Properties;
  std::vector<TComponentNode> Children;
  TPlace Place;
};
