#pragma once

#include "platform/BasicControls.h"
#include "widgets/panels/UiBlinkingControlsList.h"
#include "widgets/panels/UiBorder.h"
#include "widgets/panels/UiText.h"

PUBLISHED_ENUM(TRotation, roNone, roFlat, roCurve);
PUBLISHED_ENUM(TCenterPoint, cpUpperLeft, cpUpperCenter, cpUpperRight, cpLeftCenter, cpCenter, cpRightCenter,
               cpLowerLeft, cpLowerCenter, cpLowerRight);
PUBLISHED_ENUM(TUiCondenseCaption, ccNone, ccAtEnd, ccWithinPath);

/// A label with a border, raised, sunken or shadowed text, text at an angle or along a curve, blinking, and a colour
/// for when the mouse is over it.
class TUiLabel : public TLabel, public IFrameSettingsClient, public IBlinkingControl {
  Q_OBJECT
  // A label never takes the focus, docks nothing and has no input method; Qt paints every widget through a back
  // buffer.
  UNPUBLISHED(TabStop, TabOrder, DockSite, UseDockManager, ImeMode, ImeName, OEMConvert, Ctl3D, ParentCtl3D,
              DoubleBuffered, ParentDoubleBuffered)
  PUBLISHED_ABOUT()
  PUBLISHED_BORDER(TextChanged())
  PUBLISHED_WITH_SETTER(TRotation, Rotation, roNone)  // roNone and roFlat reset Angle
  PUBLISHED_WITH_SETTER(int, Angle, 0)                // degrees counter-clockwise; -x is 360 - x, x is x mod 360
  PUBLISHED(TCenterPoint, CenterPoint, cpCenter)
  PUBLISHED_WITH_SETTER(bool, Blinking, false)
  PUBLISHED(TColor, BlinkColor, clHighlight)
  PUBLISHED_ACCESSORS(int, BlinkIntervalOff)  // both intervals are shared by all labels
  PUBLISHED_ACCESSORS(int, BlinkIntervalOn)
  DECLARED_DEFAULT(BlinkIntervalOff, 500)
  DECLARED_DEFAULT(BlinkIntervalOn, 500)
  PUBLISHED_WITH_SETTER(TUiCondenseCaption, CondenseCaption, ccNone)  // an ellipsis switches AutoSize off
  PUBLISHED(bool, FlyByEnabled, false)
  PUBLISHED(TColor, FlyByColor, clHighlight)
  PUBLISHED(TTextStyle, TextStyle, tsNormal)
  PUBLISHED(bool, LightTextStyle, false)
  PUBLISHED(TColor, HighlightColor, clBtnHighlight)
  PUBLISHED(TColor, ShadowColor, clBtnShadow)
  PUBLISHED(int, ShadowDepth, 2)
  PUBLISHED(int, TextMargin, 0)
  PUBLISHED_FRAME_CONTROLLER()
  DECLARED_DEFAULT(Layout, tlTop)
  DECLARED_DEFAULT(ParentColor, true)

  explicit TUiLabel(QWidget* parent = nullptr);
  ~TUiLabel() override;
  // The shared list exists for as long as any label does.
  int BlinkIntervalOff() const { return TUiBlinkingControlsList::Current()->IntervalOff; }
  int BlinkIntervalOn() const { return TUiBlinkingControlsList::Current()->IntervalOn; }
  void SetBlinkIntervalOff(int ms) { TUiBlinkingControlsList::Current()->IntervalOff = std::clamp(ms, 0, 0xFFFF); }
  void SetBlinkIntervalOn(int ms) { TUiBlinkingControlsList::Current()->IntervalOn = std::clamp(ms, 0, 0xFFFF); }
  TBlinkState BlinkState() const { return blinkState; }
  /// The colour that the text has at this moment.
  TColor CurrentColor() const;

  void ApplyFrameSettings() override { ApplyFrameSettingsToBorder(*this); }
  bool IsBlinking() const override { return FBlinking; }
  void SetBlinkPhase(bool on) override;
  void DefineProperties(TFiler& filer) override;

 protected:
  /// Inside the two styles of the border on its sides, and inside the band on all four sides when asked.
  virtual TRect ShrinkByBorders(const TRect& rect, bool withBorderWidth) const {
    return Border().Shrink(rect, withBorderWidth);
  }
  /// The size of the bounds that hold a caption of the size of `rect`: with the border, the margin, the shadow, and
  /// turned by the angle.
  virtual void GrowByBorders(TRect& rect) const;
  void Paint(TCanvas& canvas) override;
  void AdjustBounds() override;
  void Loaded() override;
  void FontChanged() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void SetMouseOver(bool over);
  void RequireTrueTypeFont();
  /// Angle within 0 to 359, which it leaves only when set below -360.
  int DrawnAngle() const { return (FAngle % 360 + 360) % 360; }
  unsigned CaptionFormat() const;
  TUiTextRelief Relief() const;
  TPoint RotatedAnchor(const TRect& area, int shadow) const;
  void PaintLevelText(TCanvas& canvas, TRect area) const;
  void PaintRotatedText(TCanvas& canvas, const TRect& area) const;
  void PaintCurvedText(TCanvas& canvas) const;

  TBlinkState blinkState = TBlinkState::bsOff;
  TColor colorBetweenBlinks = clWindowText;
  bool mouseOver = false;
};
