#pragma once

#include "platform/BasicControls.h"
#include "widgets/panels/UiBlinkingControlsList.h"
#include "widgets/panels/UiBorder.h"
#include "widgets/panels/UiText.h"

enum class TBlinkState { bsOn, bsOff };
PUBLISHED_ENUM(TRotation, roNone, roFlat, roCurve);
PUBLISHED_ENUM(TCenterPoint, cpUpperLeft, cpUpperCenter, cpUpperRight, cpLeftCenter, cpCenter, cpRightCenter,
               cpLowerLeft, cpLowerCenter, cpLowerRight);
PUBLISHED_ENUM(TUiCondenseCaption, ccNone, ccAtEnd, ccWithinPath);

/// A label with a border, raised, sunken or shadowed text, text at an angle or along a curve, blinking, and a colour
/// for when the mouse is over it.
class TUiLabel : public TLabel, public IFrameSettingsClient {
  Q_OBJECT
  PUBLISHED_ABOUT()
  PUBLISHED_BORDER(TextChanged())
  PUBLISHED_WITH_SETTER(TRotation, Rotation, roNone)  // roNone and roFlat reset Angle
  PUBLISHED_WITH_SETTER(int, Angle, 0)                // degrees counter-clockwise, 0 to 359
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
  int BlinkIntervalOff() const { return blinkingList->IntervalOff; }
  int BlinkIntervalOn() const { return blinkingList->IntervalOn; }
  void SetBlinkIntervalOff(int ms) { blinkingList->IntervalOff = std::clamp(ms, 0, 0xFFFF); }
  void SetBlinkIntervalOn(int ms) { blinkingList->IntervalOn = std::clamp(ms, 0, 0xFFFF); }
  TBlinkState BlinkState() const { return blinkState; }
  /// The colour that the text has at this moment.
  TColor CurrentColor() const;

  void ApplyFrameSettings() override { ApplyFrameSettingsToBorder(*this); }
  void DefineProperties(TFiler& filer) override;

 protected:
  void Paint(TCanvas& canvas) override;
  void AdjustBounds() override;
  void Loaded() override;
  void FontChanged() override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  void SetBlinkPhase(bool on);
  void SetMouseOver(bool over);
  void RequireTrueTypeFont();
  unsigned CaptionFormat() const;
  TUiTextRelief Relief() const;
  TPoint RotatedAnchor(const TRect& area, int shadow) const;
  void PaintLevelText(TCanvas& canvas, TRect area) const;
  void PaintRotatedText(TCanvas& canvas, const TRect& area) const;
  void PaintCurvedText(TCanvas& canvas) const;

  std::shared_ptr<TUiBlinkingControlsList> blinkingList = TUiBlinkingControlsList::Shared();
  TBlinkState blinkState = TBlinkState::bsOff;
  TColor colorBetweenBlinks = clWindowText;
  bool mouseOver = false;
};
