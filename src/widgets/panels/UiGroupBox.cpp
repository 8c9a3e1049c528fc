#include "widgets/panels/UiGroupBox.h"

REGISTER_CLASS(TUiGroupBox);

namespace {

TControl* FirstTabStop(const TControl& parent) {
  std::vector<TControl*> children = parent.Controls();
  std::ranges::stable_sort(children, {},
                           [](const TControl* child) { return static_cast<unsigned>(child->TabOrder()); });
  for (TControl* child : children)
    if (TControl* stop = !child->CanFocus() ? nullptr : child->TabStop() ? child : FirstTabStop(*child)) return stop;
  return nullptr;
}

}  // namespace

TUiCustomGroupBox::TUiCustomGroupBox(QWidget* parent) : TUiCustomPanel(parent) {
  FAlignment = taLeftJustify;
  FAlignmentVertical = avTop;
  SetSize(185, 105);
}

void TUiCustomGroupBox::SetCaptionFont(const TFont& font) {
  captionFont = font;
  update();
}

void TUiCustomGroupBox::ChangeScale(int multiplier, int divisor) {
  if (captionFont && divisor != 0) captionFont->Size = qRound(1.0 * captionFont->Size * multiplier / divisor);
  update();
}

bool TUiCustomGroupBox::DialogChar(QChar character) {
  if (!IsAccelerator(character, FCaption) || !CanFocus()) return false;
  if (TControl* first = FirstTabStop(*this)) first->SetFocus();
  return true;
}

void TUiCustomGroupBox::ApplyFrameSettings() {
  if (FGroupStyle == gsCustom) TUiCustomPanel::ApplyFrameSettings();
}

bool TUiCustomGroupBox::IsStored(const char* propertyName) const {
  return qstrcmp(propertyName, "CaptionFont") == 0 ? captionFont.has_value() : TUiCustomPanel::IsStored(propertyName);
}

void TUiCustomGroupBox::AdjustClientRect(TRect& rect) const {
  TUiCustomPanel::AdjustClientRect(rect);
  const int line = FFont.TextHeight(), toFrame = line / 2 - 1;
  switch (FGroupStyle) {
    case gsStandard:
    case gsFlat:
      rect.Top += toFrame < FBorderWidth ? toFrame : line - FBorderWidth;
      break;
    case gsCustom:
      rect.Top += FCaption.isEmpty() ? 0 : line;
      break;
    case gsTopLine:
      rect.Top += line;
      break;
    case gsBanner:
      rect.Top += FBannerHeight == 0 ? line + 8 : FBannerHeight;
      break;
    case gsUnderline:
      rect.Top += line + 4;
      break;
  }
  const int inset = FGroupStyle == gsStandard || FGroupStyle == gsCustom ? 2 : FGroupStyle == gsFlat ? 1 : 0;
  rect = rect.Inflated(-inset, -inset);
}

bool TUiCustomGroupBox::IsThemed() const {
  return FVisualStyle == vsWinXP && VisualStylesEnabled() && (FGroupStyle == gsStandard || FGroupStyle == gsFlat);
}

TRect TUiCustomGroupBox::CaptionRect() const {
  if (FCaption.isEmpty()) return {};
  const TFont font = CaptionFont();
  const int height = font.TextHeight();
  if (FGroupStyle == gsBanner) return {0, 0, Width(), FBannerHeight == 0 ? height + 6 : FBannerHeight};
  if (FGroupStyle == gsUnderline) return {0, 0, Width(), height + 2};
  const int indent = FGroupStyle == gsTopLine ? 0 : 8;
  const int width = font.TextWidth(StripAccelerators(FCaption)) + (FGroupStyle == gsTopLine ? 4 : 0);
  return TRect::Bounds(isRightToLeft() ? Width() - width - indent : indent, 0, width, height);
}

void TUiCustomGroupBox::Paint(TCanvas& canvas) {
  if (FGroupStyle == gsCustom) return TUiCustomPanel::Paint(canvas);
  const auto painting = PaintingOn(canvas);
  if (!FTransparent && !IsThemed()) canvas.FillRect(PaintBounds(), FColor);
  const TRect caption = CaptionRect();
  PaintFrame(canvas, caption);
  if (!FCaption.isEmpty()) PaintCaption(canvas, caption);
  canvas.Font = FFont;
}

void TUiCustomGroupBox::PaintFrame(TCanvas& canvas, const TRect& caption) const {
  const TColor flat = Border().ShiftedFlatColor();
  if (FGroupStyle == gsBanner) return PaintBanner(canvas, caption, flat);
  if (FGroupStyle == gsUnderline)
    return canvas.FillRect({caption.Left, caption.Bottom, caption.Right, caption.Bottom + 1}, flat);

  const TRect frame{0, CaptionFont().TextHeight() / 2 - 1, Width(), Height()};
  const TCanvas::Clip clip(canvas, PaintBounds());
  canvas.Painter().setClipRegion(QRegion(rect()) - caption.ToQt(), Qt::IntersectClip);
  if (IsThemed())
    PaintThemedGroupFrame(canvas, frame, isEnabled());
  else if (FGroupStyle == gsFlat)
    PaintRoundedOutline(canvas, frame, flat);
  else if (FGroupStyle == gsTopLine)
    PaintTopLine(canvas, frame, flat);
  else if (FBorderOuter == fsFlat || FBorderOuter == fsFlatBold)
    PaintBevelRings(canvas, frame, flat, kAllSides, FBorderOuter == fsFlat ? 1 : 2, flat);
  else
    PaintFrameStyle(canvas, frame, FBorderOuter == fsNone ? fsGroove : FBorderOuter);
}

void TUiCustomGroupBox::PaintTopLine(TCanvas& canvas, const TRect& frame, TColor flat) const {
  if (FBorderOuter == fsFlat || FBorderOuter == fsFlatBold)
    PaintBevelRings(canvas, frame.Inflated(-2, 0), flat, {sdTop}, FBorderOuter == fsFlat ? 1 : 2, flat);
  else
    PaintFrameStyle(canvas, frame, FBorderOuter == fsNone ? fsGroove : FBorderOuter, {sdTop});
}

void TUiCustomGroupBox::PaintBanner(TCanvas& canvas, const TRect& banner, TColor flat) const {
  if (banner.IsEmpty()) return;
  const auto [fill, frame] = FGradientColorStyle == gcsCustom ? TUiBannerColors{GradientColors(), flat}
                                                              : SchemeBannerColors(FGradientColorStyle);
  FillGradient(canvas, PaintCutOutline(canvas, banner, frame), gdHorizontalEnd, fill.Start, fill.Stop);
}

void TUiCustomGroupBox::PaintCaption(TCanvas& canvas, const TRect& caption) const {
  canvas.Font = CaptionFont();
  if (!isEnabled())
    canvas.Font.Color = clGrayText;
  else if (FVisualStyle == vsWinXP && VisualStylesEnabled())
    canvas.Font.Color = ThemeElementColor(TUiThemeColor::GroupBoxText);
  TRect area = FGroupStyle == gsBanner ? caption.Inflated(-5, -2) : caption;
  canvas.DrawText(FCaption, area, AlignmentFormat(FAlignment) | dtVCenter | dtSingleLine);
}
