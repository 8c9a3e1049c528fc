#pragma once

#include "widgets/faders/html/MiniHtml.h"
#include "widgets/faders/splash/SplashScreen.h"

struct TProgramInfoRects {
  QRect Name, Version, CopyRight;
};

/// Where the three texts go in `area`. Texts with the same location make room for each other.
TProgramInfoRects PlaceProgramInfo(const TBasicProgramInfo& info, const TRect& area);

/// The rectangle inside the fill's border, and that less the shadow, of a splash window with these bounds.
TGPRect SplashInsideRect(const TSplashScreen& splash, const TRect& bounds);
TRect SplashContentRect(const TSplashScreen& splash, const TRect& bounds);

/// Where `size` goes in `rect` at `location`; cpCustom is taken as the top left.
QPoint OffsetForLocation(TSplashScreenLocation location, const QRect& rect, QSize size);
/// A picture item's picture at its own size: a PNG with its own transparency, any other without the colour of its
/// bottom-left pixel.
void DrawItemPicture(TCanvas& canvas, QPoint at, const TKeyedPicture& picture);

/// Draws the layers of a splash screen, from the back: fill, program texts, list, panels and picture items.
class SplashPainter {
 public:
  SplashPainter(TSplashScreen& splash, TCanvas& canvas, const TRect& bounds);
  void Paint();

  void DrawBackground();
  void DrawProgramInfo();
  void DrawListItems();
  void DrawTopLayerItems();
  void DrawTopLayerItem(TSplashTopLayerItem& item);
  void DrawItems();
  /// The appearance of a progress control, at its bounds, as it stands now.
  void DrawProgressBar(TSplashProgressBar& bar);
  /// The height of a list line's text in the list's area.
  QSize MeasureListItem(const TSplashListItem& line);

 private:
  void DrawHeadingText(const TSplashHeadingText& heading, TGPPoint at);
  void DrawPlainText(const QString& text, const TFont& font, TGPPoint at);
  void DrawItem(const TSplashItem& item);
  MiniHtmlOptions HtmlOptions(TColor urlColor, TColor shadowColor, int shadowOffset) const;
  QSize MeasureHtml(const TFont& font, const QString& html, QSize room, MiniHtmlOptions options);

  TSplashScreen& splash;
  TCanvas& canvas;
  TGPGraphics graphics;
  const TRect bounds;
  const TGPRect inside;
};
