/*
 * Draws a progress bar from its settings and animates it in a control. A change of the settings is
 * copied into the control, whose setters lead to MoveTo; that either jumps to the new value or
 * sets a target. While there is a target, timer ticks bring the shown value closer to it and
 * report each step. Painting hands the shown value to the settings' Draw and lays the moving glow
 * on top.
 */
#include "widgets/faders/splash/SplashProgress.h"

#include "widgets/faders/FormatNumbers.h"

REGISTER_CLASS(TSplashProgressBar);

namespace {

constexpr int kTickMs = 10;
// A divisor: from 0 towards 75 the first tick moves 75 / 15 = 5, the next 70 / 15 = 4.67, so the
// bar slows down as it nears the target.
constexpr double kEasing = 15;  // each tick covers this fraction of the way that is left
// Both the smallest step and the distance at which an ease ends. Without it the shrinking steps
// would go on long after the bar had visibly stopped.
constexpr double kArrival = 0.000001;
constexpr double kNoticeable = 0.001;
constexpr int kGlowRestMs = 1500;
constexpr double kGlowReach = 30;
// In pixels per tick.
constexpr double kGlowSpeed = 3;
constexpr double kEdgeShade = 10;

TArgb Light(int alpha) { return MakeArgb(alpha, clWhite); }

struct Stepped {
  double Value;
  bool Arrived;
};

/// One step of at least `tolerance` from `value` towards `target`, or the target once within the tolerance.
Stepped StepTowards(double value, double target, double step, double tolerance) {
  const double distance = target - value;
  // The distance gives the step its sign, so one formula serves both directions.
  const double next = value + std::copysign(std::max(step, tolerance), distance);
  // A step can be too small to change a very large value.
  const bool arrived = std::abs(distance) <= tolerance || next == value;
  return {arrived ? target : next, arrived};
}

// Shades a strip at the left and right ends, fading inwards. The strips have a fixed width,
// whatever the width of the rectangle.
void DarkenEdges(TGPGraphics& graphics, const TGPRectF& rect) {
  const TArgb dark = MakeArgb(30, clBlack), clear = MakeArgb(0, clBlack);
  const TGPRectF strip(rect.x(), rect.y(), kEdgeShade, rect.height());
  FillFade(graphics, strip, dark, clear, LinearGradientModeHorizontal);
  FillFade(graphics, strip.translated(rect.width() - kEdgeShade, 0), clear, dark, LinearGradientModeHorizontal);
}

// Lights the upper 40 percent, fading downwards, and the lowest fifth, fading upwards: 6 and 3
// pixels of a bar 15 high.
void DrawGloss(TGPGraphics& graphics, const TGPRectF& rect) {
  const double height = rect.height();
  FillFade(graphics, {rect.x(), rect.y(), rect.width(), height / 2.5}, Light(180), Light(0),
           LinearGradientModeVertical);
  FillFade(graphics, rect.adjusted(0, height - height / 5, 0, 0), Light(0), Light(255), LinearGradientModeVertical);
}

// The colours that one style gives to the two fills: the Back fields go to the background, the
// others to the progress fill. They are plain ints, which SetComponentStyle turns into TColor.
struct Preset {
  TComponentStyle Style;
  int Back, BackTo, BackBorder, Color, ColorTo, Mirror, MirrorTo, Border;
};

constexpr Preset kPresets[] = {
    {tsOffice2003Blue, 0xFFD2AF, 0xFFD2AF, 0xC0C0C0, 0xFCE1CB, 0xE0A57D, clNone, clNone, 0x962D00},
    {tsOffice2003Silver, 0xE6D8D8, 0xE6D8D8, 0xC0C0C0, 0xECE2E1, 0xB39698, clNone, clNone, 0x947C7C},
    {tsOffice2003Olive, 0xCFF0EA, 0xCFF0EA, 0xC0C0C0, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x588060},
    {tsOffice2003Classic, 0xF2F2F2, 0xF2F2F2, 0xC0C0C0, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080},
    {tsOffice2007Luna, 0xFFD2AF, 0xFFD2AF, 0xC0C0C0, 0xFFEFE3, 0xFFDDC4, 0xFFD1AD, 0xFFDBC0, 0xFFD1AD},
    {tsOffice2007Obsidian, 0x5C534C, 0x5C534C, 0xC0C0C0, 0xF9F8F8, 0xE4E2DF, 0xD1CBC7, 0xE2DEDB, 0x000000},
    {tsWindowsXP, 0xB6B6B6, 0xB6B6B6, 0xC0C0C0, 0xFFFFFF, clBtnFace, clNone, clNone, 0x000000},
    {tsWhidbey, 0xF5F9FA, 0xF5F9FA, 0xC0C0C0, 0xF5F9FA, 0xA8C0C0, clNone, clNone, 0x962D00},
    {tsOffice2007Silver, 0xCAC1BA, 0xCAC1BA, 0xC0C0C0, 0xFAEEEB, 0xE5DBD7, 0xE2D8D4, 0xD1C7C5, 0x000000},
    {tsWindowsVista, 0xFDF8F1, 0xFDF8F1, 0xFDDE99, 0xFEF9F0, 0xFDF0D7, clNone, clNone, 0xFEDF9A},
    {tsWindows7, 0xFDF8F1, 0xFDF8F1, 0xFDDE99, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D},
    {tsTerminal, clBtnFace, clBtnFace, 0x808080, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0x808080},
    {tsOffice2010Blue, 0xFDF6EF, 0xF0DAC7, 0xC7B29F, 0xEDDBCD, clNone, clNone, clNone, 0x5B391E},
    {tsOffice2010Silver, 0xFFD2AF, 0xFFD2AF, 0xC0C0C0, 0xEDE9E5, clNone, clNone, clNone, 0x7C6D66},
    {tsOffice2010Black, 0xBFBFBF, 0x919191, 0xD7D7D6, 0x828282, clNone, clNone, clNone, 0x6D6D6D},
};

}  // namespace

