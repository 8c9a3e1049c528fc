#include "widgets/panels/UiButton.h"

#include <QScopeGuard>

#include "widgets/panels/UiBitmaps.h"
#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiFrames.h"
#include "widgets/panels/UiGradient.h"
#include "widgets/panels/UiTheme.h"

REGISTER_CLASS(TUiButton);

bool TUiCustomButton::UsingThemes() const { return FThemeAware && VisualStylesEnabled(); }

void TUiCustomButton::SetTransparent(bool value) {
  if (std::exchange(transparent, value) != value) update();
}

void TUiCustomButton::MouseOverChanged() {
  if (FHotTrack || UsingThemes()) update(GetHotRect().ToQt());
}

void TUiCustomButton::FocusChanged(bool focused) {
  TUiLatchingButton::FocusChanged(focused);
  FocusRepaint();
}

void TUiCustomButton::DrawCaption(TCanvas& canvas, const TRect& rect, unsigned format) const {
  const TRect placed = PlaceTextVertically(FFont, FCaption, rect, format, FAlignmentVertical);
  const int roomForShadow = isEnabled() && (format & dtRight) ? FTextShadowDepth : 0;
  if (isEnabled()) {
    const TUiTextRelief relief{FTextStyle, FLightTextStyle, FTextHighlightColor, FTextShadowColor, FTextShadowDepth};
    relief.Paint(canvas, [&](int offset) {
      canvas.DrawText(FCaption, placed.Offset(offset - (FTextStyle == tsShadow ? roomForShadow : 0), offset), format);
    });
  } else {
    canvas.Font.Color = ColorsAreSimilar(FColor, clGrayText) ? cl3DDkShadow : clGrayText;
  }
  canvas.DrawText(FCaption, placed.Offset(-roomForShadow, 0), format);
}

TUiButton::TUiButton(QWidget* parent) : TUiCustomButton(parent, staticMetaObject) { SetSize(75, 25); }

void TUiButton::DefineProperties(TFiler& filer) {
  filer.DefineProperty("FrameFlat", [this](const TValue& value) { SetHotTrack(value.AsBoolean()); });
}

void TUiButton::SetDefault(bool value) {
  FDefault = value;
  if (TForm* form = ParentForm(); form && (value || form->DefaultControl() == this))
    form->SetDefaultControl(value ? this : nullptr);
  update();
}

void TUiButton::SetCancel(bool value) {
  FCancel = value;
  if (TForm* form = ParentForm(); form && (value || form->CancelControl() == this))
    form->SetCancelControl(value ? this : nullptr);
}

bool TUiButton::Active() const {
  const auto* focused = qobject_cast<TUiButton*>(window()->focusWidget());
  return focused ? focused == this : FDefault;
}

void TUiButton::ReleaseClick() {
  const QPointer<TUiButton> alive(this);
  clicking = true;
  const auto done = qScopeGuard([&alive] {
    if (!alive) return;
    alive->clicking = false;
    alive->update();
  });
  TUiCustomButton::ReleaseClick();
}

void TUiButton::KeyDown(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TUiCustomButton::KeyDown(key, shift);
  if (!alive || key != Qt::Key_Return || !shift.IsEmpty()) return;
  key = 0;
  Click();
}

void TUiButton::FocusChanged(bool focused) {
  TUiCustomButton::FocusChanged(focused);
  if (const TForm* form = ParentForm(); form && form->DefaultControl()) form->DefaultControl()->update();
}

void TUiButton::HotTrackChanged() {
  TUiCustomButton::HotTrackChanged();
  SetTransparent(FHotTrack);
}

void TUiButton::Paint(TCanvas& canvas) {
  const bool plain = !UsingThemes() && !FHotTrack;
  // An opaque button is first filled with its colour, as erasing does. The themed look draws its element over the
  // parent either way.
  if (Transparent())
    PaintTransparentBackground(canvas);
  else if (!UsingThemes())
    canvas.FillRect(ClientRect(), FColor);
  const TRect face = plain ? PaintPlain(canvas) : UsingThemes() ? PaintThemed(canvas) : PaintHotTracking(canvas);
  if (Latched() && FShowDownPattern) TileTransparentBitmap(canvas, MakeDownPattern(), face, clNone);
  PaintCaption(canvas);
  if (!Focused() || !FShowFocusRect) return;
  const int inset = plain ? 4 : 3, shift = FGroupIndex != 0 && LooksPressed() ? 1 : 0;
  PaintDottedOutline(canvas, ClientRect().Inflated(-inset, -inset).Offset(shift, shift),
                     IsDarkColor(FColor) ? clSecondaryText : clBlack);
}

