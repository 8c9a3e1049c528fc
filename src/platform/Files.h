// Whole-file reading and atomic writing. Every function throws EFileError with the path and the system's reason.
#pragma once

#include <QByteArray>
#include <QStringList>

/// A file longer than `limit` bytes is an error, so that a wrong choice cannot exhaust the memory.
QByteArray ReadFile(const QString& path, qint64 limit = qint64{1} << 30);
/// Leaves an existing file whole unless the new one was written completely.
void SaveFile(const QString& path, const QByteArray& bytes);

/// Makes the folder of the program's own file the current folder again. Never throws.
void ReturnToProgramFolder();

/// UTF-8 text. Reading accepts CR LF, LF and CR; writing ends every line with CR LF.
QStringList ReadLines(const QString& path);
void SaveLines(const QString& path, const QStringList& lines);
/// A final line break does not begin another line.
QStringList SplitLines(QStringView text);