TGDIPSplashProgress::TGDIPSplashProgress() {
  for (const TGDIPFill* fill : {&FBackGroundFill, &FProgressFill})
    connect(fill, &TPersistent::OnChange, this, &TNotifyingPersistent::Changed);
}

void TGDIPSplashProgress::Assign(const QObject* source) {
  const auto* other = qobject_cast<const TGDIPSplashProgress*>(source);
  if (!other) return;
  // The two flags are plain members, not published ones, so they are copied by hand. They come
  // first so that any change reported by the base call finds them in place.
  ProgressAnimation = other->ProgressAnimation;
  GlowAnimation = other->GlowAnimation;
  TNotifyingPersistent::Assign(other);
}

TGPRectF TGDIPSplashProgress::CalculateProgressRectangle(const TRect& rect, double min, double max,
                                                         double position) const {
  TGPRectF filled = Grown(GetInsideRectF(rect), FProgressFill.HasBorder() ? -FProgressFill.BorderWidth() / 2.0 : 0);
  // An empty or reversed range gives no width instead of a division by zero. With limits 0 and
  // 200, position 50 fills a quarter; positions outside the limits fill nothing or everything.
  filled.setWidth(max > min ? std::clamp((position - min) / (max - min), 0.0, 1.0) * filled.width() : 0);
  return filled;
}

QString TGDIPSplashProgress::ValueText(double min, double max, double position) const {
  // Not std::clamp, which is undefined when min exceeds max.
  double value = position < min ? min : std::min(position, max);
  // With limits 20 and 220, position 70 gives 50 / 200 * 100 = 25. An empty range shows max.
  if (FValueType == vtPercentage) value = min < max ? (value - min) / (max - min) * 100 : max;
  return FormatNumbers(FValueFormat, {value});
}

void TGDIPSplashProgress::Draw(TGPGraphics& graphics, const TRect& rect, double min, double max, double position) {
  const TGPRectF inside = GetInsideRectF(rect), progress = CalculateProgressRectangle(rect, min, max, position);
  FBackGroundFill.Fill(graphics, rect.ToQt().adjusted(0, 0, -1, -1));
  FProgressFill.Fill(graphics, progress);
  // The strips would show even on an empty progress, because their width does not depend on it.
  if (progress.width() > 0) DarkenEdges(graphics, progress);
  DarkenEdges(graphics, inside);
  if (FValueVisible) DrawValue(graphics, rect, progress, ValueText(min, max, position));
  // Last, so the gloss also lies over the value's text.
  DrawGloss(graphics, inside);
}

