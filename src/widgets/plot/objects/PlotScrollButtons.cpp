/*
 * Draws a pair of arrow buttons and turns their clicks into steps for the owner's callback. The
 * owner calls Show or Hide as it lays itself out, Draw as it paints and ObjectAt to learn which
 * object lies under the mouse.
 */
#include "widgets/plot/objects/PlotScrollButtons.h"

#include "widgets/plot/core/PlotDrawing.h"

TPlotScrollButton::TPlotScrollButton(TPlotComponent& plot, const QString& name, int step)
    : TPlotButton(plot), step(step) {
  FName = name;
  FVisible = false;
  TimerEnabled = true;
}

void TPlotScrollButton::Draw(TCanvas& canvas, TColor) {
  if (!FVisible) return;
  canvas.FillRect(DrawRect, clBtnFace);
  iDrawEdge(canvas, DrawRect, Pressed() ? iesSunken : iesRaised);
  const TColor ink = FEnabled ? clBtnText : clGrayText;
  canvas.Pen = {ink};
  canvas.Brush = {ink};
  const auto [x, y] = DrawRect.Center();
  // The sign of the step turns the triangle over: with -1 the base lies at y + 2 and the tip at y
  // - 2, so it points up.
  canvas.Polygon({{x - 4, y - 2 * step}, {x + 4, y - 2 * step}, {x, y + 2 * step}});
}

TPlotScrollButtons::TPlotScrollButtons(TPlotObject& owner, const QString& namePrefix,
                                       const std::function<void(int)>& scroll)
    : Up(owner.Plot(), namePrefix + "UpButton", -1), Down(owner.Plot(), namePrefix + "DownButton", 1), owner(owner) {
  for (TPlotScrollButton* button : {&Up, &Down}) {
    // The lambda copies scroll, since the reference may be to a temporary that ends with the
    // constructor call, as it is when the table passes a lambda.
    QObject::connect(button, &TPlotButton::OnClick, &owner, [scroll, button] { scroll(button->Step()); });
    QObject::connect(button, &TPlotButton::OnInvalidate, &owner, &TPlotObject::DoInvalidateNow);
  }
}

void TPlotScrollButtons::Show(const TRect& up, const TRect& down) {
  Up.DrawRect = up;
  Down.DrawRect = down;
  Up.SetVisible(true);
  Down.SetVisible(true);
}

void TPlotScrollButtons::Hide() {
  Up.SetVisible(false);
  Down.SetVisible(false);
}

TPlotObject* TPlotScrollButtons::ObjectAt(int x, int y) {
  for (TPlotScrollButton* button : {&Up, &Down})
    if (button->Visible() && button->DrawRect.Contains(x, y)) return button;
  return &owner;
}

void TPlotScrollButtons::Draw(TCanvas& canvas) {
  Up.Draw(canvas, clBtnFace);
  Down.Draw(canvas, clBtnFace);
}
