/*
 * Saves an object's published properties as "path = value" lines and sets them again from such
 * lines. Saving walks records and objects recursively, so a nested property gets a dotted path.
 * Loading consumes lines from the front while they carry the prefix, which lets several objects
 * share one list in turn. TPropertyTextValues keeps the values themselves instead of text, to put
 * them back later.
 */
#include "widgets/plot/core/PropertyText.h"

#include <QPointer>

#include <QRegularExpression>
#include <QSet>

#include "platform/Errors.h"
#include "platform/Properties.h"

namespace {

using Kind = TPropertyKind;

bool SameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// No text means no line. skipDefaults affects ordinals alone: floats and strings are written even
// at their default, while a variant at its default is left out in either case. Line breaks are
// encoded because each property must fit on one line.
std::optional<QString> TextOf(const TProperty& property, bool skipDefaults) {
  if (property.IsOrdinal())
    return skipDefaults && property.IsDefault() ? std::nullopt : std::optional(QString::number(property.Ordinal()));
  if (property.Kind() == Kind::Float) return iFloatToText(property.Get().toDouble());
  if (property.Kind() == Kind::String) return property.Get().toString().replace('\r', "#13").replace('\n', "#10");
  // A variant has no type in the text: it comes back as a number, a Boolean or a text, as its text reads.
  if (property.Kind() == Kind::Variant && !property.IsDefault()) {
    const QVariant value = property.Get();
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
      return iFloatToText(value.toDouble());
    return VariantText(value).replace('\r', "#13").replace('\n', "#10");
  }
  return std::nullopt;
}

void AppendLines(const std::vector<TProperty>& properties, const QString& prefix, QStringList& lines, bool skipDefaults,
                 const QStringList& exclude) {
  for (const TProperty& property : properties) {
    const QString name = prefix.trimmed().isEmpty() ? property.Name() : prefix + '.' + property.Name();
    // The excluded names are full paths with the prefix. Because the check precedes the recursion,
    // excluding an object leaves out all its members.
    if (!property.IsStored() || exclude.contains(name, Qt::CaseInsensitive)) continue;
    if (property.Kind() == Kind::Record || property.Kind() == Kind::Object) {
      AppendLines(property.Members(), name, lines, skipDefaults, exclude);
    } else if (const auto text = property.IsWritable() ? TextOf(property, skipDefaults) : std::nullopt) {
      lines.append(name + " = " + *text);
    }
  }
}

std::optional<TProperty> FindWritable(QObject& instance, const QString& path) {
  QStringList parts = path.split('.');
  for (QString& part : parts) part = part.trimmed();
  const auto property = TProperty::Find(instance, parts.join('.'));
  // Unknown and read-only properties look the same to the callers, which then do nothing.
  return property && property->IsWritable() ? property : std::nullopt;
}

void SetFromText(const TProperty& property, const QString& text) {
  if (property.IsOrdinal()) property.SetOrdinal(iTextToInteger(text));
  if (property.Kind() == Kind::Float) property.Set(iTextToFloat(text));
  if (property.Kind() == Kind::String) property.SetValue(TValue::String(text));
  if (property.Kind() == Kind::Variant) property.Set(VariantFromText(text));
}

}  // namespace

QString iFloatToText(double value) {
  // Drops the plus sign and the leading zeros of the exponent: "1E+20" becomes "1E20" and "1E-07"
  // becomes "1E-7".
  static const QRegularExpression exponent(R"(E\+?(-?)0*)");
  return QString::number(value, 'G', 15).replace(exponent, R"(E\1)");
}

double iTextToFloat(const QString& text) {
  bool valid = false;
  // Accepts a decimal comma, so "1,5" is 1.5; a text with both a comma and a point ends up with
  // two points and throws.
  const double value = QString(text).replace(',', '.').toDouble(&valid);
  if (!valid) throw EConvertError(QString("'%1' is not a valid floating point value").arg(text));
  return value;
}

std::int64_t iTextToInteger(const QString& text) {
  const QString digits = QString(text).replace('$', "0x");
  bool valid = false;
  // "$FF" becomes "0xFF" and is read in base 16 as 255. Base 10 is given outright so that a
  // leading zero does not mean octal: "010" is 10.
  const std::int64_t value = digits.toLongLong(&valid, digits.contains('x', Qt::CaseInsensitive) ? 16 : 10);
  if (!valid) throw EConvertError(QString("'%1' is not a valid integer value").arg(text));
  return value;
}

void iSavePropertiesToStrings(QObject& instance, const QString& prefix, QStringList& lines, bool skipDefaults,
                              const QStringList& exclude) {
  AppendLines(TProperty::Of(instance), prefix, lines, skipDefaults, exclude);
}

namespace {

// Flattens the nested properties into one list of those that can be written. Variants and
// references are not kept.
void Keep(const std::vector<TProperty>& properties, std::vector<std::pair<TProperty, QVariant>>& values) {
  for (const TProperty& property : properties) {
    if (property.Kind() == Kind::Record || property.Kind() == Kind::Object)
      Keep(property.Members(), values);
    else if (property.IsWritable() &&
             (property.IsOrdinal() || property.Kind() == Kind::Float || property.Kind() == Kind::String))
      values.emplace_back(property, property.Get());
  }
}

}  // namespace