TRect TUiButton::GetCaptionRect() const {
  const int shift = !UsingThemes() && !FHotTrack && LooksPressed() ? 1 : 0;
  return ClientRect().Inflated(-5, -5).Offset(shift, shift);
}

void TUiButton::PaintCaption(TCanvas& canvas) const {
  canvas.Font = FFont;
  canvas.Brush.Color = FColor;
  // Unclipped, because a low button leaves less than a line between its margins.
  DrawCaption(canvas, GetCaptionRect(),
              AlignmentFormat(FAlignment, isRightToLeft()) | dtWordBreak | dtExpandTabs | dtNoClip);
}

TBitmap TUiButton::MakeDownPattern() const {
  TBitmap pattern(8, 8);
  const TColor even = IsDarkColor(FColor) ? clBtnHighlight : FColor == clSilver ? clGray : clSilver;
  {
    TCanvas canvas(pattern);
    FillDownPattern(canvas, pattern.Rect(), even, FColor);
  }
  return pattern;
}

TRect TUiButton::PaintThemed(TCanvas& canvas) const {
  using enum TUiThemeState;
  const TUiThemeState atRest = MouseOver() ? Hot : LooksFocused() ? Defaulted : Normal;
  PaintThemedButton(canvas, ClientRect(), !isEnabled() ? Disabled : LooksPressed() ? TUiThemeState::Pressed : atRest);
  return ClientRect().Inflated(-2, -2);
}

TRect TUiButton::PaintPlain(TCanvas& canvas) const {
  TRect rect = ClientRect();
  if (LooksFocused() || (clicking && FGroupIndex == 0)) rect = PaintOutline(canvas, rect, clWindowFrame);
  const TFrameStyle style = !LooksPressed() ? fsButtonUp : FGroupIndex != 0 ? fsLowered : fsButtonDown;
  rect =
      FColor == clBtnFace ? PaintFrameStyle(canvas, rect, style) : PaintColoredFrameStyle(canvas, rect, FColor, style);
  canvas.FillRect(rect, FColor);
  return rect;
}

TRect TUiButton::PaintHotTrackingFrames(TCanvas& canvas) const {
  const TColor behind = Parent() ? Parent()->Color() : clBtnFace;
  const int relief = isEnabled() ? 20 : 0;
  const TColor lowerRight = ShiftColorLuminance(behind, relief);
  const TRect rect = ClientRect();
  PaintRoundedOutline(canvas, rect, ShiftColorLuminance(behind, -relief));
  {
    const TCanvas::Clip clip(canvas, {2, 2, rect.Right, rect.Bottom});
    PaintRoundedOutline(canvas, rect, lowerRight);
  }
  const TColor dimmed = FColor == clBtnFace ? LightenColor(clBtnShadow, 30) : DarkenColor(FColor, 80);
  return PaintCutOutline(canvas, rect.Inflated(-1, -1), isEnabled() ? FFrameColor : dimmed);
}

TRect TUiButton::PaintHotTracking(TCanvas& canvas) const {
  const TRect face = PaintHotTrackingFrames(canvas);
  if (!isEnabled() || LooksPressed()) {
    canvas.FillRect(face, isEnabled() ? DarkenColor(FColor, 10) : FColor);
    return face;
  }
  TRect upper = PaintSideLines(canvas, face, clNone, {sdBottom}, DarkenColor(FColor, 30));
  upper = PaintSideLines(canvas, upper, clNone, {sdBottom}, DarkenColor(FColor, 20));
  if (ScreenHasFullColor())
    FillGradient(canvas, upper, gdHorizontalEnd, LightenColor(FColor, 30), DarkenColor(FColor, 10));
  else
    canvas.FillRect(upper, FColor);
  PaintGlow(canvas, face);
  return face;
}

/// The coloured ring of a hot-tracking button that is under the mouse or has the focus.
void TUiButton::PaintGlow(TCanvas& canvas, const TRect& face) const {
  const auto ring = [&](TColor top, TColor bottom) { PaintGradientFrame(canvas, face, gdHorizontalEnd, top, bottom); };
  if (MouseOver() && FHotTrackColorType == htctActual) {
    ring(MixColors(clWhite, FHotTrackColor, 190), FHotTrackColor);
  } else if (MouseOver()) {
    const TColor opposite = OppositeHueColor(FHotTrackColor, 180);
    ring(opposite, DarkenColor(opposite, 30));
  } else if (LooksFocused()) {
    const TColor light = LightenColor(FColor, 30);
    const TColor highlight =
        ShiftColorLuminance(FHighlightColor, ColorsAreSimilar(FHighlightColor, clBtnFace) ? -30 : 0);
    ring(MixColors(highlight, light, 60), MixColors(highlight, light, 160));
  }
}
