/*
 * Cuts mini-HTML into text and tag tokens and reads attributes, colours and numbers out of the
 * tags. SplitHtml first rewrites field marks and line breaks in the whole text and then walks
 * through it once. A tag keeps its raw text and searches it anew for each attribute asked for.
 * Entities are decoded only after the cutting, so a decoded bracket cannot start a tag.
 */
#include "widgets/faders/html/HtmlMarkup.h"

#include <QRegularExpression>

namespace {

constexpr int kLargestNumber = 32767;

/// One pass, so that what an entity stands for never begins another.
QString DecodeEntities(QStringView text) {
  constexpr Qt::CaseSensitivity kAnyCase = Qt::CaseInsensitive, kLowerCase = Qt::CaseSensitive;
  constexpr struct {
    QStringView Name;
    char16_t Character;
    Qt::CaseSensitivity Case;
  } kEntities[] = {{u"&amp;", u'&', kAnyCase},    {u"&quot;", u'"', kAnyCase},  {u"&sect;", u'§', kAnyCase},
                   {u"&permil;", u'‰', kAnyCase}, {u"&reg;", u'®', kAnyCase},   {u"&copy;", u'©', kAnyCase},
                   {u"&para;", u'¶', kAnyCase},   {u"&trade;", u'™', kAnyCase}, {u"&euro;", u'€', kAnyCase},
                   {u"&nbsp;", u' ', kLowerCase}, {u"&lt;", u'<', kLowerCase},  {u"&gt;", u'>', kLowerCase}};
  QString decoded;
  while (!text.isEmpty()) {
    const auto entity = std::ranges::find_if(kEntities, [&](const auto& e) { return text.startsWith(e.Name, e.Case); });
    const bool found = entity != std::end(kEntities);
    decoded += found ? QChar(entity->Character) : text.front();
    // Moves on in the source and not in the result: "&amp;lt;" gives "&" and then the plain
    // letters "lt;". An unknown entity is copied as written.
    text = text.mid(found ? entity->Name.size() : 1);
  }
  return decoded;
}

/// The first field written "<#name>" is shown as "#name".
QString StripHashTag(QString html) {
  const qsizetype start = html.indexOf("<#");
  if (start < 0) return html;
  // The closing bracket goes first, because removing the one at the start would shift its
  // position.
  if (const qsizetype end = html.indexOf('>', start); end >= 0) html.remove(end, 1);
  return html.remove(start, 1);
}

// A carriage return with a line feed gives one break; a line feed alone disappears.
QString LineBreaksToTags(QString html) { return html.remove('\n').replace('\r', "<BR>"); }

}  // namespace

// Relies on closing being declared before markup, since members are initialised in that order and
// the second reads the first.
HtmlTag::HtmlTag(const QString& markup) : closing(markup.startsWith('/')), markup(markup.mid(closing ? 1 : 0)) {}

std::optional<QString> HtmlTag::Text(const char* name) const {
  // Names and values take turns between the quotes.
  const QList<QStringView> parts = QStringView(markup).split('"');
  // IMG SRC="a" WIDTH="40" splits into IMG SRC=, a, WIDTH=, 40, so names stand at even places with
  // their values right after. The first part containing the name wins, even inside a longer name.
  // A name without a value, such as WRAP at the end, gives an empty text rather than nothing.
  for (qsizetype i = 0; i < parts.size(); i += 2)
    if (parts[i].contains(QLatin1String(name), Qt::CaseInsensitive)) return DecodeEntities(parts.value(i + 1));
  return std::nullopt;
}

std::optional<int> HtmlTag::Number(const char* name) const {
  const auto text = Text(name);
  return text ? std::optional(LeadingInteger(*text)) : std::nullopt;
}

std::optional<TColor> HtmlTag::Color(const char* name) const {
  const auto text = Text(name);
  if (!text) return std::nullopt;
  return text->startsWith('#') ? HexColorValue(*text) : ColorFromConstantName(text->toLower());
}

std::vector<HtmlToken> SplitHtml(const QString& html, bool intoWords) {
  const QString markup = LineBreaksToTags(StripHashTag(html));
  std::vector<HtmlToken> tokens;
  for (QStringView rest = markup; !rest.isEmpty();) {
    qsizetype length = 0;
    if (rest.front() == '<' && rest.size() <= 2) {
      length = 1;  // too short for a tag
    } else if (rest.front() == '<') {
      length = rest.indexOf('>') + 1;
      // An opening bracket that is never closed ends the reading; the tokens before it are kept.
      if (length == 0) break;
      tokens.push_back({{}, false, HtmlTag(rest.mid(1, length - 1).toString())});
    } else {
      while (length < rest.size() && rest[length] != '<')
        if (rest[length++] == ' ' && intoWords) break;
      // The blank is looked for in the raw text, so one that comes from an entity does not end a
      // word.
      tokens.push_back({DecodeEntities(rest.first(length)), rest[length - 1] == ' ', {}});
    }
    rest = rest.mid(length);
  }
  return tokens;
}

TColor ColorFromConstantName(const QString& name) {
  static const std::vector<TColor> known = [] {
    std::vector<TColor> colors = {clRed,  clBlack,  clBlue, clGreen, clAqua, clYellow, clFuchsia, clWhite,
                                  clLime, clSilver, clGray, clOlive, clNavy, clPurple, clTeal,    clMaroon};
    for (int system = clBackground; system <= clInfoBk; ++system) colors.push_back(TColor(system));
    return colors;
  }();
  const auto found = std::ranges::find(known, name, [](TColor color) { return ColorName(color).toLower(); });
  return found != known.end() ? *found : clBlack;
}

TColor HexColorValue(const QString& text) {
  // "#FF8000" gives 255, 128 and 0. Missing or unreadable digits count as 0.
  const auto channel = [&](int index) { return text.mid(1 + 2 * index, 2).toInt(nullptr, 16); };
  return Rgb(channel(0), channel(1), channel(2));
}

int LeadingInteger(const QString& text) {
  static const QRegularExpression number(R"(^ *([-+]?)(?:(?:\$|0[xX])([0-9A-Fa-f]+)|([0-9]+)))");
  const QRegularExpressionMatch match = number.match(text);
  if (!match.hasMatch()) return 0;
  bool fits = false;
  const int value = match.hasCaptured(2) ? match.captured(2).toInt(&fits, 16) : match.captured(3).toInt(&fits);
  // " 12px" gives 12 and "-$10" gives -16. "70000" is cut to 32767, as is a number too long for an
  // int, for which toInt reports failure.
  return (match.captured(1) == "-" ? -1 : 1) * (fits ? std::min(value, kLargestNumber) : kLargestNumber);
}
