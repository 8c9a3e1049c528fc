// What the ID and address dialogs do with their digit-only edits.
#pragma once

#include <QLineEdit>
#include <optional>

#include "platform/TextControls.h"

/// Nothing for an empty edit.
inline std::optional<int> NumberIn(const TEdit& edit) {
  bool isNumber = false;
  const int number = edit.Text().toInt(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

/// Gives an edit the face of one that cannot be changed, the card's own colour with its number still readable, or
/// its usual one back.
inline void ShowAsLocked(TEdit& edit, bool locked) {
  edit.SetColor(locked ? clBtnFace : clWindow);
  QPalette palette = edit.Body().palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, ToQColor(clSecondaryText));
  edit.Body().setPalette(palette);
}
