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

/// Gives an edit the silver face of one that cannot be changed, or its usual one back.
inline void ShowAsLocked(TEdit& edit, bool locked) {
  edit.SetColor(locked ? clSilver : clWindow);
  QPalette palette = edit.Body().palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
  edit.Body().setPalette(palette);
}
