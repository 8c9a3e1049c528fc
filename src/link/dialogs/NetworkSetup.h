#pragma once

#include <array>

#include "common/Dialog.h"
#include "link/IpAddress.h"

class DeviceLink;
class TEdit;
class TfmInformation;
class TRadioButton;

/// The dialog for the device's ID and IP address. While online over TCP or a serial port it only shows them.
class TfmNetworkSetup : public TDialog {
  Q_OBJECT

 public:
  TfmNetworkSetup(DeviceLink& link, const LanguageTexts& texts, TfmInformation& information, QWidget* parent = nullptr);

 private:
  void ShowDeviceId();
  void ShowDeviceIp();
  void EnableAddressEdits(bool enabled);
  /// Nothing while an octet is empty; that edit then gets the focus.
  std::optional<IpAddress> ReadAddress();

  void FormShow();
  void bnSetClick();
  void bnExitClick();
  void rbManualSettingClick() { EnableAddressEdits(true); }
  void rbAutoSettingClick() { EnableAddressEdits(false); }
  void edIdEnter(TEdit& edit);
  void edIdExit(TEdit& edit);
  void edIdKeyPress(TEdit& edit, QChar& character);
  void edIp1Exit(TEdit& edit);
  void edIp1KeyPress(TEdit& edit, QChar& character);

  DeviceLink& link;
  TfmInformation& information;
  TControl* gbIdSetting;
  TEdit* edId;
  std::array<TEdit*, 4> edIp;
  TRadioButton* rbAutoSetting;
};
