#pragma once

#include "common/Dialog.h"

class DeviceLink;
class TEdit;
class TfmInformation;

/// The dialog that chooses the ID that the PC addresses, and gives it to the device.
class TfmIdSelect : public TDialog {
  Q_OBJECT

 public:
  TfmIdSelect(DeviceLink& link, const LanguageTexts& texts, TfmInformation& information, QWidget* parent = nullptr);

 private:
  void FormShow();
  void bnSetClick();
  void bnExitClick() { Close(); }

  DeviceLink& link;
  TfmInformation& information;
  TControl* gnIdNumer;
  TEdit* edId;
};
