// The lists from which a preset is picked for a store or a recall.
#pragma once

#include "common/Dialog.h"

class TListView;

/// One row, with number and name, for each preset from the first one to U21. Preset 0 is F00 and 1 is U01.
class TPresetList : public TDialog {
  Q_OBJECT

 public:
  QString RowName(int row) const;
  void SetRowName(int row, const QString& name);

 signals:
  void PresetPicked(int preset, const QString& name);

 protected:
  TPresetList(const LanguageTexts& texts, QWidget* parent, const QString& name, const QString& titleKey,
              int firstPreset);

 private:
  void FormShow();
  void vledPresetNameSelectCell();
  void bnCancelClick() { Close(); }

  TListView* vledPresetName;
  int firstPreset;
};

class TfmStorePreset : public TPresetList {
 public:
  TfmStorePreset(const LanguageTexts& texts, QWidget* parent)
      : TPresetList(texts, parent, "fmStorePreset", "SID_SAVE_PRESET", 1) {}
};

class TfmRecallPreset : public TPresetList {
 public:
  TfmRecallPreset(const LanguageTexts& texts, QWidget* parent)
      : TPresetList(texts, parent, "fmRecallPreset", "SID_RECALL_PRESET", 0) {}
};
