#pragma once

#include "link/DeviceLink.h"
#include "link/dialogs/HidData.h"
#include "link/dialogs/IdSelect.h"
#include "link/dialogs/Network.h"
#include "link/dialogs/NetworkSetup.h"
#include "platform/Deferred.h"

/// What the main window shows of the connection.
struct LinkStatus {
  bool Online = false;
  bool ButtonEnabled = true;  // the link button and the Connect item
  bool ButtonDown = false;
  const char* ButtonKey = "SID_OFFLINE";
  const char* ConnectKey = "SID_CONNECT";
  QString WindowCaption;
};

/// The device link together with its four windows and the link button's behaviour: all that the main window has to own
/// in order to reach a device.
class DeviceConnection : public QObject {
  Q_OBJECT

 public:
  /// The dialogs open over `owner`, which must outlive this object like the other arguments.
  DeviceConnection(LinkEnvironment environment, const LanguageTexts& texts, TfmInformation& information,
                   TfmProcess& progress, QWidget* owner = nullptr);

  DeviceLink& Link() { return link; }
  const LinkStatus& Status() const { return status; }

  /// At start-up: clicks the link button after a moment.
  void Start() { tmStartConnect.SetEnabled(true); }
  /// Disconnects when online; otherwise scans, and returns once the scan dialog has closed.
  void btnMenuLinkClick();
  /// At exit: ends a scan and closes the transport. Nothing is sent.
  void Shutdown();

  void ShowIdSelect() { fmIdSelect->ShowModal(); }
  void ShowNetworkSetup() { fmNetworkSetup->ShowModal(); }
  void ShowTraffic() { fmHidData->Show(); }

 signals:
  void StatusChanged(const LinkStatus& status);

 private:
  void tmStartConnectTimer() { btnMenuLinkClick(); }
  void OnUnitRefused(const QString& messageKey);
  void ShowRefusal();
  void EnableLinkButton();
  void ShowLinkState();

  TfmInformation& information;
  DeviceLink link;
  TfmNetwork fmNetwork;
  // These read the link each time they open.
  TDeferred<TfmIdSelect> fmIdSelect;
  TDeferred<TfmNetworkSetup> fmNetworkSetup;
  TDeferred<TfmHidData> fmHidData;

  LinkStatus status;
  QString refusalKey;
  TTimer tmStartConnect;
  // These two keep their modal windows out of a reply's delivery.
  TTimer tmShowRefusal;
  TTimer tmShowLostLink;
};
