/*
 * Turns mini-HTML into lines of positioned pieces. SplitHtml supplies the tokens, and Build offers
 * them one by one to Take, which places text and pictures at the pen or changes the current style.
 * When Take answers false, the line is closed and the same token is offered again on the next one.
 * Font, colours, anchor and list level carry over from line to line, while BeginLine resets the
 * pen and the line's own flags.
 */
#include "widgets/faders/html/HtmlLayout.h"

#include <QFileIconProvider>

#include "widgets/faders/html/HtmlMarkup.h"
#include "widgets/faders/pictures/PictureContainer.h"

namespace {

using Kind = HtmlPiece::Kind;

// The step for each list level below the first, and also the least distance from a bullet to its
// text: a bullet 8 wide still moves the pen by 12.
constexpr int kListIndent = 12;
constexpr int kBulletSize = 8;
constexpr int kBulletTop = 2;
constexpr int kSmallIcon = 16;
constexpr int kLargeIcon = 32;
constexpr int kLargestFontSize = 1000;

// An absent attribute begins with nothing, so the result of HtmlTag::Text can be passed in
// unchecked.
bool Begins(const std::optional<QString>& text, const char* letters) {
  return text && text->startsWith(QLatin1String(letters), Qt::CaseInsensitive);
}

/// Of a file or folder, or one of the desktop's own by number.
TBitmap SystemIcon(const QString& path, int side) {
  const QFileIconProvider icons;
  bool isNumber = false;
  // Clamped because the number is cast to an enum: "99" becomes File and "-1" Computer. For a path
  // toInt gives 0, and the number goes unused.
  const int number = std::clamp<int>(path.toInt(&isNumber), QFileIconProvider::Computer, QFileIconProvider::File);
  const QIcon icon = isNumber ? icons.icon(QFileIconProvider::IconType(number)) : icons.icon(QFileInfo(path));
  return TBitmap(icon.pixmap(side).toImage());
}

// Good for one Build: the layout is moved out at the end and the styles are not reset. It keeps
// references to the graphics, base font and options, which must outlive it.
class LineBuilder {
 public:
  LineBuilder(TGPGraphics& graphics, const TFont& base, int width, const MiniHtmlOptions& options)
      : graphics(graphics), base(base), width(width), options(options), font(base) {}

  HtmlLayout Build(const std::vector<HtmlToken>& tokens) {
    for (auto token = tokens.begin(); token != tokens.end();) {
      BeginLine();
      // Whatever comes first on a line is always taken, so every line makes progress.
      while (token != tokens.end() && !lineEnded && Take(*token)) ++token;
      // The last line gets no spacing. A break at the very end of the text adds no empty line
      // either, because no token is left to start one.
      if (token != tokens.end()) line.Height += options.LineSpacing;
      // Taken when the line is complete, so a paragraph tag in the middle of a line aligns and
      // indents the whole of it.
      line.Alignment = alignment;
      line.Indent = indent;
      layout.Lines.push_back(std::move(line));
    }
    return std::move(layout);
  }

 private:
  void BeginLine() {
    line = {};
    // Gives a line without any text, such as one holding just a break, the height of the current
    // font.
    line.Height = line.TextHeight = TGPGraphics::TextHeight("gh", font);
    pen = carriedOffset;
    lineEnded = atWordEnd = hasListItem = false;
  }

  /// False leaves the token for the next line.
  bool Take(const HtmlToken& token) {
    if (!token.Tag) return TakeText(token);
    const HtmlTag& tag = *token.Tag;
    if (!tag.IsClosing() && tag.Begins("IM")) return TakePicture(tag);
    if (!tag.IsClosing() && tag.Begins("L")) return TakeListItem(tag);
    // These tags take no room, so they are accepted even on a full line. Text, pictures and list
    // items are what can be refused.
    tag.IsClosing() ? Close(tag) : Open(tag);
    return true;
  }

  void Advance(int distance) {
    pen = std::min(pen + distance, kLongestHtmlExtent);
    line.Width = std::max(line.Width, pen);
  }

  // Does not move the pen; the callers do that afterwards, since the box has to start at the old
  // position.
  void Place(HtmlPiece piece, QSize size, int top = 0) {
    piece.Box = TRect::Bounds(pen, top, size.width(), size.height());
    piece.Anchor = anchor;
    line.Pieces.push_back(std::move(piece));
  }

  QSize Measure(const QString& text) {
    TRect box;
    // With dtCalcRect the call draws nothing and sets the box to the size of the text.
    graphics.DrawText(text, box, font, dtCalcRect);
    return box.ToQt().size();
  }

