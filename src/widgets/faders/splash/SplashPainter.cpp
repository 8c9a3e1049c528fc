#include "widgets/faders/splash/SplashPainter.h"

namespace {

constexpr int kGapAcross = 1;
constexpr int kGapDown = 3;
constexpr int kRightMargin = 5;
constexpr int kLineSpacing = 2;
constexpr int kHeadingSlack = 10;
// The upper bound for measuring a heading, not the room that it takes up on the splash.
constexpr TGPRectF kHeadingRoom(0, 0, 1500, 500);

QSize HeadingSize(const QString& text, const TFont& font) {
  return RoundedRect(TGPGraphics::MeasureString(text, TGPGraphics::MakeFont(font), kHeadingRoom)).size();
}

/// `size` in one of three columns and one of three rows of `area`.
QRect PlacedIn(const QRect& area, QSize size, int column, int row) {
  const QSize free = area.size() - size;
  // Columns and rows 0, 1 and 2 take none, half or all of the free room. A 40 by 20 size in a 200
  // by 100 area at column 1, row 2 lands at (80, 80). Free room is negative for a size larger than
  // the area, so a centred one sticks out on both sides.
  return {area.topLeft() + QPoint(free.width() * column / 2, free.height() * row / 2), size};
}

QRect PlacedAt(TItemLocation location, const QRect& area, QSize size, QPoint custom) {
  // These locations form two rows of three, top and bottom, so the middle row is left out: value 4
  // gives column 1, row 2. A custom point is taken as it is, without the area's origin.
  return location == ilCustom ? QRect(custom, size) : PlacedIn(area, size, location % 3, location / 3 * 2);
}

/// Null for the kinds that texts are not drawn in.
std::unique_ptr<TGPBrush> HeadingBrush(const TSplashHeadingText& heading, const TGPRectF& box) {
  const TArgb start = MakeArgb(heading.OpacityStart(), heading.ColorStart());
  const TArgb end = MakeArgb(heading.OpacityEnd(), heading.ColorEnd());
  const TFillGradientType kind = heading.GradientType();
  // Without an end colour a gradient or hatch becomes a solid fill in the start colour; a texture
  // needs no end colour and stays a texture.
  switch (heading.ColorEnd() == clNone && kind != gtTexture && kind != gtNone ? gtSolid : kind) {
    case gtSolid:
      // The brushes here are locals, so each case returns a clone that the caller owns.
      return TGPSolidBrush(start).Clone();
    case gtVertical:
      return TGPLinearGradientBrush(box.topLeft(), box.bottomLeft(), start, end).Clone();
    case gtHorizontal:
      return TGPLinearGradientBrush(box.topLeft(), box.topRight(), start, end).Clone();
    case gtForwardDiagonal:
      return TGPLinearGradientBrush(box.topLeft(), box.bottomRight(), start, end).Clone();
    case gtBackwardDiagonal:
      // Both the points and the colours are swapped, so the start colour lies at the top right and
      // the end colour at the bottom left.
      return TGPLinearGradientBrush(box.bottomLeft(), box.topRight(), end, start).Clone();
    case gtAngle: {
      // The box has the same slack as the one that DrawHeadingText() draws in.
      TGPLinearGradientBrush brush(box.adjusted(0, 0, kHeadingSlack, kHeadingSlack), start, end, heading.Angle(), true);
      brush.SetGammaCorrection(true);
      return brush.Clone();
    }
    case gtHatch:
      return TGPHatchBrush(heading.HatchStyle(), start, end).Clone();
    case gtTexture:
      return heading.Picture().Empty() ? nullptr : TGPTextureBrush(TGPImage(heading.Picture().Decoded())).Clone();
    default:
      return nullptr;
  }
}

}  // namespace

