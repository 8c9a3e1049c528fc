/*
 * Draws a mini-HTML text into a rectangle, measures it, or finds the anchor under a point.
 * DrawMiniHtml has the whole text laid out first, then gives each line an area below the one
 * before and passes it to RenderMiniHtml, FindAnchor or both. These two place the pieces through
 * BoxOf, so anchors are found where they are drawn.
 */
#include "widgets/faders/html/MiniHtml.h"

#include "widgets/faders/html/HtmlLayout.h"
#include "widgets/faders/pictures/Picture.h"

namespace {

constexpr int kMargin = 1;  // round the text
constexpr int kLongestErrorMark = 8192;

void DrawErrorMark(TGPGraphics& graphics, int left, int right, int bottom) {
  QPolygonF points;
  // Starting at an even x ties the zigzag to absolute positions, so the marks of neighbouring
  // pieces join: x = 10 lies 2 above the bottom and x = 12 lies 4 above. The limit keeps the
  // number of points bounded for very wide pieces.
  for (int x = left & ~1; x <= std::min(right, left + kLongestErrorMark); x += 2)
    points << TGPPointF(x, bottom - (x & 2 ? 2 : 4));
  TGPGraphicsPath zigzag;
  zigzag.AddLines(points);
  graphics.DrawPath(TGPPen(OpaqueArgb(clRed)), zigzag);
}

void DrawRun(TGPGraphics& graphics, const HtmlPiece& piece, TRect box, bool anchorGoesOn,
             const MiniHtmlOptions& options) {
  QString text = piece.Text;
  if (anchorGoesOn) text.replace(' ', QChar::Nbsp);  // an ordinary last blank is not underlined
  if (piece.Background != clNone)
    graphics.FillRectangle(TGPSolidBrush(OpaqueArgb(piece.Background)), box.Offset(1, 0).ToQt());
  if (piece.Shadow) {
    TFont shade = piece.Font;
    shade.Color = options.ShadowColor;
    TRect shifted = box.Offset(options.ShadowOffset, options.ShadowOffset);
    graphics.DrawText(text, shifted, shade, 0);
  }
  graphics.DrawText(text, box, piece.Font, 0);
}

/// Where a piece lies when its line has the rectangle `area`.
TRect BoxOf(const HtmlPiece& piece, const HtmlLine& line, const TRect& area) {
  const int extra = piece.Script < 0 ? line.SuperscriptExtra : line.SubscriptExtra;
  // An extra of 10 moves superscript up by 5 and subscript down by 5. For ordinary text the factor
  // is 0, whichever extra was chosen.
  return piece.Box.Offset(area.Left, area.Top + piece.Script * extra / 2);
}

void RenderMiniHtml(TGPGraphics& graphics, const HtmlLine& line, const TRect& area, const MiniHtmlOptions& options) {
  for (auto piece = line.Pieces.begin(); piece != line.Pieces.end(); ++piece) {
    const TRect box = BoxOf(*piece, line, area);
    const TGPSolidBrush ink(OpaqueArgb(piece->Font.Color));
    // True when the next piece on the line belongs to the same anchor, so that the underline runs
    // on through the blank between them.
    const bool anchorGoesOn = piece->Anchor >= 0 && piece + 1 != line.Pieces.end() && piece[1].Anchor == piece->Anchor;
    if (piece->Type == HtmlPiece::Kind::Text) DrawRun(graphics, *piece, box, anchorGoesOn, options);
    if (piece->Type == HtmlPiece::Kind::Square) graphics.FillRectangle(ink, box.ToQt());
    if (piece->Type == HtmlPiece::Kind::Circle) graphics.FillEllipse(ink, box.ToQt());
    if (piece->Picture) piece->Picture->GDIPDraw(graphics, box);
    if (!piece->Image.Empty()) graphics.DrawImage(TGPImage(piece->Image), box.ToQt());
    if (piece->ErrorMark) DrawErrorMark(graphics, box.Left, box.Right, area.Bottom);
  }
  if (line.Rule)
    graphics.DrawLine(TGPPen(OpaqueArgb(clBlack)), TGPPoint(area.Left, area.Bottom + 1),
                      TGPPoint(area.Right, area.Bottom + 1));
}

void FindAnchor(const HtmlLine& line, const TRect& area, TPoint point, MiniHtmlResult& result) {
  const int bandBottom = area.Bottom - line.ImageOffset;
  const auto hit = std::ranges::find_if(line.Pieces, [&](const HtmlPiece& piece) {
    const TRect box = BoxOf(piece, line, area), band{box.Left, bandBottom - line.TextHeight, box.Right, bandBottom};
    return piece.Anchor >= 0 && (box.Contains(point) || (piece.Type == HtmlPiece::Kind::Text && band.Contains(point)));
  });
  if (hit == line.Pieces.end()) return;
  QRect whole;
  // An anchor may consist of several words and pictures; the rectangle spans those on this line.
  for (const HtmlPiece& piece : line.Pieces)
    if (piece.Anchor == hit->Anchor) whole |= BoxOf(piece, line, area).ToQt();
  result.OnAnchor = true;
  result.AnchorIndex = hit->Anchor;
  // QRect's right edge is the last column inside, hence the 1 added for TRect.
  result.AnchorRect = {whole.left(), area.Top, whole.right() + 1, area.Bottom};
}

}  // namespace

MiniHtmlResult DrawMiniHtml(TGPGraphics& graphics, const TFont& font, const QString& html, const TRect& rect,
                            const MiniHtmlOptions& options) {
  const int room = rect.Width() - kMargin;
  const HtmlLayout layout = LayOutHtml(graphics, font, html, room, options);
  MiniHtmlResult result;
  for (const HtmlLine& line : layout.Lines) {
    // result.Height is the running sum of the lines so far, so the margins may be added only after
    // the loop. A line wider than the room has nothing to spare and starts at the left.
    const int top = rect.Top + result.Height, spare = std::max(room - line.Width, 0);
    // The first line is handled even when it does not fit. A search with TestOnly stops here as
    // well, so it finds no anchors below the rectangle.
    if (!options.MeasureOnly && result.Height > 0 && top + line.TextHeight > rect.Bottom) break;
    const int shift = line.Alignment == dtRight ? spare : line.Alignment == dtCenter ? spare / 2 : 0;
    const TRect area{rect.Left + kMargin + shift + line.Indent, top, rect.Right, top + line.FullHeight()};
    if (!options.MeasureOnly && !options.TestOnly) RenderMiniHtml(graphics, line, area, options);
    if (options.TestPoint) FindAnchor(line, area, *options.TestPoint, result);
    result.Width = std::max(result.Width, line.Indent + line.Width + 2 * kMargin);
    result.Height = std::min(result.Height + line.FullHeight(), kLongestHtmlExtent);
  }
  // An empty text still counts as one line high; this has to be tested before the margins are
  // added.
  if (result.Height == 0) result.Height = TGPGraphics::TextHeight("gh", font);
  result.Height += 2 * kMargin;
  result.PlainText = layout.PlainText;
  result.AnchorCount = static_cast<int>(layout.Hrefs.size());
  // Without a hit the index is -1, for which value() answers an empty text.
  result.Href = layout.Hrefs.value(result.AnchorIndex);
  result.FocusedHref = layout.Hrefs.value(options.FocusedAnchor);
  return result;
}