TPropertyTextValues::TPropertyTextValues(QObject& instance) { Keep(TProperty::Of(instance), values); }

void TPropertyTextValues::Restore() const {
  // A setter may limit another property, as a constraint limits the size, so one pass may not be enough.
  for (int pass = 0; pass < 3; ++pass) {
    bool changed = false;
    for (const auto& [property, value] : values) {
      if (property.Get() == value) continue;
      changed = true;
      try {
        property.Set(value);
      } catch (const EException&) {
        // The value was the property's own a moment ago; a setter that now refuses it keeps what it has.
      }
    }
    if (!changed) return;
  }
}

void iLoadPropertiesFromStrings(QObject& instance, const QString& prefix, QStringList& lines) {
  // A setter's handler may delete the object, and a modal loop of its own free it: then the rest is not read.
  const QPointer<QObject> alive(&instance);
  // A line is removed only after it has been loaded, so one whose value cannot be converted is
  // still first in the list when the exception leaves.
  for (; alive && !lines.isEmpty(); lines.removeFirst()) {
    QString name, value, head;
    iSplitNameValue(lines.first(), "=", name, value);
    iStripPropertyPrefix(prefix, name, head);
    // The first line of another prefix stays in the list with all that follow. With an empty
    // prefix head is empty too, and no line stops the loop. The prefix has to be a single part,
    // since head ends at the first dot.
    if (head != prefix) return;
    iLoadPropertyValue(instance, name, value);
  }
}

void iLoadPropertiesInFull(QObject& instance, const QString& prefix, QStringList& lines, const QStringList& exclude) {
  const qsizetype before = lines.size();
  // Loading eats the lines, so a copy is needed to learn which names were read: with 10 lines
  // before and 4 left, the first 6.
  const QStringList all = lines;
  const QPointer<QObject> alive(&instance);
  iLoadPropertiesFromStrings(instance, prefix, lines);
  if (!alive) return;
  QSet<QString> named;
  // These names carry no prefix, unlike those excluded on saving, because the names read are added
  // below with theirs removed. Lower case on both sides makes the comparison ignore case.
  for (const QString& name : exclude) named.insert(name.toLower());
  for (const QString& line : all.first(before - lines.size())) {
    QString name, value, head;
    iSplitNameValue(line, "=", name, value);
    iStripPropertyPrefix(prefix, name, head);
    QStringList parts = name.split('.');
    for (QString& part : parts) part = part.trimmed();
    named.insert(parts.join('.').toLower());
  }
  ResetPropertiesLeftOut(instance, named, true);
}

// Undoes the line break encoding of TextOf. A name that cannot be set is ignored, but a number
// that cannot be read throws.
void iLoadPropertyValue(QObject& instance, const QString& name, const QString& value) {
  if (const auto property = FindWritable(instance, name))
    SetFromText(*property, QString(value).replace("#13", "\r").replace("#10", "\n"));
}

void SetPropertyByPath(QObject& instance, const QString& path, const QVariant& value) {
  const auto property = FindWritable(instance, path);
  if (!property) return;
  QString text = value.toString();
  if (property->Kind() == Kind::Boolean || property->Kind() == Kind::Enumeration) {
    // With two values, anything but 0 means the second one, so -1 is stored as 1. "False" has to
    // become "0" before that test.
    const bool twoValued = property->Kind() == Kind::Boolean || property->Enumerators().size() == 2;
    if (SameText(text, "False")) text = "0";
    if (SameText(text, "True") || (twoValued && text != "0")) text = "1";
  }
  SetFromText(*property, text);
}

// Success shows in head: "Plot.Color" with the prefix "Plot" gives the name "Color" and the head
// "Plot". Otherwise head is empty and the name stays whole.
void iStripPropertyPrefix(const QString& prefix, QString& name, QString& head) {
  QString rest;
  iSplitNameValue(name, ".", head, rest);
  if (!prefix.isEmpty() && SameText(head, prefix))
    name = rest;
  else
    head.clear();
}

// Splits at the first separator only, so "A = b=c" gives "A" and "b=c"; without a separator both
// results are empty. The text is taken by value, so a caller may pass the same string as text and
// as a result.
void iSplitNameValue(QString text, const QString& separator, QString& name, QString& value) {
  const qsizetype at = text.indexOf(separator);
  name = at < 0 ? QString() : text.left(at).trimmed();
  value = at < 0 ? QString() : text.mid(at + separator.size()).trimmed();
}

// Takes the first matching line out of the list, so a second call finds the next line of that
// name. When none matches, the value is left untouched.
bool iExtractPropertyValue(const QString& name, QString& value, QStringList& lines) {
  for (qsizetype i = 0; i < lines.size(); ++i) {
    QString lineName, lineValue;
    iSplitNameValue(lines[i], "=", lineName, lineValue);
    if (!SameText(lineName, name)) continue;
    value = lineValue;
    lines.removeAt(i);
    return true;
  }
  return false;
}

QObject* iGetObjectProperty(QObject& instance, const QString& propertyName) {
  const auto property = TProperty::Find(instance, propertyName);
  // A property of another kind gives null, just as an unknown name does.
  const bool holdsObject = property && (property->Kind() == Kind::Object || property->Kind() == Kind::Reference);
  return holdsObject ? property->Get().value<QObject*>() : nullptr;
}
