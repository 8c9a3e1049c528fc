/*
 * Fills the program's splash screen from the form resource Splash.xml.
 */
#include "widgets/faders/splash/StartupSplash.h"

#include "platform/Streaming.h"

StartupSplash::StartupSplash() { LoadComponent(screen, ReadFormResource("Splash.xml")).Bind({}); }