void TGDIPSplashProgress::DrawValue(TGPGraphics& graphics, const TRect& rect, const TGPRectF& progress,
                                    const QString& text) const {
  const TGPRectF inside = GetInsideRectF(rect);
  const QSizeF size = TGPGraphics::MeasureString(text, TGPGraphics::MakeFont(FFont)).size();
  // Stopping at 0 keeps the text from starting left of the bar while the filled part is narrower
  // than the text.
  const double inProgress = std::max(progress.width() - size.width(), 0.0), inBar = inside.width() - size.width();
  // Indexed by FValuePosition, so the entries must keep the order of TGDIPProgressValuePosition.
  // With 200 pixels filled and a text 40 wide, the first two start 80 and 160 pixels into the bar.
  const double lefts[] = {inside.x() + inProgress / 2, inside.x() + inProgress,
                          rect.Left + inBar / 2,       inside.x(),
                          rect.Left + inBar,           1.0 * rect.Left + FValuePositionLeft};
  const double left = lefts[FValuePosition];
  const double top = FValuePosition == vpCustom ? FValuePositionTop : (inside.height() - size.height()) / 2;
  // A text 40 wide that starts at 130 changes its font once the progress reaches beyond 150.
  const TFont& font = progress.right() > left + size.width() / 2 ? FProgressFont : FFont;
  graphics.DrawString(text, TGPGraphics::MakeFont(font), TGPPointF(left, rect.Top + top),
                      TGPSolidBrush(OpaqueArgb(font.Color)));
}

TSplashProgressBar::TSplashProgressBar(QWidget* parent) : TControl(parent) {
  SetSize(150, 17);
  timer.SetInterval(kTickMs);
  connect(&timer, &TTimer::OnTimer, this, &TSplashProgressBar::AnimationTimerTick);
  connect(&FAppearance, &TPersistent::OnChange, this, &TSplashProgressBar::AppearanceChanged);
}

void TSplashProgressBar::Assign(const QObject* source) {
  const auto* other = qobject_cast<const TSplashProgressBar*>(source);
  if (!other) return;
  const QSignalBlocker quiet(FAppearance);  // or its values would replace the ones that are copied here
  FAppearance.Assign(&other->FAppearance);
  std::tie(FStep, FMinimum, FMaximum, FGlowAnimation, FProgressAnimation) =
      std::tuple(other->FStep, other->FMinimum, other->FMaximum, other->FGlowAnimation, other->FProgressAnimation);
  // The copy takes the position at once and has no ease of its own, even if the source is easing.
  // OnPositionChanged is not raised.
  shown = FPosition = other->FPosition;
  target.reset();
  UpdateTimer();
}

void TSplashProgressBar::SetComponentStyle(TComponentStyle style) {
  const Preset* preset = std::ranges::find(kPresets, style, &Preset::Style);
  // A style without a row in the table leaves the bar as it is.
  if (preset == std::end(kPresets)) return;
  const QSignalBlocker quiet(FAppearance);  // new colours are no reason to take its bounds and values
  TGDIPFill &back = FAppearance.BackGroundFill(), &progress = FAppearance.ProgressFill();
  // The presets have no mirror colours for the background, so its present ones are passed back in.
  back.SetColors(TColor(preset->Back), TColor(preset->BackTo), back.ColorMirror(), back.ColorMirrorTo(),
                 TColor(preset->BackBorder));
  progress.SetColors(TColor(preset->Color), TColor(preset->ColorTo), TColor(preset->Mirror), TColor(preset->MirrorTo),
                     TColor(preset->Border));
  progress.SetGradientMirrorType(gtVertical);
  // With the signal blocked, AppearanceChanged does not run and cannot ask for the repaint.
  Invalidate();
}

// The limits must be set before the position, which is held within them: going from a maximum of
// 100 to 200 with position 150, the reverse order would stop at 100.
void TSplashProgressBar::AppearanceChanged() {
  SetBounds(FAppearance.Left(), FAppearance.Top(), FAppearance.Width(), FAppearance.Height());
  SetVisible(FAppearance.Visible());
  SetStep(FAppearance.Step());
  SetMinimum(FAppearance.Minimum());
  SetMaximum(FAppearance.Maximum());
  SetGlowAnimation(FAppearance.GlowAnimation);
  // Set directly, because SetProgressAnimation can set a position itself. It must precede
  // SetPosition, which depends on it to choose between a jump and an ease.
  FProgressAnimation = FAppearance.ProgressAnimation;
  SetPosition(FAppearance.Position());  // last, because its handler may close the window
}