  bool TakeText(const HtmlToken& token) {
    const bool blank = token.Text == " ";
    const QSize size = blank ? QSize(font.TextWidth(" "), TGPGraphics::TextHeight(" ", font)) : Measure(token.Text);
    // A word moves to the next line only if it overflows, would fit on a line of its own and
    // follows the end of a word. With a width of 100 and the pen at 70, a word 40 wide moves down
    // after "foo ", but stays when it continues a word whose style changed halfway. A word 120
    // wide stays too, since a new line would not help.
    const bool fits = blank || pen + size.width() <= width || size.width() >= width - carriedOffset || !atWordEnd;
    if (!hidden && options.WordWrap && !fits) return false;
    // Must come after the wrapping test, or a refused word would be added twice. Hidden text is
    // included.
    layout.PlainText += token.Text;
    line.Height = std::max(line.Height, size.height());
    // Room for raised or lowered text is half its height, and grows only when it is below a
    // quarter of a later text's height. A text 20 high sets 10; one 30 high leaves that, as 10 is
    // not below 7; one 48 high raises it to 24.
    for (const auto& [on, extra] : {std::pair(subscript, &line.SubscriptExtra), {superscript, &line.SuperscriptExtra}})
      if (on && *extra < size.height() / 4) *extra = size.height() / 2;
    if (hidden) return true;
    Place({Kind::Text, {}, token.Text, font, background, shadow, errorMark, subscript - superscript}, size);
    // A blank of its own widens the line only when something follows it.
    blank ? void(pen = std::min(pen + size.width(), kLongestHtmlExtent)) : Advance(size.width());
    atWordEnd = token.EndsWord;
    return true;
  }

  const TKeyedPicture* NamedPicture(const QString& name) const {
    const TKeyedPicture* picture = options.Pictures ? options.Pictures->FindPicture(name) : nullptr;
    return picture && !picture->Empty() ? picture : nullptr;
  }

  /// Fills in the piece's picture and answers its size, which is empty when there is none.
  QSize FindPicture(const HtmlTag& tag, HtmlPiece& piece) const {
    // Splits at the first colon only, so a path with a drive letter after "SSYS:" stays whole.
    const QString source = tag.Text("SRC").value_or(""), rest = source.section(':', 1);
    if (Begins(source, "IDX:")) {
      const int index = LeadingInteger(rest);
      if (!options.Images || index < 0 || index >= options.Images->Count()) return {};
      // When printing, the picture is left out but its size is still answered, so the text around
      // it keeps its place.
      if (!options.Print) piece.Image = options.Images->Picture(index);
      return {options.Images->Width(), options.Images->Height()};
    }
    if (const bool small = Begins(source, "SSYS:"); small || Begins(source, "LSYS:")) {
      const int side = small ? kSmallIcon : kLargeIcon;
      piece.Image = SystemIcon(rest, side);
      return QSize(side, side) * (options.Print ? options.PictureScale : 1);
    }
    // A source with a colon and an unknown prefix is not looked up as a name, and so yields no
    // picture.
    piece.Picture = source.contains(':') ? nullptr : NamedPicture(source);
    if (!piece.Picture) return {};
    const QSize given(tag.Number("WIDTH").value_or(0), tag.Number("HEIGHT").value_or(0));
    // isEmpty is true when either side is 0 or less, so WIDTH without HEIGHT falls back to the
    // picture's own size.
    return given.isEmpty() ? piece.Picture->Size() : given;
  }

  bool TakePicture(const HtmlTag& tag) {
    HtmlPiece piece{Kind::Picture, {}};
    const QSize size = FindPicture(tag, piece);
    // The tag must be taken even though nothing is placed: with false it would be offered again on
    // each new line without end.
    if (size.isEmpty()) return true;
    // Unlike the wrapping of text, this does not depend on WordWrap.
    if (!line.Pieces.empty() && pen + size.width() > width && size.width() < width) return false;
    Place(std::move(piece), size);
    Advance(size.width());
    const int textHeight = TGPGraphics::TextHeight("gh", font);
    // With WRAP the line is only as high as its text, and the picture hangs down over the lines
    // that follow.
    line.Height = tag.Text("WRAP") ? textHeight : std::max(line.Height, size.height());
    // Needs the height just updated. For a picture 40 high beside text 16 high, TOP gives 24 and
    // MIDDLE 12; with WRAP both give 0.
    if (Begins(tag.Text("ALIGN"), "TOP") || tag.Text("WRAP")) line.ImageOffset = line.Height - textHeight;
    if (Begins(tag.Text("ALIGN"), "MIDDLE")) line.ImageOffset = (line.Height - textHeight) / 2;
    return true;
  }