TProgramInfoRects PlaceProgramInfo(const TBasicProgramInfo& info, const TRect& area) {
  const auto place = [&](const TSplashHeadingText& text) {
    return PlacedAt(text.Location(), area.ToQt(), HeadingSize(text.Text(), text.Font()), {text.PosX(), text.PosY()});
  };
  const TFont& small = info.CopyRightFont();
  const QSize smallSize(small.TextWidth(info.CopyRight()), info.CopyRight().isEmpty() ? 0 : small.TextHeight());
  const TItemLocation n = info.ProgramName().Location(), v = info.ProgramVersion().Location(),
                      c = info.CopyRightLocation();
  QRect name = place(info.ProgramName()), version = place(info.ProgramVersion());
  QRect copyRight = PlacedAt(c, area.ToQt(), smallSize, {info.CopyRightPosX(), info.CopyRightPosY()});
  const auto atBottom = [](TItemLocation location) { return location >= ilBottomLeft && location != ilCustom; };

  // Name and version share a place and there is a name to make room for. At the left the version
  // follows the name after a 1-pixel gap.
  const bool together = n == v && !name.isEmpty();
  if (together && (v == ilTopLeft || v == ilBottomLeft)) version.translate(name.width() + kGapAcross, 0);
  // Centres the version on the height of the name: 30 and 20 pixels high give a shift of 5.
  if (together && v == ilTopLeft) version.translate(0, (name.height() - version.height()) / 2);
  if (together && v == ilTopCenter) version.translate(0, name.height() + version.height());
  // At the right edge it is the name that gives way, moving left by the version's width and the
  // gap.
  if (n == v && (n == ilTopRight || n == ilBottomRight) && !version.isEmpty())
    name.translate(-version.width() - kGapAcross, 0);
  if (atBottom(v) && (v == ilBottomLeft ? together : !name.isEmpty())) version.moveTop(area.Bottom - name.height());
  if (n == ilBottomCenter && (c == n || v == n)) name.translate(0, -version.height());

  // The copyright keeps to the bottom edge and lifts the others; at the top it goes beneath them.
  if (atBottom(c) && !copyRight.isEmpty()) {
    if (n == c) name.translate(0, -copyRight.height() - kGapDown);
    if (v == c) version.translate(0, -copyRight.height() - kGapDown);
  } else if (c < ilBottomLeft) {
    const int above = n == c && !name.isEmpty() ? name.height() : v == c ? version.height() : 0;
    if (above > 0) copyRight.translate(0, above + kGapDown);
  }
  return {name, version, copyRight};
}

QPoint OffsetForLocation(TSplashScreenLocation location, const QRect& rect, QSize size) {
  // Unlike the heading locations, these fill all three rows: value 5 is column 2, row 1, the
  // middle of the right edge. A custom location counts as the top left here.
  const int cell = location == TSplashScreenLocation::cpCustom ? 0 : static_cast<int>(location);
  return PlacedIn(rect, size, cell % 3, cell / 3).topLeft();
}

void DrawItemPicture(TCanvas& canvas, QPoint at, const TKeyedPicture& picture) {
  const TBitmap& decoded = picture.Decoded();
  const TGPImageFormat format = ImageFormatOf(picture.Bytes());
  const bool hasOwnAlpha = format == ifPNG || format == ifUndefined;
  // Other formats are keyed by the colour of their bottom-left pixel.
  canvas.Draw(at.x(), at.y(), hasOwnAlpha ? decoded : decoded.Keyed(decoded.Pixel(0, decoded.Height() - 1)));
}

TGPRect SplashInsideRect(const TSplashScreen& splash, const TRect& bounds) { return splash.Fill().InsideOf(bounds); }

TRect SplashContentRect(const TSplashScreen& splash, const TRect& bounds) {
  const TGDIPFill& fill = splash.Fill();
  const TGPRect inside = SplashInsideRect(splash, bounds);
  // The shadow's offset comes off the width and height, so that content is not placed over the
  // shadow: 300 by 200 with an offset of 5 leaves 295 by 195.
  const int shadow = fill.ShadowColor() != clNone ? fill.ShadowOffset() : 0;
  return TRect::Bounds(inside.x(), inside.y(), inside.width() - shadow, inside.height() - shadow);
}

// DrawTopLayerItems() calls this for each item, and it hands the item back to the painter that
// does the drawing.
void TSplashTopLayerItem::Draw(SplashPainter& painter) { painter.DrawTopLayerItem(*this); }

