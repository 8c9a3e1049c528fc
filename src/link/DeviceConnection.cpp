/*
 * Joins the device link to its dialogs and keeps the LinkStatus that the main window shows. A
 * click on the link button either disconnects or runs the modal scan, and the link's signals then
 * bring the status up to date through ShowLinkState. The button is disabled by the click and comes
 * back through EnableLinkButton, when the parameters are read, the demo is chosen or the link
 * ends.
 */
#include "link/DeviceConnection.h"

#include "common/ConstantTexts.h"
#include "common/Information.h"
#include "link/OneShot.h"

DeviceConnection::DeviceConnection(LinkEnvironment environment, const LanguageTexts& texts, TfmInformation& information,
                                   TfmProcess& progress, QWidget* owner)
    : information(information),
      link(std::move(environment), progress),
      fmNetwork(link, texts, owner),
      fmIdSelect([this, &texts, &information, owner] {
        return std::make_unique<TfmIdSelect>(link, texts, information, owner);
      }),
      fmNetworkSetup([this, &texts, &information, owner] {
        return std::make_unique<TfmNetworkSetup>(link, texts, information, owner);
      }),
      fmHidData([this, owner] { return std::make_unique<TfmHidData>(*link.Traffic(), owner); }) {
  SetUpOneShot(tmStartConnect, link.Times().StartConnect, [this] { tmStartConnectTimer(); });
  SetUpOneShot(tmShowRefusal, kAtOnceMs, [this] { ShowRefusal(); });
  SetUpOneShot(tmShowLostLink, kAtOnceMs, [this] { fmNetwork.ShowAfterLostLink(); });

  // Going online leaves the button disabled, because the parameter read is still to come; its
  // Finished signal enables it.
  connect(&link, &DeviceLink::OnlineChanged, this,
          [this](bool online) { online ? ShowLinkState() : EnableLinkButton(); });
  connect(&link, &DeviceLink::UnitRefused, this, &DeviceConnection::OnUnitRefused);
  connect(&link, &DeviceLink::LinkLost, this, [this] { tmShowLostLink.SetEnabled(true); });
  connect(&link, &DeviceLink::SequenceAbandoned, this, [this] {
    // While the scan dialog is open, a closed transport may be just one failed attempt, so the
    // button stays as it is.
    if (!fmNetwork.Visible()) EnableLinkButton();
  });
  connect(&link.Parameters(), &ParameterRead::Finished, this, &DeviceConnection::EnableLinkButton);
  connect(&fmNetwork, &TfmNetwork::DemoChosen, this, &DeviceConnection::EnableLinkButton);
  connect(&fmNetwork, &TfmNetwork::SetupRequested, this, &DeviceConnection::ShowNetworkSetup);
  // Nobody can be connected to StatusChanged yet; this call fills in the caption and keys for
  // Status().
  ShowLinkState();
}

void DeviceConnection::btnMenuLinkClick() {
  // A click before the start-up timer fires takes its place; otherwise the timer would click a
  // second time.
  tmStartConnect.SetEnabled(false);
  const bool online = link.IsOnline();
  if (!online) fmNetwork.btnOKClick();
  status.ButtonEnabled = status.ButtonDown = false;
  status.ConnectKey = online ? "SID_CONNECT" : "SID_DISCONNECT";
  // Must precede ShowModal, which does not return until the dialog closes.
  emit StatusChanged(status);
  if (online) {
    link.DisconnectSoon();
  } else {
    fmNetwork.ShowModal();
  }
}

void DeviceConnection::Shutdown() {
  // Stopped first, so that no pending timer opens a window or starts a scan during the exit.
  for (TTimer* timer : {&tmStartConnect, &tmShowRefusal, &tmShowLostLink}) timer->SetEnabled(false);
  fmNetwork.StopScan();
  fmNetwork.Hide();
  fmHidData.IfBuilt(&TfmHidData::Hide);
  link.Close();
}

void DeviceConnection::OnUnitRefused(const QString& messageKey) {
  fmNetwork.Hide();
  // Kept in a member because the message is shown only after the timer fires, when the signal's
  // argument may be gone.
  refusalKey = messageKey;
  tmShowRefusal.SetEnabled(true);
}

void DeviceConnection::ShowRefusal() {
  information.Inform(refusalKey);
  link.DisconnectSoon();
}

void DeviceConnection::EnableLinkButton() {
  status.ButtonEnabled = true;
  ShowLinkState();
}

void DeviceConnection::ShowLinkState() {
  const bool online = link.IsOnline();
  status.Online = status.ButtonDown = online;
  status.ButtonKey = online ? "SID_ONLINE" : "SID_OFFLINE";
  status.ConnectKey = online ? "SID_DISCONNECT" : "SID_CONNECT";
  status.WindowCaption = QString("%1 %2").arg(kProgramTitle, kProgramVersion);
  if (online) status.WindowCaption += "    Connected Port => " + link.PortText();
  emit StatusChanged(status);
}
