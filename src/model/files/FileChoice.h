// Asking for a file of one kind, and reading or writing it.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "model/UnitContext.h"

/// Nothing when the user cancels. A file that cannot be read, or is longer than `limit`, reads as empty.
std::optional<QByteArray> AskAndReadFile(const UnitContext& context, const QString& extension, qint64 limit);
/// The extension replaces whatever ending was typed. A failure is shown in the information box. False when the user
/// cancels.
bool AskAndSaveFile(const UnitContext& context, const QString& extension, const QByteArray& bytes);
