/*
 * Runs two password dialogs over a device link. The unlock dialog opens when the link asks for it,
 * sends the entry and checks on a timer for the verdict that a signal delivers. A right verdict
 * leads through a second timer to closing and starting the parameter sequence, a wrong one offers
 * another try, and silence ends in disconnection. The setup dialog sends a new password and moves
 * through states that decide when its buttons work and when its timer closes it.
 */
#include "app/LockDialogs.h"

#include "common/Information.h"
#include "link/DeviceLink.h"
#include "platform/Dialogs.h"
#include "platform/TextControls.h"

namespace {

constexpr int kOperationLock = 0;
constexpr int kMostChecks = 30;
enum Verdict { kWrong = 0, kRight = 1, kWaiting = 255 };

constexpr char kMaskedEntry[] = "****";
constexpr char kSuggestedPassword[] = "7391";

}  // namespace

void TPasswordDialog::Offer(const QString& text) {
  auto& edName = Find<TEdit>("edName");
  edName.SetText(text);
  edName.SetFocus();
  edName.SelectAll();
}

ByteVector TPasswordDialog::Password() const {
  const QByteArray bytes = WideToAnsi(Find<TEdit>("edName").Text());
  return {bytes.begin(), bytes.end()};
}

TfmLockPassWord::TfmLockPassWord(const LanguageTexts& texts, DeviceLink& link, QWidget* parent)
    : TPasswordDialog(texts, parent,
                      {{"", "SID_UNLOCK_TITLE"},
                       {"lblLockPassword", "SID_UNLOCK_PASSWORD"},
                       {"btnOK", "SID_EXIT_OK"},
                       {"bnCancel", "SID_EXIT_CANCEL"}}),
      link(link) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormShow);
  ADD_HANDLER(handlers, FormHide);
  ADD_HANDLER(handlers, UiBmpButton1Click);
  ADD_HANDLER(handlers, bnCancelClick);
  ADD_HANDLER(handlers, tmCheckTimer);
  ADD_HANDLER(handlers, tmCmdTimer);
  Load("LockPassWord.xml", handlers);
  tmCheck = &Find<TTimer>("tmCheck");
  tmCmd = &Find<TTimer>("tmCmd");

  connect(&link, &DeviceLink::UnlockRequested, this, &TForm::ShowModal);
  connect(&link, &DeviceLink::PasswordVerdict, this, &TfmLockPassWord::SetResult);
  connect(&link, &DeviceLink::SequenceAbandoned, this, &TForm::Close);
}

void TfmLockPassWord::FormShow() { Offer(kMaskedEntry); }

// Stops both timers, so that no late tick acts on a dialog that is already gone.
void TfmLockPassWord::FormHide() {
  tmCheck->SetEnabled(false);
  tmCmd->SetEnabled(false);
}

void TfmLockPassWord::UiBmpButton1Click() {
  link.SendCommand(CM_MCS_PASS_SUBMIT(link.GetDeviceId(), kOperationLock, Password()));
  checkCount = 0;
  // Forgets the verdict of an earlier try, which the next tick would otherwise take for the answer
  // to this one.
  verdict = kWaiting;
  tmCheck->SetEnabled(true);
}

void TfmLockPassWord::bnCancelClick() {
  link.Disconnect();
  Close();
}

void TfmLockPassWord::tmCheckTimer() {
  // Without a verdict, ticks 1 to 30 return here and the 31st goes on to the time-out. A verdict
  // that has come is acted on at the next tick.
  if (verdict == kWaiting && ++checkCount <= kMostChecks) return;
  tmCheck->SetEnabled(false);
  if (verdict == kRight) {
    tmCmd->SetEnabled(true);
  } else if (verdict == kWrong) {
    ShowMessage(this, "Password Error!!", TMessageKind::Information);
    Offer(kMaskedEntry);
  } else if (verdict == kWaiting) {
    ShowMessage(this, "Check Time Out!");
    // A link that was lost behind the message has closed this dialog, and a new one may be open by now.
    if (Visible()) bnCancelClick();
  }
}

void TfmLockPassWord::tmCmdTimer() {
  Close();
  link.Parameters().Start(Queueing::Replace);
}

TfmLockSetup::TfmLockSetup(const LanguageTexts& texts, DeviceLink& link, TfmInformation& information, QWidget* parent)
    : TPasswordDialog(texts, parent,
                      {{"", "SID_LOCK_TITLE"},
                       {"lblLockPassword", "SID_LOCK_PASSWORD"},
                       {"btnOK", "SID_SET"},
                       {"btnExit", "SID_EXIT"}}),
      link(link),
      information(information) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormShow);
  ADD_HANDLER(handlers, UiBmpButton1Click);
  ADD_HANDLER(handlers, btnExitClick);
  ADD_HANDLER(handlers, tmCloseTimer);
  Load("LockSetup.xml", handlers);
  tmClose = &Find<TTimer>("tmClose");

  connect(&link, &DeviceLink::SequenceAbandoned, this, [this] {
    // Only a queued password can be lost. Once it is written, an abandoned sequence no longer
    // changes the outcome.
    if (state == State::Queued) Enter(State::Lost);
  });
}

void TfmLockSetup::FormShow() { Offer(kSuggestedPassword); }

void TfmLockSetup::UiBmpButton1Click() {
  if (!link.IsConnected()) return information.Inform("SID_INFO_CON_FIRST");
  // Entered before the send, so that it cannot overwrite the Written state that the callback sets.
  Enter(State::Queued);
  link.SendThenWhenWritten(CM_MCS_SET_LOCK(link.GetDeviceId(), Password()), [this] { Enter(State::Written); });
}

void TfmLockSetup::tmCloseTimer() {
  // Read before the return to Editing wipes it out. That return also stops this timer and enables
  // the buttons for the next opening, and it comes before Disconnect, so a sequence abandoned by
  // the disconnection is not taken for a lost password.
  const bool written = state == State::Written;
  Enter(State::Editing);
  if (written) link.Disconnect();
  Close();
  if (!written) information.Inform("SID_INFO_CON_FIRST");
}

/// A password that is queued cannot be called back, so the buttons wait for its fate.
void TfmLockSetup::Enter(State next) {
  state = next;
  for (const char* button : {"btnOK", "btnExit"}) Find<TControl>(button).SetEnabled(state == State::Editing);
  // Both final states close the dialog through the same timer; tmCloseTimer tells them apart.
  tmClose->SetEnabled(state == State::Written || state == State::Lost);
}
