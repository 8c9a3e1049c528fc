/*
 * Reads RTF in one pass over the bytes and writes it to a document through a cursor. Read splits
 * the input into groups, escapes and plain bytes; control words change the current State, which an
 * opening brace saves and the closing one restores. Plain bytes collect in `pending` until Flush
 * decodes them and Insert sends them to the text or a font name, or drops them. Fonts, colours and
 * table columns are kept outside State, so they outlast the group that defined them.
 */
#include <QTextCursor>
#include <QTextDocument>
#include <map>

#include "platform/CodePage.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "widgets/faders/richtext/Rtf.h"

namespace {

constexpr int kGbkCodePage = 936;
constexpr int kUtf8CodePage = 65001;
constexpr int kGbkCharset = 134;
constexpr int kDefaultHalfPoints = 24;
constexpr int kLargestLength = 32767;  // twips or half points
constexpr std::size_t kDeepestGroup = 1000;

QString Decode(const QByteArray& bytes, TCodePage page) {
  return FromCodePage({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())}, page);
}

class RtfReader {
 public:
  RtfReader(const QByteArray& rtf, QTextDocument& document) : rtf(rtf), cursor(&document) {}

  void Read() {
    cursor.beginEditBlock();
    // Reading also stops when groups nest too deeply, which bounds the stack of saved states; the
    // text read so far stays.
    while (at < rtf.size() && groups.size() < kDeepestGroup) {
      const char c = rtf[at++];
      if (c == '\\') {
        ReadEscape();
      } else if (c == '{') {
        // Pending bytes belong to the state they were read in, so they are flushed before it is
        // saved or replaced.
        Flush();
        groups.push_back(state);
      } else if (c == '}') {
        Flush();
        // The brace that closes the outermost group ends the text; whatever follows it is ignored.
        if (groups.size() <= 1) break;
        state = groups.back();
        groups.pop_back();
      } else if (c != '\r' && c != '\n') {
        TakeByte(c);
      }
    }
    Flush();
    cursor.endEditBlock();
  }

 private:
  enum class Target { Text, FontTable, ColorTable, Nowhere };
  struct State {
    Target Destination = Target::Text;
    // Until a font is chosen, -1 serves as a key of its own in `fonts`, with an empty name and no
    // code page.
    int Font = -1;
    int HalfPoints = kDefaultHalfPoints;
    int FallbackBytes = 1;  // that follow each Unicode character
    QTextCharFormat Character;
    QTextBlockFormat Paragraph;
  };
  struct Font {
    QString Name;
    std::optional<TCodePage> Page;
  };

  // The '\0' at the end is neither a letter nor a digit, so the scanning loops stop there.
  char Peek() const { return at < rtf.size() ? rtf[at] : '\0'; }

  void ReadEscape() {
    QByteArray word;
    while (std::isalpha(static_cast<unsigned char>(Peek()))) word += rtf[at++];
    if (word.isEmpty()) return at < rtf.size() ? ReadSymbol(rtf[at++]) : void();
    QByteArray digits;
    if (Peek() == '-') digits += rtf[at++];
    while (std::isdigit(static_cast<unsigned char>(Peek()))) digits += rtf[at++];
    // One space only ends the word and is not text: `\fs24 Hi` gives the word fs, the value 24 and
    // the text Hi.
    if (Peek() == ' ') ++at;
    Flush();
    // A word without a number counts as 1, so `\b` switches bold on as `\b1` does, and `\b0`
    // switches it off.
    ReadWord(std::string_view(word.constData(), word.size()), digits.isEmpty() ? 1 : digits.toInt());
  }

  void ReadSymbol(char symbol) {
    if (symbol == '\'') {
      // Goes through TakeByte without a flush, so that two escapes in a row can form one
      // double-byte character. In cut-off input `at` may pass the end, which the bounds checks
      // allow for.
      TakeByte(static_cast<char>(rtf.mid(at, 2).toInt(nullptr, 16)));
      at += 2;
    } else if (symbol == '\\' || symbol == '{' || symbol == '}') {
      TakeByte(symbol);
    } else {
      Flush();
      // Hides the rest of this group; its closing brace brings the former destination back.
      if (symbol == '*') state.Destination = Target::Nowhere;
      if (symbol == '~') Insert(QChar(QChar::Nbsp));
      if (symbol == '_') Insert("-");
      if (symbol == '\n' || symbol == '\r') EndParagraph();
    }
  }

