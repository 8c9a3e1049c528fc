/*
 * Paints one toolbar button and supplies its hint. The face depends on whether the button is down,
 * enabled, flat and under the mouse; the picture is loaded at the first paint and then found by
 * its index in the toolbar's list. Changes and repaints are passed on to the toolbar.
 */
#include "widgets/plot/objects/PlotToolBarButton.h"

#include "widgets/plot/control/PlotComponent.h"
#include "widgets/plot/core/PlotDrawing.h"
#include "widgets/plot/objects/PlotToolBar.h"

namespace {

constexpr TColor kDownFace = Rgb(0xEF, 0xEF, 0xEF);
constexpr double kDisabledOpacity = 0.3;
constexpr int kHintGap = 3;

}  // namespace

TPlotToolBarButton::TPlotToolBarButton(TPlotToolBar& toolBar)
    : TPlotButton(toolBar.Plot(), TPlotObjectKind::ToolBarButton), toolBar(toolBar) {
  connect(this, &TPlotButton::OnChange, &toolBar, &TPlotObject::DoChange);
  connect(this, &TPlotButton::OnInvalidate, &toolBar, &TPlotObject::DoInvalidateNow);
}

void TPlotToolBarButton::Draw(TCanvas& canvas, TColor) {
  if (Style == iptbbsSpacer) return;
  const bool sunken = Pressed() || Down();
  DrawFace(canvas, sunken);
  // The picture moves one pixel right and down along with a sunken edge. A disabled flat button
  // has no edge, so its picture stays put.
  DrawPicture(canvas, sunken && (FEnabled || !Flat) ? 1 : 0);
}

void TPlotToolBarButton::DrawFace(TCanvas& canvas, bool sunken) const {
  // A flat button under the mouse keeps the toolbar's own face, and its lowered edge alone shows
  // that it is down.
  if (sunken && !(Flat && mouseOver)) canvas.FillRect(DrawRect, kDownFace);
  if (!Flat)
    iDrawEdge(canvas, DrawRect, sunken ? iesSunken : iesRaised);
  else if (FEnabled && sunken)
    DrawLoweredEdge(canvas);
  else if (FEnabled && mouseOver)
    DrawRaisedEdge(canvas);
}

void TPlotToolBarButton::DrawPicture(TCanvas& canvas, int shift) {
  if (!ImageList) return;
  if (ImageIndex == -1 && !ImageName.isEmpty())
    ImageIndex = ImageList->Add(TBitmap::FromResource("toolbar/" + ImageName.toLower() + ".svg"));
  // Also covers a button without a name, whose index is still -1.
  if (ImageIndex < 0 || ImageIndex >= ImageList->Count()) return;
  const TBitmap picture = ImageList->Picture(ImageIndex);
  const TCanvas::Clip clip(canvas, DrawRect);  // its end also restores the opacity
  if (!FEnabled) canvas.Painter().setOpacity(kDisabledOpacity);
  // Halves are subtracted to centre the picture: 24 pixels in a button of 30 start at 15 - 12 = 3.
  canvas.Draw(DrawRect.Left + DrawRect.Width() / 2 - picture.Width() / 2 + shift,
              DrawRect.Top + DrawRect.Height() / 2 - picture.Height() / 2 + shift, picture);
}

void TPlotToolBarButton::iMouseMove(TPlotHintData& hint, const TPlotMouseData& mouse) {
  TPlotButton::iMouseMove(hint, mouse);
  Store(mouseOver, true);
}

void TPlotToolBarButton::DoMouseHint(const TPlotMouseData&, TPlotHintData& hint) {
  if (Style == iptbbsSpacer) return;
  // The hint starts below the button's left corner, and the plot's event has the last word on it.
  hint = Plot().DoToolBarCustomizeHint(toolBar,
                                       MakeHint(TranslateString(Hint), {DrawRect.Left, DrawRect.Bottom + kHintGap}));
}
