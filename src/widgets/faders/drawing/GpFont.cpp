/*
 * Looks up fonts and breaks a string into placed lines, for measuring as well as drawing.
 * TGPStringLayout does its work in its constructor: it strips the hotkey marks, lets QTextLayout
 * find the line breaks, drops lines that do not fit, and then trims and aligns each remaining one.
 * The spans it passes along are positions in the stripped text, so every step before trimming has
 * to keep that text's length.
 */
#include "widgets/faders/drawing/GpFont.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>

namespace {

constexpr double kUnlimited = 1e6;
constexpr int kLargestPixelSize = 4096;

/// Removes the ampersands that mark a key and answers where the marked character is, or -1.
qsizetype StripHotkeyPrefix(QString& text) {
  qsizetype marked = -1;
  for (qsizetype at = text.indexOf('&'); at >= 0; at = text.indexOf('&', at + 1)) {
    text.remove(at, 1);
    if (at < text.size() && text[at] != '&') marked = at;
  }
  return marked;
}

struct Span {
  int Start, Length;
};

QList<Span> BreakIntoLines(QString text, const QFont& font, double width) {
  // QTextLayout breaks at the separator and not at '\n'. One character replaces one, so the spans
  // also fit the caller's text.
  QTextLayout layout(text.replace('\n', QChar::LineSeparator), font);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  QList<Span> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The length of a line is known once its width is set, so this has to come before textLength.
    line.setLineWidth(width);
    lines.append({line.textStart(), line.textLength()});
  }
  layout.endLayout();
  return lines;
}

QString WithoutTrailingSpace(QString line, const TGPStringFormat& format) {
  const bool keepsBlanks = format.FormatFlags & StringFormatFlagsMeasureTrailingSpaces;
  while (line.endsWith('\n') || line.endsWith('\r') || (line.endsWith(' ') && !keepsBlanks)) line.chop(1);
  return line;
}

/// The longest start of `line` that ends at a word and fits `room` with `tail` after it; empty when none does.
QString WholeWords(const QString& line, const QString& tail, const QFontMetricsF& metrics, double room) {
  // Tries ever shorter starts, each ending before a blank: "one two three" is tried at 13, 7 and 3
  // characters.
  for (qsizetype end = line.size(); end > 0; end = line.lastIndexOf(' ', end - 1)) {
    QString words = line.left(end);
    while (words.endsWith(' ')) words.chop(1);
    if (!words.isEmpty() && metrics.horizontalAdvance(words + tail) <= room) return words + tail;
  }
  return {};
}

/// `line` as the trimming ends it; `overflows` when text that follows it is left out.
QString Trimmed(const QString& line, TGPStringTrimming trimming, const QFontMetricsF& metrics, double room,
                bool overflows) {
  static const QString kEllipsis(QChar(0x2026));
  overflows = overflows || metrics.horizontalAdvance(line) > room;
  if (!overflows) return line;
  switch (trimming) {
    case StringTrimmingWord:
      if (const QString words = WholeWords(line, {}, metrics, room); !words.isEmpty()) return words;
      return line;
    case StringTrimmingEllipsisCharacter:
      return metrics.elidedText(line, Qt::ElideRight, room);
    case StringTrimmingEllipsisWord:
      // When not even the first word fits beside the ellipsis, the line is cut inside that word
      // instead.
      if (const QString words = WholeWords(line, kEllipsis, metrics, room); !words.isEmpty()) return words;
      return metrics.elidedText(line, Qt::ElideRight, room);
    case StringTrimmingEllipsisPath:
      return metrics.elidedText(line, Qt::ElideMiddle, room);
    default:
      return line;
  }
}

// The enum's values 0, 1 and 2 give none, half and all of the spare room: 40 in a room of 100
// starts at 0, 30 or 60. With a room of 0, centred text lies evenly around `start`.
double Aligned(TGPStringAlignment alignment, double start, double room, double length) {
  return start + (room - length) * static_cast<int>(alignment) / 2;
}

}  // namespace

TGPFontFamily::TGPFontFamily(const QString& name, const TGPFontCollection*) : name(name) {
  if (!QFontDatabase::hasFamily(TFont{.Name = name}.ToQt().family())) StoreStatus(TGPStatus::FontFamilyNotFound);
}

