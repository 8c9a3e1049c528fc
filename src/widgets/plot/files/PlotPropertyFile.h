// What the properties files of plots and of channels share.
#pragma once

#include <QStringList>

/// The lines of a file without the blank ones.
QStringList ReadPropertyLines(const QString& fileName);
/// Also takes the "File Type" line out; throws EException with `complaint` unless it names `fileType`.
QStringList ReadPropertyLines(const QString& fileName, const QString& fileType, const QString& complaint);
/// Applies only the lines for these properties of `instance`. It is meant for those that an active log protects: their
/// setters then throw or do nothing, so a load can be refused before it has changed anything.
void ApplyOnly(QObject& instance, const QString& prefix, const QStringList& names, QStringList lines);
