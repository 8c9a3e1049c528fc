#pragma once

#include "widgets/faders/fill/FillArea.h"
#include "widgets/faders/pictures/Picture.h"

class QSettings;

PUBLISHED_ENUM(TShadowType, stRightBottom, stBottom, stSurround);
PUBLISHED_ENUM(TGlowMode, gmNone, gmGradient, gmRadial, gmRadialGradient);
PUBLISHED_ENUM(TFillPicturePosition, ppTopLeft, ppTopCenter, ppTopRight, ppBottomLeft, ppBottomCenter, ppBottomRight,
               ppTiled, ppStretched, ppCenterLeft, ppCenterCenter, ppCenterRight, ppCustom);
PUBLISHED_ENUM(TFillPictureSize, psOriginal, psCustom);
/// Clipped to the shape and under the border, or unclipped and over it.
PUBLISHED_ENUM(TFillPictureMode, pmInsideFill, pmOutsideFill);
/// pmNormal never enlarges a picture that keeps its aspect ratio.
PUBLISHED_ENUM(TPictureMode, pmStretch, pmNormal);

/// Opacities for one TGDIPFill::Fill; 255 leaves the fill's own in force.
struct TFillOpacities {
  quint8 Border = 255, Upper = 255, UpperTo = 255, Mirror = 255, MirrorTo = 255;
};

/// Describes how an area is filled: an upper part and, with ColorMirror, a lower one; corners, border, shadow, glow
/// and pictures. A start colour of clNone leaves its part out; an end colour of clNone makes it solid.
class TGDIPFill : public TPersistent {
  Q_OBJECT
  PUBLISHED(TColor, Color, clSilver)
  PUBLISHED(TColor, ColorTo, clGray)
  PUBLISHED(TColor, ColorMirror, TColor(clNone))
  PUBLISHED(TColor, ColorMirrorTo, TColor(clNone))
  PUBLISHED(TFillGradientType, GradientType, gtVertical)
  PUBLISHED(TFillGradientType, GradientMirrorType, gtSolid)
  PUBLISHED(TGPHatchStyle, HatchStyle, HatchStyleHorizontal)
  PUBLISHED(TGPHatchStyle, HatchStyleMirror, HatchStyleHorizontal)
  PUBLISHED(quint8, Opacity, 255)
  PUBLISHED(quint8, OpacityTo, 255)
  PUBLISHED(quint8, OpacityMirror, 255)
  PUBLISHED(quint8, OpacityMirrorTo, 255)
  PUBLISHED(int, Angle, 0)  // of gtAngle, in degrees
  PUBLISHED(TColor, BorderColor, TColor(clNone))
  PUBLISHED(quint8, BorderOpacity, 255)
  PUBLISHED(int, BorderWidth, 1)
  PUBLISHED(int, Rounding, int(0))  // this and the other cast values declare no default, so streams always hold them
  PUBLISHED(TFillRoundingType, RoundingType, rtBoth)
  PUBLISHED(TColor, ShadowColor, clGray)
  PUBLISHED(int, ShadowOffset, int(0))
  PUBLISHED(TShadowType, ShadowType, stRightBottom)
  PUBLISHED(TGlowMode, Glow, TGlowMode(gmNone))
  PUBLISHED(TColor, GlowGradientColor, clWhite)
  PUBLISHED(TColor, GlowRadialColor, clWhite)
  PUBLISHED_PART(TKeyedPicture, Picture)
  PUBLISHED(TFillPicturePosition, PicturePosition, ppTopLeft)
  PUBLISHED(int, PictureLeft, 0)
  PUBLISHED(int, PictureTop, 0)
  PUBLISHED(TFillPictureSize, PictureSize, psOriginal)
  PUBLISHED(int, PictureWidth, 50)
  PUBLISHED(int, PictureHeight, 50)
  PUBLISHED(bool, PictureAspectRatio, false)
  PUBLISHED(TPictureMode, PictureAspectMode, pmStretch)
  PUBLISHED_PART(TKeyedPicture, BackGroundPicture)  // shown by gtTexture only
  PUBLISHED(TFillPictureMode, BackGroundPictureMode, pmOutsideFill)
  PUBLISHED(TFillPicturePosition, BackGroundPicturePosition, ppTopLeft)
  PUBLISHED(int, BackGroundPictureLeft, 0)
  PUBLISHED(int, BackGroundPictureTop, 0)
  PUBLISHED(bool, BackGroundPictureAspectRatio, false)
  PUBLISHED(TPictureMode, BackGroundPictureAspectMode, pmStretch)