  bool TakeListItem(const HtmlTag& tag) {
    // A second item on the same line is refused and so starts a new one, where BeginLine has
    // cleared the flag.
    if (std::exchange(hasListItem, true)) return false;
    // Level 1 is not indented and level 3 moves by 24. An item outside a list has level 0 and is
    // clamped to no indent; the upper limit keeps the product within an int.
    Advance(std::clamp(listLevel - 1, 0, kLongestHtmlExtent / kListIndent) * kListIndent);
    HtmlPiece bullet{Kind::Text, {}, listLevel % 2 == 1 ? "•" : "o", font};
    bullet.Font.Color = tag.Color("COLOR").value_or(font.Color);
    QSize size(kBulletSize, kBulletSize);
    const std::optional<QString> type = tag.Text("TYPE");
    // Any TYPE other than a square or circle becomes a picture bullet, which shows nothing unless
    // TYPE is IMAGE and NAME is found. The bullet's text is used only without a TYPE.
    if (type)
      bullet.Type = Begins(type, "SQUARE") ? Kind::Square : Begins(type, "CIRCLE") ? Kind::Circle : Kind::Picture;
    if (Begins(type, "IMAGE")) bullet.Picture = NamedPicture(tag.Text("NAME").value_or(""));
    if (bullet.Picture) size = bullet.Picture->Size();
    if (bullet.Picture && !hidden) line.Height = std::max(line.Height, kBulletTop + size.height());
    if (!hidden) Place(std::move(bullet), size, type ? kBulletTop : 0);
    Advance(std::max(kListIndent, size.width()));
    return true;
  }

  /// The styles that are simply on between a tag and its closing one; false for any other tag.
  bool Switch(const HtmlTag& tag, bool on) {
    // The closing bracket in the letters keeps "B" apart from BR, BODY and BLINK, and "S" apart
    // from SUB and SHAD.
    for (const auto& [letters, style] :
         {std::pair("B>", fsBold), {"I>", fsItalic}, {"U>", fsUnderline}, {"S>", fsStrikeOut}})
      if (tag.Begins(letters)) return font.Style.Include(style, on), true;
    for (const auto& [letters, flag] : {std::pair("E", &errorMark), {"SH", &shadow}, {"Z", &hidden}})
      if (tag.Begins(letters)) return *flag = on, true;
    return false;
  }

  // Sees only the tags that Switch does not know, so "U" here means a list and not underlining.
  void Open(const HtmlTag& tag) {
    if (Switch(tag, true)) return;
    if (tag.Begins("A")) OpenAnchor(tag);
    // In the invisible phase the text turns white rather than being left out, so the layout is the
    // same in both phases.
    if (tag.Begins("BL") && !options.Blink) font.Color = clWhite;
    if (tag.Begins("BO")) SetBackground(tag.Text("BGCOLORTO") ? clNone : tag.Color("BGCOLOR"));
    if (tag.Begins("BR")) layout.PlainText += '\r';
    if (tag.Begins("F")) OpenFont(tag);
    if (tag.Begins("HI"))
      beforeHighlight = {std::exchange(font.Color, clHighlightText), std::exchange(background, clHighlight)};
    if (tag.Begins("HR")) line.Rule = true;
    // Moves forward only: an X of 50 with the pen at 70 changes nothing.
    if (tag.Begins("IN")) Advance(std::max(tag.Number("X").value_or(0) - pen, 0));
    // Sets an absolute position, at which later lines also begin until the closing tag resets
    // carriedOffset.
    if (tag.Begins("OF")) line.Width = pen = carriedOffset = std::max(tag.Number("X").value_or(0), 0);
    if (tag.Begins("P")) OpenParagraph(tag);
    if (tag.Begins("SUB>")) subscript = true;
    if (tag.Begins("SUP>")) superscript = true;
    if (tag.Begins("U")) ++listLevel;
    // The tag itself belongs to the line it ends, so the first item of a list begins on a fresh
    // line.
    lineEnded = tag.Begins("BR") || tag.Begins("HR") || tag.Begins("U");
  }

