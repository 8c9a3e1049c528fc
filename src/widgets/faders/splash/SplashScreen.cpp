/*
 * Runs a splash screen from its settings to a window that exists only while it shows. Show creates
 * the window, wires its events, lets it fade in and only then starts the close timer; Hide fades
 * it out, frees it and raises OnClose. Events are handled during the fades, so a handler can call
 * back into this object or destroy it, and the code checks a QPointer or a returned flag before it
 * touches members again. Changes to the contents or the progress bar redraw the window, unless an
 * update is open.
 */
#include "widgets/faders/splash/SplashScreen.h"

#include <QPointer>

#include "widgets/faders/splash/SplashWindow.h"

REGISTER_CLASS(TSplashScreen);

namespace {

constexpr int kFocusDelayMs = 20;

struct Preset {
  TComponentStyle Style;
  int Color, ColorTo, Mirror, MirrorTo, Border;
};

constexpr Preset kPresets[] = {
    {tsOffice2003Blue, 0xFDEADA, 0xE4AE88, clNone, clNone, 0xDFD2C5},
    {tsOffice2003Silver, 0xF7F3F3, 0xE6D8D8, clNone, clNone, 0x927476},
    {tsOffice2003Olive, 0xCFF0EA, 0x8CC0B1, clNone, clNone, 0x6B7760},
    {tsOffice2003Classic, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x808080},
    {tsOffice2007Luna, 0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7, 0xE3B28D},
    {tsOffice2007Obsidian, 0xCFC6C1, 0xC5BBB4, 0xC5BBB4, 0xECECE5, 0x000000},
    {tsWindowsXP, clBtnFace, clBtnFace, clNone, clNone, 0x000000},
    {tsWhidbey, 0xFFFFFF, 0xD9E9EC, clNone, clNone, 0x828F92},
    {tsOffice2007Silver, 0xF6F1EE, 0xE7DCD5, 0xE7DCD5, 0xF4F4EE, 0x74706F},
    {tsWindowsVista, 0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDDE99},
    {tsWindows7, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D},
    {tsTerminal, clBtnFace, clBtnFace, clNone, clNone, 0x808080},
    {tsOffice2010Blue, 0xFDF6EF, 0xF0DAC7, clNone, clNone, 0xC7B29F},
    {tsOffice2010Silver, 0xFFFFFF, 0xEDE5E0, clNone, clNone, 0xD2CDC8},
    {tsOffice2010Black, 0xBFBFBF, 0x919191, clNone, clNone, 0x6D6D6D},
};

}  // namespace

TSplashScreen::TSplashScreen(QObject* owner) : TComponent(owner) {
  for (const TPersistent* part :
       std::initializer_list<const TPersistent*>{&FBasicProgramInfo, &items, &listItems, &topLayerItems})
    connect(part, &TPersistent::OnChange, this, &TSplashScreen::Refresh);
  // The progress bar has a slot of its own because its settings must reach the live control before
  // the redraw.
  connect(&FProgressBar, &TPersistent::OnChange, this, &TSplashScreen::ProgressBarChanged);
  connect(&closeTimer, &TTimer::OnTimer, this, &TSplashScreen::CloseTimerTick);
  focusTimer.SetInterval(kFocusDelayMs);
  connect(&focusTimer, &TTimer::OnTimer, this, &TSplashScreen::FocusTimerTick);
}

TSplashScreen::~TSplashScreen() = default;

void TSplashScreen::DefineProperties(TFiler& filer) {
  items.Define(filer, "Items");
  listItems.Define(filer, "ListItems");
  topLayerItems.Define(filer, "TopLayerItems");
}

void TSplashScreen::Loaded() {
  ReadVersionInfo();
  if (FAutoShow) Show();
}

void TSplashScreen::SetMainForm(TForm* form) {
  // Drops the link to the earlier form, whose showing would otherwise still close the splash.
  disconnect(mainFormShow);
  mainForm = form;
  // Ahead of the form's own OnShow handlers, whenever they were connected: they run once the splash has gone.
  if (form && FCloseOnMainFormShow)
    mainFormShow = connect(form, &TForm::BeforeShow, this, &TSplashScreen::MainFormShow);
}

void TSplashScreen::SetFocusToForm(TForm* form) {
  if (!focusFormTimer) {
    focusFormTimer = std::make_unique<TTimer>();
    focusFormTimer->SetInterval(kFocusDelayMs);
    connect(focusFormTimer.get(), &TTimer::OnTimer, this, &TSplashScreen::FocusFormTimerTick);
  }
  // A second call before the tick replaces the form, so only the latest one is activated.
  newFocusForm = form;
  focusFormTimer->SetEnabled(true);
}

