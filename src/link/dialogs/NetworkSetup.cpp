/*
 * Edits the device's ID and IP address, and passes both to the link when Set is clicked. FormShow
 * locks or opens the controls by the state of the link, and the link's change signals refresh the
 * edits. Leaving an edit or pressing Enter in it brings its number into range through Bound. The
 * automatic mode sends no address, while the manual one needs all four octets before anything is
 * sent.
 */
#include "link/dialogs/NetworkSetup.h"

#include <algorithm>

#include "common/Information.h"
#include "link/DeviceLink.h"
#include "link/dialogs/NumberEdit.h"
#include "platform/BasicControls.h"

namespace {

constexpr int kHighestOctet = 255;

/// A number that had to be corrected is left selected.
void Bound(TEdit& edit, int lowest, int highest) {
  // An empty edit is left as it is, for ReadAddress or the ID check to deal with. In the range 0
  // to 255, an entered 300 becomes 255.
  const std::optional<int> number = NumberIn(edit);
  if (!number || (*number >= lowest && *number <= highest)) return;
  edit.SetText(QString::number(std::clamp(*number, lowest, highest)));
  edit.SelectAll();
}

/// Enter only confirms the one edit, so that a half-typed address does not go to the device.
void BoundOnEnter(TEdit& edit, QChar& character, int lowest, int highest) {
  if (character != '\r') return;
  character = {};
  Bound(edit, lowest, highest);
  edit.SelectAll();
}

}  // namespace

TfmNetworkSetup::TfmNetworkSetup(DeviceLink& link, const LanguageTexts& texts, TfmInformation& information,
                                 QWidget* parent)
    : TDialog(texts, parent,
              {{"", "SID_SET_NETWORK"},
               {"rbManualSetting", "SID_MANU_NETWORK"},
               {"rbAutoSetting", "SID_AUTO_NETWORK"},
               {"lbIdSetting", "SID_INPUT_ID"},
               {"lbIpSetting", "SID_IP_ADDRESS"},
               {"lbMessage", "SID_IP_NUMBER"},
               {"bnSet", "SID_SET"},
               {"bnExit", "SID_EXIT"}}),
      link(link),
      information(information) {
  THandlers handlers;
  ADD_HANDLER(handlers, FormShow);
  ADD_HANDLER(handlers, bnSetClick);
  ADD_HANDLER(handlers, bnExitClick);
  ADD_HANDLER(handlers, rbManualSettingClick);
  ADD_HANDLER(handlers, rbAutoSettingClick);
  ADD_HANDLER(handlers, edIdEnter);
  ADD_HANDLER(handlers, edIdExit);
  ADD_HANDLER(handlers, edIdKeyPress);
  ADD_HANDLER(handlers, edIp1Exit);
  ADD_HANDLER(handlers, edIp1KeyPress);
  Load("NetworkSetup.xml", handlers);
  gbIdSetting = &Find<TControl>("gbIdSetting");
  edId = &Find<TEdit>("edId");
  // The edits are named from 1 and the array counts from 0, so edIp4 holds Octets[3].
  for (std::size_t i = 0; i < edIp.size(); ++i) edIp[i] = &Find<TEdit>(QString("edIp%1").arg(i + 1));
  rbAutoSetting = &Find<TRadioButton>("rbAutoSetting");

  // A change reported by the link overwrites what has been typed but not yet set.
  connect(&link, &DeviceLink::DeviceIdChanged, this, &TfmNetworkSetup::ShowDeviceId);
  connect(&link, &DeviceLink::DeviceIpChanged, this, &TfmNetworkSetup::ShowDeviceIp);
}

void TfmNetworkSetup::ShowDeviceId() { edId->SetText(QString::number(link.GetDeviceId())); }

void TfmNetworkSetup::ShowDeviceIp() {
  for (std::size_t i = 0; i < edIp.size(); ++i) edIp[i]->SetText(QString::number(link.GetDeviceIp().Octets[i]));
}

// The enabled state and the colours are changed together, so that a locked edit also looks locked.
void TfmNetworkSetup::EnableAddressEdits(bool enabled) {
  for (TEdit* edit : edIp) {
    edit->SetEnabled(enabled);
    ShowAsLocked(*edit, !enabled);
  }
}

std::optional<IpAddress> TfmNetworkSetup::ReadAddress() {
  IpAddress address;
  for (std::size_t i = 0; i < edIp.size(); ++i) {
    const std::optional<int> octet = NumberIn(*edIp[i]);
    if (!octet) {
      edIp[i]->SetFocus();
      return std::nullopt;
    }
    // The cast does not check the range, and 256 would become 0; keeping to 255 is the task of the
    // exit and Enter handlers.
    address.Octets[i] = static_cast<std::uint8_t>(*octet);
  }
  return address;
}

void TfmNetworkSetup::FormShow() {
  const bool changeable = link.CanReaddressDevice();
  for (const char* name : {"gbIdSetting", "gbIpSetting", "rbManualSetting", "rbAutoSetting"}) {
    Find<TControl>(name).SetEnabled(changeable);
  }
  ShowAsLocked(*edId, !changeable);
  // Has to come before the address edits are set up, because the next step reads the state of
  // rbAutoSetting.
  Find<TRadioButton>(link.AutoNetwork() ? "rbAutoSetting" : "rbManualSetting").SetChecked(true);
  EnableAddressEdits(link.Uses(LinkKind::Usb) || (changeable && !rbAutoSetting->Checked()));
  ShowDeviceId();
  ShowDeviceIp();
}

void TfmNetworkSetup::bnSetClick() {
  // The group's enabled state, set in FormShow, tells whether the device could be changed then. If
  // not, Set only closes the dialog.
  if (!gbIdSetting->Enabled()) return Close();
  const int id = NumberIn(*edId).value_or(0);
  const bool automatic = rbAutoSetting->Checked();
  // In manual mode an empty octet gives no address; ReadAddress has then moved the focus there,
  // and the dialog stays open without sending anything.
  const std::optional<IpAddress> address = automatic ? std::nullopt : ReadAddress();
  if (!IsValidDeviceId(id)) {
    information.Inform("SID_ID_NUMBER_ERROR");
    ShowDeviceId();
  }
  if (!automatic && !address) return;
  // In this order, so that the address already goes to the new ID.
  link.SendDeviceId(id);
  // Skipped in automatic mode, where address is empty by choice and not because an octet is
  // missing.
  if (address) link.SendIpAddress(*address);
  link.SetAutoNetwork(automatic);
  Close();
}

void TfmNetworkSetup::bnExitClick() {
  // Discards a typed ID by showing the link's own again.
  ShowDeviceId();
  Close();
}

void TfmNetworkSetup::edIdEnter(TEdit& edit) { edit.SelectAll(); }

void TfmNetworkSetup::edIdExit(TEdit& edit) { Bound(edit, kLowestDeviceId, kHighestDeviceId); }

void TfmNetworkSetup::edIdKeyPress(TEdit& edit, QChar& character) {
  BoundOnEnter(edit, character, kLowestDeviceId, kHighestDeviceId);
}

void TfmNetworkSetup::edIp1Exit(TEdit& edit) { Bound(edit, 0, kHighestOctet); }

void TfmNetworkSetup::edIp1KeyPress(TEdit& edit, QChar& character) { BoundOnEnter(edit, character, 0, kHighestOctet); }