  void ReadWord(std::string_view word, int value) {
    // Handled even in a hidden group, because the raw bytes that follow may contain braces or
    // backslashes.
    if (word == "bin") return void(at += std::max(value, 0));
    if (state.Destination == Target::Nowhere) return;
    if (ReadHeaderWord(word, value) || ReadTextWord(word, value)) return;
    ReadCharacterWord(word, std::clamp(value, 0, kLargestLength));
    // Negative lengths are kept, since `\fi` uses them for hanging indents. 720 twips become 48
    // pixels.
    ReadParagraphWord(word, std::clamp(value, -kLargestLength, kLargestLength) / kTwipsPerPixel);
  }

  // Returns true when the word was used here. A destination holds until the current group closes.
  bool ReadHeaderWord(std::string_view word, int value) {
    using enum Target;
    static const std::map<std::string_view, Target> destinations = {
        {"fonttbl", FontTable}, {"colortbl", ColorTable}, {"stylesheet", Nowhere}, {"info", Nowhere},
        {"pict", Nowhere},      {"object", Nowhere},      {"header", Nowhere},     {"footer", Nowhere}};
    const int channel = std::clamp(value, 0, 255);
    if (const auto found = destinations.find(word); found != destinations.end())
      state.Destination = found->second;
    else if (word == "ansicpg" && value == kUtf8CodePage)
      utf8 = true;
    else if (word == "ansicpg")
      page = value == kGbkCodePage ? TCodePage::Gbk : TCodePage::Western;
    else if (word == "deff")
      defaultFont = state.Font = value;
    else if (word == "fcharset")
      fonts[state.Font].Page = value == kGbkCharset ? TCodePage::Gbk : value == 0 ? TCodePage::Western : page;
    else if (word == "red")
      color = QColor(channel, color.green(), color.blue());
    else if (word == "green")
      color = QColor(color.red(), channel, color.blue());
    else if (word == "blue")
      color = QColor(color.red(), color.green(), channel);
    else
      return false;
    return true;
  }

