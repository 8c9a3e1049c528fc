// The appearance objects that a fader owns: thumb, slider, tick marks, label and end buttons.
#pragma once

#include "widgets/faders/drawing/ColorBands.h"
#include "widgets/faders/pictures/Picture.h"

class TCustomTrackBar;

PUBLISHED_ENUM(TGDIPGradient, ggRadial, ggVertical, ggDiagonalForward, ggDiagonalBackward);
PUBLISHED_ENUM(TThumbShape, tsPointer, tsRectangle, tsRoundRect, tsRound, tsLine, tsPointerLeftUp, tsPointerRightUp,
               tsTriangle, tsTriangleLeft, tsTriangleRight);
PUBLISHED_ENUM(TThumbPointer, tpLeft, tpCenter, tpRight);
PUBLISHED_ENUM(TTickMark, tmBottomRight, tmTopLeft, tmBoth);
PUBLISHED_ENUM(TTickStyle, tsNone, tsAuto, tsManual);
PUBLISHED_ENUM(TLabelPosition, lpTopCenter, lpTopLeft, lpTopRight, lpBottomCenter, lpBottomLeft, lpBottomRight);
PUBLISHED_ENUM(TTrackButtonShape, bsRound, bsRectangle);

/// A part of one fader. A colour of clNone leaves out what it colours.
class TTrackBarPart : public TPersistent {
  Q_OBJECT

 public:
  explicit TTrackBarPart(TCustomTrackBar* fader = nullptr) : fader(fader) {}
  TCustomTrackBar* Fader() const { return fader; }
  /// Throws EConvertError for a source of another class.
  virtual void Assign(const QObject* source);
  /// Called after a picture has changed; a part that is sized by a picture takes that size.
  virtual void PictureChanged() { PropertyChanged(); }

 protected:
  /// The properties that Assign leaves alone.
  virtual QStringList NotAssigned() const = 0;
  void Watch(std::initializer_list<const TGDIPPicture*> pictures);
  // The picture's extent along and across the fader's track.
  int LengthOf(const TGDIPPicture& picture) const;
  int BreadthOf(const TGDIPPicture& picture) const;

 private:
  TCustomTrackBar* fader;
};

/// The two-part fill and the outline of a drawn thumb or button in one state.
struct TFaceColors {
  TColor Color, ColorTo, Mirror, MirrorTo, Border;
  bool operator==(const TFaceColors&) const = default;
};

enum class TFaceState { Normal, Hot, Down };

/// What the thumb and the buttons share: colours for the normal, hot and pressed state.
class TTrackBarFace : public TTrackBarPart {
  Q_OBJECT
  PUBLISHED(TColor, Color, TColor(15653832))
  PUBLISHED(TColor, ColorTo, TColor(16178633))
  PUBLISHED(TColor, ColorMirror, TColor(15586496))
  PUBLISHED(TColor, ColorMirrorTo, TColor(16245200))
  PUBLISHED(TColor, BorderColor, TColor(10317632))
  PUBLISHED(TColor, ColorHot, TColor(15465983))
  PUBLISHED(TColor, ColorHotTo, TColor(11332863))
  PUBLISHED(TColor, ColorMirrorHot, TColor(5888767))
  PUBLISHED(TColor, ColorMirrorHotTo, TColor(10807807))
  PUBLISHED(TColor, BorderColorHot, TColor(10079963))
  PUBLISHED(TColor, ColorDown, TColor(7778289))
  PUBLISHED(TColor, ColorDownTo, TColor(4296947))
  PUBLISHED(TColor, ColorMirrorDown, TColor(946929))
  PUBLISHED(TColor, ColorMirrorDownTo, TColor(5021693))
  PUBLISHED(TColor, BorderColorDown, TColor(4548219))
  PUBLISHED(TGDIPGradient, Gradient, ggVertical)
  PUBLISHED(TGDIPGradient, GradientMirror, ggVertical)

  using TTrackBarPart::TTrackBarPart;
  TFaceColors Colors(TFaceState state) const;
  void SetColors(const TFaceColors& normal, const TFaceColors& hot, const TFaceColors& down);
};

/// The part that is dragged. With a Picture it has that picture's size; without one, Shape is drawn.
class TTrackBarThumb : public TTrackBarFace {
  Q_OBJECT
  PUBLISHED(TColor, ColorDisabled, clBlack)
  PUBLISHED(TColor, ColorDisabledTo, clBlack)
  PUBLISHED(TColor, ColorMirrorDisabled, clBlack)
  PUBLISHED(TColor, ColorMirrorDisabledTo, clBlack)
  PUBLISHED(TColor, BorderColorDisabled, clBlack)
  PUBLISHED_PART(TGDIPPicture, Picture)
  PUBLISHED_PART(TGDIPPicture, PictureHot)
  PUBLISHED_PART(TGDIPPicture, PictureDown)
  PUBLISHED_PART(TGDIPPicture, PictureDisabled)
  PUBLISHED_WITH_SETTER(int, Width, 10)  // along the track
  PUBLISHED_WITH_SETTER(int, Size, 15)   // across the track
  PUBLISHED(TThumbShape, Shape, tsPointer)
  PUBLISHED(bool, ShowAtMinMax, true)
  PUBLISHED_WITH_SETTER(TThumbPointer, ThumbPointer, tpCenter)
  DECLARED_DEFAULT(GradientMirror, ggRadial)

