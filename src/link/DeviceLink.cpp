/*
 * Leads one transport at a time from opening to closing. BeginHandshake queues the handshake, and
 * each reply then triggers the next request: identity, lock status, and at last the parameter read
 * or the unlock prompt. HandshakePending, Connected, Linked and Online record how far this has
 * come, and decide how a failure is reported and whether the device gets a farewell. Outgoing
 * frames pass through Send into the transport's queue, and incoming ones through OnReplyMessage.
 * Every closing of a transport goes through CloseTransport, which resets flags, timers and
 * sequences together.
 */
#include "link/DeviceLink.h"

#include "common/Process.h"
#include "link/OneShot.h"
#include "link/UsbPort.h"
#include "link/protocol/Replies.h"
#include "link/transport/LCommProc.h"
#include "link/transport/LNetProc.h"
#include "platform/Control.h"
#include "platform/Files.h"

namespace {

constexpr int kUsbHandshakeRetries = 3;
constexpr int kRetries = 2;

// ccDisconnect goes to these IDs whatever the device's own.
constexpr int kFarewellId = 1;
constexpr int kRefusalId = 255;

constexpr std::string_view kUnitIdentity = "ZELKKORVEX44";
constexpr std::string_view kVersionIdentity = "ZELKKORVEX44 V012";
constexpr std::size_t kLockedAt = 5;
constexpr int kOperationLock = 0;

/// The key of the message that refuses a device with this identity; null for a device that is accepted.
const char* RefusalOf(const ByteVector& payload) {
  const std::string identity(payload.begin(), payload.end());
  // The version identity begins with the unit identity, so the shorter one is tested first: the
  // right unit with another version gets the version message.
  if (!identity.starts_with(kUnitIdentity)) return "SID_INFO_ERROR_UNIT";
  return identity.starts_with(kVersionIdentity) ? nullptr : "SID_INFO_ERROR_VERSION";
}

}  // namespace

DeviceLink::DeviceLink(LinkEnvironment outside, TfmProcess& progress)
    : environment(std::move(outside)),
      progress(progress),
      ClientSocket(environment),
      usb(std::make_unique<UsbPort>(environment, traffic)),
      DeviceIp(environment.DeviceAddress) {
  connect(&ClientSocket, &TcpClient::Connecting, this, [this] { emit SocketStatus("Network Connecting"); });
  connect(&ClientSocket, &TcpClient::Connected, this,
          [this](const QString& address) { emit SocketStatus("Connecting IP:" + address); });
  connect(usb.get(), &UsbPort::StatusChanged, this, &DeviceLink::UsbStatusChanged);
  connect(usb.get(), &UsbPort::Unplugged, this, [this] {
    // The USB side is watched whatever the link, so unplugging must not end a TCP or serial
    // connection.
    if (Uses(LinkKind::Usb)) Disconnect();
  });

  tmInLevelDet.SetInterval(Times().LevelPoll);
  connect(&tmInLevelDet, &TTimer::OnTimer, this,
          [this] { SendCommand(CM_MCS_CMD(DeviceId, ccGetLevels), Queueing::Replace); });
  SetUpOneShot(tmDisconnect, Times().Disconnect, [this] { tmDisconnectTimer(); });
  SetUpOneShot(tmLockPrompt, Times().LockPrompt, [this] { emit UnlockRequested(); });
  // A plain `progress` would name the constructor's parameter, which the lambda does not capture.
  SetUpOneShot(tmProcessShow, Times().ProgressShow, [this] { this->progress.ShowModal(); });
}

DeviceLink::~DeviceLink() = default;

QString DeviceLink::PortText() const {
  if (Uses(LinkKind::Net)) return "IP : " + DeviceIp.ToString();
  if (Uses(LinkKind::Serial)) return ComPortName;
  return Uses(LinkKind::Usb) ? "USB" : "";
}

void DeviceLink::SetDeviceId(int id) {
  if (id == DeviceId || !IsValidDeviceId(id)) return;
  DeviceId = id;
  if (transport) transport->SetKeepAliveDeviceId(id);
  emit DeviceIdChanged(id);
}

