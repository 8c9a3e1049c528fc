// The parts and drawing routines of the LED buttons.
#pragma once

#include "platform/Canvas.h"
#include "widgets/faders/Parts.h"

/// Where the LED lies beside the caption.
PUBLISHED_ENUM(TImageTextLayout, ImageLeft, ImageRight, ImageTop, ImageBottom);
PUBLISHED_ENUM(TFont3DStyle, f3dNone, f3dRaised, f3dSunken, f3dShadow);

/// The colours of an LED that is off (Low) and on (High).
class TLedPalette : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED(TColor, Low, clGreen)
  PUBLISHED(TColor, High, clLime)

  virtual TColor GetColor(int index) const { return index > 0 ? FHigh : FLow; }
  /// Turns the pixels of exactly these two colours into Low and High.
  void ToBMP(TBitmap& bitmap, TColor darkColor, TColor lightColor) const;
};

/// Draws a text with a raised, sunken or shadowed edge.
class TFont3D : public TNotifyingPersistent {
  Q_OBJECT
  PUBLISHED(TFont3DStyle, Style, f3dNone)
  PUBLISHED(TColor, HighlightColor, clBtnHighlight)
  PUBLISHED(TColor, ShadowColor, clBtnShadow)
  PUBLISHED(int, HighlightDepth, 1)
  PUBLISHED(int, ShadowDepth, 1)

  void Paint(TCanvas& canvas, const TRect& rect, const QString& text, unsigned format) const;
};

/// A frame `width` pixels wide; answers the rectangle inside it.
TRect DrawBevelFrame(TCanvas& canvas, TRect rect, TColor top, TColor bottom, int width);
/// Centred, or embossed at the top left when not enabled.
void DrawCaptionText(TCanvas& canvas, const QString& text, const TRect& rect, bool enabled);
void TileBitmapOverRect(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap);

struct TLedAndCaption {
  TRect Led;
  TRect Caption;
};

/// A margin of -1 centres the pair; a spacing of -1 shares out the free room.
TLedAndCaption LayoutLedAndCaption(const TRect& client, QSize caption, TImageTextLayout layout, int margin, int spacing,
                                   QSize led);
