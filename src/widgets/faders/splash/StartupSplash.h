#pragma once

#include "widgets/faders/splash/SplashScreen.h"

/// The program's splash screen, which is on the screen from this object's construction. Make it before the main window
/// and then name that window to CloseWith.
class StartupSplash {
 public:
  StartupSplash();
  TSplashScreen& Screen() { return screen; }
  /// The splash goes when `mainForm` is first shown, unless its time is up sooner.
  void CloseWith(TForm& mainForm) { screen.SetMainForm(&mainForm); }

 private:
  TSplashScreen screen;
};