void DeviceLink::SendDeviceId(int id) {
  // Tested here as well, because after SetDeviceId the ID is equal and a repeated one could no
  // longer be told from a new one.
  if (id == DeviceId || !IsValidDeviceId(id)) return;
  // Comes before the command, so that a reply carrying the new ID is not dropped as foreign.
  SetDeviceId(id);
  SendCommand(CM_MCS_CMD(id, ccSetDeviceId, id));
}

void DeviceLink::ApplyDeviceIp(IpAddress address) {
  // Done even for an unchanged address; only the signal depends on a change.
  ClientSocket.PointTo(address);
  if (std::exchange(DeviceIp, address) != address) emit DeviceIpChanged();
}

void DeviceLink::SendIpAddress(IpAddress address) {
  // Must be taken before ApplyDeviceIp overwrites the old address.
  const bool isNew = address != DeviceIp;
  ApplyDeviceIp(address);
  if (isNew) SendCommand(LCmd(DeviceId, ccSetIpAddress, address.Octets));
}

// Sending

void DeviceLink::Send(LinkRequest request, Queueing queueing) {
  if (transport) transport->SendQueued(std::move(request), queueing);
}

void DeviceLink::SendCommand(const LCmd& command, Queueing queueing) {
  // Level polls and keep-alives change nothing on the device, so they do not count as edits for
  // the parameter read.
  if (command.GetCode() != ccGetLevels && command.GetCode() != ccKeepAlive) parameters.NoteEdit();
  Send({command.Encode()}, queueing);
}

void DeviceLink::SendThen(const LCmd& command, std::function<void()> answered) {
  const auto take = [answered = std::move(answered)](ByteSpan) {
    answered();
    return true;
  };
  Send({command.Encode(), take}, Queueing::Append);
}

void DeviceLink::SendThenWhenWritten(const LCmd& command, std::function<void()> written) {
  Send({.Frame = command.Encode(), .OnWritten = std::move(written)}, Queueing::Append);
}

void DeviceLink::Request(const LCmd& request, ReplyHandler onReply, Queueing queueing) {
  const auto take = [this, request, onReply = std::move(onReply)](ByteSpan frame) {
    const std::optional<LCmd> reply = LCmd::Parse(frame);
    if (!reply || IsForeign(*reply) || !Answers(request, *reply)) return false;
    onReply(*reply);
    return true;
  };
  Send({request.Encode(), take}, queueing);
}

void DeviceLink::RequestAck(TAckState state, const LCmd& request, std::function<void()> continuation) {
  // Without a transport no answer would come to clear ackState, so it is left alone.
  if (!transport) return;
  ackState = state;
  Request(request, [this, state, continuation = std::move(continuation)](const LCmd&) {
    // Cleared before the continuation, which may start the next RequestAck with a state of its
    // own. If another state has been set meanwhile, that one is kept.
    if (ackState == state) ackState = asIdle;
    continuation();
  });
}

void DeviceLink::SetReplyTimeout(int milliseconds) {
  if (transport) transport->SetTimeout(milliseconds);
}

void DeviceLink::SetRetryCount(int count) {
  if (transport) transport->SetRetryCount(count);
}

void DeviceLink::SetIdlePollOff(bool off) {
  if (transport) transport->SetKeepAliveOff(off);
}

void DeviceLink::SetExtraResends(int count) {
  // The cast gives null for another kind of transport and for none at all.
  if (auto* serial = qobject_cast<LCommProc*>(transport.get())) serial->SetExtraResends(count);
}

// Sequences

void DeviceLink::SuspendMetering() {
  SetLevelPolling(false);
  emit MetersReset();
}

void DeviceLink::CloseProgress() {
  tmProcessShow.SetEnabled(false);
  progress.Close();
}

void DeviceLink::FinishSequence() {
  SendCommand(CM_MCS_CMD(DeviceId, ccKeepAlive), Queueing::Replace);
  CloseProgress();
  // Connected is false after a refusal or a closed link, and then the polling stays off.
  SetLevelPolling(Connected);
}

void DeviceLink::SendAndReload(const LCmd& command) {
  RequestAck(asReloadParameters, command, [this] {
    // Puts the ordinary time-out back before the read, in case a longer one was set for the
    // command.
    SetReplyTimeout(Times().Reply);
    parameters.Start(Queueing::Append);
  });
}

