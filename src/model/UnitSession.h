#pragma once

#include "model/dialogs/NameDialogs.h"
#include "model/dialogs/PresetLists.h"
#include "model/files/PresetFiles.h"
#include "model/presets/PresetMemory.h"
#include "model/presets/UnitDownload.h"
#include "model/presets/UnitUpload.h"

/// Joins the model to the link, so that edits are sent and parameter reads are decoded, and offers the preset and file
/// commands of the main window with their dialogs.
class UnitSession : public QObject {
  Q_OBJECT

 public:
  UnitSession(const UnitContext& context, const LanguageTexts& texts);

  void OpenClick() { files.OpenPresetFile(); }
  void SaveClick() { files.SavePresetFile(); }
  void UploadClick() { upload.UploadUnit(); }
  void DownloadClick() { download.DownloadUnit(); }
  void bStoreClick() { fmStorePreset.ShowModal(); }
  void bRecallClick() { fmRecallPreset.ShowModal(); }

  PresetFiles& Files() { return files; }
  UnitDownload& Download() { return download; }
  PresetMemory& Memory() { return memory; }

 signals:
  /// The whole setting was read from the device or from a file: every control is to be refreshed.
  void ModelReplaced();
  /// A preset file was chosen: band selections are to be cleared. Sending is suppressed.
  void PresetFileChosen();
  /// A store has changed the current preset's number and name, and nothing else.
  void CurrentPresetChanged();

 private:
  void ConnectModelAndLink();
  void ConnectPresetDialogs();
  void ShowPresetName(int slot, const QString& name);

  UnitContext context;
  PresetFiles files{context};
  PresetMemory memory{context};
  UnitUpload upload{context};
  UnitDownload download{context};
  TfmStorePreset fmStorePreset;
  TfmRecallPreset fmRecallPreset;
  TfmStoreName fmStoreName;  // last, because it becomes the child of a list
};
