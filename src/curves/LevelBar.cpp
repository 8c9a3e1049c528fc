/*
 * Keeps a lit flag per segment and turns a position into a count of lit segments from the bottom.
 * A change of position repaints only the segments whose flag flips, while a change of zone sizes
 * builds the whole column anew. Painting reads the flags and does not look at the position.
 */
#include "curves/LevelBar.h"

REGISTER_CLASS(LProgressBar);

LProgressBar::LProgressBar(QWidget* parent) : TControl(parent) {
  FColor = clBlack;
  // Meters change all the time; nothing behind them needs painting when they do.
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetSize(14, 132);
  Rebuild();
}

void LProgressBar::Rebuild() {
  segments.clear();
  // A negative count adds no segments, and the new ones all start unlit.
  for (const auto& [zone, count] : {std::pair(First, FFirstNum), {Second, FSecondNum}, {Third, FThirdNum}})
    segments.insert(segments.end(), std::max(count, 0), Segment{zone});
  Invalidate();
}

void LProgressBar::UnlightZone(Zone zone) {
  for (Segment& segment : segments)
    if (segment.InZone == zone) segment.Lit = false;
  Invalidate();
}

int LProgressBar::LitCount() const {
  if (FMax <= 0 || segments.empty()) return 0;
  if (FPosition >= FMax) return SegmentCount();
  const float step = static_cast<float>(FMax) / static_cast<float>(SegmentCount());
  // Only segments that are reached in full count: with five segments and a maximum of 100 the step
  // is 20, so position 59 gives 2.95 and lights two, those with index 3 and 4.
  return Trunc(FPosition / static_cast<double>(step));
}

void LProgressBar::SetPosition(int value) {
  if (value == FPosition) return;
  // Should the minimum exceed the maximum, the maximum wins; std::clamp would be undefined there.
  FPosition = std::min(std::max(value, FMin), FMax);
  const int firstLit = SegmentCount() - LitCount();
  for (int i = 0; i < SegmentCount(); ++i) {
    const bool lit = i >= firstLit;
    if (std::exchange(segments[i].Lit, lit) != lit) Invalidate(SegmentRect(i));
  }
}

TColor LProgressBar::SegmentColor(int index) const {
  const auto [zone, lit] = segments.at(index);
  const TColor unlitColors[] = {FFirstColor, FSecondColor, FThirdColor};
  const TColor litColors[] = {FLFirstColor, FLSecondColor, FLThirdColor};
  return lit ? litColors[zone] : unlitColors[zone];
}

TRect LProgressBar::SegmentRect(int index) const {
  const int count = std::max(SegmentCount(), 1);
  return TRect::Bounds(0, Height() * index / count - 1, Width(), Height() / count + 2);
}

void LProgressBar::Paint(TCanvas& canvas) {
  canvas.FillRect(ClientRect(), FColor);
  for (int i = 0; i < SegmentCount(); ++i) {
    TRect face = SegmentRect(i).Inflated(-1, -1);
    // The face ends one pixel short of the next face, and the ground shows through as a dividing
    // line. At height 132 with five segments, the first face has bottom 25 and the second has top
    // 26.
    if (i + 1 < SegmentCount()) face.Bottom = SegmentRect(i + 1).Top;
    canvas.FillRect(face, SegmentColor(i));
  }
}
