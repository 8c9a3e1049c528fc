#pragma once

#include "support/editor/Editor.h"

/// Each control that shows something else than the model holds, as "name: shown, expected". It covers the controls that
/// every channel has of its own, on whatever page, and those of the open page that the channels share.
QStringList WronglyShown(Editor& editor);
/// The same for an open dialog.
QStringList WronglyShown(const TForm& dialog, const LUnitControl& model);
