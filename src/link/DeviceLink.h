#pragma once

#include "link/LinkEnvironment.h"
#include "link/ParameterRead.h"
#include "link/protocol/Commands.h"
#include "link/protocol/Levels.h"
#include "link/transport/TcpClient.h"
#include "link/transport/TrafficLog.h"
#include "link/transport/Transport.h"

class TfmProcess;
class THidDeviceController;
class UsbPort;

inline constexpr int kLowestDeviceId = 1;
inline constexpr int kHighestDeviceId = 250;
constexpr bool IsValidDeviceId(int id) { return id >= kLowestDeviceId && id <= kHighestDeviceId; }

/// What the acknowledgement that is awaited will continue.
enum TAckState : int {
  asIdle = 0,
  asRecallPreset = 1,
  asStorePresetName = 2,
  asFactoryReset = 3,
  asUploadPreset = 4,
  asDownloadEeprom = 5,
  asReloadParameters = 6,
  asUnlockPrompt = 8,
  asStorePresetCommit = 9,
  asDownloadReset = 10,
};

/// The connection to the device: it opens one transport at a time, leads it through handshake, identity and lock
/// status into the parameter read, sends everybody's commands and turns the replies into signals.
///
/// Callbacks, and the signals marked so, run under a reply's delivery. They may send and may end the link, but nothing
/// is written until they return, so they must not open a modal window. When a transport closes, every callback that
/// still waits is dropped: no sequence outlives its link.
class DeviceLink : public QObject {
  Q_OBJECT

 public:
  using ReplyHandler = std::function<void(const LCmd& reply)>;

  DeviceLink(LinkEnvironment environment, TfmProcess& progress);
  ~DeviceLink() override;

  const LinkEnvironment& Environment() const { return environment; }
  const LinkTimes& Times() const { return environment.Times; }
  const std::shared_ptr<TrafficLog>& Traffic() const { return traffic; }
  ParameterRead& Parameters() { return parameters; }

  // State.

  bool HasTransport() const { return transport != nullptr; }
  bool Uses(LinkKind kind) const { return transport && transport->Kind() == kind; }
  /// The handshake has been answered.
  bool IsConnected() const { return Connected; }
  /// The device's identity has been accepted.
  bool IsOnline() const { return Online; }
  /// "IP : 10.0.0.2", the serial port's name or "USB"; empty without a transport.
  QString PortText() const;
  TAckState AckState() const { return ackState; }
  /// 0 is F00, 1 to 21 are U01 to U21.
  int CurrentPreset() const { return currentPreset; }
  void SetCurrentPreset(int preset) { currentPreset = preset; }

  int GetDeviceId() const { return DeviceId; }
  /// Changes the ID that the PC addresses. Ignores one outside 1 to 250.
  void SetDeviceId(int id);
  /// The same, and gives a new ID to the device too, in a command addressed to the new ID.
  void SendDeviceId(int id);
  IpAddress GetDeviceIp() const { return DeviceIp; }
  /// Takes `address` as the device's and points the socket at it.
  void ApplyDeviceIp(IpAddress address);
  /// The same, and tells the device when the address is a new one.
  void SendIpAddress(IpAddress address);
  /// Whether the device is to find its own address, so that the PC sets none. The setup dialog keeps the choice here.
  bool AutoNetwork() const { return autoNetwork; }
  void SetAutoNetwork(bool automatic) { autoNetwork = automatic; }
  /// False while online over TCP or a serial port, where a new ID or address would cut the link.
  bool CanReaddressDevice() const { return !Online || Uses(LinkKind::Usb); }

  // Sending. Without a transport all of these do nothing.

  /// Any frame counts as the answer.
  void SendCommand(const LCmd& command, Queueing queueing = Queueing::Append);
  /// Appends, and calls back when any frame has answered the command, and so everything queued before it.
  void SendThen(const LCmd& command, std::function<void()> answered);
  /// Appends, and calls back from the event loop as soon as disconnecting would no longer lose the command.
  void SendThenWhenWritten(const LCmd& command, std::function<void()> written);
  /// One step of a sequence. Only a reply that Answers() the request reaches `onReply`; any other is ignored, so that
  /// the request is written again and in the end the link is lost.
  void Request(const LCmd& request, ReplyHandler onReply, Queueing queueing = Queueing::Append);
  /// A Request that ccAck answers. AckState is `state` until then.
  void RequestAck(TAckState state, const LCmd& request, std::function<void()> continuation);