void DeviceLink::SendFactoryDefault() {
  SuspendMetering();
  // The reset gets the long time-out; the continuation returns to the ordinary one before the
  // restart command is queued.
  SetReplyTimeout(Times().LongReply);
  RequestAck(asFactoryReset, CM_MCS_CMD(DeviceId, ccFactoryReset), [this] {
    SetReplyTimeout(Times().Reply);
    RestartDevice();
    DestroyComponents(HidController());
  });
}

void DeviceLink::RestartDevice() {
  SendThenWhenWritten(CM_MCS_MCU_RESET(DeviceId), [this] { DisconnectSoon(); });
}

// Opening and closing

bool DeviceLink::HasHidDevice() const { return usb->HasHidDevice(); }

THidDeviceController& DeviceLink::HidController() { return usb->Controller(); }

void DeviceLink::DiscoverDevice() {
  ClientSocket.Activate();
  usb->Refresh();
}

void DeviceLink::ConnectUsb() {
  CloseTransport();
  auto opened = usb->OpenTransport();
  if (!opened) return emit LinkResult(false);
  BeginHandshake(std::move(opened), Times().UsbHandshake, kUsbHandshakeRetries);
}

void DeviceLink::ConnectNet() {
  CloseTransport();
  auto net = std::make_unique<LNetProc>(Times(), ClientSocket, traffic);
  if (!net->Open()) return emit LinkResult(false);
  // CloseTransport deactivates the socket when the previous link was TCP, so it has to be started
  // again after that.
  ClientSocket.Activate();
  BeginHandshake(std::move(net), Times().NetHandshake, 0);
}

void DeviceLink::ConnectCom(const SerialPortEntry& port) {
  CloseTransport();
  ComPortName = port.Name;
  auto serial = std::make_unique<LCommProc>(Times(), traffic);
  if (!serial->Open(port.Path)) return emit LinkBroken();
  BeginHandshake(std::move(serial), Times().ComHandshake, 0);
}

void DeviceLink::BeginHandshake(std::unique_ptr<Transport> opened, int timeoutMs, int retries) {
  transport = std::move(opened);
  connect(transport.get(), &Transport::Reply, this, &DeviceLink::OnReplyMessage);
  connect(transport.get(), &Transport::LinkError, this, &DeviceLink::OnLinkLost);
  // Each transport is a new object and knows nothing of the current ID, which SetDeviceId passes
  // on only when it changes.
  transport->SetKeepAliveDeviceId(DeviceId);
  SetReplyTimeout(timeoutMs);
  SetRetryCount(retries);
  // Lets OnLinkLost tell an unanswered attempt, reported as LinkResult(false), from the loss of a
  // working link.
  HandshakePending = true;
  Request(CM_MCS_CMD(DeviceId, ccHandshake), [this](const LCmd&) { OnHandshakeReply(); });
}

void DeviceLink::Disconnect() {
  // Linked and not Online, so that a refused device is also disconnected properly.
  if (!Linked) return;
  // A file dialog may have left the current folder elsewhere; the link's end puts it back.
  ReturnToProgramFolder();
  CloseTransport(CM_MCS_CMD(kFarewellId, ccDisconnect).Encode());
}

void DeviceLink::DisconnectSoon() {
  if (transport) tmDisconnect.SetEnabled(true);
}

void DeviceLink::tmDisconnectTimer() {
  Disconnect();
  emit LinkBroken();
}

void DeviceLink::EndAsLostLink() {
  // Also keeps quiet about a refused device, for which Connected is already false, and about a
  // link that has just been closed.
  if (!Connected) return;
  // Between handshake and identity Disconnect would do nothing, so the transport is closed
  // directly.
  Linked ? Disconnect() : CloseTransport();
  emit LinkBroken();
  emit LinkLost();
}

void DeviceLink::Close() {
  CloseTransport();
  // A scan may have activated the socket without any TCP transport, which CloseTransport would not
  // notice.
  ClientSocket.Deactivate();
}

