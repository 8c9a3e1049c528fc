// The "name = value" text in which controls, plots and channels save their published properties.
#pragma once

#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "platform/Properties.h"

/// Fifteen significant digits, with "." and without trailing zeros.
QString iFloatToText(double value);
/// Both throw EConvertError. A float may have "," for its point; an integer may be hexadecimal after "$" or "0x".
double iTextToFloat(const QString& text);
std::int64_t iTextToInteger(const QString& text);

/// Appends a line for each stored, writable property, going into sub-objects. `exclude` holds full names.
void iSavePropertiesToStrings(QObject& instance, const QString& prefix, QStringList& lines, bool skipDefaults,
                              const QStringList& exclude = {});
/// Applies and removes the leading lines as iLoadPropertiesFromStrings does, then sets each property that
/// iSavePropertiesToStrings may leave out, and that no line named, to the value a missing line stands for: its declared
/// default. So the values that an object had before, or that it was given on creation, never stand in for saved ones.
/// `exclude` holds names without the prefix.
void iLoadPropertiesInFull(QObject& instance, const QString& prefix, QStringList& lines,
                           const QStringList& exclude = {});
/// The values of an object's published properties that a property text can set, kept to put back those that a failed
/// load changed.
class TPropertyTextValues {
 public:
  explicit TPropertyTextValues(QObject& instance);
  /// Sets each property whose value is no longer the kept one, in declaration order, until all are as they were.
  void Restore() const;

 private:
  std::vector<std::pair<TProperty, QVariant>> values;
};

/// Applies and removes the leading lines that begin with `prefix` and a dot; without a prefix, all lines.
void iLoadPropertiesFromStrings(QObject& instance, const QString& prefix, QStringList& lines);
/// The stored properties of an item of a collection that differ from their defaults, and its defined properties, as a
/// form stream holds them.
inline TPropertyList iWriteObjectProperties(QObject& instance) { return WriteProperties(instance); }
/// Ignores a name that leads to no property; throws EConvertError for a value that the property cannot hold.
void iLoadPropertyValue(QObject& instance, const QString& name, const QString& value);
/// Sets the property at a dotted path from the text of `value`. Booleans and enumerations also take "True" and "False".
void SetPropertyByPath(QObject& instance, const QString& path, const QVariant& value);

/// Moves the first part of `name` into `head` when it is `prefix` in any case; otherwise `head` becomes empty.
void iStripPropertyPrefix(const QString& prefix, QString& name, QString& head);
/// The trimmed parts around the first separator; both are empty without one.
void iSplitNameValue(QString text, const QString& separator, QString& name, QString& value);
/// Takes the first line of that name out of `lines`; false when there is none.
bool iExtractPropertyValue(const QString& name, QString& value, QStringList& lines);
/// The object that a published property holds, or null.
QObject* iGetObjectProperty(QObject& instance, const QString& propertyName);
