/*
 * Steps through the connection candidates one at a time, driven by one-shot timers. BeginAttempt
 * shows the candidate and starts two of them: tmRunConnect makes the attempt, and tmWatchDog
 * limits it. The link's answer and the watchdog both end in tmConnect, whose handler closes the
 * dialog when a device has identified itself, or else closes the link and takes the next
 * candidate. ScanIndex and Linked carry the state between these events.
 */
#include "link/dialogs/Network.h"

#include <algorithm>

#include "link/DeviceLink.h"
#include "link/OneShot.h"
#include "platform/BasicControls.h"

namespace {

/// Puts ttyS2 before ttyS10.
std::pair<QString, qlonglong> NaturalOrder(const SerialPortEntry& port) {
  // Splits the name into its text and its trailing number: ttyS10 gives ttyS and 10, and a name
  // without digits at the end gets the number 0.
  qsizetype digits = port.Name.size();
  while (digits > 0 && port.Name[digits - 1].isDigit()) --digits;
  return {port.Name.left(digits), port.Name.mid(digits).toLongLong()};
}

}  // namespace

TfmNetwork::TfmNetwork(DeviceLink& link, const LanguageTexts& texts, QWidget* parent)
    : TDialog(texts, parent,
              {{"", "SID_CONNECT"}, {"btnOK", "SID_START_SCAN"}, {"btnExit", "SID_DEMO"}, {"btnId", "SID_SET"}}),
      link(link) {
  THandlers handlers;
  ADD_HANDLER(handlers, btnOKClick);
  ADD_HANDLER(handlers, btnIdClick);
  ADD_HANDLER(handlers, btnExitClick);
  Load("Network.xml", handlers);
  lblScan = &Find<TControl>("lblScan");
  lblDeviceID = &Find<TControl>("lblDeviceID");
  pbScan = &Find<TProgressBar>("pbScan");

  const LinkTimes& times = link.Times();
  SetUpOneShot(tmRunConnect, times.ScanStep, [this] { runConnect(); });
  // An attempt that runs out of time takes the same path as one that failed, since Linked is still
  // false then.
  SetUpOneShot(tmWatchDog, times.Watchdog, [this] { tmConnect.SetEnabled(true); });
  SetUpOneShot(tmConnect, times.ScanStep, [this] { tmConnectTimer(); });
  SetUpOneShot(tmLinkBroken, times.ScanStep, [this] { tmLinkBrokenTimer(); });
  SetUpOneShot(tmComScan, kAtOnceMs, [this] { tmComScanTimer(); });

  connect(&link, &DeviceLink::LinkResult, this, &TfmNetwork::ReportLinkResult);
  connect(&link, &DeviceLink::LinkBroken, this, &TfmNetwork::ReportLinkBroken);
  connect(&link, &DeviceLink::ForeignReply, this, [this] { tmComScan.SetEnabled(true); });
  connect(&link, &DeviceLink::SocketStatus, lblScan, &TControl::SetCaption);
}

void TfmNetwork::btnOKClick() {
  StopScan();
  link.Close();
  link.DiscoverDevice();
  StartScan();
}

void TfmNetwork::btnIdClick() {
  SetFormStyle(fsNormal);  // or this window would cover the one that opens
  emit SetupRequested();
  SetFormStyle(fsStayOnTop);
}

void TfmNetwork::btnExitClick() {
  StopScan();
  link.Close();
  emit DemoChosen();
  Close();
}

void TfmNetwork::StopScan() {
  for (TTimer* timer : {&tmRunConnect, &tmWatchDog, &tmConnect, &tmLinkBroken, &tmComScan}) timer->SetEnabled(false);
}

void TfmNetwork::ShowAfterLostLink() {
  pbScan->SetPosition(0);
  ShowModal();
}

