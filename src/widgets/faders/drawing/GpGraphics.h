// The surface of smooth drawing.
#pragma once

#include "platform/Canvas.h"
#include "widgets/faders/drawing/GpBrush.h"

enum TGPSmoothingMode {
  SmoothingModeInvalid = -1,
  SmoothingModeDefault,
  SmoothingModeHighSpeed,
  SmoothingModeHighQuality,
  SmoothingModeNone,
  SmoothingModeAntiAlias,
};
enum TGPTextRenderingHint {
  TextRenderingHintSystemDefault,
  TextRenderingHintSingleBitPerPixelGridFit,
  TextRenderingHintSingleBitPerPixel,
  TextRenderingHintAntiAliasGridFit,
  TextRenderingHintAntiAlias,
  TextRenderingHintClearTypeGridFit,
};
/// How drawn pixels are blended with those beneath them.
enum TGPCompositingQuality {
  CompositingQualityInvalid = -1,
  CompositingQualityDefault,
  CompositingQualityHighSpeed,
  CompositingQualityHighQuality,  // as GammaCorrected
  CompositingQualityGammaCorrected,
  CompositingQualityAssumeLinear,
};
enum TGPFlushIntention { FlushIntentionFlush, FlushIntentionSync };
enum TGPCombineMode {
  CombineModeReplace,
  CombineModeIntersect,
  CombineModeUnion,
  CombineModeXor,
  CombineModeExclude,
  CombineModeComplement,
};

/// Draws with pens and brushes on a canvas or into a picture. Whole coordinates of shapes are the centres of pixels,
/// so a one-pixel line on them is sharp. Its clip and transform come on top of the canvas's and leave those alone.
class TGPGraphics : public TGdiplusBase {
 public:
  explicit TGPGraphics(TCanvas& canvas) : painter(&canvas.Painter()) {}
  /// Every operation on an empty picture answers InvalidParameter.
  explicit TGPGraphics(TGPImage& image);
  /// Draws into `image`, which must outlive the result.
  static TGPGraphics FromImage(TGPImage& image) { return TGPGraphics(image); }

  /// The surface for drawing in whole pixels, without this object's clip and transform. Until it is handed back
  /// with ReleaseHDC, this object draws nothing and answers ObjectBusy.
  TCanvas GetHDC();
  /// InvalidParameter for a canvas that GetHDC did not give.
  TGPStatus ReleaseHDC(TCanvas& canvas);

  TGPSmoothingMode GetSmoothingMode() const { return painter ? smoothing : SmoothingModeInvalid; }
  void SetSmoothingMode(TGPSmoothingMode mode) { smoothing = mode; }
  TGPCompositingQuality GetCompositingQuality() const { return painter ? compositing : CompositingQualityInvalid; }
  /// The gamma-corrected qualities blend in linear light when drawing into a picture; on a window they blend as the
  /// others do, straight on the sRGB values.
  void SetCompositingQuality(TGPCompositingQuality quality) { compositing = quality; }
  TGPTextRenderingHint GetTextRenderingHint() const { return textHint; }
  void SetTextRenderingHint(TGPTextRenderingHint hint) { textHint = hint; }
  TGPStatus SetTransform(const TGPMatrix& matrix);
  void ResetTransform() { world.reset(); }

  void SetClip(const TGPRegion& region, TGPCombineMode mode = CombineModeReplace);
  void SetClip(const TGPGraphicsPath& path, TGPCombineMode mode = CombineModeReplace) {
    SetClip(TGPRegion(path), mode);
  }
  void ExcludeClip(const TGPRegion& region) { SetClip(region, CombineModeExclude); }
  void ExcludeClip(const TGPRectF& rect) { ExcludeClip(TGPRegion(rect)); }
  void ResetClip() { clip.reset(); }

  /// Everything is drawn the moment it is asked for, so nothing waits to be flushed; nor is a status kept.
  void Flush(TGPFlushIntention = FlushIntentionFlush) const {}
  /// Replaces every pixel within the clip, alpha included.
  TGPStatus Clear(TArgb color);
  TGPStatus DrawPath(const TGPPen& pen, const TGPGraphicsPath& path);
  TGPStatus DrawLine(const TGPPen& pen, TGPPointF from, TGPPointF to);
  TGPStatus DrawRectangle(const TGPPen& pen, const TGPRectF& rect);
  TGPStatus DrawEllipse(const TGPPen& pen, const TGPRectF& rect);
  TGPStatus DrawArc(const TGPPen& pen, const TGPRectF& rect, double startAngle, double sweepAngle);
  TGPStatus FillPath(const TGPBrush& brush, const TGPGraphicsPath& path);
  TGPStatus FillRectangle(const TGPBrush& brush, const TGPRectF& rect);
  TGPStatus FillEllipse(const TGPBrush& brush, const TGPRectF& rect);
  TGPStatus FillPolygon(const TGPBrush& brush, const QPolygonF& points, TGPFillMode mode = FillModeAlternate);

  TGPStatus DrawImage(const TGPImage& image, int x, int y);
  TGPStatus DrawImage(const TGPImage& image, const TGPRectF& target);
  /// Into `target` rounded to whole pixels.
  TGPStatus DrawImageRect(const TGPImage& image, const TGPRectF& target) {
    return DrawImage(image, RoundedRect(target));
  }
  TGPStatus DrawImage(const TGPImage& image, const TGPRectF& target, const TGPRectF& source, TGPUnit sourceUnit,
                      const TGPImageAttributes& attributes = {});

  TGPStatus DrawString(const QString& text, const TGPFont& font, const TGPRectF& layoutRect, const TGPBrush& brush,
                       const TGPStringFormat& format = {});
  TGPStatus DrawString(const QString& text, const TGPFont& font, TGPPointF origin, const TGPBrush& brush,
                       const TGPStringFormat& format = {});
  static TGPRectF MeasureString(const QString& text, const TGPFont& font, const TGPRectF& layoutRect = {},
                                const TGPStringFormat& format = {});

  /// Without strike-out, and in Arial when the family is not there.
  static TGPFont MakeFont(const TFont& font);
  static int TextWidth(const QString& text, const TFont& font);
  static int TextHeight(const QString& text, const TFont& font);
  /// One run of text at the top left of `rect`; answers the height of `rect`. With dtCalcRect in `style` or with a
  /// background, the right and bottom edges move to the end of the run; with dtCalcRect the text is not drawn.
  int DrawText(const QString& text, TRect& rect, const TFont& font, unsigned style, TColor background = clNone);

 private:
  bool IsSmooth() const { return smoothing == SmoothingModeAntiAlias || smoothing == SmoothingModeHighQuality; }
  double Scale() const { return painter->device()->devicePixelRatio(); }
  /// Runs `draw` with this object's settings on the painter. What blends goes through the compositing quality.
  TGPStatus Draw(bool valid, const std::function<void()>& draw, bool blends = true);
  void DrawWithSettings(const std::function<void()>& draw);
  /// Draws into a layer of the picture's size, which is then laid over the picture in linear light.
  void DrawInLinearLight(QImage& target, const std::function<void()>& draw);

  std::unique_ptr<QPainter> ownPainter;
  QPainter* painter = nullptr;
  bool lent = false;  // between GetHDC and ReleaseHDC
  QTransform world;
  std::optional<QPainterPath> clip;  // after the transform that was in force when it was set
  TGPSmoothingMode smoothing = SmoothingModeDefault;
  TGPCompositingQuality compositing = CompositingQualityDefault;
  TGPTextRenderingHint textHint = TextRenderingHintSystemDefault;
};
