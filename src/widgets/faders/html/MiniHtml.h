// Measures and draws a text in a small HTML-like markup.
//
// Styles: B, I, U, S, SUB, SUP, SHAD, HI (highlight), E (error line), Z (hidden), BLINK, FONT (FACE, SIZE, COLOR,
// BGCOLOR), BODY (BGCOLOR), A (HREF). Lines: BR, HR, P (ALIGN, INDENT), IND and OFS (x), UL, LI (TYPE, COLOR, NAME).
// Pictures: IMG (SRC, WIDTH, HEIGHT, ALIGN, WRAP), whose SRC is a name in the picture container, "IDX:n" in the image
// list, or "SSYS:path" and "LSYS:path" for a file's small and large icon. Unknown tags are ignored.
#pragma once

#include "widgets/faders/drawing/GpGraphics.h"

class TGDIPPictureContainer;

struct MiniHtmlOptions {
  const TImageList* Images = nullptr;
  const TGDIPPictureContainer* Pictures = nullptr;
  std::optional<TPoint> TestPoint = {};
  int FocusedAnchor = -1;  // anchors count from 0
  int HoveredAnchor = -1;
  int ShadowOffset = 0;
  int LineSpacing = 0;
  bool TestOnly = false;     // finds the anchor under TestPoint without drawing
  bool MeasureOnly = false;  // likewise, and also goes on below the rectangle
  bool Print = false;        // leaves the image list's pictures out, and scales icons by PictureScale
  bool Selected = false;     // tags leave the colours alone
  bool Blink = false;        // blinking text is in its visible phase
  bool HoverStyle = false;   // only the hovered anchor is underlined
  bool WordWrap = true;
  double PictureScale = 1;
  TColor URLColor = clBlue;
  TColor HoverColor = clNone;
  TColor HoverFontColor = clNone;
  TColor ShadowColor = clGray;
};

struct MiniHtmlResult {
  int Width = 0;
  int Height = 0;
  QString PlainText;
  int AnchorCount = 0;
  QString FocusedHref;
  // The anchor under the test point.
  bool OnAnchor = false;
  int AnchorIndex = -1;
  QString Href;
  TRect AnchorRect;
};

/// Wraps at the width of `rect`. Drawing stops at the first line that would not fit above its bottom.
MiniHtmlResult DrawMiniHtml(TGPGraphics& graphics, const TFont& font, const QString& html, const TRect& rect,
                            const MiniHtmlOptions& options = {});
