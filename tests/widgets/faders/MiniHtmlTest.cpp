/*
 * Draws small pieces of markup into a bitmap and checks the plain text, the size, the anchors and
 * the pixels that come out. The tests share a fixture whose Draw passes the current options to
 * DrawMiniHtml, returns its result and leaves the image in a member for pixel checks. A second
 * Draw replaces that image, and an option changed by a test stays changed until the test sets it
 * again. GoogleTest builds a new fixture for each test, so nothing carries over between them.
 */
#include "widgets/faders/html/MiniHtml.h"

#include <random>

#include "Sheet.h"
#include "widgets/faders/html/HtmlMarkup.h"
#include "widgets/faders/pictures/PictureContainer.h"

namespace {

// The member order matters: line is computed from font, and options keeps pointers to images and
// pictures, so those are declared first and destroyed later.
class MiniHtmlTest : public testing::Test {
 protected:
  // The picture "dot" is 20 wide and 30 high, and the image at index 0 is 16 by 16. Expected sizes
  // and points in the tests are worked out from the size of "dot".
  MiniHtmlTest() {
    TPictureItem& item = pictures.Items().Add();
    item.SetName("dot");
    item.Picture().Assign(SolidPicture(20, 30, clLime));
    images.Add(SolidPicture(16, 16, clAqua));
  }
  // Width and height are the right and bottom of a rectangle that starts at 0, 0. The bitmap is
  // larger than the default rectangle, so output that runs past it still shows in the picture.
  MiniHtmlResult Draw(const QString& html, int width = 300, int height = 200) {
    MiniHtmlResult result;
    picture = Drawn(400, 220, [&](TGPGraphics& g) {
      result = DrawMiniHtml(g, font, html, {0, 0, width, height}, options);
    });
    return result;
  }

