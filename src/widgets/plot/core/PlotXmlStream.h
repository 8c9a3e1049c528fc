// Memory streams for the small XML dialect of colour scheme files: one tag or one element a line, nothing escaped.
#pragma once

#include <QString>

/// UTF-8 text in memory, written at its end and read from a position.
class TPlotMemoryStream {
 public:
  explicit TPlotMemoryStream(QByteArray content = {}) : bytes(std::move(content)) {}
  const QByteArray& Bytes() const { return bytes; }

  /// Throws EException for more than 255 characters.
  void WriteString(const QString& value);
  void WriteCRLF() { bytes += "\r\n"; }
  void WriteStringCRLF(const QString& value);
  /// Throws EException "EOF" past the end, as every reading operation does.
  char ReadChar();

 protected:
  /// The text before the next `stop`, which is left unread.
  QString ReadUpTo(char stop);

  qsizetype position = 0;

 private:
  QByteArray bytes;
};

class TPlotXMLMemoryStream : public TPlotMemoryStream {
 public:
  using TPlotMemoryStream::TPlotMemoryStream;

  void StartElement(const QString& name) { WriteStringCRLF('<' + name + '>'); }
  void EndElement(const QString& name) { StartElement('/' + name); }
  void WriteElement(const QString& name, const QString& value);

  /// The name in the next start tag, without its attributes.
  QString GetNameElementStart();
  void GotoElementStart(const QString& name);
  QString GetElementValue() { return ReadUpTo('<'); }
  /// The name in the end tag that must come next.
  QString GetNameElementStop();
  /// The value of the next element of that name.
  QString GetElement(const QString& name);
  /// After any line breaks: a tag without its brackets, or the text up to the next tag.
  QString GetNextPiece();
  QString PeekNextPiece();

 private:
  QString ReadRestOfTag();
};
