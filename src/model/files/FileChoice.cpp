#include "model/files/FileChoice.h"

#include "common/Information.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"

namespace {

TFileDialogOptions OptionsFor(const QString& extension) {
  return {.Filter = "*." + extension, .DefaultExtension = extension, .ForceExtension = true};
}

}  // namespace

std::optional<QByteArray> AskAndReadFile(const UnitContext& context, const QString& extension, qint64 limit) {
  const std::optional<QString> path = AskOpenFileName(&context.Window, OptionsFor(extension));
  if (!path) return std::nullopt;
  try {
    return ReadFile(*path, limit);
  } catch (const EFileError&) {
    return QByteArray();
  }
}

bool AskAndSaveFile(const UnitContext& context, const QString& extension, const QByteArray& bytes) {
  const std::optional<QString> path = AskSaveFileName(&context.Window, OptionsFor(extension));
  if (!path) return false;
  try {
    SaveFile(*path, bytes);
  } catch (const EFileError&) {
    context.Information.Inform("SID_INFO_ERROR_FILE");
  }
  return true;
}