  void SetReplyTimeout(int milliseconds);
  void SetRetryCount(int count);
  void SetIdlePollOff(bool off);
  /// On a serial link only: time-outs that re-send without counting as retries.
  void SetExtraResends(int count);

  // Sequences.

  void SetLevelPolling(bool on) { tmInLevelDet.SetEnabled(on); }
  bool IsLevelPolling() const { return tmInLevelDet.Enabled(); }
  /// Before a long sequence: stops the level polling and resets the meters.
  void SuspendMetering();
  TfmProcess& Progress() { return progress; }
  /// Shows the progress window modally after a moment, unless CloseProgress or the end of the link comes first.
  void ShowProgressSoon() { tmProcessShow.SetEnabled(true); }
  void CloseProgress();
  /// The usual end of a sequence: ccKeepAlive, CloseProgress and level polling on.
  void FinishSequence();
  /// Sends `command`, and reads all parameters again once the device has acknowledged it.
  void SendAndReload(const LCmd& command);
  /// Resets the device to its factory settings and restarts it.
  void SendFactoryDefault();
  /// Has the device restart, and drops the link after a moment.
  void RestartDevice();

  // Opening and closing.

  bool HasHidDevice() const;
  /// The HID controller, which is held whatever the link.
  THidDeviceController& HidController();
  /// Before a scan: starts the TCP connection and looks for USB devices.
  void DiscoverDevice();
  // Each closes the transport before it, and ends in LinkResult, in LinkBroken, or in silence.
  void ConnectUsb();
  void ConnectNet();
  void ConnectCom(const SerialPortEntry& port);

  /// Takes leave of the device and closes the transport. Does nothing until the device has identified itself.
  void Disconnect();
  /// Disconnect after a moment, followed by LinkBroken.
  void DisconnectSoon();
  /// For a sequence that cannot go on: as if the device had stopped answering.
  void EndAsLostLink();
  /// Closes whatever is open, the socket too, and sends nothing.
  void Close();

 signals:
  void OnlineChanged(bool online);
  /// A transport has closed, for whatever reason, and any sequence with it. The progress window is closed.
  void SequenceAbandoned();
  void DeviceIdChanged(int id);
  void DeviceIpChanged();
  /// The device is locked. From a timer, so the handler may be modal; Parameters().Start() goes on after the password.
  void UnlockRequested();
  void MetersReset();
  /// "Detect HID" when a USB device is found, "OffLine" when it is unplugged.
  void UsbStatusChanged(const QString& text);

  // Under a delivery.
  void LevelsReceived(const LevelReport& levels);
  void GateLevelsReceived(const GateLevelReport& levels);
  /// The answer to CM_MCS_PASS_SUBMIT for the operation lock: 1 accepted, 0 refused.
  void PasswordVerdict(int verdict);

  // For the scan; these too may come under a delivery.
  /// True when a device has identified itself, rightly or not; false when an attempt has failed.
  void LinkResult(bool linked);
  void LinkBroken();
  /// After LinkBroken, when a connection ended that nobody meant to end.
  void LinkLost();
  /// The device is not one for this program. The link stays open, silent, until it is disconnected.
  void UnitRefused(const QString& messageKey);
  /// A reply with another device's ID was dropped.
  void ForeignReply();
  void SocketStatus(const QString& text);

 private:
  void BeginHandshake(std::unique_ptr<Transport> opened, int timeoutMs, int retries);
  void CloseTransport(DeviceFrame farewell = {});
  void Send(LinkRequest request, Queueing queueing);
  bool IsForeign(const LCmd& reply) const;

  void OnReplyMessage(ByteSpan frame);
  void OnLinkLost(TLinkError error);
  void OnHandshakeReply();
  void OnIdentityReply(const LCmd& reply);
  void OnLockStatusReply(const LCmd& reply);
  void tmDisconnectTimer();

  const LinkEnvironment environment;
  TfmProcess& progress;
  const std::shared_ptr<TrafficLog> traffic = std::make_shared<TrafficLog>();
  TcpClient ClientSocket;
  const std::unique_ptr<UsbPort> usb;
  std::unique_ptr<Transport> transport;
  ParameterRead parameters{*this};

  int DeviceId = kLowestDeviceId;
  IpAddress DeviceIp;
  bool autoNetwork = false;
  QString ComPortName;
  int currentPreset = 0;
  TAckState ackState = asIdle;
  bool HandshakePending = false;
  bool Connected = false;
  bool Linked = false;  // an identity has arrived, whatever it said
  bool Online = false;

  TTimer tmInLevelDet;
  TTimer tmDisconnect;
  TTimer tmLockPrompt;
  TTimer tmProcessShow;
};