  bool ReadTextWord(std::string_view word, int value) {
    static const std::map<std::string_view, char16_t> characters = {
        {"tab", u'\t'},           {"cell", u'\t'},         {"line", QChar::LineSeparator}, {"bullet", u'\u2022'},
        {"endash", u'\u2013'},    {"emdash", u'\u2014'},   {"lquote", u'\u2018'},          {"rquote", u'\u2019'},
        {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'}};
    if (const auto found = characters.find(word); found != characters.end()) {
      Insert(QChar(found->second));
    } else if (word == "par" || word == "row") {
      EndParagraph();
    } else if (word == "u") {
      Insert(QChar(static_cast<char16_t>(value)));
      bytesToSkip = state.FallbackBytes;
    } else if (word == "uc") {
      state.FallbackBytes = value;
    } else {
      return false;
    }
    return true;
  }

  void ReadCharacterWord(std::string_view word, int value) {
    QTextCharFormat& format = state.Character;
    if (word == "plain") {
      format = {};
      state.Font = defaultFont;
      state.HalfPoints = kDefaultHalfPoints;
    }
    if (word == "f") state.Font = value;
    if (word == "fs") state.HalfPoints = value;
    if (word == "b") format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    if (word == "i") format.setFontItalic(value);
    if (word == "ul" || word == "ulnone") format.setFontUnderline(value && word == "ul");
    if (word == "strike") format.setFontStrikeOut(value);
    if (word == "cf" || word == "highlight") {
      const int property = word == "cf" ? QTextFormat::ForegroundBrush : QTextFormat::BackgroundBrush;
      // An index outside the table gives an invalid colour, just as an empty entry does, and both
      // clear the property so that the default colour shows.
      const QColor chosen = colors.value(value);
      chosen.isValid() ? format.setProperty(property, QBrush(chosen)) : format.clearProperty(property);
    }
  }

  void ReadParagraphWord(std::string_view word, double pixels) {
    static const std::map<std::string_view, Qt::Alignment> alignments = {
        {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};
    QTextBlockFormat& format = state.Paragraph;
    if (const auto found = alignments.find(word); found != alignments.end()) format.setAlignment(found->second);
    if (word == "pard") format = {};
    if (word == "li") format.setLeftMargin(pixels);
    if (word == "ri") format.setRightMargin(pixels);
    if (word == "fi") format.setTextIndent(pixels);
    if (word == "sb") format.setTopMargin(pixels);
    if (word == "sa") format.setBottomMargin(pixels);
    if (word == "tx") format.setTabPositions(format.tabPositions() << QTextOption::Tab(pixels, QTextOption::LeftTab));
    // A row's column edges are collected as tab stops until `\intbl` applies them, so they have to
    // come before it. `\cellx1440` puts a stop at 96 pixels.
    if (word == "trowd") columns.clear();
    if (word == "cellx") columns << QTextOption::Tab(pixels, QTextOption::LeftTab);
    if (word == "intbl") format.setTabPositions(columns);
  }

  void TakeByte(char byte) {
    if (bytesToSkip > 0)
      --bytesToSkip;
    else if (state.Destination == Target::ColorTable && byte == ';')
      colors.append(std::exchange(color, {}));
    else
      pending += byte;
  }

  /// Bytes are decoded in runs, because a Chinese character takes two.
  void Flush() {
    const QByteArray bytes = std::exchange(pending, {});
    // UTF-8 for the whole text goes first, then the code page of the current font, then that of
    // the document.
    if (!bytes.isEmpty())
      Insert(utf8 ? QString::fromUtf8(bytes) : Decode(bytes, fonts[state.Font].Page.value_or(page)));
  }

  void Insert(const QString& text) {
    if (state.Destination == Target::FontTable) fonts[state.Font].Name += text;
    if (state.Destination != Target::Text) return;
    BeginParagraph();
    cursor.insertText(text, CharacterFormat());
  }

  QTextCharFormat CharacterFormat() {
    QTextCharFormat format = state.Character;
    // Names in the font table end with a semicolon, which is cut off here.
    format.setFontFamilies(TFont{.Name = fonts[state.Font].Name.section(';', 0, 0).trimmed()}.ToQt().families());
    // A half point is 10 twips, so the default of 24 half points gives 16 pixels. The lower limit
    // keeps `\fs0` from producing a size of 0.
    format.setProperty(QTextFormat::FontPixelSize, std::clamp(Round(state.HalfPoints * 10 / kTwipsPerPixel), 1, 4096));
    return format;
  }

  /// A paragraph mark ends its paragraph; the next one exists only once something follows.
  void BeginParagraph() {
    // The new block waits until here, so a final `\par` does not leave an empty paragraph at the
    // end.
    if (std::exchange(paragraphEnded, false)) cursor.insertBlock();
    cursor.setBlockFormat(state.Paragraph);
  }

  void EndParagraph() {
    if (state.Destination != Target::Text) return;
    // Creates the block that an earlier mark still owes: `a\par\par b` gives three paragraphs, the
    // middle one empty.
    BeginParagraph();
    // An empty paragraph has no text to carry a format, so the block itself takes the font and
    // with it the line height.
    if (cursor.atBlockStart()) cursor.setBlockCharFormat(CharacterFormat());
    paragraphEnded = true;
  }

  const QByteArray& rtf;
  qsizetype at = 0;
  QTextCursor cursor;
  State state;
  std::vector<State> groups;
  QByteArray pending;
  int bytesToSkip = 0;
  bool paragraphEnded = false;

  TCodePage page = TCodePage::Western;
  bool utf8 = false;
  int defaultFont = -1;
  std::map<int, Font> fonts;
  QList<QColor> colors;  // an invalid one is the reader's own text colour
  QColor color;
  QList<QTextOption::Tab> columns;
};

}  // namespace

void ReadRtf(const QByteArray& rtf, QTextDocument& document) {
  document.clear();
  // Without the RTF signature the bytes are decoded with the system's code page.
  if (!rtf.startsWith("{\\rtf")) return document.setPlainText(Decode(rtf, SystemCodePage()));
  RtfReader(rtf, document).Read();
}
