/*
 * Draws a level gauge and drives the control that shows it. On Paint the control gathers its
 * properties into a TGaugeSettings and hands that to PaintLevelGauge, where a short-lived
 * LevelGauge paints frame, zones, bar, moving chunk and text in that order, later layers covering
 * earlier ones. SetPosition repaints only when a step is due, judged by the block and percentage
 * it last stored. In infinite mode a timer calls MoveChunk, which shifts the chunk and repaints.
 */
#include "widgets/faders/progress/LevelProgressBar.h"

#include "platform/Timer.h"
#include "widgets/faders/FormatNumbers.h"
#include "widgets/faders/drawing/ColorBands.h"

REGISTER_CLASS(TLevelProgressBar);

namespace {

constexpr int kCorner = 6;
constexpr int kBlockLength = 7;
// A block of 7 pixels and a gap of 2.
constexpr int kBlockPitch = 9;
constexpr int kChunkBefore = 10;  // the moving chunk's reach on either side of its position
constexpr int kChunkAfter = 12;
constexpr int kChunkStep = 4;  // percent

/// The text in the middle of a gauge: the position in `format` where there is one, or else the percentage or the
/// position itself.
QString GaugeText(const QString& format, bool showPercentage, int percentage, int position, int max) {
  if (!format.isEmpty()) return FormatNumbers(format, {1.0 * position, 1.0 * max});
  return showPercentage ? QString::number(percentage) + '%' : QString::number(position);
}

// Fills the rect with bands of equal size from one colour to the other. A band is Trunc(size) + 1
// long, so rounded starts leave no gaps and the next band covers the overlap. For 50 pixels in 8
// steps the size is 6.25: the last band starts at 44 and is 7 long, and the intersection cuts it
// back from 51 to 50.
void DrawGradientSteps(TCanvas& canvas, TColor from, TColor to, bool acrossX, const TRect& rect, int steps) {
  steps = std::clamp(steps, 1, 256);
  const double size = static_cast<double>(acrossX ? rect.Width() : rect.Height()) / steps;
  for (int k = 0; k < steps; ++k) {
    const int start = Round(k * size), length = Trunc(size) + 1;
    const TRect step = acrossX ? TRect::Bounds(rect.Left + start, rect.Top, length, rect.Height())
                               : TRect::Bounds(rect.Left, rect.Top + start, rect.Width(), length);
    canvas.FillRect(step.Intersected(rect), BandColor(from, to, k, steps));
  }
}

/// Draws a gauge. Distances count from the end at which it begins to fill: the left, or the bottom.
class LevelGauge {
 public:
  // An infinite gauge is painted as a full bar, from which HideAllButChunk then leaves a piece.
  // Levels of 101 keep its 100 percent below both thresholds, so the chunk has the colours of
  // level 0.
  LevelGauge(const TGaugeSettings& bar, TCanvas& canvas, const TRect& rect)
      : bar(bar),
        canvas(canvas),
        rect(rect),
        vertical(bar.Orientation == goVertical),
        extent(vertical ? rect.Height() : rect.Width()),
        percentage(bar.Infinite ? 100 : bar.Position),
        level1(bar.Infinite ? 101 : bar.Level1Perc),
        level2(bar.Infinite ? 101 : bar.Level2Perc) {}

  void Paint() {
    canvas.Brush = {bar.BackgroundColor};
    canvas.Pen = {bar.ShowBorder ? bar.BorderColor : bar.BackgroundColor};
    // The frame also fills the interior, so it has to come before everything else. Without a
    // border the pen takes the background colour and the outline disappears into it.
    bar.Rounded ? canvas.RoundRect(rect, kCorner, kCorner) : canvas.Rectangle(rect);
    PaintLevelBackgrounds();
    if (percentage > 0) bar.Stacked ? PaintStack() : PaintSingleLevel();
    if (bar.Infinite) HideAllButChunk();
    if (bar.ShowPosition) PaintText();
  }

 private:
  // Converts percent to pixels of the extent less one pixel at either end: 50 percent of a 128
  // pixel gauge is 63.
  int LengthOf(int percent) const { return Round((extent - 2.0) * percent / 100); }