  void Close(const HtmlTag& tag) {
    if (Switch(tag, false)) return;
    if (tag.Begins("A")) CloseAnchor();
    if (tag.Begins("B")) font.Color = base.Color;
    if (tag.Begins("F")) CloseFont();
    // The exchange empties the saved colours, so a second closing tag has no effect.
    if (tag.Begins("H") && beforeHighlight) std::tie(font.Color, background) = *std::exchange(beforeHighlight, {});
    if (tag.Begins("I")) font.Style.Exclude(fsItalic);
    if (tag.Begins("O")) carriedOffset = 0;
    if (tag.Begins("P")) background = clNone;
    if (tag.Begins("SU")) subscript = superscript = false;
    if (tag.Begins("S") && !tag.Begins("SU")) font.Style.Exclude(fsStrikeOut);
    if (tag.Begins("U")) listLevel > 0 ? void(--listLevel) : font.Style.Exclude(fsUnderline);
    lineEnded = tag.Begins("L") || tag.Begins("P");
  }

  void SetBackground(std::optional<TColor> color) {
    if (color && !options.Selected) savedBackground = std::exchange(background, *color);
  }

  void OpenFont(const HtmlTag& tag) {
    font.Name = tag.Text("FACE").value_or(font.Name);
    // The leading blank keeps the search from finding "COLOR" inside "BGCOLOR", since names match
    // anywhere in the text before a value.
    if (!options.Selected) font.Color = tag.Color(" COLOR").value_or(font.Color);
    savedBackground = background;
    SetBackground(tag.Color("BGCOLOR"));
    // Sizes 1 to 5 are steps, so 3 means 12; others are taken as they are within the limits: 9
    // stays 9 and 0 becomes 1.
    if (const auto size = tag.Number("SIZE"))
      font.Size = *size >= 1 && *size <= 5 ? 6 + 2 * *size : std::clamp(*size, 1, kLargestFontSize);
  }

  // Goes back to the base font, not to that of an enclosing font tag.
  void CloseFont() {
    font.Name = base.Name;
    font.Size = base.Size;
    if (options.Selected) return;
    font.Color = base.Color;
    background = savedBackground;
  }

  void OpenParagraph(const HtmlTag& tag) {
    const QString align = tag.Text("ALIGN").value_or("");
    for (const auto& [name, flag] : {std::pair("RIGHT", dtRight), {"LEFT", dtLeft}, {"CENTER", dtCenter}})
      if (align.contains(name, Qt::CaseInsensitive)) alignment = flag;
    indent = tag.Number("INDENT").value_or(indent);
    if (tag.Text("BGCOLORTO")) background = clNone;
  }

  bool AnchorIsStyled() const { return !options.HoverStyle || anchor == options.HoveredAnchor; }

  void OpenAnchor(const HtmlTag& tag) {
    // The anchor's number is its index in Hrefs, so a tag without HREF still appends an empty
    // entry to keep the two in step.
    anchor = static_cast<int>(layout.Hrefs.size());
    layout.Hrefs.append(tag.Text("HREF").value_or(""));
    beforeAnchor = {font.Color, background};
    if (!options.Selected) font.Color = options.URLColor;
    if (!AnchorIsStyled()) return;
    font.Style.Include(fsUnderline);
    if (options.HoverColor != clNone) background = options.HoverColor;
    if (options.HoverFontColor != clNone && (options.HoverStyle || options.Selected))
      font.Color = options.HoverFontColor;
  }

  void CloseAnchor() {
    if (anchor < 0) return;
    if (AnchorIsStyled()) {
      font.Style.Exclude(fsUnderline);
      // Unless Selected is set, the next step replaces this text colour with the base colour; the
      // background restored here remains.
      std::tie(font.Color, background) = beforeAnchor;
    }
    if (!options.Selected) font.Color = base.Color;
    anchor = -1;
  }

  TGPGraphics& graphics;
  const TFont& base;
  const int width;
  const MiniHtmlOptions& options;
  HtmlLayout layout;

  // Of the line being built.
  HtmlLine line;
  // The distance from the line's left edge at which the next piece goes.
  int pen = 0;
  bool lineEnded = false, atWordEnd = false, hasListItem = false;

  // Carried from line to line.
  TFont font;
  TColor background = clNone, savedBackground = clNone;
  std::optional<std::pair<TColor, TColor>> beforeHighlight;  // the text's colour and the background
  std::pair<TColor, TColor> beforeAnchor;
  bool shadow = false, subscript = false, superscript = false, hidden = false, errorMark = false;
  int anchor = -1, listLevel = 0, indent = 0, carriedOffset = 0;
  unsigned alignment = dtLeft;
};

}  // namespace

// Pieces point to pictures in the container given by the options, so the container must outlive
// the layout.
HtmlLayout LayOutHtml(TGPGraphics& graphics, const TFont& font, const QString& html, int width,
                      const MiniHtmlOptions& options) {
  return LineBuilder(graphics, font, width, options).Build(SplitHtml(html, options.WordWrap));
}
