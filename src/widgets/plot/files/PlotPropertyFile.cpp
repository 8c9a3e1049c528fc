/*
 * Reads properties files as lines, from which iExtractPropertyValue takes each line that it finds.
 */
#include "widgets/plot/files/PlotPropertyFile.h"

#include "platform/Errors.h"
#include "platform/Files.h"
#include "widgets/plot/core/PropertyText.h"

QStringList ReadPropertyLines(const QString& fileName) {
  QStringList lines = ReadLines(fileName);
  lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
  return lines;
}

QStringList ReadPropertyLines(const QString& fileName, const QString& fileType, const QString& complaint) {
  QStringList lines = ReadPropertyLines(fileName);
  QString found;
  iExtractPropertyValue("File Type", found, lines);
  if (found.compare(fileType, Qt::CaseInsensitive) != 0) throw EException(complaint);
  return lines;
}

// `lines` is a copy, so the caller's list stays whole for a later full load. With the prefix "A"
// the property "B" is looked up as "A.B"; a name that occurs twice is applied twice.
void ApplyOnly(QObject& instance, const QString& prefix, const QStringList& names, QStringList lines) {
  for (const QString& name : names)
    for (QString value; iExtractPropertyValue(prefix.isEmpty() ? name : prefix + '.' + name, value, lines);)
      iLoadPropertyValue(instance, name, value);
}