  /// The stretch between two distances, `inset` from the long sides.
  TRect Stretch(int from, int to, int inset) const {
    // Distances grow from the bottom in a vertical gauge, so `to` becomes the top edge and `from`
    // the bottom one.
    to = std::min(to, extent - inset);
    if (vertical) return {rect.Left + inset, rect.Bottom - to, rect.Right - inset, rect.Bottom - from};
    return {rect.Left + from, rect.Top + inset, rect.Left + to, rect.Bottom - inset};
  }

  void PaintLevelBackgrounds() {
    // Upright, zone 0 ends a pixel nearer the start, and the zones above it follow on from there.
    const int shift = vertical ? -1 : 0, length0 = LengthOf(level1), length1 = LengthOf(level2 - level1);
    // The last zone takes what the first two leave, so rounding cannot open a gap at the end. With
    // 128 pixels and levels at 70 and 90 the zones end at 88, 113 and 126.
    const int first = length0 + shift, second = first + length1,
              third = second + Round(extent - 2.0 - length0 - length1);
    canvas.FillRect(Stretch(2, first, 1), bar.Level0BkColor);
    canvas.FillRect(Stretch(first, second, 1), bar.Level1BkColor);
    canvas.FillRect(Stretch(second, third, 1), bar.Level2BkColor);
  }

  void PaintStack() {
    // Splits the percentage at the two levels. At 80 percent with levels 70 and 90 the bounds are
    // 0, 70, 80, 80, which gives shares of 70, 10 and 0. Level 3 has no share in a stack, even at
    // 100 percent.
    const int bounds[] = {0, std::min(percentage, level1), std::min(percentage, level2), percentage};
    for (int level = 0, from = 2; level < 3; ++level) {
      // The lower limit of 0 covers a Level2Perc below Level1Perc. The upper one is needed because
      // the shares are rounded singly and begin at 2.
      const int to = std::min(from + LengthOf(std::max(bounds[level + 1] - bounds[level], 0)), extent - 2);
      PaintBar(Stretch(std::exchange(from, to), to, 1), level);
    }
  }

  void PaintSingleLevel() {
    // The whole bar takes the colour of the level it has reached: with levels 70 and 90, 69 gives
    // level 0, 70 level 1, 90 level 2 and 100 level 3.
    const int level = percentage < level1 ? 0 : percentage < level2 ? 1 : percentage < 100 ? 2 : 3;
    const int length = LengthOf(percentage);
    if (bar.CompletionSmooth) return PaintBar(Stretch(2, length, 2), level);
    if (length <= kBlockPitch) return PaintBar(Stretch(2, length + 1, 2), level);
    // Only the blocks that the clip can show: a gauge may be far longer than what is seen of it.
    const int blocks = length / kBlockPitch;
    const auto [near, far] = VisibleDistances();
    // Block k covers the distances from 2 + 9k to 9 + 9k.
    const int first = static_cast<int>(std::clamp<long long>(std::max(near, 0LL) / kBlockPitch, 0, blocks));
    const long long beyond = std::max(far - 2, 0LL);
    // Rounds up to the first block that starts at or beyond `far`: for 200 it is block 22, so
    // block 21, covering 191 to 198, is the last one drawn.
    const int last = static_cast<int>(std::clamp<long long>((beyond + kBlockPitch - 1) / kBlockPitch, first, blocks));
    for (int block = first; block < last; ++block)
      PaintBar(Stretch(2 + kBlockPitch * block, 2 + kBlockPitch * block + kBlockLength, 2), level);
    // What is left after the whole blocks becomes a shorter one. A length of 76 makes 8 blocks and
    // a rest of 4, drawn from 74 to 77; a rest of 1 or 2 is dropped.
    const int from = 2 + kBlockPitch * blocks;
    if (const int rest = length % kBlockPitch; rest > 2) PaintBar(Stretch(from, from + rest - 1, 2), level);
  }

