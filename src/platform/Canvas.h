#pragma once

#include <QPainter>
#include <QPicture>
#include <memory>
#include <span>

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

PUBLISHED_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
PUBLISHED_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross);

struct TPen {
  Q_GADGET
  Q_PROPERTY(TColor Color MEMBER Color)
  Q_PROPERTY(TPenStyle Style MEMBER Style)
  Q_PROPERTY(int Width MEMBER Width)

 public:
  TColor Color = clBlack;
  TPenStyle Style = psSolid;
  int Width = 1;

  bool operator==(const TPen&) const = default;
  QPen ToQt() const;
};

struct TBrush {
  Q_GADGET
  Q_PROPERTY(TColor Color MEMBER Color)
  Q_PROPERTY(TBrushStyle Style MEMBER Style)

 public:
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;

  bool operator==(const TBrush&) const = default;
  QBrush ToQt() const;
};

/// Flags of TCanvas::DrawText. dtVCenter and dtBottom act only together with dtSingleLine.
enum TTextFormat : unsigned {
  dtLeft = 0,
  dtTop = 0,
  dtCenter = 1 << 0,
  dtRight = 1 << 1,
  dtVCenter = 1 << 2,
  dtBottom = 1 << 3,
  dtWordBreak = 1 << 4,
  dtSingleLine = 1 << 5,
  dtExpandTabs = 1 << 6,
  dtNoClip = 1 << 7,
  dtCalcRect = 1 << 8,
  dtNoPrefix = 1 << 9,
  dtEndEllipsis = 1 << 10,
  dtPathEllipsis = 1 << 11,
};

/// Draws in whole pixels with a current pen, brush and font. Lines omit their last pixel, rectangles their right and
/// bottom edge, and nothing is antialiased; what is smooth is drawn through Painter(). Text has no background.
class TCanvas {
 public:
  explicit TCanvas(QPaintDevice* device);
  explicit TCanvas(TBitmap& bitmap);
  /// Draws through a painter that somebody else began and will end.
  explicit TCanvas(QPainter& painter);
  ~TCanvas();

  TPen Pen;
  TBrush Brush;
  TFont Font;

  /// Its clip, transform, opacity and composition mode apply to the canvas; its pen, brush and font do not.
  QPainter& Painter() { return *painter; }

  void MoveTo(int x, int y) { position = {x, y}; }
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2);
  void Polyline(std::span<const TPoint> points);
  void Polyline(std::initializer_list<TPoint> points) { Polyline(std::span(points)); }
  void SetPixel(int x, int y, TColor color);

  // Outlined with the pen and filled with the brush.
  void Polygon(std::span<const TPoint> points);
  void Polygon(std::initializer_list<TPoint> points) { Polygon(std::span(points)); }
  void Rectangle(const TRect& rect);
  void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
  void Ellipse(const TRect& rect);

  /// With the brush.
  void FillRect(const TRect& rect);
  void FillRect(const TRect& rect, TColor color);
  /// A one-pixel frame, in the brush's colour unless one is given.
  void FrameRect(const TRect& rect) { FrameRect(rect, Brush.Color); }
  void FrameRect(const TRect& rect, TColor color);
  /// A one-pixel frame in two colours; answers the rectangle inside it.
  TRect Frame3D(const TRect& rect, TColor topLeft, TColor bottomRight);
  /// The two-pixel system bevel; answers the rectangle inside it.
  TRect DrawEdge(const TRect& rect, bool raised);
  void DrawFocusRect(const TRect& rect);

  int TextWidth(const QString& text) const { return Font.TextWidth(text); }
  int TextHeight() const { return Font.TextHeight(); }
  /// One line with its top left at (x, y), turned counter-clockwise about that point by `degrees`.
  void TextOut(int x, int y, const QString& text, double degrees = 0);
  /// As TextOut, clipped to `rect`.
  void TextRect(const TRect& rect, int x, int y, const QString& text);
  /// Draws `text` in `rect` by TTextFormat flags and answers its height. With dtCalcRect nothing is drawn, and the
  /// right and bottom edges of `rect` are moved to hold the text.
  int DrawText(const QString& text, TRect& rect, unsigned format);
  int DrawText(const QString& text, TRect&& rect, unsigned format) { return DrawText(text, rect, format); }
  /// What DrawText with dtCalcRect gives, without a canvas.
  static TRect MeasureText(const TFont& font, const QString& text, const TRect& rect, unsigned format);

  void Draw(int x, int y, const TBitmap& picture) { StretchDraw(picture.Rect().Offset(x, y), picture); }
  /// Covers `rect` with copies of `picture` in rows and columns from its top left; the last ones may reach beyond it.
  /// Copies that the clip cannot show are left out.
  void Tile(const TRect& rect, const TBitmap& picture);
  void StretchDraw(const TRect& target, const TBitmap& picture) { picture.Draw(*painter, target); }
  /// Stretches the part `source` of `picture` over `target`.
  void CopyRect(const TRect& target, const TBitmap& picture, const TRect& source);

  /// The part of the canvas that can show anything: within its clip and, on a device of fixed size, within the device.
  /// A drawing larger than that need draw only the parts that fall inside it.
  TRect VisibleRect() const;

  /// Narrows the canvas's clip to a rectangle for as long as it lives.
  class Clip {
   public:
    Clip(TCanvas& canvas, const TRect& rect);
    Clip(const Clip&) = delete;
    ~Clip() { painter.restore(); }

   private:
    QPainter& painter;
  };

 private:
  void SelectPenAndBrush();
  void SelectFont();

  std::unique_ptr<QPicture> discarded;
  std::unique_ptr<QPainter> ownPainter;
  QPainter* painter;
  TPoint position;
};