void TfmNetwork::StartScan() {
  Linked = false;
  EnableButtons(false);
  serialPorts = link.Environment().SerialPorts();
  std::ranges::sort(serialPorts, {}, NaturalOrder);
  // USB and TCP share one entry: a held HID device takes the place of the address.
  ExtraEntryCount = link.HasHidDevice() || link.GetDeviceIp().IsSet() ? 1 : 0;
  ScanIndex = 0;
  if (CandidateCount() > 0) return TryNextCandidate();
  ShowNoDevice();
  // With nothing to try, this still runs the end of the scan, which enables the buttons again.
  tmConnect.SetEnabled(true);
}

void TfmNetwork::TryNextCandidate() {
  const LinkTimes& times = link.Times();
  // With one extra entry, ScanIndex 1 is USB or TCP, and ScanIndex 2 gives serialPorts[2 - 1 - 1],
  // the first serial port.
  if (++ScanIndex > ExtraEntryCount) {
    const SerialPortEntry port = serialPorts[ScanIndex - ExtraEntryCount - 1];
    BeginAttempt(LookupText("SID_SCAN") + port.Name + " ......", times.ComWatchdog,
                 [this, port] { link.ConnectCom(port); });
  } else if (link.HasHidDevice()) {
    BeginAttempt(LookupText("SID_SCAN_USB"), times.Watchdog, [this] { link.ConnectUsb(); });
  } else {
    BeginAttempt(LookupText("SID_SCAN_NET"), times.Watchdog, [this] { link.ConnectNet(); });
  }
}

void TfmNetwork::BeginAttempt(const QString& status, int watchdogMs, std::function<void()> connectFunction) {
  lblScan->SetCaption(status);
  lblDeviceID->SetCaption(QString("%1/%2").arg(ScanIndex).arg(CandidateCount()));
  pbScan->SetMax(CandidateCount());
  pbScan->SetPosition(ScanIndex);
  // Must be set before tmRunConnect fires, because that timer calls whatever is stored here.
  runConnect = std::move(connectFunction);
  tmWatchDog.SetInterval(watchdogMs);
  // The watchdog starts together with the short delay before the attempt, so that delay counts
  // against its time.
  tmWatchDog.Restart();
  tmRunConnect.Restart();
}

void TfmNetwork::ShowNoDevice() {
  pbScan->SetPosition(pbScan->Max());
  lblScan->SetCaption(LookupText("SID_NO_DEVICE"));
  lblDeviceID->SetCaption({});
}

void TfmNetwork::EnableButtons(bool enabled) {
  for (const char* name : {"btnOK", "btnId", "btnExit"}) Find<TControl>(name).SetEnabled(enabled);
}

void TfmNetwork::ReportLinkResult(bool linked) {
  // Success and failure both go on in tmConnectTimer, which reads Linked. After success the other
  // timers are stopped first, so that the watchdog cannot interfere.
  Linked = linked;
  if (linked) StopScan();
  tmConnect.SetEnabled(true);
}

/// The watchdog of an attempt that ends this way goes on running, and takes the scan to the next candidate.
void TfmNetwork::ReportLinkBroken() {
  // If a device had identified itself, the pending tmConnect is cancelled; with Linked now false
  // it would go on scanning instead of closing the dialog.
  if (std::exchange(Linked, false)) tmConnect.SetEnabled(false);
  tmLinkBroken.SetEnabled(true);
}

void TfmNetwork::tmConnectTimer() {
  if (Linked) return Close();
  StopScan();
  link.Close();
  // ScanIndex counts from 1, so it equals the count once the last candidate has been tried.
  if (ScanIndex < CandidateCount()) return TryNextCandidate();
  EnableButtons(true);
  ShowNoDevice();
}

void TfmNetwork::tmLinkBrokenTimer() {
  EnableButtons(true);
  lblScan->SetCaption(LookupText("SID_LINK_BROKEN"));
  lblDeviceID->SetCaption({});
}

/// A device with another ID has answered: it is not the one that is looked for.
void TfmNetwork::tmComScanTimer() {
  // The timer fires after the reply has been handled, and by then the dialog may be hidden or the
  // link closed.
  if (!Visible() || !link.HasTransport()) return;
  link.Close();
  ReportLinkResult(false);
}