  const TFont font{.Color = clBlack};
  const int line = TGPGraphics::TextHeight("gh", font);
  TGDIPPictureContainer pictures;
  TImageList images;
  // The line spacing of 2 is the source of the small constants in the expected heights.
  MiniHtmlOptions options{.Images = &images, .Pictures = &pictures, .ShadowOffset = 1, .LineSpacing = 2};
  TBitmap picture;
};

// Entities are decoded in one pass, so "&amp;lt;" gives "&lt;" and not "<". Case matters for some
// names: "&LT;" stays as written while "&COPY;" is decoded. A CR LF pair leaves the CR and a lone
// LF vanishes. An unclosed tag with blanks in it swallows the rest, yet "a<b" merely loses its
// bracket.
TEST_F(MiniHtmlTest, ReadsEntitiesOnceAndIgnoresWhatItDoesNotKnow) {
  const std::pair<const char*, const char*> cases[] = {{"&amp;lt; &amp;amp;", "&lt; &amp;"},
                                                       {"&lt;b&gt; &LT; &COPY;&euro;", "<b> &LT; ©€"},
                                                       {"a\r\nb\nc", "a\rbc"},
                                                       {"<#name> <x y>z", "#name z"},
                                                       {"a<b never closed", "a"},
                                                       {"a<b", "ab"}};
  for (const auto& [html, text] : cases) EXPECT_EQ(Draw(html).PlainText, text);
  // The bgcolor attribute stands in front to prove that a search for " COLOR", with its leading
  // blank, is not satisfied by the end of "bgcolor". Values that are not recognised give clBlack.
  for (const auto& [value, color] : {std::pair("#ff0001", Rgb(255, 0, 1)),
                                     {"clRed", clRed},
                                     {"red", clBlack},
                                     {"clBtnFace", clBtnFace},
                                     {"clAccent", clBlack}})
    EXPECT_EQ(HtmlTag(QString("font bgcolor=\"clLime\" color=\"%1\">").arg(value)).Color(" COLOR"), color) << value;
  // Leading blanks are skipped and reading stops at the first character that is no digit. A "$" or
  // "0x" prefix means hexadecimal, so "$1f" is 16 + 15 = 31, and text without a number gives 0.
  for (const auto& [text, number] : {std::pair(" -12px", -12), {"$1f", 31}, {"0x10", 16}, {"px", 0}})
    EXPECT_EQ(LeadingInteger(text), number);
}

TEST_F(MiniHtmlTest, BreaksLinesBetweenWordsOnly) {
  const int large = TGPGraphics::TextHeight("gh", {.Size = 20});
  // Each row holds markup, width and height without the final spacing. Three words at width 40
  // take three lines with two gaps, so 3 * line + 4. A change of style inside a word is no place
  // to break, and a word too long for any line does not move to a new one. Pictures that are not
  // found leave an ordinary line, and empty markup still counts as one.
  const std::tuple<const char*, int, int> cases[] = {
      {"", 300, line},
      {R"(<br><br><FONT size="20">Loading</FONT><br>)", 300, 2 * (line + 2) + large},
      {R"(<font size="3">a</font>)", 300, TGPGraphics::TextHeight("a", {.Size = 12})},
      {"three short words", 40, 3 * line + 4},
      {"one&nbsp;unbroken&nbsp;word", 40, line},
      {"no<b>break</b>in<i>here</i>", 40, line},
      {"a muchtoolongforanyline", 40, line},
      {R"(text <img src="DOT">)", 35, line + 2 + 30},
      {R"(<img src="none"><img src="idx:5">)", 300, line},
      {R"(<li type="image" name="dot">a)", 300, 2 + 30},
      {"<li>a<li>b", 300, 2 * line + 2}};
  // The 2 is the spacing that follows the last line as well.
  for (const auto& [html, width, height] : cases) EXPECT_EQ(Draw(html, width).Height, height + 2) << html;
  options.WordWrap = false;
  EXPECT_EQ(Draw("three short words", 40).Height, line + 2);
}

TEST_F(MiniHtmlTest, MeasuresWhatItDraws) {
  for (const char* html : {"Some <b>bold</b> <i>words</i> that have to wrap", R"(<ofs x="30">in<br>still in)",
                           R"(a<ind x="70"><img src="idx:0">)", R"(<ul><li type="square">item</ul>last)"}) {
    // Measuring must leave the bitmap empty, and the rectangle height of 5 must not cut the
    // measured height short.
    options.MeasureOnly = true;
    const MiniHtmlResult measured = Draw(html, 120, 5);
    EXPECT_TRUE(ExtentOf(picture).IsEmpty());
    options.MeasureOnly = false;
    // Drawing into exactly the measured size must wrap in the same way, or a caller that sizes
    // itself by the measurement would lose text.
    const MiniHtmlResult drawn = Draw(html, measured.Width, measured.Height);
    EXPECT_EQ(std::pair(drawn.Width, drawn.Height), std::pair(measured.Width, measured.Height)) << html;
    EXPECT_NEAR(ExtentOf(picture).Right, measured.Width - 1, 2) << html;
    // The measured height ends with 2 pixels of spacing that hold no ink, so the drawing stops
    // further from it than at the right side.
    EXPECT_NEAR(ExtentOf(picture).Bottom, measured.Height - 3, 3) << html;
  }
  // The third line would begin at 2 * line + 4, one pixel above the bottom, so its text height is
  // not counted.
  EXPECT_EQ(Draw("a<br>b<br>c", 300, 2 * line + 5).Height, 2 * (line + 2) + 2);
  // Aligned right in a width of 300, a picture 10 wide covers 290 to 300. The text after the z tag
  // must add nothing to that extent.
  Draw(R"(<p align="right"><img src="dot" width="10" height="5"></p><z>hidden)");
  EXPECT_EQ(ExtentOf(picture), (TRect{290, 0, 300, 5}));
}

// The first anchor is indented to x = 50, so (20, 5) misses it. The picture of the second is 20
// wide and 30 high, so (10, 40) hits it and (35, 20) passes to its right.
TEST_F(MiniHtmlTest, ReportsTheAnchorUnderAPoint) {
  const char* html = R"(<ind x="50"><a href="One?a&amp;b">two words</a><br><a href="Two"><img src="dot"></a> plain)";
  options.TestOnly = true;
  // Anchors count from 0, so 1 is the second, and its href is reported wherever the test point
  // lies.
  options.FocusedAnchor = 1;
  for (const auto& [point, href] :
       {std::pair(TPoint{90, 5}, "One?a&b"), {{10, 40}, "Two"}, {{20, 5}, ""}, {{35, 20}, ""}}) {
    options.TestPoint = point;
    const MiniHtmlResult result = Draw(html);
    EXPECT_EQ(result.Href, href);
    EXPECT_EQ(result.OnAnchor, *href != '\0');
    // This also covers the misses: the rectangle returned then must not contain the point.
    EXPECT_EQ(result.AnchorRect.Contains(point), result.OnAnchor);
    EXPECT_EQ(result.AnchorCount, 2);
    EXPECT_EQ(result.FocusedHref, "Two");
  }
}

TEST_F(MiniHtmlTest, EveryStyleShowsAndEndsAtItsClosingTag) {
  const char* const tags[] = {"b",
                              "i",
                              "u",
                              "sub",
                              "sup",
                              "shad",
                              "hi",
                              "e",
                              "z",
                              "blink",
                              R"(a href="")",
                              R"(font color="clRed")",
                              R"(font bgcolor="clYellow")",
                              R"(font face="Courier New" size="4")"};
  Draw("text");
  // The image is kept apart because the next Draw overwrites picture.
  const QImage plain = picture.Image();
  QString all =
      R"(<p align="center">centred</p><p align="left"><ul><li>one<ul><li>two<li type="circle" color="clRed">three)"
      R"(<li type="image" name="dot">four</ul></ul><hr><img src="lsys:/"><img src="idx:0"> )";
  for (const QString tag : tags) {
    // The closing tag needs only the name, so everything from the first blank on is cut: a font
    // tag with attributes closes as "</font>".
    const QString close = "</" + tag.section(' ', 0, 0) + '>';
    Draw('<' + tag + ">text");
    EXPECT_NE(picture.Image(), plain) << qPrintable(tag);
    // An opened and at once closed tag must leave the following text exactly as without it, which
    // shows that the style ends and takes up no room.
    Draw('<' + tag + '>' + close + "text");
    EXPECT_EQ(picture.Image(), plain) << qPrintable(tag);
    all += '<' + tag + ">the " + tag.section(' ', 0, 0) + " tag" + close + ", ";
  }
  // The collected markup is drawn once into a saved sheet, with a margin of 5 pixels, and is not
  // compared here.
  Sheet sheet(320, 240, [&](TCanvas& canvas) {
    TGPGraphics graphics(canvas);
    DrawMiniHtml(graphics, font, all, {5, 5, 315, 235}, options);
  });
  SaveSheet(sheet, "mini-html");
}

TEST_F(MiniHtmlTest, SurvivesHostileMarkup) {
  // The pieces are fragments that rarely fit together, with sizes that are negative, huge or, as
  // in 99999999999, beyond a 32-bit integer.
  const char* const parts[] = {"<",
                               ">",
                               "</",
                               "\"",
                               " ",
                               "&",
                               "word ",
                               "<#",
                               "<a href=\"",
                               "</a>",
                               "<ul>",
                               "</ul>",
                               "<li>",
                               "<e>",
                               "<sub>",
                               "<ofs x=\"99999999999\">",
                               "<ind x=\"-5\">",
                               "<font size=\"-99999\">",
                               "<font size=\"99999\">",
                               "<img src=\"dot\" width=\"99999\" height=\"99999\">",
                               "<img src=\"dot\">",
                               "<img src=\"idx:-1\">",
                               "<p indent=\"-99999\">",
                               "\r"};
  // The fixed seed yields the same strings on every run, and taking the remainder directly avoids
  // library distributions, whose results may differ between platforms.
  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    QString html;
    for (int i = 0; i < 25; ++i) html += parts[random() % std::size(parts)];
    // The width runs from -10 to 89, so negative and zero widths are covered too, and the height
    // must stay positive for all of them.
    EXPECT_GT(Draw(html, round - 10).Height, 0) << qPrintable(html);
  }
}

}  // namespace