void TSplashScreen::FocusTimerTick() {
  // Turned off at the first tick, so that the form is activated once and not every 20 ms.
  focusTimer.SetEnabled(false);
  ClickFormOrigin(mainForm);
}

void TSplashScreen::FocusFormTimerTick() {
  focusFormTimer->SetEnabled(false);
  ClickFormOrigin(newFocusForm);
}

void TSplashScreen::ClickFormOrigin(TForm* form) {
  if (!form) return;
  form->raise();
  form->activateWindow();
}

void TSplashScreen::Show(int, int) {
  if (Showing()) return;
  const QPointer<TSplashScreen> alive(this);
  emit OnBeforeShow(this);
  if (!alive) return;  // the handler destroyed the splash
  // Called even for an unchanged form: Hide has dropped the connection, and CloseOnMainFormShow is
  // read only when the form is set.
  SetMainForm(mainForm ? mainForm.data() : qobject_cast<TForm*>(parent()));
  window = CreateSplashWindow(*this);
  connect(window.get(), &TControl::OnClick, this, [this] { emit OnClick(this); });
  connect(&window->ProgressControl(), &TSplashProgressBar::OnPositionChanged, this, &TSplashScreen::BarPositionChanged);
  connect(&window->ProgressControl(), &TSplashProgressBar::OnChange, this, &TSplashScreen::BarChanged);
  // False means that the window was destroyed while it faded in, perhaps along with this object,
  // so no member may be used.
  if (!window->Appear()) return;
  closeTimer.SetInterval(FTimeOut);
  closeTimer.SetEnabled(FCloseOnTimeout);
}

void TSplashScreen::Hide() {
  // Events handled during the fade may call Hide again, and the flag turns such calls away.
  // Showing is tested first, so a call without a window does not leave the flag set.
  if (!Showing() || std::exchange(hiding, true)) return;
  closeTimer.SetEnabled(false);
  if (!window->Disappear()) return;  // this component was destroyed during the fade
  disconnect(mainFormShow);
  FreeSplashWindow();
  hiding = false;
  // Comes last: the handler finds Showing false, may call Show again or destroy this object, and
  // nothing is touched afterwards.
  emit OnClose(this);
}

// Hide raises OnClose, whose handler may destroy the splash.
void TSplashScreen::MainFormShow() {
  const QPointer<TSplashScreen> alive(this);
  Hide();
  if (alive && FocusParentForm && mainForm) focusTimer.SetEnabled(true);
}

void TSplashScreen::CloseTimerTick() {
  const QPointer<TSplashScreen> alive(this);
  // Taken before Hide, after which Showing is false. A tick that closed nothing must not pull the
  // focus to the main form.
  const bool wasShowing = Showing();
  Hide();
  if (alive && FocusParentForm && mainForm && wasShowing) focusTimer.SetEnabled(true);
}

void TSplashScreen::FreeSplashWindow() { window.reset(); }

// Unlike Refresh, this ignores an open update. The window's Refresh also applies the stacking
// flags, which is how a change of StayOnTop takes effect.
void TSplashScreen::InvalidateSplash() {
  if (window) window->Refresh();
}

// Only raises the opacity: at 255, a max of 200 changes nothing.
void TSplashScreen::FadeIn(int step, int wait, int max) {
  if (window && window->Opacity() < max) window->FadeTo(max, step, 3 * wait);
}

void TSplashScreen::FadeOut(int step, int wait, int min) {
  if (window) window->FadeOut(step, wait, min);
}

void TSplashScreen::Refresh() {
  if (window && updateCount == 0) window->Refresh();
}

void TSplashScreen::EndUpdate() {
  // Updates nest: after two BeginUpdate calls the first EndUpdate goes from 2 to 1 and draws
  // nothing, the second reaches 0 and draws once. A surplus call is ignored.
  if (updateCount > 0 && --updateCount == 0) Refresh();
}

void TSplashScreen::ProgressBarChanged() {
  if (window) window->ProgressControl().SetAppearance(&FProgressBar);
  Refresh();
}

void TSplashScreen::SetComponentStyle(TComponentStyle style) {
  FFill.SetGradientType(gtVertical);
  const Preset* preset = std::ranges::find(kPresets, style, &Preset::Style);
  // A style without a preset keeps its colours, but the gradient has already been made vertical.
  if (preset == std::end(kPresets)) return;
  FFill.SetColors(TColor(preset->Color), TColor(preset->ColorTo), TColor(preset->Mirror), TColor(preset->MirrorTo),
                  TColor(preset->Border));
  if (preset->Mirror != clNone) FFill.SetGradientMirrorType(gtVertical);
}