const TGPFontFamily& TGPFontFamily::GenericSansSerif() {
  static const TGPFontFamily family("Arial");
  return family;
}

const TGPFontFamily& TGPFontFamily::GenericSerif() {
  static const TGPFontFamily family("Times New Roman");
  return family;
}

const TGPFontFamily& TGPFontFamily::GenericMonospace() {
  static const TGPFontFamily family("Courier New");
  return family;
}

TGPFont::TGPFont(const TGPFontFamily& family, double emSize, TFontStyles style, TGPUnit unit)
    : font(TFont{.Name = family.Name(), .Style = style}.ToQt()) {
  Require(family.Status() == TGPStatus::Ok && emSize > 0);
  // QFont does not accept a pixel size of 0 or less, so even a font that failed the check above
  // gets at least 1.
  font.setPixelSize(std::clamp(Round(emSize * PixelsPer(unit)), 1, kLargestPixelSize));
}

TGPFont::TGPFont(const QString& familyName, double emSize, TFontStyles style, TGPUnit unit,
                 const TGPFontCollection* fontCollection)
    : TGPFont(TGPFontFamily(familyName, fontCollection), emSize, style, unit) {
  if (Status() != TGPStatus::Ok) *this = TGPFont(TGPFontFamily::GenericSansSerif(), emSize, style, unit);
}

TGPStringLayout::TGPStringLayout(const QString& text, const TGPFont& font, const TGPRectF& rect,
                                 const TGPStringFormat& format)
    : Bounds(rect.topLeft(), QSizeF(0, 0)) {
  QString plain = text;
  const qsizetype hotkey = format.HotkeyPrefix == HotkeyPrefixNone ? -1 : StripHotkeyPrefix(plain);
  if (plain.isEmpty()) return;
  const QFontMetricsF metrics(font.ToQt());
  // A font of 16 pixels gets a margin of 3, so a rectangle 100 wide leaves 94 for the text.
  const double margin = std::max(font.ToQt().pixelSize() / 4.0 - 1, 1.0), lineHeight = std::ceil(metrics.height());
  const double room = rect.width() > 0 ? rect.width() - 2 * margin : kUnlimited;
  QList<Span> spans =
      BreakIntoLines(plain, font.ToQt(), format.FormatFlags & StringFormatFlagsNoWrap ? kUnlimited : room);
  // Rounded up, so a line that is partly visible counts: a height of 50 with lines of 20 takes 3.
  // This also keeps at least one span for back() below.
  const int fitting = rect.height() > 0 ? Trunc(std::ceil(rect.height() / lineHeight)) : Trunc(kUnlimited);
  const bool cut = format.Trimming != StringTrimmingNone && spans.size() > fitting;
  if (cut) spans.resize(fitting);
  // Has to be read before the last span is lengthened below, or it would count characters that are
  // left out. Removed ampersands are not included.
  FittedCharacters = spans.back().Start + spans.back().Length;
  // elidedText returns a line that fits unchanged, so the last line takes in all the remaining
  // text to become too wide and receive its ellipsis.
  if (format.Trimming >= StringTrimmingEllipsisCharacter)
    spans.back().Length = static_cast<int>(plain.size()) - spans.back().Start;

  double top = Aligned(format.LineAlignment, rect.top(), rect.height(), lineHeight * spans.size());
  for (const auto [start, length] : spans) {
    const bool isLast = start == spans.back().Start;
    const QString line =
        Trimmed(WithoutTrailingSpace(plain.mid(start, length), format), format.Trimming, metrics, room, isLast && cut);
    const double width = metrics.horizontalAdvance(line) + 2 * margin;
    const double left = Aligned(format.Alignment, rect.left(), rect.width(), width);
    const TGPPointF baseline(left + margin, top + Round(metrics.ascent()));
    // Compares with the trimmed line, so a marked character that was cut off gets no underline.
    if (format.HotkeyPrefix == HotkeyPrefixShow && hotkey >= start && hotkey < start + line.size())
      HotkeyUnderline = {baseline + TGPPointF(metrics.horizontalAdvance(line.left(hotkey - start)), 1),
                         QSizeF(metrics.horizontalAdvance(plain[hotkey]), 1)};
    Bounds |= TGPRectF(left, std::exchange(top, top + lineHeight), width, lineHeight);
    Lines.append({line, baseline});
  }
}