  /// The distances from the start that the clip can show, from the nearest to just beyond the farthest.
  std::pair<long long, long long> VisibleDistances() const {
    // The differences are taken in 64 bits, since coordinates far apart could overflow an int.
    const TRect visible = canvas.VisibleRect();
    if (vertical) return {0LL + rect.Bottom - visible.Bottom, 0LL + rect.Bottom - visible.Top};
    return {0LL + visible.Left - rect.Left, 0LL + visible.Right - rect.Left};
  }

  void PaintBar(const TRect& area, int level) {
    const std::pair<TColor, TColor> levels[] = {{bar.Level0Color, bar.Level0ColorTo},
                                                {bar.Level1Color, bar.Level1ColorTo},
                                                {bar.Level2Color, bar.Level2ColorTo},
                                                {bar.Level3Color, bar.Level3ColorTo}};
    const auto [color, colorTo] = levels[level];
    if (area.IsEmpty() || !bar.ShowGradient) return canvas.FillRect(area, color);
    // The bar is split along its length, and the two halves mirror each other: the second colour
    // lies at the long edges and the main colour meets in the middle. An odd thickness gives its
    // extra pixel to the second half.
    TRect first = area, second = area;
    if (vertical)
      first.Right = second.Left = area.Left + area.Width() / 2;
    else
      first.Bottom = second.Top = area.Top + area.Height() / 2;
    DrawGradientSteps(canvas, colorTo, color, vertical, first, bar.Steps);
    DrawGradientSteps(canvas, color, colorTo, vertical, second, bar.Steps);
  }

  void HideAllButChunk() {
    // Paints background over both sides of the chunk. At 50 percent of a 128 pixel gauge the
    // centre is 62, so the pixels from 52 to 74 stay. Near the ends the min and max leave an empty
    // rect rather than an inverted one.
    const int at = extent < 5 ? 0 : Round(bar.InfinitePos / 100.0 * (extent - 4));
    const auto [left, top, right, bottom] = rect;
    const TColor background = bar.BackgroundColor;
    // Unlike the fill, a vertical chunk runs from the top.
    if (vertical) {
      canvas.FillRect({left + 2, top + 2, right - 2, std::max(top + 2, top + at - kChunkBefore)}, background);
      canvas.FillRect(
          {left + 2, Saturated(std::min(bottom - 2LL, 0LL + top + at + kChunkAfter)), right - 2, bottom - 2},
          background);
    } else {
      canvas.FillRect({left + 2, top + 1, std::max(left + 2, left + at - kChunkBefore), bottom - 1}, background);
      canvas.FillRect({Saturated(std::min(right - 2LL, 0LL + left + at + kChunkAfter)), top + 2, right - 2, bottom - 2},
                      background);
    }
  }

  void PaintText() {
    canvas.Font = bar.Font;
    const QString text = GaugeText(bar.Format, bar.ShowPercentage, percentage, bar.Value, bar.Max);
    const int halfWidth = canvas.TextWidth(text) / 2, halfHeight = canvas.TextHeight() / 2;
    const auto [x, y] = rect.Center();
    // Vertical text is turned by 90 degrees, so its width runs along y: it starts half its width
    // below the centre and reads upwards.
    vertical ? canvas.TextOut(Saturated(0LL + x - halfHeight), Saturated(0LL + y + halfWidth), text, 90)
             : canvas.TextOut(Saturated(0LL + x - halfWidth), Saturated(0LL + y - halfHeight), text);
  }

  const TGaugeSettings& bar;
  TCanvas& canvas;
  const TRect rect;
  // Must stay declared before `extent`, whose initializer reads it; members are initialized in the
  // order of declaration.
  const bool vertical;
  const int extent, percentage, level1, level2;
};

}  // namespace

void PaintLevelGauge(TCanvas& canvas, const TRect& rect, const TGaugeSettings& settings) {
  // A text wider or taller than a small gauge would spill onto its neighbours.
  const TCanvas::Clip clip(canvas, rect);
  LevelGauge(settings, canvas, rect).Paint();
}

TLevelProgressBar::TLevelProgressBar(QWidget* parent) : TControl(parent) {
  SetFont({.Name = "Verdana", .Size = 10, .Color = clBlack});
  SetSize(128, 18);
}