void DeviceLink::CloseTransport(DeviceFrame farewell) {
  if (!transport) return;
  // This may be running under the transport's own delivery, so the object goes later; its thread and port go now.
  Transport* closing = transport.release();
  // From here on `transport` is null, so a nested call returns at once and nothing more can be
  // queued; late replies no longer arrive either.
  closing->disconnect(this);
  closing->Close(std::move(farewell));
  // As a child it is deleted with this object if the event loop never gets to the deferred
  // deletion.
  closing->setParent(this);
  closing->deleteLater();
  if (closing->Kind() == LinkKind::Net) ClientSocket.Deactivate();

  const bool wasOnline = Online;
  // All flags fall before the signals below, so that their handlers find the link closed. Online
  // is saved first, since OnlineChanged is due only if it was set.
  HandshakePending = Connected = Linked = Online = false;
  ackState = asIdle;
  parameters.Abandon();
  // A disconnect still pending for this link must not strike the next one.
  tmDisconnect.SetEnabled(false);
  tmLockPrompt.SetEnabled(false);
  CloseProgress();
  SuspendMetering();
  emit SequenceAbandoned();
  if (wasOnline) emit OnlineChanged(false);
}

// Replies

bool DeviceLink::IsForeign(const LCmd& reply) const { return !Uses(LinkKind::Usb) && reply.GetDeviceId() != DeviceId; }

/// Sees every frame first. The answers to a Request then go on to its handler.
void DeviceLink::OnReplyMessage(ByteSpan frame) {
  const std::optional<LCmd> reply = LCmd::Parse(frame);
  if (!reply) return;
  if (IsForeign(*reply)) return emit ForeignReply();
  // For TCP and serial links the IDs are already equal here, so this does nothing.
  SetDeviceId(reply->GetDeviceId());  // on USB the PC follows the device

  const ByteVector& payload = reply->GetPayload();
  switch (reply->GetCode()) {
    case ccAck:
      // The other states belong to RequestAck, whose own handler clears them.
      if (ackState == asUnlockPrompt) ackState = asIdle;
      break;
    case ccPassSubmit:
      if (payload.size() >= 2 && payload[0] == kOperationLock) emit PasswordVerdict(payload[1]);
      break;
    case ccGetLevels:
      if (const auto levels = LevelReport::Decode(payload)) emit LevelsReceived(*levels);
      break;
    case ccGateLevels:
      if (const auto levels = GateLevelReport::Decode(payload)) emit GateLevelsReceived(*levels);
      break;
  }
}

void DeviceLink::OnLinkLost(TLinkError error) {
  if (error == TLinkError::NoReply && HandshakePending) {
    // This clears Connected, so EndAsLostLink below finds nothing to do for a failed handshake.
    CloseTransport();
    emit LinkResult(false);
  }
  EndAsLostLink();
}

void DeviceLink::OnHandshakeReply() {
  HandshakePending = false;
  Connected = true;
  Request(CM_MCS_CMD(DeviceId, ccIdentify), [this](const LCmd& reply) { OnIdentityReply(reply); });
  // The request above is only queued while this callback runs, so it is written under the settings
  // made here and not those of the handshake.
  SetIdlePollOff(false);
  SetRetryCount(kRetries);
  SetReplyTimeout(Times().Reply);
}

void DeviceLink::OnIdentityReply(const LCmd& reply) {
  Linked = true;
  // Sent before the identity is judged: for the scan, a refused device has been found too.
  emit LinkResult(true);
  if (const char* messageKey = RefusalOf(reply.GetPayload())) {
    SendCommand(CM_MCS_CMD(kRefusalId, ccDisconnect));
    SetIdlePollOff(true);
    // If the refused device then stops answering, EndAsLostLink reports no lost link.
    Connected = false;
    return emit UnitRefused(messageKey);
  }
  Online = true;
  // Queued before OnlineChanged, so that it goes ahead of anything the signal's handlers append.
  Request(CM_MCS_CMD(DeviceId, ccGetLockStatus), [this](const LCmd& status) { OnLockStatusReply(status); });
  emit OnlineChanged(true);
}

void DeviceLink::OnLockStatusReply(const LCmd& reply) {
  // Zero means unlocked, and the read starts at once. Otherwise it waits, and the timer asks for
  // the password.
  if (reply.GetPayload()[kLockedAt] == 0) return parameters.Start(Queueing::Replace);
  ackState = asUnlockPrompt;
  tmLockPrompt.SetEnabled(true);
}
