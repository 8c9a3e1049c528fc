/*
 * Draws one small filled rectangle for each character of the caption, whatever the character is.
 */
#include "app/DashLabel.h"

REGISTER_CLASS(TDashLabel);

void TDashLabel::Paint(TCanvas& canvas) {
  constexpr int kPitch = 6;
  constexpr TPoint kDash{4, 2};
  for (int dash = 0; dash < Caption().size(); ++dash)
    canvas.FillRect(TRect::Bounds(dash * kPitch, Height() / 2, kDash.X, kDash.Y), Font().Color);
}