SplashPainter::SplashPainter(TSplashScreen& splash, TCanvas& canvas, const TRect& bounds)
    : splash(splash), canvas(canvas), graphics(canvas), bounds(bounds), inside(SplashInsideRect(splash, bounds)) {
  // Indexed by the splash's TextRendering value, so the order has to match that enumeration.
  constexpr TGPTextRenderingHint kHints[] = {TextRenderingHintAntiAlias, TextRenderingHintAntiAliasGridFit,
                                             TextRenderingHintClearTypeGridFit};
  graphics.SetTextRenderingHint(kHints[splash.TextRendering()]);
}

void SplashPainter::Paint() {
  DrawBackground();
  DrawProgramInfo();
  DrawListItems();
  DrawTopLayerItems();
  DrawItems();
}

void SplashPainter::DrawBackground() {
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  // One pixel less each way keeps the right and bottom border within the bounds. The smoothing
  // mode is then put back for the layers that follow.
  splash.Fill().Fill(graphics, bounds.ToQt().adjusted(0, 0, -1, -1));
  graphics.SetSmoothingMode(SmoothingModeDefault);
}

void SplashPainter::DrawTopLayerItems() {
  for (int i = 0; i < splash.TopLayerItems().Count(); ++i) splash.TopLayerItems()[i].Draw(*this);
}

void SplashPainter::DrawItems() {
  for (int i = 0; i < splash.Items().Count(); ++i) DrawItem(splash.Items()[i]);
}

void SplashPainter::DrawProgressBar(TSplashProgressBar& bar) {
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  bar.Appearance().Draw(graphics, TRect::From(bar.geometry()), bar.Minimum(), bar.Maximum(), bar.Position());
  graphics.SetSmoothingMode(SmoothingModeDefault);
}

void SplashPainter::DrawProgramInfo() {
  const TBasicProgramInfo& info = splash.BasicProgramInfo();
  const int corner = splash.Fill().Rounding() / 2;
  TRect content = SplashContentRect(splash, bounds);
  content.Right -= kRightMargin;
  // Half the corner rounding is kept free as well, so texts at the edges stay clear of the round
  // corners: a rounding of 8 takes 4 pixels.
  const TProgramInfoRects places = PlaceProgramInfo(info, content.Inflated(-corner, -corner));
  DrawHeadingText(info.ProgramName(), places.Name.topLeft());
  DrawHeadingText(info.ProgramVersion(), places.Version.topLeft());
  DrawPlainText(info.CopyRight(), info.CopyRightFont(), places.CopyRight.topLeft());
}

void SplashPainter::DrawHeadingText(const TSplashHeadingText& heading, TGPPoint at) {
  const TGPRectF box(at, HeadingSize(heading.Text(), heading.Font()));
  // The gradient is fitted to the measured box, while the text gets 10 pixels more each way so
  // that rounding in the measurement does not wrap or cut it. A null brush draws nothing.
  if (const std::unique_ptr<TGPBrush> brush = HeadingBrush(heading, box))
    graphics.DrawString(heading.Text(), TGPGraphics::MakeFont(heading.Font()),
                        box.adjusted(0, 0, kHeadingSlack, kHeadingSlack), *brush);
}

void SplashPainter::DrawPlainText(const QString& text, const TFont& font, TGPPoint at) {
  graphics.DrawString(text, TGPGraphics::MakeFont(font), at, TGPSolidBrush(OpaqueArgb(font.Color)));
}

MiniHtmlOptions SplashPainter::HtmlOptions(TColor urlColor, TColor shadowColor, int shadowOffset) const {
  return {.Images = splash.Images(),
          .Pictures = splash.PictureContainer(),
          .ShadowOffset = shadowOffset,
          .LineSpacing = kLineSpacing,
          .URLColor = urlColor,
          .ShadowColor = shadowColor};
}

QSize SplashPainter::MeasureHtml(const TFont& font, const QString& html, QSize room, MiniHtmlOptions options) {
  if (html.isEmpty()) return {0, 0};
  // The options are passed by value, so the caller can go on to draw with its own copy.
  options.MeasureOnly = true;
  const MiniHtmlResult result = DrawMiniHtml(graphics, font, html, {0, 0, room.width(), room.height()}, options);
  return {result.Width, result.Height};
}