int TLevelProgressBar::Percentage() const {
  // An empty range would divide by zero. Below, the doubles keep Max - Min from overflowing an
  // int.
  if (FMax == FMin) return 0;
  return std::clamp(Round((static_cast<double>(FPosition) - FMin) * 100 / (static_cast<double>(FMax) - FMin)), 0, 100);
}

// Gives the text that PaintText draws, including the 100 that an infinite gauge uses as its
// percentage.
QString TLevelProgressBar::Text() const {
  return GaugeText(FFormat, FShowPercentage, FInfinite ? 100 : Percentage(), FPosition, FMax);
}

void TLevelProgressBar::SetPosition(int value) {
  FPosition = value < FMin ? FMin : std::min(value, FMax);
  // A long transfer would otherwise repaint for each of its many steps.
  const qint64 increment = (qint64{FMax} - FMin) / 100, block = increment == 0 ? 0 : FPosition / increment;
  const bool due = increment == 0 || FPosition % increment == 0 || block != paintedBlock ||
                   Percentage() != paintedPercentage || FPosition != value;
  paintedBlock = block;
  paintedPercentage = Percentage();
  if (due) repaint();
}

void TLevelProgressBar::SetInfinite(bool value) {
  FInfinite = value;
  if (value) infinitePos = 0;
  UpdateTimer();
}

void TLevelProgressBar::UpdateTimer() {
  // Comes before the early return, so that a bar without a timer is still redrawn after a property
  // change.
  Invalidate();
  const bool running = FInfinite && FAnimated;
  // The timer is created when the bar first has to animate; after that it is kept and merely
  // switched off.
  if (!timer && !running) return;
  if (!timer) {
    timer = new TTimer(this);
    connect(timer, &TTimer::OnTimer, this, &TLevelProgressBar::MoveChunk);
  }
  timer->SetInterval(FInfiniteInterval);
  timer->SetEnabled(running);
}

void TLevelProgressBar::MoveChunk() {
  // The clamp makes the chunk land exactly on 0 or 100, which the test for turning round relies
  // on. Since chunkRising begins as false, the first tick of a new bar stays at 0 and only turns
  // the direction; the next one moves to 4.
  infinitePos = std::clamp(infinitePos + (chunkRising ? kChunkStep : -kChunkStep), 0, 100);
  if (infinitePos == 0 || infinitePos == 100) chunkRising = infinitePos == 0;
  repaint();
}

TGaugeSettings TLevelProgressBar::GaugeSettings() const {
  // Designated initializers have to follow the order of the fields in TGaugeSettings.
  return {.Level0Color = FLevel0Color,
          .Level0ColorTo = FLevel0ColorTo,
          .Level1Color = FLevel1Color,
          .Level1ColorTo = FLevel1ColorTo,
          .Level2Color = FLevel2Color,
          .Level2ColorTo = FLevel2ColorTo,
          .Level3Color = FLevel3Color,
          .Level3ColorTo = FLevel3ColorTo,
          .Level1Perc = FLevel1Perc,
          .Level2Perc = FLevel2Perc,
          .BorderColor = FBorderColor,
          .Level0BkColor = FLevel0BkColor,
          .Level1BkColor = FLevel1BkColor,
          .Level2BkColor = FLevel2BkColor,
          .ShowBorder = FShowBorder,
          .Stacked = FStacked,
          .ShowPercentage = FShowPercentage,
          .ShowPosition = FShowPosition,
          .Font = FFont,
          .CompletionSmooth = FCompletionSmooth,
          .ShowGradient = FShowGradient,
          .Steps = FSteps,
          .Position = Percentage(),
          .Value = FPosition,
          .Max = FMax,
          .BackgroundColor = FBackgroundColor,
          .Orientation = FOrientation,
          .Rounded = FRounded,
          .ParentColor = FColor,
          .Format = FFormat,
          .Infinite = FInfinite,
          .InfinitePos = infinitePos};
}

void TLevelProgressBar::Paint(TCanvas& canvas) { PaintLevelGauge(canvas, ClientRect(), GaugeSettings()); }
