#include "platform/PropertyTree.h"

#include "platform/Errors.h"
#include "platform/Files.h"

namespace {

[[noreturn]] void Refuse(const char* expected, const QString& text) {
  throw EConvertError(text.isEmpty() ? QString("%1 expected").arg(expected)
                                     : QString("%1 expected, not \"%2\"").arg(expected, text));
}

}  // namespace

QString TPlace::ToString() const {
  return File.isEmpty() ? QString("stream offset %1").arg(Position) : File + ':' + QString::number(Position);
}

TValue TValue::OfText(Kind kind, QString text) {
  TValue value(kind);
  value.text = std::move(text);
  return value;
}

TValue TValue::Text(QString text) { return OfText(Kind::Text, std::move(text)); }

TValue TValue::String(QString text) { return OfText(Kind::String, std::move(text)); }

TValue TValue::Ident(QString name) { return OfText(Kind::Ident, std::move(name)); }

TValue TValue::Set(const QStringList& members) { return OfText(Kind::Set, members.join(',')); }

TValue TValue::Integer(std::int64_t number) {
  TValue value(Kind::Integer);
  value.integer = number;
  return value;
}

TValue TValue::Float(double number) {
  TValue value(Kind::Float);
  value.real = number;
  return value;
}

TValue TValue::Boolean(bool flag) {
  TValue value(Kind::Boolean);
  value.integer = flag;
  return value;
}

TValue TValue::Binary(QByteArray bytes) {
  TValue value(Kind::Binary);
  value.bytes = std::move(bytes);
  return value;
}

TValue TValue::List(std::vector<TValue> values) {
  TValue value(Kind::List);
  value.values = std::move(values);
  return value;
}

TValue TValue::Strings(const QStringList& lines) {
  TValue value(Kind::List);
  for (const QString& line : lines) value.values.push_back(String(line));
  return value;
}

TValue TValue::Collection(std::vector<TPropertyList> items) {
  TValue value(Kind::Collection);
  value.items = std::move(items);
  return value;
}

std::int64_t TValue::AsInteger() const {
  if (kind == Kind::Integer) return integer;
  bool ok = false;
  const std::int64_t number = text.toLongLong(&ok);
  if (kind != Kind::Text || !ok) Refuse("An integer", text);
  return number;
}

double TValue::AsFloat() const {
  if (kind == Kind::Float) return real;
  if (kind == Kind::Integer) return static_cast<double>(integer);
  bool ok = false;
  const double number = text.toDouble(&ok);
  if (kind != Kind::Text || !ok) Refuse("A number", text);
  return number;
}

bool TValue::AsBoolean() const {
  if (kind == Kind::Boolean) return integer != 0;
  if (kind == Kind::Text && text.compare(u"true", Qt::CaseInsensitive) == 0) return true;
  if (kind == Kind::Text && text.compare(u"false", Qt::CaseInsensitive) == 0) return false;
  Refuse("A Boolean", text);
}

const QString& TValue::AsString() const {
  if (kind != Kind::Text && kind != Kind::String && kind != Kind::Ident) Refuse("A text", text);
  return text;
}

QByteArray TValue::AsBinary() const {
  if (kind == Kind::Text && text.startsWith(u"data:")) return QByteArray::fromBase64(text.mid(5).toLatin1());
  if (kind == Kind::Text) return text.isEmpty() ? QByteArray() : ReadFile(":/" + text);
  if (kind != Kind::Binary) Refuse("Binary data", text);
  return bytes;
}

QStringList TValue::AsSet() const {
  if (kind != Kind::Text && kind != Kind::Set) Refuse("A set", text);
  return QString(text).remove('[').remove(']').remove(' ').split(',', Qt::SkipEmptyParts);
}

std::vector<TValue> TValue::AsList() const {
  if (kind == Kind::List) return values;
  if (kind != Kind::Text) Refuse("A list", text);
  std::vector<TValue> parts;
  if (!text.isEmpty())
    for (const QString& part : text.split('|')) parts.push_back(Text(part));
  return parts;
}

QStringList TValue::AsStrings() const {
  QStringList lines;
  for (const TValue& value : AsList()) lines.append(value.AsString());
  return lines;
}

const std::vector<TPropertyList>& TValue::AsCollection() const {
  if (kind != Kind::Collection) Refuse("A collection", text);
  return items;
}
