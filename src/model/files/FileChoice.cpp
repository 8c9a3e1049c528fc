#include "model/files/FileChoice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "common/Information.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace {

TFileDialogOptions OptionsFor(const QString& extension) {
  return {.Filter = "*." + extension, .DefaultExtension = extension, .ForceExtension = true};
}

/// The name of the file without its folder, shortened in the middle where it would not fit the message's lines.
QString ShortName(const QString& path) {
  constexpr qsizetype kMost = 40;
  const QString name = QFileInfo(path).fileName();
  return name.size() <= kMost ? name : name.left(kMost / 2) + "\u2026" + name.right(kMost / 2 - 1);
}

/// The system's reason in the chosen language, where Qt's translations have the words; Qt itself gives them in English.
QString InLanguage(const QString& reason) {
  const QByteArray words = reason.toUtf8();
  return QCoreApplication::translate("QIODevice", words.constData());
}

}  // namespace

std::optional<QByteArray> AskAndReadFile(const UnitContext& context, const QString& extension, qint64 limit) {
  PrepareFolderForFiles();
  const std::optional<QString> path = AskOpenFileName(&context.Window, OptionsFor(extension));
  if (!path) return std::nullopt;
  try {
    return ReadFile(*path, limit);
  } catch (const EFileError&) {
    return QByteArray();
  }
}

bool AskAndSaveFile(const UnitContext& context, const QString& extension, const QByteArray& bytes) {
  PrepareFolderForFiles();
  const std::optional<QString> path = AskSaveFileName(&context.Window, OptionsFor(extension));
  if (!path) return false;
  try {
    SaveFile(*path, bytes);
  } catch (const EFileError& error) {
    context.Information.Inform("SID_INFO_ERROR_SAVE", ShortName(*path), InLanguage(error.Reason()));
  }
  return true;
}
