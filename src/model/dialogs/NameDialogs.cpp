#include "model/dialogs/NameDialogs.h"

#include "model/Names.h"
#include "platform/TextControls.h"

TNameDialog::TNameDialog(const LanguageTexts& texts, QWidget* parent, const QString& resource,
                         const QString& headingLabel, const QString& headingKey)
    : TDialog(
          texts, parent,
          {{"", headingKey}, {headingLabel, headingKey}, {"btnOK", "SID_EXIT_OK"}, {"bnCancel", "SID_EXIT_CANCEL"}}) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormActivate);
  ADD_HANDLER(handlers, btnOKClick);
  ADD_HANDLER(handlers, bnCancelClick);
  Load(resource, handlers);
  edName = &Find<TEdit>("edName");
}

void TNameDialog::SetNameText(const QString& name) { edName->SetText(WithoutTrailingBlanks(name)); }

void TNameDialog::FormActivate() {
  if (!edName->Enabled()) return;
  edName->SetFocus();
  edName->SelectAll();
}

TfmStoreName::TfmStoreName(const LanguageTexts& texts, QWidget* parent)
    : TNameDialog(texts, parent, "presets/StoreName.xml", "lblPresetName", "SID_PST_NAME") {}

void TfmStoreName::Open(TForm& list, int preset, const QString& name, bool storing) {
  // A modal window blocks every window but its own children.
  if (std::exchange(openedFrom, &list) != &list) setParent(&list, windowFlags());
  chosenPreset = preset;
  storeMode = storing;
  SetNameText(name);
  edName->SetEnabled(storing);
  Find<TControl>("lTitle").SetCaption(PresetNumberText(preset) + " : ");
  Show();
}

void TfmStoreName::btnOKClick() {
  const PresetNameBytes name = EncodePresetName(edName->Text());
  edName->SetText(PresetNameText(name));
  Close();
  openedFrom->Close();
  if (storeMode)
    emit StoreChosen(chosenPreset - 1, name);
  else
    emit RecallChosen(chosenPreset);
}

TfmChannelName::TfmChannelName(const LanguageTexts& texts, QWidget* parent)
    : TNameDialog(texts, parent, "presets/ChannelName.xml", "lbChannelName", "SID_CH_NAME") {}

void TfmChannelName::SetChannel(ChannelIndex n) {
  channel = n;
  Find<TControl>("lbChannel").SetCaption(n == kEffectBus ? "Eff:" : ChannelShownName(n) + " :");
}

void TfmChannelName::btnOKClick() {
  const ChannelNameBytes name = EncodeChannelName(edName->Text());
  edName->SetText(ChannelNameText(name));
  Close();
  emit NameEntered(channel, name);
}
