/*
 * Fills the list once, with default names, and leaves it to the owner to rename rows as names
 * become known. A pick is reported with the preset's number and the name its row shows at that
 * moment. The store and the recall list differ in their first preset, which is the offset between
 * row and preset number.
 */
#include "model/dialogs/PresetLists.h"

#include "model/Names.h"
#include "platform/TextControls.h"

namespace {

constexpr int kNameColumn = 1;

}  // namespace

TPresetList::TPresetList(const LanguageTexts& texts, QWidget* parent, const QString& name, const QString& titleKey,
                         int firstPreset)
    : TDialog(texts, parent, {{"", titleKey}, {"lPresetSelect", titleKey}, {"bnCancel", "SID_CANCEL"}}),
      firstPreset(firstPreset) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormShow);
  ADD_HANDLER(handlers, vledPresetNameSelectCell);
  ADD_HANDLER(handlers, bnCancelClick);
  Load("presets/PresetList.xml", handlers);
  setObjectName(name);
  vledPresetName = &Find<TListView>("vledPresetName");
  // Gives 21 rows when the first preset is 1 and 22 when it is 0.
  for (int preset = firstPreset; preset <= kUserPresetCount; ++preset)
    vledPresetName->Add({PresetNumberText(preset), kDefaultPresetName});
}

QString TPresetList::RowName(int row) const { return vledPresetName->Cell(row, kNameColumn); }

void TPresetList::SetRowName(int row, const QString& name) { vledPresetName->SetCell(row, kNameColumn, name); }

void TPresetList::FormShow() {
  // The texts are indented with blanks, which would set each title off from its column.
  vledPresetName->SetColumns({LookupText("SID_NUMBER").trimmed(), LookupText("SID_NAME").trimmed()});
}

void TPresetList::vledPresetNameSelectCell() {
  // A negative index means that no row is selected, and nothing is reported then. Row 4 is preset
  // 5 in the store list and preset 4 in the recall list.
  if (const int row = vledPresetName->ItemIndex(); row >= 0) emit PresetPicked(firstPreset + row, RowName(row));
}