  explicit TTrackBarThumb(TCustomTrackBar* fader = nullptr);
  /// Ignores a source of another class.
  void Assign(const QObject* source) override;
  void PictureChanged() override;
  TFaceColors DisabledColors() const;
  /// How far along the thumb its pointer lies.
  int PointerOffset() const;

 protected:
  QStringList NotAssigned() const override { return {"ShowAtMinMax"}; }
};

/// The line that the thumb runs on. The "completed" part reaches from Min to the thumb.
class TTrackBarSlider : public TTrackBarPart {
  Q_OBJECT
  PUBLISHED(TColor, Color, clWhite)
  PUBLISHED(TColor, ColorTo, clBlack)
  PUBLISHED(TColor, BorderColor, TColor(12752500))
  PUBLISHED(TColor, ColorDisabled, clBlack)
  PUBLISHED(TColor, ColorDisabledTo, clBlack)
  PUBLISHED(TColor, BorderColorDisabled, clBlack)
  PUBLISHED(TColor, ColorCompleted, clNone)
  PUBLISHED(TColor, ColorCompletedTo, clNone)
  PUBLISHED(TColor, ColorCompletedDisabled, clNone)
  PUBLISHED(TColor, ColorCompletedDisabledTo, clNone)
  PUBLISHED(TTrackGradientDirection, Direction, gdHorizontal)
  PUBLISHED(int, Size, 2)  // across the track
  PUBLISHED(bool, Rounded, false)
  PUBLISHED(bool, Border3D, true)
  PUBLISHED(bool, Visible, true)
  PUBLISHED_PART(TGDIPPicture, Picture)
  PUBLISHED_PART(TGDIPPicture, PictureDisabled)
  PUBLISHED_PART(TGDIPPicture, PictureCompleted)
  PUBLISHED_PART(TGDIPPicture, PictureCompletedDisabled)
  PUBLISHED(bool, PictureStretched, false)
  PUBLISHED(int, Offset, 10)  // from the fader's inner left or top edge

  explicit TTrackBarSlider(TCustomTrackBar* fader = nullptr);
  void PictureChanged() override;
  bool IsShown() const { return FVisible && FSize > 0; }

 protected:
  QStringList NotAssigned() const override { return {"Direction"}; }
};

/// The marks beside the slider. tsManual keeps their room free without drawing them.
class TTrackBarTick : public TTrackBarPart {
  Q_OBJECT
  PUBLISHED(TColor, Color, clBlack)
  PUBLISHED(TColor, ColorDisabled, clBlack)
  PUBLISHED_PART(TGDIPPicture, Picture)
  PUBLISHED_PART(TGDIPPicture, PictureDisabled)
  PUBLISHED(TTickMark, Position, tmBottomRight)
  PUBLISHED(TTickStyle, Style, tsAuto)
  PUBLISHED(bool, ShowText, false)
  PUBLISHED(TFont, Font, {})
  PUBLISHED(bool, Line3D, false)
  PUBLISHED(bool, ShowImageAtThumbOnly, false)
  PUBLISHED(int, ShowImageAtSteps, 1)
  PUBLISHED(int, Spacing, 8)
  PUBLISHED(int, Size, 4)
  PUBLISHED(bool, RotateFontVert, true)

  explicit TTrackBarTick(TCustomTrackBar* fader = nullptr);
  bool HasSide(TTickMark side) const { return FStyle != tsNone && (FPosition == side || FPosition == tmBoth); }

 protected:
  QStringList NotAssigned() const override { return {"RotateFontVert"}; }
};

/// The text that shows the position.
class TTrackBarLabel : public TTrackBarPart {
  Q_OBJECT
  PUBLISHED(bool, Visible, false)
  PUBLISHED(QString, Format, QStringLiteral("Pos: %d"))
  PUBLISHED(TFont, Font, {})
  PUBLISHED(TLabelPosition, Position, lpTopCenter)
  PUBLISHED(int, Spacing, 4)

  using TTrackBarPart::TTrackBarPart;
  bool IsAtTop() const { return FPosition <= lpTopRight; }

 protected:
  QStringList NotAssigned() const override { return {"Spacing"}; }
};

/// The stepping buttons at the two ends, and the repeat timing that they share with paging.
class TTrackBarButtons : public TTrackBarFace {
  Q_OBJECT
  PUBLISHED(bool, Visible, false)
  PUBLISHED_PART(TGDIPPicture, MinPicture)
  PUBLISHED_PART(TGDIPPicture, MinPictureHot)
  PUBLISHED_PART(TGDIPPicture, MinPictureDown)
  PUBLISHED_PART(TGDIPPicture, MaxPicture)
  PUBLISHED_PART(TGDIPPicture, MaxPictureHot)
  PUBLISHED_PART(TGDIPPicture, MaxPictureDown)
  PUBLISHED(TTrackButtonShape, Shape, bsRound)
  PUBLISHED_THEN(bool, RepeatClick, , true)
  PUBLISHED_THEN(int, InitRepeatPause, , 400)  // ms
  PUBLISHED_THEN(int, RepeatPause, , 100)      // ms
  PUBLISHED_WITH_SETTER(int, Size, 20)         // along the track
  PUBLISHED(int, Spacing, 2)
  PUBLISHED_THEN(int, Step, , 1)
  PUBLISHED(bool, RotateText, true)

  explicit TTrackBarButtons(TCustomTrackBar* fader = nullptr);
  void PictureChanged() override;

 protected:
  QStringList NotAssigned() const override { return {"Gradient", "GradientMirror"}; }

 private:
  const TGDIPPicture& SizingPicture() const { return FMinPicture.Empty() ? FMaxPicture : FMinPicture; }
};