  TGDIPFill();

  bool Focus = false;  // draws a dotted outline inside the border
  TColor FocusColor = clBlack;
  /// The rectangle inside the border of the last Fill.
  const TGPRectF& FocusRect() const { return focusRect; }

  /// Answers the rectangle that the shadow has left to fill.
  TGPRectF Fill(TGPGraphics& graphics, TGPRectF rect, TFillOpacities opacities = {});
  /// The upper or the lower part alone.
  void DrawGradientBackGround(TGPGraphics& graphics, const TGPRectF& rect, bool mirror,
                              TFillOpacities opacities = {}) const;
  void DrawGlow(TGPGraphics& graphics, const TGPRectF& rect) const;

  bool HasBorder() const { return FBorderColor != clNone && FBorderWidth > 0; }
  bool IsRounded() const { return FRounding > 0 && FRoundingType != rtNone; }
  /// How far the border reaches into the rectangle.
  int BorderInset() const { return (FBorderWidth + 1) / 2; }
  /// The pixels of `bounds` less the last row and column, and less the border when it has a colour.
  TGPRect InsideOf(const TRect& bounds) const;
  /// Sets the four colours and the border's.
  void SetColors(TColor color, TColor colorTo, TColor mirror, TColor mirrorTo, TColor border);

  /// Raises OnChange unless an update is open.
  void Changed();
  /// Changes between the two raise no OnChange, and neither does EndUpdate.
  void BeginUpdate() { ++updateCount; }
  void EndUpdate() { updateCount = std::max(updateCount - 1, 0); }
  /// Ignores a source of another class.
  void Assign(const QObject* source);

  /// One section of an INI file. Missing and out-of-range values leave their properties alone. Loading throws
  /// EConvertError for a picture that is not hexadecimal, saving EFileError.
  void SaveToFile(const QString& fileName, const QString& section);
  void SaveToFile(QSettings& ini, const QString& section);
  void LoadFromFile(const QString& fileName, const QString& section);
  void LoadFromFile(QSettings& ini, const QString& section);
  void SaveToClipBoard();
  /// Does nothing unless the clipboard holds a fill.
  void LoadFromClipBoard();

 protected:
  void PropertyChanged() override;

 private:
  struct Part;
  TFillOpacities Resolved(TFillOpacities given) const;
  Part PartOf(bool mirror, TFillOpacities opacities) const;
  TGPGraphicsPath Outline(const TGPRectF& rect) const { return CreateFillRoundPath(rect, FRounding, FRoundingType); }
  TGPRectF DrawShadow(TGPGraphics& graphics, const TGPRectF& rect) const;
  void DrawBody(TGPGraphics& graphics, const TGPRectF& rect, TFillOpacities opacities) const;
  void DrawFocus(TGPGraphics& graphics, int opacity) const;
  void DrawBackGroundPicture(TGPGraphics& graphics, const TGPRectF& rect, TFillPictureMode mode) const;
  void DrawPicture(TGPGraphics& graphics, const TGPRectF& rect) const;

  TGPRectF focusRect;
  int updateCount = 0;
};

/// Carries a fill, or another persistent object, through the component streams: its properties are written and read
/// as those of SaveObject, which the saver does not own.
class TSaver : public TComponent {
  Q_OBJECT
  Q_PROPERTY(QObject* SaveObject READ SaveObject)

 public:
  using TComponent::TComponent;
  QObject* SaveObject() const { return saveObject; }
  void SetSaveObject(TPersistent* object) { saveObject = object; }

 private:
  QPointer<TPersistent> saveObject;
};
