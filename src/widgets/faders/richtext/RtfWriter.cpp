/*
 * Turns a QTextDocument into RTF bytes, with one group per text run and a paragraph mark per
 * block. The body is built first, because writing a run's character words is what fills the font
 * and colour lists; the header tables are made from those lists afterwards and put in front. An
 * empty document gives an empty byte array.
 */
#include <QTextBlock>
#include <QTextDocument>

#include "platform/Geometry.h"
#include "widgets/faders/richtext/Rtf.h"

namespace {

QByteArray Word(const char* name, qint64 value) { return '\\' + (name + QByteArray::number(value)); }

QByteArray Escaped(const QString& text) {
  QByteArray bytes;
  for (const QChar c : text) {
    if (c == '\t')
      bytes += "\\tab ";
    else if (c == QChar::LineSeparator)
      bytes += "\\line ";
    else if (c < ' ' || c > '~')
      bytes += Word("u", static_cast<qint16>(c.unicode())) + '?';
    else
      bytes += (c == '\\' || c == '{' || c == '}' ? "\\" : "") + QByteArray(1, c.toLatin1());
  }
  return bytes;
}

template <class T>
qsizetype IndexIn(QList<T>& table, const T& entry) {
  // Entries are only appended, so an index already written into the body stays right.
  if (!table.contains(entry)) table.append(entry);
  return table.indexOf(entry);
}

QByteArray ParagraphWords(const QTextBlockFormat& format) {
  const Qt::Alignment alignment = format.alignment();
  // \pard clears what the paragraph before it set, so a left-aligned block without lengths or tabs
  // needs no further word.
  QByteArray words = "\\pard";
  if (alignment & Qt::AlignHCenter) words += "\\qc";
  if (alignment & Qt::AlignRight) words += "\\qr";
  if (alignment & Qt::AlignJustify) words += "\\qj";
  const std::pair<const char*, double> lengths[] = {{"li", format.leftMargin()},
                                                    {"ri", format.rightMargin()},
                                                    {"fi", format.textIndent()},
                                                    {"sb", format.topMargin()},
                                                    {"sa", format.bottomMargin()}};
  for (const auto& [name, pixels] : lengths)
    if (pixels != 0) words += Word(name, Round(pixels * kTwipsPerPixel));
  for (const QTextOption::Tab& tab : format.tabPositions()) words += Word("tx", Round(tab.position * kTwipsPerPixel));
  return words;
}

class RtfWriter {
 public:
  explicit RtfWriter(const QTextDocument& document) : document(document) {}

  QByteArray Write() {
    QByteArray body;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      body += ParagraphWords(block.blockFormat());
      for (auto run = block.begin(); !run.atEnd(); ++run)
        body += '{' + CharacterWords(run.fragment().charFormat()) + ' ' + Escaped(run.fragment().text()) + '}';
      // The mark carries the block's own character format, which keeps the font and size of a
      // paragraph that has no runs.
      body += '{' + CharacterWords(block.charFormat()) + "\\par}\r\n";
    }
    return "{\\rtf1\\ansi\\deff0" + Tables() + "\r\n" + body + '}';
  }

 private:
  QByteArray CharacterWords(const QTextCharFormat& format) {
    const QFont font = format.font().resolve(document.defaultFont());
    // pixelSize() is -1 for a font sized in points. Ten twips make a half-point, and 10.5 points
    // give \fs21.
    const double halfPoints = font.pixelSize() > 0 ? font.pixelSize() * kTwipsPerPixel / 10 : font.pointSizeF() * 2;
    QByteArray words = Word("f", IndexIn(fonts, font.family())) + Word("fs", Round(halfPoints));
    if (font.bold()) words += "\\b";
    if (font.italic()) words += "\\i";
    if (font.underline()) words += "\\ul";
    if (font.strikeOut()) words += "\\strike";
    // Number 0 is the empty first entry of the colour table, so the first colour in the list is
    // number 1.
    for (const auto& [name, brush] : {std::pair("cf", format.foreground()), {"highlight", format.background()}})
      if (brush.style() != Qt::NoBrush) words += Word(name, IndexIn(colors, brush.color()) + 1);
    return words;
  }

  QByteArray Tables() const {
    QByteArray tables = "{\\fonttbl";
    for (qsizetype i = 0; i < fonts.size(); ++i) tables += '{' + Word("f", i) + ' ' + Escaped(fonts[i]) + ";}";
    tables += "}{\\colortbl;";
    for (const QColor& color : colors)
      tables += Word("red", color.red()) + Word("green", color.green()) + Word("blue", color.blue()) + ';';
    return tables + '}';
  }

  const QTextDocument& document;
  QStringList fonts;
  QList<QColor> colors;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document) {
  return document.isEmpty() ? QByteArray() : RtfWriter(document).Write();
}
