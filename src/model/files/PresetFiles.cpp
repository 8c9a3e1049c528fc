#include "model/files/PresetFiles.h"

#include "common/Information.h"
#include "common/Process.h"
#include "link/DeviceLink.h"
#include "model/files/FileChoice.h"
#include "model/files/FileFormats.h"
#include "platform/Files.h"

namespace {

constexpr char kExtension[] = "prs";

}  // namespace

void PresetFiles::SavePresetFile() {
  if (AskAndSaveFile(context, kExtension, context.Model.SerializePreset().append(kFileLineEnd)))
    ReturnToProgramFolder();
}

void PresetFiles::OpenPresetFile() {
  if (const auto file = AskAndReadFile(context, kExtension, kPresetFileSize)) OpenPreset(*file);
}

void PresetFiles::OpenPreset(const QByteArray& file) {
  const std::optional<ByteVector> body = ParsePresetFile(file);
  // A refused file leaves the window as it was, its band selections too.
  if (!body) return context.Information.Inform("SID_INFO_ERROR_FILE");
  {
    const SuppressSendScope quiet(context.Model);
    emit FileChosen();
    context.Model.LoadPresetBody(*body);
    emit Loaded();
  }
  if (context.Link.IsConnected()) AwaitDevice();
}

void PresetFiles::AwaitDevice() {
  // This request waits behind the preset's commands, so its reply shows that the device has taken them.
  DeviceLink& link = context.Link;
  link.Request(CM_MCS_CMD(link.GetDeviceId(), ccGetLevels), [&link](const LCmd&) { link.FinishSequence(); });
  link.Progress().ShowModal();
}
