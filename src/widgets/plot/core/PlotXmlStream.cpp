/*
 * Writes and reads simple tagged text in a byte buffer. Writing appends at the end, while reading
 * moves a separate position forward; only PeekNextPiece returns to where it began. The element
 * readers build on ReadUpTo, which stops in front of a delimiter so that the next call can check
 * it.
 */
#include "widgets/plot/core/PlotXmlStream.h"

#include <QScopedValueRollback>

#include "platform/Errors.h"

void TPlotMemoryStream::WriteString(const QString& value) {
  // Counts UTF-16 units, not bytes, and for an element includes both tags.
  if (value.size() > 255) throw EException("String Exceeds 255 Characters");
  bytes += value.toUtf8();
}

void TPlotMemoryStream::WriteStringCRLF(const QString& value) {
  WriteString(value);
  WriteCRLF();
}

char TPlotMemoryStream::ReadChar() {
  if (position >= bytes.size()) throw EException("EOF");
  return bytes.at(position++);
}

QString TPlotMemoryStream::ReadUpTo(char stop) {
  QByteArray text;
  for (char next = ReadChar(); next != stop; next = ReadChar()) text += next;
  --position;
  return QString::fromUtf8(text);
}

void TPlotXMLMemoryStream::WriteElement(const QString& name, const QString& value) {
  // Both arguments are filled in by one call, so a "%1" inside the value stays as it is.
  WriteStringCRLF(QString("<%1>%2</%1>").arg(name, value));
}

// Expects the opening bracket to have been read already.
QString TPlotXMLMemoryStream::ReadRestOfTag() {
  const QString content = ReadUpTo('>');
  ReadChar();
  return content;
}

QString TPlotXMLMemoryStream::GetNameElementStart() {
  for (;;) {
    ReadUpTo('<');
    ReadChar();
    // A slash anywhere in the tag rules it out, which skips end tags and self-closing ones.
    if (const QString tag = ReadRestOfTag(); !tag.contains('/')) return tag.section(' ', 0, 0);
  }
}

void TPlotXMLMemoryStream::GotoElementStart(const QString& name) {
  while (GetNameElementStart() != name) continue;
}

QString TPlotXMLMemoryStream::GetNameElementStop() {
  for (const char expected : {'<', '/'})
    if (ReadChar() != expected) throw EException(QString("XML Parsing Error - \"%1\" not Found").arg(expected));
  return ReadRestOfTag().section(' ', 0, 0);
}

QString TPlotXMLMemoryStream::GetElement(const QString& name) {
  GotoElementStart(name);
  const QString value = GetElementValue();
  while (GetNameElementStop() != name) continue;
  return value;
}

QString TPlotXMLMemoryStream::GetNextPiece() {
  char first = ReadChar();
  while (first == '\r' || first == '\n') first = ReadChar();
  if (first == '<') return ReadRestOfTag();
  --position;
  return GetElementValue();
}

QString TPlotXMLMemoryStream::PeekNextPiece() {
  // Puts the position back on leaving, even when the read throws.
  const QScopedValueRollback restore(position);
  return GetNextPiece();
}
