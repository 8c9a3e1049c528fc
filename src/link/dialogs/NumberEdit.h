// What the ID and address dialogs do with their digit-only edits.
#pragma once

#include <optional>

#include "platform/TextControls.h"

/// Nothing for an empty edit.
inline std::optional<int> NumberIn(const TEdit& edit) {
  bool isNumber = false;
  const int number = edit.Text().toInt(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

/// Gives an edit the silver face of one that cannot be changed, or its usual one back.
inline void ShowAsLocked(TEdit& edit, bool locked) {
  edit.SetColor(locked ? clSilver : clWindow);
  edit.SetFontColor(locked ? clBlack : clText);
}
