// The two dialogs of the operation lock. The device keeps and checks the password; the program never compares one.
#pragma once

#include "common/Dialog.h"
#include "link/protocol/DeviceFrame.h"

class DeviceLink;
class TEdit;
class TfmInformation;
class TTimer;

/// A dialog around a password of four characters.
class TPasswordDialog : public TDialog {
  Q_OBJECT

 protected:
  using TDialog::TDialog;

  /// Puts `text` into the edit, selected, so that typing replaces it.
  void Offer(const QString& text);
  /// The entry in the device's code page; the commands cut or pad it to four bytes.
  ByteVector Password() const;
};

/// Asks for the password of a locked device, and goes on with the connection or ends it.
class TfmLockPassWord : public TPasswordDialog {
  Q_OBJECT

 public:
  TfmLockPassWord(const LanguageTexts& texts, DeviceLink& link, QWidget* parent);

  void SetResult(int value) { verdict = value; }

 private:
  void FormShow();
  void FormHide();
  void UiBmpButton1Click();
  void bnCancelClick();
  void tmCheckTimer();
  void tmCmdTimer();

  DeviceLink& link;
  TTimer* tmCheck;
  TTimer* tmCmd;
  int verdict = 0;
  int checkCount = 0;
};

/// Gives the device a new password and disconnects, so that the lock takes effect.
class TfmLockSetup : public TPasswordDialog {
  Q_OBJECT

 public:
  TfmLockSetup(const LanguageTexts& texts, DeviceLink& link, TfmInformation& information, QWidget* parent);

 private:
  enum class State { Editing, Queued, Written, Lost };

  void FormShow();
  void UiBmpButton1Click();
  void btnExitClick() { Close(); }
  void tmCloseTimer();
  void Enter(State next);

  DeviceLink& link;
  TfmInformation& information;
  TTimer* tmClose;
  State state = State::Editing;
};
