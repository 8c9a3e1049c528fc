// Reading the mini-HTML of the splash screen: words, tags, attributes, entities and colours.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/Color.h"

/// A tag. It is known by the first letters of its name, in any case.
class HtmlTag {
 public:
  /// `markup` is what stands after the "<", up to and including the ">".
  explicit HtmlTag(const QString& markup);
  bool IsClosing() const { return closing; }
  /// "B>" is the bold tag alone, "BR" any tag that begins so.
  bool Begins(const char* letters) const { return markup.startsWith(QLatin1String(letters), Qt::CaseInsensitive); }

  /// What stands between the first pair of double quotes after `name`; nothing when the name is not there.
  std::optional<QString> Text(const char* name) const;
  std::optional<int> Number(const char* name) const;
  std::optional<TColor> Color(const char* name) const;

 private:
  bool closing;
  QString markup;
};

/// A word with its trailing blank, or a tag.
struct HtmlToken {
  QString Text;  // with its entities decoded
  bool EndsWord = false;
  std::optional<HtmlTag> Tag;
};

/// Without `intoWords` all text between two tags is one token. A carriage return is a line break.
std::vector<HtmlToken> SplitHtml(const QString& html, bool intoWords);

/// The value of a name such as "clred" or "clbtnface", in lower case; black for any other.
TColor ColorFromConstantName(const QString& name);
/// Of "#RRGGBB".
TColor HexColorValue(const QString& text);
/// The number at the start of `text`, decimal or after "$" or "0x" hexadecimal; 0 when there is none. It is limited
/// to what a length on the screen can be.
int LeadingInteger(const QString& text);
