// The texts of the main window that change with the language.
#pragma once

#include "common/LanguageTexts.h"

/// Captions the menu, the preset bar and every page in the current language. A switch whose caption tells its state
/// is captioned for the state that it is in.
void ApplyMainCaptions(TControl& window, const LanguageTexts& texts);