void SplashPainter::DrawListItems() {
  const TSplashListItemsSettings& settings = splash.ListItemsSettings();
  const TSplashListItems& lines = splash.ListItems();
  const TRect area = settings.Rect().GetRect();
  const MiniHtmlOptions options =
      HtmlOptions(settings.HTMLURLColor(), settings.HTMLShadowColor(), settings.HTMLShadowOffset());
  std::vector<int> heights;
  // Starts at minus the area's height and one space, because the last line needs no space after
  // it. With an area of 100, a space of 5 and four lines of 30, the overflow is 4 * 35 - 105 = 35.
  int overflow = -area.Height() - settings.Space();
  for (int i = 0; i < lines.Count(); ++i) {
    heights.push_back(MeasureListItem(lines[i]).height());
    overflow += heights.back() + settings.Space();
  }
  for (int i = 0, top = area.Top; i < lines.Count(); ++i) {
    const int pitch = heights[i] + settings.Space();
    // Lines are dropped from the front until the rest fit: in that example the first one goes, and
    // three lines with two spaces fill exactly 100. The last line is drawn even when it is too
    // high by itself.
    if (overflow > 0 && i < lines.Count() - 1) {
      // A dropped line gets a rectangle of no height at -1, in place of the one from an earlier
      // painting.
      lines[i].DisplayRect = {area.Left, -1, area.Right, -1};
      overflow -= pitch;
      continue;
    }
    lines[i].DisplayRect = {area.Left, top, area.Right, top + heights[i]};
    DrawMiniHtml(graphics, settings.HTMLFont(), lines[i].HTMLText(), area.Offset(0, top - area.Top), options);
    top += pitch;
  }
}

QSize SplashPainter::MeasureListItem(const TSplashListItem& line) {
  const TSplashListItemsSettings& settings = splash.ListItemsSettings();
  const MiniHtmlOptions options =
      HtmlOptions(settings.HTMLURLColor(), settings.HTMLShadowColor(), settings.HTMLShadowOffset());
  // Uses the same font and options as DrawListItems(), and the whole list area as room, so each
  // height is that of the line as drawn.
  return MeasureHtml(settings.HTMLFont(), line.HTMLText(), settings.Rect().GetRect().ToQt().size(), options);
}

void SplashPainter::DrawTopLayerItem(TSplashTopLayerItem& item) {
  if (!item.Visible()) return;
  const TGPRect rect = item.RectIn(inside);
  graphics.SetSmoothingMode(item.Fill().IsRounded() ? SmoothingModeAntiAlias : SmoothingModeDefault);
  item.Fill().Fill(graphics, rect);

  const TSplashHTMLText& text = item.HTMLText();
  const MiniHtmlOptions options = HtmlOptions(text.URLColor(), text.ShadowColor(), text.ShadowOffset());
  // The size is needed first, because a centred or right-aligned text is placed by it. A custom
  // place is not offset by the item's rectangle.
  const QSize size = MeasureHtml(text.Font(), text.Text(), rect.size(), options);
  const QRect box(text.Location() == TSplashScreenLocation::cpCustom ? QPoint(text.Left(), text.Top())
                                                                     : OffsetForLocation(text.Location(), rect, size),
                  size);
  DrawMiniHtml(graphics, text.Font(), text.Text(), TRect::From(box), options);
}

void SplashPainter::DrawItem(const TSplashItem& item) {
  if (!item.Visible) return;
  TGPPoint at(item.PosX(), item.PosY());
  if (const TKeyedPicture& picture = item.Picture(); !picture.Empty()) {
    DrawItemPicture(canvas, at, picture);
    // The text starts after the picture and the gap: at x = 10, a 32-pixel picture and a gap of 5
    // put it at 47. An item with neither picture nor image has its text at its own position.
    at.rx() += picture.Decoded().Width() + splash.PictureGap();
  } else if (const TImageList* images = splash.Images(); images && item.ImageIndex() >= 0) {
    images->Draw(canvas, at.x(), at.y(), item.ImageIndex());
    at.rx() += images->Width() + splash.PictureGap();
  }
  DrawPlainText(item.Text(), item.Font(), at);
}