// Replaces any ease under way. It neither checks the limits nor raises OnPositionChanged; a caller
// that needs these does so itself. While the control is loading the value is taken at once.
void TSplashProgressBar::MoveTo(double value) {
  target.reset();
  EasesProgress() ? void(target = value) : void(shown = FPosition = value);
  UpdateTimer();
}

void TSplashProgressBar::SetPosition(double value) {
  FPosition = value >= FMinimum ? std::min(value, FMaximum) : FMinimum;
  MoveTo(FPosition);
  // During an ease the ticks raise the signal instead. Until the first of them FPosition already
  // holds the new value while shown still holds the old one.
  if (!EasesProgress()) emit OnPositionChanged(this, FPosition);
}

void TSplashProgressBar::SetMinimum(double value) {
  FMinimum = value;
  // What counts is where the bar is heading: one that shows 20 on its way to 80 is left alone by a
  // new minimum of 50.
  if (target.value_or(FPosition) < value) MoveTo(value);
  Invalidate();
}

void TSplashProgressBar::SetMaximum(double value) {
  FMaximum = value;
  if (target.value_or(FPosition) > value) MoveTo(value);
  Invalidate();
}

void TSplashProgressBar::SetProgressAnimation(bool value) {
  // Acts just when the animation goes from on to off. In mid-ease this drops the target and keeps
  // the position that the last tick reached.
  if (std::exchange(FProgressAnimation, value) && !value) SetPosition(FPosition);
}

// Coarser than kArrival, so this turns false a little before the ticks reach the target and drop
// it.
bool TSplashProgressBar::AnimationInProgress() const { return target && std::abs(shown - *target) >= kNoticeable; }

void TSplashProgressBar::UpdateTimer() {
  // Must be called after a change of target or FGlowAnimation, or the timer would stand still with
  // work left or run on without any.
  timer.SetEnabled(target || FGlowAnimation);
  Invalidate();
}

void TSplashProgressBar::AnimationTimerTick() {
  if (FGlowAnimation && FPosition > FMinimum) MoveGlow();
  if (!target) return;
  const auto [value, arrived] = StepTowards(shown, *target, std::abs(*target - shown) / kEasing, kArrival);
  shown = FPosition = value;
  if (arrived) target.reset();
  UpdateTimer();
  // Last, so that a handler which sets a new position finds the old step finished and its own
  // target is not overwritten.
  emit OnPositionChanged(this, FPosition);
}

TGPRectF TSplashProgressBar::ProgressRect() const {
  return FAppearance.CalculateProgressRectangle(ClientRect(), FMinimum, FMaximum, shown);
}

void TSplashProgressBar::MoveGlow() {
  // After a sweep the clock counts up from 0, so the glow waits 150 ticks before it moves again.
  // The clock starts above the limit, which lets the first sweep begin without a rest.
  if (glowClock >= kGlowRestMs) glowPosition += kGlowSpeed;
  glowClock = std::min(glowClock + kTickMs, kGlowRestMs);
  // The sweep ends when the brightest point passes the end of the filled part. With 90 pixels
  // filled, a sweep from -60 takes 51 ticks. A bar that shrinks behind the glow also restarts it.
  if (glowPosition > ProgressRect().width()) {
    glowClock = 0;
    glowPosition = -2 * kGlowReach;
  }
  Invalidate();
}

void TSplashProgressBar::Paint(TCanvas& canvas) {
  TGPGraphics graphics(canvas);
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics.SetTextRenderingHint(TextRenderingHintClearTypeGridFit);
  FAppearance.Draw(graphics, ClientRect(), FMinimum, FMaximum, shown);
  if (!FGlowAnimation || shown <= 0) return;
  const TGPRectF inside = FAppearance.GetInsideRectF(ClientRect());
  // The glow is brightest at glowPosition and fades out over 30 pixels on either side; this is the
  // right half.
  const TGPRectF ahead(glowPosition, inside.y(), kGlowReach, inside.height());
  graphics.SetSmoothingMode(SmoothingModeNone);  // or a seam would show between the two halves
  // Keeps the light off the part of the bar that is not filled yet.
  graphics.SetClip(TGPRegion(ProgressRect()));
  FillFade(graphics, ahead.translated(-kGlowReach, 0), Light(0), Light(120), LinearGradientModeHorizontal);
  FillFade(graphics, ahead, Light(120), Light(0), LinearGradientModeHorizontal);
}
