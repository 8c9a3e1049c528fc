/*
 * Paints a latching button from a set of bitmaps. Paint draws the border, picks the bitmap for the
 * current state, lays out glyph and caption on the remaining face, then draws the picture and the
 * caption over it. EnabledChanged can set looksPressed and StateChanged clears it; while it is
 * set, ShownState turns the latched look into the pressed one.
 */
#include "widgets/panels/UiBmpButton.h"

#include "widgets/panels/UiBitmaps.h"
#include "widgets/panels/UiColors.h"
#include "widgets/panels/UiFrames.h"
#include "widgets/panels/UiText.h"

REGISTER_CLASS(TUiBmpButton);

namespace {

constexpr double kFadedOnOpacity = 0.45;

const TBitmap& Either(const TBitmap& preferred, const TBitmap& fallback) {
  return preferred.Empty() ? fallback : preferred;
}

/// The black pixels of `source`, etched into a plain face.
TBitmap Embossed(const TBitmap& source) {
  TBitmap etched(source.Width(), source.Height());
  {
    TCanvas canvas(etched);
    canvas.FillRect(source.Rect(), clBtnFace);
    // The highlight goes first, one pixel down and right, so that the shadow at offset 0
    // overwrites it where black pixels touch diagonally: black at (3, 3) and (4, 4) leaves shadow
    // at both and highlight at (5, 5).
    for (const int offset : {1, 0})
      for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
          if (source.Pixel(x, y) == clBlack)
            canvas.SetPixel(x + offset, y + offset, offset == 1 ? clBtnHighlight : clBtnShadow);
  }
  return etched;
}

}  // namespace

TUiBmpButton::TUiBmpButton(QWidget* parent) : TUiLatchingButton(parent, staticMetaObject) {
  SetSize(80, 30);
  connect(&FBitmaps, &TPersistent::OnChange, this, &TUiBmpButton::BitmapsChanged);
}

void TUiBmpButton::SetMargin(int value) {
  if (value >= -1 && std::exchange(FMargin, value) != value) update();
}

void TUiBmpButton::DblClick() {
  if (FDown) TUiLatchingButton::DblClick();
}

void TUiBmpButton::KeyDown(int& key, TShiftState shift) {
  const QPointer<TControl> alive(this);
  TUiLatchingButton::KeyDown(key, shift);
  if (!alive || key != Qt::Key_Return) return;
  // The key is cleared before Click, whose handlers may delete the button, so nothing may touch it
  // afterwards.
  key = 0;
  Click();
}

void TUiBmpButton::Resized() {
  // With bszButtonToBitmap this undoes a resize from outside: the button goes back to the size of
  // its Up bitmap plus the border.
  FitToBitmap();
  TUiLatchingButton::Resized();
}

void TUiBmpButton::EnabledChanged() {
  // A button that becomes enabled while latched shows as bsDown, and so with the Down bitmap and
  // without the down pattern, until the next StateChanged.
  looksPressed = isEnabled() && Latched();
  TUiLatchingButton::EnabledChanged();
}

void TUiBmpButton::StateChanged() {
  looksPressed = false;
  TUiLatchingButton::StateChanged();
}

TButtonState TUiBmpButton::ShownState() const {
  const TButtonState state = State();
  return state == TButtonState::bsExclusive && looksPressed ? TButtonState::bsDown : state;
}

void TUiBmpButton::FitToBitmap() {
  if (Loading()) return;
  update();
  const TBitmap& up = FBitmaps.Up();
  if (FButtonSize != bszButtonToBitmap || up.Empty()) return;
  // Pixels on each side: a 20 by 16 bitmap with a border of 3 makes a button of 26 by 22.
  const int border = FButtonBorder == bbNone ? 0 : FButtonBorder == bbSingle ? 1 : IsNewStyle() ? 2 : 3;
  SetSize(up.Width() + 2 * border, up.Height() + 2 * border);
}

TBitmap TUiBmpButton::CurrentBitmap() const {
  const TBitmap& up = FBitmaps.Up();
  // Comes before the test of Up, as a Disabled bitmap is used even when there is no Up; the other
  // bitmaps need one.
  if (!isEnabled() && !FBitmaps.Disabled().Empty()) return FBitmaps.Disabled();
  if (up.Empty()) return up;
  switch (ShownState()) {
    case TButtonState::bsDisabled:
      return Embossed(up);
    case TButtonState::bsExclusive:
      return Either(FBitmaps.StayDown(), Either(FBitmaps.Down(), up));
    case TButtonState::bsDown:
      return Either(FBitmaps.Down(), up);
    default:
      if (MouseOver() && !FBitmaps.Hot().Empty()) return FBitmaps.Hot();
      return ShowsFocus() ? Either(FBitmaps.UpAndFocused(), up) : up;
  }
}

