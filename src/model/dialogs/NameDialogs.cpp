/*
 * Asks for a name in an edit and hands it on as encoded bytes. The base class loads the layout and
 * finds the edit, and each derived class supplies its caption and its OK step. On OK the name is
 * encoded, the edit shows the encoded form again, and the dialog closes before its signal goes
 * out. The preset dialog also moves from list to list and has to be opened through Open, which
 * sets what OK reports.
 */
#include "model/dialogs/NameDialogs.h"

#include <QTimer>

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
  // For a recall the edit is disabled, so there is nothing to focus or select.
  if (!edName->Enabled()) return;
  edName->SetFocus();
  edName->SelectAll();
}

TfmStoreName::TfmStoreName(const LanguageTexts& texts, QWidget* parent)
    : TNameDialog(texts, parent, "presets/StoreName.xml", "lblPresetName", "SID_PST_NAME") {}

void TfmStoreName::Open(TForm& list, int preset, const QString& name, bool storing) {
  // A modal window blocks every window but its own children.
  if (TForm* before = std::exchange(openedFrom, &list); before != &list) {
    // The event filter moves along with the dialog, so that a list left behind no longer calls it
    // back.
    if (before) before->removeEventFilter(this);
    // Passing the flags keeps the dialog a window of its own; setParent with the parent alone
    // would embed it in the list. Qt also hides a widget that gets a new parent, which the Show
    // below makes good.
    setParent(&list, windowFlags());
    list.installEventFilter(this);
  }
  chosenPreset = preset;
  storeMode = storing;
  SetNameText(name);
  edName->SetEnabled(storing);
  Find<TControl>("lTitle").SetCaption(PresetNumberText(preset) + " : ");
  Show();
}

bool TfmStoreName::eventFilter(QObject* watched, QEvent* event) {
  // Whatever gave the list the keyboard, such as the second press of a double click, the dialog takes it back and
  // comes above the list again.
  if (watched == openedFrom && event->type() == QEvent::WindowActivate && isVisible())
    QTimer::singleShot(0, this, [this] {
      // The timer runs after the activation has been handled. By then the dialog may have closed
      // or another window may be active, so both are checked again.
      if (isVisible() && openedFrom->isActiveWindow()) Show();
    });
  // The event is passed on, so the list still handles its own activation.
  return TNameDialog::eventFilter(watched, event);
}

void TfmStoreName::btnOKClick() {
  const PresetNameBytes name = EncodePresetName(edName->Text());
  // Shows the name as the encoded bytes hold it, which may differ from what was typed.
  edName->SetText(PresetNameText(name));
  Close();
  openedFrom->Close();
  // A store names a slot, counted from 0 at U01, so preset 1 becomes slot 0. A recall keeps the
  // preset number, because F00 has no slot.
  if (storeMode)
    emit StoreChosen(chosenPreset - 1, name);
  else
    emit RecallChosen(chosenPreset);
}

TfmChannelName::TfmChannelName(const LanguageTexts& texts, QWidget* parent)
    : TNameDialog(texts, parent, "presets/ChannelName.xml", "lbChannelName", "SID_CH_NAME") {}

// To be called before the dialog is used for a channel: OK reports the channel last set here, or
// the first input if there was none.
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