TUiBmpButton::Placement TUiBmpButton::CalcLayout(const TRect& face, const TBitmap& bitmap) const {
  using enum TButtonLayout;
  // In the other sizes the bitmap covers the face, so the caption is laid out alone.
  const TRect glyph = FButtonSize == bszNeither ? bitmap.Rect() : TRect{};
  const TRect text =
      FCaption.isEmpty() ? TRect{} : TCanvas::MeasureText(FFont, FCaption, {0, 0, face.Width(), 0}, dtLeft);
  const bool sideBySide = FLayout == blGlyphLeft || FLayout == blGlyphRight;
  const auto along = [sideBySide](const TRect& r) { return sideBySide ? r.Width() : r.Height(); };
  const auto across = [sideBySide](const TRect& r) { return sideBySide ? r.Height() : r.Width(); };

  // For blGlyphLeft with a face 80 wide, a glyph of 16 and text of 34: margin and spacing both -1
  // give (80 - 50) / 3 = 10 each; margin -1 with spacing 4 gives 40 - 27 = 13; spacing -1 with
  // margin 4 gives 30 - 17 = 13. Without a glyph or text there is no spacing.
  int spacing = text.Width() == 0 || glyph.Width() == 0 ? 0 : FSpacing, margin = FMargin;
  if (margin == -1 && spacing == -1)
    margin = spacing = (along(face) - along(glyph) - along(text)) / 3;
  else if (margin == -1)
    margin = along(face) / 2 - (along(glyph) + spacing + along(text)) / 2;
  else if (spacing == -1)
    spacing = (along(face) - margin - along(glyph)) / 2 - along(text) / 2;

  const auto place = [&](const TRect& part, int fromGlyphEdge) {
    // Right and bottom layouts measure from the far edge: a part 16 long, 10 from that edge of a
    // face of 80, starts at 80 - 10 - 16 = 54.
    const bool mirrored = FLayout == blGlyphRight || FLayout == blGlyphBottom;
    const int a = mirrored ? along(face) - fromGlyphEdge - along(part) : fromGlyphEdge;
    const int b = across(face) / 2 - across(part) / 2;
    return part.Offset(face.Left + (sideBySide ? a : b), face.Top + (sideBySide ? b : a));
  };
  return {place(text, margin + along(glyph) + spacing), place(glyph, margin)};
}

void TUiBmpButton::Paint(TCanvas& canvas) {
  const TRect face = PaintBorder(canvas);
  const TBitmap bitmap = CurrentBitmap();
  const Placement placement = CalcLayout(face, bitmap);
  const auto draw = [&](const TBitmap& picture) {
    const TColor transparent = FBitmaps.TransparentColor();
    if (FButtonSize == bszTileToButton)
      TileTransparentBitmap(canvas, picture, face, transparent);
    else if (FButtonSize == bszButtonToBitmap)
      StretchTransparentBitmap(canvas, picture, face, picture.Rect(), transparent);
    else
      DrawTransparentBitmap(canvas, picture, FButtonSize == bszNeither ? placement.Glyph : face, transparent);
  };
  draw(bitmap);
  // A switch that is on but cannot be used still reads on: its latched face, faded over the disabled one.
  if (!isEnabled() && Latched() && !FBitmaps.StayDown().Empty()) {
    canvas.Painter().setOpacity(kFadedOnOpacity);
    draw(FBitmaps.StayDown());
    canvas.Painter().setOpacity(1);
  }
  if (!FCaption.isEmpty()) PaintCaption(canvas, placement.Caption);
}

/// Answers the face inside the border.
TRect TUiBmpButton::PaintBorder(TCanvas& canvas) const {
  TRect face = ClientRect();
  // Without a border the face is not filled here, so the bitmap's transparent pixels show what was
  // already on the canvas.
  if (FButtonBorder == bbNone) return face;
  canvas.FillRect(face, FColor);
  if (FButtonBorder == bbSingle) {
    face = PaintOutline(canvas, face, clBlack);
  } else {
    if (!IsNewStyle()) face = PaintCutOutline(canvas, face, clWindowFrame);
    face = PaintCtl3DEdge(canvas, face, Pressed() || Latched());
    // Drawn over the outermost pixels without shrinking the face, so gaining focus does not move
    // the contents.
    if (ShowsFocus()) PaintOutline(canvas, ClientRect(), clWindowFrame);
  }
  if (ShownState() == TButtonState::bsExclusive && FShowDownPattern)
    FillDownPattern(canvas, face, IsDarkColor(clBtnFace) ? clBtnHighlight : clWhite, clBtnFace);
  return face;
}

void TUiBmpButton::PaintCaption(TCanvas& canvas, TRect rect) const {
  if (!isEnabled()) {
    // A disabled caption is etched: a white copy one pixel down and to the right, and grey text over it. That reads on
    // a light face under a dark caption. The light captions on this program's dark faces would come out as a bright
    // white ghost beside the grey, which looks brighter than the enabled caption and blurs small text, so those get
    // the grey text alone.
    const bool etched = IsDarkColor(FFont.Color);
    canvas.Font.Color = clWhite;
    if (etched) DrawCenteredText(canvas, FCaption, rect.Offset(1, 1));
    canvas.Font.Color = clGray;
  } else if (Pressed() || Latched()) {
    // This shifts the local copy of the rectangle, so the focus rectangle below moves with the
    // text.
    rect = rect.Offset(FCaptionDownOffset, FCaptionDownOffset);
  }
  DrawCenteredText(canvas, FCaption, rect);
  if (ShowsFocus()) canvas.DrawFocusRect(rect.Inflated(2, 2));
}
